#ifndef FORMLOOK_H
#define FORMLOOK_H

#include <QObject>

class QFont;
class QPalette;

// The form's pixel sizes were laid out for 96 dpi, an 8-point font with Arial's
// metrics and the classic Windows style's metrics, and its sheets assume a
// light window. The form's look makes every window of the application look
// that way on every screen and desktop: the style (FormStyle), the font and
// the colours, and room for each group box's title.
class FormLook : public QObject
{
    Q_OBJECT

public:
    // The one call, once the application object exists and before any window
    // is built. Outside Windows, which keeps its own style and font, the
    // application takes the form's style, wrapping a style the user named, and
    // its font and colours. Every main window then holds the font and colours
    // itself, against what a desktop's theme sets later, and every group box
    // keeps the classic room for its title.
    static void apply(bool styleNamed);

    // Liberation Sans (Arial's metrics) at 8 points, or the platform's family
    // narrowed; Windows' own font on Windows.
    static QFont font();

    // Qt's plain light palette, which the form was laid out in.
    static QPalette palette();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif // FORMLOOK_H
