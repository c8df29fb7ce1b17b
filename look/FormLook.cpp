#include "FormLook.h"

#include "FormStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QMainWindow>
#include <QPalette>
#include <QStringList>
#include <QStyleOptionGroupBox>
#include <QtMath>

#ifndef Q_OS_WIN
namespace {

QFont chooseFormFont()
{
    QFont platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    constexpr int PointSize = 8;
    const QString metricCompatible = QStringLiteral("Liberation Sans");
    // The installed families by name: hasFamily() would first ask fontconfig
    // for an alias, a look-up that costs the start-up about 1 % for a name
    // that is no alias.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QStringList families = QFontDatabase::families();
#else
    const QStringList families = QFontDatabase().families();
#endif
    const bool hasMetricCompatible = families.contains(metricCompatible, Qt::CaseInsensitive);
    if (hasMetricCompatible)
        return QFont(metricCompatible, PointSize);
    // Without Arial's metrics, narrow the platform's own family instead.
    platform.setPointSize(PointSize);
    platform.setStretch(QFont::SemiCondensed);
    return platform;
}

} // namespace
#endif

namespace {

struct RoleColours
{
    QPalette::ColorRole role;
    QRgb normal; // active and inactive
    QRgb disabled;
};

// Qt's own light palette on a desktop that sets none, which the form was laid out in.
// clang-format off
constexpr RoleColours FormColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// clang-format on

// The frame's width on every side, and the title's height above. The window's
// sheet draws a border round each group box, and a box laid out by that border
// alone (the sheets' style) leaves its title no room. So the room comes from
// the application's style: the form's, which gives the classic style's frame
// also where a style the user named draws (FormStyle), and on Windows the
// native style's.
void keepTitleRoom(QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    const QRect contents =
        QApplication::style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    const int frame = contents.left() - option.rect.left();
    // The title's ascent and descent, each in whole pixels as a hinted font has
    // them (Qt 5); Qt 6 rounds their sum instead, a pixel less at the form's size.
    const QFontMetricsF metrics(box->font());
    const int title = box->title().isEmpty() ? 0 : qCeil(metrics.ascent()) + qCeil(metrics.descent());
    // Setting the same margins again does nothing, so this ends the second time round.
    box->setContentsMargins(frame, frame + title, frame, frame);
}

} // namespace

void FormLook::apply(bool styleNamed)
{
    // A desktop's theme queues its own font, palette and style as the
    // application object is made; they go first, so that the form's win.
    QCoreApplication::processEvents();
#ifdef Q_OS_WIN
    Q_UNUSED(styleNamed)
#else
    // The application owns the new style, which owns the one it wraps. The
    // sheets take each styled widget's font and colours from the application's.
    QApplication::setStyle(styleNamed ? new FormStyle(QApplication::style()) : new FormStyle);
    QApplication::setFont(font());
    QApplication::setPalette(palette());
#endif
    qApp->installEventFilter(new FormLook(qApp));
}

QFont FormLook::font()
{
#ifdef Q_OS_WIN
    return QApplication::font();
#else
#ifdef Q_OS_WASM
    // A browser offers a page none of the system's fonts: the form's goes with the program.
    static const bool registered = [] {
        Q_INIT_RESOURCE(formfont);
        return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")) >= 0
            && QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf")) >= 0;
    }();
    Q_UNUSED(registered)
#endif
    // Chosen once: the look-up loads the font database.
    static const QFont chosen = chooseFormFont();
    return chosen;
#endif
}

QPalette FormLook::palette()
{
    QPalette palette;
    for (const RoleColours &colours : FormColours) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.normal));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.normal));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

bool FormLook::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A main window's first child is its layout, made in its constructor:
        // the window takes the form's font and colours before any widget of
        // the form exists, and every widget inherits them as it is made (set
        // over the finished form, they would polish every widget again).
        if (auto *window = qobject_cast<QMainWindow *>(watched);
            window && !window->testAttribute(Qt::WA_SetPalette)) {
            window->setPalette(palette());
            window->setFont(font());
        }
        break;
    case QEvent::ContentsRectChange:
        // A box lays itself out again whenever it is polished (its sheet set, a
        // desktop's theme changing its colours or font), and sets its margins.
        if (auto *box = qobject_cast<QGroupBox *>(watched))
            keepTitleRoom(box);
        break;
    default:
        break;
    }
    return false;
}
