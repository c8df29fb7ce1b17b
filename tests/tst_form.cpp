// The form's structure on a bare main window: the object tree, the creation
// order, the grid cells, the layouts and the size limits.
#include "CalculatorForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "testmain.h"

namespace {

// Builds a throwaway widget of the same kind as target and returns its size policy, so sizeLimits
// can require that the form left each checked widget's policy at the default. The checks run in
// order and the first match wins; a target matching none, such as the main window in sizeLimits,
// is compared against a plain QWidget's default.
QSizePolicy defaultSizePolicy(const QWidget *target)
{
    // inherits() goes by the meta-object's class chain, so a subclass of QComboBox also gets the
    // combo box default.
    if (target->inherits("QComboBox"))
        return QComboBox().sizePolicy();
    if (target->inherits("QPushButton"))
        return QPushButton().sizePolicy();
    if (target->inherits("QLabel"))
        return QLabel().sizePolicy();
    if (target->inherits("QGroupBox"))
        return QGroupBox().sizePolicy();
    return QWidget().sizePolicy();
}

} // namespace

// Checks the widget tree that setupUi builds on a plain QMainWindow, with no Calculator
// constructor run. Each data row gets a window of its own from init and loses it in cleanup.
class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void objectTree_data();
    void objectTree();
    void creationOrder_data();
    void creationOrder();
    void gridCells_data();
    void gridCells();
    void layoutSettings_data();
    void layoutSettings();
    void sizeLimits_data();
    void sizeLimits();

private:
    // Created in init and deleted in cleanup, so no row sees changes a previous row made to the
    // widgets.
    QMainWindow *window = nullptr;
    // Kept across rows; this class only uses it to run setupUi on each new window.
    CalculatorForm form;
};

// QtTest runs init before every row of every test function, so each row checks a tree that setupUi
// has just built.
void tst_Form::init()
{
    window = new QMainWindow;
    form.setupUi(window);
}

// Deleting the window also deletes every widget and layout setupUi parented under it. The pointer
// is reset so a stale window can never be reused.
void tst_Form::cleanup()
{
    delete window;
    window = nullptr;
}

// One row per named object: its object name, its exact class name and the object name of its
// parent. "Calculator" is the name setupUi gives the main window itself.
void tst_Form::objectTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    // A layout whose parent is a widget is that widget's top layout, while a nested layout is
    // parented to the layout that holds it; for example verticalLayout sits under
    // verticalLayout_2, not under centralWidget. Spacers are not QObjects, so they have no row
    // here.
    const char *const rows[][3] = {
        {"centralWidget", "QWidget", "Calculator"},
        {"verticalLayout_2", "QVBoxLayout", "centralWidget"},
        {"groupBox", "QGroupBox", "centralWidget"},
        {"gridLayout", "QGridLayout", "groupBox"},
        {"cbDeviceType", "QComboBox", "groupBox"},
        {"cbChannels", "QComboBox", "groupBox"},
        {"lbMainChannels", "QLabel", "groupBox"},
        {"lbDeviceType", "QLabel", "groupBox"},
        {"verticalLayout", "QVBoxLayout", "verticalLayout_2"},
        {"horizontalLayout_2", "QHBoxLayout", "verticalLayout"},
        {"groupBox_2", "QGroupBox", "centralWidget"},
        {"gridLayout_3", "QGridLayout", "groupBox_2"},
        {"lbResolution", "QLabel", "groupBox_2"},
        {"cbResolution", "QComboBox", "groupBox_2"},
        {"lbFPS", "QLabel", "groupBox_2"},
        {"cbQuality", "QComboBox", "groupBox_2"},
        {"cbFps", "QComboBox", "groupBox_2"},
        {"lbQuality", "QLabel", "groupBox_2"},
        {"groupBox_4", "QGroupBox", "centralWidget"},
        {"gridLayout_4", "QGridLayout", "groupBox_4"},
        {"cbQualitySub", "QComboBox", "groupBox_4"},
        {"lbQuality_2", "QLabel", "groupBox_4"},
        {"lbResolution_2", "QLabel", "groupBox_4"},
        {"lbFPS_2", "QLabel", "groupBox_4"},
        {"cbResolutionSub", "QComboBox", "groupBox_4"},
        {"cbFpsSub", "QComboBox", "groupBox_4"},
        {"cbCalcTogether", "QCheckBox", "groupBox_4"},
        {"label", "QLabel", "centralWidget"},
        {"groupBox_3", "QGroupBox", "centralWidget"},
        {"gridLayout_2", "QGridLayout", "groupBox_3"},
        {"pbCalculateHDD", "QPushButton", "groupBox_3"},
        {"leHDDSize", "QComboBox", "groupBox_3"},
        {"lbDesiredDays", "QLabel", "groupBox_3"},
        {"lbHDDSize", "QLabel", "groupBox_3"},
        {"cbARH", "QComboBox", "groupBox_3"},
        {"leDesiredDays", "QComboBox", "groupBox_3"},
        {"lbARH", "QLabel", "groupBox_3"},
        {"pbCalculateDays", "QPushButton", "groupBox_3"},
        {"lbHddUnit", "QLabel", "groupBox_3"},
        {"label_2", "QLabel", "groupBox_3"},
        {"horizontalLayout", "QHBoxLayout", "verticalLayout_2"},
        {"pbClose", "QPushButton", "centralWidget"},
        {"statusBar", "QStatusBar", "Calculator"},
    };
    // The row tag is the object name, so a failing row names the object that differs.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1] << row[2];
}

