// How the window looks with the font it starts with: its size, every text
// whole in the room its widget gives it, the arrow on every combo box, and the
// states a user must see. Registered with the machine's fonts, without
// Liberation Sans, on X11 at every scale (HDDCALC_DPI, the screen's logical
// DPI: 96 is 100 %), and under the desktops' themes and the styles a user may
// name (DesktopThemes.cmake).
#include "Calculator.h"
#include "FormLook.h"
#include "startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QtTest>

#include <cstdio>

#include "testsupport.h"

namespace {

bool hasArrowPixel(const QImage &image, const QRect &area)
{
    return countPixels(image, area, [](QRgb pixel) { return pixel == ArrowBlue; }) > 0;
}

QStyleOptionComboBox comboOption(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    return option;
}

QRect editField(const QComboBox *combo)
{
    const QStyleOptionComboBox option = comboOption(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
}

} // namespace

bool styleNamed = false; // as the start-up reads it

class tst_Appearance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formFont();
    void designedLayout_data();
    void designedLayout();
    void fitsItsFont();
    void nothingCutOff();
    void cannotGrow();
    void arrowOnEveryComboBox();
    void statesShow();
    void textsReadable();

private:
    Calculator *window = nullptr;
    const QPalette startPalette = QApplication::palette();
    const QFont startFont = QApplication::font();
};

