// Must not compile cleanly: %d given a text. Checked by the build's test list.
#include "formats/strutils.h"

std::string Misuse() {
    return text_printf("%d", "five");
}
