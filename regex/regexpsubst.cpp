// TRegExp::Substitute: expands a replacement template with the registers of
// the last successful Exec.
//
// template := ( '&'                  whole match (register 0)
//             | '\' digit            register digit + 1 (groups 1..10)
//             | '\' 'A'..'F'         registers 11..16
//             | '\' b|e|f|n|r|t|v    a control character
//             | '\' other | '\' end  that character, or a backslash at the end
//             | other )*
// Every item is added only if the result stays below capacity; a register that
// does not fit is left out whole, and later shorter items may still fit.
#include <cstring>

#include "regex/regexpclass.h"
#include "regex/regexpcode.h"

namespace {

// The control character a template escape gives, or the character itself.
char TemplateEscape(char c) {
    switch (c) {
        case 'b': return '\x08';
        case 'e': return '\x1B';
        case 'f': return '\x0C';
        case 'n': return '\x0A';
        case 'r': return '\x0D';
        case 't': return '\x09';
        case 'v': return '\x0B';
        default: return c;
    }
}

// The register a "\x" reference names, or -1 when x is no register name.
int RegisterOf(char c) {
    if (c >= '0' && c <= '9') return c - '0' + 1;
    if (c >= 'A' && c <= 'F') return c - 'A' + 11;
    return -1;
}

// The expansion so far, written into out when there is one.
class Expansion {
  public:
    Expansion(char* out, int capacity) : out_(capacity > 0 ? out : nullptr), capacity_(capacity) {
        Terminate();
    }
    void AddChar(char c) {
        if (length_ + 1 >= capacity_) return;
        if (out_) out_[length_] = c;
        ++length_;
    }
    void AddText(const char* begin, const char* end) {
        if (begin == nullptr || end == nullptr || end < begin) return;
        long n = end - begin;
        if (length_ + n >= capacity_) return;
        if (out_) std::memcpy(out_ + length_, begin, static_cast<std::size_t>(n));
        length_ += static_cast<int>(n);
        Terminate();
    }
    int Finish() {
        Terminate();
        return length_;
    }

  private:
    void Terminate() {
        if (out_) out_[length_] = 0;
    }
    char* out_;
    int capacity_;
    int length_ = 0;
};

}  // namespace

int TRegExp::Substitute(const char* tmpl, char* out, int capacity) const {
    Expansion result(out, capacity);
    if (program_ == nullptr || program_->code[0] != regexp_code::kMagic || tmpl == nullptr)
        return result.Finish();
    const RegProgram& p = *program_;
    for (const char* t = tmpl; *t != 0; ++t) {
        int reg = -1;
        if (*t == '&') {
            reg = 0;
        } else if (*t == '\\') {
            if (t[1] == 0) {
                result.AddChar('\\');
                continue;
            }
            ++t;
            reg = RegisterOf(*t);
            if (reg < 0) {
                result.AddChar(TemplateEscape(*t));
                continue;
            }
        } else {
            result.AddChar(*t);
            continue;
        }
        result.AddText(p.group_start[reg], p.group_end[reg]);
    }
    return result.Finish();
}
