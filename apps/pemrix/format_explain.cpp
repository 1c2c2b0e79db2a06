/*
 * Explains a printf or scanf format by running it and describing, piece by piece, what it did with
 * the given parameters or data. PrintfExplanation gets its pieces from the same PrintValues call
 * that formats the text; ScanfExplanation pairs the values of ScanValues with the directives of
 * ReadScanFormat by counting conversions. Both add their lines to a Lines object, the root first
 * and each child after its parent, and the small helpers supply the wording. Texts stay in the
 * engine's code page, one byte per character, until Finish converts them, so spans can be plain
 * byte offsets into the converted format.
 */
#include "apps/pemrix/format_explain.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "apps/pemrix/print_values.h"
#include "apps/pemrix/scan_values.h"
#include "formats/safe_printf.h"
#include "formats/strutils.h"
#include "platform/codepage.h"

namespace pemrix {
namespace {

// Builds the lines; texts in the engine's code page until Finish.
class Lines {
  public:
    // The parent has to be added before its children, since the depth is read from its line: -1
    // gives depth 0, a child of the root gets 1. The result is an index and not a reference,
    // because the vector may move its lines when it grows.
    int Add(int parent, std::size_t start, std::size_t end, std::string text, LineStyle style) {
        ExplanationLine line;
        line.parent = parent;
        line.depth = parent < 0 ? 0 : lines_[static_cast<std::size_t>(parent)].depth + 1;
        line.span = {static_cast<int>(start), static_cast<int>(end - start)};
        line.text = std::move(text);
        line.style = style;
        lines_.push_back(std::move(line));
        return static_cast<int>(lines_.size()) - 1;
    }
    ExplanationLine& operator[](int i) { return lines_[static_cast<std::size_t>(i)]; }
    std::vector<ExplanationLine> Finish() {
        // Converted once, at the very end: the pieces that callers join are still engine bytes,
        // and converting a line twice would garble its non-ASCII characters.
        for (ExplanationLine& line : lines_) line.text = codepage::ansi_to_utf8(line.text);
        // Moves the lines out, so Finish has to be the last call on the object.
        return std::move(lines_);
    }

