// What the engine knows, for people: every built-in function and predefined
// variable with its signature, a one-line description and the anchor of its
// entry on the help page. The lines live beside the registration of each name
// (engine/builtins/library.cpp), so a new built-in brings its own.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class builtin_kind { function, variable };

struct builtin_info {
    std::string_view name;         // as registered, e.g. "atan2"
    std::string_view signature;    // "atan2(y, x)"; a variable's is its name
    std::string_view description;  // one line, no line end
    builtin_kind kind;
    std::string anchor;  // id of the entry on the help page, see builtin_help_anchor
};

// The built-in functions in registration order, then the predefined variables in
// theirs: one entry per registered name.
std::span<const builtin_info> builtin_catalog();

// The help page's anchor for a built-in name: "fn-" and the name for a function,
// "var-" and the name for a variable ("fn-atan2", "var-pi").
std::string builtin_help_anchor(builtin_kind kind, std::string_view name);

// The entry of `name`, or null: the name compared exactly, or ignoring ASCII case
// as the calculator does when told to ignore case.
const builtin_info* find_builtin(std::string_view name, bool ignore_case);
