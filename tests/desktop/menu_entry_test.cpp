// The windows of both programs carry the class that their menu entries name
// (StartupWMClass), so desktops match running windows to the entries and their
// icons.
#include <fstream>
#include <string>

#include "desktop_test.h"

namespace desktop {
namespace {

// The value of key in a desktop entry file, empty when it has none.
std::string EntryValue(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    return {};
}

struct Program {
    const char* executable;
    const char* desktop_file;
};

class MenuEntry : public DesktopTest, public ::testing::WithParamInterface<Program> {};

TEST_P(MenuEntry, WindowClassIsTheOneTheEntryNames) {
    const Program& program = GetParam();
    const std::string wm_class = EntryValue(program.desktop_file, "StartupWMClass");
    ASSERT_FALSE(wm_class.empty()) << program.desktop_file;
    auto run = Start(program.executable);
    const XWindow window = WaitForWindow(display(), run->pid());
    ASSERT_NE(window, 0u) << run->StandardError();
    const std::string name = std::string(program.executable);
    // Instance: the executable's name, as a user types it; class: the program's.
    EXPECT_EQ(WindowClass(display(), window),
              std::make_pair(name.substr(name.rfind('/') + 1), wm_class));
}

INSTANTIATE_TEST_SUITE_P(Programs, MenuEntry,
                         ::testing::Values(Program{TOVAK_PROGRAM, TOVAK_DESKTOP_FILE},
                                           Program{PEMRIX_PROGRAM, PEMRIX_DESKTOP_FILE}),
                         [](const auto& info) {
                             return std::string(info.index ? "Pemrix" : "tovak");
                         });

}  // namespace
}  // namespace desktop
