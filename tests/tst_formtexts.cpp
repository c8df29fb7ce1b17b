// The form's sheets and texts on a bare main window, before the window's
// constructor fills it: the style sheets, the 39 texts, the presets, the state
// setupUi leaves and the Close connection.
#include "CalculatorForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "testmain.h"

// Checks the style sheets, texts, presets and start state that setupUi alone leaves on a plain
// QMainWindow, before any Calculator code has run. Each row gets a fresh window from init, as in
// tst_Form.
class tst_FormTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ownStyleSheets_data();
    void ownStyleSheets();
    void texts_data();
    void texts();
    void presets();
    void initialState();
    void windowName_data();
    void windowName();
    void closeConnection();

private:
    QMainWindow *window = nullptr;
    // Its widget members, such as leHDDSize and pbClose, are read after init's setupUi, so they
    // refer to the current row's window.
    CalculatorForm form;
};

// Runs before every row, so every test reads a freshly built form.
void tst_FormTexts::init()
{
    window = new QMainWindow;
    form.setupUi(window);
}

// Deleting the window frees the whole tree that setupUi built under it.
void tst_FormTexts::cleanup()
{
    delete window;
    window = nullptr;
}

// Each row gives a widget's own styleSheet string, compared exactly, down to newlines and spacing.
// c1 and c2 differ only by c1's trailing newline, so cbARH differs from the main-stream lists by
// that character alone. Labels expect an empty string, meaning they have no sheet of their own.
// The window's sheet styles drop-downs, buttons and group boxes for everything beneath it.
void tst_FormTexts::ownStyleSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheet");

    const QString g = QStringLiteral("color : black;\nbackground: transparent;");
    const QString c1 = QStringLiteral("background-color:#D8D8D8;\ncolor: black;\nborder : 0px;\n");
    const QString c2 = QStringLiteral("background-color:#D8D8D8;\ncolor: black;\nborder : 0px;");
    const QString b = QStringLiteral("background-color:#D8D8D8;\ncolor: black;");
    const QString entry = QStringLiteral(
        "QComboBox{background-color:#D8D8D8; border : 0px;} QComboBox QWidget{background-color:#D8D8D8; "
        "border: none;}QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; "
        "width: 15px; border: 1px solid #9A9A9A;}QComboBox::down-arrow{image: url(:/images/arrow.png);}");
    // Shared by cbQualitySub and cbFpsSub. Its :disabled rule makes the text transparent, which
    // tst_OptionLists::disabledSecondStreamShowsNoText checks on screen.
    const QString second =
        QStringLiteral("QComboBox:disabled{color:transparent;} QComboBox{background-color:#D8D8D8; border : 0px;} "
                       "QComboBox QWidget{background-color:#D8D8D8; border: none;}");

    // clang-format off
    QTest::newRow("window W1")
        << "Calculator"
        << "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; width: 15px; "
           "border: 1px solid #9A9A9A;}QComboBox::down-arrow{image: url(:/images/arrow.png);}"
           "QPushButton{border: none;}QPushButton:hover{border: 1px solid #9A9A9A;}"
           "QGroupBox{border: 1px solid #9A9A9A;}";
    // One row per group box, with the box's name as the tag.
    for (const char *box : {"groupBox", "groupBox_2", "groupBox_4", "groupBox_3"})
        QTest::newRow(box) << box << g;
    for (const char *combo : {"cbDeviceType", "cbChannels", "cbResolution", "cbQuality", "cbFps"})
        QTest::newRow(combo) << combo << c1;
    QTest::newRow("cbARH") << "cbARH" << c2;
    QTest::newRow("leHDDSize E") << "leHDDSize" << entry;
    QTest::newRow("leDesiredDays E") << "leDesiredDays" << entry;
    QTest::newRow("cbQualitySub S1") << "cbQualitySub" << second;
    QTest::newRow("cbFpsSub S1") << "cbFpsSub" << second;
    QTest::newRow("cbResolutionSub S2")
        << "cbResolutionSub"
        << "QComboBox:disabled{color:transparent;} QComboBox{background-color:#D8D8D8; border : 0px;} "
           "QComboBox QWidget{background-color:#D8D8D8; border: none; border-top-right-radius: 3px; "
           "border-bottom-right-radius: 3px;}";
    for (const char *button : {"pbCalculateHDD", "pbCalculateDays", "pbClose"})
        QTest::newRow(button) << button << b;
    QTest::newRow("cbCalcTogether") << "cbCalcTogether" << "color: black;";
    QTest::newRow("label") << "label" << "color: #FD5252;\nfont-weight: bold;\nfont-size: 13px;";
    for (const char *caption : {"lbDeviceType", "lbMainChannels", "lbQuality", "lbResolution", "lbFPS",
                                "lbQuality_2", "lbResolution_2", "lbFPS_2", "lbARH", "lbHDDSize",
                                "lbHddUnit", "lbDesiredDays", "label_2"})
        QTest::newRow(caption) << caption << QString();
    // clang-format on
}

