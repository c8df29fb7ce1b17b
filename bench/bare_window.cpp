// A bare 510 x 435 main window on a plain application object, built for the
// web as hddcalc is: what the web benchmark compares hddcalc's page with.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(510, 435);
    window.setMaximumSize(510, 435);
    window.show();
    return QApplication::exec();
}
