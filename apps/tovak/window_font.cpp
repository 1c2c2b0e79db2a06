#include "apps/tovak/window_font.h"

namespace tovak {

QFont FixedPitchFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    // Formulas and the pane's lines need no shaping (no ligatures, no joined
    // scripts in a fixed-pitch Latin font); skipping it halves the cost of a
    // keystroke in a long input. Text that does need shaping is still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace tovak
