// The option lists: what start-up fills, which slot runs when, and how a change
// of device or resolution rebuilds the lists that depend on it.
#include "Calculator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include "expectedlists.h"
#include "testmain.h"

using namespace Expected;

namespace {

// What one run of slotResolutionChange does to the frame-rate list, seen from its signal.
QStringList frameRateRebuild(int selected = 14)
{
    // Clearing the list reports -1, the first append reports 0, and then the selection is set. The
    // default of 14 is the index of "15" in a list starting at "1". For 2560X1944 the highest rate
    // is 10, so "10" sits at index 9.
    return {"cbFps:-1", "cbFps:0", QStringLiteral("cbFps:%1").arg(selected)};
}

} // namespace

// Checks the option lists of a fully built Calculator. Each row gets a new window from init, so
// choices made in one row never carry over.
class tst_OptionLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupLists_data();
    void startupLists();
    void textOnlyEntries();
    void constructionRunsOneSlotBySignal();
    void deviceChange_data();
    void deviceChange();
    void deviceChangeSignals();
    void deviceBackToFirstFamily();
    void deviceOutsideFamilies();
    void frameRateRule_data();
    void frameRateRule();
    void frameRateResetOnChange();
    void sameResolutionChangesNothing();
    void checkBoxClicks();
    void checkBoxSetByProgram();
    void disabledSecondStreamShowsNoText();

private:
    // Created in init and deleted in cleanup.
    Calculator *window = nullptr;
};

// Runs the whole constructor, so every list is already filled and connected when a test starts.
void tst_OptionLists::init()
{
    window = new Calculator;
}

void tst_OptionLists::cleanup()
{
    delete window;
    window = nullptr;
}

// Each row gives a list's full items and its current text right after construction. Every list
// must also be enabled.
void tst_OptionLists::startupLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");

    // clang-format off
    QTest::newRow("device") << "cbDeviceType" << QStringList{"TALON R4 NEO"} << "TALON R4 NEO";
    QTest::newRow("channels") << "cbChannels" << numbers(1, 16) << "1";
    // The main-stream qualities are 11 entries of AllQualities, starting at the fourth; "4.0M" is
    // selected.
    QTest::newRow("quality") << "cbQuality" << QStringList(AllQualities.mid(3, 11)) << "4.0M";
    QTest::newRow("resolution") << "cbResolution" << List0 << "1920X1080";
    QTest::newRow("frame rate") << "cbFps" << numbers(1, 30) << "15";
    // The second stream offers only the first four qualities; "512K" is selected.
    QTest::newRow("second quality") << "cbQualitySub" << QStringList(AllQualities.mid(0, 4)) << "512K";
    QTest::newRow("second resolution") << "cbResolutionSub" << QStringList{"352X240", "720X480"}
                                       << "352X240";
    QTest::newRow("second frame rate") << "cbFpsSub" << numbers(1, 15) << "15";
    QTest::newRow("motion") << "cbARH" << numbers(5, 100, 5) << "100";
    // An empty current text shows that the window clears the "1" that setupUi left current.
    QTest::newRow("size entry") << "leHDDSize"
                                << QStringList{"1", "2", "3", "4", "5", "6", "8", "10", "20", "30", "40"}
                                << "";
    QTest::newRow("days entry") << "leDesiredDays" << QStringList{"1", "7", "14", "21", "30"} << "";
    // clang-format on
}

void tst_OptionLists::startupLists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(QString, current);

    QComboBox *list = combo(*window, qPrintable(name));
    QCOMPARE(itemTexts(list), items);
    QCOMPARE(list->currentText(), current);
    QVERIFY(list->isEnabled());
}

// After start-up, every entry in every list is text only, with no icon and no item data.
void tst_OptionLists::textOnlyEntries()
{
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY(list->itemIcon(i).isNull());
            QVERIFY(!list->itemData(i).isValid());
        }
    }
}

// Every list is filled and both slots are called before any connection exists;
// only the resolution chosen at the end reaches a slot through a signal.
void tst_OptionLists::constructionRunsOneSlotBySignal()
{
    // The trace exists before the window is built and is never given a watch call, and the
    // expected entries cover the constructor's own signals. Each entry reads "name:index".
    IndexChangeTrace trace;
    const Calculator built;

    // The last selections map onto the start-up values: cbResolution:4 is "1920X1080",
    // cbQualitySub:3 is "512K", cbFpsSub:14 is "15" and cbARH:19 is "100", the last of its 20
    // items.
    const QStringList expected = QStringList{"leHDDSize:0", "leDesiredDays:0",
                                             // the lists that never change
                                             "cbChannels:0", "cbFps:0", "cbFpsSub:0", "cbARH:0", "cbResolutionSub:0",
                                             "cbResolution:0", "cbDeviceType:0"}
        // slotResolutionChange, called directly
        + frameRateRebuild()
        // slotDeviceTypeChange, called directly: the resolution list's signals reach nothing yet
        + QStringList{"cbChannels:-1",  "cbChannels:0",    "cbQuality:0",
                      "cbQualitySub:0", "cbResolution:-1", "cbResolution:0"}
        + frameRateRebuild()
        // the initial selections; the resolution runs slotResolutionChange once
        + QStringList{"cbQuality:10", "cbResolution:4"} + frameRateRebuild()
        + QStringList{"cbQualitySub:3", "cbFpsSub:14", "cbARH:19"};
    QCOMPARE(trace.entries(), expected);
}

