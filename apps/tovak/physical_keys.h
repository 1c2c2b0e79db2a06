// Keys taken by their place on the keyboard, so that shortcuts named after the
// characters of a US layout (Ctrl+R, Ctrl+[, Alt+X) work on every layout: on a
// Russian layout the key of R gives a Cyrillic letter, on a German one the key
// of [ gives Ü.
#pragma once

#include <cstdint>

namespace tovak {

// The character that the key with this XKB key code (the evdev code + 8, as X11
// and Wayland report it) gives on a US layout without Shift: a lower-case letter,
// a digit or punctuation; 0 for any other key and for 0 (no code known).
char UsCharacterOfKeycode(uint32_t keycode);

}  // namespace tovak
