// Nothing typed is lost, whatever the user does, shown on the real programs
// under Openbox: long texts across restarts, two windows closing, protected and
// damaged files, a stop signal while a failed save asks, and screens that are
// smaller than the place a window kept. The file situations run as an ordinary
// user: root may write any file.
#include <X11/keysym.h>
#include <sys/stat.h>

#include <QColor>
#include <QDir>
#include <QImage>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop_test.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool OnScreen(const Rect& frame, int width, int height) {
    return frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= width &&
           frame.y + frame.height <= height;
}

std::string Describe(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

class Keeping : public DesktopTest {
  protected:
    // The window manager's frame of the window comes to lie wholly on a screen
    // of this size.
    void ExpectFrameOnScreen(XWindow window, int width, int height) {
        Rect frame;
        EXPECT_TRUE(WaitUntil([&] {
            frame = FrameRect(display(), window);
            return OnScreen(frame, width, height);
        })) << Describe(frame);
    }

    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Pemrix keeps its INI file beside the program: a copy of its own.
        const fs::path folder = fs::path(home().path()) / "bin";
        fs::create_directories(folder);
        pemrix_ = (folder / fs::path(PEMRIX_PROGRAM).filename()).string();
        fs::copy_file(PEMRIX_PROGRAM, pemrix_);
        ini_ = (folder / "Pemrix.INI").string();
    }

    std::string Ini() const { return ini_; }
    std::string Settings() { return home().SettingsFile("KNB", "ZOMAR"); }
    std::string StateFile(const std::string& program, const std::string& name) {
        return home().path() + "/.local/state/" + program + "/" + name;
    }

    // Starts a program and waits for its window, activated.
    XWindow Open(std::unique_ptr<ProgramRun>& run, const std::string& program,
                 bool ordinaryUser = false, const std::vector<std::string>& env = {}) {
        run = ordinaryUser ? StartAsOrdinaryUser(program, {}, env) : Start(program, {}, env);
        const XWindow window = WaitForWindow(display(), run->pid());
        if (window) Activate(display(), window);
        return window;
    }
    XWindow OpenPemrix(std::unique_ptr<ProgramRun>& run, bool ordinaryUser = false,
                       const std::vector<std::string>& env = {}) {
        return Open(run, pemrix_, ordinaryUser, env);
    }
    // Closes as the close box does; the exit status once the program ended.
    std::optional<int> Close(ProgramRun& run, XWindow window) {
        RequestClose(display(), window);
        return run.WaitForExit(std::chrono::seconds(10));
    }
    // Asks the window to close and waits for the question that a failed save
    // brings up: a second window of the program.
    bool CloseIntoQuestion(ProgramRun& run, XWindow window) {
        RequestClose(display(), window);
        return WaitUntil([&] { return WindowsOf(display(), run.pid()).size() == 2; }, 10s);
    }

  private:
    std::string pemrix_, ini_;
};

// (1) A Source of 4095 characters comes back whole after a restart, and is
// written whole again.
TEST_F(Keeping, PemrixLongSourceSurvivesTwoRestarts) {
    std::string source;
    for (int i = 0; i < 4095; ++i) source += static_cast<char>('a' + i % 26);
    WriteFile(Ini(), "[REC_SRC]\nText=" + source + "\n");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        std::unique_ptr<ProgramRun> run;
        const XWindow window = OpenPemrix(run);
        ASSERT_NE(window, 0u) << run->StandardError();
        ASSERT_EQ(Close(*run, window), 0) << run->StandardError();
        EXPECT_NE(ReadFile(Ini()).find("[REC_SRC]\nText=" + source + "\n"), std::string::npos)
            << ReadFile(Ini()).size();
        EXPECT_EQ(run->StandardError().find("only the first"), std::string::npos);
    }
}

// Where a colour stands in an image: its pixels' bounding box.
QRect AreaOf(const QImage& image, const QColor& colour) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) area |= QRect(x, y, 1, 1);
    return area;
}

// (8) A match at offset 25 of a 4095-character Source, the box's end showing
// as the text was loaded: the box scrolls to it, and it is seen coloured both
// in the box and as the whole match's caption below.
TEST_F(Keeping, PemrixMatchInALongSourceIsShown) {
    const std::string source = std::string(25, 'a') + "ZZZZ" + std::string(4095 - 29, 'a');
    WriteFile(Ini(), "[REC_SRC]\nText=" + source + "\n[REC_FIND]\nText=Z+\n");
    std::unique_ptr<ProgramRun> run;
    const XWindow window = OpenPemrix(run);
    ASSERT_NE(window, 0u) << run->StandardError();
    const QColor wholeMatch(0xfff176);
    QRect area;
    EXPECT_TRUE(WaitUntil([&] {
        area = AreaOf(Screenshot(display(), window), wholeMatch);
        return area.height() > 60;  // in the box, and the caption rows below
    })) << "coloured area "
        << area.height() << " high";
    const QImage shot = Screenshot(display(), window);
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    shot.save(QStringLiteral(SCREENSHOT_DIR "/pemrix-desktop-long-source.png"));
    ASSERT_EQ(Close(*run, window), 0);
}

