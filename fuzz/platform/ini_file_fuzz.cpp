// Feeds arbitrary bytes to the INI parser as a file, then writes one key whose
// names come from the input and checks what must hold for any file:
// - the written value reads back at once and after the text is parsed again;
// - a key of another name reads the same before and after the write;
// - text() parsed again gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini_file.h"

namespace {

// A name the writer accepts: no '=', brackets, ';' or line breaks.
std::string usable_name(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 32))
        if (c != '=' && c != '[' && c != ']' && c != ';' && c != '\n' && c != '\r') out += c;
    return out;
}

// The value as it reads back: the writer turns line breaks into spaces.
std::string as_read_back(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ini::file f("fuzz.ini", input);

    // Names from the input: the first bracketed text and the text before the next '='.
    std::size_t open = input.find('[');
    std::size_t close = open == std::string_view::npos ? open : input.find(']', open);
    std::string section = close == std::string_view::npos
                              ? "S"
                              : usable_name(input.substr(open + 1, close - open - 1));
    std::size_t from = close == std::string_view::npos ? 0 : close + 1;
    std::size_t eq = input.find('=', from);
    std::string key =
        eq == std::string_view::npos ? "k" : usable_name(input.substr(from, eq - from));
    std::string value(input.substr(size > 64 ? size - 64 : 0));
    // No written key can have this name: usable_name drops the bracket.
    const std::string other_key = "other]";

    const std::string other_before = f.read_string(section, other_key, "\x01", SIZE_MAX);
    (void)f.read_integer(section, key, 0);
    (void)f.read_string(section, key, "", 2047);

    f.write_string(section, key, value);
    check(f.read_string(section, key, "\x01", SIZE_MAX) == as_read_back(value));
    check(f.read_string(section, other_key, "\x01", SIZE_MAX) == other_before);

    const std::string text = f.text();
    const ini::file g("fuzz.ini", text);
    check(g.read_string(section, key, "\x01", SIZE_MAX) == as_read_back(value));
    check(g.text() == text);
    return 0;
}
