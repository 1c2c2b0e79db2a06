// How one of the pane's lines is shown: the line as the display logic built it
// (in the engine's 8-bit code page) turned into the text the pane draws.
#pragma once

#include <string>
#include <string_view>

namespace tovak {

// The UTF-8 text the pane shows for line, converted from the 8-bit code page.
// A line end in it shows as a blank: the engine's error message carries two, which
// would add blank lines to the pane and measure as nothing, narrowing the window;
// as blanks they keep the columns the line was built with. Every other control
// code (codes 1 to 31 and 127, as a character or wide-character rendering or a
// text may hold) shows as the picture the PC's character set gives it (U+263A
// for 1, ...), which the window's fixed-pitch font has, instead of an invisible
// or missing glyph.
std::string VisibleText(std::string_view line);

}  // namespace tovak
