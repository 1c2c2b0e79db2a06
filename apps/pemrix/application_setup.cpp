/*
 * Holds the window program's identity and the texts it can print instead of opening a window,
 * returned as strings so that the caller decides where they go.
 */
#include "apps/pemrix/application_setup.h"

#include "platform/install_layout.h"
#include "platform/version.h"
#include "platform/window_arguments.h"
#include "platform/window_program.h"

namespace pemrix {

void SetUpApplication() {
    platform::set_up_application({.name = QStringLiteral("Pemrix"),
                                  .desktop_file_name = QStringLiteral(TOVAK_APP_ID),
                                  .icon_name = QStringLiteral("pemrix")});
}

QString HelpPage() {
    return install_layout::help_page(QStringLiteral("pemrix.html"));
}

QString WindowUsageText() {
    // The page comes from HelpPage(), the one place that holds its file name, so the usage text
    // and F1 name the same page.
    return window_arguments::usage_text(
        QStringLiteral("pemrix"),
        QStringLiteral("Opens Pemrix, the tester of regular expressions, printf formats and scanf\n"
                       "formats, whose results follow every keystroke. Other arguments are left\n"
                       "to Qt. pemrix-cli prints the same results on a terminal.\n"),
        HelpPage());
}

std::string VersionText() {
    return std::string("Pemrix ") + version::text() + "\n" + version::licence();
}

}  // namespace pemrix
