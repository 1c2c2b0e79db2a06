// Evaluation speed on typical inputs, on every prefix of them as they are typed
// and on long inputs, with the built-in library in each options word the
// programs use, side by side with muparser (SetExpr + Eval, since a keystroke
// pays both), and a table of the ratios at the end.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/tovak/display_options.h"
#include "engine/calculator.h"

namespace {

struct bench_input {
    const char* name;
    std::string engine;    // the expression for evaluate
    std::string muparser;  // the same computation for muparser, empty when it has none
    bool prefixes = true;  // also time every prefix, as typed
};

std::string long_sum() {
    std::string s = "1";
    for (int i = 2; i <= 69; ++i) s.append("+").append(std::to_string(i));
    return s;  // 197 characters
}

// `unit` joined by "+" until the text is `length` characters long or just short of it.
std::string joined(const std::string& unit, size_t length) {
    std::string s = unit;
    while (s.size() + 1 + unit.size() <= length) (s += '+') += unit;
    return s;
}

// Long inputs: the cost per character should stay flat.
std::string sums(size_t length) {
    std::string s = "1";
    for (int i = 2; s.size() + 1 + std::to_string(i).size() <= length; ++i)
        (s += '+') += std::to_string(i);
    return s;
}

const std::vector<bench_input>& inputs() {
    static const std::vector<bench_input> list = {
        {"arithmetic", "2+3*4", "2+3*4"},
        {"parentheses", "(1+2)*(3+4)/(5-6)", "(1+2)*(3+4)/(5-6)"},
        {"calls", "sin(0.5)*cos(0.25)+sqrt(2)", "sin(0.5)*cos(0.25)+sqrt(2)"},
        // The same calls at the cost of arithmetic: "calls" less this is the time
        // of the library's sine and cosine.
        {"cheap_calls", "abs(0.5)*abs(0.25)+sqrt(2)", "abs(0.5)*abs(0.25)+sqrt(2)"},
        {"gauss", "exp(-0.5*0.5)/sqrt(2*3.14159265)", "exp(-0.5*0.5)/sqrt(2*3.14159265)"},
        {"resistors", "1/(1/4700+1/10000)", "1/(1/4700+1/10000)"},
        {"variables", "x*y+z/2", "x*y+z/2"},
        {"more_variables", "(x+1)*(y-1)/(x*y)", "(x+1)*(y-1)/(x*y)"},
        {"long_sum", long_sum(), long_sum()},
        {"reals", "-2.5e-3*1.5+0.125", "-2.5e-3*1.5+0.125"},
        {"power", "2**10-1", "2^10-1"},
        {"max", "max(x,y)*2", "max(x,y)*2"},
        {"assignment", "w=5;w*w", "w=5,w*w"},
        {"suffixes", "4k7+2M2+100n", "4700+2.2e6+100e-9"},
        {"text", "'abc'+'def'", ""},
        {"sums_1000", sums(1000), sums(1000), false},
        {"sums_4000", sums(4000), sums(4000), false},
        {"calls_1000", joined("sqrt(x)", 1000), joined("sqrt(x)", 1000), false},
        {"calls_4000", joined("sqrt(x)", 4000), joined("sqrt(x)", 4000), false},
        {"decimals_1000", joined("0.125", 1000), joined("0.125", 1000), false},
        {"decimals_4000", joined("0.125", 4000), joined("0.125", 4000), false},
    };
    return list;
}

double x_ = 1.5, y_ = 2.5, z_ = 4, w_ = 0;

// The options words the programs hand to the calculator: 7 (Pemrix's Calc box
// and tovak-cli start with it), and what tovak's window makes of it at its
// first start.
struct options_word {
    const char* name;
    uint32_t word;
};
const std::vector<options_word>& options_words() {
    static const std::vector<options_word> words = [] {
        tovak::DisplayState first_start;
        uint32_t window = 7;
        tovak::ApplyOptions(first_start, window, true);
        return std::vector<options_word>{{"options7", 7}, {"window", window}};
    }();
    return words;
}

// A calculator with the built-in library, as the programs make it.
calculator& engine(uint32_t word) {
    static std::map<uint32_t, std::unique_ptr<calculator>> made;
    std::unique_ptr<calculator>& c = made[word];
    if (!c) {
        c = std::make_unique<calculator>(7);
        c->options = word;
        c->define_real("x", x_);
        c->define_real("y", y_);
        c->define_real("z", z_);
        c->define_real("w", w_);
    }
    return *c;
}

mu::Parser& muparser() {
    static const std::unique_ptr<mu::Parser> p = [] {
        auto made = std::make_unique<mu::Parser>();
        made->DefineVar("x", &x_);
        made->DefineVar("y", &y_);
        made->DefineVar("z", &z_);
        made->DefineVar("w", &w_);
        return made;
    }();
    return *p;
}

std::vector<std::string> prefixes_of(const std::string& s) {
    std::vector<std::string> all;
    for (size_t n = 1; n <= s.size(); ++n) all.push_back(s.substr(0, n));
    return all;
}

void engine_whole(benchmark::State& state, uint32_t word, const std::string& text) {
    calculator& c = engine(word);
    for (auto _ : state) benchmark::DoNotOptimize(c.evaluate(text.c_str()));
}

void engine_prefixes(benchmark::State& state, uint32_t word,
                     const std::vector<std::string>& texts) {
    calculator& c = engine(word);
    for (auto _ : state)
        for (const std::string& t : texts) benchmark::DoNotOptimize(c.evaluate(t.c_str()));
}

double muparser_once(mu::Parser& p, const std::string& text) {
    try {
        p.SetExpr(text);
        return p.Eval();
    } catch (const mu::Parser::exception_type&) {
        return 0;
    }
}

void muparser_whole(benchmark::State& state, const std::string& text) {
    mu::Parser& p = muparser();
    for (auto _ : state) benchmark::DoNotOptimize(muparser_once(p, text));
}

void muparser_prefixes(benchmark::State& state, const std::vector<std::string>& texts) {
    mu::Parser& p = muparser();
    for (auto _ : state)
        for (const std::string& t : texts) benchmark::DoNotOptimize(muparser_once(p, t));
}

// Keeps each benchmark's processor time per iteration, for the table of ratios:
// the median when it ran repeatedly. Processor time, because a machine shared
// with other work stretches the wall-clock time of both sides unevenly.
class ratio_reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string name = r.run_name.str();
            const bool keep = r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median"
                                                              : nanoseconds.count(name) == 0;
            if (keep)
                nanoseconds[name] =
                    r.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

void print_ratios(const ratio_reporter& reporter) {
    auto time_of = [&](const std::string& name) {
        auto it = reporter.nanoseconds.find(name);
        return it == reporter.nanoseconds.end() ? 0.0 : it->second;
    };
    for (const options_word& o : options_words()) {
        std::printf("\noptions word 0x%X (%s)\n", o.word, o.name);
        std::printf("%-15s %5s | %10s %8s %10s %7s | %12s %12s %7s\n", "input", "chars",
                    "engine ns", "ns/char", "muparser", "ratio", "prefixes ns", "muparser",
                    "ratio");
        for (const bench_input& in : inputs()) {
            const std::string engine_name = std::string(o.name) + "/";
            const double e = time_of(engine_name + in.name);
            const double m = time_of(std::string("muparser/") + in.name);
            const double ep = time_of(engine_name + "prefixes/" + in.name);
            const double mp = time_of(std::string("muparser_prefixes/") + in.name);
            std::printf("%-15s %5zu | %10.1f %8.2f ", in.name, in.engine.size(), e,
                        e / static_cast<double>(in.engine.size()));
            if (m > 0)
                std::printf("%10.1f %6.1fx | ", m, m / e);
            else
                std::printf("%10s %7s | ", "-", "-");
            if (mp > 0)
                std::printf("%12.1f %12.1f %6.1fx\n", ep, mp, mp / ep);
            else
                std::printf("%12s %12s %7s\n", "-", "-", "-");
        }
    }
}

// The engine's share of the benchmark as a fixed amount of work, without timing:
// every input, whole and (where timed) as typed, in every options word, `passes`
// times. For counting instructions (valgrind --tool=callgrind), which stay the
// same from run to run where times on a shared machine do not.
int run_fixed_workload(long passes) {
    long double checksum = 0;  // of the results that are numbers: keeps the work
    auto add = [&](long double x) {
        if (x == x) checksum += x;
    };
    for (long pass = 0; pass < passes; ++pass) {
        for (const options_word& o : options_words()) {
            calculator& c = engine(o.word);
            for (const bench_input& in : inputs()) {
                add(c.evaluate(in.engine.c_str()));
                if (!in.prefixes) continue;
                for (const std::string& t : prefixes_of(in.engine)) add(c.evaluate(t.c_str()));
            }
        }
    }
    std::printf("checksum %Lg\n", checksum);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // --fixed_workload=N: the engine's inputs N times over instead of the benchmark.
    static constexpr char kFixedWorkload[] = "--fixed_workload=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFixedWorkload, sizeof kFixedWorkload - 1) == 0)
            return run_fixed_workload(std::atol(argv[i] + sizeof kFixedWorkload - 1));
    for (const bench_input& in : inputs()) {
        for (const options_word& o : options_words()) {
            const std::string engine_name = std::string(o.name) + "/";
            benchmark::RegisterBenchmark((engine_name + in.name).c_str(), engine_whole, o.word,
                                         in.engine);
            if (in.prefixes)
                benchmark::RegisterBenchmark((engine_name + "prefixes/" + in.name).c_str(),
                                             engine_prefixes, o.word, prefixes_of(in.engine));
        }
        if (in.muparser.empty()) continue;
        benchmark::RegisterBenchmark((std::string("muparser/") + in.name).c_str(), muparser_whole,
                                     in.muparser);
        if (in.prefixes)
            benchmark::RegisterBenchmark((std::string("muparser_prefixes/") + in.name).c_str(),
                                         muparser_prefixes, prefixes_of(in.muparser));
    }
    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_ratios(reporter);
    benchmark::Shutdown();
    return 0;
}
