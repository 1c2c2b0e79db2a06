// What both programs share for saving what the user typed: the merge of two
// windows' histories, the lock around read-merge-write, the fallback file, and
// the closing save when the program is told to stop.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/closing_save.h"
#include "platform/fallback_file.h"
#include "platform/file_lock.h"
#include "platform/history_merge.h"

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;

// MergeHistories takes the comparison as a function; this one makes case count, so SIN(1) and
// sin(1) are two entries.
bool Exactly(const std::string& a, const std::string& b) {
    return a == b;
}

// The counterpart that folds case, so that SIN(1) and sin(1) count as one entry. It works byte by
// byte with std::tolower.
bool IgnoringCase(const std::string& a, const std::string& b) {
    // Equal sizes keep the index i in range for both strings below.
    if (a.size() != b.size()) return false;
    // std::tolower is defined only for EOF and the values of unsigned char, so a byte above 127
    // must be cast before the call where char is signed.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The expected lists follow one order: the window's entries that were not loaded, then the disk's
// list in its own order, then whatever else the window holds, with repeats and empty entries
// skipped and the rest cut at the limit. With y new in the window, x new on disk and a limit of 3,
// the result is y, x, a.
TEST(MergeHistories, Table) {
    struct Case {
        const char* what;
        // window is the list this window holds now, loaded the one it read earlier, and disk the
        // one in the file at the time of the merge. Comparing window with loaded shows which
        // entries were typed here.
        Items window, loaded, disk;
        std::size_t limit;
        bool ignoreCase;
        Items expected;
    };
    const Case cases[] = {
        {"nothing new anywhere", {"a", "b"}, {"a", "b"}, {"a", "b"}, 10, false, {"a", "b"}},
        {"disjoint: the other window's list after this one's new entries",
         {"x", "y"},
         {},
         {"p", "q"},
         10,
         false,
         {"x", "y", "p", "q"}},
        {"overlapping: both windows' new entries, this one's first, shared ones once",
         {"y", "a", "b", "c"},
         {"a", "b", "c"},
         {"x", "a", "b", "c"},
         10,
         false,
         {"y", "x", "a", "b", "c"}},
        {"entries the window reordered keep the disk's order",
         {"c", "a", "b"},
         {"a", "b", "c"},
         {"a", "b", "c", "d"},
         10,
         false,
         {"a", "b", "c", "d"}},
        {"case variants: one entry when case is ignored, the window's spelling",
         {"SIN(1)", "a"},
         {"a"},
         {"sin(1)", "a"},
         10,
         true,
         {"SIN(1)", "a"}},
        {"case variants: two entries when case counts",
         {"SIN(1)", "a"},
         {"a"},
         {"sin(1)", "a"},
         10,
         false,
         {"SIN(1)", "sin(1)", "a"}},
        {"over the limit: new entries of both first, old ones cut",
         {"y", "a", "b", "c", "d"},
         {"a", "b", "c", "d"},
         {"x", "a", "b", "c"},
         3,
         false,
         {"y", "x", "a"}},
        {"empty entries and duplicates within one list are dropped",
         {"", "n", "n"},
         {""},
         {"", "d", "", "d"},
         10,
         false,
         {"n", "d"}},
        {"the disk emptied: the window's entries stay",
         {"a", "b"},
         {"a", "b"},
         {},
         10,
         false,
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::MergeHistories(c.window, c.loaded, c.disk, c.limit,
                                           c.ignoreCase ? IgnoringCase : Exactly),
                  c.expected);
    }
}

// Gives each test a folder of its own, removed with its contents afterwards, so that lock files
// and state folders from one test cannot affect another.
class SavingFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp needs the six X at the end of the pattern and overwrites them in place, so the
        // path is built in a modifiable string and copied to folder_ only after the call.
        std::string pattern = (fs::temp_directory_path() / "saving-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

// While one holder has the lock, another process cannot take it; the lock file
// is hidden beside the file and stays.
TEST_F(SavingFolder, FileLockExcludesOthersUntilReleased) {
    const std::string file = (folder_ / "Pemrix.INI").string();
    EXPECT_EQ(platform::file_lock::lock_path(file), (folder_ / ".Pemrix.INI.lock").string());
    // A flock belongs to the open file description, so a second open in this process competes for
    // the lock as another process would. LOCK_NB makes the attempt fail at once; a waiting call
    // would hang here, because the holder is in the same thread. Without O_CREAT the lock file has
    // to be there already, and closing fd gives up a lock that was won.
    const auto othersCanLock = [&] {
        const int fd = ::open(platform::file_lock::lock_path(file).c_str(), O_RDWR);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return free;
    };
    {
        // The lock lives as long as this object, so the end of the block releases it before the
        // next check.
        const platform::file_lock lock(file);
        EXPECT_TRUE(lock.locked());
        EXPECT_FALSE(othersCanLock());
    }
    EXPECT_TRUE(othersCanLock());
    EXPECT_TRUE(fs::exists(folder_ / ".Pemrix.INI.lock"));
    // A folder where no lock file can be made: nothing locked, nothing thrown.
    const platform::file_lock none((folder_ / "missing" / "x.INI").string());
    EXPECT_FALSE(none.locked());
}

// Restores an environment variable at the end of a test.
class ScopedEnv {
  public:
    // The old value is copied before the variable changes, since setenv and unsetenv can
    // invalidate the pointer from getenv. A null value removes the variable for the test.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty old_ means there is no value to put back, so the variable is removed.
    ~ScopedEnv() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::string old_;
};

TEST_F(SavingFolder, FallbackFileIsInTheUsersStateFolder) {
    const std::string state = (folder_ / "state").string(), home = (folder_ / "home").string();
    // HOME points into the scratch folder for the whole test, so the default state folder is never
    // looked for in the user's real home.
    const ScopedEnv homeEnv("HOME", home.c_str());
    {
        const ScopedEnv stateEnv("XDG_STATE_HOME", state.c_str());
        EXPECT_EQ(platform::fallback_file("pemrix", "Pemrix.INI"), state + "/pemrix/Pemrix.INI");
        EXPECT_TRUE(fs::is_directory(state + "/pemrix"));
        // The mask keeps the nine permission bits and drops others, such as a set-group-ID bit
        // inherited from the parent. What remains must be 0700: the owner alone has access.
        EXPECT_EQ(fs::status(state + "/pemrix").permissions() & fs::perms::all,
                  fs::perms::owner_all);
    }
    // An unset, empty or relative XDG_STATE_HOME is passed over in favour of .local/state under
    // HOME. The cast gives the braced list a single element type, which a bare nullptr would
    // prevent.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/state"}) {
        const ScopedEnv stateEnv("XDG_STATE_HOME", unusable);
        EXPECT_EQ(platform::fallback_file("tovak", "ZOMAR.conf"),
                  home + "/.local/state/tovak/ZOMAR.conf");
    }
    // Destructors run in reverse order, so HOME first returns to the scratch folder here and then,
    // through homeEnv, to its original value.
    const ScopedEnv noHome("HOME", nullptr);
    const ScopedEnv noState("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(platform::fallback_file("tovak", "ZOMAR.conf"), "");
}

// Answers that record the questions, and a stop that comes while one is open.
class StopDuringQuestion : public platform::SaveFailureQuestions {
  public:
    platform::SaveFailureChoice AskAfterFailure(const std::string& message) override {
        asked.push_back(message);
        stopped = true;  // the logout closes the dialog without an answer
        return platform::SaveFailureChoice::KeepOpen;
    }
    // Recording "file" makes an unexpected request for another file show up when a test compares
    // asked.
    std::string AskForOtherFile(const std::string&) override {
        asked.push_back("file");
        return {};
    }
    std::vector<std::string> asked;
    bool stopped = false;
};

TEST(ClosingSaveOnStop, AStopDuringTheQuestionWritesTheFallbackAndCloses) {
    StopDuringQuestion questions;
    std::vector<std::string> attempts;
    // Only the fallback path can be written, so the first attempt fails and leads to the question.
    const auto save = [&](const std::string& path) {
        attempts.push_back(path);
        return path == "/state/pemrix/Pemrix.INI";
    };
    // The first function is called when the state is needed, so it sees a stop that arrives while
    // the question is open. The second supplies the fallback path, and the name begins the message
    // on stderr.
    const platform::StopFallback stop{[&] { return questions.stopped; },
                                      [] { return std::string("/state/pemrix/Pemrix.INI"); },
                                      "Pemrix"};
    testing::internal::CaptureStderr();
    const platform::ClosingSave result =
        platform::SaveBeforeClosing("/ro/Pemrix.INI", save, questions, stop);
    const std::string err = testing::internal::GetCapturedStderr();
    // The window closes although the answer was KeepOpen, because the stop outweighs it.
    EXPECT_TRUE(result.close);
    EXPECT_TRUE(result.toFallback);
    EXPECT_EQ(result.savedTo, "/state/pemrix/Pemrix.INI");
    EXPECT_EQ(attempts, (Items{"/ro/Pemrix.INI", "/state/pemrix/Pemrix.INI"}));
    EXPECT_EQ(questions.asked, Items{"Unable to write to /ro/Pemrix.INI"});
    EXPECT_EQ(err,
              "Pemrix: Unable to write to /ro/Pemrix.INI; saved to /state/pemrix/Pemrix.INI "
              "instead\n");
}

TEST(ClosingSaveOnStop, AfterAStopNobodyIsAsked) {
    StopDuringQuestion questions;
    for (const bool fallbackWorks : {true, false}) {
        SCOPED_TRACE(fallbackWorks);
        const auto save = [&](const std::string& path) {
            return fallbackWorks && path == "/fallback";
        };
        const platform::StopFallback stop{[] { return true; },
                                          [] { return std::string("/fallback"); }, "tovak"};
        testing::internal::CaptureStderr();
        const platform::ClosingSave result =
            platform::SaveBeforeClosing("/ro/ZOMAR.conf", save, questions, stop);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(result.close);
        EXPECT_EQ(result.toFallback, fallbackWorks);
        // If the fallback fails too, savedTo stays empty and the program still closes; the message
        // on stderr is then the only report, and it names both files.
        EXPECT_EQ(result.savedTo, fallbackWorks ? "/fallback" : "");
        EXPECT_TRUE(err.starts_with("tovak: Unable to write to /ro/ZOMAR.conf")) << err;
        EXPECT_NE(err.find("/fallback"), std::string::npos) << err;
    }
    // The same questions object served both rounds, so this covers the failing fallback as well.
    EXPECT_TRUE(questions.asked.empty());
    // A save that works needs no fallback, stop or not.
    const platform::ClosingSave fine = platform::SaveBeforeClosing(
        "/ok", [](const std::string&) { return true; }, questions,
        platform::StopFallback{[] { return true; }, [] { return std::string("/fallback"); }, "x"});
    EXPECT_EQ(fine.savedTo, "/ok");
    EXPECT_FALSE(fine.toFallback);
}

}  // namespace
