// tovak's window under Openbox, driven by real key events.
#include <X11/keysym.h>

#include <algorithm>
#include <csignal>

#include "desktop_test.h"

namespace desktop {
namespace {

// Accepts the main window whatever has been typed, since the input follows this prefix in the
// title. Its negation is how the tests pick out the program's other windows.
bool IsMainTitle(const std::string& title) {
    return title.starts_with("Calc:");
}

// Fixture that holds one running program at a time. A test calls StartTovak, drives the window
// with fake keys and judges by titles, window lists and stored settings. A test may start the
// program again once the earlier one has ended.
class TovakWindow : public DesktopTest {
  protected:
    // Starts tovak and waits for its main window to be active.
    XWindow StartTovak() {
        // Assigning run_ destroys the ProgramRun of an earlier start, which kills that program if
        // it still runs. A test that wants its settings written must therefore wait for the exit
        // before starting again.
        run_ = Start(TOVAK_PROGRAM);
        const XWindow window = WaitForWindow(display(), run_->pid(), IsMainTitle);
        // When no window came, 0 goes back to the caller, which asserts on it and prints the
        // program's standard error.
        if (window) Activate(display(), window);
        return window;
    }
    // Dereferences run_, so it may be called only after StartTovak.
    ProgramRun& run() { return *run_; }

    // Closes the window as its close box does and waits for the program to end.
    void CloseAndWait(XWindow window) {
        RequestClose(display(), window);
        // The result is optional: a timeout gives nullopt and death by a signal gives 128 or more,
        // so comparing with 0 accepts nothing but a normal, successful end.
        EXPECT_EQ(run_->WaitForExit(std::chrono::seconds(10)), 0) << run_->StandardError();
    }

    // Another process handles the keys, so the title changes some time after TypeText returns.
    // Polling until it matches also makes sure that the keys sent so far have been taken in before
    // a test goes on.
    bool TitleBecomes(XWindow window, const std::string& title) {
        return WaitUntil([&] { return Title(display(), window) == title; });
    }

    // Reads the settings file, not the program's memory, so the tests call it after the program
    // has ended. The value comes back as text, and a missing key is nullopt, which equals no
    // string.
    std::optional<std::string> Stored(const std::string& name) {
        return IniValue(home().SettingsFile("KNB", "ZOMAR"), name);
    }

  private:
    std::unique_ptr<ProgramRun> run_;
};

TEST_F(TovakWindow, TitleIsCalcAndTheInputAndNoOtherTitleFollowsIt) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    EXPECT_EQ(ActiveWindow(display()), window);
    TypeText(display(), "4k7//10k");
    EXPECT_TRUE(TitleBecomes(window, "Calc: 4k7//10k")) << Title(display(), window);

