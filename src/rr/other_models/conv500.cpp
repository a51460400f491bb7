// The checked conventional frequencies appended as rows of the 500 group's channel grid, with
// their scan lists, tone and modulation, and the scan lists optionally named after the
// frequencies' groups.

#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/conv_tones.h"
#include "rr/other_models/shared_rules.h"

namespace {

// Fixed columns of the 500 group's channel grid.
namespace col {
constexpr int kFrequency = 1, kTag = 2, kScanLists = 3, kToneKind = 4, kToneValue = 5,
              kModulation = 15;
}
constexpr int kTagWidth = 16;
constexpr int kGroups = 20;

// Any other id, an empty one included, leaves the choice to "AUTO".
QString modulation500(const QString& mode_id) {
    if (mode_id == u"1") return QStringLiteral("FM");
    if (mode_id == u"3") return QStringLiteral("AM");
    if (mode_id == u"4") return QStringLiteral("NFM");
    return QStringLiteral("AUTO");
}

// Column 3 by the scan-list choice; nothing when the group is not among the counted ones.
void write_scan_lists(ImportContext& c, FlexGrid* g, int r, const QString& group) {
    const ImportSelection& s = c.s;
    switch (s.option2) {
        case 0:
            set_grid_cell(c.t, g, r, col::kScanLists, s.Label5);
            break;
        // The group table must be filled before this runs; the first entry with the same text
        // decides. The third group gives list "-3", and with check8[4] on its name goes to qtext
        // 12 and Check2 number 2 is ticked.
        case 1:
            for (int k = 1; k <= kGroups; ++k) {
                if (c.t.import_group_table.at({k, 1}) != group) continue;
                set_grid_cell(c.t, g, r, col::kScanLists, u'-' + QString::number(k));
                if (s.check8[4]) {
                    c.w.set_text(EditorMember::qtext, k + 9, group);
                    c.w.set_value(EditorMember::Check2, k - 1, 1);
                    c.w.call(EditorMember::Command11_Click, 4);
                }
                break;
            }
            break;
        case 2:
            // Combo7 counts from 0 and the lists from 1, so choice 2 is written as "-3".
            set_grid_cell(c.t, g, r, col::kScanLists, u'-' + QString::number(s.Combo7 + 1));
            break;
        default:
            break;
    }
}

}  // namespace

// Rows are only appended, so channels already in the grid keep their place and content.
void maak_detemp500(ImportContext& c) {
    const ImportSelection& s = c.s;
    const DataList& l = s.ListView3;
    FlexGrid* g = c.w.grid(EditorMember::grid1, 0);
    c.w.g_r_elines(g, 1);
    int passed_over = 0;
    for (int i = 0; i < l.count(); ++i) {
        // Without a grid nothing is written, and the rows are not counted as left out either.
        if (!l.row(i).checked || !g) continue;
        // The mode is not passed on, so the tone is read from the subtone text alone; the mode
        // only sets the modulation column.
        const ReadTone tone = read_tone(l.text(i, lv3::kSubtone), QString(), tone_rules500());
        const QString& kind = tone.kind;
        const QString& value = tone.value;
        // The limit is checked against the row count before growing. With a limit of 500, a grid
        // of 499 rows takes one more, at index 499, and the next checked row is passed over. The
        // loop goes on past the limit so that the message gives the full number left out.
        if (g->Rows() >= c.m.channel_limit) {
            ++passed_over;
            continue;
        }
        // Redrawing stays off while rows are added and is switched on once after the loop.
        g->setRedraw(false);
        g->setRows(g->Rows() + 1);
        const int r = g->Rows() - 1;
        set_grid_cell(c.t, g, r, col::kFrequency, l.text(i, lv3::kFrequency));
        set_grid_cell(c.t, g, r, col::kTag, conventional_tag(s, i, kTagWidth));
        set_grid_cell(c.t, g, r, col::kModulation, modulation500(l.text(i, lv3::kMode)));
        write_scan_lists(c, g, r, l.text(i, lv3::kSubcatCat));
        // SEARCH counts without a value; another kind needs one, or both tone cells are left
        // unwritten.
        if (kind == u"SEARCH" || (!kind.isEmpty() && !value.isEmpty())) {
            set_grid_cell(c.t, g, r, col::kToneKind, kind);
            set_grid_cell(c.t, g, r, col::kToneValue, value);
        }
        // This comes after the row's own cells are filled, so it meets a complete row.
        c.w.g_apply_bulk_fields(g, 0, r);
    }
    if (g) g->setRedraw(true);
    c.w.g_band_rows(g, false, false);
    c.w.g_first_gol(g, 1, 0);
    c.w.call(EditorMember::count_objects);
    // A full grid must not let the import look complete.
    if (passed_over > 0)
        msg_box(QStringLiteral("Import incomplete, left out: %1 frequency(ies) past the channel "
                               "limit of %2 rows.")
                    .arg(passed_over)
                    .arg(c.m.channel_limit));
}
