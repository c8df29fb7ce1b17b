/*
 * Helpers shared by the window tests. Colour measures over widget grabs build on countPixels:
 * background tallies the colours in an area, and textContrast rates every pixel against that
 * background. runTest wraps the QTest run and drops some platform warnings. Other helpers find
 * widgets, ask the style for geometry, select entries and type text. ModalCloser polls for message
 * boxes and closes them, and IndexChangeTrace uses an application-wide event filter to record
 * index changes of every combo box.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <cmath>

namespace {

// Filled by runTest in the same step that installs dropPlatformNotes, which passes every message
// it keeps to this handler.
QtMessageHandler toolkitHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings with this prefix are dropped; every other message reaches the earlier handler
    // unchanged.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    toolkitHandler(type, context, message);
}

} // namespace

// WCAG 2's contrast of two colours: 4.5 is the least for text, 3 for other parts.
double contrast(QRgb first, QRgb second)
{
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
    };
    // Adding 0.05 keeps the ratio finite for black: white against black gives 1.05 / 0.05 = 21,
    // the highest contrast possible.
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    // The larger value is always divided by the smaller, so the argument order does not matter and
    // the result is at least 1.
    return a > b ? a / b : b / a;
}

QRgb background(const QImage &image, const QRectF &area)
{
    QHash<QRgb, int> counts;
    // The lambda only tallies; its result, always true, is ignored.
    countPixels(image, area, [&counts](QRgb pixel) { return ++counts[pixel] > 0; });
    // An area outside the image leaves counts empty and gives 0. Between colours with equal
    // counts, the one met first in the hash's order wins.
    QRgb common = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(common))
            common = it.key();
    }
    return common;
}

double textContrast(const QImage &image, const QRectF &area)
{
    const QRgb behind = background(image, area);
    // 1 is a colour's contrast with itself, so an area holding only its background gives 1.
    double strongest = 1;
    countPixels(image, area, [&](QRgb pixel) {
        strongest = qMax(strongest, contrast(pixel, behind));
        return true;
    });
    return strongest;
}

int differingPixels(const QImage &first, const QImage &second, double least)
{
    int count = 0;
    // Only the overlap of the two images is compared; pixels beyond the smaller image never count.
    for (int y = 0; y < qMin(first.height(), second.height()); ++y) {
        for (int x = 0; x < qMin(first.width(), second.width()); ++x)
            count += contrast(first.pixel(x, y), second.pixel(x, y)) >= least ? 1 : 0;
    }
    return count;
}

int runTest(QObject &test, int argc, char **argv)
{
    QTest::qInit(&test, argc, argv);
    // In front of the test log's own handler, which qInit installs.
    toolkitHandler = qInstallMessageHandler(dropPlatformNotes);
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return failures;
}

const QWidget *windowOrChild(const QWidget &window, const QString &name)
{
    // findChild searches only descendants, never the window itself, so the window's own name is
    // checked first.
    if (name == window.objectName())
        return &window;
    return widget<QWidget>(window, qPrintable(name));
}

QComboBox *combo(const QObject &window, const char *name)
{
    return widget<QComboBox>(window, name);
}

QRect checkIndicator(const QCheckBox *check)
{
    QStyleOptionButton option;
    option.initFrom(check);
    return check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

void offerAllFamilies(const QObject &window)
{
    auto *device = widget<QComboBox>(window, "cbDeviceType");
    // Appended after the one existing entry, these sit at positions 1 and 2, which are the device
    // families of the same numbers.
    device->addItem(QStringLiteral("family 1"));
    device->addItem(QStringLiteral("family 2"));
}

void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    // qFatal aborts the whole test run, not just the current test function.
    if (index < 0)
        qFatal("%s offers no %s", qPrintable(combo->objectName()), qPrintable(text));
    combo->setCurrentIndex(index);
}

bool focusOn(QWidget &window, QWidget *field)
{
    window.show();
    window.activateWindow();
    // Focus given to a widget of an inactive window does not take effect, so activation is awaited
    // first.
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    field->setFocus();
    return QTest::qWaitFor([field]() { return field->hasFocus(); });
}

void typeText(QWidget *target, const QString &text, bool inputMethod)
{
    for (const QChar c : text) {
        // Each character is committed as a separate input-method event rather than the whole
        // string at once.
        if (inputMethod) {
            QInputMethodEvent input;
            input.setCommitString(c);
            QCoreApplication::sendEvent(target, &input);
        } else if (c.unicode() < 0x80)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

ModalCloser::ModalCloser()
{
    connect(&poll, &QTimer::timeout, this, &ModalCloser::closeActiveModal);
    // A box shown with exec() runs its own event loop, which still fires this timer, so the box is
    // closed from inside that loop.
    poll.start(5);
}

void ModalCloser::closeActiveModal()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Modal widgets other than message boxes are left open; the timer keeps polling.
    if (!box || !box->isVisible())
        return;
    ++closed;
    lastTitle = box->windowTitle();
    lastInformativeText = box->informativeText();
    lastWidth = box->width();
    // Reset first, so a box without such a spacer never reports the previous box's spacer.
    lastWidener = QSize();
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QSpacerItem *spacer = grid->itemAt(i)->spacerItem();
            // If several spacers match, the last one found wins.
            if (spacer && row == grid->rowCount() - 1 && column == 0 && columnSpan == grid->columnCount())
                lastWidener = spacer->sizeHint();
        }
    }
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

IndexChangeTrace::IndexChangeTrace()
{
    // A filter on the application sees the events of every object, so combo boxes created later
    // are hooked at their first event.
    qApp->installEventFilter(this);
}

IndexChangeTrace::~IndexChangeTrace()
{
    qApp->removeEventFilter(this);
}

// A combo box gets its first event (its style sheet, in this window) before the
// window fills it, so hooking it there sees every change of its index.
bool IndexChangeTrace::eventFilter(QObject *watched, QEvent *)
{
    if (auto *combo = qobject_cast<QComboBox *>(watched))
        hook(combo);
    // Returning false lets every event go on to its target.
    return false;
}

void IndexChangeTrace::watch(const QObject &root)
{
    for (QComboBox *combo : root.findChildren<QComboBox *>())
        hook(combo);
}

void IndexChangeTrace::hook(QComboBox *combo)
{
    // Without this check a second connection would record each change twice.
    if (hooked.contains(combo))
        return;
    hooked.insert(combo);
    // Forgetting the destroyed box lets a new combo box at the same address be hooked again.
    connect(combo, &QObject::destroyed, this, [this, combo] { hooked.remove(combo); });
    const auto record = [this, combo](int index) { changes.append({combo, index}); };
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, record);
}

QStringList IndexChangeTrace::entries() const
{
    QStringList list;
    for (const Change &change : changes) {
        const QString name = change.combo ? change.combo->objectName() : QStringLiteral("(gone)");
        // An entry looks like "cbFps:14".
        list.append(name + QLatin1Char(':') + QString::number(change.index));
    }
    return list;
}

void changeDesktop()
{
    // The palette is derived from this one dark colour.
    QApplication::setPalette(QPalette(QColor(0x22, 0x20, 0x20)));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    // Delivers the resulting change events so the widgets update before the test measures them.
    QCoreApplication::processEvents();
}

QRect groupTitle(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    // The label's rectangle is sized from this text.
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}