    PressKeysym(display(), XK_F1);
    // The main window is still listed, so the title filter is needed to get the other one.
    const XWindow help = WaitForWindow(
        display(), run().pid(), [](const std::string& title) { return !IsMainTitle(title); });
    ASSERT_NE(help, 0u);
    EXPECT_EQ(Title(display(), help).find("4k7"), std::string::npos) << Title(display(), help);
    // Esc closes the help window, and only it.
    ASSERT_TRUE(Activate(display(), help));
    PressKeysym(display(), XK_Escape);
    EXPECT_TRUE(WaitUntil([&] { return WindowsOf(display(), run().pid()).size() == 1; }));
    // A zero timeout asks for the state right now; nullopt means that the program is still running
    // after Esc.
    EXPECT_EQ(run().WaitForExit(std::chrono::milliseconds(0)), std::nullopt);
}

TEST_F(TovakWindow, ReopenedWindowStaysWhereItWas) {
    XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    // The frame is what the user sees staying in place, while the client rectangle is what the
    // stored Top and Left are compared with at the end.
    const Rect first = FrameRect(display(), window);
    const Rect client = ClientRect(display(), window);
    EXPECT_EQ(client.x, 200);  // the first start's place
    EXPECT_EQ(client.y, 200);
    CloseAndWait(window);
    // Counts from 2 because the first start is above. Many rounds make a small drift visible: a
    // program that saved the frame's origin but restored it as the client's would move by the
    // border and title bar at each start.
    for (int start = 2; start <= 10; ++start) {
        SCOPED_TRACE(start);
        window = StartTovak();
        ASSERT_NE(window, 0u) << run().StandardError();
        EXPECT_EQ(FrameRect(display(), window), first);
        CloseAndWait(window);
    }
    // The client area's origin is kept.
    EXPECT_EQ(Stored("Top"), std::to_string(client.y));
    // Both values are compared with the client origin of the first start, so they also prove that
    // nine restarts have not shifted what is stored.
    EXPECT_EQ(Stored("Left"), std::to_string(client.x));
}

TEST_F(TovakWindow, WidthStaysWhileTypingThroughAnError) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    // Height and width of the window before typing. The width is the reference for the whole test;
    // the height only tells when the first refresh has happened.
    const Rect empty = ClientRect(display(), window);
    // Each refresh sets the width, then the height; once the new height shows, so
    // does the width. "1" shows many lines, "1+" (an error) two, "1+2" many again.
    const auto heightLeaves = [&](int height) {
        // Waits for a change away from a known height, not for a given one, so the test needs no
        // knowledge of fonts or line counts. The old height must be measured before the key is
        // sent.
        return WaitUntil([&] { return ClientRect(display(), window).height != height; });
    };
    TypeText(display(), "1");
    ASSERT_TRUE(heightLeaves(empty.height));
    const Rect one = ClientRect(display(), window);
    EXPECT_EQ(one.width, empty.width);
    TypeText(display(), "+");
    ASSERT_TRUE(heightLeaves(one.height));
    EXPECT_EQ(ClientRect(display(), window).width, empty.width) << "\"1+\" is an error";
    // Measured while the error shows, so that the next wait can tell the return to many lines from
    // the state before it.
    const Rect error = ClientRect(display(), window);
    TypeText(display(), "2");
    ASSERT_TRUE(heightLeaves(error.height));
    EXPECT_EQ(ClientRect(display(), window).width, empty.width);
    EXPECT_EQ(Title(display(), window), "Calc: 1+2");
}

TEST_F(TovakWindow, AltChordsNeverTypeIntoTheInput) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "1+2");
    ASSERT_TRUE(TitleBecomes(window, "Calc: 1+2"));
    // Nothing is checked right after the two chords, since a missing effect cannot be waited for.
    // The plain + that follows settles it: had Alt+Q typed its letter, the title would end in
    // "1+2q+" and not in "1+2+".
    PressKeysym(display(), XK_q, {XK_Alt_L});
    PressKeysym(display(), XK_7, {XK_Alt_L});
    TypeText(display(), "+");  // a plain key still types
    EXPECT_TRUE(TitleBecomes(window, "Calc: 1+2+")) << Title(display(), window);

    // With the menu bar hidden, Alt+C has no menu to open.
    PressKeysym(display(), XK_BackSpace);
    // Together with the BackSpace before, four presses remove the four characters of "1+2+".
    for (int i = 0; i < 3; ++i) PressKeysym(display(), XK_BackSpace);
    TypeText(display(), "menu(0)");
    ASSERT_TRUE(TitleBecomes(window, "Calc: menu(0)"));
    // The space after this chord is the probe: an opened menu would take it, and the title would
    // lack the trailing space.
    PressKeysym(display(), XK_c, {XK_Alt_L});
    TypeText(display(), " ");
    EXPECT_TRUE(TitleBecomes(window, "Calc: menu(0) ")) << Title(display(), window);
}

