// Pemrix's Printf mode: a user's printf format applied to a parameter list. A
// plain function of its texts; the result is cut at 4095 characters.
#pragma once

#include <cstddef>
#include <string>

class calculator;

// The first floating parameter that the calculator could not evaluate.
struct ParameterError {
    int index = -1;          // its number in the list, from 0; -1 when none failed
    std::size_t offset = 0;  // where in the parameter list the engine stopped, in bytes
    std::string message;     // the engine's error text: "Error: <why> at <position>"
};

// Cuts the format after every conversion letter and the comma-separated
// parameters (double quotes group commas and are dropped) and formats each piece
// with its parameter as the letter and the character before it ask: integers at
// 16, 32 or 64 bits, floats as float, double or long double, texts, or the piece
// copied (n, p). With a calculator, floating parameters are expressions it
// evaluates (keeping its variables); without one (calc null) they are read as
// decimal numbers. The user's format never reaches the C library as a format.
// A parameter that fails to evaluate gives NaN, which is formatted as such; the
// first one is described in `error` when given. An empty parameter fails
// without a message and is not described.
std::string PrintValues(const char* format, const char* parameters, calculator* calc,
                        ParameterError* error = nullptr);
