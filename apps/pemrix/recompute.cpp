#include "apps/pemrix/recompute.h"

#include "apps/pemrix/print_values.h"
#include "apps/pemrix/scan_values.h"
#include "engine/calculator.h"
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
    if (!re.program())
        message = re.ErrorText();
    else
        matched = re.Exec(source.c_str());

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
            SingleRowMode("Parameters", PrintValues(source.c_str(), expr.c_str(), engine), view);
            break;
        }
        case Mode::None: break;
    }
    return view;
}

}  // namespace pemrix
