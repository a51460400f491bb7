#pragma once
// The band-plan and site-frequency record lines of the site editor.

#include <QString>
#include <QStringList>
#include <array>

struct BandPlanRow {
    QString lower;
    QString upper;
    QString step;
    QString offset;
};
using BandPlan = std::array<BandPlanRow, 6>;

// The 32 entries of the site's step lists, in kHz; "25.0" is the default step.
const QStringList& band_plan_steps();
// Rows 0 and 1 hold the standard and rebanded 800 MHz plans; every row steps 25.0 kHz.
const BandPlan& default_band_plan();
// "MCP,type," and each row's four texts, each followed by ",".
QString band_plan_line(const BandPlan& plan);
// True when no row holds a text.
bool is_empty_band_plan(const BandPlan& plan);

// "TFQ," then the frequency with four digits before its point and six after, then the LCN,
// colour code and RAN; commas inside a cell cannot split the line.
QString site_frequency_line(const QString& frequency, const QString& lcn,
                            const QString& colour_code, const QString& ran);
// The grid text of a stored frequency (the same fixed layout).
QString site_frequency_text(const QString& frequency);
