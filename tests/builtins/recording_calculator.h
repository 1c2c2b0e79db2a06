// What a library registered with the recording calculator, in call order.
#pragma once

#include <string>
#include <vector>

#include "engine/calculator.h"

struct recorded_entry {
    int kind;  // kind_variable for define_real / define_integer
    std::string name;
    routine_address routine;
    struct value value;  // the variable's value
};

// Cleared by every construction.
extern std::vector<recorded_entry> recorded;
