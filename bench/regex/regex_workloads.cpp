/*
 * Builds the list of patterns and subjects that the regex benchmarks run. Eight ordinary patterns
 * are paired first with generated text and then with a run of one letter; patterns that are hard
 * for backtracking follow, each with a subject built for it. Nothing depends on the clock or the
 * platform's random numbers, so each run gets the same bytes. The order matters, because callers
 * identify a workload by its index.
 */
#include "bench/regex/regex_workloads.h"

#include <cstdint>

namespace regex_bench {

namespace {

constexpr std::size_t kLength = 4095;

// English-like text: common words (none ending in "ing", none holding "@"),
// spaces and some punctuation, with a few marked phrases near the end.
std::string EnglishText() {
    static const char* const words[] = {
        "the",  "of",   "and",  "to",     "in",    "is",      "was",   "that",  "for",
        "it",   "with", "as",   "his",    "on",    "be",      "at",    "by",    "had",
        "are",  "but",  "from", "or",     "have",  "an",      "they",  "which", "one",
        "you",  "were", "her",  "all",    "she",   "there",   "would", "their", "we",
        "him",  "been", "has",  "when",   "who",   "will",    "more",  "no",    "if",
        "out",  "so",   "said", "what",   "up",    "its",     "about", "into",  "than",
        "them", "can",  "only", "other",  "new",   "some",    "could", "time",  "these",
        "two",  "may",  "then", "do",     "first", "any",     "my",    "now",   "such",
        "like", "our",  "over", "man",    "me",    "even",    "most",  "made",  "after",
        "also", "did",  "many", "before", "must",  "through", "back",  "years", "where"};
    // Holds the first match of several ordinary patterns, such as "something" for [a-z]+ing and
    // "barbazqux" for (foo|bar|baz)+qux, so a search has to cross the whole text before it.
    const std::string tail =
        " then something odd: write to bob@example.com about the barbazqux and xxabc, zephyr.";
    std::string text;
    std::uint32_t state = 12345;
    // A linear congruential generator with a fixed seed, wrapping at 32 bits. It returns bits 16
    // to 30, as the low bits repeat after short periods. The first value is 21468, and 21468 % 90
    // words = 48 picks "what".
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    while (text.size() < kLength - tail.size()) {
        std::string word = words[next() % (sizeof words / sizeof words[0])];
        if (next() % 12 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
        text += word;
        unsigned p = next() % 16;
        text += p == 0 ? ", " : p == 1 ? ". " : " ";
    }
    // The loop stops at or past the wanted length, so this cuts the excess, perhaps inside a word;
    // with the tail the text is exactly kLength long.
    text.resize(kLength - tail.size(), ' ');
    return text + tail;
}

// Repeats unit and cuts it to length: "ab" to 5 gives "ababa". The unit must not be empty, or the
// loop would never end.
std::string Repeat(const std::string& unit, std::size_t length) {
    std::string s;
    while (s.size() < length) s += unit;
    s.resize(length);
    return s;
}

}  // namespace

std::vector<Workload> Workloads() {
    const std::string english = EnglishText();
    const std::string run = std::string(kLength, 'a');
    const std::string a4093 = std::string(kLength - 2, 'a');
    std::vector<Workload> w;
    const char* ordinary[] = {"zephyr", "[a-z]+ing", "(foo|bar|baz)+qux",       "^.*$",
                              "x*abc",  "(a|b)*c",   "([a-z]+)@([a-z]+)\\.com", "(a|aa)*[bc]"};
    for (const char* p : ordinary) w.push_back({std::string("text:") + p, p, english});
    for (const char* p : ordinary) w.push_back({std::string("run:") + p, p, run});
    // Families whose plain backtracking is exponential or high-degree
    // polynomial; every subject holds what the pattern requires, so no
    // prefilter can skip the search.
    const std::string a_run = std::string(kLength - 3, 'a');
    // The z before the y rules out a match. A run of a's splits into a and aa in Fibonacci-many
    // ways, 5 for four a's, and plain backtracking tries them all.
    w.push_back({"patho:x(a|aa)*y", "x(a|aa)*y", "x" + a_run + "zy"});
    w.push_back({"patho:(a|a)*(b|b)*c", "(a|a)*(b|b)*c", a4093 + "xc"});
    w.push_back({"patho:((a|a)|(a|a))*b", "((a|a)|(a|a))*b", a4093 + "xb"});
    // The only z stands before the only y, so nothing matches, though all three letters are
    // present.
    w.push_back({"patho:x.*.*y.*.*z", "x.*.*y.*.*z", "xz" + a_run + "y"});
    w.push_back({"patho:(a*b)*x", "(a*b)*x", std::string(kLength - 1, 'a') + "x"});
    w.push_back({"patho:(a|b|ab)*c", "(a|b|ab)*c", a_run + "bxc"});
    w.push_back({"patho:((((a|b))))*", "((((a|b))))*", Repeat("ab", kLength)});
    w.push_back({"patho:(a|b)+x", "(a|b)+x", Repeat("ab", kLength - 2) + "yx"});
    w.push_back({"patho:[a-z]+ing", "[a-z]+ing", a_run + "!ng"});
    // A rare word near the end of the text, and a short subject where the
    // fixed cost of a search shows.
    std::string needle_text = english;
    // Replaces six characters with six, just before the tail, so the length stays 4095.
    needle_text.replace(4000, 6, "needle");
    w.push_back({"text:needle", "needle", needle_text});
    // No b, so no match; even 30 a's split in 1346269 ways.
    w.push_back({"short:(a|aa)*b", "(a|aa)*b", std::string(30, 'a')});
    return w;
}
}  // namespace regex_bench
