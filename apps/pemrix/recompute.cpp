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

// A box text as the engine reads it: the code page's bytes, at most kMaxText.
std::string EngineText(const std::string& utf8) {
    std::string text = codepage::utf8_to_ansi(utf8);
    if (text.size() > kMaxText) text.resize(kMaxText);
    return text;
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

void RegExpMode(const std::string& source, const std::string& pattern, const std::string& replace,
                RecomputeView& view) {
    view.sourceCaption = "Source:";
    view.exprCaption = "RegExp:";
    view.replaceShown = true;
    view.calcShown = false;
    view.rowGrid = true;

    TRegExp re(pattern.c_str());
    std::string message;
    bool matched = false;
    if (!re.program()) {
        message = re.ErrorText();
        view.fault.kind = FaultKind::Pattern;
        view.fault.message = message;
        MarkPosition(view.fault, Box::Expr, re.ErrorPosition(), pattern.size());
    } else {
        matched = re.Exec(source.c_str());
        view.match.state = matched ? MatchState::Match : MatchState::NoMatch;
    }
    if (matched) {
        const RegProgram& program = *re.program();
        for (int group = 0; group < 18; ++group) {
            if (!program.group_start[group] || !program.group_end[group]) continue;
            const auto start = static_cast<int>(program.group_start[group] - source.c_str());
            const auto end = static_cast<int>(program.group_end[group] - source.c_str());
            view.match.spans.push_back({group, {start, end - start}});
        }
    }

    char buffer[kBufferSize];
    for (int row = 0; row < kRowCount; ++row) {
        ResultRow& r = view.rows[row];
        r.shown = true;
        if (matched) {
            re.Substitute(row == 0 ? replace.c_str() : kRows[row].tmpl, buffer, kBufferSize);
            r.value = RowValue(buffer);
        } else {
            r.value = row == 0 ? RowValue(message) : std::string();
        }
    }
}

// Printf and Scanf show row 0 only and hide the Replace box.
void SingleRowMode(const char* exprCaption, const std::string& result, RecomputeView& view) {
    view.sourceCaption = "Format";
    view.exprCaption = exprCaption;
    view.replaceShown = false;
    view.calcShown = true;
    view.rowGrid = false;
    view.rows[0].shown = true;
    view.rows[0].value = RowValue(result);
}

}  // namespace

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

    const std::string expr = EngineText(input.expr);
    const std::string source = EngineText(input.source);
    switch (input.mode) {
        case Mode::RegExp: RegExpMode(source, expr, EngineText(input.replace), view); break;
        case Mode::Scanf:
            SingleRowMode("Data", ScanValues(source.c_str(), expr.c_str()), view);
            break;
        case Mode::Printf: {
            calculator* engine = input.calc ? input.engine : nullptr;
            ParameterError error;
            SingleRowMode("Parameters", PrintValues(source.c_str(), expr.c_str(), engine, &error),
                          view);
            if (error.index >= 0) {
                view.fault.kind = FaultKind::Parameter;
                view.fault.message = text_printf("Parameter %i: ", error.index + 1) +
                                     codepage::ansi_to_utf8(error.message);
                MarkPosition(view.fault, Box::Expr, static_cast<int>(error.offset), expr.size());
            }
            break;
        }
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
