// Numeric helpers shared by the evaluator and the built-in library.
#pragma once

#include <cstdint>

// x truncated toward zero to 64 bits; NaN and values outside the signed 64-bit
// range give the most negative value, -2^63 (what the x87 conversion gives).
int64_t truncate_to_int64(long double x);

// The factorial of the low 32 bits (signed) of x truncated toward zero:
// products from n downward, each rounded to extended; 1 for n <= 1.
long double factorial(long double x);

// American Wire Gauge diameter in millimetres of gauge n: e^(2.1104 - 0.11594 n),
// the exponent formed in extended precision and the exponential taken in double.
long double awg_diameter(long double n);
