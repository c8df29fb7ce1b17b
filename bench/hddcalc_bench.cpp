// Measures, on the offscreen platform, what a user waits for: the start-up of
// the whole process against a bare main window (wall time, instructions under
// callgrind, peak memory), each calculation per click, and the list rebuilds
// of a device change and a resolution change.
#include "Calculator.h"
#include "startup.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// One start-up's figures: wall time and peak memory are medians over the timed runs, and the
// instruction count comes from one extra run under callgrind.
struct Startup
{
    double medianMilliseconds = 0;
    double peakKiB = 0;
    double instructions = 0; // 0 where valgrind is missing
};

// Takes a copy to sort; for an even count it returns the upper middle value, so four values give
// the third smallest, and no values give 0.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The driver is looked for beside this benchmark's own executable, under the name hddcalc_startup.
QString driverPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/hddcalc_startup");
}

// The whole current environment, with the platform forced to offscreen so a child needs no
// display.
QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Starts the driver once per run; each time spans launch, first paint and exit. The peak comes
// from the driver's "peak N" line, and a run printing no number there adds 0 to the median.
Startup measureStartup(const QString &mode, int runs)
{
    QVector<double> times, peaks;
    for (int run = 0; run < runs; ++run) {
        QProcess driver;
        driver.setProcessEnvironment(offscreen());
        QElapsedTimer clock;
        clock.start();
        driver.start(driverPath(), {mode});
        driver.waitForFinished(60000);
        times.append(clock.nsecsElapsed() / 1e6);
        const QString out = QString::fromLocal8Bit(driver.readAllStandardOutput());
        peaks.append(QRegularExpression(QStringLiteral("peak (\\d+)")).match(out).captured(1).toDouble());
    }
    // Instructions stay 0 where valgrind is not found, and the table then leaves their rows out.
    Startup result{median(times), median(peaks), 0};

    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return result;
    // callgrind's data file goes to a scratch directory removed on return; only the "Collected"
    // total it prints on standard error is read.
    QTemporaryDir scratch;
    QProcess counted;
    counted.setProcessEnvironment(offscreen());
    counted.start(valgrind,
                  {QStringLiteral("--tool=callgrind"),
                   QStringLiteral("--callgrind-out-file=") + scratch.filePath(QStringLiteral("out")),
                   driverPath(), mode});
    counted.waitForFinished(300000);
    const QString log = QString::fromLocal8Bit(counted.readAllStandardError());
    result.instructions =
        QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(log).captured(1).toDouble();
    return result;
}

// Microseconds per call of action, over many calls after a warm-up.
template<class Action>
double perCall(int calls, Action action)
{
    // An untimed warm-up of a tenth of the calls: 5000 calls run 500 first, then time 5000 more,
    // with the index starting again at 0.
    for (int i = 0; i < calls / 10; ++i)
        action(i);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < calls; ++i)
        action(i);
    return clock.nsecsElapsed() / 1e3 / calls;
}

