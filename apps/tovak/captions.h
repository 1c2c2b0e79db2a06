// The captions that every refresh of tovak's main window renews before it
// evaluates, so they show the state from before the expression ran.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovak {

// The window caption: "Calc: " and the input text (the taskbar shows it too).
std::string WindowCaption(std::string_view input);

// The Binarywidth item: "Binary width = %u" of BinWide.
std::string BinarywidthCaption(int32_t binWide);

// The Opacity item: "Opacity(%-1.0Lf)" of the level as a percentage, computed in
// extended precision (255 shows 100, 20 shows 8).
std::string OpacityCaption(int32_t opacityLevel);

}  // namespace tovak