// Looks up each object by name anywhere under the window, then checks its class and its parent.
void tst_Form::objectTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);

    // findChildren searches recursively and includes layouts, since they are QObjects in the same
    // tree.
    const QList<QObject *> found = window->findChildren<QObject *>(name);
    // A count of exactly one proves the object exists and that its name is not used twice.
    QCOMPARE(found.size(), 1);
    // The class name is compared exactly, so a subclass of the expected class fails this check.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    // This is checked before parent() is dereferenced, so an object without a parent fails the row
    // instead of crashing the test.
    QVERIFY(found.first()->parent());
    QCOMPARE(found.first()->parent()->objectName(), parentName);
}

// Creation order decides the focus chain and the order of each area's children.
void tst_Form::creationOrder_data()
{
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QStringList>("children");

    // clang-format off
    QTest::newRow("device") << "groupBox"
                            << QStringList{"gridLayout", "cbDeviceType", "cbChannels",
                                           "lbMainChannels", "lbDeviceType"};
    // The order is the order of creation, not grid position. For example, lbResolution comes
    // before lbQuality, although lbQuality sits in row 0 of gridLayout_3.
    QTest::newRow("main stream") << "groupBox_2"
                                 << QStringList{"gridLayout_3", "lbResolution", "cbResolution",
                                                "lbFPS", "cbQuality", "cbFps", "lbQuality"};
    QTest::newRow("second stream")
        << "groupBox_4"
        << QStringList{"gridLayout_4", "cbQualitySub", "lbQuality_2", "lbResolution_2", "lbFPS_2",
                       "cbResolutionSub", "cbFpsSub", "cbCalcTogether"};
    QTest::newRow("calculate")
        << "groupBox_3"
        << QStringList{"gridLayout_2", "pbCalculateHDD", "leHDDSize", "lbDesiredDays", "lbHDDSize",
                       "cbARH", "leDesiredDays", "lbARH", "pbCalculateDays", "lbHddUnit", "label_2"};
    // Only direct children are listed. The nested layouts belong to verticalLayout_2, and
    // statusBar belongs to the window, so none of them appears here.
    QTest::newRow("central") << "centralWidget"
                             << QStringList{"verticalLayout_2", "groupBox", "groupBox_2",
                                            "groupBox_4", "label", "groupBox_3", "pbClose"};
    // clang-format on
}