TEST_F(TovakWindow, VariablesWindowIsAFixedDialogWithHelpOnF1) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "vars(0)");
    const XWindow vars = WaitForWindow(display(), run().pid(),
                                       [](const std::string& title) { return title == "Vars"; });
    ASSERT_NE(vars, 0u);
    EXPECT_TRUE(HasFixedSize(display(), vars));
    // These are the actions that the window manager grants, whereas the size hints above are what
    // the program asked for. Checking both shows that the request was understood.
    const std::vector<std::string> actions = AllowedActions(display(), vars);
    for (const char* refused :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_EQ(std::count(actions.begin(), actions.end(), refused), 0) << refused;
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "_NET_WM_ACTION_CLOSE"), 1);
    // Only the close box: the window asks for no minimize or maximize button or
    // function (Openbox keeps a minimize function on every window all the same).
    const std::optional<MotifHints> hints = MotifHintsOf(display(), vars);
    ASSERT_TRUE(hints.has_value());
    // The flags tell which of the other fields are set; without this bit the functions value would
    // mean nothing. The same goes for the decorations below.
    ASSERT_TRUE(hints->flags & MotifHints::kFunctionsFlag);
    // (Qt leaves the resize function to the fixed size hints above.)
    EXPECT_FALSE(hints->functions &
                 (MotifHints::kFuncAll | MotifHints::kFuncMinimize | MotifHints::kFuncMaximize))
        << std::hex << hints->functions;
    EXPECT_TRUE(hints->functions & MotifHints::kFuncClose);
    ASSERT_TRUE(hints->flags & MotifHints::kDecorationsFlag);
    // The All bit is tested too, because in Motif hints it turns the remaining bits into
    // exceptions, so that a clear minimize bit would then mean that the button is wanted.
    EXPECT_FALSE(hints->decorations &
                 (MotifHints::kDecorAll | MotifHints::kDecorMinimize | MotifHints::kDecorMaximize));

    ASSERT_TRUE(Activate(display(), vars));
    PressKeysym(display(), XK_F1);
    // Two windows are open already, so both titles have to be ruled out to find the help.
    const XWindow help = WaitForWindow(display(), run().pid(), [](const std::string& title) {
        return !IsMainTitle(title) && title != "Vars";
    });
    ASSERT_NE(help, 0u) << "F1 in the variables window opens the help";
    // The help takes keys while the variables window is open: Esc closes it.
    ASSERT_TRUE(Activate(display(), help));
    PressKeysym(display(), XK_Escape);
    // Two windows remain, the main one and the variables window, which shows that Esc reached the
    // help alone.
    EXPECT_TRUE(WaitUntil([&] { return WindowsOf(display(), run().pid()).size() == 2; }));
    // The keyboard has to be on the variables window before the second Esc, since the key goes to
    // whichever window has the focus.
    ASSERT_TRUE(Activate(display(), vars));
    PressKeysym(display(), XK_Escape);
    EXPECT_TRUE(WaitUntil([&] { return WindowsOf(display(), run().pid()).size() == 1; }));
    EXPECT_EQ(run().WaitForExit(std::chrono::milliseconds(0)), std::nullopt);
}

// The wrapping shortcuts and Alt+X by the key's place, as on a US keyboard.
TEST_F(TovakWindow, ShortcutsWorkOnAGermanAndARussianLayout) {
    // Looked up before the layout changes, so that each code names a place on the keyboard.
    // PressKey later sends these codes whatever symbols the German or Russian layout puts on them.
    const XKeyCode r = KeycodeOf(display(), XK_r), s = KeycodeOf(display(), XK_s),
                   i = KeycodeOf(display(), XK_i), x = KeycodeOf(display(), XK_x),
                   bracket = KeycodeOf(display(), XK_bracketleft),
                   closing = KeycodeOf(display(), XK_bracketright);
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "2");
    ASSERT_TRUE(TitleBecomes(window, "Calc: 2"));

    ASSERT_TRUE(session().SetLayout("de"));
    PressKey(display(), bracket, {XK_Control_L});  // the key of 'ü'
    EXPECT_TRUE(TitleBecomes(window, "Calc: (2)")) << Title(display(), window);
    PressKey(display(), closing, {XK_Control_L});  // the key of '+'
    EXPECT_TRUE(TitleBecomes(window, "Calc: ((2))")) << Title(display(), window);
    // Goes by symbol instead of place: PressKeysym finds the bracket at level 2 of its key and
    // holds AltGr together with Control.
    PressKeysym(display(), XK_bracketleft, {XK_Control_L});  // AltGr+8
    EXPECT_TRUE(TitleBecomes(window, "Calc: (((2)))")) << Title(display(), window);

    ASSERT_TRUE(session().SetLayout("ru"));
    PressKey(display(), r, {XK_Control_L});
    // Each shortcut wraps the whole input, so the expected titles grow from the inside out:
    // "(((2)))" becomes "sqrt((((2))))", then "1/(...)" and at last "(...)^2". A shortcut that
    // failed would make the later expectations fail as well.
    EXPECT_TRUE(TitleBecomes(window, "Calc: sqrt((((2))))")) << Title(display(), window);
    PressKey(display(), i, {XK_Control_L});
    EXPECT_TRUE(TitleBecomes(window, "Calc: 1/(sqrt((((2)))))")) << Title(display(), window);
    PressKey(display(), s, {XK_Control_L});
    EXPECT_TRUE(TitleBecomes(window, "Calc: (1/(sqrt((((2))))))^2")) << Title(display(), window);
    PressKey(display(), x, {XK_Alt_L});
    EXPECT_EQ(run().WaitForExit(std::chrono::seconds(10)), 0);
    // The file is read after the exit; the newest history entry is the input as it stood when
    // Alt+X ended the program.
    EXPECT_EQ(Stored("HIST00"), "(1/(sqrt((((2))))))^2");
}

