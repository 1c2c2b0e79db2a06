#include "apps/pemrix/match_colours.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

namespace pemrix {
namespace {

// Light, distinct backgrounds: the whole match yellow, then one per group.
constexpr QRgb kGroupColours[] = {
    0xfff176, 0x81c784, 0x64b5f6, 0xf48fb1, 0xffb74d, 0xba68c8, 0x4dd0e1, 0xdce775, 0xbcaaa4,
    0x90a4ae, 0xaed581, 0x4fc3f7, 0xf06292, 0xffd54f, 0x9575cd, 0x80cbc4, 0xff8a65, 0xe0e0e0,
};

constexpr QRgb kDarkText = 0x000000;
constexpr QRgb kFaultBackground = 0xffcdd2;
constexpr QRgb kFaultLine = 0xd50000;

QTextLayout::FormatRange RangeOf(const QString& text, const TextSpan& span,
                                 const QTextCharFormat& format) {
    const int start = Utf16Index(text, span.start);
    return {start, Utf16Index(text, span.start + span.length) - start, format};
}

}  // namespace

int Utf16Index(const QString& text, int characters) {
    int index = 0;
    for (int n = 0; n < characters && index < text.size(); ++n)
        index += text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
    return index;
}

QColor GroupColour(int group) {
    constexpr int count = sizeof kGroupColours / sizeof kGroupColours[0];
    return QColor(kGroupColours[group >= 0 && group < count ? group : count - 1]);
}

QColor ErrorColour(const QPalette& palette) {
    // Deep red on light windows, a light red on dark ones.
    return palette.color(QPalette::Window).lightness() >= 128 ? QColor(0xc6, 0x28, 0x28)
                                                              : QColor(0xff, 0x8a, 0x80);
}

QTextLayout::FormatRange GroupFormat(const QString& text, const GroupSpan& segment) {
    QTextCharFormat format;
    format.setBackground(GroupColour(segment.group));
    format.setForeground(QColor(kDarkText));
    return RangeOf(text, segment.span, format);
}

QTextLayout::FormatRange FaultFormat(const QString& text, const TextSpan& span) {
    QTextCharFormat format;
    format.setBackground(QColor(kFaultBackground));
    format.setForeground(QColor(kDarkText));
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(QColor(kFaultLine));
    return RangeOf(text, span, format);
}

QTextLayout::FormatRange EmptyMatchFormat(const QString& text, int at) {
    // Dotted in the whole match's colour, unlike the solid background of a match
    // of one character.
    QTextCharFormat format;
    format.setBackground(QBrush(GroupColour(0), Qt::Dense4Pattern));
    const int characters = static_cast<int>(text.toUcs4().size());
    if (characters == 0) return {0, 0, format};
    return RangeOf(text, TextSpan{std::min(at, characters - 1), 1}, format);
}

int ExcessCharacters(const QString& text) {
    const int characters = static_cast<int>(text.toUcs4().size());
    return std::max(0, characters - static_cast<int>(kMaxText));
}

QTextLayout::FormatRange ExcessFormat(const QString& text, const QPalette& palette) {
    QTextCharFormat format;
    format.setFontStrikeOut(true);
    format.setForeground(palette.color(QPalette::Disabled, QPalette::Text));
    const int excess = ExcessCharacters(text);
    return RangeOf(text, TextSpan{static_cast<int>(kMaxText), excess}, format);
}

void SetFormats(QLineEdit* edit, const QList<QTextLayout::FormatRange>& formats) {
    // QLineEdit draws formats only for an input method's text; an input method
    // event without text, committed or pending, sets them and changes nothing
    // else. Its positions count from the cursor.
    const int cursor = edit->cursorPosition();
    QList<QInputMethodEvent::Attribute> attributes;
    for (const QTextLayout::FormatRange& f : formats)
        attributes.append({QInputMethodEvent::TextFormat, f.start - cursor, f.length, f.format});
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(edit, &event);
}

}  // namespace pemrix
