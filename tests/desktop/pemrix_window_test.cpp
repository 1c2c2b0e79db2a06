// Pemrix's window under Openbox, driven by real key events: the match coloured
// in the source box and its rows, the layout, the no-match state, and text
// outside the code page kept through the INI file with the window's place, and
// saved when the program is told to stop.
//
// Each run uses a copy of the program in the scratch home, so its INI file
// (beside the executable) is the test's own.
#include <X11/keysym.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "desktop_test.h"

namespace desktop {
namespace {

// The colours the window gives the whole match and groups 1 to 3.
const QColor kGroupColours[] = {QColor(0xfff176), QColor(0x81c784), QColor(0x64b5f6),
                                QColor(0xf48fb1)};

class PemrixWindow : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::filesystem::path folder = std::filesystem::path(home().path()) / "bin";
        std::filesystem::create_directories(folder);
        program_ = (folder / std::filesystem::path(PEMRIX_PROGRAM).filename()).string();
        std::filesystem::copy_file(PEMRIX_PROGRAM, program_);
        ini_ = (folder / "Pemrix.INI").string();
    }

    // Starts Pemrix and waits for its window to be active.
    XWindow StartPemrix() {
        run_ = Start(program_);
        const XWindow window = WaitForWindow(
            display(), run_->pid(), [](const std::string& title) { return title == "Pemrix"; });
        if (window) Activate(display(), window);
        return window;
    }
    // Closes the window as its close box does; true when the program ended well.
    bool ClosePemrix(XWindow window) {
        RequestClose(display(), window);
        return run_->WaitForExit(std::chrono::seconds(10)) == 0;
    }
    ProgramRun& run() { return *run_; }

    const std::string& Ini() const { return ini_; }
    std::string IniText() const {
        std::ifstream in(ini_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The screenshot, also saved for a person to look at.
    QImage Shot(XWindow window, const char* name) {
        const QImage shot = Screenshot(display(), window);
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        shot.save(QStringLiteral(SCREENSHOT_DIR "/") + QString::fromLatin1(name));
        return shot;
    }

  private:
    std::string program_, ini_;
    std::unique_ptr<ProgramRun> run_;
};

// Where a colour stands in an image: its pixels' count and bounding box.
struct Area {
    int pixels = 0;
    QRect box;
};

Area AreaOf(const QImage& image, const QColor& colour) {
    Area area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                ++area.pixels;
                area.box |= QRect(x, y, 1, 1);
            }
    return area;
}

TEST_F(PemrixWindow, TheMatchIsColouredAsItIsTyped) {
    const XWindow window = StartPemrix();
    ASSERT_NE(window, 0u) << run().StandardError();
    // The focus starts in the Source box.
    TypeText(display(), "xx ab cd yy");
    PressKeysym(display(), XK_Tab);
    TypeText(display(), "(a(b)) (c)d");
    std::map<int, Area> areas;
    ASSERT_TRUE(WaitUntil([&] {
        const QImage shot = Screenshot(display(), window);
        for (int g = 0; g < 4; ++g) areas[g] = AreaOf(shot, kGroupColours[g]);
        return areas[3].pixels > 0 && areas[0].pixels > 0;
    })) << "no colours after typing";
    const QImage shot = Shot(window, "pemrix-desktop-match.png");
    for (int g = 0; g < 4; ++g) areas[g] = AreaOf(shot, kGroupColours[g]);

    // Each colour shows twice: in the source box, and as its row's caption
    // below the boxes; the captions line up, one under the other.
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        EXPECT_GT(areas[g].pixels, 100);
        EXPECT_GT(areas[g].box.height(), 60) << "not in both the source box and a caption";
    }
    const int captionsLeft = areas[1].box.left();
    EXPECT_EQ(areas[2].box.left(), captionsLeft);
    EXPECT_EQ(areas[3].box.left(), captionsLeft);
    EXPECT_LT(areas[1].box.bottom(), areas[2].box.bottom());
    EXPECT_LT(areas[2].box.bottom(), areas[3].box.bottom());
    // The captions stand at the window's margin, clear of its edge.
    EXPECT_GT(captionsLeft, 2);
    EXPECT_LT(captionsLeft, shot.width() / 4);

