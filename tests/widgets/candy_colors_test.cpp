// The colour arithmetic every painter shares.

#include "widgets/candy_colors.h"

#include <gtest/gtest.h>

namespace {

TEST(BlendColors, MixesByTheLimitedPercentAndHandsTheLimitBack) {
    struct Case {
        int percent, limited;
        std::int32_t expected;
    };
    const std::int32_t red = bgr(255, 0, 0), blue = bgr(0, 0, 255);
    for (const Case& c : {Case{50, 50, bgr(128, 0, 127)}, Case{150, 100, blue}, Case{-5, 0, red},
                          Case{0, 0, red}, Case{100, 100, blue}}) {
        int p = c.percent;
        EXPECT_EQ(BlendColors(red, blue, p), c.expected) << c.percent;
        EXPECT_EQ(p, c.limited) << c.percent;
    }
}

TEST(GetRGB, SplitsPlainColoursAndTranslatesSystemOnesElseGivesBlack) {
    int r, g, b;
    GetRGB(r, g, b, 0x00FFC090);
    EXPECT_EQ(r, 0x90);
    EXPECT_EQ(g, 0xC0);
    EXPECT_EQ(b, 0xFF);
    GetRGB(r, g, b, 0x01000005);  // neither plain nor a system colour
    EXPECT_EQ(r + g + b, 0);
    GetRGB(r, g, b, static_cast<std::int32_t>(0x800000FF));  // no such system colour
    EXPECT_EQ(r + g + b, 0);
}

TEST(RampColor, RoundsHalvesToEvenAndRunsPastItsEnd) {
    // The fifth bottom row of a pressed face: t = 4/3 beyond the band's end colour.
    EXPECT_EQ(ramp_color(qRgb(226, 226, 218), qRgb(242, 241, 238), 4.0 / 3), qRgb(247, 246, 245));
    EXPECT_EQ(ramp_color(qRgb(0, 0, 0), qRgb(1, 3, 5), 0.5), qRgb(0, 2, 2));
}

TEST(Clamp, KeepsTheBounds) {
    EXPECT_EQ(Clamp(-250, -100, 100), -100);
    EXPECT_EQ(Clamp(150, -100, 100), 100);
    EXPECT_EQ(Clamp(7, -100, 100), 7);
}

}  // namespace
