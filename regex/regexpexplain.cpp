// The explanation tree: a recorder that turns the compiler's reports into
// nested pieces, then flattens them in pre-order.
#include "regex/regexpexplain.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "regex/regexpclass.h"
#include "regex/regexprecord.h"

namespace {

using Kind = RegExpPieceKind;

// A piece with the pieces nested in it. While the tree is being built, piece.depth and
// piece.parent are not filled in; Flatten sets both.
struct Node {
    RegExpPiece piece;
    std::vector<Node> children;
};

Node Leaf(Kind kind, int start, int end, std::string line) {
    Node node;
    node.piece.kind = kind;
    node.piece.start = start;
    node.piece.end = end;
    node.piece.line = std::move(line);
    return node;
}

// The pieces read so far of one alternative.
struct Alternative {
    // Offset just after the '(' or '|' that begins the alternative, which gives even an empty one
    // a place in the pattern.
    int start = 0;
    std::vector<Node> items;
};

// The whole pattern or one group still open: its alternatives and the '|'
// between them.
struct Scope {
    int group = 0;  // 0: the whole pattern
    int open = 0;   // the '(' of a group
    std::vector<Alternative> alternatives;
    // One fewer than the alternatives: BarRead adds to both vectors together, so bars[i] ends
    // alternatives[i].
    std::vector<int> bars;
};

// A single character has first == last and range false. start is the pattern offset of the first
// character, by which SetRange recognises the member it extends.
struct Member {
    unsigned char first, last;
    bool range;
    int start;
};

// A bracket set being read.
struct OpenSet {
    bool negated = false;
    int open = 0;
    std::vector<Member> members;
    bool chained_range = false;  // a range began at the end of the range before it
};

// Bytes from 0x80 up pass through unchanged, so multi-byte text stays readable; a quote inside the
// text is not escaped.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::string QuotedChar(char c) {
    return Quoted(std::string_view(&c, 1));
}

// True when text holds "{n}" or "{n,m}", which other dialects read as a count.
bool HoldsCount(std::string_view text) {
    // Each '{' gets its own try, so a failed one does not hide a later count. "{2,}" is accepted
    // because the digits after the comma may be absent, while "{,3}" is rejected for having none
    // before it.
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        std::size_t i = open + 1;
        const std::size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == digits) continue;
        if (i < text.size() && text[i] == ',') {
            ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        }
        if (i < text.size() && text[i] == '}') return true;
    }
    return false;
}

std::string TextLine(std::string_view run) {
    std::string line = "a literal " + Quoted(run);
    // The run is what the compiler reported as one atom. In "a{2}*" the star takes the '}' away,
    // the run is "a{2", and no note is added.
    if (HoldsCount(run))
        line += " ('{' and '}' are ordinary characters: there is no counted repetition)";
    return line;
}

// The name of a control character that a backslash escape stands for, or null.
const char* EscapeName(unsigned char c) {
    switch (c) {
        case 0x08: return "a backspace";
        case 0x09: return "a tab";
        case 0x0A: return "a line feed";
        case 0x0B: return "a vertical tab";
        case 0x0C: return "a form feed";
        case 0x0D: return "a carriage return";
        case 0x1B: return "an escape character";
        default: return nullptr;
    }
}

std::string EscapeLine(char written, unsigned char stands_for) {
    // The name is used only when the escape changed the character. A backslash before a raw tab
    // also stands for 0x09, but is shown as a quoted literal because written and stands_for are
    // equal.
    if (const char* name = EscapeName(stands_for);
        name != nullptr && static_cast<unsigned char>(written) != stands_for)
        return std::string(name) + " (\\" + written + ")";
    std::string line = "a literal " + QuotedChar(static_cast<char>(stands_for));
    // Letters and digits that reach this point stand for themselves, as in \d, which matches just
    // a 'd'. Escaped punctuation gets no such note.
    if (std::isalnum(static_cast<unsigned char>(written)))
        line += std::string(" (\\") + written +
                " is no special sequence here: the backslash only makes " + QuotedChar(written) +
                " literal)";
    return line;
}