void row(const char *what, double value, const char *unit, const char *target)
{
    // The figure has two decimals in 12 characters and the unit is padded to 5, so the column
    // spans 18 as in the header.
    std::printf("| %-44s | %12.2f %-5s | %-22s |\n", what, value, unit, target);
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the application object exists, so this process's own window runs offscreen too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> app = startApplication(argc, argv);
    // The run count comes from the first argument, else 21; an odd count puts the median in the
    // true middle.
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 21;

    // Both start-ups run as child processes before this process builds its own window.
    const Startup bare = measureStartup(QStringLiteral("bare"), runs);
    const Startup calculator = measureStartup(QStringLiteral("calculator"), runs);

    Calculator window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *days = window.findChild<QComboBox *>(QStringLiteral("leDesiredDays"));
    auto *size = window.findChild<QComboBox *>(QStringLiteral("leHDDSize"));
    auto *device = window.findChild<QComboBox *>(QStringLiteral("cbDeviceType"));
    auto *resolution = window.findChild<QComboBox *>(QStringLiteral("cbResolution"));
    auto *hddButton = window.findChild<QPushButton *>(QStringLiteral("pbCalculateHDD"));
    auto *daysButton = window.findChild<QPushButton *>(QStringLiteral("pbCalculateDays"));

    // A mouse click: the button's press repaints it at once, then the calculation runs.
    days->setCurrentText(QStringLiteral("30"));
    const double hddClick = perCall(5000, [&](int) { QTest::mouseClick(hddButton, Qt::LeftButton); });
    // The calculation from the button's signal to the written result, with a new entry each time.
    const QString entries[] = {QStringLiteral("30"), QStringLiteral("31")};
    // Alternating 30 and 31 gives every emit a changed entry; emitting clicked leaves out the
    // mouse events and the button's repaint.
    const double hddAlone = perCall(20000, [&](int i) {
        days->setCurrentText(entries[i % 2]);
        emit hddButton->clicked();
    });
    size->setCurrentText(QStringLiteral("4"));
    const double daysClick = perCall(5000, [&](int) { QTest::mouseClick(daysButton, Qt::LeftButton); });
    const double daysAlone = perCall(20000, [&](int i) {
        size->setCurrentText(entries[i % 2]);
        emit daysButton->clicked();
    });
    // The model list offers one family; a second entry makes a change possible.
    device->addItem(QStringLiteral("family 1"));
    // Switches between the two entries of the model list; each switch runs slotDeviceTypeChange.
    const double deviceChange = perCall(1000, [&](int i) { device->setCurrentIndex(i % 2); });
    device->setCurrentIndex(0);
    // Alternates positions 4 and 5 of the resolution list; each change refills the frame-rate
    // list.
    const double resolutionChange = perCall(5000, [&](int i) { resolution->setCurrentIndex(4 + i % 2); });

    // Header and rule widths follow row: 44 plus two spaces is 46, the 18-character figure plus
    // two is 20, and the 22-character target plus two is 24.
    std::printf("| %-44s | %18s | %-22s |\n", "measure", "figure", "target");
    std::printf("|%s|%s|%s|\n", QByteArray(46, '-').constData(), QByteArray(20, '-').constData(),
                QByteArray(24, '-').constData());
    row("start-up, bare window, median wall time", bare.medianMilliseconds, "ms", "");
    row("start-up, hddcalc, median wall time", calculator.medianMilliseconds, "ms", "");
    row("start-up, wall time ratio", calculator.medianMilliseconds / bare.medianMilliseconds, "x", "");
    // A bare count above 0 means valgrind ran; it also keeps the ratio from dividing by 0.
    if (bare.instructions > 0) {
        row("start-up, bare window, instructions", bare.instructions / 1e6, "M", "");
        row("start-up, hddcalc, instructions", calculator.instructions / 1e6, "M", "");
        row("start-up, instruction ratio", calculator.instructions / bare.instructions, "x", "at most 2.0 x");
    }
    row("peak memory, bare window", bare.peakKiB / 1024, "MiB", "");
    row("peak memory, hddcalc", calculator.peakKiB / 1024, "MiB", "");
    // Targets are only printed beside the figures; nothing here checks them, and the exit status
    // is 0 whatever they show.
    row("peak memory ratio", calculator.peakKiB / bare.peakKiB, "x", "at most 1.4 x");
    row("\"Calculate HDD Size\", per mouse click", hddClick, "us", "under 50 us");
    row("\"Calculate HDD Size\", entry and calculation", hddAlone, "us", "");
    row("\"Calculate Days\", per mouse click", daysClick, "us", "under 50 us");
    row("\"Calculate Days\", entry and calculation", daysAlone, "us", "");
    row("device change, per change", deviceChange, "us", "");
    row("resolution change, per change", resolutionChange, "us", "");
    return 0;
}