    // One more key and the pattern matches nowhere: every colour is gone.
    TypeText(display(), "z");
    EXPECT_TRUE(WaitUntil(
        [&] { return AreaOf(Screenshot(display(), window), kGroupColours[0]).pixels == 0; }));
    const QImage none = Shot(window, "pemrix-desktop-no-match.png");
    for (int g = 0; g < 4; ++g) EXPECT_EQ(AreaOf(none, kGroupColours[g]).pixels, 0) << g;
    EXPECT_TRUE(ClosePemrix(window));
}

// The mode row keeps clear of the title bar, and the window is no narrower
// than its controls need.
TEST_F(PemrixWindow, LayoutKeepsItsControlsReadable) {
    const XWindow window = StartPemrix();
    ASSERT_NE(window, 0u) << run().StandardError();
    // The first row of pixels with anything drawn on it, once the window is drawn.
    const auto firstDrawnRow = [](const QImage& shot) {
        const QColor background = shot.pixelColor(0, 0);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != background) return y;
        return -1;
    };
    ASSERT_TRUE(WaitUntil([&] { return firstDrawnRow(Screenshot(display(), window)) >= 0; }));
    const QImage shot = Shot(window, "pemrix-desktop-layout.png");
    EXPECT_GE(firstDrawnRow(shot), 4) << "the mode row touches the window's top";
    EXPECT_FALSE(HasFixedSize(display(), window)) << "the width is the user's";
    EXPECT_TRUE(ClosePemrix(window));
}

// Text outside the code page, as an earlier run saved it, comes back into the
// boxes and goes to the file again unchanged; the window comes back at its
// place with its width.
TEST_F(PemrixWindow, TextOutsideTheCodePageAndThePlaceSurviveARestart) {
    const std::string marked = "\xEF\xBB\xBF\u03A9mega \u0436";
    const std::string saved =
        "[REC_SRC]\nText=" + marked + "\nItem_0=" + marked + "\nItem_1=caf\xe9\n";
    { std::ofstream(Ini(), std::ios::binary) << saved; }
    XWindow window = StartPemrix();
    ASSERT_NE(window, 0u) << run().StandardError();
    const Rect first = ClientRect(display(), window);
    ASSERT_TRUE(ClosePemrix(window));
    std::string ini = IniText();
    EXPECT_NE(ini.find(saved), std::string::npos) << ini;
    EXPECT_NE(ini.find("[WINDOW]\nLeft=" + std::to_string(first.x) + "\nTop=" +
                       std::to_string(first.y) + "\nWidth=" + std::to_string(first.width) + "\n"),
              std::string::npos)
        << ini << "\nclient area at " << first.x << "," << first.y;

    window = StartPemrix();
    ASSERT_NE(window, 0u) << run().StandardError();
    const Rect again = ClientRect(display(), window);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(again.width, first.width);
    ASSERT_TRUE(ClosePemrix(window));
    EXPECT_NE(IniText().find(saved), std::string::npos) << IniText();
}

// Text typed on the keyboard, code page or not, is what the file keeps when the
// program is told to stop (the desktop logging out, kill, Ctrl+C in a terminal).
TEST_F(PemrixWindow, StopSignalsSaveWhatWasTyped) {
    const QColor fault(0xffcdd2);  // the background of characters the code page lacks
    const std::string typed = "\u03A9mega \u0436", pattern = "\u0436";
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        std::filesystem::remove(Ini());
        const XWindow window = StartPemrix();
        ASSERT_NE(window, 0u) << run().StandardError();
        TypeText(display(), typed);
        Area marked;
        ASSERT_TRUE(WaitUntil([&] {
            marked = AreaOf(Screenshot(display(), window), fault);
            return marked.pixels > 0;
        }));
        // The last key marks the pattern box below too: every key has been handled.
        PressKeysym(display(), XK_Tab);
        TypeText(display(), pattern);
        ASSERT_TRUE(WaitUntil([&] {
            return AreaOf(Screenshot(display(), window), fault).box.bottom() >
                   marked.box.bottom() + marked.box.height();
        }));
        ASSERT_TRUE(run().Signal(signal_number));
        EXPECT_EQ(run().WaitForExit(std::chrono::seconds(10)), 0) << run().StandardError();
        const std::string ini = IniText();
        EXPECT_NE(ini.find("[REC_SRC]\nText=\xEF\xBB\xBF" + typed + "\n"), std::string::npos)
            << ini;
        EXPECT_NE(ini.find("[REC_FIND]\nText=\xEF\xBB\xBF" + pattern + "\n"), std::string::npos)
            << ini;
    }
}

