// tovak: the formula calculator's window. Reads no arguments but --help and
// --version, which print a text and need no display.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

#include "apps/tovak/application_setup.h"
#include "apps/tovak/calc_form.h"
#include "platform/window_arguments.h"

int main(int argc, char** argv) {
    switch (window_arguments::read(argc, argv)) {
        case window_arguments::request::help: {
            const QCoreApplication core(argc, argv);  // for the executable's path
            std::fputs(tovak::WindowUsageText().toLocal8Bit().constData(), stdout);
            return 0;
        }
        case window_arguments::request::version: std::fputs(tovak::VersionText(), stdout); return 0;
        case window_arguments::request::window: break;
    }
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
