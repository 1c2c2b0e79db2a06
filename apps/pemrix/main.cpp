// Pemrix: the regular-expression, printf and scanf tester's window. Reads no
// arguments but --help and --version, which print a text and need no display.
#include <memory>

#include "apps/pemrix/application_setup.h"
#include "apps/pemrix/pemrix_form.h"
#include "platform/window_program.h"

int main(int argc, char** argv) {
    return platform::run_window_program(
        argc, argv,
        {.command = "pemrix",
         .failure_title = QStringLiteral("Pemrix"),
         .usage_text = pemrix::WindowUsageText,
         .version_text = pemrix::VersionText(),
         .set_up = pemrix::SetUpApplication,
         .make_main_window = [] { return std::make_unique<TPemrixFrm>(); }});
}
