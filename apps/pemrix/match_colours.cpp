#include "apps/pemrix/match_colours.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

#include "apps/pemrix/colour_contrast.h"

namespace pemrix {
namespace {

// Light, distinct backgrounds: the whole match yellow, then one per group.
constexpr QRgb kGroupColours[] = {
    0xfff176, 0x81c784, 0x64b5f6, 0xf48fb1, 0xffb74d, 0xba68c8, 0x4dd0e1, 0xdce775, 0xbcaaa4,
    0x90a4ae, 0xaed581, 0x4fc3f7, 0xf06292, 0xffd54f, 0x9575cd, 0x80cbc4, 0xff8a65, 0xe0e0e0,
};

constexpr QRgb kDarkText = 0x000000;
// The two shades of the later matches, clear of the groups' colours.
constexpr QRgb kMatchShades[] = {0xffecb3, 0xd1c4e9};
constexpr QRgb kPointedMark = 0xffcc80;

// The colour of each kind of pattern piece, before it is made readable on the
// box's background; kinds not listed stay in the box's text colour.
struct PieceColour {
    LineStyle style;
    QRgb colour;
    bool bold;
};
constexpr PieceColour kPieceColours[] = {
    {LineStyle::Group, 0x2e7d32, true},    {LineStyle::Bracket, 0x6a1b9a, false},
    {LineStyle::Operator, 0xef6c00, true}, {LineStyle::Escape, 0x00838f, false},
    {LineStyle::Anchor, 0x1565c0, true},   {LineStyle::Wildcard, 0xad1457, true},
};
constexpr QRgb kFaultBackground = 0xffcdd2;
constexpr QRgb kFaultLine = 0xd50000;

}  // namespace

BoxText::BoxText(const QString& text) {
    units_.reserve(static_cast<std::size_t>(text.size()) + 1);
    for (int index = 0; index < text.size();) {
        units_.push_back(index);
        index += text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
    }
    units_.push_back(static_cast<int>(text.size()));
}

int BoxText::Utf16Index(int characters) const {
    if (characters <= 0) return 0;
    return units_[std::min(static_cast<std::size_t>(characters), units_.size() - 1)];
}

QTextLayout::FormatRange RangeOf(const BoxText& text, const TextSpan& span,
                                 const QTextCharFormat& format) {
    const int start = text.Utf16Index(span.start);
    return {start, text.Utf16Index(span.start + span.length) - start, format};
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

QTextLayout::FormatRange GroupFormat(const BoxText& text, const GroupSpan& segment) {
    QTextCharFormat format;
    format.setBackground(GroupColour(segment.group));
    format.setForeground(QColor(kDarkText));
    return RangeOf(text, segment.span, format);
}

QTextLayout::FormatRange FaultFormat(const BoxText& text, const TextSpan& span) {
    QTextCharFormat format;
    format.setBackground(QColor(kFaultBackground));
    format.setForeground(QColor(kDarkText));
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(QColor(kFaultLine));
    return RangeOf(text, span, format);
}

QTextCharFormat MarkCharFormat(QColor background) {
    QTextCharFormat format;
    format.setBackground(background);
    format.setForeground(QColor(kDarkText));
    return format;
}

QTextLayout::FormatRange MarkFormat(const BoxText& text, const TextSpan& span, QColor background) {
    return RangeOf(text, span, MarkCharFormat(background));
}

QColor MatchShade(int shade) {
    return QColor(kMatchShades[shade == 2 ? 1 : 0]);
}

QColor PointedMark() {
    return QColor(kPointedMark);
}

QTextLayout::FormatRange HighlightFormat(const BoxText& text, const TextSpan& span,
                                         const QPalette& palette) {
    QTextCharFormat format;
    format.setBackground(palette.color(QPalette::Highlight));
    format.setForeground(palette.color(QPalette::HighlightedText));
    return RangeOf(text, span, format);
}

QTextLayout::FormatRange PieceFormat(const BoxText& text, const TextSpan& span, LineStyle style,
                                     const QPalette& palette) {
    QTextCharFormat format;
    for (const PieceColour& c : kPieceColours) {
        if (c.style != style) continue;
        const Rgb base = palette.color(QPalette::Base).rgb() & 0xffffff;
        format.setForeground(QColor(ReadableOn(c.colour, base, kTextContrast)));
        if (c.bold) format.setFontWeight(QFont::Bold);
    }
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
