// The built-in library that every calculator built with an options word alone
// registers: 76 functions, then 13 predefined variables.
#pragma once

class calculator;

// Reseeds the process-wide random generator from the current time, reads the
// C library's time-zone offset and daylight flag, then registers the functions
// and the predefined variables in their fixed order. A name that exists already
// keeps its first meaning.
void register_builtin_library(calculator& calc);
