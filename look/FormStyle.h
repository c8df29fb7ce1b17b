#ifndef FORMSTYLE_H
#define FORMSTYLE_H

#include <QProxyStyle>

#include <memory>

// By default Qt's classic "Windows" style, whose metrics the form's sizes were
// laid out for. Over a style the user named instead, that style draws, but the
// metrics that decide sizes stay the classic style's: the group boxes' frames
// and title room, the size hints of the check box and size grip, and where the
// check box puts its indicator and text. So the window keeps its room under
// any style. In either, a check box shows its frame, a list's text keeps the
// form's colours, and a text the sheets made transparent leaves no shadow.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FormStyle();
    explicit FormStyle(QStyle *named); // takes ownership
    ~FormStyle() override;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
    QRect itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags, bool enabled,
                       const QString &text) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;

private:
    bool named() const { return classic != nullptr; }

    // The classic style beside a named one, for its metrics and its lists'
    // texts; none where the classic style is itself the base.
    std::unique_ptr<QStyle> classic;
};

#endif // FORMSTYLE_H
