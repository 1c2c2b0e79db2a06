// Row values as the window draws them: on one line, every character visible.
#pragma once

#include <string>
#include <string_view>

namespace pemrix {

// The UTF-8 text with each control character (0x01..0x1F and 0x7F, such as the
// tab, line feed or escape that a template's "\t", "\n", "\e" give) replaced by its
// symbol from Unicode's Control Pictures block (U+2401..U+241F, U+2421), so a
// value stays on its row's single line and shows what it holds.
std::string VisibleText(std::string_view utf8);

}  // namespace pemrix