// Collects the object names of the parent's direct children and compares the whole list. A child
// that is added, missing or moved makes the row fail.
void tst_Form::creationOrder()
{
    QFETCH(QString, parentName);
    QFETCH(QStringList, children);

    QStringList names;
    // children() returns direct QObject children, layouts included, in the order they were given
    // this parent.
    for (const QObject *child : widget<QWidget>(*window, qPrintable(parentName))->children())
        names.append(child->objectName());
    QCOMPARE(names, children);
}

// Each row gives a widget, the grid that must hold it, and its {row, column, rowSpan, columnSpan}.
// For example, cbCalcTogether at {0, 0, 1, 2} spans both columns of the first row of gridLayout_4.
// The numbers are compared as stored, so gaps such as gridLayout_2 jumping from row 1 to row 6
// must be kept.
void tst_Form::gridCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QVector<int>>("cell");

    // clang-format off
    QTest::newRow("lbDeviceType") << "lbDeviceType" << "gridLayout" << QVector<int>{0, 0, 1, 1};
    QTest::newRow("cbDeviceType") << "cbDeviceType" << "gridLayout" << QVector<int>{0, 1, 1, 1};
    QTest::newRow("lbMainChannels") << "lbMainChannels" << "gridLayout" << QVector<int>{0, 4, 1, 1};
    QTest::newRow("cbChannels") << "cbChannels" << "gridLayout" << QVector<int>{0, 5, 1, 1};
    QTest::newRow("lbQuality") << "lbQuality" << "gridLayout_3" << QVector<int>{0, 0, 1, 1};
    QTest::newRow("cbQuality") << "cbQuality" << "gridLayout_3" << QVector<int>{0, 1, 1, 1};
    QTest::newRow("lbResolution") << "lbResolution" << "gridLayout_3" << QVector<int>{2, 0, 1, 1};
    QTest::newRow("cbResolution") << "cbResolution" << "gridLayout_3" << QVector<int>{2, 1, 1, 1};
    QTest::newRow("lbFPS") << "lbFPS" << "gridLayout_3" << QVector<int>{3, 0, 1, 1};
    QTest::newRow("cbFps") << "cbFps" << "gridLayout_3" << QVector<int>{3, 1, 1, 1};
    QTest::newRow("cbCalcTogether") << "cbCalcTogether" << "gridLayout_4" << QVector<int>{0, 0, 1, 2};
    QTest::newRow("lbQuality_2") << "lbQuality_2" << "gridLayout_4" << QVector<int>{1, 0, 1, 1};
    QTest::newRow("cbQualitySub") << "cbQualitySub" << "gridLayout_4" << QVector<int>{1, 1, 1, 1};
    QTest::newRow("lbResolution_2") << "lbResolution_2" << "gridLayout_4" << QVector<int>{3, 0, 1, 1};
    QTest::newRow("cbResolutionSub") << "cbResolutionSub" << "gridLayout_4" << QVector<int>{3, 1, 1, 1};
    QTest::newRow("lbFPS_2") << "lbFPS_2" << "gridLayout_4" << QVector<int>{4, 0, 1, 1};
    QTest::newRow("cbFpsSub") << "cbFpsSub" << "gridLayout_4" << QVector<int>{4, 1, 1, 1};
    QTest::newRow("lbARH") << "lbARH" << "gridLayout_2" << QVector<int>{0, 0, 1, 1};
    QTest::newRow("cbARH") << "cbARH" << "gridLayout_2" << QVector<int>{0, 1, 1, 1};
    QTest::newRow("label_2") << "label_2" << "gridLayout_2" << QVector<int>{0, 2, 1, 1};
    QTest::newRow("lbHDDSize") << "lbHDDSize" << "gridLayout_2" << QVector<int>{1, 0, 1, 1};
    QTest::newRow("leHDDSize") << "leHDDSize" << "gridLayout_2" << QVector<int>{1, 1, 1, 1};
    QTest::newRow("lbHddUnit") << "lbHddUnit" << "gridLayout_2" << QVector<int>{1, 2, 1, 1};
    QTest::newRow("pbCalculateDays") << "pbCalculateDays" << "gridLayout_2" << QVector<int>{1, 3, 1, 1};
    QTest::newRow("lbDesiredDays") << "lbDesiredDays" << "gridLayout_2" << QVector<int>{6, 0, 1, 1};
    QTest::newRow("leDesiredDays") << "leDesiredDays" << "gridLayout_2" << QVector<int>{6, 1, 1, 1};
    QTest::newRow("pbCalculateHDD") << "pbCalculateHDD" << "gridLayout_2" << QVector<int>{6, 3, 1, 1};
    // clang-format on
}

