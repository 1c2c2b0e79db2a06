// The two readings of a value that operators and calls use.
#pragma once

#include "engine/calculator.h"
#include "engine/numeric.h"

// As a float: an integer converted exactly, otherwise the real.
inline long double as_float(const value& v) {
    return v.type == type_integer ? static_cast<long double>(v.integer) : v.real;
}

// As an integer: the integer, otherwise the real truncated toward zero (-2^63 out
// of range or NaN).
inline int64_t as_integer(const value& v) {
    return v.type == type_integer ? v.integer : truncate_to_int64(v.real);
}
