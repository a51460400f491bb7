// The trunked system of a 96, 160 or 300 bank: the bank's type, fleet map and band-plan
// controls, its band plan in model_table and its talkgroup grid.

#include "core/afs_text.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builders.h"
#include "rr/client/rr_records.h"
#include "rr/client/rr_tables.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

namespace {

// The most talkgroups asked for from the list, passed as the limit to for_checked_talkgroups.
constexpr int kTalkgroups = 150;

// How a system type appears in the bank editor: list_index is its entry in cmb_type, and afs asks
// for cm_afs to be preset. Here the name serves only to recognise LTR.
struct BankType {
    const char* name;
    int list_index;
    bool afs;
};

// Types without an entry of their own end as "MOT 800/900", which shares list index 1 with PROJECT
// 25.
BankType bank_type96(const ImportSelection& s) {
    const QString type = upper_type(s);
    if (type == u"LTR") return {"LTR", 3, false};
    if (type == u"EDACS")
        return {s.Label2[1].toUpper() == u"NARROWBAND" ? "EDACS NARROW" : "EDACS STANDARD", 2,
                true};
    if (type == u"PROJECT 25") return {"P25 AUTO", 1, false};
    return {"MOT 800/900", 1, false};
}

}  // namespace

void load_reband(ImportContext& c, int bank) {
    write_rebanding(c.t, c.run.rr.tables, bank, QStringLiteral("843.4"));
}

// Sets the bank's controls in layers: type and defaults, then the fleet map, the band plan, the
// rebanding and the talkgroups. Later layers select options again over the earlier ones, so their
// order must stay.
void create_data96(ImportContext& c) {
    const ImportSelection& s = c.s;
    const EditorMembers& w = c.w;
    const int b = s.Combo7;
    const BankType kind = bank_type96(s);
    // Leaves before any control is changed or the bank is named. Other models accept LTR and go on
    // with list index 3.
    if (QString::fromLatin1(kind.name) == u"LTR" && c.m.model_code == 96) {
        msg_box(QStringLiteral("Scanner does not support this system type"));
        return;
    }
    w.set_list_index(EditorMember::cmb_type, b, kind.list_index);
    if (kind.afs) w.set_list_index(EditorMember::cm_afs, b, 1);
    const bool fleet_map =
        s.Label2[1].toUpper() == u"TYPE I" || s.Label2[1].toUpper() == u"TYPE III HYBRID";
    // All eight entries are reset first, so a bank that held a fleet map before does not keep it.
    for (int k = 0; k < 8; ++k) w.set_list_index(cm_b(k), b, 0);
    // The option and band-plan controls are numbered in tens by bank: bank 2 starts at 20, so its
    // opt_3600 with offset 3 is 23.
    w.set_value(EditorMember::opt_3600, b * 10, 1);
    w.set_value(EditorMember::opt_9600, b * 10, 1);
    w.set_value(EditorMember::opt_splint, b * 10, 1);
    if (fleet_map)
        for (int k = 0; k < 8; ++k)
            w.set_list_index(cm_b(k), b, int(val_int(s.Label24[size_t(k)])));
    const RrTrsDetails& d = c.run.rr.records.rr_trs_details;
    const int rows = d.bandplanCount;
    if (rows > 0) {
        clear_models(c.run.rr.tables);
        // Which of a bank's option buttons ends selected is the bank editor's; the settings
        // come in the order that window expects.
        const std::pair<int, int> options[3] = {{2, 1}, {3, 2}, {-1, -1}};
        w.set_value(EditorMember::opt_3600, b * 10, 1);
        w.set_value(EditorMember::opt_9600, b * 10, 1);
        // At most three rows are used, however many the record counts. In bank 2 the first selects
        // opt_3600 22 and opt_9600 21, the second 23 and 22, and the third selects nothing.
        for (int r = 0; r < std::min(rows, 3); ++r) {
            if (const auto [o3600, o9600] = options[r]; o3600 >= 0) {
                w.set_value(EditorMember::opt_3600, b * 10 + o3600, 1);
                w.set_value(EditorMember::opt_9600, b * 10 + o9600, 1);
            }
            // The first two rows take their upper channel from the Label22 text of the row after
            // them; the third has none after it and gets a fixed value.
            const QString upper =
                r < 2 ? band_upper_channel(s.Label22[size_t(r + 1)]) : QStringLiteral("759");
            // Become columns 1 to 5 of model row r + 1; the Label22 text fills both column 1 and
            // column 3.
            const QString fields[] = {s.Label22[size_t(r)], upper, s.Label22[size_t(r)],
                                      s.Label21[size_t(r)], s.Label23[size_t(r)]};
            for (int f = 1; f <= 5; ++f)
                set_model_cell(c.t, c.run.rr.tables, b, r + 1, f, fields[f - 1]);
            // The count may be larger than the list of rows, so a row beyond the list is replaced
            // by a default one instead of being read past the end.
            const RrBandPlanRow row =
                r < int(d.bandplan.size()) ? d.bandplan[size_t(r)] : RrBandPlanRow{};
            w.set_text(EditorMember::txt_fr, b * 10 + r, row.base);
            w.set_text(EditorMember::txt_off, b * 10 + r, row.offset);
            w.set_list_index(EditorMember::cm_step, b * 10 + r,
                             int(val_int(step_to_code(row.spacing))));
        }
    }
    // Comes after the band plan, so that for a rebanded system these options are the last ones
    // selected.
    if (upper_type(s) == u"MOTOROLA" && s.system_rebanded) {
        w.set_value(EditorMember::opt_3600, b * 10 + 3, 1);
        w.set_value(EditorMember::opt_splint, b * 10 + 2, 1);
        load_reband(c, b);
    }
    FlexGrid* grid = w.grid(EditorMember::trunkgrid, b);
    const QString type = upper_type(s);
    int n = 0;
    // r is the row in the list and n the row in the grid: checked rows 2 and 5 fill grid rows 1
    // and 2, with no gap.
    for_checked_talkgroups(s, kTalkgroups, [&](int r) {
        TalkgroupText tg = talkgroup_text(s, r, c.m.tag_width, TagFinish::FilterUpper);
        if (type == u"EDACS") {
            // Replaces the preset 1 from above by the user's choice; with no talkgroup checked,
            // the preset stays.
            w.set_list_index(EditorMember::cm_afs, b, s.Check9 ? 1 : 0);
            // The limits given to val_int match the 16-bit cast. Without Check9, the id is
            // rewritten as a plain number, so "0123" becomes "123".
            tg.id = s.Check9 ? decimal_to_afs(std::int16_t(val_int(tg.id, -32768, 32767)))
                             : QString::number(val(tg.id));
        }
        set_grid_cell(c.t, grid, ++n, 1, tg.id);
        set_grid_cell(c.t, grid, n, 2, tg.tag);
    });
    banknames96(c);
}
