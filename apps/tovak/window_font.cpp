#include "apps/tovak/window_font.h"

namespace tovak {

QFont FixedPitchFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace tovak
