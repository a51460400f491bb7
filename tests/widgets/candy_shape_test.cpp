// The rounded outlines of the candy and glass styles.

#include "widgets/candy_shape.h"

#include <gtest/gtest.h>

#include "widgets/candy_paint.h"

namespace {

// Builds the expected region one pixel at a time from IsInsideRoundedRect, so outline tests
// compare UpdateWindowShape with the plain inside test. CornerCircleAndInsideTests pins that test
// to fixed points separately.
QRegion brute_force_shape(int w, int h, int r) {
    QRegion region;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (IsInsideRoundedRect(x, y, 0, 0, w, h, r)) region += QRect(x, y, 1, 1);
    return region;
}

TEST(CandyShape, TheStyleTwoOutlineIsThePixelsInsideTheRoundedRectangle) {
    CandyShape shape;
    const QRegion outer = UpdateWindowShape(shape, 2, 60, 33);
    EXPECT_EQ(shape.corner_radius, 17);
    EXPECT_EQ(outer, brute_force_shape(60, 33, 17));
    // QRect built from two points includes both corners, so this is 59 by 32 pixels: column 0 and
    // row 0 drop out of the 60 by 33 control.
    EXPECT_EQ(outer.boundingRect(), QRect(QPoint(1, 1), QPoint(59, 32)));
    EXPECT_TRUE(shape.has_inner);
    EXPECT_TRUE(outer.contains(shape.inner.boundingRect()));
    EXPECT_NE(outer, shape.inner);
}

TEST(CandyShape, WideOutlinesMatchTheInsideTestForEveryRoundedStyle) {
    for (int style : {2, 3, 4, 5, 6, 7}) {
        CandyShape shape;
        const int w = 120, h = 41;
        const QRegion outer = UpdateWindowShape(shape, style, w, h);
        // The radius is read back after the call, so this checks the outline against whatever
        // radius the style chose.
        EXPECT_EQ(outer, brute_force_shape(w, h, shape.corner_radius)) << style;
    }
}

TEST(CandyShape, RadiusByStyleAndSquareStylesDropTheShapeButKeepTheRadius) {
    struct Case {
        int style, w, h, radius;
    };
    for (const Case& c :
         {Case{2, 60, 33, 17}, Case{4, 20, 33, 10}, Case{5, 60, 33, 17}, Case{3, 60, 33, 12},
          Case{6, 60, 33, 11}, Case{7, 60, 33, 9}, Case{7, 10, 33, 2}}) {
        // A fresh shape for each case keeps a radius from an earlier style from passing as this
        // one's.
        CandyShape shape;
        UpdateWindowShape(shape, c.style, c.w, c.h);
        EXPECT_EQ(shape.corner_radius, c.radius) << c.style << " " << c.w;
    }
    CandyShape shape;
    // The style 2 call must come first: it sets has_inner and radius 17, which gives the square
    // styles something to clear and something to keep.
    UpdateWindowShape(shape, 2, 60, 33);
    for (int square : {0, 1, 8, -1}) {
        EXPECT_TRUE(UpdateWindowShape(shape, square, 60, 33).isEmpty());
        EXPECT_FALSE(shape.has_inner);
        EXPECT_EQ(shape.corner_radius, 17);
    }
}

TEST(CandyShape, CornerCircleAndInsideTests) {
    EXPECT_FALSE(IsInsideCornerCircle(5, 0, 4));  // beyond the radius
    // With radius 4, (0, 4) is accepted and the origin refused, so coordinates run from the corner
    // of the enclosing square, not from the circle's centre.
    EXPECT_TRUE(IsInsideCornerCircle(0, 4, 4));
    EXPECT_FALSE(IsInsideCornerCircle(0, 0, 4));
    // The first column and row are never inside.
    EXPECT_FALSE(IsInsideRoundedRect(0, 16, 0, 0, 60, 33, 17));
    EXPECT_TRUE(IsInsideRoundedRect(30, 1, 0, 0, 60, 33, 17));
    EXPECT_FALSE(IsInsideRoundedRect(1, 1, 0, 0, 60, 33, 17));
}

TEST(CandyGlow, StyleThreeGlowHeightRisesToItsCap) {
    // 33 gives 79 while 34 and 35 both give 80, so the cap is reached at height 34; at height 7
    // the result is 0.
    EXPECT_EQ(candy_glow_height_pct(3, 33), 79);
    EXPECT_EQ(candy_glow_height_pct(3, 34), 80);
    EXPECT_EQ(candy_glow_height_pct(3, 35), 80);
    EXPECT_EQ(candy_glow_height_pct(3, 7), 0);
    EXPECT_EQ(candy_glow_height_pct(2, 33), 60);
}

}  // namespace
