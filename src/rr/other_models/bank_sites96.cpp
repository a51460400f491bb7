// The site frequencies of a 96, 160 or 300 bank: every checked frequency, or only the
// control channels the user asked for, as rows of the bank's channel grid.

#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

namespace {

// Rows are counted up to the first limit but written only below the second.
constexpr int kCounted = 100, kWritten = 50;

// Compares texts, not numbers, so "851.5" and "851.50" differ. Row 0 is left out, and without a
// grid nothing counts as found.
bool in_grid(const FlexGrid* g, const QString& f) {
    if (!g) return false;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1) == f) return true;
    return false;
}

}  // namespace

void create_site96(ImportContext& c) {
    const ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    const int b = s.Combo7;
    FlexGrid* g = c.w.grid(EditorMember::convgrid, b);
    const QString type = upper_type(s);
    const bool lcn_numbered = edacs_or_ltr(s);
    // check8[1] needs at least one checked control channel to matter; check8[0] does not.
    bool cc_only = (checked_control_channels(s) > 0 && s.check8[1]) || s.check8[0];
    if (lcn_numbered) cc_only = false;
    const bool duplicates_allowed = c.m.model_code == 96 && s.check8[2];
    const QString system_name = s.CboSystem.left(c.m.tag_width);
    int& count = t.site_freq_count;
    auto write_row = [&](int row, const QString& f, const QString& name, const QString& kind) {
        set_grid_cell(t, g, row, 1, f);
        set_grid_cell(t, g, row, 2, name);
        set_grid_cell(t, g, row, 3, kind);
    };
    const DataList& l = s.ListView2;
    for (int r = 0; r < l.count(); ++r) {
        if (!l.row(r).checked) continue;
        const QString f = l.text(r, lv2::kFreq);
        if (!cc_only) {
            if (count >= kCounted) continue;
            // A duplicate still uses up a number: if the third frequency is one, row 3 is not
            // written and the next goes to row 4.
            if (!duplicates_allowed && in_grid(g, f)) {
                ++count;
                continue;
            }
            // Rows 1 to 49 are written; from 50 on, frequencies are only counted.
            if (++count >= kWritten) continue;
            if (lcn_numbered)
                write_row(int(val_int(l.text(r, lv2::kLcn))) + 1, f, QString(), type);
            else
                write_row(count, f, system_name, QStringLiteral("MOT"));
            continue;
        }
        if (count >= kWritten) continue;
        const QString use = l.text(r, lv2::kUse);
        // check8[3] takes every checked row whatever its use, without the duplicate test and
        // without a name.
        if (s.check8[3]) {
            write_row(++count, f, QString(), QStringLiteral("MOT"));
        } else if ((use == u"d" && s.check8[0]) || (use == u"a" && s.check8[1])) {
            if (in_grid(g, f)) continue;
            write_row(++count, f, system_name, QStringLiteral("MOT"));
        } else {
            continue;
        }
        // Reached only after a control-channel row was written, so the bank's box stays untouched
        // when none qualified.
        c.w.set_value(EditorMember::chk_cc, b, 1);
    }
    c.w.call(EditorMember::leeg_status);
}
