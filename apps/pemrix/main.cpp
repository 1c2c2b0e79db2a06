// Pemrix: the regular-expression, printf and scanf tester's window. Reads no
// arguments but --help and --version, which print a text and need no display.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "apps/pemrix/application_setup.h"
#include "apps/pemrix/pemrix_form.h"
#include "platform/close_on_signal.h"
#include "platform/display_platform.h"
#include "platform/window_arguments.h"

int main(int argc, char** argv) {
    if (const auto status = window_arguments::answer(argc, argv, pemrix::WindowUsageText,
                                                     pemrix::VersionText().c_str()))
        return *status;
    // Before Qt starts: a platform where the window can be placed.
    platform::use_best_display_platform("pemrix");
    QApplication app(argc, argv);
    try {
        pemrix::SetUpApplication();
        TPemrixFrm PemrixFrm;
        platform::close_on_signals(&PemrixFrm);
        PemrixFrm.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Pemrix"), QString::fromLocal8Bit(e.what()));
        return 1;
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Pemrix"), QString());
        return 1;
    }
}
