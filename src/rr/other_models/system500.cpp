// The 500 group's trunk system: a row of the main window's trunk-system grid, its T-table in
// model_table and a talkgroup row per checked talkgroup.

#include "core/afs_text.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

namespace {

// Adds one trunk system to the main window's grids: create_data500 appends a row to the
// trunk-system grid, fills it by column heading, appends the checked talkgroups to the talkgroup
// grid and, for VHF and UHF, writes the band table to the model cells. The system number is the
// new row's number; it ties the talkgroup rows and the table cells to the system and is left in
// trunk_system_number for the site builders. The row has to be appended before set_t_tables_custom
// runs, because that writes to the last row.
constexpr int kMaxTrunkSystems = 20, kTagWidth = 16;

// The talkgroup grid's columns, by number as the model's grid lays them out.
namespace tcol {
// Fixed positions, unlike the columns of the trunk-system grid, which are found by their heading.
// A change to the talkgroup grid's layout has to be repeated here.
constexpr int kId = 1, kTag = 2, kScanlists = 3, kSystem = 4, kKind = 5, kOn = 15, kLevel = 16,
              kIndex1 = 21, kIndex2 = 22;
}

// The last match wins, and the band is tested last, so VHF or UHF replaces even "P25 AUTO";
// type_text396 has these two the other way round. Check2 is only ever switched off here, and stays
// off when the band replaces an LTR or EDACS text.
QString system_type500(ImportContext& c) {
    ImportSelection& s = c.s;
    const QString type = upper_type(s);
    QString text = QStringLiteral("MOT 800/900");
    if (type == u"LTR") {
        text = QStringLiteral("LTR");
        s.Check2 = false;
    }
    if (type == u"EDACS") {
        text = s.Label2[1].compare(QStringLiteral("Narrowband"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("EDACS NARROW")
                   : QStringLiteral("EDACS STANDARD");
        s.Check2 = false;
    }
    if (type == u"PROJECT 25") text = QStringLiteral("P25 AUTO");
    if (s.Label20 == u"VHF" || s.Label20 == u"UHF") text = QStringLiteral("MOT VHF/UHF");
    return text;
}

// Relies on the new system being the grid's last row. A grid without a "T-Tables" column is left
// alone.
void set_t_tables_custom(ImportContext& c, FlexGrid* ts) {
    if (!ts) return;
    const int col = c.w.g_get_colnum(ts, QStringLiteral("T-Tables"));
    if (col > 0) set_grid_cell(c.t, ts, ts->Rows() - 1, col, QStringLiteral("Custom"));
}

// Gives the scanlist text by option2: 0 takes Label5 as it is, 2 takes the chosen list, so Combo7
// = 3 gives "-4", and other values take the category's place among the checked categories. A
// category that is not among them gives an empty text.
QString scanlists(ImportContext& c, const QString& category) {
    const ImportSelection& s = c.s;
    if (s.option2 == 0) return s.Label5;
    if (s.option2 == 2) return u'-' + QString::number(s.Combo7 + 1);
    const auto& cats = c.run.b.checked_tg_categories;
    // Starts at 1, so element 0 is never matched and j serves directly as the list number.
    for (int j = 1; j < int(cats.size()); ++j) {
        if (cats[size_t(j)] != category) continue;
        if (s.check8[4]) {
            // For the category at j = 3 this sets text 12 and check box 2, the boxes being counted
            // from 0. It runs again for each talkgroup of the category.
            c.w.set_text(EditorMember::qtext, 9 + j, category);
            c.w.set_value(EditorMember::Check2, j - 1, 1);
            c.w.call(EditorMember::Command11_Click, 4);
        }
        return u'-' + QString::number(j);
    }
    return QString();
}

// The checked talkgroups as rows of the talkgroup grid tg, for trunk system n.
void add_talkgroups500(ImportContext& c, FlexGrid* tg, const QString& systekst, int n) {
    const ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    const QString type = upper_type(s);
    const DataList& l = s.ListView1;
    for (int r = 0; r < l.count(); ++r) {
        if (!l.row(r).checked) continue;
        QString id = talkgroup_row_id(s, r);
        const QString description = unescaped_description(l.text(r, lv1::kDescription));
        const QString tag = talkgroup_tag(s, description, l.text(r, lv1::kDisplay), kTagWidth,
                                          TagFinish::FilterUpper);
        // A full grid takes no more talkgroups.
        if (!tg || tg->Rows() >= c.m.channel_limit) continue;
        // Stays off from the first added row on; create_data500 switches drawing back on once the
        // grid is finished.
        tg->setRedraw(false);
        tg->setRows(tg->Rows() + 1);
        const int tr = tg->Rows() - 1;
        // EDACS ids are converted here without asking Check9, unlike in talkgroup396_line. The
        // bounds are those of int16_t.
        set_grid_cell(
            t, tg, tr, tcol::kId,
            type == u"EDACS" ? decimal_to_afs(std::int16_t(val_int(id, -32768, 32767))) : id);
        set_grid_cell(t, tg, tr, tcol::kTag, tag);
        set_grid_cell(t, tg, tr, tcol::kScanlists, scanlists(c, l.text(r, lv1::kGroup)));
        set_grid_cell(t, tg, tr, tcol::kSystem, systekst);
        set_grid_cell(t, tg, tr, tcol::kKind, QStringLiteral("Group"));
        set_grid_cell(t, tg, tr, tcol::kOn, QStringLiteral("On"));
        set_grid_cell(t, tg, tr, tcol::kLevel, QStringLiteral("20"));
        set_grid_cell(t, tg, tr, tcol::kIndex1, QString::number(n));
        set_grid_cell(t, tg, tr, tcol::kIndex2, QString::number(n));
        c.w.g_apply_bulk_fields(tg, 1, tr);
    }
}

}  // namespace

void create_data500(ImportContext& c, bool& rebanded) {
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    FlexGrid* ts = c.w.grid(EditorMember::tsgrid, 0);
    // The new system is the trunk-system grid's next row; there are at most 20.
    const int n = ts && ts->Rows() <= kMaxTrunkSystems ? ts->Rows() : 0;
    // Stored before the test, so that after a failure it is 0 and create_site500 and
    // create_site500_backup return at once. Row 0 holds the headings, so a grid with 3 systems has
    // 4 rows and the new one is number 4; at 21 rows it is full.
    t.trunk_system_number = n;
    if (n < 1) {
        msg_box(QStringLiteral("Failed to create new trunk system"));
        return;
    }
    const QString type_text = system_type500(c);
    const QString& systekst = c.run.b.import_system_name;
    ts->setRows(ts->Rows() + 1);
    const int row = ts->Rows() - 1;
    // Column 0 is passed over, and the heading in row 0 decides the value, so the columns may
    // stand in any order.
    for (int col = 1; col < ts->Cols(); ++col) {
        const QString header = ts->TextMatrix(0, col);
        QString value;
        if (header == u"System Type")
            value = type_text;
        else if (header == u"Alpha Tag")
            value = systekst;
        else if (header == u"Frequencies" || header == u"Edit TTables")
            value = QStringLiteral("double click");
        else if (header == u"Digital AGC" || header == u"SuperTrack")
            value = QStringLiteral("On");
        else if (header == u"Dwell")
            value = QStringLiteral("0");
        else if (header == u"Multi-Site")
            value = QStringLiteral("Roam");
        else if (header == u"index")
            value = QString::number(n);
        else if (header == u"Threshold High")
            value = QStringLiteral("95");
        else if (header == u"Threshold Low")
            value = QStringLiteral("75");
        else if (header == u"T-Tables") {
            value = rebanded ? QStringLiteral("Custom") : QStringLiteral("Default");
            // Reached only when the grid has a "T-Tables" column, as the write hangs on that
            // heading.
            if (rebanded) write_rebanding(t, c.run.rr.tables, n, QStringLiteral("843.400"));
        } else {
            // Skips the write below, so a column with another heading keeps what it holds.
            continue;
        }
        set_grid_cell(t, ts, row, col, value);
    }
    c.w.g_band_rows(ts, false, false);
    c.w.g_first_gol(ts, 1, 0);
    FlexGrid* tg = c.w.grid(EditorMember::tgrid1, 0);
    c.w.g_r_elines(tg, 1);
    add_talkgroups500(c, tg, systekst, n);
    c.w.call(EditorMember::maak_tscombo);
    c.w.g_band_rows(tg, false, false);
    c.w.g_first_gol(tg, 1, 0);
    if (tg) tg->setRedraw(true);
    // Other bands have no table of their own and keep the "T-Tables" text set in the loop above.
    if (s.Label20 != u"UHF" && s.Label20 != u"VHF") return;
    for (int k = 0; k < 3; ++k) {
        // The first band is written even when its Label22 is empty; a later one without it is left
        // out.
        if (k > 0 && s.Label22[size_t(k)].isEmpty()) continue;
        // A band's upper channel is derived from the start of the next band, so band 0 uses
        // Label22[1] and band 1 uses Label22[2]. The last has no next band and takes the fixed
        // value.
        const QString upper =
            k < 2 ? band_upper_channel(s.Label22[size_t(k + 1)]) : QStringLiteral("759");
        const QString fields[] = {s.Label22[size_t(k)], upper, s.Label22[size_t(k)],
                                  s.Label21[size_t(k)], s.Label23[size_t(k)]};
        // Bands and fields count from 1 in the model cells: k = 0 goes to row 1, with Label22 in
        // both field 1 and field 3.
        for (int f = 1; f <= 5; ++f) set_model_cell(t, c.run.rr.tables, n, k + 1, f, fields[f - 1]);
    }
    // Replaces the "Default" written earlier, because the system now has its own table.
    set_t_tables_custom(c, ts);
}
