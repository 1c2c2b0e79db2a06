// tovak: the formula calculator's window. Reads no arguments but --help and
// --version, which print a text and need no display.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "apps/tovak/application_setup.h"
#include "apps/tovak/calc_form.h"
#include "platform/close_on_signal.h"
#include "platform/display_platform.h"
#include "platform/window_arguments.h"

int main(int argc, char** argv) {
    if (const auto status = window_arguments::answer(argc, argv, tovak::WindowUsageText,
                                                     tovak::VersionText().c_str()))
        return *status;
    // Before Qt starts: a platform where the window can be placed and made transparent.
    platform::use_best_display_platform("tovak");
    QApplication app(argc, argv);
    try {
        tovak::SetUpApplication();
        TCalcForm CalcForm;
        platform::close_on_signals(&CalcForm);
        CalcForm.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("tovak"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
