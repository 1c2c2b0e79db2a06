// The parts of tovak's help page and manual pages that list the built-in
// functions, the predefined variables and tovak's own functions, made from the
// catalog so that a new built-in shows up in them by itself. A generator run at
// build time (generate_catalog_pages.cpp) fills them into the static pages.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tovak {

// HTML table rows, one per entry in catalog order, the first cell carrying the
// entry's anchor as its id so that the help can be opened at it:
//   <tr><td class="c" id="fn-atan2">atan2(y, x)</td><td>angle of ...</td></tr>
std::string HtmlBuiltinFunctionRows();
std::string HtmlPredefinedVariableRows();
std::string HtmlWindowFunctionRows();

// man(7) paragraphs, one ".TP" per entry, the signature in bold.
std::string ManBuiltinFunctions();
std::string ManPredefinedVariables();
std::string ManWindowFunctions();

// The template with each line that holds one of the markers (e.g. a comment
// "<!-- @BUILTIN_FUNCTIONS@ -->") replaced by the marker's text; none when a
// marker is missing from the template, so a page cannot silently lose a list.
std::optional<std::string> FillTemplate(std::string_view page,
                                        const std::map<std::string, std::string>& markers);

}  // namespace tovak
