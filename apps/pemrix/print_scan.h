// The Printf and Scanf modes of Pemrix: a user's printf format applied to a
// parameter list, a user's scanf format applied to a data text. Plain functions
// of their texts; results are cut at 4095 characters.
#pragma once

#include <string>

class calculator;

// Cuts the format after every conversion letter and the comma-separated
// parameters (double quotes group commas and are dropped) and formats each piece
// with its parameter as the letter and the character before it ask: integers at
// 16, 32 or 64 bits, floats as float, double or long double, texts, or the piece
// copied (n, p). With a calculator, floating parameters are expressions it
// evaluates (keeping its variables); without one (calc null) they are read as
// decimal numbers. The user's format never reaches the C library as a format.
std::string PrintValues(const char* format, const char* parameters, calculator* calc);

// Scans `data` (its first 4095 characters) with the user's format and lists the
// value of every conversion the format names, ", " between them; conversions the
// scan did not reach show 0 or the empty text. `assigned`, when given, receives
// the scan's return value (fields assigned, or EOF). Formats that would make the
// scanner allocate or use positional arguments end before that conversion, and
// only the first 127 conversions count.
std::string ScanValues(const char* format, const char* data, int* assigned = nullptr);
