// The form's look on its own, applied as the program applies it, to the form on
// a bare main window: the style, the font and colours a window keeps when the
// desktop changes its own, and room for every group box's title.
#include "CalculatorForm.h"
#include "FormLook.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include "testsupport.h"

class tst_Look : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void style();
    void keptFromDesktop();
    void titleRoom_data();
    void titleRoom();

private:
    QMainWindow *window = nullptr;
    CalculatorForm form;
};

void tst_Look::init()
{
    window = new QMainWindow;
    form.setupUi(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_Look::cleanup()
{
    delete window;
    window = nullptr;
}

void tst_Look::style()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps its own style");
#endif
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style && style->inherits("FormStyle"));
    QCOMPARE(style->baseStyle()->objectName().toLower(), QStringLiteral("windows"));
    QCOMPARE(window->size(), QSize(510, 435));
}

// A desktop that turns dark, with a larger font, while the program runs.
void tst_Look::keptFromDesktop()
{
    const QPalette desktopPalette = QApplication::palette();
    const QFont desktopFont = QApplication::font();
    QApplication::setPalette(QPalette(QColor(0x22, 0x20, 0x20)));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QCoreApplication::processEvents();
    const QPalette palette = window->palette();
    const QFont font = form.lbQuality->font();
    QApplication::setPalette(desktopPalette);
    QApplication::setFont(desktopFont);

    QCOMPARE(palette.color(QPalette::Window), FormLook::palette().color(QPalette::Window));
    QCOMPARE(palette.color(QPalette::WindowText), FormLook::palette().color(QPalette::WindowText));
    QCOMPARE(font, FormLook::font());
}

void tst_Look::titleRoom_data()
{
    QTest::addColumn<QString>("box");
    for (const char *box : {"groupBox", "groupBox_2", "groupBox_4", "groupBox_3"})
        QTest::newRow(box) << box;
}

// The sheets' border alone would put the first row of widgets over the title.
void tst_Look::titleRoom()
{
    QFETCH(QString, box);
    const auto *group = window->findChild<QGroupBox *>(box);
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title =
        QApplication::style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    QVERIFY(!title.isEmpty());
    QVERIFY2(group->contentsRect().top() >= title.bottom(), qPrintable(box));
    for (const QWidget *child : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(child->geometry().top() > title.bottom(), qPrintable(child->objectName()));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FormLook::apply(false);
    tst_Look test;
    return runTest(test, argc, argv);
}

#include "tst_look.moc"
