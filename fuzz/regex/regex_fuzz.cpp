// Fuzz target for TRegExp: compiles an arbitrary pattern, searches an arbitrary
// subject and expands an arbitrary template at small capacities.
//
// Input: one byte choosing the capacity, then pattern '\0' subject '\0'
// template (missing parts are empty). The subject is also searched with its
// length given, alone and with a zero byte and the template after it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "regex/regexpclass.h"

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Registers 0..17 as offsets, -1 for null.
std::string Snapshot(const TRegExp& re, const char* subject, bool matched) {
    if (!matched) return "none";
    std::string out;
    for (int r = 0; r < 18; ++r) {
        const char* s = re.program()->group_start[r];
        const char* e = re.program()->group_end[r];
        out +=
            std::to_string(s ? s - subject : -1) + "," + std::to_string(e ? e - subject : -1) + ";";
    }
    return out;
}

void CheckRegisters(const TRegExp& re, const char* subject, std::size_t length) {
    const RegProgram& p = *re.program();
    Check(p.group_start[0] != nullptr && p.group_end[0] != nullptr, "register 0 set");
    for (int r = 0; r < 18; ++r) {
        const char* s = p.group_start[r];
        const char* e = p.group_end[r];
        Check((s == nullptr) == (e == nullptr), "register half set");
        if (s == nullptr) continue;
        Check(s >= subject && e <= subject + length && s <= e, "register inside subject");
    }
}

void CheckSubstitute(const TRegExp& re, const char* tmpl, int capacity) {
    char* out = static_cast<char*>(std::malloc(static_cast<std::size_t>(capacity)));
    int length = re.Substitute(tmpl, out, capacity);
    Check(length >= 0 && length <= capacity - 1, "length below capacity");
    Check(std::strlen(out) == static_cast<std::size_t>(length), "terminated at its length");
    Check(re.Substitute(tmpl, nullptr, capacity) == length, "counting gives the same length");
    std::free(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int small_capacity = 1 + data[0] % 24;
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string parts[3];
    for (int i = 0, start = 0; i < 3; ++i) {
        std::size_t zero = rest.find('\0', static_cast<std::size_t>(start));
        if (zero == std::string::npos) {
            parts[i] = rest.substr(static_cast<std::size_t>(start));
            break;
        }
        parts[i] = rest.substr(static_cast<std::size_t>(start), zero - start);
        start = static_cast<int>(zero) + 1;
    }
    const std::string& pattern = parts[0];
    const std::string& subject = parts[1];
    const std::string& tmpl = parts[2];

    TRegExp re(pattern.c_str());
    Check((re.status() == 0) == (re.program() != nullptr), "program iff status 0");
    Check(re.ErrorText() != nullptr, "message");
    if (re.program() == nullptr) {
        Check(!re.Exec(subject.c_str()) && re.status() == 2, "Exec without a program");
        char out[4] = "xyz";
        Check(re.Substitute(tmpl.c_str(), out, 4) == 0 && out[0] == 0, "empty substitution");
        return 0;
    }
    Check(re.program()->code[0] == 0x9C, "magic byte");

    bool matched = re.Exec(subject.c_str());
    Check(re.status() == 0, "a compiled program never meets a damaged node");
    if (matched) CheckRegisters(re, subject.c_str(), subject.size());
    const std::string found = Snapshot(re, subject.c_str(), matched);
    CheckSubstitute(re, tmpl.c_str(), small_capacity);
    CheckSubstitute(re, tmpl.c_str(), 4096);

    // The failure memory must not change the result.
    TRegExp remembering(pattern.c_str());
    remembering.SetMemoThreshold(0);
    bool again = remembering.Exec(subject.c_str());
    Check(Snapshot(remembering, subject.c_str(), again) == found, "same result with memory on");

    // Nor must the filters that skip start positions.
    TRegExp unfiltered(pattern.c_str());
    unfiltered.SetStartFilters(false);
    bool plain = unfiltered.Exec(subject.c_str());
    Check(Snapshot(unfiltered, subject.c_str(), plain) == found, "same result without filters");

    // Nor the step tables that pass over the nodes that do nothing, with the
    // failure memory on and off.
    for (const long threshold : {-1L, 0L}) {
        TRegExp stepwise(pattern.c_str());
        stepwise.SetStepTables(false);
        stepwise.SetMemoThreshold(threshold);
        const bool walked = stepwise.Exec(subject.c_str());
        Check(Snapshot(stepwise, subject.c_str(), walked) == found,
              "same result without step tables");
    }

    // Given its length, the subject needs no terminator: in a block of exactly
    // its size (the sanitizer catches a read past it) the search finds the same.
    std::unique_ptr<char[]> exact(new char[subject.size()]);
    std::memcpy(exact.get(), subject.data(), subject.size());
    TRegExp counted(pattern.c_str());
    const bool counted_match = counted.Exec(exact.get(), subject.size());
    Check(Snapshot(counted, exact.get(), counted_match) == found, "same result with the length");

    // A zero byte inside a counted subject is an ordinary character: the filters
    // must treat it as the plain search does.
    const std::string zeroed = subject + '\0' + tmpl;
    TRegExp with_zero(pattern.c_str());
    const bool zero_match = with_zero.Exec(zeroed.data(), zeroed.size());
    TRegExp with_zero_plain(pattern.c_str());
    with_zero_plain.SetStartFilters(false);
    const bool zero_plain = with_zero_plain.Exec(zeroed.data(), zeroed.size());
    Check(Snapshot(with_zero, zeroed.data(), zero_match) ==
              Snapshot(with_zero_plain, zeroed.data(), zero_plain),
          "same result with a zero byte inside, with and without filters");
    return 0;
}
