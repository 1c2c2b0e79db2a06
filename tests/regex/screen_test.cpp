// Each screen has a baseline body and an AVX2 body, and the engine runs only
// the one this processor picks. Here both are called directly (the AVX2 body
// where the processor has it) and compared with a plain byte-by-byte search
// for the block each must return, on random hays with the sought bytes planted
// at random places, near block edges and nowhere. Every hay sits in a block of
// exactly the bytes the screen may read, so the sanitizer build catches a load
// past them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "regex/regexpcpu.h"
#include "regex/regexpfind.h"
#include "regex/regexpscan.h"

namespace {

using PairScreen = std::size_t (*)(const unsigned char*, std::size_t, std::size_t, std::size_t,
                                   std::size_t, unsigned char, unsigned char);
using RangeScreen = std::size_t (*)(const unsigned char*, std::size_t, std::size_t,
                                    const unsigned char*, const unsigned char*, int);

struct Build {
    const char* name;
    PairScreen pair;
    RangeScreen ranges;
    bool needs_avx2;
};

const Build kBuilds[] = {
    {"Default", regexp_find::SkipBlocksWithoutPairDefault, regexp_scan::SkipBlocksInRangesDefault,
     false},
    {"Avx2", regexp_find::SkipBlocksWithoutPairAvx2, regexp_scan::SkipBlocksInRangesAvx2, true},
};

void PrintTo(const Build& build, std::ostream* out) {
    *out << build.name;
}

class RegExpScreens : public testing::TestWithParam<Build> {
  protected:
    void SetUp() override {
        if (GetParam().needs_avx2 && !regexp_cpu::HasAvx2())
            GTEST_SKIP() << "this processor has no AVX2: its body cannot run here";
    }
};

// The first block from i (block by block) holding a position p with byte_a at
// p + a and byte_b at p + b, or the first block that does not fit below starts.
std::size_t PlainPairBlock(const std::vector<unsigned char>& hay, std::size_t i, std::size_t starts,
                           std::size_t a, std::size_t b, unsigned char byte_a,
                           unsigned char byte_b) {
    for (; i + regexp_find::kBlock <= starts; i += regexp_find::kBlock)
        for (std::size_t p = i; p < i + regexp_find::kBlock; ++p)
            if (hay[p + a] == byte_a && hay[p + b] == byte_b) return i;
    return i;
}

TEST_P(RegExpScreens, PairScreenAgreesWithAPlainSearch) {
    std::mt19937 rng(64);
    const std::string alphabets[] = {"ab", "xyz\x01", std::string("\0\xff\x80 ", 4)};
    int found_inside = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string& alphabet = alphabets[round % 3];
        const std::size_t a = rng() % 8;
        std::size_t b = rng() % 8;
        if (b == a) b = a + 1;
        const std::size_t starts = rng() % 400;
        std::vector<unsigned char> hay(starts + std::max(a, b));
        // Mostly one byte, so that the pair is rare unless planted.
        for (auto& c : hay)
            c = static_cast<unsigned char>(rng() % 8 == 0 ? alphabet[rng() % alphabet.size()]
                                                          : alphabet[0]);
        const auto byte_a = static_cast<unsigned char>(alphabet[1 + rng() % (alphabet.size() - 1)]);
        const auto byte_b = static_cast<unsigned char>(alphabet[rng() % alphabet.size()]);
        if (starts > 0 && rng() % 2 == 0) {
            // Plant the pair, often at the first or last position of a block.
            std::size_t p = rng() % starts;
            if (rng() % 2 == 0)
                p = p / regexp_find::kBlock * regexp_find::kBlock + (rng() % 2) * 63;
            p = std::min(p, starts - 1);
            hay[p + a] = byte_a;
            hay[p + b] = byte_b;
        }
        const std::size_t from = starts > 0 && rng() % 3 == 0 ? rng() % starts : 0;
        const std::size_t expected = PlainPairBlock(hay, from, starts, a, b, byte_a, byte_b);
        found_inside += expected + regexp_find::kBlock <= starts;
        ASSERT_EQ(GetParam().pair(hay.data(), from, starts, a, b, byte_a, byte_b), expected)
            << "round " << round << " a " << a << " b " << b << " starts " << starts;
    }
    EXPECT_GT(found_inside, 2000);  // blocks that hold the pair, not just the tail
}

struct Range {
    unsigned char lo, width;
};

// The first block from i holding a byte outside every range, or the first
// block that does not fit below limit.
std::size_t PlainRangeBlock(const std::vector<unsigned char>& s, std::size_t i, std::size_t limit,
                            const std::vector<Range>& ranges) {
    for (; i + regexp_scan::kBlock <= limit; i += regexp_scan::kBlock)
        for (std::size_t p = i; p < i + regexp_scan::kBlock; ++p)
            if (std::none_of(ranges.begin(), ranges.end(),
                             [&](Range r) { return s[p] >= r.lo && s[p] - r.lo <= r.width; }))
                return i;
    return i;
}

TEST_P(RegExpScreens, RangeScreenAgreesWithAPlainSearch) {
    std::mt19937 rng(128);
    int found_inside = 0;
    for (int round = 0; round < 20000; ++round) {
        // Up to three ranges anywhere in 0..255, the edges included.
        std::vector<Range> ranges(rng() % (regexp_scan::kMaxRanges + 1));
        for (Range& r : ranges) {
            const unsigned lo = rng() % 4 == 0 ? (rng() % 2) * 255 : rng() % 256;
            r = {static_cast<unsigned char>(lo), static_cast<unsigned char>(rng() % (256 - lo))};
            if (rng() % 3 == 0) r.width = 0;
        }
        const std::size_t limit = rng() % 500;
        std::vector<unsigned char> s(limit);
        // Bytes of the ranges (their edges often), with now and then one outside.
        for (auto& c : s) {
            if (ranges.empty() || rng() % 300 == 0) {
                c = static_cast<unsigned char>(rng() % 256);
                continue;
            }
            const Range r = ranges[rng() % ranges.size()];
            const unsigned offset = rng() % 2 ? r.width * (rng() % 2) : rng() % (r.width + 1u);
            c = static_cast<unsigned char>(r.lo + offset);
        }
        const std::size_t from = limit > 0 && rng() % 3 == 0 ? rng() % limit : 0;
        const std::size_t expected = PlainRangeBlock(s, from, limit, ranges);
        found_inside += expected + regexp_scan::kBlock <= limit;
        unsigned char lo[regexp_scan::kMaxRanges] = {};
        unsigned char width[regexp_scan::kMaxRanges] = {};
        for (std::size_t k = 0; k < ranges.size(); ++k) {
            lo[k] = ranges[k].lo;
            width[k] = ranges[k].width;
        }
        ASSERT_EQ(
            GetParam().ranges(s.data(), from, limit, lo, width, static_cast<int>(ranges.size())),
            expected)
            << "round " << round << " ranges " << ranges.size() << " limit " << limit;
    }
    EXPECT_GT(found_inside, 2000);  // blocks with a byte outside, not just the tail
}

INSTANTIATE_TEST_SUITE_P(EachBuild, RegExpScreens, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<Build>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