// Reads only the widget's own sheet, not one it inherits from the window.
void tst_FormTexts::ownStyleSheets()
{
    QFETCH(QString, name);
    QFETCH(QString, sheet);

    const QWidget *target = windowOrChild(*window, name);
    QCOMPARE(target->styleSheet(), sheet);
}

// Each row gives the visible text of one widget. The "Calculator" row stands for the window title,
// and label's rich text is compared as raw HTML.
void tst_FormTexts::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("title") << "Calculator" << "Calculator";
    QTest::newRow("groupBox") << "groupBox" << "Device";
    QTest::newRow("lbMainChannels") << "lbMainChannels" << "Channel";
    QTest::newRow("lbDeviceType") << "lbDeviceType" << "Device Model";
    QTest::newRow("groupBox_2") << "groupBox_2" << "Main Stream Setting";
    QTest::newRow("lbResolution") << "lbResolution" << "Resolution";
    QTest::newRow("lbFPS") << "lbFPS" << "Frame Rate(FPS)";
    QTest::newRow("lbQuality") << "lbQuality" << "Quality";
    QTest::newRow("groupBox_4") << "groupBox_4" << "Second Stream Setting";
    QTest::newRow("lbQuality_2") << "lbQuality_2" << "Quality";
    QTest::newRow("lbResolution_2") << "lbResolution_2" << "Resolution";
    QTest::newRow("lbFPS_2") << "lbFPS_2" << "Frame Rate(FPS)";
    QTest::newRow("cbCalcTogether") << "cbCalcTogether" << "Calculations excluded when unchecked";
    QTest::newRow("label")
        << "label"
        << "<html><head/><body><p>Note : Resolution and frame rate do not affect the recording "
           "size.</p></body></html>";
    QTest::newRow("groupBox_3") << "groupBox_3" << "Calculate";
    QTest::newRow("pbCalculateHDD") << "pbCalculateHDD" << "Calculate HDD Size";
    QTest::newRow("lbDesiredDays") << "lbDesiredDays" << "Enter Desired Days";
    QTest::newRow("lbHDDSize") << "lbHDDSize" << "Enter HDD Size";
    QTest::newRow("lbARH") << "lbARH" << "Average Motion";
    QTest::newRow("pbCalculateDays") << "pbCalculateDays" << "Calculate Days";
    QTest::newRow("lbHddUnit") << "lbHddUnit" << "[TB]";
    QTest::newRow("label_2") << "label_2" << "[%]";
    QTest::newRow("pbClose") << "pbClose" << "Close";
    // clang-format on
}