void tst_Appearance::init()
{
    window = new Calculator;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_Appearance::cleanup()
{
    delete window;
    window = nullptr;
    // The desktop as the program started on it, before changeDesktop().
    QApplication::setPalette(startPalette);
    QApplication::setFont(startFont);
}

// EXPECTED_FONT_FAMILY names the family the registration's fonts leave.
void tst_Appearance::formFont()
{
    const QFont font = window->font(); // held there whatever a desktop's theme sets later
#ifdef Q_OS_WIN
    QCOMPARE(QApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont)); // its own
    QCOMPARE(font.key(), QApplication::font().key());
    return;
#endif
    const QString expected = qEnvironmentVariable("EXPECTED_FONT_FAMILY", QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(QFontInfo(font).family(), expected);
    const bool fallback = expected != QLatin1String("Liberation Sans");
    QCOMPARE(font.stretch() == QFont::SemiCondensed, fallback);
    QCOMPARE(widget<QComboBox>(*window, "cbResolution")->font().key(), font.key());
}

// Every named widget where the designed window (docs/screenshot.png) has it,
// in the form's own style at 100 % and in Liberation Sans, under any desktop
// theme, and still after the theme changes its colours and font. Under a style
// the user names, the form and the status bar still divide the window so.
void tst_Appearance::designedLayout_data()
{
    if (qApp->devicePixelRatio() != 1 || QFontInfo(FormLook::font()).family() != "Liberation Sans")
        QSKIP("The designed window is at 100 % in Liberation Sans");
    QTest::addColumn<QRect>("designed");

    const struct
    {
        const char *name;
        int x, y, width, height;
    } designed[] = {
        // clang-format off
        {"centralWidget", 0, 0, 510, 417}, {"statusBar", 0, 417, 510, 18}, {"groupBox", 11, 11, 488, 78}, {"cbDeviceType", 97, 46, 130, 20},
        {"cbChannels", 446, 46, 40, 20}, {"lbMainChannels", 399, 46, 41, 20}, {"lbDeviceType", 24, 46, 67, 20},
        {"groupBox_2", 11, 95, 239, 135}, {"lbResolution", 24, 159, 104, 20}, {"cbResolution", 134, 159, 103, 20},
        {"lbFPS", 24, 191, 104, 20}, {"cbQuality", 134, 127, 103, 20}, {"cbFps", 134, 191, 103, 20},
        {"lbQuality", 24, 127, 104, 20}, {"groupBox_4", 256, 95, 243, 135}, {"cbQualitySub", 367, 145, 119, 20},
        {"lbQuality_2", 269, 145, 92, 20}, {"lbResolution_2", 269, 171, 92, 20}, {"lbFPS_2", 269, 197, 92, 20},
        {"cbResolutionSub", 367, 171, 119, 20}, {"cbFpsSub", 367, 197, 119, 20}, {"cbCalcTogether", 269, 121, 217, 18},
        {"label", 11, 235, 488, 20}, {"groupBox_3", 11, 261, 488, 119}, {"pbCalculateHDD", 348, 344, 138, 23},
        {"leHDDSize", 168, 315, 138, 21}, {"lbDesiredDays", 24, 344, 138, 23}, {"lbHDDSize", 24, 313, 138, 25},
        {"cbARH", 168, 287, 138, 20}, {"leDesiredDays", 168, 345, 138, 21}, {"lbARH", 24, 287, 138, 20},
        {"pbCalculateDays", 348, 314, 138, 23}, {"lbHddUnit", 312, 313, 30, 25}, {"label_2", 312, 287, 30, 20},
        {"pbClose", 419, 386, 80, 20},
        // clang-format on
    };
    const auto rows = styleNamed ? std::begin(designed) + 2 : std::end(designed);
    for (auto widget = std::begin(designed); widget != rows; ++widget)
        QTest::newRow(widget->name) << QRect(widget->x, widget->y, widget->width, widget->height);
}

void tst_Appearance::designedLayout()
{
    QFETCH(QRect, designed);
    const QWidget *placed = widget<QWidget>(*window, QTest::currentDataTag());
    QCOMPARE(QRect(placed->mapTo(window, QPoint()), placed->size()), designed);
    changeDesktop();
    QCOMPARE(QRect(placed->mapTo(window, QPoint()), placed->size()), designed);
}

// The form times the scale: at 100 % exactly, elsewhere within a pixel or two of rounding.
void tst_Appearance::fitsItsFont()
{
    // "screen": a screen of 144 dpi without Xft.dpi, whose logical DPI is Qt's
    // to choose: its own (Qt 5 up to 5.15.8) or 96 (Qt 6, Debian 13's Qt 5).
    const bool screenRule = qEnvironmentVariable("HDDCALC_DPI") == QLatin1String("screen");
    // Qt reports the DPI left after its own scaling; the screen's is that times the scale.
    const qreal logicalDpi = window->screen()->logicalDotsPerInch() * window->screen()->devicePixelRatio();
    if (screenRule)
        QVERIFY2(qAbs(logicalDpi - 96) < 1 || qAbs(logicalDpi - 144) < 1, qPrintable(QString::number(logicalDpi)));
    const qreal scale = (screenRule ? qRound(logicalDpi) : qEnvironmentVariableIntValue("HDDCALC_DPI")) / 96.0;
    if (scale > 0) // a screen's own DPI comes from its size in millimetres, rounded
        QVERIFY2(qAbs(window->devicePixelRatioF() - scale) < 0.01,
                 qPrintable(QString::number(window->devicePixelRatioF())));
    if (window->devicePixelRatioF() == 1) {
        QCOMPARE(window->size(), QSize(510, 435));
        QVERIFY(window->minimumSizeHint().boundedTo(QSize(510, 435)) == window->minimumSizeHint());
    }
    QVERIFY2(qAbs(window->width() - 510) <= 2 && qAbs(window->height() - 435) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
    QCOMPARE(widget<QLabel>(*window, "label")->height(), 20);
    QCOMPARE(widget<QLabel>(*window, "lbHddUnit")->size(), QSize(30, 25));
}

// Each text must have the room its widget gives it, for every entry a list offers.
void tst_Appearance::nothingCutOff()
{

    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        const QRect room = editField(combo);
        for (const QString &text : itemTexts(combo)) {
            const int advance = combo->fontMetrics().horizontalAdvance(text);
            QVERIFY2(advance <= room.width(),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3, has %4")
                                    .arg(combo->objectName(), text)
                                    .arg(advance)
                                    .arg(room.width())));
        }
        QVERIFY2(combo->fontMetrics().height() <= room.height(), qPrintable(combo->objectName()));
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        QTextDocument document;
        document.setHtml(label->text());
        const QString text = document.toPlainText();
        const QRect room = label->contentsRect();
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= room.width(), qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().height() <= room.height(), qPrintable(label->objectName()));
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room.width(),
                 qPrintable(button->objectName()));
    }
    auto *check = widget<QCheckBox>(*window, "cbCalcTogether");
    QStyleOptionButton checkOption;
    checkOption.initFrom(check);
    checkOption.text = check->text();
    const QRect checkRoom = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &checkOption, check);
    QVERIFY(check->fontMetrics().horizontalAdvance(check->text()) <= checkRoom.width());
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        QVERIFY2(box->rect().contains(groupTitle(box)), qPrintable(box->objectName()));
}

void tst_Appearance::cannotGrow()
{
    const QSize opened = window->size();
    window->resize(800, 700);
    QCOMPARE(window->size(), opened);
    QVERIFY(window->width() <= 510);
}

void tst_Appearance::arrowOnEveryComboBox()
{
    const QList<QComboBox *> combos = window->findChildren<QComboBox *>();
    QCOMPARE(combos.size(), 11);
    for (QComboBox *combo : combos) {
        const QImage image = combo->grab().toImage();
        const QStyleOptionComboBox option = comboOption(combo);
        const QRect arrowArea =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        QCOMPARE(arrowArea.width(), 15 + 2); // inside a 1 px border
        // At the right edge, whatever the box's own layout direction says.
        const QRect rightEdge(combo->width() - arrowArea.width(), 0, arrowArea.width(), combo->height());
        QVERIFY2(hasArrowPixel(image, rightEdge), qPrintable(combo->objectName()));
        QVERIFY2(!hasArrowPixel(image, QRect(0, 0, rightEdge.left(), combo->height())),
                 qPrintable(combo->objectName()));
    }
}

