// The Printf and Scanf formats read back piece by piece, as lines for the
// window's Explanation view and pemrix-cli: literal text, and each conversion
// with its flags, width, precision, size and type in words, the parameter or
// data item it takes and what it gave in this run (or why it gave nothing).
// The pieces are the ones PrintValues and ScanValues themselves cut.
#pragma once

#include <string>
#include <vector>

#include "apps/pemrix/explanation_lines.h"

class calculator;

namespace pemrix {

// The Printf format (UTF-8, the Source box) with its parameters (the RegExp
// box), evaluated by calc when given, as PrintValues formats them. A root line
// for the whole format; under it one line per piece (the parameter it took and
// what it wrote), and under each piece its literal text and its conversion.
std::vector<ExplanationLine> PrintfExplanation(const std::string& format,
                                               const std::string& parameters,
                                               calculator* calc = nullptr);

// The Scanf format with its data, as ScanValues scans them: a root line (how
// many items the scan assigned) and one line per stretch of the format.
std::vector<ExplanationLine> ScanfExplanation(const std::string& format, const std::string& data);

}  // namespace pemrix