// (3) A write-protected INI file is not replaced: closing asks what to do.
// (5) A stop signal while the question is open ends the program, and what was
// typed is in the fallback file, whose path is on standard error.
TEST_F(Keeping, PemrixWriteProtectedIniAsksAndAStopSavesToTheFallback) {
    const std::string kept = "[REC_SRC]\nText=kept\nItem_0=kept\n";
    WriteFile(Ini(), kept);
    ASSERT_EQ(::chmod(Ini().c_str(), 0444), 0);
    std::unique_ptr<ProgramRun> run;
    const XWindow window = OpenPemrix(run, true);
    ASSERT_NE(window, 0u) << run->StandardError();
    PressKeysym(display(), XK_End);
    TypeText(display(), " typed");
    ASSERT_TRUE(CloseIntoQuestion(*run, window)) << run->StandardError();
    EXPECT_EQ(ReadFile(Ini()), kept);

    ASSERT_TRUE(run->Signal(SIGTERM));
    EXPECT_EQ(run->WaitForExit(std::chrono::seconds(5)), 0) << run->StandardError();
    const std::string fallback = StateFile("pemrix", "Pemrix.INI");
    EXPECT_NE(run->StandardError().find(fallback), std::string::npos) << run->StandardError();
    EXPECT_NE(ReadFile(fallback).find("Text=kept typed\n"), std::string::npos)
        << ReadFile(fallback);
    EXPECT_EQ(ReadFile(Ini()), kept);
    struct stat st {};
    ASSERT_EQ(::stat(Ini().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// (4) Two Pemrix windows, both closed: the history holds the texts of both.
TEST_F(Keeping, TwoPemrixWindowsKeepBothHistories) {
    std::unique_ptr<ProgramRun> first, second;
    const XWindow a = OpenPemrix(first);
    ASSERT_NE(a, 0u) << first->StandardError();
    TypeText(display(), "alpha");
    PressKeysym(display(), XK_Tab);  // leaving the box adds its text to the list
    const XWindow b = OpenPemrix(second);
    ASSERT_NE(b, 0u) << second->StandardError();
    TypeText(display(), "beta");
    PressKeysym(display(), XK_Tab);
    ASSERT_EQ(Close(*first, a), 0) << first->StandardError();
    ASSERT_EQ(Close(*second, b), 0) << second->StandardError();
    const std::string ini = ReadFile(Ini());
    EXPECT_NE(ini.find("Item_0=beta\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Item_1=alpha\n"), std::string::npos) << ini;
}

// (4) Two tovak windows, both closed: the history holds the inputs of both.
TEST_F(Keeping, TwoTovakWindowsKeepBothHistories) {
    std::unique_ptr<ProgramRun> first, second;
    const XWindow a = Open(first, TOVAK_PROGRAM);
    ASSERT_NE(a, 0u) << first->StandardError();
    TypeText(display(), "6*7");
    const XWindow b = Open(second, TOVAK_PROGRAM);
    ASSERT_NE(b, 0u) << second->StandardError();
    TypeText(display(), "2+2");
    ASSERT_EQ(Close(*first, a), 0) << first->StandardError();
    ASSERT_EQ(Close(*second, b), 0) << second->StandardError();
    EXPECT_EQ(IniValue(Settings(), "HIST00"), "2+2");
    EXPECT_EQ(IniValue(Settings(), "HIST01"), "6*7");
}

// (9) tovak closed while its settings folder is read-only asks what to do;
// (5) a stop signal then writes the fallback file.
TEST_F(Keeping, TovakReadOnlySettingsFolderAsksAndAStopSavesToTheFallback) {
    WriteFile(Settings(), "[General]\nHIST00=old\n");
    std::unique_ptr<ProgramRun> run;
    const std::string folder = fs::path(Settings()).parent_path().string();
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const XWindow window = Open(run, TOVAK_PROGRAM, true);
    ASSERT_NE(window, 0u) << run->StandardError();
    TypeText(display(), "6*7");
    ASSERT_TRUE(CloseIntoQuestion(*run, window)) << run->StandardError();
    EXPECT_EQ(ReadFile(Settings()), "[General]\nHIST00=old\n");

    ASSERT_TRUE(run->Signal(SIGTERM));
    EXPECT_EQ(run->WaitForExit(std::chrono::seconds(5)), 0) << run->StandardError();
    const std::string fallback = StateFile("tovak", "ZOMAR.conf");
    EXPECT_NE(run->StandardError().find(fallback), std::string::npos) << run->StandardError();
    EXPECT_EQ(IniValue(fallback, "HIST00"), "6*7") << ReadFile(fallback);
    EXPECT_EQ(IniValue(fallback, "HIST01"), "old") << ReadFile(fallback);
    ::chmod(folder.c_str(), 0755);
}

// (10) A damaged ZOMAR.conf keeps its readable history; the damaged file stays
// beside it under a dated name, named on standard error.
TEST_F(Keeping, TovakDamagedSettingsKeepTheirReadableHistory) {
    const std::string damaged =
        "[General\nHIST00=sin(1)\n\x93\xff garbage\nHIST01=max(1,2)\nTop=300\n";
    WriteFile(Settings(), damaged);
    std::unique_ptr<ProgramRun> run;
    const XWindow window = Open(run, TOVAK_PROGRAM, true);
    ASSERT_NE(window, 0u) << run->StandardError();
    ASSERT_EQ(Close(*run, window), 0) << run->StandardError();
    // The window lists its history sorted; both entries, max(1,2) whole.
    EXPECT_EQ(IniValue(Settings(), "HIST00"), "max(1,2)") << ReadFile(Settings());
    EXPECT_EQ(IniValue(Settings(), "HIST01"), "sin(1)") << ReadFile(Settings());
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(fs::path(Settings()).parent_path()))
        if (entry.path().filename().string().starts_with("ZOMAR.conf.damaged-"))
            kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), damaged);
    const std::string err = run->StandardError();
    EXPECT_NE(err.find(kept[0]), std::string::npos) << err;
    EXPECT_EQ(err.find(kept[0]), err.rfind(kept[0])) << "named once";
}

