// TRegExp's workloads run a fixed number of times, for counts of the
// instructions they take, which a shared machine does not blur as it does
// times. Under callgrind only MeasuredRuns is counted:
//   valgrind --tool=callgrind --toggle-collect=MeasuredRuns regex_instructions N [mode]
// runs workload N (its index in regex_workloads.cpp) in mode "search" (the
// default: compiled once, searched kRuns times) or "compile+search" (both,
// kRuns times), and prints the workload and whether it matched.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/regex/regex_workloads.h"
#include "regex/regexpclass.h"

namespace {

constexpr int kRuns = 200;

// Kept out of line under a plain name, for callgrind's --toggle-collect.
extern "C" __attribute__((noinline)) int MeasuredRuns(const regex_bench::Workload& w,
                                                      bool compile_each_time) {
    int matched = 0;
    if (compile_each_time) {
        for (int i = 0; i < kRuns; ++i) {
            TRegExp re(w.pattern.c_str());
            matched = re.Exec(w.subject.data(), w.subject.size());
        }
    } else {
        TRegExp re(w.pattern.c_str());
        for (int i = 0; i < kRuns; ++i) matched = re.Exec(w.subject.data(), w.subject.size());
    }
    return matched;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<regex_bench::Workload> workloads = regex_bench::Workloads();
    const long index = argc > 1 ? std::strtol(argv[1], nullptr, 10) : -1;
    if (index < 0 || index >= static_cast<long>(workloads.size())) {
        std::fprintf(stderr, "usage: %s 0..%zu [search|compile+search]\n", argv[0],
                     workloads.size() - 1);
        return 2;
    }
    const bool compile_each_time = argc > 2 && std::strcmp(argv[2], "compile+search") == 0;
    const regex_bench::Workload& w = workloads[static_cast<std::size_t>(index)];
    const int matched = MeasuredRuns(w, compile_each_time);
    std::printf("%s %s matched=%d runs=%d\n", w.name.c_str(),
                compile_each_time ? "compile+search" : "search", matched, kRuns);
    return 0;
}
