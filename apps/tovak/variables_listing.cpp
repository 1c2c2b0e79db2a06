/*
 * Builds the text of the variables list: the calculator's walk hands each variable to ListingLine,
 * and a variable it turns down leaves no line.
 */
#include "apps/tovak/variables_listing.h"

#include <cmath>

#include "engine/calculator.h"
#include "formats/strutils.h"

namespace tovak {

std::optional<std::string> ListingLine(const char* name, long double value) {
    if (value == 0 || std::isnan(value)) return std::nullopt;
    // Five significant digits: x at 1234567 ends in "= 1.2346e+06".
    return text_printf("%-10s = %-.5Lg", name, value);
}

std::vector<std::string> VariablesListing(const calculator& calc) {
    std::vector<std::string> lines;
    calc.for_each_variable([&lines](const char* name, long double value) {
        if (auto line = ListingLine(name, value)) lines.push_back(std::move(*line));
    });
    return lines;
}

}  // namespace tovak
