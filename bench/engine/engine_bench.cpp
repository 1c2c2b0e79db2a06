// Evaluation speed on typical inputs and on every prefix of them as they are
// typed, side by side with muparser (SetExpr + Eval, since a keystroke pays both),
// and a table of the ratios at the end.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "tests/engine/test_library.h"

namespace {

struct bench_input {
    const char* name;
    std::string engine;    // the expression for evaluate
    std::string muparser;  // the same computation for muparser, empty when it has none
};

std::string long_sum() {
    std::string s = "1";
    for (int i = 2; i <= 69; ++i) s.append("+").append(std::to_string(i));
    return s;  // 197 characters
}

const std::vector<bench_input>& inputs() {
    static const std::vector<bench_input> list = {
        {"arithmetic", "2+3*4", "2+3*4"},
        {"parentheses", "(1+2)*(3+4)/(5-6)", "(1+2)*(3+4)/(5-6)"},
        {"calls", "sin(0.5)*cos(0.25)+sqrt(2)", "sin(0.5)*cos(0.25)+sqrt(2)"},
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
    };
    return list;
}

double x_ = 1.5, y_ = 2.5, z_ = 4, w_ = 0;

calculator& engine() {
    static const std::unique_ptr<calculator> c = [] {
        auto made = std::make_unique<calculator>(option_suffixes, test_library);
        made->define_real("x", x_);
        made->define_real("y", y_);
        made->define_real("z", z_);
        made->define_real("w", w_);
        return made;
    }();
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

void engine_whole(benchmark::State& state, const std::string& text) {
    calculator& c = engine();
    for (auto _ : state) benchmark::DoNotOptimize(c.evaluate(text.c_str()));
}

void engine_prefixes(benchmark::State& state, const std::vector<std::string>& texts) {
    calculator& c = engine();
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

// Keeps each run's time per iteration, for the table of ratios.
class ratio_reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                nanoseconds[r.benchmark_name()] =
                    r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

void print_ratios(const ratio_reporter& reporter) {
    auto time_of = [&](const std::string& name) {
        auto it = reporter.nanoseconds.find(name);
        return it == reporter.nanoseconds.end() ? 0.0 : it->second;
    };
    std::printf("\n%-15s %5s | %10s %10s %7s | %12s %12s %7s\n", "input", "chars", "engine ns",
                "muparser", "ratio", "prefixes ns", "muparser", "ratio");
    for (const bench_input& in : inputs()) {
        const double e = time_of(std::string("engine/") + in.name);
        const double m = time_of(std::string("muparser/") + in.name);
        const double ep = time_of(std::string("engine_prefixes/") + in.name);
        const double mp = time_of(std::string("muparser_prefixes/") + in.name);
        if (in.muparser.empty() || m == 0) {
            std::printf("%-15s %5zu | %10.1f %10s %7s | %12.1f %12s %7s\n", in.name,
                        in.engine.size(), e, "-", "-", ep, "-", "-");
        } else {
            std::printf("%-15s %5zu | %10.1f %10.1f %6.1fx | %12.1f %12.1f %6.1fx\n", in.name,
                        in.engine.size(), e, m, m / e, ep, mp, mp / ep);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const bench_input& in : inputs()) {
        benchmark::RegisterBenchmark((std::string("engine/") + in.name).c_str(), engine_whole,
                                     in.engine);
        benchmark::RegisterBenchmark((std::string("engine_prefixes/") + in.name).c_str(),
                                     engine_prefixes, prefixes_of(in.engine));
        if (in.muparser.empty()) continue;
        benchmark::RegisterBenchmark((std::string("muparser/") + in.name).c_str(), muparser_whole,
                                     in.muparser);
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
