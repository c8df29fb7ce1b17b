// The hddcalc window's widgets with no logic behind them: its form, in its
// look, started as hddcalc starts, built for the web as hddcalc is. The floor
// the web benchmark holds the page's start-up to.
#include "CalculatorForm.h"
#include "startup.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> app = startApplication(argc, argv);
    QMainWindow window;
    CalculatorForm form;
    form.setupUi(&window);
    window.show();
    return app->exec();
}