// The window's title row is answered first, since it is read with windowTitle rather than through
// a child widget.
void tst_FormTexts::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    if (name == QLatin1String("Calculator")) {
        QCOMPARE(window->windowTitle(), text);
        return;
    }
    const QObject *target = widget<QObject>(*window, qPrintable(name));
    // qobject_cast returns null for any other type, so the chain picks title() for group boxes and
    // text() for labels. Anything else is taken to be a button or the check box, read through
    // QAbstractButton.
    if (auto *box = qobject_cast<const QGroupBox *>(target))
        QCOMPARE(box->title(), text);
    else if (auto *label = qobject_cast<const QLabel *>(target))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<const QAbstractButton *>(target)->text(), text);
}

// The two editable lists must carry exactly these presets, in this order, with the text-only
// entries that setupUi leaves.
void tst_FormTexts::presets()
{
    // The extra parentheses keep the list's commas from splitting the macro's arguments.
    QCOMPARE(itemTexts(form.leHDDSize), (QStringList{"1", "2", "3", "4", "5", "6", "8", "10", "20", "30", "40"}));
    QCOMPARE(itemTexts(form.leDesiredDays), (QStringList{"1", "7", "14", "21", "30"}));
    QVERIFY(form.leHDDSize->isEditable());
    QVERIFY(form.leDesiredDays->isEditable());
    // The form leaves the first preset current; only the window clears it.
    QCOMPARE(form.leHDDSize->currentText(), QStringLiteral("1"));
    QCOMPARE(form.leDesiredDays->currentText(), QStringLiteral("1"));
    // A preset has no icon and no item data; only its text.
    for (int i = 0; i < form.leHDDSize->count(); ++i) {
        QVERIFY(form.leHDDSize->itemIcon(i).isNull());
        QVERIFY(!form.leHDDSize->itemData(i).isValid());
    }
}

// The state that setupUi leaves on its own: a 510x435 window with its central widget and status
// bar installed, the check box checked, and no menu bar or toolbar. Every combo box starts enabled
// and framed.
void tst_FormTexts::initialState()
{
    QCOMPARE(window->size(), QSize(510, 435));
    QCOMPARE(window->centralWidget(), form.centralWidget);
    QCOMPARE(window->statusBar(), form.statusBar);
    QVERIFY(form.statusBar->currentMessage().isEmpty());
    QVERIFY(form.cbCalcTogether->isChecked());
    for (const QComboBox *combo : window->findChildren<QComboBox *>()) {
        QVERIFY2(combo->isEnabled(), qPrintable(combo->objectName()));
        // At this point only the editable lists hold items, namely their presets. tst_OptionLists
        // checks the lists that Calculator fills when it starts.
        if (!combo->isEditable())
            QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
        QVERIFY(combo->hasFrame());
    }
    QCOMPARE(form.label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(form.label->textFormat(), Qt::AutoText);
    QCOMPARE(form.lbHddUnit->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(form.label_2->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(form.groupBox->layoutDirection(), Qt::LeftToRight);
    // A null menu widget means setupUi installed no menu bar.
    QVERIFY(window->menuWidget() == nullptr);
    QVERIFY(window->findChildren<QToolBar *>().isEmpty());
}

// setupUi names an unnamed window "Calculator" but keeps a name that is already set. The title is
// "Calculator" in both cases.
void tst_FormTexts::windowName_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("empty") << QString() << "Calculator";
    QTest::newRow("set") << "estimator" << "estimator";
    // clang-format on
}

// Uses a local window and form instead of init's, so the object name can be set before setupUi
// runs.
void tst_FormTexts::windowName()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    QMainWindow named;
    named.setObjectName(before);
    CalculatorForm namedForm;
    namedForm.setupUi(&named);
    QCOMPARE(named.objectName(), after);
    QCOMPARE(named.windowTitle(), QStringLiteral("Calculator"));
}

// The window must be shown and exposed for the mouse click to be delivered and for isVisible to
// mean something. Nothing but setupUi has run on this window, so hiding it on a pbClose click
// shows that the form itself connects the button.
void tst_FormTexts::closeConnection()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(form.pbClose, Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

HDDCALC_TEST_MAIN(tst_FormTexts)
#include "tst_formtexts.moc"