// The check box shows a frame when unchecked and a mark when checked; the
// focused model list keeps its text dark on its grey field.
void tst_Appearance::statesShow()
{
    auto *check = widget<QCheckBox>(*window, "cbCalcTogether");
    const QRect box = checkIndicator(check);
    const QRect indicator(check->mapTo(window, box.topLeft()), box.size());
    const QRgb around =
        background(window->grab(QRect(check->mapTo(window, QPoint()), check->size())).toImage(), check->rect());
#ifdef Q_OS_WIN
    const double least = 1.4; // Windows' own style draws its own, lighter frame, left as it is
#else
    const double least = 3;
#endif
    const auto standsOut = [around, least](QRgb pixel) { return contrast(pixel, around) >= least; };
    const QImage checked = window->grab(indicator).toImage();
    check->click();
    // The mark: where the checked box differs from the unchecked one. A native
    // style may animate the change; the mark must go within the wait.
    int mark = 0;
    QTRY_VERIFY2((mark = differingPixels(checked, window->grab(indicator).toImage(), least)) >= 7,
                 qPrintable(QStringLiteral("%1 pixels of the mark").arg(mark)));
    const int uncheckedFrame = countPixels(window->grab(indicator).toImage(), QRect(QPoint(), box.size()), standsOut);
    QVERIFY2(uncheckedFrame >= box.width(), qPrintable(QString::number(uncheckedFrame)));
    // Disabled now, each second-stream box is an empty grey field, in any style.
    for (const char *name : {"cbQualitySub", "cbResolutionSub", "cbFpsSub"}) {
        QComboBox *field = combo(*window, name);
        const auto notGrey = [](QRgb pixel) { return (pixel & 0xffffff) != 0xd8d8d8; };
        QVERIFY(!field->isEnabled());
        QVERIFY2(countPixels(field->grab().toImage(), editField(field).adjusted(0, 0, -1, 0), notGrey) == 0,
                 name); // less the column a fractional scale rounds into the arrow's frame
    }

    auto *model = widget<QComboBox>(*window, "cbDeviceType");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    model->setFocus();
    QTRY_VERIFY(model->hasFocus());
    QVERIFY(countPixels(model->grab().toImage(), editField(model), [](QRgb pixel) { return qGray(pixel) < 96; }) > 20);
}

// Every caption, title, button and list text at 4.5:1 or better against what
// is behind it, whatever palette the desktop gives, then or later. The red note
// line keeps the form's own colour.
void tst_Appearance::textsReadable()
{
    const auto lowest = [this]() {
        const QImage image = window->grab().toImage();
        QString worst;
        double least = 21;
        const auto measure = [&](const QWidget *widget, const QRect &area) {
            const double value = textContrast(image, QRect(widget->mapTo(window, area.topLeft()), area.size()));
            if (value < least) {
                least = value;
                worst = widget->objectName();
            }
        };
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->objectName() != QLatin1String("label"))
                measure(label, label->contentsRect());
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            measure(button, button->rect());
        for (const QGroupBox *box : window->findChildren<QGroupBox *>())
            measure(box, groupTitle(box));
        for (const QComboBox *combo : window->findChildren<QComboBox *>()) {
            if (!combo->currentText().isEmpty())
                measure(combo, editField(combo));
        }
        return std::make_pair(least, worst);
    };
    auto [least, worst] = lowest();
    QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("%1:1 at %2").arg(least).arg(worst)));
    changeDesktop();
    QCOMPARE(window->size(), window->maximumSize().boundedTo(QSize(510, 435) * window->devicePixelRatioF()));
    std::tie(least, worst) = lowest();
    QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("after the change, %1:1 at %2").arg(least).arg(worst)));
    auto *note = widget<QLabel>(*window, "label");
    QVERIFY(
        countPixels(note->grab().toImage(), note->rect(), [](QRgb pixel) { return pixel == qRgb(0xFD, 0x52, 0x52); })
        > 20);
}

// As the program starts, and reading, as it does, whether the user names a
// style. A style this system lacks skips the run (CTest's code 77).
int main(int argc, char *argv[])
{
    const QString style = namedStyle(argc, argv);
    styleNamed = !style.isEmpty();
    const auto app = startApplication(argc, argv);
    if (styleNamed && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
        std::printf("skipped: no style %s for Qt %d\n", qPrintable(style), QT_VERSION_MAJOR);
        return 77;
    }
    // The style named must be the one that draws, beneath the form's mends.
    const auto *form = qobject_cast<QProxyStyle *>(QApplication::style());
    if (styleNamed && (!form || form->baseStyle()->objectName().compare(style, Qt::CaseInsensitive) != 0)) {
        std::printf("FAIL: the window is not drawn in the style %s\n", qPrintable(style));
        return 1;
    }
    tst_Appearance test;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTest(test, argc, argv);
}
#include "tst_appearance.moc"
