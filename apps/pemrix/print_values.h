// Pemrix's Printf mode: a user's printf format applied to a parameter list. A
// plain function of its texts; the result is cut at 4095 characters.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
// `pieces`, when given, receives what each piece did (see PrintedPiece).
struct PrintedPiece;
std::string PrintValues(const char* format, const char* parameters, calculator* calc,
                        ParameterError* error = nullptr,
                        std::vector<PrintedPiece>* pieces = nullptr);

// One piece of the format as PrintValues cut and formatted it.
struct PrintedPiece {
    std::size_t start = 0, end = 0;  // the piece in the format, in bytes
    char letter = '\0';              // its conversion letter; '\0': none (literal text only)
    char before = '\0';              // the character before the letter (the size)
    // 0 literal text only; 1 16-bit, 2 32-bit, 3 32-bit long, 4 64-bit integer;
    // 5 float, 6 double, 7 long double; 8 text; 9 copied as it stands (n, p).
    int kind = 0;
    // The parameter the piece took: its number from 0, and its text (quotes
    // dropped). -1 when the list ended inside quotes: the piece adds nothing.
    int parameter = -1;
    std::string parameterText;
    bool read = true;    // false: the conversion could not be read ('*', '$', ...) and
                         // the piece was printed as it stands
    std::string output;  // what the piece added to the result
};
