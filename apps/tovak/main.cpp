// tovak: the formula calculator's window. Reads no arguments but --help and
// --version, which print a text and need no display.
#include <memory>

#include "apps/tovak/application_setup.h"
#include "apps/tovak/calc_form.h"
#include "platform/window_program.h"

int main(int argc, char** argv) {
    return platform::run_window_program(
        argc, argv,
        {.command = "tovak",
         .failure_title = QStringLiteral("tovak"),
         .usage_text = tovak::WindowUsageText,
         .version_text = tovak::VersionText(),
         .set_up = tovak::SetUpApplication,
         .make_main_window = [] { return std::make_unique<TCalcForm>(); }});
}