// Each row gives a family's index in the device list, its channel count, its main-stream qualities
// and its resolutions.
void tst_OptionLists::deviceChange_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("qualities");
    QTest::addColumn<QStringList>("resolutions");

    QTest::newRow("family 1") << 1 << 64 << AllQualities << List1;
    QTest::newRow("family 2") << 2 << 16 << AllQualities << List2;
}

// Makes choices first, so the test can tell which lists a device change resets and which it keeps.
void tst_OptionLists::deviceChange()
{
    QFETCH(int, family);
    QFETCH(int, channels);
    QFETCH(QStringList, qualities);
    QFETCH(QStringList, resolutions);

    offerAllFamilies(*window);
    choose(combo(*window, "cbQualitySub"), QStringLiteral("256K"));
    choose(combo(*window, "cbFps"), QStringLiteral("3"));
    combo(*window, "cbDeviceType")->setCurrentIndex(family);

    QCOMPARE(itemTexts(combo(*window, "cbChannels")), numbers(1, channels));
    QCOMPARE(combo(*window, "cbChannels")->currentText(), QStringLiteral("1"));
    QCOMPARE(itemTexts(combo(*window, "cbQuality")), qualities);
    // After a rebuild, the main quality goes back to "128K" and the frame rate to "15", whatever
    // was chosen before.
    QCOMPARE(combo(*window, "cbQuality")->currentText(), QStringLiteral("128K"));
    QCOMPARE(itemTexts(combo(*window, "cbResolution")), resolutions);
    QCOMPARE(combo(*window, "cbResolution")->currentIndex(), 0);
    QCOMPARE(itemTexts(combo(*window, "cbFps")), numbers(1, 30));
    QCOMPARE(combo(*window, "cbFps")->currentText(), QStringLiteral("15"));
    // The second-stream qualities belong to the first family only.
    QCOMPARE(itemTexts(combo(*window, "cbQualitySub")), QStringList(AllQualities.mid(0, 4)));
    QCOMPARE(combo(*window, "cbQualitySub")->currentText(), QStringLiteral("256K"));
    // The lists that never depend on the device.
    QCOMPARE(itemTexts(combo(*window, "cbResolutionSub")), (QStringList{"352X240", "720X480"}));
    // The motion and second frame-rate lists keep their 20 and 15 items across a device change.
    QCOMPARE(combo(*window, "cbARH")->count(), 20);
    QCOMPARE(combo(*window, "cbFpsSub")->count(), 15);
}

// A rebuild of the resolution list runs slotResolutionChange twice: inside the
// clear and inside the first append.
void tst_OptionLists::deviceChangeSignals()
{
    offerAllFamilies(*window);
    QSignalSpy resolutionSpy(combo(*window, "cbResolution"), SIGNAL(currentIndexChanged(int)));
    QSignalSpy qualitySubSpy(combo(*window, "cbQualitySub"), SIGNAL(currentIndexChanged(int)));
    IndexChangeTrace trace;
    trace.watch(*window);
    combo(*window, "cbDeviceType")->setCurrentIndex(1);

    // One emission from the clear (-1) and one from the first append (0).
    QCOMPARE(resolutionSpy.count(), 2);
    QCOMPARE(resolutionSpy.at(0).at(0).toInt(), -1);
    QCOMPARE(resolutionSpy.at(1).at(0).toInt(), 0);
    // Moving from family 0 to family 1 leaves the second-stream quality list untouched.
    QCOMPARE(qualitySubSpy.count(), 0);
    // The trace hears each signal after the window's own slot has run.
    const QStringList expected = QStringList{"cbChannels:-1", "cbChannels:0", "cbQuality:-1", "cbQuality:0"}
        + frameRateRebuild() + QStringList{"cbResolution:-1"} + frameRateRebuild()
        + QStringList{"cbResolution:0", "cbDeviceType:1"};
    QCOMPARE(trace.entries(), expected);
}