TEST_F(TovakWindow, StopSignalsCloseTheWindowAndSaveTheHistory) {
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const XWindow window = StartTovak();
        ASSERT_NE(window, 0u) << run().StandardError();
        // The signal's number makes the input differ in each round, for example "7*15" for SIGTERM
        // and "7*2" for SIGINT, so a value left in the settings by the round before cannot pass
        // for the new one.
        const std::string input = "7*" + std::to_string(signal_number);
        TypeText(display(), input);
        ASSERT_TRUE(TitleBecomes(window, "Calc: " + input));
        ASSERT_TRUE(run().Signal(signal_number));
        // Status 0 shows that the program caught the signal and left by its normal way out. Plain
        // death by SIGTERM would give 128 + 15 = 143.
        EXPECT_EQ(run().WaitForExit(std::chrono::seconds(10)), 0) << run().StandardError();
        EXPECT_EQ(Stored("HIST00"), input);
        EXPECT_EQ(Stored("Str"), input);
    }
    // With the variables window open, too.
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "vars(0)");
    // The signal must not come before the variables window is there, or this would repeat the case
    // above.
    ASSERT_NE(WaitForWindow(display(), run().pid(),
                            [](const std::string& title) { return title == "Vars"; }),
              0u);
    ASSERT_TRUE(run().Signal(SIGTERM));
    EXPECT_EQ(run().WaitForExit(std::chrono::seconds(10)), 0) << run().StandardError();
    EXPECT_EQ(Stored("HIST00"), "vars(0)");
}

TEST_F(TovakWindow, BinaryWidthBelowOneIsStoredAsOne) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "binwide(-5)");
    // Waits until the whole call has arrived; closing earlier could end the program before it has
    // seen the closing parenthesis. No Enter is sent: typing the call is enough for the setting to
    // be stored.
    ASSERT_TRUE(TitleBecomes(window, "Calc: binwide(-5)"));
    CloseAndWait(window);
    EXPECT_EQ(Stored("BinWide"), "1");
}

// Finds the help by exclusion, so the wording of its title does not matter. Completion lists and
// tips do not get in the way, as WindowsOf lists managed windows only.
bool IsHelpTitle(const std::string& title) {
    return !IsMainTitle(title) && title != "Vars";
}

// The completion list under the input while a name is typed; Tab takes its row.
TEST_F(TovakWindow, CompletionListTabAndTheHistoryKeys) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    const Rect main = ClientRect(display(), window);
    TypeText(display(), "at");
    const XWindow list = WaitForPopup(display(), run().pid());
    ASSERT_NE(list, 0u) << "typing at shows the list";
    const Rect shown = ClientRect(display(), list);
    EXPECT_GT(shown.y, main.y) << "below the input line";
    // The list's top edge lies between the main window's top and bottom, so it hangs from the
    // input line and not from the window's lower edge.
    EXPECT_LT(shown.y, main.y + main.height);
    EXPECT_EQ(ActiveWindow(display()), window) << "the keyboard stays in the input";
    EXPECT_EQ(Title(display(), window), "Calc: at");

    // Tab completes "at" with the selected row and adds the opening parenthesis, which in turn
    // brings up the signature line.
    PressKeysym(display(), XK_Tab);
    EXPECT_TRUE(TitleBecomes(window, "Calc: atan(")) << Title(display(), window);
    // The signature line follows the caret into the call's arguments.
    EXPECT_NE(WaitForPopup(display(), run().pid(),
                           [](const std::string& title) { return title == "atan([x])"; }),
              0u);
    TypeText(display(), "1)");
    EXPECT_TRUE(TitleBecomes(window, "Calc: atan(1)"));
    // The closing parenthesis ends the call, so the signature line must go. The history keys below
    // also need this, as they walk the history when no list is open.
    EXPECT_TRUE(WaitUntil([&] { return PopupsOf(display(), run().pid()).empty(); }));

    // With no list open, Up and Down walk the history.
    PressKeysym(display(), XK_Next);  // stores atan(1)
    // Seven presses for the seven characters of "atan(1)".
    for (int i = 0; i < 7; ++i) PressKeysym(display(), XK_BackSpace);
    TypeText(display(), "5");
    ASSERT_TRUE(TitleBecomes(window, "Calc: 5"));
    // Down goes to the stored entry and Up comes back to "5", which was never stored: the
    // unfinished input survives the walk.
    PressKeysym(display(), XK_Down);
    EXPECT_TRUE(TitleBecomes(window, "Calc: atan(1)")) << Title(display(), window);
    PressKeysym(display(), XK_Up);
    EXPECT_TRUE(TitleBecomes(window, "Calc: 5")) << Title(display(), window);
}