std::string SetLine(const OpenSet& set) {
    std::string line = set.negated ? "not one of: " : "one of: ";
    bool backslash = false;
    for (std::size_t i = 0; i < set.members.size(); ++i) {
        const Member& m = set.members[i];
        if (i > 0) line += ", ";
        line += RegExpCharName(m.first);
        if (m.range) line += " to " + RegExpCharName(m.last);
        // A range can take in the backslash without naming it: "Z" to "a" runs from 0x5A to 0x61
        // and so covers 0x5C.
        backslash = backslash || m.first == '\\' || (m.range && m.first <= '\\' && '\\' <= m.last);
    }
    if (backslash) line += " (a backslash is an ordinary member inside brackets)";
    if (set.chained_range) line += " (a range starts at the character just before its '-')";
    return line;
}

const char* RepetitionLine(char op) {
    switch (op) {
        case '*':
            return "zero or more times, as many as possible (gives back one at a time when the "
                   "rest fails)";
        case '+':
            return "one or more times, as many as possible (gives back one at a time when the "
                   "rest fails)";
        default: return "optional: once if possible, else not at all (tries once first)";
    }
}

const char* OperatorLine(char op) {
    switch (op) {
        case '*': return "'*' repeats the piece before it";
        case '+': return "'+' repeats the piece before it";
        default: return "'?' makes the piece before it optional";
    }
}

// "group 3 (\2 in the template)": groups 1 to 10 are \0 to \9, 11 to 16 \A to \F.
std::string GroupLine(int group) {
    std::string line = "group " + std::to_string(group);
    // Group 10 becomes \9, group 11 gives 'A' + 0 and group 16 gives 'F'. Group 17, the last the
    // compiler can open, is left without a name.
    if (group <= 10)
        line += " (\\" + std::to_string(group - 1) + " in the template)";
    else if (group <= 16)
        line += std::string(" (\\") + static_cast<char>('A' + group - 11) + " in the template)";
    else
        line += " (no template name)";
    return line;
}

// Builds the tree from callbacks that arrive in pattern order. scopes_ is a stack with the
// innermost open group on top, and a finished piece goes to the last alternative of that top
// scope. SetPattern must come before compilation and Finish once after it, since Finish moves the
// tree out.
class TreeRecorder final : public RegExpRecorder {
  public:
    // The scope of the whole pattern stays at the bottom of the stack until Finish, so
    // scopes_.back() is valid in every callback.
    TreeRecorder() { scopes_.push_back(Scope{0, 0, {Alternative{}}, {}}); }

    void GroupOpened(int group, int at) override {
        scopes_.push_back(Scope{group, at, {Alternative{at + 1, {}}}, {}});
    }
    void GroupClosed(int, int at) override {
        // The group's scope is popped before Append, so that the finished group lands in the scope
        // around it and not in itself.
        Scope scope = std::move(scopes_.back());
        scopes_.pop_back();
        Append(GroupNode(std::move(scope), at, true));
    }
    void BarRead(int at) override {
        scopes_.back().bars.push_back(at);
        scopes_.back().alternatives.push_back(Alternative{at + 1, {}});
    }
    void AtomRead(Atom kind, int start, int end, std::string_view operand) override {
        switch (kind) {
            case Atom::AtStart:
                Append(Leaf(Kind::StartAnchor, start, end, "the text's start"));
                break;
            case Atom::AtEnd: Append(Leaf(Kind::EndAnchor, start, end, "the text's end")); break;
            case Atom::Any: Append(Leaf(Kind::Any, start, end, "any character")); break;
            case Atom::Escape:
                // start is the backslash, so start + 1 is the character as written, while operand
                // holds what it stands for: for \t these are 't' and 0x09.
                Append(
                    Leaf(Kind::Escape, start, end,
                         EscapeLine(pattern_[start + 1], static_cast<unsigned char>(operand[0]))));
                break;
            case Atom::Text: Append(Leaf(Kind::Text, start, end, TextLine(operand))); break;
        }
    }
    void SetOpened(bool negated, int at) override {
        set_ = OpenSet{negated, at, {}, false};
        in_set_ = true;
    }
    void SetMember(unsigned char c, int at) override { set_.members.push_back({c, c, false, at}); }
    void SetRange(unsigned char first, unsigned char last, int start, int) override {
        std::vector<Member>& members = set_.members;
        // The compiler reports a range's first character as a member before it sees the '-', so
        // the range replaces that member. In "[a-c]" the member 'a' at 1 becomes 'a' to 'c'. In
        // "[a-c-e]" the second range starts at 3, where the last entry is already a range, so 'c'
        // to 'e' is added as a chained one.
        if (!members.empty() && !members.back().range && members.back().start == start) {
            members.back() = {first, last, true, start};
        } else {
            members.push_back({first, last, true, start});
            set_.chained_range = true;
        }
    }
    void SetClosed(int at) override { CloseSet(at + 1); }
    void RepeatRead(char op, int at) override {
        std::vector<Node>& items = scopes_.back().alternatives.back().items;
        // The operator is reported right after its atom was read, so the atom is the last item and
        // the list cannot be empty. It is taken out and put back as the repetition's first child,
        // with the operator as the second. In "ab*" the compiler has already split off 'b', so 'a'
        // stays outside.
        Node atom = std::move(items.back());
        items.pop_back();
        Node repetition = Leaf(Kind::Repetition, atom.piece.start, at + 1, RepetitionLine(op));
        repetition.children.push_back(std::move(atom));
        repetition.children.push_back(Leaf(Kind::RepeatOperator, at, at + 1, OperatorLine(op)));
        items.push_back(std::move(repetition));
    }
    // The code and position are not kept, because ExplainRegExp takes both from the TRegExp; the
    // flag only changes how Finish closes the tree.
    void Failed(int, int) override { failed_ = true; }

