// printf of user-written format pieces without trusting them.
//
// A piece is literal text, closed "%...%" groups and at most one final
// conversion, "%" + modifier + letter. The C library never sees the user's text:
// the literal part is copied here (each "%<flags/width/precision/length>%" group
// printed as the "%" the C library makes of it), and the conversion is rebuilt
// as "%<flags><width>.<precision><length><letter>" with the length letters that
// match the C type actually passed. A piece that cannot be read that way ('*'
// widths, '$' positions, other letters in a modifier) is printed as literal
// text. Every routine writes at most `size` bytes, zero-terminated when size > 0,
// and returns the number of characters stored (a %c of 0 counts as one).
#pragma once

#include <cstddef>
#include <string_view>

// The modifier of one conversion: flags, width, precision and the short length
// letters that an int argument keeps.
struct PrintfModifier {
    char flags[7] = {};         // each of - + space # 0 ' at most once
    int width = -1;             // -1: none; at most kPrintfMaxWidth
    int precision = -1;         // -1: none; at most kPrintfMaxPrecision
    char short_length[3] = {};  // "hh", "h" or "": the run of length letters ends so
};

// Caps of the width and the precision, so that a huge one cannot stall a
// keystroke. Results are cut at 4095 characters at most, and the caps never
// change those: at precision 16384 every digit of an 80-bit value is already
// exact (no rounding moves), so more precision only adds trailing zeros; and at
// that precision no converted number is longer than 21319 characters (%Lf of the
// largest extended: sign, 4933 digits, point, 16384 decimals; thousands
// separators of a grouping locale add at most 1644), so a width capped at 32768
// still pads with more than 4095 characters wherever the full width pads at all.
inline constexpr int kPrintfMaxWidth = 32768;
inline constexpr int kPrintfMaxPrecision = 16384;

// Reads the characters between '%' and the conversion letter: flags (- + space
// # 0 '), width digits, an optional '.' with precision digits (none means 0),
// then any run of the length letters h l L q j z t. False for anything else.
bool ParsePrintfModifier(std::string_view text, PrintfModifier& parsed);

// Splits a piece that ends with its conversion letter: `literal` is the text
// before the final conversion's '%', `parsed` that conversion's modifier. False unless
// every closed group of the literal part has a modifier that parses and so does
// the conversion's own.
bool SplitPrintfPiece(std::string_view piece, std::string_view& literal, PrintfModifier& parsed);

// Copies text unchanged, except that each closed "%<modifier>%" group whose
// modifier parses becomes "%", as the C library prints it. A '%' that opens a
// group never closed, and its rest, are copied as they stand.
int WritePrintfLiteral(char* buffer, size_t size, std::string_view text);

// One conversion rebuilt from `modifier` for the argument's C type. The letters
// each type takes are listed; any other letter writes the empty text.
//   int        d i u x X o (with the modifier's "h"/"hh", which read an int), c
//   long long  d i u x X o ("ll")
//   double     f e E g G
//   long double f e E g G ("L")
//   text       s (null counts as empty)
int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           int value);
int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           long long value);
int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           double value);
int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           long double value);
int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           const char* text);
