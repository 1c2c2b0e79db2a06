// Helpers shared by the TRegExp tests.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "regex/regexpclass.h"

// Offsets of registers 0..17 after an Exec, {-1, -1} for a null register.
inline std::vector<std::pair<int, int>> Registers(const TRegExp& re, const char* subject) {
    std::vector<std::pair<int, int>> spans;
    const RegProgram& p = *re.program();
    for (int r = 0; r < 18; ++r) {
        int start = p.group_start[r] ? static_cast<int>(p.group_start[r] - subject) : -1;
        int end = p.group_end[r] ? static_cast<int>(p.group_end[r] - subject) : -1;
        spans.emplace_back(start, end);
    }
    return spans;
}

// The registers that are set, as "[s,e] g1[s,e] ...".
inline std::string SpansText(const TRegExp& re, const char* subject) {
    std::string out;
    auto spans = Registers(re, subject);
    for (int r = 0; r < 18; ++r) {
        if (spans[r].first < 0 && spans[r].second < 0) continue;
        if (!out.empty()) out += ' ';
        if (r > 0) out.append("g").append(std::to_string(r));
        out.append("[").append(std::to_string(spans[r].first));
        out.append(",").append(std::to_string(spans[r].second)).append("]");
    }
    return out;
}

// "none" when Exec fails, else SpansText.
inline std::string MatchText(TRegExp& re, const char* subject) {
    return re.Exec(subject) ? SpansText(re, subject) : "none";
}

// The same for a subject of the given length.
inline std::string MatchText(TRegExp& re, const char* subject, std::size_t length) {
    return re.Exec(subject, length) ? SpansText(re, subject) : "none";
}