    void SetPattern(const char* pattern) { pattern_ = pattern; }

    // The whole tree; after a failure, what was still open ends at `stop`.
    Node Finish(int length, int stop) {
        // The set goes first, while the group that holds it is still on the stack; then groups
        // close from the innermost outward. For "(a[b" with stop 4, the set spans 2 to 4 inside a
        // group spanning 0 to 4 that has no closing piece.
        if (in_set_) CloseSet(stop);
        while (scopes_.size() > 1) {
            Scope scope = std::move(scopes_.back());
            scopes_.pop_back();
            Append(GroupNode(std::move(scope), stop, false));
        }
        Node root = Leaf(Kind::Pattern, 0, length,
                         "the pattern, tried at each place in the text from the left; the first "
                         "place where it matches wins");
        // The root itself spans the whole pattern, but after a failure its contents reach only as
        // far as the compiler read.
        root.children = Content(std::move(scopes_.back()), failed_ ? stop : length);
        return root;
    }

  private:
    void Append(Node node) { scopes_.back().alternatives.back().items.push_back(std::move(node)); }

    void CloseSet(int end) {
        // Cleared here so that Finish does not add a closed set a second time.
        in_set_ = false;
        Append(Leaf(Kind::Set, set_.open, end, SetLine(set_)));
    }

    // A group read up to `end`: its ')' when closed, else where the compiler stopped.
    Node GroupNode(Scope scope, int end, bool closed) {
        const int group = scope.group;
        Node node = Leaf(Kind::Group, scope.open, closed ? end + 1 : end, GroupLine(group));
        node.piece.group = group;
        Node open = Leaf(Kind::GroupOpen, scope.open, scope.open + 1,
                         "start of group " + std::to_string(group));
        open.piece.group = group;
        node.children.push_back(std::move(open));
        // For a closed group, end is the ')' itself, so the contents stop just before it and the
        // closing piece follows them.
        for (Node& child : Content(std::move(scope), end))
            node.children.push_back(std::move(child));
        if (closed) {
            Node close =
                Leaf(Kind::GroupClose, end, end + 1, "end of group " + std::to_string(group));
            close.piece.group = group;
            node.children.push_back(std::move(close));
        }
        return node;
    }

    // The pieces of an alternative; "nothing" for an empty one, unless the
    // compiler stopped before it could hold anything.
    std::vector<Node> Items(Alternative& alternative) {
        // The added piece has zero width: in "a|" the bar is at 1 and the empty alternative is
        // shown at 2 to 2.
        if (alternative.items.empty() && !failed_)
            alternative.items.push_back(Leaf(Kind::Empty, alternative.start, alternative.start,
                                             "nothing (matches the empty text)"));
        // The explicit move is needed because items belongs to a referenced object; a plain return
        // would copy the whole subtree.
        return std::move(alternative.items);
    }

