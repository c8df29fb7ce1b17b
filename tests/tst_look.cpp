// The form's look on its own, applied as the program applies it, to the form on
// a bare main window: its style, the font and colours it keeps when the desktop
// changes its own, and room for every group box's title.
#include "CalculatorForm.h"
#include "FormLook.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QStyle>
#include <QtTest>

#include "testsupport.h"

class tst_Look : public QObject
{
    Q_OBJECT

private slots:
    void formLook();

private:
    QMainWindow window;
    CalculatorForm form;
};

void tst_Look::formLook()
{
    form.setupUi(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPalette palette = FormLook::palette();
    const QFont font = FormLook::font(); // on Windows, the desktop's as the program starts
    changeDesktop();

#ifndef Q_OS_WIN // which keeps its own style
    QVERIFY(QApplication::style()->inherits("FormStyle"));
#endif
    QCOMPARE(window.palette().color(QPalette::Window), palette.color(QPalette::Window));
    QCOMPARE(window.palette().color(QPalette::WindowText), palette.color(QPalette::WindowText));
    QCOMPARE(window.font().key(), font.key());
    // The sheets' border alone would put the first row of widgets over the title.
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        const QRect title = groupTitle(box);
        QVERIFY(!title.isEmpty());
        for (const QWidget *child : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(child->geometry().top() > title.bottom(), qPrintable(child->objectName()));
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FormLook::apply(false);
    tst_Look test;
    return runTest(test, argc, argv);
}

#include "tst_look.moc"
