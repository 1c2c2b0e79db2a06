/*
 * Exercises ini::file, which holds an INI text in memory and is filled from a path or from a text
 * handed to it. Reads take a default for what is absent, and writes change the text in memory,
 * where reads see them at once. Only save touches the disk, and it reports failure by throwing
 * ini::write_error. Tests of parsing and editing pass a text with a dummy path, while those on the
 * fixture work with real files in a fresh folder. Round trips are checked by building a second
 * object from the saved file or from text().
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ordinary_user.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The length limit for most string reads here. It cuts the value that is returned, not the stored
// one.
constexpr std::size_t kMax = 2047;

// A fresh folder under the test's temporary directory, removed afterwards.
class IniFileTest : public ::testing::Test {
  protected:
    // mkdtemp overwrites the X characters in place, so it needs the string's own writable buffer,
    // which afterwards holds the real folder name.
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "ini_file_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // The overload with an error code does not report file system errors by throwing, so a failed
    // cleanup cannot fail the test.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Binary mode keeps CR and LF as given. The temporary stream is closed at the end of the
    // statement, so the bytes are in the file when this returns.
    static void put(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string, so a comparison with expected
    // contents also catches a missing file.
    static std::string get(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The order of a directory listing is unspecified; a caller that expects more than one name
    // has to sort or only count.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        return names;
    }

    fs::path dir_;
};

// The lines cover one parsing rule or more each, and their order matters: the second RegExp and
// the second [type] section show that the first of equal names wins.
const char kSample[] =
    "pre=before any section\n"
    "[TYPE]\n"
    ";RegExp=0\n"
    "RegExp=1\n"
    "  Spaced Key  =   padded value   \n"
    "Quoted=\"  inner  \"\n"
    "LeftQuote=\"abc\n"
    "Lone=\"\n"
    "Empty=\n"
    "TwoPairs=\"\"x\"\"\n"
    "Single='x'\n"
    "junk without equals\n"
    "RegExp=2\n"
    "[type]\n"
    "Late=second section of the same name\n"
    "[ Other ]  trailing\n"
    "Text=a=b\n";

// Names match without regard to case. Blanks around keys and values are dropped, then one
// enclosing pair of double quotes: ""x"" gives "x", while a lone quote stays because it has no
// partner. The first equals sign splits the line, so Text=a=b has the value a=b.
TEST(IniFileRead, Strings) {
    const ini::file f("unused", kSample);
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    };
    const Case cases[] = {
        {"TYPE", "RegExp", "1"},  // the ';' line is a comment, the later duplicate is ignored
        {"type", "REGEXP", "1"},
        {"TYPE", "spaced key", "padded value"},
        {"TYPE", "Quoted", "  inner  "},
        {"TYPE", "LeftQuote", "\"abc"},
        {"TYPE", "Lone", "\""},
        {"TYPE", "Empty", ""},  // present but empty: not the default
        {"TYPE", "TwoPairs", "\"x\""},
        {"TYPE", "Single", "'x'"},
        {"TYPE", "Late", "default"},  // only the first section of a name counts
        {"TYPE", "pre", "default"},   // lines before the first section belong to none
        {"TYPE", "junk without equals", "default"},
        {"Other", "Text", "a=b"},
        {"OTHER", "text", "a=b"},
        {"Missing", "Text", "default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.read_string(c.section, c.key, "default", kMax), c.expected)
            << c.section << "/" << c.key;
}

// The limit applies after the quotes are removed, so 4 gives 0123 without a leading quote. The
// default is cut as well: "defaults" with 3 gives "def".
TEST(IniFileRead, StringsAreCutToTheMaximum) {
    const ini::file f("unused", "[A]\nk=\"0123456789\"\n");
    EXPECT_EQ(f.read_string("A", "k", "", 4), "0123");
    EXPECT_EQ(f.read_string("A", "k", "", 10), "0123456789");
    EXPECT_EQ(f.read_string("A", "k", "", 0), "");
    EXPECT_EQ(f.read_string("A", "missing", "defaults", 3), "def");
}

TEST(IniFileRead, Integers) {
    struct Case {
        const char* text;
        int expected;  // kDefault when the text is not an integer
    };
    constexpr int kDefault = 77;
    // Decimal numbers must fit a signed 32-bit int, but hexadecimal ones may use all 32 bits and
    // wrap: 0xFFFFFFFF gives -1, while 0x100000000 is too large and gives the default. The size of
    // the value counts, not the number of digits, so sixteen digits ending in 1 are accepted.
    const Case cases[] = {
        {"1", 1},
        {"0", 0},
        {"-12", -12},
        {"+7", 7},
        {"00012", 12},
        {"  42  ", 42},
        {"\"5\"", 5},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0x0000000000000001", 1},
        {"0xFFFFFFFF", -1},
        {"0x80000000", INT_MIN},
        {"-0x10", -16},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"99999999999999999999", kDefault},
        {"0x100000000", kDefault},
        {"12abc", kDefault},
        {"1.5", kDefault},
        {"1 2", kDefault},
        {"abc", kDefault},
        {"", kDefault},
        {"-", kDefault},
        {"0x", kDefault},
        {"0x-1", kDefault},
        {"0xG", kDefault},
        {"$10", kDefault},
    };
    std::string text = "[N]\n";
    // Row i is stored under the key "k" followed by i, which ties each parsed value back to its
    // row.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text.append("k").append(std::to_string(i)).append("=").append(cases[i].text).append("\n");
    const ini::file f("unused", text);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(f.read_integer("N", std::string("k").append(std::to_string(i)), kDefault),
                  cases[i].expected)
            << "'" << cases[i].text << "'";
    EXPECT_EQ(f.read_integer("N", "absent", kDefault), kDefault);
}

TEST(IniFileRead, Booleans) {
    // Booleans go through the integer rules: 0 is false and another integer is true, so 0x2 counts
    // as true.
    const ini::file f("unused", "[TYPE]\nRegExp=0\nScanf=1\nCalc=yes\nPrintf=0x2\n");
    EXPECT_FALSE(f.read_bool("TYPE", "RegExp", true));
    EXPECT_TRUE(f.read_bool("TYPE", "Scanf", false));
    EXPECT_TRUE(f.read_bool("TYPE", "Printf", false));
    EXPECT_TRUE(f.read_bool("TYPE", "Calc", true));  // not an integer: the default
    EXPECT_FALSE(f.read_bool("TYPE", "Calc", false));
    EXPECT_TRUE(f.read_bool("TYPE", "Absent", true));
}

TEST_F(IniFileTest, ValuesRoundTripThroughTheDisk) {
    // Reading trims blanks and removes a pair of quotes, so values that begin or end with either
    // come back unchanged only if writing protects them. The s suffix keeps the bytes after the
    // NUL, which a plain literal would lose on conversion to a string.
    const std::string values[] = {
        "",
        "plain",
        " leading blank",
        "trailing blank ",
        "\ttab\t",
        "   ",
        "\"quoted\"",
        "\"",
        "\"\"",
        "\"left only",
        "right only\"",
        "'single'",
        "a \" b",
        "a=b;c",
        "[not a section]",
        ";not a comment",
        "nul\0byte"s,
        "\xff\xfe\x01 binary",
        std::string(5000, 'x'),
    };
    const std::string p = path("Pemrix.INI");
    {
        ini::file f(p);
        for (std::size_t i = 0; i < std::size(values); ++i)
            f.write_string("REC_SRC", "Item_" + std::to_string(i), values[i]);
        f.save();
    }
    // A new object has nothing in memory from the first one, so these values can come only from
    // the file. The limit of 10000 leaves the longest value, 5000 characters, uncut.
    const ini::file g(p);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(g.read_string("REC_SRC", "Item_" + std::to_string(i), "default", 10000),
                  values[i])
            << i;
}

TEST(IniFileWrite, LineBreaksInValuesBecomeSpaces) {
    ini::file f("unused");
    // CR and LF each become one space, hence two between the words and one at the end. Left in
    // place, they would split the value into several lines.
    f.write_string("A", "k", "one\r\ntwo\n");
    f.write_string("A", "next", "x");
    const ini::file g("unused", f.text());
    EXPECT_EQ(g.read_string("A", "k", "", kMax), "one  two ");
    EXPECT_EQ(g.read_string("A", "next", "", kMax), "x");
}

TEST(IniFileWrite, UnwrittenKeysAndOtherLinesStay) {
    ini::file f("unused",
                "; Pemrix history\n"
                "[REC_SRC]\n"
                "Text = old\n"
                "Item_0=zero\n"
                "Item_2=two old\n"
                "\n"
                "[Unknown]\n"
                "x=y\n"
                "\x01\x02 junk line\n");
    // The key matches despite its case and keeps the spelling in the file, but the blanks around
    // its equals sign go. A new key is placed after the last line of its section that is not
    // blank, so Item_1 lands before the empty line. A new section goes to the end, after a blank
    // line.
    f.write_string("rec_src", "TEXT", "new");
    f.write_string("REC_SRC", "Item_0", "0new");
    f.write_string("REC_SRC", "Item_1", "one");
    f.write_bool("TYPE", "RegExp", true);
    f.write_integer("TYPE", "Top", -5);
    EXPECT_EQ(f.text(),
              "; Pemrix history\n"
              "[REC_SRC]\n"
              "Text=new\n"
              "Item_0=0new\n"
              "Item_2=two old\n"
              "Item_1=one\n"
              "\n"
              "[Unknown]\n"
              "x=y\n"
              "\x01\x02 junk line\n"
              "\n"
              "[TYPE]\n"
              "RegExp=1\n"
              "Top=-5\n");
    // Written values are read back at once, before any save.
    EXPECT_EQ(f.read_string("REC_SRC", "Item_1", "", kMax), "one");
    EXPECT_EQ(f.read_integer("TYPE", "Top", 0), -5);
}

TEST(IniFileWrite, LineEndsAndFinalLine) {
    struct Case {
        std::string before;
        std::string after;
    };
    // The first line decides the line end for the file. In a CRLF file a line with a bare LF is
    // brought into step, while in an LF file a CR before the LF counts as part of the line and
    // stays. The separating blank line before a new section is added only if the text does not
    // already end with one.
    const Case cases[] = {
        {"", "[A]\nk=v\n"},
        {"[A]\r\nx=1\r\n", "[A]\r\nx=1\r\nk=v\r\n"},
        {"[A]\nx=1", "[A]\nx=1\nk=v\n"},                     // no final line end
        {"[A]\r\nx=1\nk=old\r\n", "[A]\r\nx=1\r\nk=v\r\n"},  // mixed: the first line's end
        {"[A]\nx=1\r\n", "[A]\nx=1\r\nk=v\n"},               // a LF file keeps its CRs
        {"[A]\r", "[A]\r\nk=v\r\n"},
        {"[B]", "[B]\n\n[A]\nk=v\n"},
        {"[B]\n\n", "[B]\n\n[A]\nk=v\n"},
        {"[A]\n\n\n[B]\n", "[A]\nk=v\n\n\n[B]\n"},
    };
    for (const Case& c : cases) {
        ini::file f("unused", c.before);
        f.write_string("A", "k", "v");
        EXPECT_EQ(f.text(), c.after) << c.before;
    }
}

TEST(IniFileDamaged, ReadsWhatItCanAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string contents;
        std::string section;
        std::string key;
        std::string expected;
    };
    // A section header counts only at the start of a line, so the [A] behind the junk bytes is
    // passed over and the next one is found. A header without its closing bracket takes the rest
    // of the line as its name. A section with an empty name is a real section, unlike lines that
    // stand before the first header. A lone CR ends no line, so the k=v behind it is not seen as a
    // key.
    const Case cases[] = {
        {"binary junk", "\x89PNG\r\n\x1a\n\0\0\xff[A]\n\xfe\xff=\0\n[A]\nk=v\n"s, "A", "k", "v"},
        {"NUL in a value", "[A]\nk=a\0b\n"s, "A", "k", "a\0b"s},
        {"NUL in a name", "[A\0B]\nk\0=v\n"s, "a\0b"s, "K\0"s, "v"},
        {"unterminated section", "[A\nk=v\n", "A", "k", "v"},
        {"no section at all", "k=v\n", "", "k", "default"},
        {"empty names", "[]\n=v\n", "", "", "v"},
        {"only equals signs", "====\n[A]\n==\n", "A", "", "="},
        {"lone CRs", "[A]\rk=v\r\n", "A", "k", "default"},
        {"CR before the line end", "[A]\r\r\nk=v\r\r\n", "A", "k", "v"},
    };
    for (const Case& c : cases) {
        ini::file f("unused", c.contents);
        EXPECT_EQ(f.read_string(c.section, c.key, "default", kMax), c.expected) << c.name;
        // Whatever the damage, a written key reads back and the text survives a reload.
        f.write_string("New", "key", " value ");
        // Parsing the produced text again must give the same text, so repeated loading and saving
        // cannot alter a damaged file step by step.
        const ini::file g("unused", f.text());
        EXPECT_EQ(g.read_string("New", "key", "", kMax), " value ") << c.name;
        EXPECT_EQ(g.text(), f.text()) << c.name;
    }
}

TEST(IniFileDamaged, VeryLongLines) {
    // 8 << 20 is 8388608 characters, far above the read limit of 2047.
    const std::string huge(8 << 20, 'x');
    // A line of megabytes without '=' or line end, before a valid key and as a value.
    ini::file f("unused", "[A]\n" + huge + "\nk=v\nlong=" + huge);
    EXPECT_EQ(f.read_string("A", "k", "", kMax), "v");
    EXPECT_EQ(f.read_string("A", "long", "", kMax), std::string(kMax, 'x'));
    // The parts are 4 for the header line, the long line, 5 for k=v with the line ends around it,
    // 5 for "long=", the long value, and 1 for the final line end that was added.
    EXPECT_EQ(f.text().size(), 4 + huge.size() + 5 + 5 + huge.size() + 1);
    f.write_string("A", "long", "short");
    EXPECT_EQ(f.read_string("A", "long", "", kMax), "short");

    // Many short lines and many sections.
    std::string many;
    // Every section holds its own number under k, so a lookup that lands in the wrong section
    // shows up as a wrong value.
    for (int i = 0; i < 100000; ++i)
        many.append("[s")
            .append(std::to_string(i))
            .append("]\nk=")
            .append(std::to_string(i))
            .append("\n");
    ini::file g("unused", many);
    // Steps of 997 sample the range up to 99700, which is 100 times 997. The capital S makes these
    // lookups depend on matching without case.
    for (int i = 0; i < 100000; i += 997)
        EXPECT_EQ(g.read_integer(std::string("S").append(std::to_string(i)), "K", -1), i);
    for (int i = 0; i < 100000; i += 997)
        g.write_integer(std::string("s").append(std::to_string(i)), "k2", i);
    // 99700 was written in the last step and 99701 never was, so the neighbour must lack k2 and
    // still have its own k.
    EXPECT_EQ(g.read_integer("s99700", "k2", -1), 99700);
    EXPECT_EQ(g.read_integer("s99701", "k2", -1), -1);
    EXPECT_EQ(g.read_integer("s99701", "k", -1), 99701);
}

// A missing file is no error when the object is built; it acts as an empty text, and the file
// appears only with save.
TEST_F(IniFileTest, MissingFileReadsAsEmptyAndSaveCreatesIt) {
    const std::string p = path("Pemrix.INI");
    ini::file f(p);
    EXPECT_EQ(f.text(), "");
    EXPECT_TRUE(f.read_bool("TYPE", "RegExp", true));
    EXPECT_EQ(f.read_string("REC_SRC", "Item_0", "", kMax), "");
    f.write_bool("TYPE", "RegExp", true);
    f.save();
    EXPECT_EQ(get(p), "[TYPE]\nRegExp=1\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"Pemrix.INI"});  // no temporary file left
}

TEST_F(IniFileTest, SaveReplacesTheWholeFileKeepingItsMode) {
    const std::string p = path("Pemrix.INI");
    put(p, "[REC_FIND]\r\nText=old\r\nItem_5=kept\r\n");
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    ini::file f(p);
    f.write_string("REC_FIND", "Text", "new");
    f.save();
    EXPECT_EQ(get(p), "[REC_FIND]\r\nText=new\r\nItem_5=kept\r\n");
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permission bits
    // for the comparison.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), std::vector<std::string>{"Pemrix.INI"});
}

TEST_F(IniFileTest, NewFileTakesTheUmask) {
    const std::string p = path("new.ini");
    // With 027 masked out, 0666 becomes 0640, the mode expected below. The umask belongs to the
    // whole process, so it is put back before the assertions, which may leave the test early.
    mode_t old = ::umask(027);
    ini::file f(p);
    f.write_string("A", "k", "v");
    f.save();
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(IniFileTest, SaveFollowsASymbolicLink) {
    fs::create_directory(dir_ / "real");
    const std::string real = path("real/Pemrix.INI");
    put(real, "[A]\nk=old\n");
    // The link's target is relative and is resolved from the link's own folder, not from the
    // current one.
    fs::create_symlink("real/Pemrix.INI", dir_ / "link.INI");
    ini::file f(path("link.INI"));
    EXPECT_EQ(f.read_string("A", "k", "", kMax), "old");
    f.write_string("A", "k", "new");
    f.save();
    // A save that put a new file in place of the link's own name would turn the link into a
    // regular file and leave the real one old.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.INI"));
    EXPECT_EQ(get(real), "[A]\nk=new\n");
}

TEST_F(IniFileTest, WriteFailureNamesTheFile) {
    // Permission bits do not stop root, so the failures come from the file system's shape:
    // a folder that is a regular file, and a file name taken by a folder.
    put(path("plain"), "x");
    fs::create_directory(dir_ / "Taken.INI");
    const std::string paths[] = {path("plain/Pemrix.INI"), path("Taken.INI")};
    for (const std::string& p : paths) {
        ini::file f(p);
        // A path that cannot be read gives an empty text rather than an exception; only the save
        // reports the trouble.
        EXPECT_EQ(f.text(), "") << p;
        f.write_string("TYPE", "RegExp", "1");
        try {
            f.save();
            ADD_FAILURE() << "saved " << p;
        } catch (const ini::write_error& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + p);
            EXPECT_EQ(e.path(), p);
        }
        // The object keeps its state, so a later save can still succeed elsewhere.
        EXPECT_EQ(f.read_string("TYPE", "RegExp", "", kMax), "1");
    }
    EXPECT_EQ(get(path("plain")), "x");
    EXPECT_TRUE(fs::is_directory(dir_ / "Taken.INI"));
    EXPECT_TRUE(fs::is_empty(dir_ / "Taken.INI"));
    std::vector<std::string> left = entries();
    // The listing comes in no fixed order. Sorting by bytes puts the capital T before the small p,
    // as in the expected list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Taken.INI", "plain"}));  // no temporary file left
}

}  // namespace

namespace {

// A file the user has write-protected is not replaced, though its folder would
// allow it: the save fails and the file stays as it was, mode included. A
// writable file in the same folder is saved as always.
TEST_F(IniFileTest, WriteProtectedFileIsAFailure) {
    put(path("Pemrix.INI"), "[A]\nk=old\n");
    put(path("Other.INI"), "[A]\nk=old\n");
    ::chmod(path("Pemrix.INI").c_str(), 0444);
    test_support::GiveToOrdinaryUser(dir_.string());
    const std::string protectedPath = path("Pemrix.INI"), writable = path("Other.INI");
    EXPECT_TRUE(test_support::AsOrdinaryUser([&] {
        // The outcome is handed back as the return value and checked outside. It becomes true only
        // if the exception names the protected path, so a save that goes through leaves it false.
        bool refused = false;
        ini::file f(protectedPath);
        f.write_string("A", "k", "new");
        try {
            f.save();
        } catch (const ini::write_error& e) {
            refused = e.path() == protectedPath;
        }
        // The second save shows that the folder itself allows writing, so the refusal above must
        // come from the mode of the file.
        ini::file g(writable);
        g.write_string("A", "k", "new");
        g.save();
        return refused;
    }));
    EXPECT_EQ(get(path("Pemrix.INI")), "[A]\nk=old\n");
    EXPECT_EQ(get(path("Other.INI")), "[A]\nk=new\n");
    struct stat st {};
    ASSERT_EQ(::stat(path("Pemrix.INI").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(entries().size(), 2u) << "no temporary file left";
}

}  // namespace