// Finds the widget's item in the named grid and reads back its cell and spans.
void tst_Form::gridCells()
{
    QFETCH(QString, name);
    QFETCH(QString, layoutName);
    QFETCH(QVector<int>, cell);

    auto *grid = widget<QGridLayout>(*window, qPrintable(layoutName));
    // indexOf returns -1 when the widget is not an item of this particular grid, even if it sits
    // somewhere else in the form.
    const int index = grid->indexOf(widget<QWidget>(*window, qPrintable(name)));
    QVERIFY(index >= 0);
    // getItemPosition writes all four values when the index is valid, which the check above
    // ensures.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The extra parentheses stop the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QVector<int>{row, column, rowSpan, columnSpan}), cell);
    // An empty Qt::Alignment means no alignment was set on the item, so the widget fills its whole
    // cell.
    QCOMPARE(grid->itemAt(index)->alignment(), Qt::Alignment());
}

// Each row gives a layout's spacing, one margin used on all four sides, and its items in order,
// with "(spacer)" standing for a spacer item. An empty list skips the item check. The grids'
// contents are covered by gridCells instead. gridLayout's items are listed in insertion order, not
// in cell order.
void tst_Form::layoutSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QStringList>("items");

    // Must match the marker that layoutSettings appends for a spacer item.
    const QString spacer = QStringLiteral("(spacer)");
    QTest::newRow("verticalLayout_2") << "verticalLayout_2" << 6 << 11
                                      << QStringList{"groupBox", "verticalLayout", "groupBox_3", "horizontalLayout"};
    // The only layout with spacing 5; all the others expect 6.
    QTest::newRow("verticalLayout") << "verticalLayout" << 5 << 0 << QStringList{"horizontalLayout_2", "label"};
    QTest::newRow("horizontalLayout_2") << "horizontalLayout_2" << 6 << 0 << QStringList{"groupBox_2", "groupBox_4"};
    QTest::newRow("horizontalLayout") << "horizontalLayout" << 6 << 0 << QStringList{spacer, "pbClose"};
    QTest::newRow("gridLayout") << "gridLayout" << 6 << 11
                                << QStringList{"cbDeviceType", "cbChannels", "lbMainChannels", spacer, "lbDeviceType"};
    QTest::newRow("gridLayout_3") << "gridLayout_3" << 6 << 11 << QStringList();
    QTest::newRow("gridLayout_4") << "gridLayout_4" << 6 << 11 << QStringList();
    QTest::newRow("gridLayout_2") << "gridLayout_2" << 6 << 11 << QStringList();
}

