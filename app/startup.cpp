#include "startup.h"

#include "FormLook.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#ifdef Q_OS_WASM
#include <QIcon>
#include <emscripten.h>
#endif

namespace {

// Before the application object exists: scale the whole window with the
// screen's logical DPI (125 %, 150 %, ...) rather than only its fonts. A user's
// own Qt scaling variables still win.
void scaleWithScreen()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling); // always on from Qt 6
#endif
    // 125 % must scale by 1.25, not by a rounded 1 or 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

} // namespace

// The same reading as QApplication's own: "--style" too, the last one named,
// and the command line before the environment.
QString namedStyle(int argc, char **argv)
{
    QString named;
    for (int i = 1; i < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--"))
            argument.remove(0, 1);
        if (argument.startsWith("-style="))
            named = QString::fromLocal8Bit(argument.mid(int(qstrlen("-style="))));
        else if (argument == "-style" && i + 1 < argc)
            named = QString::fromLocal8Bit(argv[++i]);
    }
    return named.isEmpty() ? qEnvironmentVariable("QT_STYLE_OVERRIDE") : named;
}

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    scaleWithScreen();
    // Read before the application object takes its options off the command line.
    const bool styleNamed = !namedStyle(argc, argv).isEmpty();
    auto app = std::make_unique<QApplication>(argc, argv);
    // The desktop entry's name: on Wayland the window's application id, by
    // which the desktop shows it with the entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HDDCALC_APP_ID));
#ifdef Q_OS_WASM
    // A page outlives its window: once the window closes, the program ends as
    // a program for the web ends, which tells the page (its onExit).
    QObject::connect(app.get(), &QGuiApplication::lastWindowClosed, [] { emscripten_force_exit(0); });
    // The page draws each window's title bar, with the application's icon.
    Q_INIT_RESOURCE(windowicon);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/hddcalc.png")));
#endif
    FormLook::apply(styleNamed);
    return app;
}
