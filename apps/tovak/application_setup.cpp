/*
 * Hands tovak's name, help page and usage wording to the shared platform helpers, for start-up and
 * for the printed texts.
 */
#include "apps/tovak/application_setup.h"

#include "platform/install_layout.h"
#include "platform/version.h"
#include "platform/window_arguments.h"
#include "platform/window_program.h"

namespace tovak {

void SetUpApplication() {
    // TOVAK_APP_ID must expand to a string literal, because QStringLiteral builds its data at
    // compile time.
    platform::set_up_application({.name = QStringLiteral("tovak"),
                                  .desktop_file_name = QStringLiteral(TOVAK_APP_ID),
                                  .icon_name = QStringLiteral("tovak")});
}

QString HelpPage() {
    return install_layout::help_page(QStringLiteral("tovak.html"));
}

QString WindowUsageText() {
    // The page comes from HelpPage(), so the usage text and F1 point to the same one.
    return window_arguments::usage_text(
        QStringLiteral("tovak"),
        QStringLiteral("Opens the formula calculator's window: every keystroke evaluates the\n"
                       "expression and shows its result in every representation switched on.\n"
                       "Other arguments are left to Qt. tovak-cli prints the same lines on a\n"
                       "terminal.\n"),
        HelpPage());
}

std::string VersionText() {
    return std::string("tovak ") + version::text() + "\n" + version::licence();
}

}  // namespace tovak
