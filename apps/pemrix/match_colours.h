// Colouring stretches of a combo box's text: the matches and the first one's
// groups in the source box, the pattern's pieces by kind, the place of a fault
// in the box that holds it.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <vector>

#include "apps/pemrix/explanation_lines.h"
#include "apps/pemrix/recompute.h"

class QLineEdit;

namespace pemrix {

// A box's text with the UTF-16 index of each of its characters, worked out once
// for all the stretches of one drawing.
class BoxText {
  public:
    explicit BoxText(const QString& text);
    // The UTF-16 index of character `characters` (past the end: the text's size).
    int Utf16Index(int characters) const;

  private:
    std::vector<int> units_;  // units_[n]: where character n starts; then the size
};

// The background of register 0 (the whole match) to 17; dark text reads on all.
QColor GroupColour(int group);
// The text of an error, readable on the palette's window colour.
QColor ErrorColour(const QPalette& palette);

// The stretches of a text of `text`, counted in characters, as formats over its
// UTF-16 units.
QTextLayout::FormatRange RangeOf(const BoxText& text, const TextSpan& span,
                                 const QTextCharFormat& format);
QTextLayout::FormatRange GroupFormat(const BoxText& text, const GroupSpan& segment);
QTextLayout::FormatRange FaultFormat(const BoxText& text, const TextSpan& span);

// A stretch on a light background of its own, in dark text (reads on every palette).
QTextCharFormat MarkCharFormat(QColor background);
QTextLayout::FormatRange MarkFormat(const BoxText& text, const TextSpan& span, QColor background);
// Later matches in the source box, in two shades by turns (shade 1 or 2).
QColor MatchShade(int shade);
// A node of the read-back that the pointer is on or that is chosen.
QColor PointedMark();
// A stretch in the palette's own highlight (the chosen match, the answering bracket).
QTextLayout::FormatRange HighlightFormat(const BoxText& text, const TextSpan& span,
                                         const QPalette& palette);
// A stretch of the pattern in the colour of its kind of piece, readable on the
// palette's base (the box's background).
QTextLayout::FormatRange PieceFormat(const BoxText& text, const TextSpan& span, LineStyle style,
                                     const QPalette& palette);

// Draws the line edit's text with these formats (and no others), leaving its
// text, cursor and selection as they are.
void SetFormats(QLineEdit* edit, const QList<QTextLayout::FormatRange>& formats);

}  // namespace pemrix