// Returning to family 0 also rebuilds the second-stream quality list. This drops the "384K" choice
// back to "128K", while the main quality becomes "512K".
void tst_OptionLists::deviceBackToFirstFamily()
{
    offerAllFamilies(*window);
    combo(*window, "cbDeviceType")->setCurrentIndex(1);
    choose(combo(*window, "cbQualitySub"), QStringLiteral("384K"));

    IndexChangeTrace trace;
    trace.watch(*window);
    combo(*window, "cbDeviceType")->setCurrentIndex(0);

    QCOMPARE(itemTexts(combo(*window, "cbChannels")), numbers(1, 16));
    QCOMPARE(itemTexts(combo(*window, "cbQuality")), QStringList(AllQualities.mid(3, 11)));
    QCOMPARE(combo(*window, "cbQuality")->currentText(), QStringLiteral("512K"));
    QCOMPARE(itemTexts(combo(*window, "cbQualitySub")), QStringList(AllQualities.mid(0, 4)));
    QCOMPARE(combo(*window, "cbQualitySub")->currentText(), QStringLiteral("128K"));
    QCOMPARE(itemTexts(combo(*window, "cbResolution")), List0);
    // Twice through the resolution signal, once more by the direct call.
    const QStringList expected =
        QStringList{"cbChannels:-1", "cbChannels:0", "cbQuality:-1", "cbQuality:0", "cbQualitySub:-1", "cbQualitySub:0"}
        + frameRateRebuild() + QStringList{"cbResolution:-1"} + frameRateRebuild() + QStringList{"cbResolution:0"}
        + frameRateRebuild() + QStringList{"cbDeviceType:0"};
    QCOMPARE(trace.entries(), expected);
}

// An entry beyond the known families gets family 0's qualities and resolutions, as at start-up,
// and clearing the device list leaves those lists in place.
void tst_OptionLists::deviceOutsideFamilies()
{
    offerAllFamilies(*window);
    combo(*window, "cbDeviceType")->addItem(QStringLiteral("family 3"));
    combo(*window, "cbDeviceType")->setCurrentIndex(3);
    QCOMPARE(itemTexts(combo(*window, "cbQuality")), QStringList(AllQualities.mid(3, 11)));
    QCOMPARE(itemTexts(combo(*window, "cbResolution")), List0);
    QCOMPARE(combo(*window, "cbResolution")->currentText(), QStringLiteral("1920X1080"));

    combo(*window, "cbDeviceType")->clear();
    QCOMPARE(itemTexts(combo(*window, "cbQuality")), QStringList(AllQualities.mid(3, 11)));
    // Without a family the full table answers, by position.
    QCOMPARE(window->mainStreamBitRate(10), 2560.0f);
}

// Each row gives a family and resolution, the highest frame rate offered, and the rate selected.
// Where fewer than 15 rates are offered, the highest is selected instead of "15"; for example,
// family 0 at 2560X1944 offers up to 10 and selects "10".
void tst_OptionLists::frameRateRule_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("selected");

    QTest::newRow("0: 352X240") << 0 << "352X240" << 30 << "15";
    QTest::newRow("0: 1280X720") << 0 << "1280X720" << 30 << "15";
    QTest::newRow("0: 2560X1440") << 0 << "2560X1440" << 15 << "15";
    QTest::newRow("0: 2560X1944") << 0 << "2560X1944" << 10 << "10";
    QTest::newRow("1: 2560X1440 at 4") << 1 << "2560X1440" << 30 << "15";
    QTest::newRow("1: 2560X1600 at 5") << 1 << "2560X1600" << 15 << "15";
    QTest::newRow("1: 3840X2160") << 1 << "3840X2160" << 10 << "10";
    QTest::newRow("2: 1920X1080 at 4") << 2 << "1920X1080" << 30 << "15";
    QTest::newRow("2: 2560X1600 at 5") << 2 << "2560X1600" << 15 << "15";
    QTest::newRow("2: 3840X2160") << 2 << "3840X2160" << 10 << "10";
}

void tst_OptionLists::frameRateRule()
{
    QFETCH(int, family);
    QFETCH(QString, resolution);
    QFETCH(int, highest);
    QFETCH(QString, selected);

    offerAllFamilies(*window);
    combo(*window, "cbDeviceType")->setCurrentIndex(family);
    choose(combo(*window, "cbResolution"), resolution);
    QCOMPARE(itemTexts(combo(*window, "cbFps")), numbers(1, highest));
    QCOMPARE(combo(*window, "cbFps")->currentText(), selected);
}

