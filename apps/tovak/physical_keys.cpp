#include "apps/tovak/physical_keys.h"

#include <string_view>

namespace tovak {
namespace {

// The four rows of a US keyboard's character keys, each from its first key code.
struct KeyRow {
    uint32_t first;
    std::string_view characters;
};
constexpr KeyRow kUsRows[] = {
    {10, "1234567890-="},
    {24, "qwertyuiop[]"},
    {38, "asdfghjkl;'`"},
    {51, "\\zxcvbnm,./"},
};

}  // namespace

char UsCharacterOfKeycode(uint32_t keycode) {
    for (const KeyRow& row : kUsRows)
        if (keycode >= row.first && keycode - row.first < row.characters.size())
            return row.characters[keycode - row.first];
    return 0;
}

}  // namespace tovak