  private:
    std::vector<ExplanationLine> lines_;
};

// The parts one after the other (appending, which also keeps GCC's
// -Wrestrict from misreading a chain of operator+ on temporaries).
template <typename... Parts>
std::string Cat(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

std::string Quoted(std::string_view text) {
    return Cat("'", text, "'");
}

std::string LiteralLine(std::string_view text) {
    std::string line = Cat("literal text ", Quoted(text));
    // The text is quoted as it stands in the format, with both percent signs, so that it agrees
    // with the span; the note explains the doubling.
    if (text.find("%%") != std::string_view::npos) line += " (%% writes one %)";
    return line;
}

// What a printf conversion letter writes.
const char* PrintLetterWords(char letter) {
    switch (letter) {
        case 'd':
        case 'i': return "a signed decimal integer";
        case 'u': return "an unsigned decimal integer";
        case 'x': return "a hexadecimal integer, lower-case digits";
        case 'X': return "a hexadecimal integer, upper-case digits";
        case 'o': return "an octal integer";
        case 'c': return "a character";
        case 'f': return "fixed-point notation";
        case 'e': return "exponent notation (e)";
        case 'E': return "exponent notation (E)";
        case 'g': return "fixed or exponent notation, whichever is shorter (g)";
        case 'G': return "fixed or exponent notation, whichever is shorter (G)";
        case 's': return "a text";
        default: return "";
    }
}

// What the parameter becomes for each kind of PrintValues.
const char* PrintSizeWords(int kind) {
    // Covers kinds 1 to 8. PrintPieceLines deals with 0 (no conversion) and 9 (copied as it
    // stands) before it asks for these words.
    switch (kind) {
        case 1: return "the parameter as a 16-bit integer (h)";
        case 2: return "the parameter as a 32-bit integer";
        case 3: return "the parameter as a 32-bit long (l)";
        case 4: return "the parameter as a 64-bit integer (L)";
        case 5: return "the value rounded to a float (single precision)";
        case 6: return "the value as a double (l)";
        case 7: return "the value as an 80-bit long double (L)";
        case 8: return "the parameter's text";
        default: return "";
    }
}

const char* FlagWords(char flag) {
    switch (flag) {
        case '-': return "- left-aligned";
        case '+': return "+ always a sign";
        case ' ': return "space: a space for a plus sign";
        case '#': return "# alternate form";
        case '0': return "0 padded with zeros";
        case '\'': return "' thousands grouped";
        default: return "";
    }
}

std::string ConversionLine(std::string_view text, const PrintedPiece& piece,
                           const PrintfModifier& modifier) {
    // Joins size, notation and modifiers in a fixed order. For "%5.2f" with kind 5 the line reads
    // "%5.2f: the value rounded to a float (single precision), fixed-point notation; width 5;
    // precision 2".
    std::string line = std::string(text) + ": " + PrintSizeWords(piece.kind) + ", " +
                       PrintLetterWords(piece.letter);
    if (modifier.flags[0] != '\0') {
        line += "; flags";
        // The first flag follows the word "flags" after a space, later ones after a comma: "-+"
        // gives "; flags - left-aligned, + always a sign".
        for (const char* f = modifier.flags; *f != '\0'; ++f)
            line += std::string(f == modifier.flags ? " " : ", ") + FlagWords(*f);
    }
    // A negative width or precision means that none was given. Zero is a real value, so a
    // precision of 0 is still reported.
    if (modifier.width >= 0) line += text_printf("; width %i", modifier.width);
    if (modifier.precision >= 0) line += text_printf("; precision %i", modifier.precision);
    return line;
}

// The conversion's part of a piece and its lines under the piece's line.
void PrintPieceLines(Lines& lines, int parent, std::string_view format, const PrintedPiece& piece) {
    const std::string_view text = format.substr(piece.start, piece.end - piece.start);
    // A piece without a conversion is literal text from end to end, so it gets a single line and
    // is not split.
    if (piece.kind == 0) {
        lines.Add(parent, piece.start, piece.end, LiteralLine(text), LineStyle::Literal);
        return;
    }
    std::string_view literal;
    PrintfModifier modifier;
    // Kind 9 is tested first, so such a piece is not split at all. In both cases literal and
    // modifier are of no use afterwards, and one line covers the whole piece, any literal text in
    // front included.
    if (piece.kind == 9 || !SplitPrintfPiece(text, literal, modifier)) {
        lines.Add(parent, piece.start, piece.end,
                  Quoted(text) + (piece.kind == 9
                                      ? ": copied as it stands (n and p are not formatted)"
                                      : ": printed as it stands (its conversion cannot be read: "
                                        "'*' widths, '$' positions and other modifiers are not "
                                        "taken)"),
                  LineStyle::Conversion);
        return;
    }
    const std::size_t at = piece.start + literal.size();
    if (!literal.empty())
        lines.Add(parent, piece.start, at, LiteralLine(literal), LineStyle::Literal);
    lines.Add(parent, at, piece.end,
              ConversionLine(format.substr(at, piece.end - at), piece, modifier),
              LineStyle::Conversion);
}

// What a scanf conversion letter reads.
const char* ScanLetterWords(char letter) {
    switch (letter) {
        case 'd': return "a signed decimal integer";
        case 'i': return "an integer, decimal, octal (0...) or hexadecimal (0x...)";
        case 'u': return "a decimal integer";
        case 'x':
        case 'X': return "a hexadecimal integer";
        case 'o': return "an octal integer";
        case 'c': return "characters, white space included (as many as the width, else one)";
        case 's': return "a word (up to white space)";
        // The floating-point letters share this answer, and so would any letter not listed above.
        default: return "a floating-point number";
    }
}

// These kinds are numbered differently from those of PrintSizeWords: 2 is a 16-bit integer here
// and a 32-bit one there, so the two tables cannot be merged. Whatever is not a listed number type
// counts as text.
const char* ScanSizeWords(int kind) {
    switch (kind) {
        case 2: return "into a 16-bit integer (h)";
        case 3: return "into a 32-bit int";
        case 4: return "into a 32-bit long";
        case 5: return "into a 64-bit integer (L)";
        case 6: return "into a float";
        case 7: return "into a double (l)";
        case 8: return "into a long double (L)";
        default: return "into a text";
    }
}

std::string ScanConversionLine(std::string_view text, const ScanDirective& d, int item,
                               int assigned, const std::string& value) {
    std::string line = std::string(text) + text_printf(": item %i, ", item + 1);
    // A scan set has to be recognised before the last character is looked at, because it ends in
    // ']' and not in a conversion letter.
    const bool set = text.find('[') != std::string_view::npos;
    line += set ? "characters of the scan set" : ScanLetterWords(text.back());
    line += std::string(" ") + ScanSizeWords(d.entry.kind);
    // Counting starts at 1 to step over the '%'. For "%10s" digits stops at 3, and substr(1, 2)
    // gives the width "10"; for "%s" it stays 1 and no width is mentioned.
    std::size_t digits = 1;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    if (digits > 1) line += Cat("; width ", text.substr(1, digits - 1));
    // item counts from 0 and assigned is a number of items, so with assigned = 1 item 0 was read
    // and item 1 was not. When assigned is -1 no item passes the test.
    if (item < assigned)
        line += Cat("; read ", Quoted(value));
    else
        line += Cat("; not assigned (the scan stopped before it), shows ", Quoted(value));
    return line;
}

std::string ScanTextLine(std::string_view text) {
    bool blank = true;
    // The cast is needed because std::isspace is undefined for negative values, which bytes above
    // 127 have where char is signed.
    for (char c : text) blank = blank && std::isspace(static_cast<unsigned char>(c));
    if (blank) return Cat("white space ", Quoted(text), ": skips any white space in the data");
    return Cat("literal text ", Quoted(text),
               ": must stand in the data (white space in it skips any white space)");
}

}  // namespace

std::vector<ExplanationLine> PrintfExplanation(const std::string& format_utf8,
                                               const std::string& parameters_utf8,
                                               calculator* calc) {
    const std::string format = EngineBytes(format_utf8);
    const std::string parameters = EngineBytes(parameters_utf8);
    std::vector<PrintedPiece> pieces;
    // The formatting is really carried out, and PrintValues records its pieces on the way, so the
    // lines tell what was written and not a second reading of the format. calc may be null, as it
    // is when the command line has no --calc.
    const std::string result =
        PrintValues(format.c_str(), parameters.c_str(), calc, nullptr, &pieces);
    Lines lines;
    // The root covers the whole format and becomes the parent of each piece's line, so it has to
    // be added first.
    const int root =
        lines.Add(-1, 0, format.size(),
                  text_printf("the format: %zu piece%s, each formatted with a parameter of its own",
                              pieces.size(), pieces.size() == 1 ? "" : "s") +
                      "; wrote " + Quoted(result),
                  LineStyle::Structure);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PrintedPiece& piece = pieces[i];
        std::string text = text_printf("piece %zu", i + 1);
        // A negative parameter index marks a piece that got no parameter. Other indexes count from
        // 0 and are shown from 1, so index 0 reads as "parameter 1".
        if (piece.parameter < 0)
            text += ": adds nothing (the parameter list ends inside double quotes)";
        else
            text += text_printf(", parameter %i ", piece.parameter + 1) +
                    Quoted(piece.parameterText) + (piece.kind == 0 ? " (taken and not used)" : "") +
                    ": wrote " + Quoted(piece.output);
        const int line = lines.Add(root, piece.start, piece.end, text, LineStyle::Structure);
        // The piece's line tells what was written, and the lines below it tell how: first the
        // literal text, if any, then the conversion.
        PrintPieceLines(lines, line, format, piece);
    }
    return lines.Finish();
}

std::vector<ExplanationLine> ScanfExplanation(const std::string& format_utf8,
                                              const std::string& data_utf8) {
    const std::string format = EngineBytes(format_utf8);
    const std::string data = EngineBytes(data_utf8);
    int assigned = 0;
    std::vector<std::string> values;
    // The scan gives the values and the number assigned but not where each conversion stands; the
    // places come from ReadScanFormat. The loop below joins the two by position.
    ScanValues(format.c_str(), data.c_str(), &assigned, &values);
    const std::vector<ScanDirective> directives = ReadScanFormat(format);
    Lines lines;
    std::string summary = text_printf("the format, scanned over the data: %zu item%s",
                                      values.size(), values.size() == 1 ? "" : "s");
    // A negative count means that the data ended before the first conversion, which differs from
    // 0, where data was there but nothing was assigned. Hence the separate wording.
    if (assigned < 0)
        summary += ", none assigned: the data ended before the first conversion";
    else
        summary += text_printf(", %i assigned", assigned);
    const int root = lines.Add(-1, 0, format.size(), summary, LineStyle::Structure);
    // Index into values, moved on by Conversion directives alone. In "%d %*d %s" the first
    // conversion is item 0 and the last is item 1, as the suppressed one has no value.
    int item = 0;
    for (const ScanDirective& d : directives) {
        const std::string_view text = std::string_view(format).substr(d.start, d.end - d.start);
        switch (d.kind) {
            case ScanDirective::Text:
                lines.Add(root, d.start, d.end, ScanTextLine(text), LineStyle::Literal);
                break;
            case ScanDirective::Percent:
                lines.Add(root, d.start, d.end, Quoted(text) + ": a '%' in the data",
                          LineStyle::Literal);
                break;
            case ScanDirective::Suppressed:
                lines.Add(root, d.start, d.end,
                          std::string(text) + ": a conversion read and thrown away (no item)",
                          LineStyle::Conversion);
                break;
            case ScanDirective::Conversion: {
                // The index is not checked, so ScanValues and ReadScanFormat have to agree on
                // which conversions make an item: values needs an entry for each Conversion
                // directive, whether it was assigned or not.
                const std::string& value = values[static_cast<std::size_t>(item)];
                lines.Add(root, d.start, d.end, ScanConversionLine(text, d, item, assigned, value),
                          LineStyle::Conversion);
                ++item;
                break;
            }
            // Shown as an error but given no item, so item stays where it is and the numbering
            // still fits values.
            case ScanDirective::Unfinished:
                lines.Add(root, d.start, d.end,
                          Quoted(text) +
                              ": a conversion the format ends in before its letter (no "
                              "item)",
                          LineStyle::Error);
                break;
            // Conversions past the limit are covered by a Detail line that reads nothing from
            // values.
            case ScanDirective::Beyond:
                lines.Add(root, d.start, d.end, "past the 127th conversion: not listed",
                          LineStyle::Detail);
                break;
        }
    }
    return lines.Finish();
}

}  // namespace pemrix
