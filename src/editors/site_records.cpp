/*
 * Builds the comma-separated MCP and TFQ lines of a site from its grid texts and supplies the plan
 * a site starts with. Each text passes through to_field_text before it is joined, so the commas
 * added here are the only separators.
 */
#include "editors/site_records.h"

#include <algorithm>

#include "core/csv_fields.h"
#include "core/value_text.h"
#include "listfiles/value_maps.h"

// The site editor offers the same step texts the list files map to and from.
const QStringList& band_plan_steps() {
    return step_texts();
}

const BandPlan& default_band_plan() {
    static const BandPlan plan = [] {
        BandPlan p;
        // All six rows get a step first; rows 0 and 1 are then replaced whole, and rows 2 to 5
        // keep empty limits and offsets.
        for (BandPlanRow& row : p) row.step = QStringLiteral("25.0");
        p[0] = {"851.025", "854.000", "25.0", "440"};
        p[1] = {"851.0125", "868.9875", "25.0", "0"};
        return p;
    }();
    return plan;
}

QString band_plan_line(const BandPlan& plan) {
    QString line = QStringLiteral("MCP,type,");
    // An empty text still takes its place, so row n begins at field 2 + 4n, counting "MCP" as
    // field 0.
    for (const BandPlanRow& row : plan)
        for (const QString& text : {row.lower, row.upper, row.step, row.offset})
            line += to_field_text(text) + u',';
    return line;
}

bool is_empty_band_plan(const BandPlan& plan) {
    return std::all_of(plan.begin(), plan.end(), [](const BandPlanRow& row) {
        return row.lower.isEmpty() && row.upper.isEmpty() && row.step.isEmpty() &&
               row.offset.isEmpty();
    });
}

QString site_frequency_text(const QString& frequency) {
    // Ten digits with the point as fifth character: 460.025 becomes 0460.025000.
    return format_fixed_number(frequency, 10, 5);
}

QString site_frequency_line(const QString& frequency, const QString& lcn,
                            const QString& colour_code, const QString& ran) {
    return QStringLiteral("TFQ,") + site_frequency_text(to_field_text(frequency)) + u',' +
           to_field_text(lcn) + u',' + to_field_text(colour_code) + u',' + to_field_text(ran);
}
