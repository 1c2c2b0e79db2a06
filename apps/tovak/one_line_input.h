// What the input line takes from a paste: one line. A pasted text with line ends
// or tabs would put characters into the line that show as nothing or as odd
// boxes, so that the caret's column and the window title no longer tell what
// the engine reads.
#pragma once

#include <string>

namespace tovak {

struct EditedLine {
    std::u16string text;
    int caret = 0;  // in UTF-16 units, as the line edit counts
    bool operator==(const EditedLine&) const = default;
};

// The line after an edit left `text` with the caret at `caret` (just after what
// was inserted): a line end right before the caret (the paste's last) is dropped;
// every other line end ("\r\n", "\n" or "\r") and every tab becomes one blank.
// A text without either comes back as it is.
EditedLine OneLine(std::u16string text, int caret);

}  // namespace tovak
