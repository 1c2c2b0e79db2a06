// Colouring stretches of a combo box's text: the match and its groups in the
// source box, the place of a fault in the box that holds it.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextLayout>

#include "apps/pemrix/recompute.h"

class QLineEdit;

namespace pemrix {

// The background of register 0 (the whole match) to 17; dark text reads on all.
QColor GroupColour(int group);
// The text of an error, readable on the palette's window colour.
QColor ErrorColour(const QPalette& palette);

// The stretches of a text of `text`, counted in characters, as formats over its
// UTF-16 units.
QTextLayout::FormatRange GroupFormat(const QString& text, const GroupSpan& segment);
QTextLayout::FormatRange FaultFormat(const QString& text, const TextSpan& span);

// Draws the line edit's text with these formats (and no others), leaving its
// text, cursor and selection as they are.
void SetFormats(QLineEdit* edit, const QList<QTextLayout::FormatRange>& formats);

}  // namespace pemrix
