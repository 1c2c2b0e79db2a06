// A window program for the tests of run_window_program: its first argument says
// how its start goes ("window", "exception" or "other"). A timer stands in for
// the user: it dismisses the message box of a failure and closes a window that
// opened.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/window_program.h"

namespace {

QString Usage() {
    return QStringLiteral("Usage: probe\n");
}

void ActAsTheUser() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->close();
    });
    timer->start(20);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string how = argc > 1 ? argv[1] : "";
    return platform::run_window_program(argc, argv,
                                        {.command = "probe",
                                         .failure_title = QStringLiteral("Probe"),
                                         .usage_text = Usage,
                                         .version_text = "probe 1\n",
                                         .set_up = ActAsTheUser,
                                         .make_main_window = [how]() -> std::unique_ptr<QWidget> {
                                             if (how == "exception")
                                                 throw std::runtime_error("no settings");
                                             if (how == "other") throw 42;
                                             return std::make_unique<QWidget>();
                                         }});
}
