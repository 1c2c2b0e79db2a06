/*
 * Turns catalog entries into HTML table rows and man page paragraphs, and puts such text into page
 * templates. The public list functions each pair one catalog with one kind and hand both to a
 * shared formatter, which skips entries of other kinds and escapes signature and description for
 * its output. FillTemplate works on plain lines and knows nothing of the catalogs, so its caller
 * decides which text belongs to which marker.
 */
#include "apps/tovak/catalog_pages.h"

#include <span>

#include "apps/tovak/window_functions.h"
#include "engine/builtin_catalog.h"

namespace tovak {
namespace {

// Each input character is handled once, so the ampersand of an entity just written is not escaped
// again.
std::string HtmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Text for roff: a backslash doubled, a minus as the minus character, and a
// line that would begin with a control character guarded.
std::string RoffEscaped(std::string_view text) {
    std::string out = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\e"; break;
            case '-': out += "\\-"; break;
            default: out += c;
        }
    }
    return out;
}

std::string HtmlRows(std::span<const builtin_info> entries, builtin_kind kind) {
    std::string rows;
    for (const builtin_info& b : entries) {
        if (b.kind != kind) continue;
        // The id sits on the cell: the help browser scrolls only to anchors on text.
        rows += R"(<tr><td class="c" id=")" + b.anchor + R"(">)" + HtmlEscaped(b.signature) +
                "</td><td>" + HtmlEscaped(b.description) + "</td></tr>\n";
    }
    return rows;
}

std::string ManParagraphs(std::span<const builtin_info> entries, builtin_kind kind) {
    std::string text;
    for (const builtin_info& b : entries) {
        if (b.kind != kind) continue;
        // The .TP request takes the line after it as the paragraph's tag, so the signature must
        // come first and the description on a line of its own.
        text += ".TP\n.B " + RoffEscaped(b.signature) + "\n" + RoffEscaped(b.description) + "\n";
    }
    return text;
}

}  // namespace

std::string HtmlBuiltinFunctionRows() {
    return HtmlRows(builtin_catalog(), builtin_kind::function);
}

std::string HtmlPredefinedVariableRows() {
    return HtmlRows(builtin_catalog(), builtin_kind::variable);
}

std::string HtmlWindowFunctionRows() {
    return HtmlRows(WindowFunctionCatalog(), builtin_kind::function);
}

std::string ManBuiltinFunctions() {
    return ManParagraphs(builtin_catalog(), builtin_kind::function);
}

std::string ManPredefinedVariables() {
    return ManParagraphs(builtin_catalog(), builtin_kind::variable);
}

std::string ManWindowFunctions() {
    return ManParagraphs(WindowFunctionCatalog(), builtin_kind::function);
}

std::optional<std::string> FillTemplate(std::string_view page,
                                        const std::map<std::string, std::string>& markers) {
    std::map<std::string, bool> used;
    std::string out;
    while (!page.empty()) {
        const size_t end = page.find('\n');
        // The line keeps its line end, and a last line without one is taken whole. A replaced line
        // loses its line end with the rest, so the marker's text has to bring its own.
        const std::string_view line =
            page.substr(0, end == std::string_view::npos ? page.size() : end + 1);
        page.remove_prefix(line.size());
        bool replaced = false;
        for (const auto& [marker, text] : markers) {
            // Markers are tried in key order and the first one found takes the whole line; a
            // second marker on that line is not counted as used there.
            if (line.find(marker) == std::string_view::npos) continue;
            out += text;
            used[marker] = true;
            replaced = true;
            break;
        }
        if (!replaced) out += line;
    }
    // Only keys of markers enter this map, and a marker found on two lines enters once, so equal
    // sizes mean that none was missed.
    if (used.size() != markers.size()) return std::nullopt;
    return out;
}

}  // namespace tovak
