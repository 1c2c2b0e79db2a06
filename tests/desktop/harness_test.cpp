// The harness itself, on tovak's window (whose title repeats the input): keys
// typed through XTest arrive as the characters meant on every layout, and a key
// taken by its position gives that layout's character.
#include <X11/keysym.h>

#include "desktop_test.h"

namespace desktop {
namespace {

class Harness : public DesktopTest {};

TEST_F(Harness, TypesTheMeantCharactersOnEveryLayout) {
    auto run = Start(TOVAK_PROGRAM);
    const XWindow window = WaitForWindow(
        display(), run->pid(), [](const std::string& title) { return title.starts_with("Calc:"); });
    ASSERT_NE(window, 0u) << run->StandardError();
    ASSERT_TRUE(Activate(display(), window));
    const auto titleStartsWith = [&](const std::string& prefix) {
        return WaitUntil([&] { return Title(display(), window).starts_with(prefix); });
    };

    // Characters no key of the layout gives go through a borrowed key code.
    TypeText(display(), "\u03A9\u0436[A");
    EXPECT_TRUE(titleStartsWith("Calc: \u03A9\u0436[A")) << Title(display(), window);

    // The key of US 'q' gives Cyrillic short i on a Russian layout.
    const XKeyCode q = KeycodeOf(display(), XK_q), usY = KeycodeOf(display(), XK_y);
    ASSERT_TRUE(session().SetLayout("ru"));
    PressKey(display(), q);
    EXPECT_TRUE(titleStartsWith("Calc: \u03A9\u0436[A\u0439")) << Title(display(), window);

    // '[' needs AltGr on a German layout, 'z' and 'y' trade places.
    ASSERT_TRUE(session().SetLayout("de"));
    EXPECT_EQ(KeycodeOf(display(), XK_z), usY);
    TypeText(display(), "[z");
    EXPECT_TRUE(titleStartsWith("Calc: \u03A9\u0436[A\u0439[z")) << Title(display(), window);

    const Rect frame = FrameRect(display(), window), client = ClientRect(display(), window);
    EXPECT_LE(frame.x, client.x);
    EXPECT_LT(frame.y, client.y) << "Openbox puts a title bar above the client area";
    EXPECT_FALSE(Screenshot(display(), window).isNull());

    RequestClose(display(), window);
    EXPECT_EQ(run->WaitForExit(std::chrono::seconds(10)), 0);
}

}  // namespace
}  // namespace desktop
