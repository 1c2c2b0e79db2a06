// tovak-cli on a terminal: the interactive calculator, driven through a
// pseudo-terminal with the keys a user types.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "terminal_run.h"

namespace {

namespace fs = std::filesystem;
using test_support::TerminalRun;

constexpr char kPrompt[] = "> ";
constexpr char kCtrlA[] = "\x01";
constexpr char kCtrlD[] = "\x04";
constexpr char kCtrlE[] = "\x05";
constexpr char kCtrlP[] = "\x10";  // the previous history line
constexpr char kCtrlU[] = "\x15";  // discards the line

// What tovak-cli prints for the last of the expressions given as arguments
// after the ones before it: the interactive calculator prints the same lines.
std::string LastPaneOf(std::vector<std::string> expressions) {
    std::string all = test_support::RunChild(TOVAK_CLI, expressions).out;
    expressions.pop_back();
    if (!expressions.empty())
        all.erase(0, test_support::RunChild(TOVAK_CLI, expressions).out.size());
    // TerminalRun leaves carriage returns out (the terminal adds them before
    // line ends); a character line may hold one of its own.
    std::erase(all, '\r');
    return all;
}
std::string PaneOf(const std::string& expression) {
    return LastPaneOf({expression});
}

// tovak-cli itself, or, for root (who may write into any folder), tovak-cli
// run as the user nobody.
std::vector<std::string> AsOrdinaryUser() {
    if (geteuid() != 0) return {TOVAK_CLI};
    return {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", TOVAK_CLI};
}

// Keys go in only once the prompt shows: before it the terminal is still in
// line mode, where Ctrl-D would be taken by the terminal itself.

// A scratch home for one test: HOME and XDG_STATE_HOME inside it, no inputrc
// of the user's, a terminal that needs no escape sequences.
class CliTerminal : public ::testing::Test {
  protected:
    void SetUp() override {
        char folder[] = "/tmp/tovak-terminal-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        home_ = folder;
        state_ = home_ / "state";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(home_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(home_, ignored);
    }

    TerminalRun::Environment Environment(const fs::path& state) const {
        return {{"HOME", home_.string()},
                {"XDG_STATE_HOME", state.string()},
                {"INPUTRC", "/dev/null"},
                {"TERM", "dumb"}};
    }
    TerminalRun::Environment Environment() const { return Environment(state_); }

    fs::path HistoryFile() const { return state_ / "tovak" / "history"; }

    fs::path home_;
    fs::path state_;
};

TEST_F(CliTerminal, PromptsEvaluatesAnEditedLineAndEndsOnCtrlD) {
    TerminalRun run(TOVAK_CLI, {}, Environment());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.WaitFor(kPrompt));
    // "12+3", to the start, delete the "1", to the end, add a "0": "2+30".
    run.Type(std::string("12+3") + kCtrlA + kCtrlD + kCtrlE + "0\r");
    EXPECT_TRUE(run.WaitFor("\n" + PaneOf("2+30") + kPrompt)) << run.output();
    // A variable set by one line is there for the next.
    run.Type("w:=6\r");
    ASSERT_TRUE(run.WaitFor(kPrompt));
    run.Type("w*7\r");
    EXPECT_TRUE(run.WaitFor("\n" + LastPaneOf({"w:=6", "w*7"}) + kPrompt)) << run.output();
    run.Type(kCtrlD);
    EXPECT_EQ(run.Finish(), 0) << run.output();
}

TEST_F(CliTerminal, TabCompletesNamesAndListsThemWithSignatures) {
    TerminalRun run(TOVAK_CLI, {}, Environment());
    ASSERT_TRUE(run.WaitFor(kPrompt));
    // One candidate: the function's name and its "(" go in.
    run.Type("sq\t");
    ASSERT_TRUE(run.WaitFor("sqrt(")) << run.output();
    run.Type("16)\r");
    EXPECT_TRUE(run.WaitFor("\n" + PaneOf("sqrt(16)") + kPrompt)) << run.output();

    // Several: Tab completes what they share; Tab twice more lists them.
    run.Type("at\t");  // completes to "atan", which both share
    ASSERT_TRUE(run.WaitFor("an")) << run.output();
    run.Type("\t\t");  // the first Tab finds nothing to add, the second lists
    EXPECT_TRUE(run.WaitFor("\n  atan(x)      arctangent in radians\n")) << run.output();
    EXPECT_TRUE(run.WaitFor("  atan2(y, x)  angle of the point")) << run.output();
    // Then the line comes back, completed as far as the two agree.
    EXPECT_TRUE(run.WaitFor("\n> atan")) << run.output();
    run.Type(std::string(kCtrlU) + "myvar:=12\r");
    ASSERT_TRUE(run.WaitFor(kPrompt));

    // The user's variables complete too, with their values in the list.
    run.Type("my\t");
    ASSERT_TRUE(run.WaitFor("myvar")) << run.output();
    run.Type("+1\r");
    EXPECT_TRUE(run.WaitFor("\n" + LastPaneOf({"myvar:=12", "myvar+1"}) + kPrompt)) << run.output();
    run.Type(kCtrlD);
    EXPECT_EQ(run.Finish(), 0);
}

TEST_F(CliTerminal, QuestionMarkTellsWhatANameIs) {
    TerminalRun run(TOVAK_CLI, {}, Environment());
    ASSERT_TRUE(run.WaitFor(kPrompt));
    run.Type("?atan2\r");
    EXPECT_TRUE(run.WaitFor("\natan2(y, x)\n  angle of the point (x, y) in radians"))
        << run.output();
    ASSERT_TRUE(run.WaitFor(kPrompt));
    run.Type("? sw\r");  // a prefix lists the names that begin with it
    EXPECT_TRUE(run.WaitFor("\nswg(gauge)  diameter in mm of a Standard Wire Gauge number"))
        << run.output();
    ASSERT_TRUE(run.WaitFor(kPrompt));
    run.Type("?nosuch\r");
    EXPECT_TRUE(run.WaitFor("no name begins with \"nosuch\"\n")) << run.output();
    ASSERT_TRUE(run.WaitFor(kPrompt));
    run.Type(kCtrlD);
    EXPECT_EQ(run.Finish(), 0);
}

TEST_F(CliTerminal, KeepsTheHistoryAcrossRuns) {
    {
        TerminalRun first(TOVAK_CLI, {}, Environment());
        ASSERT_TRUE(first.WaitFor(kPrompt));
        first.Type("7*6\r");
        ASSERT_TRUE(first.WaitFor(kPrompt));
        first.Type("2**10\r");
        ASSERT_TRUE(first.WaitFor(kPrompt));
        first.Type(kCtrlD);
        ASSERT_EQ(first.Finish(), 0);
    }
    EXPECT_EQ(test_support::ReadFile(HistoryFile().string()), "7*6\n2**10\n");

    TerminalRun second(TOVAK_CLI, {}, Environment());
    ASSERT_TRUE(second.WaitFor(kPrompt));
    // Two lines back: the first run's first line.
    second.Type(std::string(kCtrlP) + kCtrlP + "\r");
    EXPECT_TRUE(second.WaitFor("\n" + PaneOf("7*6") + kPrompt)) << second.output();
    second.Type(kCtrlD);
    EXPECT_EQ(second.Finish(), 0);
    EXPECT_EQ(test_support::ReadFile(HistoryFile().string()), "7*6\n2**10\n7*6\n");
}

TEST_F(CliTerminal, FallsBackToTheLocalStateFolderOfHome) {
    TerminalRun::Environment environment = Environment();
    environment[1].second = "relative/state";  // not absolute: ignored
    TerminalRun run(TOVAK_CLI, {}, environment);
    ASSERT_TRUE(run.WaitFor(kPrompt));
    run.Type("1+1\r");
    ASSERT_TRUE(run.WaitFor(kPrompt));
    run.Type(kCtrlD);
    ASSERT_EQ(run.Finish(), 0);
    EXPECT_EQ(test_support::ReadFile((home_ / ".local/state/tovak/history").string()), "1+1\n");
}

// A history that cannot be written is reported once; the calculator goes on.
TEST_F(CliTerminal, AnUnwritableHistoryIsReportedOnceAndTheCalculatorGoesOn) {
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& state);
    };
    const Case cases[] = {
        {"a file where the folder should be",
         [](const fs::path& state) { std::ofstream(state) << "x"; }},
        {"a folder without write permission",
         [](const fs::path& state) {
             fs::create_directories(state);
             fs::permissions(state, fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
         }},
    };
    // Run as an ordinary user, who must reach the scratch home.
    fs::permissions(home_, fs::perms::all);
    const std::vector<std::string> command = AsOrdinaryUser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path state = home_ / c.what;
        c.prepare(state);
        TerminalRun run(command.front(), {command.begin() + 1, command.end()}, Environment(state));
        ASSERT_TRUE(run.WaitFor(kPrompt));
        run.Type("1+1\r");
        EXPECT_TRUE(run.WaitFor(PaneOf("1+1") + kPrompt)) << run.output();
        run.Type("2+2\r");
        EXPECT_TRUE(run.WaitFor("\n" + PaneOf("2+2") + kPrompt)) << run.output();
        // The lines are still there to walk back to within the run.
        run.Type(std::string(kCtrlP) + kCtrlP + "\r");
        EXPECT_TRUE(run.WaitFor("\n" + PaneOf("1+1") + kPrompt)) << run.output();
        run.Type(kCtrlD);
        EXPECT_EQ(run.Finish(), 0);
        const std::string& out = run.output();
        const std::string report = "tovak-cli: the history is not kept: ";
        const size_t first = out.find(report);
        EXPECT_NE(first, std::string::npos) << out;
        EXPECT_EQ(out.find(report, first + 1), std::string::npos) << out;
    }
}

}  // namespace
