// What the panel recomputes on each keystroke, on the longest source the
// boxes hold (4095 characters) with patterns that match every character:
// every match (4095 of them, or 4096 empty ones), with and without the whole
// text replaced, and the pattern's explanation.
#include <benchmark/benchmark.h>

#include <string>

#include "apps/pemrix/all_matches.h"
#include "apps/pemrix/explanation_lines.h"
#include "regex/regexpclass.h"

namespace {

const std::string& Source() {
    static const std::string source = [] {
        std::string s;
        for (std::size_t i = 0; i < pemrix::kMaxText; ++i) s += static_cast<char>('a' + i % 26);
        return s;
    }();
    return source;
}

void AllMatches(benchmark::State& state, const char* pattern, const char* tmpl) {
    TRegExp re(pattern);
    std::size_t found = 0;
    for (auto _ : state) {
        const pemrix::AllMatches all = pemrix::FindAllMatches(re, Source(), tmpl);
        found = all.matches.size();
        benchmark::DoNotOptimize(all.replaced.data());
    }
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(AllMatches, every_char, ".", nullptr);
BENCHMARK_CAPTURE(AllMatches, every_char_in_group, "(.)", nullptr);
BENCHMARK_CAPTURE(AllMatches, every_char_replaced, "(.)", "<\\0>");
BENCHMARK_CAPTURE(AllMatches, every_gap, "x*", nullptr);

// From the boxes' UTF-8 texts, as the window calls it.
void ListMatches(benchmark::State& state) {
    const std::string pattern = "[a-z]";
    const std::string replace = "&&";
    for (auto _ : state) {
        const pemrix::MatchList list = pemrix::ListMatches(Source(), pattern, &replace);
        benchmark::DoNotOptimize(list.all.matches.data());
    }
}
BENCHMARK(ListMatches);

void Explanation(benchmark::State& state) {
    const std::string pattern = "^(a|b[c-e]*|\\d{2})+x?(y|z)*$";
    for (auto _ : state) {
        const auto lines = pemrix::PatternExplanation(pattern);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(Explanation);

}  // namespace

BENCHMARK_MAIN();
