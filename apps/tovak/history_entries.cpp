/*
 * Trims, compares and places history entries, ignoring case both for equality and for order.
 */
#include "apps/tovak/history_entries.h"

namespace tovak {
namespace {

bool IsBlank(QChar c) {
    return c.unicode() <= u' ';
}

}  // namespace

QString TrimmedEntry(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

bool SameEntry(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int SortedPosition(const QStringList& entries, const QString& entry) {
    const QString key = entry.toCaseFolded();
    int position = 0;
    // Stops at the first entry that sorts after key, so entries must already be in this same
    // order: "b" into a, B, c gives 2.
    while (position < entries.size() &&
           QString::localeAwareCompare(entries[position].toCaseFolded(), key) <= 0)
        ++position;
    return position;
}

}  // namespace tovak