// (11) A place kept on a monitor that is gone: tovak opens on the screen.
TEST_F(Keeping, TovakKeptFarOffTheScreenOpensOnIt) {
    WriteFile(Settings(),
              "[General]\nBinWide=64\nLeft=-5000\nOpacity=255\nOptions=56590192\nTop=-3000\n");
    std::unique_ptr<ProgramRun> run;
    const XWindow window = Open(run, TOVAK_PROGRAM);
    ASSERT_NE(window, 0u) << run->StandardError();
    ExpectFrameOnScreen(window, 1280, 1024);
    ASSERT_EQ(Close(*run, window), 0);
}

// (7) On a small screen Pemrix's first start shows the whole window.
class SmallScreen : public Keeping {
  protected:
    std::string ScreenSize() const override { return "1024x600x24"; }
};

TEST_F(SmallScreen, PemrixFirstStartShowsEveryRow) {
    std::unique_ptr<ProgramRun> run;
    const XWindow window = OpenPemrix(run);
    ASSERT_NE(window, 0u) << run->StandardError();
    ExpectFrameOnScreen(window, 1024, 600);
    ASSERT_EQ(Close(*run, window), 0);
}

// (11) Pemrix's kept place on a screen that is gone: onto the one there is.
TEST_F(SmallScreen, PemrixKeptFarOffTheScreenOpensOnIt) {
    WriteFile(Ini(), "[WINDOW]\nLeft=3000\nTop=-3000\nWidth=1400\n");
    std::unique_ptr<ProgramRun> run;
    const XWindow window = OpenPemrix(run);
    ASSERT_NE(window, 0u) << run->StandardError();
    ExpectFrameOnScreen(window, 1024, 600);
    ASSERT_EQ(Close(*run, window), 0);
}

// (7) At 200 % on a 1600x1000 screen: the whole window too.
class DoubleScale : public Keeping {
  protected:
    std::string ScreenSize() const override { return "1600x1000x24"; }
};

TEST_F(DoubleScale, PemrixFirstStartShowsEveryRow) {
    std::unique_ptr<ProgramRun> run;
    const XWindow window = OpenPemrix(run, false, {"QT_SCALE_FACTOR=2"});
    ASSERT_NE(window, 0u) << run->StandardError();
    ExpectFrameOnScreen(window, 1600, 1000);
    ASSERT_EQ(Close(*run, window), 0);
}

}  // namespace
}  // namespace desktop
