// The Calculator window as main() builds it: its meta-object, the arrow image,
// the names screen readers say, focus and closing.
#include "Calculator.h"
#include "startup.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QtTest>

#include "testmain.h"

#ifdef __ELF__
#include <dlfcn.h>

// In front of QtCore's resource registration: every call from static
// initialisation on, Qt's own collections included, as (version, tree).
using ResourceCall = bool (*)(int, const unsigned char *, const unsigned char *, const unsigned char *);
// The list is built on first use and never freed, because registration calls begin during static
// initialisation and go on until teardown. A null pointer is set before any code runs, so the
// check in the hook is always valid.
static QVector<QPair<int, const unsigned char *>> *registrations = nullptr;
// This holds only the tree from the latest unregistration, which arrowResource compares against.
static const unsigned char *cleanedTree = nullptr;

// A definition in the executable is found before QtCore's in ELF symbol lookup, so every
// registration passes through here first. It then goes on to QtCore's own function, found with
// RTLD_NEXT.
bool qRegisterResourceData(int version, const unsigned char *tree, const unsigned char *name, const unsigned char *data)
{
    if (!registrations)
        registrations = new QVector<QPair<int, const unsigned char *>>; // lives to the end
    registrations->append({version, tree});
    // The static local resolves the next definition once, on the first call; later calls reuse the
    // pointer.
    static const auto next = ResourceCall(dlsym(RTLD_NEXT, "_Z21qRegisterResourceDataiPKhS0_S0_"));
    return next(version, tree, name, data);
}

bool qUnregisterResourceData(int version, const unsigned char *tree, const unsigned char *name,
                             const unsigned char *data)
{
    cleanedTree = tree;
    static const auto next = ResourceCall(dlsym(RTLD_NEXT, "_Z23qUnregisterResourceDataiPKhS0_S0_"));
    return next(version, tree, name, data);
}

// These are rcc's init and cleanup entry points for the hddcalc collection; arrowResource uses
// them to unregister and re-register it.
int qInitResources_hddcalc();
int qCleanupResources_hddcalc();
#endif

class tst_Window : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slotTable_data();
    void slotTable();
    void metaObjectShape();
    void metacast_data();
    void metacast();
    void resetByName();
    void arrowResource();
    void namedStyle_data();
    void namedStyle();
    void accessibleNames_data();
    void accessibleNames();
    void focusChain();
    void closeEndsEventLoop();

private:
    // This is rebuilt by init() before each test function and each data row, so no test sees
    // another's edits, focus or shown state.
    Calculator *window = nullptr;
};

void tst_Window::init()
{
    window = new Calculator;
}

void tst_Window::cleanup()
{
    delete window;
    // The pointer is cleared so a stale window can't be reused.
    window = nullptr;
}

void tst_Window::slotTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("signature");

    QTest::newRow("0") << 0 << QByteArray("slotCalculateHDDtoDays()");
    QTest::newRow("1") << 1 << QByteArray("slotCalculateDaystoHDD()");
    QTest::newRow("2") << 2 << QByteArray("slotleReset()");
    QTest::newRow("3") << 3 << QByteArray("slotDeviceTypeChange()");
    QTest::newRow("4") << 4 << QByteArray("slotResolutionChange()");
    QTest::newRow("5") << 5 << QByteArray("slotCalcTogetherChecked(bool)");
}

void tst_Window::slotTable()
{
    QFETCH(int, index);
    QFETCH(QByteArray, signature);

    const QMetaObject *meta = window->metaObject();
    // Indices count from methodOffset(), which skips QMainWindow's inherited methods. For example,
    // index 5 reads offset + 5, Calculator's sixth own method.
    const QMetaMethod method = meta->method(meta->methodOffset() + index);
    QCOMPARE(method.methodSignature(), signature);
    QCOMPARE(method.methodType(), QMetaMethod::Slot);
    QCOMPARE(method.access(), QMetaMethod::Private);
    QCOMPARE(method.returnType(), int(QMetaType::Void));
}

void tst_Window::metaObjectShape()
{
    const QMetaObject *meta = window->metaObject();
    QCOMPARE(meta, &Calculator::staticMetaObject);
    QCOMPARE(QByteArray(meta->className()), QByteArray("Calculator"));
    QCOMPARE(meta->superClass(), &QMainWindow::staticMetaObject);
    // With exactly six own methods, slotTable's six rows cover every one of them.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 6);
    // A count equal to its offset means Calculator adds no properties, enumerators or class info
    // of its own.
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    QCOMPARE(meta->classInfoCount(), meta->classInfoOffset());
    QCOMPARE(meta->constructorCount(), 0);
    const QMetaMethod checked = meta->method(meta->methodOffset() + 5);
    // moc records the parameter name as declared, so this pins the slot's declaration and not just
    // its type.
    QCOMPARE(checked.parameterNames(), QList<QByteArray>{"_checked"});
}

