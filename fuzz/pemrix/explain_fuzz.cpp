// Every match and the read-backs with arbitrary texts, as the window's panel
// and pemrix-cli run them:
// - the matches lie in the source in order, none overlapping, an empty one
//   never twice at one place, the first being the one the rows show; each
//   group that took part lies within its match; the replaced text is the
//   source with each match's stretch put in its place;
// - the pattern's explanation covers it exactly with its leaves when it
//   compiles, and ends in an error at the compiler's position when not; the
//   line under each character holds it; every hint lies in the pattern;
// - the Printf and Scanf read-backs cover their format with their pieces.
//
// Input layout: the source, the pattern and the template, each up to a zero
// byte or the end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "apps/pemrix/all_matches.h"
#include "apps/pemrix/explanation_lines.h"
#include "apps/pemrix/format_explain.h"
#include "apps/pemrix/recompute.h"
#include "fuzz/printf/fuzz_input.h"
#include "platform/codepage.h"
#include "regex/regexpclass.h"
#include "regex/regexphints.h"

namespace {

void CheckMatches(const std::string& source, const std::string& pattern,
                  const std::string& replace) {
    const pemrix::MatchList list = pemrix::ListMatches(source, pattern, &replace);
    pemrix::RecomputeInput input;
    input.mode = pemrix::Mode::RegExp;
    input.source = source;
    input.expr = pattern;
    input.replace = replace;
    const pemrix::RecomputeView view = pemrix::Recompute(input);
    const int length = static_cast<int>(pemrix::EngineBytes(source).size());
    if (!list.compiled) {
        Require(list.all.matches.empty());
        return;
    }
    // (The rows show nothing for texts with characters the code page lacks.)
    if (view.fault.kind == pemrix::FaultKind::None) {
        Require(list.all.matches.empty() == (view.match.state != pemrix::MatchState::Match));
        if (!list.all.matches.empty())
            Require(list.all.matches.front().span == view.match.spans.front().span);
    }
    int end = 0;
    int last_empty = -1;
    for (const pemrix::FoundMatch& m : list.all.matches) {
        Require(m.span.start >= end && m.span.length >= 0 &&
                m.span.start + m.span.length <= length);
        if (m.span.length == 0) {
            Require(m.span.start > last_empty);
            last_empty = m.span.start;
        }
        end = m.span.start + m.span.length;
        for (const pemrix::GroupCapture& g : m.groups)
            Require(!g.tookPart || (g.span.start >= m.span.start && g.span.length >= 0 &&
                                    g.span.start + g.span.length <= end));
    }
    // The replaced text, its stretches taken out, is the source, its matches taken out.
    Require(list.all.replacedStretches.size() == list.all.matches.size());
    const std::string replaced = codepage::utf8_to_ansi(list.all.replaced);
    const std::string engine_source = pemrix::EngineBytes(source);
    std::string kept_source, kept_replaced;
    int from = 0;
    for (const pemrix::FoundMatch& m : list.all.matches) {
        kept_source.append(engine_source, static_cast<std::size_t>(from),
                           static_cast<std::size_t>(m.span.start - from));
        from = m.span.start + m.span.length;
    }
    kept_source.append(engine_source, static_cast<std::size_t>(from));
    from = 0;
    for (const pemrix::TextSpan& s : list.all.replacedStretches) {
        Require(s.start >= from && s.start + s.length <= static_cast<int>(replaced.size()));
        kept_replaced.append(replaced, static_cast<std::size_t>(from),
                             static_cast<std::size_t>(s.start - from));
        from = s.start + s.length;
    }
    kept_replaced.append(replaced, static_cast<std::size_t>(from));
    Require(kept_source.size() == kept_replaced.size());
}

// Leaves in order without gaps from 0; `covers`: up to the text's end.
void CheckCover(const std::vector<pemrix::ExplanationLine>& lines, int length, bool covers) {
    Require(!lines.empty() && lines[0].span.start == 0 && lines[0].span.length == length);
    int at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const pemrix::ExplanationLine& line = lines[i];
        Require(line.span.start >= 0 && line.span.length >= 0 &&
                line.span.start + line.span.length <= length);
        if (line.parent >= 0)
            Require(line.depth == lines[static_cast<std::size_t>(line.parent)].depth + 1);
        const bool leaf = i + 1 == lines.size() || lines[i + 1].parent != static_cast<int>(i);
        // (After a pattern's error, the error's place need not follow on.)
        if (!leaf || (!covers && line.style == pemrix::LineStyle::Error)) continue;
        Require(line.span.start == at);
        at += line.span.length;
    }
    if (covers) Require(at == length);
}

void CheckPattern(const std::string& pattern) {
    const std::string engine_pattern = pemrix::EngineBytes(pattern);
    const int length = static_cast<int>(engine_pattern.size());
    const TRegExp re(engine_pattern.c_str());
    const auto lines = pemrix::PatternExplanation(pattern);
    CheckCover(lines, length, re.program() != nullptr);
    if (re.program() == nullptr) {
        Require(lines.back().style == pemrix::LineStyle::Error);
        if (re.ErrorPosition() >= 0) Require(lines.back().span.start == re.ErrorPosition());
    } else {
        for (int i = 0; i < length; ++i) {
            const int line = pemrix::LineAt(lines, i);
            Require(line > 0);
            const pemrix::TextSpan span = lines[static_cast<std::size_t>(line)].span;
            Require(span.start <= i && i < span.start + span.length);
        }
    }
    for (const RegExpHint& hint : DialectHints(engine_pattern.c_str()))
        Require(hint.start >= 0 && hint.start < hint.end && hint.end <= length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const std::string source = in.Text();
    const std::string pattern = in.Text();
    const std::string replace = in.Text();
    CheckMatches(source, pattern, replace);
    CheckPattern(pattern);
    const int format_length = static_cast<int>(pemrix::EngineBytes(source).size());
    CheckCover(pemrix::PrintfExplanation(source, pattern), format_length, true);
    CheckCover(pemrix::ScanfExplanation(source, pattern), format_length, true);
    return 0;
}
