// Small text helpers shared by both programs.
#pragma once

#include <string>

// printf-style formatting into a new string through a 4096-byte scratch buffer:
// the result holds at most 4095 characters, the leading part of the full text
// (a character %c of 0 stays in it). An encoding error gives the empty string.
std::string text_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
