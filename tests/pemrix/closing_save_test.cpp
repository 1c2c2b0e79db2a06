// The save at closing with a file that cannot be written: each answer of the
// user and where the history ends up.
#include "apps/pemrix/closing_save.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace {

using pemrix::SaveFailureChoice;

// Prepared answers, and a record of the questions asked.
class Answers : public pemrix::SaveFailureQuestions {
  public:
    Answers(std::deque<SaveFailureChoice> choices, std::deque<std::string> files = {})
        : choices_(std::move(choices)), files_(std::move(files)) {}

    SaveFailureChoice AskAfterFailure(const std::string& message) override {
        asked.push_back(message);
        // ASSERT_ macros need a function that returns void, so the failure is only noted here. The
        // check below then avoids front() on an empty deque and answers KeepOpen, which ends the
        // questions instead of asking again.
        EXPECT_FALSE(choices_.empty()) << "asked once more than expected";
        if (choices_.empty()) return SaveFailureChoice::KeepOpen;
        const SaveFailureChoice choice = choices_.front();
        choices_.pop_front();
        return choice;
    }
    std::string AskForOtherFile(const std::string& failedPath) override {
        // Both kinds of question go into the one list, and this prefix tells them apart, so a test
        // can compare their order as well as their number.
        asked.push_back("file instead of " + failedPath);
        if (files_.empty()) return {};
        const std::string file = files_.front();
        files_.pop_front();
        return file;
    }

    std::vector<std::string> asked;

  private:
    std::deque<SaveFailureChoice> choices_;
    std::deque<std::string> files_;
};

// A save that fails for the paths in `failing`, the first `failures` times.
class Saver {
  public:
    // The default of 1000 is far more than the attempts a test makes, so a listed path keeps
    // failing. The count is shared by all the listed paths.
    explicit Saver(std::set<std::string> failing = {}, int failures = 1000)
        : failing_(std::move(failing)), failures_(failures) {}
    void operator()(const std::string& path) {
        attempts.push_back(path);
        // The path is tested first, so a write to an unlisted path uses up no failure. With
        // failures at 2, the comparisons are 2 > 0, 1 > 0 and 0 > 0: two attempts throw and the
        // third succeeds. The attempt is recorded before the throw, so failed ones count too.
        if (failing_.count(path) && failures_-- > 0) throw ini::write_error(path);
    }

    std::vector<std::string> attempts;

  private:
    std::set<std::string> failing_;
    int failures_;
};

pemrix::ClosingSave Close(Saver& saver, Answers& answers) {
    // The lambda holds the saver by reference, so the attempts and the remaining failures stay in
    // the caller's object, where the test reads them.
    return pemrix::SaveBeforeClosing(
        "/a/Pemrix.INI", [&saver](const std::string& path) { saver(path); }, answers);
}

TEST(ClosingSave, AWritableFileClosesWithoutAQuestion) {
    Saver saver;
    Answers answers({});
    const pemrix::ClosingSave result = Close(saver, answers);
    EXPECT_TRUE(result.close);
    EXPECT_EQ(result.savedTo, "/a/Pemrix.INI");
    EXPECT_TRUE(answers.asked.empty());
}

TEST(ClosingSave, RetryWritesTheSameFileAgain) {
    // The second retry finds the file writable again.
    Saver saver({"/a/Pemrix.INI"}, 2);
    Answers answers({SaveFailureChoice::Retry, SaveFailureChoice::Retry});
    const pemrix::ClosingSave result = Close(saver, answers);
    EXPECT_TRUE(result.close);
    EXPECT_EQ(result.savedTo, "/a/Pemrix.INI");
    EXPECT_EQ(saver.attempts, std::vector<std::string>(3, "/a/Pemrix.INI"));
    EXPECT_EQ(answers.asked, std::vector<std::string>(2, "Unable to write to /a/Pemrix.INI"));
}

TEST(ClosingSave, SaveElsewhereWritesTheFileTheUserNames) {
    Saver saver({"/a/Pemrix.INI", "/b/bad.INI"});
    // No file named: asked again; a file that fails too: asked about that one.
    Answers answers({SaveFailureChoice::SaveElsewhere, SaveFailureChoice::SaveElsewhere,
                     SaveFailureChoice::SaveElsewhere},
                    {"", "/b/bad.INI", "/c/good.INI"});
    const pemrix::ClosingSave result = Close(saver, answers);
    EXPECT_TRUE(result.close);
    EXPECT_EQ(result.savedTo, "/c/good.INI");
    // Three requests for a file lead to only two further writes: the empty name is not tried, and
    // the first failure is asked about again with the same message.
    EXPECT_EQ(saver.attempts,
              (std::vector<std::string>{"/a/Pemrix.INI", "/b/bad.INI", "/c/good.INI"}));
    EXPECT_EQ(answers.asked, (std::vector<std::string>{
                                 "Unable to write to /a/Pemrix.INI",
                                 "file instead of /a/Pemrix.INI",
                                 "Unable to write to /a/Pemrix.INI",
                                 "file instead of /a/Pemrix.INI",
                                 "Unable to write to /b/bad.INI",
                                 "file instead of /b/bad.INI",
                             }));
}

TEST(ClosingSave, CloseWithoutSavingOrKeepTheWindowOpen) {
    for (const SaveFailureChoice choice :
         {SaveFailureChoice::CloseWithoutSaving, SaveFailureChoice::KeepOpen}) {
        Saver saver({"/a/Pemrix.INI"});
        Answers answers({choice});
        const pemrix::ClosingSave result = Close(saver, answers);
        // The two answers differ only in close. Neither tries a second write or reports a saved
        // file.
        EXPECT_EQ(result.close, choice == SaveFailureChoice::CloseWithoutSaving);
        EXPECT_EQ(result.savedTo, "");
        EXPECT_EQ(saver.attempts.size(), 1u);
        EXPECT_EQ(answers.asked.size(), 1u);
    }
}

}  // namespace
