/*
 * Formats caller-supplied values into caption text, keeping no state between calls.
 */
#include "apps/tovak/captions.h"

#include "formats/strutils.h"

namespace tovak {

std::string WindowCaption(std::string_view input) {
    std::string caption = "Calc: ";
    caption += input;
    return caption;
}

std::string BinarywidthCaption(int32_t binWide) {
    return text_printf("Binary width = %u", static_cast<unsigned>(binWide));
}

std::string OpacityCaption(int32_t opacityLevel) {
    // The level counts in 255ths: 128 gives about 50.2, which the format prints as 50.
    const long double percent = static_cast<long double>(opacityLevel) * 100.0L * (1 / 255.0L);
    return text_printf("Opacity(%-1.0Lf)", percent);
}

}  // namespace tovak