TEST_F(TovakWindow, SignatureLineMarksTheArgumentWhileTyping) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "atan2(");
    EXPECT_NE(WaitForPopup(display(), run().pid(),
                           [](const std::string& title) { return title == "atan2([y], x)"; }),
              0u);
    // The comma moves the caret to the second argument, so the brackets in the tip's text move
    // from y to x.
    TypeText(display(), "1, ");
    ASSERT_TRUE(TitleBecomes(window, "Calc: atan2(1, "));
    // Waits for the new text and not for just any popup, since the tip for the first argument may
    // still be showing.
    const XWindow tip = WaitForPopup(
        display(), run().pid(), [](const std::string& title) { return title == "atan2(y, [x])"; });
    ASSERT_NE(tip, 0u);
    EXPECT_EQ(ActiveWindow(display()), window);
    // Esc closes a list, never the tip: with none open it closes the window.
    PressKeysym(display(), XK_Escape);
    EXPECT_EQ(run().WaitForExit(std::chrono::seconds(10)), 0);
}

TEST_F(TovakWindow, F1OnANameOpensTheHelpWithTheKeyboard) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "swg(10)");
    ASSERT_TRUE(TitleBecomes(window, "Calc: swg(10)"));
    // Home and Right put the caret after the first letter, inside the name swg and away from the
    // number, so F1 has a name to look up.
    PressKeysym(display(), XK_Home);
    PressKeysym(display(), XK_Right);
    PressKeysym(display(), XK_F1);
    const XWindow help = WaitForWindow(display(), run().pid(), IsHelpTitle);
    ASSERT_NE(help, 0u);
    EXPECT_TRUE(WaitUntil([&] { return ActiveWindow(display()) == help; }));
    // A second F1 brings the same window back: one help window for the program.
    ASSERT_TRUE(Activate(display(), window));
    PressKeysym(display(), XK_F1);
    EXPECT_TRUE(WaitUntil([&] { return ActiveWindow(display()) == help; }));
    // Main window and help make two; a second help window would make three.
    EXPECT_EQ(WindowsOf(display(), run().pid()).size(), 2u);
}

TEST_F(TovakWindow, TwoLinePasteBecomesOneLine) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "2*");
    ASSERT_TRUE(TitleBecomes(window, "Calc: 2*"));
    // The test itself owns the clipboard and answers the program while waiting. The wait ends at
    // any change of the title, not at the right one, so that a wrong paste shows up in the
    // comparison below and not as a timeout.
    const bool pasted = PasteFromClipboard(
        display(), "(1+\n2)\n", [&] { PressKeysym(display(), XK_v, {XK_Control_L}); },
        [&] { return Title(display(), window) != "Calc: 2*"; });
    ASSERT_TRUE(pasted);
    // The line break inside becomes a space, while the one at the end leaves nothing behind.
    EXPECT_EQ(Title(display(), window), "Calc: 2*(1+ 2)");
    TypeText(display(), "+1");  // the caret stands after what was pasted
    EXPECT_TRUE(TitleBecomes(window, "Calc: 2*(1+ 2)+1")) << Title(display(), window);
}

TEST_F(TovakWindow, HelpCallTypedAtSpeedLeavesTheKeyboardInTheInput) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    // The call is complete after seven characters, and "+12" follows without a pause, while the
    // help window is opening. Those keys must not end up in the help.
    TypeText(display(), "help(0)+12");
    EXPECT_TRUE(TitleBecomes(window, "Calc: help(0)+12")) << Title(display(), window);
    const XWindow help = WaitForWindow(display(), run().pid(), IsHelpTitle);
    ASSERT_NE(help, 0u) << "the call opens the help";
    EXPECT_EQ(ActiveWindow(display()), window);
    // Sent once the help is known to be open, to cover the time after its opening as well as the
    // time during it.
    TypeText(display(), "3");
    EXPECT_TRUE(TitleBecomes(window, "Calc: help(0)+123"));
    // The input was evaluated again with each further character, yet one help window is all there
    // is.
    EXPECT_EQ(WindowsOf(display(), run().pid()).size(), 2u);
}

