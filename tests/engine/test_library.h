// A small library of routines of every registration kind, for the engine's tests,
// benchmark and fuzz target (the real built-in library is not linked there).
#pragma once

#include "engine/calculator.h"

// Registers:
//   kind 1 twice(n) = 2n                  kind 2 isub(a, b) = a - b
//   kind 3 half(x) = x/2, sin, cos, sqrt  kind 4 fsub(a, b) = a - b, max(a, b)
//   kind 5 digits3(a, b, c) = 100a + 10b + c
//   kind 6 dpick(a, b, k): the bits of double a (k = 0) or b (k = 1), else k
//   kind 7 fmt(...): "<format or ->|<count>" then "|" and one item per further
//          argument: i<integer>, r<real>, p<real>, s<text> (reals with "%Lg");
//          fields(...): "<type>:<integer>:<real>;" for each further argument, the
//          raw fields as the routine sees them
//          overfill(...): 256 'y' bytes and no terminator
//   kind 8 len(text) = its length, -1 when not a text
//   kind 3, bound: scaled(x) = x * the long double the context points to (2.5)
void test_library(calculator& c);

// The context of `scaled`.
extern long double test_scale;
