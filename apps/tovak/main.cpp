// tovak: the formula calculator's window. Reads no arguments.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "apps/tovak/application_setup.h"
#include "apps/tovak/calc_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        tovak::SetUpApplication();
        TCalcForm CalcForm;
        CalcForm.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("tovak"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
