/*
 * Collects every match of a pattern by searching again from where the last match ended, and can
 * build the replaced text in the same pass. ListMatches converts the texts, compiles the pattern
 * and hands both to FindAllMatches, which reads the spans out of the engine's program after each
 * search.
 */
#include "apps/pemrix/all_matches.h"

#include "platform/codepage.h"
#include "regex/regexpclass.h"

namespace pemrix {

AllMatches FindAllMatches(TRegExp& re, std::string_view subject, const char* tmpl) {
    AllMatches all;
    const char* const s = subject.data();
    const std::size_t length = subject.size();
    const int groups = re.GroupCount();
    constexpr int kExpansion = static_cast<int>(kMaxText) + 1;  // as a row expands it
    std::string expansion(kExpansion, '\0');
    std::size_t copied = 0;  // the subject up to here is in `replaced`
    for (std::size_t from = 0; from <= length && re.ExecFrom(s, length, from);) {
        const RegProgram& p = *re.program();
        const auto start = static_cast<std::size_t>(p.group_start[0] - s);
        const auto end = static_cast<std::size_t>(p.group_end[0] - s);
        FoundMatch match{{static_cast<int>(start), static_cast<int>(end - start)}, {}};
        // A group outside the match has a null pointer, so offsets are taken only when both ends
        // are set. Its entry is pushed all the same, which keeps groups[g - 1] the entry of group
        // g.
        for (int g = 1; g <= groups; ++g) {
            GroupCapture capture{g, p.group_start[g] != nullptr && p.group_end[g] != nullptr, {}};
            if (capture.tookPart)
                capture.span = {static_cast<int>(p.group_start[g] - s),
                                static_cast<int>(p.group_end[g] - p.group_start[g])};
            match.groups.push_back(capture);
        }
        all.matches.push_back(std::move(match));
        if (tmpl != nullptr) {
            // The gap starts at `copied`, not at `from`, so a character stepped over after an
            // empty match survives: "x*" replaced by "-" over "abc" gives "-a-b-c-".
            all.replaced.append(subject.substr(copied, start - copied));
            const int n = re.Substitute(tmpl, expansion.data(), kExpansion);
            all.replacedStretches.push_back({static_cast<int>(all.replaced.size()), n});
            all.replaced.append(expansion.data(), static_cast<std::size_t>(n));
            copied = end;
        }
        from = end > start ? end : end + 1;
    }
    if (tmpl != nullptr) all.replaced.append(subject.substr(copied));
    return all;
}

MatchList ListMatches(const std::string& source, const std::string& pattern,
                      const std::string* replace) {
    MatchList list;
    TRegExp re(EngineBytes(pattern).c_str());
    if (!re.program()) return list;
    list.compiled = true;
    const std::string subject = EngineBytes(source);
    const std::string tmpl = replace ? EngineBytes(*replace) : std::string();
    // An empty replacement deletes the matches, while a null one turns replacing off.
    list.all = FindAllMatches(re, subject, replace ? tmpl.c_str() : nullptr);
    list.all.replaced = codepage::ansi_to_utf8(list.all.replaced);  // one character per byte
    return list;
}

}  // namespace pemrix
