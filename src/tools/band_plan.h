#pragma once
// The six rows of a Motorola custom band plan as the dialog edits them: texts of lower and
// upper frequency (MHz), step (kHz) and offset (the channel number the row begins at).

#include <QString>
#include <array>

struct BandPlanEntry {
    QString lower;
    QString upper;
    QString step;
    QString offset;
};
using BandPlanRows = std::array<BandPlanEntry, 6>;

// The offset the row after the sixth counts as beginning at.
inline constexpr int kBandPlanEndOffset = 760;

// Fills each empty upper with the frequency of the row's last channel, the channels running
// from its offset to one below the next row's. Rows without a lower end with no offset.
void calculate_band_plan_uppers(BandPlanRows& plan);

// The "Rebanded" preset: rows 1 and 2 filled, step "25.0"; the other rows keep their steps.
void load_rebanded_preset(BandPlanRows& plan);
