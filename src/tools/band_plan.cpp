/*
 * Works out missing upper frequencies of band plan rows from their steps and offsets, and fills in
 * a preset that brings its own uppers, which the calculation then leaves alone.
 */
#include "tools/band_plan.h"

#include "platform/numbers.h"

void calculate_band_plan_uppers(BandPlanRows& plan) {
    const QString end = QString::number(kBandPlanEndOffset);
    for (int i = 0; i < 6; ++i) {
        BandPlanEntry& row = plan[i];
        if (row.lower.isEmpty()) row.offset = end;
        if (!row.upper.isEmpty()) continue;
        const double step = val(row.step);
        const double lower = val(row.lower);
        double next = kBandPlanEndOffset;
        if (i < 5) {
            if (plan[i + 1].offset.isEmpty()) plan[i + 1].offset = end;
            next = val(plan[i + 1].offset);
        }
        // With lower 851.0125, step 25, offset 0 and a next offset of 440, the last channel is 439
        // and the upper 851.0125 + 25 * 439 / 1000 = 861.9875.
        if (row.lower.isEmpty())
            row.upper.clear();
        else
            row.upper =
                QString::number(lower + step * (next - 1 - val(row.offset)) / 1000, 'g', 15);
    }
    for (BandPlanEntry& row : plan)
        if (row.lower.isEmpty()) row.offset.clear();
}

void load_rebanded_preset(BandPlanRows& plan) {
    for (BandPlanEntry& row : plan) {
        row.lower.clear();
        row.upper.clear();
        row.offset.clear();
    }
    plan[0] = {QStringLiteral("851.025"), QStringLiteral("854.000"), QStringLiteral("25.0"),
               QStringLiteral("440")};
    plan[1] = {QStringLiteral("851.0125"), QStringLiteral("868.9875"), QStringLiteral("25.0"),
               QStringLiteral("0")};
}
