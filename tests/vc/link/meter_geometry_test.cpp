/*
 * Checks the geometry of a dial meter and the table of control positions for the window's layout
 * modes. The meter tests compare needle and tick ends with points on circles round the pivot
 * (1250, 1250). The layout tests call indeling, which returns a set of changes or nothing,
 * depending on the mode already shown. They fold those changes into one record per control through
 * apply before comparing. The shown mode is an in-out argument, so a sequence of calls depends on
 * the ones before it.
 */
#include "vc/link/meter_geometry.h"

#include <gtest/gtest.h>

#include <QHash>
#include <cmath>

namespace {

TEST(VcMeter, NeedleEndsForValues) {
    struct Case {
        int value;
        float x, y;
    };
    // Value v stands at 30 + v degrees, measured from the left, on a radius of 1000, so x = 1250 -
    // 1000·cos and y = 1250 - 1000·sin. For 125 the angle is 155 degrees: cos is -0.906 and sin is
    // 0.423, which gives 2156 and 827.
    const Case cases[] = {
        {0, 384, 750},     // rest: 30 degrees, left and above the pivot
        {60, 1250, 250},   // straight up
        {120, 2116, 750},  // the last tick
        {125, 2156, 827},  // five degrees past it
    };
    for (const Case& c : cases) {
        const TwipLine n = setameter(c.value);
        EXPECT_NEAR(n.x1, c.x, 1.0) << c.value;
        EXPECT_NEAR(n.y1, c.y, 1.0) << c.value;
        EXPECT_EQ(n.x2, 1250);
        EXPECT_EQ(n.y2, 1250);
    }
}

TEST(VcMeter, ScaleHasThirteenTicksFromThirtyToHundredFiftyDegrees) {
    const auto ticks = init_smeter();
    // Outer ends at radius 1000, inner at 900, rising to the top and falling again.
    for (const TwipLine& t : ticks) {
        // The distance from the pivot is checked rather than each coordinate, so the tolerance
        // stays the same whatever the tick's angle.
        EXPECT_NEAR(std::hypot(t.x1 - 1250, t.y1 - 1250), 1000, 0.5);
        EXPECT_NEAR(std::hypot(t.x2 - 1250, t.y2 - 1250), 900, 0.5);
        EXPECT_LT(t.y1, 1250);
    }
    EXPECT_NEAR(ticks[0].x1, 384, 1.5);
    EXPECT_NEAR(ticks[6].x1, 1250, 1.5);
    EXPECT_NEAR(ticks[6].y1, 250, 1.0);
    EXPECT_NEAR(ticks[12].x1, 2116, 2.0);
    // Strictly rising x proves the ticks run from left to right and that no two coincide, which
    // the radius checks alone would let through.
    for (int i = 1; i < 13; ++i) EXPECT_GT(ticks[i].x1, ticks[i - 1].x1);
    // The needle at rest and the first tick were drawn with different roundings of pi.
    EXPECT_NE(ticks[0].x1, setameter(0).x1);
}

struct Placed {
    std::optional<int> top, left;
    std::optional<bool> visible;
    std::optional<int> line_y;
};

QHash<QString, Placed> apply(const LayoutChange& c) {
    // A change may name a control more than once. A later place overrides just the properties it
    // carries, so a top from one entry and a visibility from another end up in the same record.
    QHash<QString, Placed> out;
    for (const LayoutPlace& p : c.places) {
        Placed& s = out[p.control];
        if (p.top) s.top = p.top;
        if (p.left) s.left = p.left;
        if (p.visible) s.visible = p.visible;
        if (p.line_y) s.line_y = p.line_y;
    }
    return out;
}

TEST(VcIndeling, ModesPlaceTheirControls) {
    struct Case {
        int mode;
        const char* control;
        std::optional<int> top;
        std::optional<bool> visible;
        std::optional<int> left;
    };
    // std::nullopt means the mode must leave that property alone, which is different from setting
    // it to false. The 4444 is the third argument of indeling coming back as the left of
    // option_c_1 and option_c_2 in mode 0; mode 2 puts option_c_1 at 3300 whatever was passed.
    const Case cases[] = {
        {0, "systemname(0)", 1140, std::nullopt, std::nullopt},
        {0, "systemname(1)", 1560, true, std::nullopt},
        {0, "channelname(1)", 3240, true, std::nullopt},
        {0, "infoarea_3", 900, true, 60},
        {0, "option_c_1", 600, true, 4444},
        {0, "option_c_2", 900, true, 4444},
        {0, "option_A_5", 4920, true, std::nullopt},
        {0, "option_B_4", 4620, true, std::nullopt},
        {0, "option_5", std::nullopt, false, std::nullopt},
        {0, "iconlijn", std::nullopt, true, std::nullopt},
        {0, "extrainfo(0)", std::nullopt, false, std::nullopt},
        {0, "Line1(0)", std::nullopt, false, std::nullopt},
        {0, "Line1(4)", std::nullopt, true, std::nullopt},
        {1, "departmentname(0)", 2400, true, std::nullopt},
        {1, "channelname(1)", 4080, true, std::nullopt},
        {1, "infoarea_2", 3240, true, 60},
        {1, "option_A_1", 4900, true, std::nullopt},
        {1, "option_B_2", std::nullopt, false, std::nullopt},
        {1, "Line1(3)", std::nullopt, true, std::nullopt},
        {1, "Line1(4)", std::nullopt, false, std::nullopt},
        {2, "systemname(1)", 1560, false, std::nullopt},
        {2, "departmentname(0)", 1560, std::nullopt, std::nullopt},
        {2, "channelname(0)", 1980, std::nullopt, std::nullopt},
        {2, "option_c_1", 600, true, 3300},
        {2, "option_A_3", 4920, true, std::nullopt},
        {2, "option_A_4", std::nullopt, false, std::nullopt},
        {2, "extrainfo(3)", 2400, true, std::nullopt},
        {2, "extrainfo(4)", 2400, true, std::nullopt},
        {2, "Line1(3)", std::nullopt, false, std::nullopt},
        {7, "option_A_1", std::nullopt, false, std::nullopt},
        {7, "extrainfo(2)", std::nullopt, false, std::nullopt},
        {7, "Line1(4)", std::nullopt, false, std::nullopt},
        {7, "channelname(0)", 2820, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each row starts from -1, which matches no mode, so indeling has to return a full change,
        // for mode 0 as well.
        int shown = -1;
        const auto change = indeling(c.mode, shown, 4444);
        ASSERT_TRUE(change) << c.mode;
        EXPECT_EQ(shown, c.mode);
        // value() gives an empty record for a control the change does not name, so such a control
        // reads as untouched.
        const Placed p = apply(*change).value(QString::fromLatin1(c.control));
        EXPECT_EQ(p.top, c.top) << c.mode << " " << c.control;
        EXPECT_EQ(p.visible, c.visible) << c.mode << " " << c.control;
        EXPECT_EQ(p.left, c.left) << c.mode << " " << c.control;
    }
}

TEST(VcIndeling, SeparatorsColoursAndRepeats) {
    // The same variable runs through the whole test: 0, 1, 1 again, 2, 0 and then 7. Reordering
    // the calls would alter which of them count as repeats.
    int shown = 0;
    EXPECT_FALSE(indeling(0, shown, 0)) << "the window opens in mode 0";
    auto one = indeling(1, shown, 0);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->info_colour, InfoColour::FromNameLines);
    const auto placed = apply(*one);
    EXPECT_EQ(placed["Line1(0)"].line_y, 2300);
    EXPECT_EQ(placed["Line1(1)"].line_y, 3560);
    EXPECT_EQ(placed["Line1(2)"].line_y, 4820);
    EXPECT_FALSE(indeling(1, shown, 0)) << "the same mode again changes nothing";
    auto two = indeling(2, shown, 0);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->info_colour, InfoColour::Keep);
    auto zero = indeling(0, shown, 0);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->info_colour, InfoColour::Cyan);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(indeling(7, shown, 0));
    EXPECT_EQ(shown, 7);
}

}  // namespace
