/*
 * Checks how a band plan's empty uppers and offsets are worked out, and what the rebanded preset
 * writes. Both functions change the six-row plan in place, so each test fills a plan, makes one
 * call and compares the rows.
 */
#include "tools/band_plan.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

TEST(BandPlan, UppersAreTheLastChannelOfEachRow) {
    struct Case {
        const char* name;
        BandPlanRows plan;
        std::array<const char*, 6> uppers;
        std::array<const char*, 6> offsets;
    };
    // An upper is the lower plus the steps up to one channel before the next offset. From offset 0
    // to 380 that is 379 steps of 12.5, or 4.7375, so 136 gives 140.7375. The last row runs to
    // 760: from 380 again 379 steps, and from a blank offset 759, so 150 + 759 x 0.005 = 153.795.
    // A row without a lower loses its offset.
    const Case cases[] = {
        {"two rows",
         {{{"136.0000", "", "12.5", "0"}, {"150.0000", "", "5.0", "380"}}},
         {"140.7375", "151.895", "", "", "", ""},
         {"0", "380", "", "", "", ""}},
        {"no step gives the lower",
         {{{"851.0000", "", "", "0"}, {"851.0125", "", "", ""}}},
         {"851", "851.0125", "", "", "", ""},
         {"0", "760", "", "", "", ""}},
        {"a filled upper stays and fills no offset",
         {{{"136", "137", "12.5", "0"}, {"150", "", "5.0", ""}}},
         {"137", "153.795", "", "", "", ""},
         {"0", "", "", "", "", ""}},
        {"upper without lower keeps it",
         {{{"", "140", "", "5"}}},
         {"140", "", "", "", "", ""},
         {"", "", "", "", "", ""}},
    };
    // Taken by value because the calculation writes into the plan, and the array is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        calculate_band_plan_uppers(c.plan);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(c.plan[i].upper, QString::fromLatin1(c.uppers[i])) << i;
            EXPECT_EQ(c.plan[i].offset, QString::fromLatin1(c.offsets[i])) << i;
        }
    }
}

TEST(BandPlan, RebandedFillsTwoRowsAndKeepsTheOtherSteps) {
    BandPlanRows plan;
    // Every field starts filled, so a field the preset blanks can be told from one it leaves
    // alone.
    for (BandPlanEntry& r : plan) r = {"1", "2", "12.5", "3"};
    load_rebanded_preset(plan);
    EXPECT_EQ(plan[0].lower, QStringLiteral("851.025"));
    EXPECT_EQ(plan[1].upper, QStringLiteral("868.9875"));
    EXPECT_EQ(plan[1].step, QStringLiteral("25.0"));
    // Beyond the first two rows the preset empties the lower but keeps the step.
    EXPECT_EQ(plan[2].lower, QString());
    EXPECT_EQ(plan[2].step, QStringLiteral("12.5"));
}