    // The contents of a scope that ends at `end`: its pieces, or with several
    // alternatives, one Alternation over them.
    std::vector<Node> Content(Scope scope, int end) {
        // A lone alternative gets no wrapper: the pieces of "(ab)" are direct children of the
        // group.
        if (scope.alternatives.size() == 1) return Items(scope.alternatives[0]);
        const int count = static_cast<int>(scope.alternatives.size());
        Node alternation = Leaf(Kind::Alternation, scope.alternatives[0].start, end,
                                "either ... or ...: " + std::to_string(count) +
                                    " alternatives, tried from the left; the first that lets "
                                    "the rest match wins");
        for (int i = 0; i < count; ++i) {
            Alternative& alt = scope.alternatives[static_cast<std::size_t>(i)];
            const bool last = i + 1 == count;
            // For "a|bc" the alternatives span 0 to 1 and 2 to 4, with the bar at 1 to 2 between
            // them. The last one has no bar, so it must not index bars.
            const int alt_end = last ? end : scope.bars[static_cast<std::size_t>(i)];
            Node node =
                Leaf(Kind::Alternative, alt.start, alt_end, "alternative " + std::to_string(i + 1));
            node.children = Items(alt);
            alternation.children.push_back(std::move(node));
            if (!last) {
                const int bar = scope.bars[static_cast<std::size_t>(i)];
                alternation.children.push_back(Leaf(Kind::Bar, bar, bar + 1, "or"));
            }
        }
        return {std::move(alternation)};
    }

    // Borrowed, not copied: the string must stay alive while the pattern is compiled.
    const char* pattern_ = "";
    std::vector<Scope> scopes_;
    // Holds a set under construction only while in_set_ is true; SetOpened replaces the old
    // contents.
    OpenSet set_;
    bool in_set_ = false;
    bool failed_ = false;
};

// Writes a node before its children, so a parent's index is lower than theirs. For "a*" the root
// is 0 with parent -1, the repetition is 1, and the text and the operator are 2 and 3 with parent
// 1. Pieces are moved out, which leaves the tree used up.
void Flatten(Node& node, int depth, int parent, std::vector<RegExpPiece>& out) {
    node.piece.depth = depth;
    node.piece.parent = parent;
    const int index = static_cast<int>(out.size());
    out.push_back(std::move(node.piece));
    for (Node& child : node.children) Flatten(child, depth + 1, index, out);
}

}  // namespace

// Names the characters that would be invisible in a list, shows other control bytes as \xNN, and
// returns the rest bare, without quotes.
std::string RegExpCharName(unsigned char c) {
    switch (c) {
        case ' ': return "space";
        case 0x08: return "backspace";
        case 0x09: return "tab";
        case 0x0A: return "line feed";
        case 0x0B: return "vertical tab";
        case 0x0C: return "form feed";
        case 0x0D: return "carriage return";
        case 0x1B: return "escape";
        default: break;
    }
    if (c < 0x20 || c == 0x7F) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        return hex;
    }
    return std::string(1, static_cast<char>(c));
}

// Compiles the pattern with a recorder attached and returns the flattened tree, whether or not
// compilation succeeded. A null pattern is explained as an empty one.
RegExpExplanation ExplainRegExp(const char* pattern) {
    RegExpExplanation explanation;
    if (pattern == nullptr) pattern = "";
    TreeRecorder recorder;
    recorder.SetPattern(pattern);
    // All the callbacks run inside this constructor, so the recorder needs its pattern beforehand
    // and the tree is ready to finish afterwards.
    const TRegExp re(pattern, &recorder);
    const int length = static_cast<int>(std::strlen(pattern));
    explanation.status = re.status();
    explanation.error_position = re.program() ? -1 : re.ErrorPosition();
    // A failure without a position in the pattern counts as having read all of it.
    const int stop = explanation.error_position >= 0 ? explanation.error_position : length;
    Node root = recorder.Finish(length, stop);
    if (!re.program()) {
        const int at = explanation.error_position;
        const int start = at >= 0 ? at : 0;
        // The error covers one character where there is one: "a**" fails at 2 and marks 2 to 3.
        // "(a" fails at its end and gives the empty span 2 to 2. Without a position the whole
        // pattern is marked.
        const int end = at < 0 ? length : at < length ? at + 1 : at;
        // Added to the root after the partial tree, so it is the last piece in the flattened list.
        root.children.push_back(
            Leaf(Kind::Error, start, end, std::string("error: ") + re.ErrorText()));
    }
    Flatten(root, 0, -1, explanation.pieces);
    return explanation;
}
