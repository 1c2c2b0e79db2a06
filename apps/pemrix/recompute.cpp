#include "apps/pemrix/recompute.h"

#include <algorithm>

#include "apps/pemrix/print_values.h"
#include "apps/pemrix/scan_values.h"
#include "engine/calculator.h"
#include "formats/strutils.h"
#include "platform/codepage.h"
#include "regex/regexpclass.h"

namespace pemrix {
namespace {

// Row captions and templates as the form holds them; backslashes are literal.
struct RowText {
    const char* caption;
    const char* tmpl;
};

constexpr RowText kRows[kRowCount] = {
    {"Res:", ""},    {"&&:", "&"},    {"\\0:", "\\0"}, {"\\1:", "\\1"}, {"\\2:", "\\2"},
    {"\\3:", "\\3"}, {"\\4:", "\\4"}, {"\\5:", "\\5"}, {"\\6:", "\\6"}, {"\\7:", "\\7"},
    {"\\8:", "\\8"}, {"\\9:", "\\9"}, {"\\A:", "\\A"}, {"\\B:", "\\B"}, {"\\C:", "\\C"},
    {"\\D:", "\\D"}, {"\\E:", "\\E"}, {"\\F:", "\\F"},
};

// The Calc box's options word; the hint bits the engine sets later stay as they are.
constexpr uint32_t kCalculatorOptions = option_suffixes | option_ignore_case | option_forced_float;
static_assert(kCalculatorOptions == 22);

constexpr int kBufferSize = static_cast<int>(kMaxText) + 1;

std::string CutEngineText(std::string text) {
    text.resize(std::min({text.size(), kMaxText, text.find('\0')}));
    return text;
}

// The characters of the boxes that the code page lacks, where they stand.
struct MissingCharacters {
    std::vector<FaultMark> marks;
    std::vector<codepage::Unrepresentable> distinct;  // in the order of their first appearance
};

// A box text as the engine reads it: the code page's bytes (a stray byte as it
// is), at most kMaxText, ending at a zero byte as every zero-terminated reading
// of it would; noting the characters that the code page lacks.
std::string EngineText(const std::string& utf8, Box box, MissingCharacters& missing) {
    const codepage::AnsiText converted = codepage::utf8_to_ansi_strict(utf8);
    std::string text = CutEngineText(converted.bytes);
    for (const codepage::Unrepresentable& lacking : converted.unrepresentable) {
        const std::size_t position = lacking.column - 1;  // one byte per character
        if (position >= text.size()) break;
        missing.marks.push_back({box, {static_cast<int>(position), 1}});
        if (std::none_of(missing.distinct.begin(), missing.distinct.end(),
                         [&](const codepage::Unrepresentable& seen) {
                             return seen.code_point == lacking.code_point;
                         }))
            missing.distinct.push_back(lacking);
    }
    return text;
}

// "Code page 1252 lacks Ω (U+03A9) and ж (U+0436): they cannot take part in
// matching", naming at most five characters.
std::string MissingMessage(const MissingCharacters& missing, Mode mode) {
    constexpr std::size_t kNamed = 5;
    std::string message = text_printf("Code page %i lacks ", codepage::ansi_code_page());
    const std::size_t named = std::min(missing.distinct.size(), kNamed);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) message += i + 1 == named && named == missing.distinct.size() ? " and " : ", ";
        message += missing.distinct[i].utf8;
        message += text_printf(" (U+%04X)", static_cast<unsigned>(missing.distinct[i].code_point));
    }
    if (named < missing.distinct.size())
        message += text_printf(" and %zu more", missing.distinct.size() - named);
    const bool one = missing.distinct.size() == 1;
    const char* use = mode == Mode::RegExp   ? "matching"
                      : mode == Mode::Printf ? "formatting"
                                             : "scanning";
    return message + text_printf(": %s cannot take part in %s", one ? "it" : "they", use);
}

std::string RowValue(const std::string& engineText) {
    return codepage::ansi_to_utf8(engineText.substr(0, kMaxText));
}

// The mark of an engine's stopping place in a text of `length` characters.
void MarkPosition(Fault& fault, Box box, int position, std::size_t length) {
    fault.position = position;
    if (position < 0 || length == 0) return;
    const int last = static_cast<int>(length) - 1;
    fault.marks.push_back({box, {std::min(position, last), 1}});
}

// The captions, the controls and the rows that the mode shows; their values
// empty.
void ShowMode(Mode mode, RecomputeView& view) {
    const bool regExp = mode == Mode::RegExp;
    view.sourceCaption = regExp ? "Source:" : "Format";
    view.exprCaption = regExp ? "RegExp:" : mode == Mode::Printf ? "Parameters" : "Data";
    view.replaceShown = regExp;
    view.calcShown = !regExp;
    view.rowGrid = regExp;
    for (int row = 0; row < kRowCount; ++row) view.rows[row].shown = regExp || row == 0;
}