// Every real change of resolution drops the user's frame rate. For example, "25" becomes "15" at
// 2560X1440, and "3" becomes "10" at 2560X1944, where only 10 rates are offered.
void tst_OptionLists::frameRateResetOnChange()
{
    choose(combo(*window, "cbFps"), QStringLiteral("25"));
    choose(combo(*window, "cbResolution"), QStringLiteral("2560X1440"));
    QCOMPARE(combo(*window, "cbFps")->currentText(), QStringLiteral("15"));
    choose(combo(*window, "cbFps"), QStringLiteral("3"));
    choose(combo(*window, "cbResolution"), QStringLiteral("2560X1944"));
    QCOMPARE(combo(*window, "cbFps")->currentText(), QStringLiteral("10"));
    choose(combo(*window, "cbFps"), QStringLiteral("2"));
    // Going back to 1920X1080 restores all 30 rates, with "15" selected.
    choose(combo(*window, "cbResolution"), QStringLiteral("1920X1080"));
    QCOMPARE(combo(*window, "cbFps")->count(), 30);
    QCOMPARE(combo(*window, "cbFps")->currentText(), QStringLiteral("15"));
}

// Selecting the resolution that is already current changes no index, so no frame-rate rebuild runs
// and "7" stays selected.
void tst_OptionLists::sameResolutionChangesNothing()
{
    choose(combo(*window, "cbFps"), QStringLiteral("7"));
    QSignalSpy spy(combo(*window, "cbFps"), SIGNAL(currentIndexChanged(int)));
    choose(combo(*window, "cbResolution"), QStringLiteral("1920X1080"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(combo(*window, "cbFps")->currentText(), QStringLiteral("7"));
}

// The window is shown so the mouse and keyboard events reach the check box. Unchecking disables
// the three second-stream lists, and checking again enables them with the earlier choices kept.
void tst_OptionLists::checkBoxClicks()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *check = widget<QCheckBox>(*window, "cbCalcTogether");
    choose(combo(*window, "cbQualitySub"), QStringLiteral("256K"));
    choose(combo(*window, "cbFpsSub"), QStringLiteral("12"));
    const char *const second[] = {"cbQualitySub", "cbResolutionSub", "cbFpsSub"};

    // Clicks land on the centre of the check indicator.
    const QPoint indicator = checkIndicator(check).center();
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, indicator);
    QVERIFY(!check->isChecked());
    for (const char *name : second)
        QVERIFY2(!combo(*window, name)->isEnabled(), name);

    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, indicator);
    QVERIFY(check->isChecked());
    for (const char *name : second)
        QVERIFY2(combo(*window, name)->isEnabled(), name);
    QCOMPARE(combo(*window, "cbQualitySub")->currentText(), QStringLiteral("256K"));
    QCOMPARE(combo(*window, "cbResolutionSub")->currentText(), QStringLiteral("352X240"));
    QCOMPARE(combo(*window, "cbFpsSub")->currentText(), QStringLiteral("12"));

    // The keyboard reaches the slot as well.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    QVERIFY(!combo(*window, "cbFpsSub")->isEnabled());
}

// Setting the box from code leaves all three second-stream lists enabled, unlike the clicks and
// key presses in checkBoxClicks.
void tst_OptionLists::checkBoxSetByProgram()
{
    auto *check = widget<QCheckBox>(*window, "cbCalcTogether");
    check->setChecked(false);
    QVERIFY(combo(*window, "cbQualitySub")->isEnabled());
    QVERIFY(combo(*window, "cbResolutionSub")->isEnabled());
    QVERIFY(combo(*window, "cbFpsSub")->isEnabled());
}

// The combo box is grabbed before and after disabling. The text must give dark pixels while the
// list is enabled and none once it is disabled, while the combo box itself stays visible.
void tst_OptionLists::disabledSecondStreamShowsNoText()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Counts pixels whose gray level is below 100.
    const auto darkPixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            // The rightmost 16 columns are skipped, since the drop-down button and its arrow are
            // drawn there.
            for (int x = 0; x < image.width() - 16; ++x)
                count += qGray(image.pixel(x, y)) < 100;
        }
        return count;
    };
    for (const char *name : {"cbQualitySub", "cbResolutionSub", "cbFpsSub"}) {
        QVERIFY2(darkPixels(combo(*window, name)->grab().toImage()) > 0, name);
        // The slot is invoked by name through the meta-object, so it must stay invokable under
        // this name.
        QMetaObject::invokeMethod(window, "slotCalcTogetherChecked", Q_ARG(bool, false));
        QCOMPARE(darkPixels(combo(*window, name)->grab().toImage()), 0);
        QVERIFY(combo(*window, name)->isVisible());
        // Re-enables the lists so the next combo box starts from the enabled state.
        QMetaObject::invokeMethod(window, "slotCalcTogetherChecked", Q_ARG(bool, true));
    }
}

HDDCALC_TEST_MAIN(tst_OptionLists)
#include "tst_optionlists.moc"