// The class name that moc made from the window's declaration, exact to the
// letter; any other name goes on to QMainWindow, whose place as the window's base
// metaObjectShape holds.
void tst_Window::metacast_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("own class") << QByteArray("Calculator") << true;
    QTest::newRow("lower case") << QByteArray("calculator") << false;
}

void tst_Window::metacast()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, found);

    // qt_metacast returns the object itself for its own exact class name, and otherwise asks the
    // base class. The lowercase spelling matches neither, so it yields null.
    void *cast = window->qt_metacast(name.constData());
    QCOMPARE(cast, found ? static_cast<void *>(window) : nullptr);
}

void tst_Window::resetByName()
{
    auto *size = widget<QComboBox>(*window, "leHDDSize");
    auto *days = widget<QComboBox>(*window, "leDesiredDays");
    size->setCurrentText(QStringLiteral("3.52"));
    days->setCurrentText(QStringLiteral("30"));

    // invokeMethod finds even a private slot by name through the meta-object, and returns false
    // only if no such method exists.
    QVERIFY(QMetaObject::invokeMethod(window, "slotleReset"));
    QCOMPARE(size->currentText(), QString());
    QCOMPARE(days->currentText(), QString());
    // The reset clears the edit text but keeps the entries: 11 sizes and 5 day counts remain.
    QCOMPARE(size->count(), 11);
    QCOMPARE(days->count(), 5);
}

void tst_Window::arrowResource()
{
    // Nothing in this test registers resources: the image was there before main() ran.
    QVERIFY(QFile::exists(QStringLiteral(":/images/arrow.png")));
    const QImage arrow(QStringLiteral(":/images/arrow.png"));
    QCOMPARE(arrow.size(), QSize(16, 16));
    QVERIFY(arrow.hasAlphaChannel());

    // Each pair is (row, column) and is read as pixel(cell[1], cell[0]). For example, {6, 5}
    // checks x 5, y 6.
    const int triangle[][2] = {{6, 5}, {6, 11}, {7, 6}, {7, 10}, {8, 7}, {8, 9}, {9, 8}};
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = arrow.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            ++opaque;
            QCOMPARE(qAlpha(pixel), 255);
            QCOMPARE(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), ArrowBlue);
        }
    }
    // Exactly 16 pixels are drawn, all fully opaque and all the same colour.
    QCOMPARE(opaque, 16);
    for (const auto &cell : triangle)
        QCOMPARE(qAlpha(arrow.pixel(cell[1], cell[0])), 255);
    // These two points lie just outside the triangle and must stay clear: x 4 on row 6, and x 8 on
    // row 10.
    QCOMPARE(qAlpha(arrow.pixel(4, 6)), 0);
    QCOMPARE(qAlpha(arrow.pixel(8, 10)), 0);

#ifdef __ELF__
    // Registered once, in format version 2; unregistering tells which collection is ours.
    qCleanupResources_hddcalc();
    // Once the collection is gone the path no longer resolves, which shows the image came from
    // hddcalc's registration.
    QVERIFY(!QFile::exists(QStringLiteral(":/images/arrow.png")));
    QVector<int> ourVersions;
    for (const auto &[version, tree] : *registrations) {
        if (tree == cleanedTree)
            ourVersions.append(version);
    }
    QCOMPARE(ourVersions, QVector<int>{2});
    // Re-registering restores the image for any later test that reads it; the init function
    // returns nonzero on success.
    QVERIFY(qInitResources_hddcalc());
#endif
}

void tst_Window::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");

    // clang-format off
    QTest::newRow("model") << "cbDeviceType" << "Device Model";
    QTest::newRow("channels") << "cbChannels" << "Channel";
    QTest::newRow("main quality") << "cbQuality" << "Main Stream Quality";
    QTest::newRow("main resolution") << "cbResolution" << "Main Stream Resolution";
    QTest::newRow("main fps") << "cbFps" << "Main Stream Frame Rate(FPS)";
    QTest::newRow("second stream") << "cbCalcTogether" << "Second Stream: Calculations excluded when unchecked";
    QTest::newRow("second quality") << "cbQualitySub" << "Second Stream Quality";
    QTest::newRow("second resolution") << "cbResolutionSub" << "Second Stream Resolution";
    QTest::newRow("second fps") << "cbFpsSub" << "Second Stream Frame Rate(FPS)";
    QTest::newRow("motion") << "cbARH" << "Average Motion [%]";
    QTest::newRow("size") << "leHDDSize" << "Enter HDD Size [TB]";
    QTest::newRow("days") << "leDesiredDays" << "Enter Desired Days";
    QTest::newRow("calculate days") << "pbCalculateDays" << "Calculate Days";
    QTest::newRow("calculate size") << "pbCalculateHDD" << "Calculate HDD Size";
    QTest::newRow("close") << "pbClose" << "Close";
    // clang-format on
}

