// How tovak's input history compares and orders its entries (Qt texts, no widgets).
#pragma once

#include <QString>
#include <QStringList>

namespace tovak {

// text without the blanks and control characters (code points up to U+0020) at
// either end; inner ones stay.
QString TrimmedEntry(const QString& text);

// Whether two entries count as the same history entry: equal when case is ignored.
bool SameEntry(const QString& a, const QString& b);

// Where an entry loaded at start joins the sorted list entries: after every entry
// that sorts before it or equal to it, comparing case-folded texts in the user's
// locale.
int SortedPosition(const QStringList& entries, const QString& entry);

}  // namespace tovak
