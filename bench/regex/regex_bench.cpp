// Compile + search (what the tester pays per keystroke) and search alone, for
// TRegExp and its peers, on 4095-byte subjects.
//
// Benchmarks are named "w<NN>/<engine>/<compile+search|search>" with the
// workload as their label; the
// counter "matched" is 1 when the engine found a match and "gave_up" is 1 when
// it stopped with an error (PCRE2's match limit, std::regex's complexity
// limit). run_ratios.py runs each engine in its own process with a time limit,
// so that a stalling or crashing peer cannot take the others down.
#include <benchmark/benchmark.h>
#include <regex.h>

// pcre2.h needs the code unit width set before it is included: with 8, the plain names such as
// pcre2_compile mean the byte-string functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <re2/re2.h>

#include <boost/regex.hpp>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "bench/regex/regex_workloads.h"
#include "regex/regexpclass.h"

namespace {

using regex_bench::Workload;

// One engine: compile, search, and report whether it matched or gave up.
class Engine {
  public:
    // Engines are owned and deleted through unique_ptr<Engine>, so the destructor has to be
    // virtual.
    virtual ~Engine() = default;
    // Search may follow only a Compile that returned true; on false the benchmarks report an error
    // and do not search.
    virtual bool Compile(const std::string& pattern) = 0;
    virtual int Search(const std::string& subject) = 0;  // 1 match, 0 none, -1 gave up
    // Drops the compiled pattern so that Compile can be called again. CompileAndSearch calls it
    // inside the timed loop, so its cost counts there.
    virtual void Free() = 0;
};

// TRegExp given the subject's length, as Pemrix calls it (and as every peer
// here is called), or finding the length itself in a zero-terminated subject.
class TRegExpEngine : public Engine {
  public:
    explicit TRegExpEngine(bool counted) : counted_(counted) {}
    bool Compile(const std::string& p) override {
        re_ = std::make_unique<TRegExp>(p.c_str());
        return re_->status() == 0;
    }
    int Search(const std::string& s) override {
        // The uncounted call relies on the terminating zero of c_str(). Exec's result is only
        // tested for truth, so this engine never reports -1.
        return (counted_ ? re_->Exec(s.data(), s.size()) : re_->Exec(s.c_str())) ? 1 : 0;
    }
    void Free() override { re_.reset(); }

  private:
    bool counted_;
    std::unique_ptr<TRegExp> re_;
};

class Pcre2Engine : public Engine {
  public:
    explicit Pcre2Engine(bool jit) : jit_(jit) {}
    bool Compile(const std::string& p) override {
        int error;
        PCRE2_SIZE offset;
        // The options let a dot match a newline and let $ match only at the very end, not before a
        // last newline.
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(p.data()), p.size(),
                              PCRE2_DOTALL | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr);
        if (code_ == nullptr) return false;
        // Once this succeeds, pcre2_match uses the machine code by itself, so Search is the same
        // with and without JIT.
        if (jit_ && pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) != 0) return false;
        // Sized from the pattern, the match data has room for every group, so a match cannot
        // return 0, PCRE2's sign of too few slots.
        data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
        return true;
    }
    int Search(const std::string& s) override {
        int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, data_,
                             nullptr);
        // A match returns one more than the highest group that was set, so at least 1. Negative
        // codes other than NOMATCH, such as the match limit, become -1.
        return rc > 0 ? 1 : rc == PCRE2_ERROR_NOMATCH ? 0 : -1;
    }
    void Free() override {
        pcre2_match_data_free(data_);
        pcre2_code_free(code_);
        data_ = nullptr;
        code_ = nullptr;
    }

  private:
    bool jit_;
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
};

class Re2Engine : public Engine {
  public:
    bool Compile(const std::string& p) override {
        RE2::Options options;
        options.set_dot_nl(true);
        // Keeps RE2 from logging bad patterns; ok() reports them.
        options.set_log_errors(false);
        re_ = std::make_unique<RE2>(p, options);
        // One extra slot for the whole match, which RE2 puts first: "(a|b)*c" has 1 group and gets
        // 2 slots. For a bad pattern the count is -1 and the size comes out as 0.
        groups_.resize(static_cast<std::size_t>(re_->NumberOfCapturingGroups()) + 1);
        return re_->ok();
    }
    int Search(const std::string& s) override {
        // Asks for the position of every group, which can cost RE2 more than a plain yes or no.
        // The result is a bool, so -1 never arises.
        return re_->Match(s, 0, s.size(), RE2::UNANCHORED, groups_.data(),
                          static_cast<int>(groups_.size()))
                   ? 1
                   : 0;
    }
    void Free() override { re_.reset(); }

  private:
    std::unique_ptr<RE2> re_;
    std::vector<re2::StringPiece> groups_;
};

class StdRegexEngine : public Engine {
  public:
    bool Compile(const std::string& p) override {
        try {
            re_ = std::make_unique<std::regex>(p, std::regex::ECMAScript);
        } catch (const std::regex_error&) {
            return false;
        }
        return true;
    }
    int Search(const std::string& s) override {
        try {
            // The groups are stored in match_ as iterators into s, so they are valid only as long
            // as the subject lives unchanged.
            return std::regex_search(s, match_, *re_) ? 1 : 0;
        } catch (const std::regex_error&) {
            return -1;
        }
    }
    void Free() override { re_.reset(); }

