/*
 * Turns the import window's selection into the ids, tags, frequencies and band-plan cells that the
 * model builders write. The text rules return new strings and leave the selection as it is. The
 * cell writers check their indexes first and count what they refuse in OtherModelTables, so a
 * builder can go on after a bad cell.
 */
#include "rr/other_models/shared_rules.h"

#include "checks/text_cleaners.h"
#include "core/value_text.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builders.h"
#include "rr/builder/import_helpers.h"
#include "rr/client/rr_tables.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/other_model_tables.h"

QString site_freq_text(const QString& mhz) {
    return format_fixed_number(mhz, 8, 5);
}

QString upper_type(const ImportSelection& s) {
    return s.Label2[0].toUpper();
}

bool edacs_or_ltr(const ImportSelection& s) {
    const QString type = upper_type(s);
    return type == u"EDACS" || type == u"LTR";
}

QString three_digits(const QString& number) {
    return pad_number(val_int(number), 3);
}

int checked_control_channels(const ImportSelection& s) {
    int n = 0;
    for (int r = 0; r < s.ListView2.count(); ++r) {
        const QString use = s.ListView2.text(r, lv2::kUse);
        // The use is compared exactly, so only lower-case letters count.
        if (s.ListView2.row(r).checked && (use == u"d" || use == u"a")) ++n;
    }
    return n;
}

QString talkgroup_row_id(const ImportSelection& s, int r) {
    QString id = s.ListView1.text(r, lv1::kTalkgroup);
    if (id.isEmpty() || id == u"0") id = s.ListView1.text(r, lv1::kSubfleet);
    return talkgroup_id_text(id, upper_type(s), QString());
}

QString unescaped_description(const QString& text) {
    QString d = text;
    // The ampersand goes first, so a doubly escaped "&amp;quot;" becomes "&quot;" here and is
    // dropped by the next step.
    d.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    d.remove(QStringLiteral("&quot;"));
    d.replace(u'"', u'\'');
    return d;
}

// With Check5 set the short tag is used, or the description when there is none, and spaces stay.
// Without it the description is used, and Check3 removes its spaces only if it is too long: at
// width 16 "County Fire Dispatch" becomes "CountyFireDispatch" and is cut to "CountyFireDispat".
QString talkgroup_tag(const ImportSelection& s, const QString& description,
                      const QString& short_tag, int tag_width, TagFinish finish) {
    QString tag = short_tag.isEmpty() ? description : short_tag;
    if (!s.Check5) {
        tag = description;
        if (s.Check3 && tag.size() > tag_width) tag.remove(u' ');
    }
    tag = tag.left(tag_width);
    if (finish == TagFinish::FilterUpper) return tag_case(s, filter_sp(tag));
    tag = clean_name(tag);
    tag = tag_case(s, tag);
    return filter_sp(tag);
}

bool set_grid_cell(OtherModelTables& t, FlexGrid* grid, int row, int col, const QString& text) {
    if (!grid || row < 0 || col < 0 || row >= grid->Rows() || col >= grid->Cols()) {
        ++t.refused_grid_cells;
        return false;
    }
    return grid->setTextMatrix(row, col, text);
}

bool set_model_cell(OtherModelTables& t, RrTables& tables, int system, int row, int field,
                    const QString& text) {
    auto& table = tables.model_table;
    // The order of the tests matters: an empty table fails the system test before table[0] is
    // read, and an empty table[0] fails the row test before table[0][0] is read.
    if (system < 0 || system >= int(table.size()) || row < 0 || row >= int(table[0].size()) ||
        field < 0 || field >= int(table[0][0].size())) {
        ++t.refused_model_cells;
        return false;
    }
    table[size_t(system)][size_t(row)][size_t(field)] = text;
    return true;
}

QString band_upper_channel(const QString& next_offset) {
    // An empty offset, as when there is no next row, gives "759"; "440" gives "439".
    const double v = val(next_offset);
    if (!next_offset.isEmpty() && v > 380 && v < 759) return QString::number(v - 1);
    return QStringLiteral("759");
}

void write_rebanding(OtherModelTables& t, RrTables& tables, int owner, const QString& last_base) {
    struct Row {
        const char* lower;
        const char* upper;
        const char* offset;
        const char* base;
    };
    static constexpr Row kRows[] = {
        {"440", "559", "440", "851.025"}, {"0", "719", "0", "851.0125"},
        {"720", "759", "0", "848.000"},   {"815", "831", "0", "846.625"},
        {"958", "958", "958", "868.975"}, {"961", "1022", "0", nullptr},
    };
    // Entry 0 goes to row 1, and its five texts go to fields 1 to 5. Each cell is checked by
    // itself, so an owner outside the table adds 30 refusals.
    for (int r = 0; r < int(std::size(kRows)); ++r) {
        const Row& row = kRows[r];
        const QString fields[] = {QString::fromLatin1(row.lower), QString::fromLatin1(row.upper),
                                  QString::fromLatin1(row.offset),
                                  row.base ? QString::fromLatin1(row.base) : last_base,
                                  QStringLiteral("25.0")};
        for (int f = 1; f <= 5; ++f) set_model_cell(t, tables, owner, r + 1, f, fields[f - 1]);
    }
}

QString step_to_code(const QString& spacing) {
    // The position in the list is the code: "6.25" gives "1" and "25" gives "7". These steps are
    // exact in binary, so comparing with == works.
    static constexpr double kSteps[] = {5,  6.25,  10, 12.5, 15, 18.75, 20, 25,
                                        30, 31.25, 35, 37.5, 40, 43.75, 50};
    const double v = val(spacing);
    for (int i = 0; i < int(std::size(kSteps)); ++i)
        if (v == kSteps[i]) return QString::number(i);
    return QStringLiteral("-1");
}

bool for_checked_talkgroups(const ImportSelection& s, int limit,
                            const std::function<void(int row)>& each) {
    int count = 0;
    for (int r = 0; r < s.ListView1.count(); ++r) {
        if (!s.ListView1.row(r).checked) continue;
        // With a limit of 2 and three checked rows, the first two are handed on and the third ends
        // the walk; what was done for the first two stays.
        if (++count > limit) {
            msg_box(QStringLiteral("TG Limit reached"));
            return false;
        }
        each(r);
    }
    return true;
}

TalkgroupText talkgroup_text(const ImportSelection& s, int row, int tag_width, TagFinish finish) {
    TalkgroupText t;
    t.id = talkgroup_row_id(s, row);
    // The markup goes before the tag is made, since cutting the raw text could split an "&amp;".
    // Only the description is treated so; the short tag is passed on as listed.
    t.description = unescaped_description(s.ListView1.text(row, lv1::kDescription));
    t.tag =
        talkgroup_tag(s, t.description, s.ListView1.text(row, lv1::kDisplay), tag_width, finish);
    return t;
}
