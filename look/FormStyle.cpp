#include "FormStyle.h"

#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <iterator>

namespace {

const QString ClassicStyle = QStringLiteral("Windows");

// The sizes the form was laid out in, which a named style must not change:
// Fusion's size grip is 17 pixels where the classic one is 13, and Adwaita's
// group boxes and check box ask for so much room that the window grows to
// 537 x 504, past its maximum.
constexpr QStyle::PixelMetric SizingMetrics[] = {
    QStyle::PM_CheckBoxLabelSpacing,
    QStyle::PM_ComboBoxFrameWidth,
    QStyle::PM_SizeGripSize,
};
constexpr QStyle::SubElement SizedElements[] = {
    QStyle::SE_CheckBoxIndicator,
    QStyle::SE_CheckBoxContents,
    QStyle::SE_CheckBoxFocusRect,
    QStyle::SE_CheckBoxClickRect,
};
constexpr QStyle::ContentsType SizedContents[] = {
    QStyle::CT_CheckBox,
    QStyle::CT_SizeGrip,
    QStyle::CT_GroupBox,
};

template<class Table, class Value>
bool contains(const Table &table, Value value)
{
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

} // namespace

FormStyle::FormStyle()
    : QProxyStyle(ClassicStyle)
{
}

FormStyle::FormStyle(QStyle *named)
    : QProxyStyle(named)
    , classic(QStyleFactory::create(ClassicStyle))
{
}

FormStyle::~FormStyle() = default;

void FormStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (element != CE_ComboBoxLabel || !combo) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style would draw a focused box's text in the selection's text colour.
    QStyleOptionComboBox label(*combo);
    label.palette.setBrush(QPalette::HighlightedText, combo->palette.text());
    if (!named()) {
        QProxyStyle::drawControl(element, &label, painter, widget);
        return;
    }
    // A named style may draw the text in colours of its own, not the sheets',
    // on the grey field; the classic style draws it in the sheets' colour, or
    // not at all where they made it transparent.
    if (!(combo->state & State_Enabled) && combo->palette.color(QPalette::Text).alpha() == 0)
        return;
    painter->save();
    painter->setPen(combo->palette.color(QPalette::Text));
    classic->drawControl(element, &label, painter, widget);
    painter->restore();
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // The window's background stays the form's light one, on which its texts
    // are drawn; a named style may paint one of its own colours over it.
    if (named() && element == PE_Widget && qobject_cast<const QMainWindow *>(widget))
        return;
    const auto *check = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!named() || element != PE_IndicatorCheckBox || !check) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Motif shows a checked box by a mid-grey fill alone, too close to the
    // light one of an unchecked box; the shadow colour sets them apart.
    // The group boxes' sheet makes the window, base and button colours
    // transparent, and other styles draw the box's outline in a shade of
    // those, or in colours of their own. So round the box goes a frame in the
    // shadow colour, which shows against the light window.
    QStyleOptionButton shaded(*check);
    shaded.palette.setColor(QPalette::Mid, check->palette.color(QPalette::Shadow));
    QProxyStyle::drawPrimitive(element, &shaded, painter, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(option->palette.color(QPalette::Shadow));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// The second-stream sheets hide a disabled box's text by making its colour
// transparent; the classic style would still etch it in the light colour below.
void FormStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                             bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    const QColor colour = textRole == QPalette::NoRole ? painter->pen().color() : palette.color(textRole);
    if (!enabled && colour.alpha() == 0)
        return;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (named() && contains(SizingMetrics, metric))
        return classic->pixelMetric(metric, option, widget);
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize FormStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    if (named() && contains(SizedContents, type))
        return classic->sizeFromContents(type, option, size, widget);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

// Where the check box puts its indicator and its text, in the room its size hint asked for.
QRect FormStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (named() && contains(SizedElements, element))
        return classic->subElementRect(element, option, widget);
    return QProxyStyle::subElementRect(element, option, widget);
}

// The check box's size hint measures its text here: the classic style
// leaves room for an etched disabled text.
QRect FormStyle::itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags, bool enabled,
                              const QString &text) const
{
    if (named())
        return classic->itemTextRect(metrics, rect, flags, enabled, text);
    return QProxyStyle::itemTextRect(metrics, rect, flags, enabled, text);
}

// The group boxes' frame and title room, which TitleRoom keeps.
QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl subControl, const QWidget *widget) const
{
    if (named() && control == CC_GroupBox)
        return classic->subControlRect(control, option, subControl, widget);
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}