void tst_Window::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);

    QWidget *field = widget<QWidget>(*window, qPrintable(name));
    QCOMPARE(field->accessibleName(), spoken); // what readers on Windows say
    // Readers on Linux name a combo box by the caption it is labelled by.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(field);
    const auto captions = reader->relations(QAccessible::Label);
    // A combo box's name is taken from the first widget labelling it, so each combo row relies on
    // having at least one label relation. Other widgets report their own name.
    const QString said = qobject_cast<QComboBox *>(field) ? captions.first().first->text(QAccessible::Name)
                                                          : reader->text(QAccessible::Name);
    QCOMPARE(said, spoken);
}

void tst_Window::focusChain()
{
    auto *first = widget<QWidget>(*window, "cbDeviceType");
    QVERIFY(focusOn(*window, first));

    const QStringList expected{"cbDeviceType",   "cbChannels",      "cbResolution",    "cbQuality",
                               "cbFps",          "cbQualitySub",    "cbResolutionSub", "cbFpsSub",
                               "cbCalcTogether", "pbCalculateHDD",  "leHDDSize",       "cbARH",
                               "leDesiredDays",  "pbCalculateDays", "pbClose",         "cbDeviceType"};
    QStringList visited;
    // There are 16 steps for 15 widgets: the final one checks that Tab wraps from pbClose back to
    // cbDeviceType.
    for (int step = 0; step < expected.size(); ++step) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // An editable combo box's line edit holds the focus on its behalf.
        if (qobject_cast<QLineEdit *>(focus) && qobject_cast<QComboBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        visited.append(focus->objectName());
        // Tab goes to the real focus holder, which may be a combo box's line edit, so the key
        // follows the same path a user's would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void tst_Window::closeEndsEventLoop()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *close = widget<QPushButton>(*window, "pbClose");
    // The zero-delay timer runs the click only once exec() has started the loop, and it is dropped
    // if the button is gone by then. exec() returning 0 shows the close ended that loop.
    QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    // After the loop ends, the window must also be hidden.
    QVERIFY(!window->isVisible());
}

// A style the user names wins over the form's; a style sheet is no style.
void tst_Window::namedStyle_data()
{
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<QString>("named");

    // clang-format off
    QTest::newRow("none") << QByteArray() << QByteArray() << "";
    QTest::newRow("-style fusion") << QByteArray("-style fusion") << QByteArray() << "fusion";
    QTest::newRow("-style=fusion") << QByteArray("-style=fusion") << QByteArray() << "fusion";
    QTest::newRow("--style=fusion") << QByteArray("--style=fusion") << QByteArray() << "fusion";
    QTest::newRow("-style, no name") << QByteArray("-style") << QByteArray() << "";
    QTest::newRow("-stylesheet=a.qss") << QByteArray("-stylesheet=a.qss") << QByteArray() << "";
    QTest::newRow("-stylesheet a.qss") << QByteArray("-stylesheet a.qss") << QByteArray() << "";
    QTest::newRow("QT_STYLE_OVERRIDE") << QByteArray() << QByteArray("kvantum") << "kvantum";
    QTest::newRow("the last one") << QByteArray("-style Adwaita -style=Breeze") << QByteArray() << "Breeze";
    QTest::newRow("command line first") << QByteArray("-style Breeze") << QByteArray("kvantum") << "Breeze";
    QTest::newRow("a name, not an option") << QByteArray("-style -style=kvantum") << QByteArray() << "-style=kvantum";
    // clang-format on
}

void tst_Window::namedStyle()
{
    QFETCH(QByteArray, arguments);
    QFETCH(QByteArray, override);
    QFETCH(QString, named);

    // The program name goes first, as argv[0] is in a real run. trimmed() drops the trailing space
    // an empty row leaves, so "none" gives argc 1.
    QList<QByteArray> words = ("hddcalc " + arguments).trimmed().split(' ');
    QVector<char *> argv;
    // The argv entries point into the bytes held by words, which must outlive the namedStyle call.
    for (QByteArray &word : words)
        argv.append(word.data());
    const QByteArray saved = qgetenv("QT_STYLE_OVERRIDE");
    // The variable is saved and put back around the call so each row starts from the value the
    // test run began with.
    qputenv("QT_STYLE_OVERRIDE", override);
    const QString result = ::namedStyle(argv.size(), argv.data());
    qputenv("QT_STYLE_OVERRIDE", saved);
    QCOMPARE(result, named);
}

HDDCALC_TEST_MAIN(tst_Window)
#include "tst_window.moc"