void RegExpMode(const std::string& source, const std::string& pattern, const std::string& replace,
                RecomputeView& view) {
    TRegExp re(pattern.c_str());
    if (!re.program()) {
        view.rows[0].value = RowValue(re.ErrorText());
        view.fault.kind = FaultKind::Pattern;
        view.fault.message = view.rows[0].value;
        MarkPosition(view.fault, Box::Expr, re.ErrorPosition(), pattern.size());
        return;
    }
    if (!re.Exec(source.data(), source.size())) {
        view.match.state = MatchState::NoMatch;
        return;
    }
    view.match.state = MatchState::Match;
    const RegProgram& program = *re.program();
    for (int group = 0; group < 18; ++group) {
        if (!program.group_start[group] || !program.group_end[group]) continue;
        const auto start = static_cast<int>(program.group_start[group] - source.data());
        const auto end = static_cast<int>(program.group_end[group] - source.data());
        view.match.spans.push_back({group, {start, end - start}});
    }
    char buffer[kBufferSize];
    for (int row = 0; row < kRowCount; ++row) {
        re.Substitute(row == 0 ? replace.c_str() : kRows[row].tmpl, buffer, kBufferSize);
        view.rows[row].value = RowValue(buffer);
    }
}

void PrintfMode(const std::string& format, const std::string& parameters, calculator* engine,
                RecomputeView& view) {
    ParameterError error;
    view.rows[0].value = RowValue(PrintValues(format.c_str(), parameters.c_str(), engine, &error));
    if (error.index < 0) return;
    view.fault.kind = FaultKind::Parameter;
    view.fault.message =
        text_printf("Parameter %i: ", error.index + 1) + codepage::ansi_to_utf8(error.message);
    MarkPosition(view.fault, Box::Expr, static_cast<int>(error.offset), parameters.size());
}

}  // namespace

std::string EngineBytes(std::string_view utf8) {
    return CutEngineText(codepage::utf8_to_ansi_strict(utf8).bytes);
}

const char* RowCaption(int row) {
    return kRows[row].caption;
}

const char* RowTemplate(int row) {
    return kRows[row].tmpl;
}

std::string ShownCaption(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (++i == caption.size()) break;  // a trailing marker marks nothing
        }
        shown += caption[i];
    }
    return shown;
}

std::unique_ptr<calculator> MakeCalculator() {
    auto calc = std::make_unique<calculator>(7);
    calc->options = kCalculatorOptions;
    return calc;
}

RecomputeView Recompute(const RecomputeInput& input) {
    RecomputeView view;
    for (int row = 0; row < kRowCount; ++row) view.rows[row].caption = kRows[row].caption;
    if (input.mode == Mode::None) return view;
    view.applies = true;
    ShowMode(input.mode, view);

    // Only the texts the mode uses; a character the engine cannot see stops
    // the computation, so that no row shows a result of other texts.
    MissingCharacters missing;
    const std::string expr = EngineText(input.expr, Box::Expr, missing);
    const std::string source = EngineText(input.source, Box::Source, missing);
    const std::string replace =
        input.mode == Mode::RegExp ? EngineText(input.replace, Box::Replace, missing) : "";
    if (!missing.marks.empty()) {
        view.fault.kind = FaultKind::Unconvertible;
        view.fault.message = MissingMessage(missing, input.mode);
        view.fault.marks = std::move(missing.marks);
        return view;
    }
    switch (input.mode) {
        case Mode::RegExp: RegExpMode(source, expr, replace, view); break;
        case Mode::Scanf:
            view.rows[0].value = RowValue(ScanValues(source.c_str(), expr.c_str()));
            break;
        case Mode::Printf:
            PrintfMode(source, expr, input.calc ? input.engine : nullptr, view);
            break;
        case Mode::None: break;
    }
    return view;
}

std::string ShownResult(const RecomputeView& view) {
    return view.fault.kind != FaultKind::None ? view.fault.message : view.rows[0].value;
}

std::string MatchStatusText(const RecomputeView& view) {
    if (view.fault.kind == FaultKind::Pattern) {
        return view.fault.position >= 0 ? text_printf("Pattern error at %i", view.fault.position)
                                        : std::string("Pattern error");
    }
    switch (view.match.state) {
        case MatchState::NoMatch: return "No match";
        case MatchState::Match: {
            const TextSpan whole = view.match.spans.front().span;
            if (whole.length == 0) return text_printf("Empty match at %i", whole.start);
            return text_printf("Match at %i, %i character%s", whole.start, whole.length,
                               whole.length == 1 ? "" : "s");
        }
        case MatchState::None: break;
    }
    return std::string();
}

std::vector<GroupSpan> HighlightSegments(const MatchView& match) {
    // Each character takes the highest-numbered register that covers it; runs of
    // characters with the same register make one segment.
    std::vector<GroupSpan> segments;
    if (match.state != MatchState::Match) return segments;
    int end = 0;
    for (const GroupSpan& g : match.spans) end = std::max(end, g.span.start + g.span.length);
    for (int i = 0; i < end; ++i) {
        int owner = -1;
        for (const GroupSpan& g : match.spans)
            if (i >= g.span.start && i < g.span.start + g.span.length) owner = g.group;
        if (owner < 0) continue;
        if (!segments.empty() && segments.back().group == owner &&
            segments.back().span.start + segments.back().span.length == i) {
            ++segments.back().span.length;
        } else {
            segments.push_back({owner, {i, 1}});
        }
    }
    return segments;
}

}  // namespace pemrix
