// "?name" of tovak-cli and where its history lives.
#include "apps/tovak/name_help.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apps/tovak/history_location.h"

namespace tovak {
namespace {

TEST(NameHelp, AKnownNameGivesItsSignatureAndDescription) {
    const std::vector<VariableValue> variables = {{"pi", "3.141592654"}, {"width", "42"}};
    const builtin_info* atan2 = find_builtin("atan2", false);
    // This must stop the test on null, because the next check reads the description through the
    // pointer.
    ASSERT_NE(atan2, nullptr);
    EXPECT_EQ(DescribeName("atan2", true, variables),
              "atan2(y, x)\n  " + std::string(atan2->description) + "\n");
    // A variable shows its current value; the user's has no description.
    EXPECT_EQ(DescribeName("pi", true, variables),
              "pi = 3.141592654\n  " + std::string(find_builtin("pi", false)->description) + "\n");
    EXPECT_EQ(DescribeName("width", true, variables), "width = 42\n");
    // tovak's own functions are known too.
    EXPECT_EQ(DescribeName("binwide", true, variables).substr(0, 14), "binwide(bits)\n");
}

TEST(NameHelp, TheCaseSettingDecidesWhetherANameMatches) {
    // With case significant, the name fails both as a whole name and as a prefix, so the reply
    // quotes it exactly as typed.
    EXPECT_EQ(DescribeName("ATAN2", true, {}), "no name begins with \"ATAN2\"\n");
    EXPECT_EQ(DescribeName("ATAN2", false, {}).substr(0, 12), "atan2(y, x)\n");
}

TEST(NameHelp, APrefixListsTheNamesThatBeginWithIt) {
    const std::string listed = DescribeName("aw", true, {});
    // Even a single prefix match uses the list form, with signature, two blanks and description on
    // one line. A full name puts the description on an indented line of its own.
    const std::string expected =
        "awg(gauge)  " + std::string(find_builtin("awg", false)->description) + "\n";
    EXPECT_EQ(listed, expected);
    const std::string several = DescribeName("ata", true, {});
    // Position 0 means atan opens the list. The newline in the next search string makes atan2
    // start a later line, so finding it in the middle of a description would not count.
    EXPECT_EQ(several.find("atan(x)  "), 0u) << several;
    EXPECT_NE(several.find("\natan2(y, x)  "), std::string::npos) << several;
}

TEST(NameHelp, NoNameTellsHowToAsk) {
    const std::string usage = DescribeName("", true, {});
    EXPECT_NE(usage.find("?name shows what a function or variable is"), std::string::npos);
    EXPECT_NE(usage.find("Ctrl-D ends"), std::string::npos);
}

// The first argument wins only if it is an absolute path. Null, empty and relative values all fall
// back to the home folder, which must be absolute too; otherwise there is no path at all.
TEST(HistoryLocation, StateHomeThenTheLocalStateFolderOfHome) {
    EXPECT_EQ(HistoryFilePath("/s", "/h"), "/s/tovak/history");
    EXPECT_EQ(HistoryFilePath(nullptr, "/h"), "/h/.local/state/tovak/history");
    EXPECT_EQ(HistoryFilePath("", "/h"), "/h/.local/state/tovak/history");
    EXPECT_EQ(HistoryFilePath("rel/s", "/h"), "/h/.local/state/tovak/history");
    EXPECT_EQ(HistoryFilePath(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(HistoryFilePath("rel", "rel"), std::nullopt);
}

TEST(HistoryLocation, CreatesTheMissingFoldersOrSaysWhichFailed) {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char scratch[] = "/tmp/tovak-history-XXXXXX";
    ASSERT_NE(mkdtemp(scratch), nullptr);
    const std::filesystem::path root = scratch;
    // Only the folders above the last path component are made, and an empty string means success.
    // The history file itself must not appear.
    EXPECT_EQ(CreateFoldersOf((root / "a/b/history").string()), "");
    EXPECT_TRUE(std::filesystem::is_directory(root / "a/b"));
    EXPECT_FALSE(std::filesystem::exists(root / "a/b/history"));
    EXPECT_EQ(CreateFoldersOf((root / "a/b/history").string()), "");  // all there already

    // The temporary stream closes at the end of this statement, leaving a regular file where the
    // next call needs a folder. The error names the folder that could not be made, file/tovak, not
    // the file in its way.
    std::ofstream(root / "file") << "x";
    EXPECT_EQ(CreateFoldersOf((root / "file/tovak/history").string()),
              (root / "file/tovak").string() + ": Not a directory");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tovak
