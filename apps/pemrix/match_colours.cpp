#include "apps/pemrix/match_colours.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPalette>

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

// The UTF-16 index of character `characters` of text (past its end: its size).
int Utf16Index(const QString& text, int characters) {
    int index = 0;
    for (int n = 0; n < characters && index < text.size(); ++n)
        index += text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
    return index;
}

QTextLayout::FormatRange RangeOf(const QString& text, const TextSpan& span,
                                 const QTextCharFormat& format) {
    const int start = Utf16Index(text, span.start);
    return {start, Utf16Index(text, span.start + span.length) - start, format};
}

}  // namespace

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