  private:
    std::unique_ptr<std::regex> re_;
    std::smatch match_;
};

class BoostEngine : public Engine {
  public:
    bool Compile(const std::string& p) override {
        try {
            // mod_s makes a dot match a newline, as the options do for PCRE2 and RE2.
            re_ = std::make_unique<boost::regex>(p, boost::regex::perl | boost::regex::mod_s);
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
    int Search(const std::string& s) override {
        try {
            // match_single_line keeps ^ and $ from matching at newlines inside the subject.
            return boost::regex_search(s, match_, *re_, boost::match_single_line) ? 1 : 0;
        } catch (const std::exception&) {  // too complex, or out of stack
            return -1;
        }
    }
    void Free() override { re_.reset(); }

  private:
    std::unique_ptr<boost::regex> re_;
    boost::smatch match_;
};

class GlibcEngine : public Engine {
  public:
    bool Compile(const std::string& p) override {
        // The outcome is kept for Free, since a regex_t may be passed to regfree only after a
        // successful regcomp.
        compiled_ = regcomp(&re_, p.c_str(), REG_EXTENDED) == 0;
        return compiled_;
    }
    int Search(const std::string& s) override {
        // Room for the whole match and 17 groups; regexec leaves out the positions of groups
        // beyond that.
        regmatch_t m[18];
        // regexec takes no length here, so the subject ends at its first zero byte.
        int rc = regexec(&re_, s.c_str(), 18, m, 0);
        return rc == 0 ? 1 : rc == REG_NOMATCH ? 0 : -1;
    }
    void Free() override {
        if (compiled_) regfree(&re_);
        // Cleared so that a second Free does not release the same pattern twice.
        compiled_ = false;
    }

  private:
    regex_t re_{};
    bool compiled_ = false;
};

// A name that matches none of the tests gives the glibc engine, so a misspelt name in main's list
// would silently measure glibc.
std::unique_ptr<Engine> MakeEngine(const std::string& name) {
    if (name == "TRegExp") return std::make_unique<TRegExpEngine>(true);
    if (name == "TRegExp-cstr") return std::make_unique<TRegExpEngine>(false);
    if (name == "Boost") return std::make_unique<BoostEngine>();
    if (name == "PCRE2") return std::make_unique<Pcre2Engine>(false);
    if (name == "PCRE2-JIT") return std::make_unique<Pcre2Engine>(true);
    if (name == "RE2") return std::make_unique<Re2Engine>();
    if (name == "std::regex") return std::make_unique<StdRegexEngine>();
    return std::make_unique<GlibcEngine>();
}

void CompileAndSearch(benchmark::State& state, const Workload& w, const std::string& engine) {
    auto e = MakeEngine(engine);
    int result = 0;
    // The engine object is made once, outside the timing; compiling, searching and freeing are all
    // timed.
    for (auto _ : state) {
        if (!e->Compile(w.pattern)) {
            state.SkipWithError("does not compile");
            // After SkipWithError the loop has to be left at once. The result is then still 0 if
            // the first compile failed, so both counters read 0.
            break;
        }
        result = e->Search(w.subject);
        e->Free();
        benchmark::DoNotOptimize(result);
    }
    // Taken from the last iteration; pattern and subject are the same in all of them.
    state.counters["matched"] = result == 1;
    state.counters["gave_up"] = result < 0;
    state.SetLabel(w.name);
}

void SearchOnly(benchmark::State& state, const Workload& w, const std::string& engine) {
    auto e = MakeEngine(engine);
    // Compiled once, before the timing starts. What an engine builds lazily and keeps, such as
    // RE2's automaton states, is therefore shared by the later searches.
    if (!e->Compile(w.pattern)) {
        state.SkipWithError("does not compile");
        return;
    }
    int result = 0;
    for (auto _ : state) {
        result = e->Search(w.subject);
        benchmark::DoNotOptimize(result);
    }
    e->Free();
    state.counters["matched"] = result == 1;
    state.counters["gave_up"] = result < 0;
    state.SetLabel(w.name);
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<Workload> workloads = regex_bench::Workloads();
    // These strings are both MakeEngine's keys and the middle part of the benchmark names, so a
    // change here needs the same change there.
    const char* engines[] = {"TRegExp", "TRegExp-cstr", "PCRE2",      "PCRE2-JIT",
                             "RE2",     "Boost",        "std::regex", "glibc"};
    for (std::size_t i = 0; i < workloads.size(); ++i) {
        const Workload& w = workloads[i];
        for (const char* engine : engines) {
            // Plain names keep benchmark filters simple; the label names the workload.
            std::string name = "w";
            // Adding 100 and dropping the first digit pads to two digits: 7 gives "107", then
            // "07". This holds for up to 100 workloads; index 100 would give "00" again.
            name.append(std::to_string(100 + i).substr(1)).append("/").append(engine);
            benchmark::RegisterBenchmark((name + "/compile+search").c_str(), CompileAndSearch, w,
                                         std::string(engine))
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((name + "/search").c_str(), SearchOnly, w,
                                         std::string(engine))
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // Takes the library's own flags out of argv. A filter such as "/PCRE2/", with both slashes,
    // selects that engine without PCRE2-JIT.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
