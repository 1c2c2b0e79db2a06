// Differential test against PCRE2 (a black-box peer) on random patterns of the
// grammar both engines read the same way: letters, '.', sets without
// backslashes, groups, '|', '*', '+', '?', '^' and '$'. PCRE2 runs with
// DOTALL and DOLLAR_ENDONLY so that '.' takes any character and '$' only the
// subject end. Only patterns that both compile are compared.
//
// Differences that the engine defines and that this grammar avoids:
//  - '*' or '+' on something that can match the empty string, and a
//    repetition right after another, are compile errors here ("Invalid
//    repeat", "Nested repeat"); PCRE2 accepts them (lazy and possessive
//    forms, empty-iteration checks), so such patterns are skipped.
//  - In a set, a '-' after a range starts a new range from the range's last
//    character ("[a-c-e]" holds a..e); PCRE2 takes that '-' literally. The
//    generator never puts a '-' right after a range.
//  - A backslash is an ordinary member inside brackets here.
//  - "{" is an ordinary character here and a counted repetition in PCRE2; the
//    generator does not use braces.
// Groups agree: a register keeps the text of the last repetition on the
// successful path (written only while the match unwinds, and only if still
// null), which is what PCRE2 reports after its own backtracking.
#include <gtest/gtest.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "regex/regexpclass.h"
#include "tests/regex/random_pattern.h"
#include "tests/regex/regex_test_util.h"

namespace {

using Spans = std::vector<std::pair<int, int>>;

class Pcre2 {
  public:
    explicit Pcre2(const std::string& pattern) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), pattern.size(),
                              PCRE2_DOTALL | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr);
        if (code_) data_ = pcre2_match_data_create(20, nullptr);
    }
    ~Pcre2() {
        pcre2_match_data_free(data_);
        pcre2_code_free(code_);
    }
    bool ok() const { return code_ != nullptr; }
    // Registers 0..17 like TRegExp's, or empty on no match.
    Spans Match(const std::string& subject) {
        int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject.c_str()), subject.size(),
                             0, 0, data_, nullptr);
        if (rc == PCRE2_ERROR_NOMATCH) return {};
        EXPECT_GT(rc, 0) << "PCRE2 error " << rc;
        if (rc <= 0) return {};
        PCRE2_SIZE* v = pcre2_get_ovector_pointer(data_);
        Spans spans;
        for (int r = 0; r < 18; ++r) {
            if (r >= rc || v[2 * r] == PCRE2_UNSET) {
                spans.emplace_back(-1, -1);
            } else {
                spans.emplace_back(static_cast<int>(v[2 * r]), static_cast<int>(v[2 * r + 1]));
            }
        }
        return spans;
    }

  private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
};

std::string Show(const Spans& spans) {
    if (spans.empty()) return "none";
    std::string out;
    for (std::size_t r = 0; r < spans.size(); ++r) {
        if (spans[r].first < 0) continue;
        out += (r ? " g" + std::to_string(r) : std::string()) + "[" +
               std::to_string(spans[r].first) + "," + std::to_string(spans[r].second) + "]";
    }
    return out;
}

TEST(RegExpVersusPcre2, RandomPatterns) {
    // SEED in the environment picks another sequence for a longer local run.
    const char* seed = std::getenv("SEED");
    RandomPattern random(seed ? static_cast<unsigned>(std::atoi(seed)) : 2024u);
    int compared = 0;
    int matches = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string pattern = random.Pattern();
        TRegExp re(pattern.c_str());
        if (re.status() != 0) continue;
        Pcre2 peer(pattern);
        if (!peer.ok()) continue;
        for (int k = 0; k < 5; ++k) {
            std::string subject = random.Subject(12);
            Spans expected = peer.Match(subject);
            Spans actual;
            if (re.Exec(subject.c_str())) actual = Registers(re, subject.c_str());
            ASSERT_EQ(Show(actual), Show(expected))
                << "pattern " << pattern << " subject " << subject;
            ++compared;
            matches += !expected.empty();
        }
    }
    std::printf("compared %d, matched %d\n", compared, matches);
    EXPECT_GT(compared, 20000);
    EXPECT_GT(matches, 10000);
}

}  // namespace