// Checks the spacing and margins, then names each item in turn. A spacer item becomes the marker
// after its shape is checked, a widget item gives its object name, and any other item gives the
// object name of its nested layout.
void tst_Form::layoutSettings()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(int, margin);
    QFETCH(QStringList, items);

    auto *layout = widget<QLayout>(*window, qPrintable(name));
    QCOMPARE(layout->spacing(), spacing);
    // One margin value stands for all four sides; for example, 11 must read back as QMargins(11,
    // 11, 11, 11).
    QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
    // Rows with no expected items stop here, after the spacing and margins.
    if (items.isEmpty())
        return;
    QStringList found;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Every spacer in a checked layout must be the same 40x20 spacer that expands horizontally
        // and is Minimum vertically.
        if (QSpacerItem *spacer = item->spacerItem()) {
            QCOMPARE(spacer->sizeHint(), QSize(40, 20));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
            found.append(QStringLiteral("(spacer)"));
        } else if (item->widget()) {
            found.append(item->widget()->objectName());
        } else {
            found.append(item->layout()->objectName());
        }
    }
    QCOMPARE(found, items);
}

// Each row gives a widget's minimum and maximum size. Where the maximum uses QWIDGETSIZE_MAX, that
// dimension has no upper limit. lbHddUnit has equal bounds, so it is fixed at 30x25.
void tst_Form::sizeLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // QWIDGETSIZE_MAX is Qt's default maximum, so rows using it expect no limit set in that
    // dimension.
    const int max = QWIDGETSIZE_MAX;
    QTest::newRow("cbDeviceType") << "cbDeviceType" << QSize(130, 20) << QSize(max, max);
    QTest::newRow("cbChannels") << "cbChannels" << QSize(40, 20) << QSize(max, max);
    QTest::newRow("cbQuality") << "cbQuality" << QSize(85, 20) << QSize(max, max);
    QTest::newRow("cbResolution") << "cbResolution" << QSize(85, 20) << QSize(max, max);
    QTest::newRow("cbFps") << "cbFps" << QSize(85, 20) << QSize(max, max);
    QTest::newRow("cbQualitySub") << "cbQualitySub" << QSize(119, 20) << QSize(max, max);
    QTest::newRow("cbResolutionSub") << "cbResolutionSub" << QSize(85, 20) << QSize(max, max);
    QTest::newRow("cbFpsSub") << "cbFpsSub" << QSize(85, 20) << QSize(max, max);
    QTest::newRow("label") << "label" << QSize(0, 20) << QSize(max, 20);
    QTest::newRow("cbARH") << "cbARH" << QSize(0, 20) << QSize(max, 21);
    // The minimum stays 0x0 and the maximum width is unlimited; only the height is capped, at 21.
    QTest::newRow("leHDDSize") << "leHDDSize" << QSize(0, 0) << QSize(max, 21);
    QTest::newRow("leDesiredDays") << "leDesiredDays" << QSize(0, 0) << QSize(max, 21);
    QTest::newRow("lbHddUnit") << "lbHddUnit" << QSize(30, 25) << QSize(30, 25);
    QTest::newRow("pbCalculateDays") << "pbCalculateDays" << QSize(120, 23) << QSize(max, max);
    QTest::newRow("pbCalculateHDD") << "pbCalculateHDD" << QSize(120, 23) << QSize(max, max);
    QTest::newRow("pbClose") << "pbClose" << QSize(80, 20) << QSize(max, max);
    QTest::newRow("groupBox") << "groupBox" << QSize(0, 0) << QSize(max, max);
    // This row is looked up by the window's object name. Its maximum of 510x435 equals the size
    // tst_FormTexts::initialState expects, so the window cannot grow past its starting size.
    QTest::newRow("window") << "Calculator" << QSize(0, 0) << QSize(510, 435);
}

// Besides the two limits, this requires the size policy to equal a fresh widget's default of the
// same kind, so the form must not change any checked widget's policy.
void tst_Form::sizeLimits()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    const QWidget *target = windowOrChild(*window, name);
    QCOMPARE(target->minimumSize(), minimum);
    QCOMPARE(target->maximumSize(), maximum);
    QCOMPARE(target->sizePolicy(), defaultSizePolicy(target));
}

HDDCALC_TEST_MAIN(tst_Form)
#include "tst_form.moc"
