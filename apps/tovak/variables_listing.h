// The variables listing of tovak: one line per variable whose value is neither 0
// nor NaN, in the calculator's walk order (buckets first to last, newest first).
#pragma once

#include <optional>
#include <string>
#include <vector>

class calculator;

namespace tovak {

// "%-10s = %-.5Lg" of name and value (longer names are not cut), or none when the
// value is 0 or NaN.
std::optional<std::string> ListingLine(const char* name, long double value);

// The listing lines of every variable of calc.
std::vector<std::string> VariablesListing(const calculator& calc);

}  // namespace tovak