TEST_F(TovakWindow, CopyMenuAndCtrlCFromTheKeyboard) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "0x41");
    ASSERT_TRUE(TitleBecomes(window, "Calc: 0x41"));
    PressKeysym(display(), XK_Tab);  // no list open: on to the pane
    PressKeysym(display(), XK_Down);
    // The second line: 65 as the engineering line writes it.
    PressKeysym(display(), XK_Menu);
    ASSERT_NE(WaitForPopup(display(), run().pid()), 0u) << "the menu key opens the copy menu";
    PressKeysym(display(), XK_Return);
    // The menu has to be gone before the clipboard is read, as its closing shows that Return has
    // been handled.
    EXPECT_TRUE(WaitUntil([&] { return PopupsOf(display(), run().pid()).empty(); }));
    const std::optional<std::string> copied = ClipboardText(display());
    ASSERT_TRUE(copied.has_value());
    EXPECT_NE(copied->find("65"), std::string::npos) << *copied;

    PressKeysym(display(), XK_F10, {XK_Shift_L});
    ASSERT_NE(WaitForPopup(display(), run().pid()), 0u) << "Shift+F10 opens it too";
    PressKeysym(display(), XK_Escape);
    EXPECT_TRUE(WaitUntil([&] { return PopupsOf(display(), run().pid()).empty(); }));
    EXPECT_EQ(run().WaitForExit(std::chrono::milliseconds(0)), std::nullopt)
        << "Esc closed the menu only";

    // Nobody owns the clipboard; Ctrl+C puts the same line's value there.
    PasteFromClipboard(
        display(), "", [] {}, [] { return true; });
    // The clipboard must be empty here, or the text copied through the menu would satisfy the last
    // check without Ctrl+C doing anything.
    ASSERT_EQ(ClipboardText(display()), std::nullopt);
    PressKeysym(display(), XK_c, {XK_Control_L});
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText(display()) == copied; }));
}

TEST_F(TovakWindow, VariablesWindowIsADialogThatOpensAtOnePlace) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    // Set at the first opening; the later ones are compared with it.
    std::optional<Rect> place;
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE(opening);
        TypeText(display(), "vars(" + std::to_string(opening) + ")");
        const XWindow vars = WaitForWindow(
            display(), run().pid(), [](const std::string& title) { return title == "Vars"; });
        ASSERT_NE(vars, 0u);
        const std::vector<std::string> types = WindowTypes(display(), vars);
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.front(), "_NET_WM_WINDOW_TYPE_DIALOG");
        EXPECT_EQ(ActiveWindow(display()), window) << "typed: the input keeps the keyboard";
        EXPECT_TRUE(WaitUntil([&] { return FrameRect(display(), vars).width > 0; }));
        const Rect frame = FrameRect(display(), vars);
        if (!place) place = frame;
        EXPECT_EQ(frame, *place);
        RequestClose(display(), vars);
        // The old window must have left the list before the next call is typed, or WaitForWindow
        // could return it in place of the new one.
        ASSERT_TRUE(WaitUntil([&] { return WindowsOf(display(), run().pid()).size() == 1; }));
        // One-digit arguments keep each call at seven characters, which is what these presses
        // remove.
        for (int i = 0; i < 7; ++i) PressKeysym(display(), XK_BackSpace);
        ASSERT_TRUE(TitleBecomes(window, "Calc: "));
    }
    // At the main window's place.
    const Rect main = FrameRect(display(), window);
    EXPECT_EQ(place->x, main.x);
    EXPECT_EQ(place->y, main.y);

    // Minimizing it, if the window manager offers that at all, leaves the main
    // window alone.
    TypeText(display(), "vars(9)");
    const XWindow vars = WaitForWindow(display(), run().pid(),
                                       [](const std::string& title) { return title == "Vars"; });
    ASSERT_NE(vars, 0u);
    RequestMinimize(display(), vars);
    // The result is dropped on purpose: the window manager may refuse to minimize a dialog. The
    // wait merely gives it time to act before the main window is checked.
    WaitUntil([&] { return IsMinimized(display(), vars); }, 1s);
    EXPECT_FALSE(IsMinimized(display(), window));
    // Typing without activating the main window again shows that it still has the keyboard.
    TypeText(display(), "+1");
    EXPECT_TRUE(TitleBecomes(window, "Calc: vars(9)+1"));
}

}  // namespace
}  // namespace desktop
