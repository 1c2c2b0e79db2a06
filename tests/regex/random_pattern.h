// Random patterns and subjects over a small alphabet, for differential tests.
#pragma once

#include <random>
#include <string>

// pattern := branch ('|' branch)*; branch := piece*; piece := atom ('*'|'+'|'?')?
// atom := letter | '.' | set | '(' pattern ')' | '^' | '$'. Sets hold no
// backslashes and no ranges that end in '-'.
class RandomPattern {
  public:
    // Equal seeds and alphabets repeat the same sequence, provided Pattern and Subject are called
    // in the same order, since both draw from one generator. The alphabet must not be empty:
    // Letter takes a remainder by its size.
    explicit RandomPattern(unsigned seed, const char* alphabet = "abc")
        : rng_(seed), alphabet_(alphabet) {}

    std::string Pattern() { return Expression(0); }

    std::string Subject(int max_length) {
        std::string s;
        int n = Below(max_length + 1);
        for (int i = 0; i < n; ++i) s += Letter();
        return s;
    }

  private:
    // Yields 0 to n - 1; n must be positive.
    int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    char Letter() { return alphabet_[Below(static_cast<int>(alphabet_.size()))]; }

    std::string Expression(int depth) {
        std::string out = Branch(depth);
        while (Below(4) == 0) out.append("|").append(Branch(depth));
        return out;
    }
    std::string Branch(int depth) {
        std::string out;
        // Zero pieces are allowed, so a branch, a group or the whole pattern can be empty, as in
        // "(|a)".
        int pieces = Below(4);
        for (int i = 0; i < pieces; ++i) out += Piece(depth);
        return out;
    }
    std::string Piece(int depth) {
        std::string out = Atom(depth);
        // Half the draws add no repetition. The atom is not checked, so "^*" or "(a*)*" can come
        // out; callers skip patterns that do not compile.
        switch (Below(6)) {
            case 0: out += '*'; break;
            case 1: out += '+'; break;
            case 2: out += '?'; break;
            default: break;
        }
        return out;
    }
    std::string Atom(int depth) {
        switch (Below(12)) {
            case 0: return ".";
            case 1: return Set();
            case 2:
            case 3:
                // The depth limit ends the recursion: groups nest at most three deep, and at depth
                // 3 a letter takes the group's place.
                return depth < 3 ? std::string("(").append(Expression(depth + 1)).append(")")
                                 : std::string(1, Letter());
            case 4: return Below(3) == 0 ? "^" : "$";
            default: return std::string(1, Letter());
        }
    }
    std::string Set() {
        std::string out = Below(3) == 0 ? "[^" : "[";
        int members = 1 + Below(3);
        for (int i = 0; i < members; ++i) {
            char c = Letter();
            out += c;
            if (Below(4) == 0) {
                char d = Letter();
                // Keeps the range ascending: 'c' then 'a' rewrites the member already appended and
                // gives "a-c"; equal letters give "b-b".
                if (d < c) std::swap(c, d);
                out.back() = c;
                out += '-';
                out += d;
            }
        }
        return out + "]";
    }

    std::mt19937 rng_;
    std::string alphabet_;
};
