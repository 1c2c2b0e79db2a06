// The contrast ratio against figures that the sRGB luminance formula gives, and
// colours made readable on light and dark backgrounds.
#include "apps/pemrix/colour_contrast.h"

#include <gtest/gtest.h>

namespace {

using pemrix::ContrastRatio;
using pemrix::ReadableOn;
using pemrix::Rgb;

TEST(ColourContrast, RatiosOfKnownPairs) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    // Luminances: white 1, black 0, #808080 0.21586, #777777 0.18447, pure red
    // 0.2126, pure blue 0.0722.
    const Case cases[] = {
        {0xffffff, 0x000000, 21.0},
        {0x000000, 0xffffff, 21.0},
        {0x336699, 0x336699, 1.0},
        {0x808080, 0xffffff, 1.05 / 0.26586},
        {0x777777, 0xffffff, 1.05 / 0.23447},
        {0xff0000, 0x000000, 0.2626 / 0.05},
        {0x0000ff, 0xffffff, 1.05 / 0.1222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.a << " on " << c.b);
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
    }
    // The usual threshold lies between these two greys.
    EXPECT_LT(ContrastRatio(0x777777, 0xffffff), pemrix::kTextContrast);
    EXPECT_GT(ContrastRatio(0x767676, 0xffffff), pemrix::kTextContrast);
}

TEST(ColourContrast, ReadableOnLightAndDarkBackgrounds) {
    // Window and base colours of light and dark palettes.
    const Rgb backgrounds[] = {0xffffff, 0xefefef, 0xf6f5f4, 0x2a2a2a,
                               0x1e1e1e, 0x000000, 0x353535};
    // Colours a style might want for text or marks.
    const Rgb colours[] = {0xffff00, 0x1565c0, 0x2e7d32, 0xc62828, 0x6a1b9a,
                           0x808080, 0x000000, 0xffffff, 0x00838f};
    for (Rgb background : backgrounds)
        for (Rgb colour : colours)
            for (double minimum : {pemrix::kMarkContrast, pemrix::kTextContrast}) {
                SCOPED_TRACE(testing::Message() << std::hex << colour << " on " << background);
                const Rgb readable = ReadableOn(colour, background, minimum);
                EXPECT_GE(ContrastRatio(readable, background), minimum);
                if (ContrastRatio(colour, background) >= minimum) {
                    EXPECT_EQ(readable, colour);
                }
            }
}

TEST(ColourContrast, AColourIsMovedTowardsTheSideThatReads) {
    // Yellow on white darkens; blue on near-black lightens; each keeps its hue's
    // leading channel on top.
    const Rgb darkened = ReadableOn(0xffff00, 0xffffff, pemrix::kTextContrast);
    EXPECT_LT(pemrix::RelativeLuminance(darkened), pemrix::RelativeLuminance(0xffff00));
    EXPECT_GT((darkened >> 16) & 0xff, darkened & 0xff);
    const Rgb lightened = ReadableOn(0x0000ff, 0x1e1e1e, pemrix::kTextContrast);
    EXPECT_GT(pemrix::RelativeLuminance(lightened), pemrix::RelativeLuminance(0x0000ff));
    EXPECT_GT(lightened & 0xff, (lightened >> 16) & 0xff);
    // Already readable: unchanged.
    EXPECT_EQ(ReadableOn(0x0000ff, 0xffffff, pemrix::kTextContrast), 0x0000ffu);
}

}  // namespace
