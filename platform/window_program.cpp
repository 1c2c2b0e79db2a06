#include "platform/window_program.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <clocale>
#include <cstdio>

#include "platform/close_on_signal.h"
#include "platform/display_platform.h"
#include "platform/window_arguments.h"

namespace platform {
namespace {

// The line on standard error, for a program started from a terminal or a
// session log: the message box alone is gone once dismissed.
void report_on_stderr(const char* command, const QString& text) {
    const QByteArray message =
        text.isEmpty() ? QByteArrayLiteral("unknown failure at start") : text.toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n", command, message.constData());
}

}  // namespace

void set_up_application(const application_identity& identity) {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("KNB"));
    QCoreApplication::setApplicationName(identity.name);
    QGuiApplication::setDesktopFileName(identity.desktop_file_name);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(identity.icon_name));
}

QString start_failure_text(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return {};
    }
}

int run_window_program(int argc, char** argv, const window_program& program) {
    if (const auto status =
            window_arguments::answer(argc, argv, program.usage_text, program.version_text.c_str()))
        return *status;
    // Before Qt starts: a platform where the window can be placed and made transparent.
    use_best_display_platform(program.command);
    QApplication app(argc, argv);
    try {
        program.set_up();
        const std::unique_ptr<QWidget> window = program.make_main_window();
        close_on_signals(window.get());
        window->show();
        return QApplication::exec();
    } catch (...) {
        const QString text = start_failure_text(std::current_exception());
        report_on_stderr(program.command, text);
        QMessageBox::critical(nullptr, program.failure_title, text);
        return 1;
    }
}

}  // namespace platform