// The shades of the matches after the first, by turns, and the mark of the
// read-back's piece under the pointer.
const QColor kMatchShades[] = {QColor(0xffecb3), QColor(0xd1c4e9)};
const QColor kPointed(0xffcc80);

// The runs of marked pixels along row y: each change from one mark colour to
// another, or from none to one, starts a run.
int MarkedRuns(const QImage& image, int y, const std::vector<QColor>& colours) {
    // The letters drawn over a mark neither end it nor start another: only a
    // change of mark or the box's white between marks does.
    const QColor unmarked(Qt::white);
    int runs = 0;
    int previous = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        const auto found = std::find(colours.begin(), colours.end(), pixel);
        if (found == colours.end()) {
            if (pixel == unmarked) previous = -1;
            continue;
        }
        const int mark = static_cast<int>(found - colours.begin());
        if (mark != previous) ++runs;
        previous = mark;
    }
    return runs;
}

// The panel's two views, every match marked in the source box, a piece of the
// read-back marked in the pattern box while the pointer is on it, and the
// panel's state after a restart.
TEST_F(PemrixWindow, PanelShowsEveryMatchAndReadsThePatternBack) {
    MovePointer(display(), 0, 0);  // clear of the window
    XWindow window = StartPemrix();
    ASSERT_NE(window, 0u) << run().StandardError();
    TypeText(display(), "ab ab ab ab ab");
    PressKeysym(display(), XK_Tab);
    TypeText(display(), "ab");
    ASSERT_TRUE(WaitUntil([&] {
        return AreaOf(Screenshot(display(), window), kMatchShades[1]).pixels > 0;
    })) << "the later matches are not marked";
    const int heightWithoutPanel = ClientRect(display(), window).height;

    PressKeysym(display(), XK_F2);  // the panel, on its first view: Matches
    ASSERT_TRUE(WaitUntil([&] {
        return ClientRect(display(), window).height > heightWithoutPanel + 50;
    })) << "no panel";
    const QImage matches = Shot(window, "pemrix-desktop-panel-matches.png");
    // Along the middle of the source box's first mark: five matches, five runs.
    const Area first = AreaOf(matches, kGroupColours[0]);
    ASSERT_GT(first.pixels, 0);
    // The first match's colour stands in the source box and, lower, in the
    // "&:" caption: the topmost row of it is in the box, above the letters.
    const int sourceRow = first.box.top() + 1;
    EXPECT_EQ(MarkedRuns(matches, sourceRow, {kGroupColours[0], kMatchShades[0], kMatchShades[1]}),
              5);

    // The Explanation view: with the caret in the pattern nothing is pointed at;
    // the pointer over the list's lines marks a piece in the pattern box.
    PressKeysym(display(), XK_2, {XK_Control_L});
    const Rect client = ClientRect(display(), window);
    EXPECT_EQ(AreaOf(Shot(window, "pemrix-desktop-panel-explanation.png"), kPointed).pixels, 0);
    Area pointed;
    for (int y = client.height - 10; y > client.height / 2 && pointed.pixels == 0; y -= 6) {
        MovePointer(display(), client.x + client.width / 3, client.y + y);
        WaitUntil(
            [&] {
                pointed = AreaOf(Screenshot(display(), window), kPointed);
                return pointed.pixels > 0;
            },
            200ms);
    }
    EXPECT_GT(pointed.pixels, 20) << "no piece marked under the pointer";
    EXPECT_LT(pointed.box.bottom(), client.height / 2) << "not in the pattern box";
    Shot(window, "pemrix-desktop-panel-pointed.png");
    ASSERT_TRUE(ClosePemrix(window));
    EXPECT_NE(IniText().find("Panel=1\nPanelView=Explanation\n"), std::string::npos) << IniText();

    // The next start shows the panel on the same view.
    window = StartPemrix();
    ASSERT_NE(window, 0u) << run().StandardError();
    EXPECT_TRUE(
        WaitUntil([&] { return ClientRect(display(), window).height > heightWithoutPanel + 50; }));
    Shot(window, "pemrix-desktop-panel-restarted.png");
    ASSERT_TRUE(ClosePemrix(window));
    EXPECT_NE(IniText().find("Panel=1\nPanelView=Explanation\n"), std::string::npos) << IniText();
}

}  // namespace
}  // namespace desktop
