// Pemrix: the regular-expression, printf and scanf tester's window. Reads no
// arguments.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "apps/pemrix/application_setup.h"
#include "apps/pemrix/pemrix_form.h"
#include "platform/close_on_signal.h"

int main(int argc, char** argv) {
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
