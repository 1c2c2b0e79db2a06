// tovak-cli's "?name": what a name is, told from the catalog.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "apps/tovak/completion.h"

namespace tovak {

// The lines that answer "?name", each ending in a line end:
// - a known name: its signature, then its description indented by two blanks
//   (a variable's current value follows its name: "pi = 3.141592654");
// - a user variable: "name = value";
// - otherwise the names that begin with it, one "signature  description" line
//   each, or one line saying that no name begins with it;
// - an empty name: how to use "?name", Tab and Ctrl-D.
// Names compare as the calculator compares them (exactly, or ignoring ASCII case).
std::string DescribeName(std::string_view name, bool caseSensitive,
                         std::span<const VariableValue> variables);

}  // namespace tovak
