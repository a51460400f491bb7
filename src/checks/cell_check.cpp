/*
 * Turns the text of one cell into the form the program stores, by the check its column's heading
 * selects. outcome_for holds the rules; g_check_cell applies them to a grid's current cell, and
 * check_cell_value gives callers without a grid the same result. Squelch codes leave that path in
 * g_check_cell, because their kind depends on each row's mode. A key entered into an empty row
 * leads on to show_new_row_defaults, which fills the row's empty cells.
 */
#include "checks/cell_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "checks/frequency_check.h"
#include "checks/number_rules.h"
#include "checks/squelch_cells.h"
#include "checks/text_cleaners.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "core/value_text.h"
#include "listfiles/record_codec.h"
#include "listfiles/squelch_codes.h"
#include "listfiles/value_maps.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "store/record_fields.h"
#include "vocabulary/column_table.h"
#include "vocabulary/department_columns.h"
#include "vocabulary/option_lists.h"

namespace {

// What a rule made of a text. A value that is "" empties the cell, while no value leaves it alone,
// so the two must stay distinct.
struct Outcome {
    std::optional<QString> value;  // nullopt: the cell stays as it is
    // False for a heading without a rule: g_check_cell then shows a message, and check_cell_value
    // hands the text back.
    bool known = true;
};

// A whole number within the rule's range; an empty entry stays as it is.
Outcome number_in(const QString& text, double lo, double hi) {
    if (text.isEmpty()) return {std::nullopt};
    return {limited_number(text, lo, hi)};
}

Outcome outcome_for(const QString& header, const QString& text, const ListSettings& p) {
    // The frequency, offset and step checks rewrite their argument, so they get a copy;
    // check_cell_value still needs the original text to tell a refusal from a blank.
    QString entry = text;
    switch (column_spec(header).check) {
        case CellCheck::None:
            break;
        case CellCheck::Frequency:
            return {check_frequency(entry, p)};
        case CellCheck::Offset:
            return {check_offset(entry)};
        case CellCheck::Step:
            return {check_step(entry)};
        case CellCheck::Talkgroup:
            return {clean_tgid(text)};
        case CellCheck::SquelchCode:
            // Its kind comes from the row's mode as well (squelch_cells.h), which each caller
            // that has the row reads it by.
            return {trim_blanks(text)};
        case CellCheck::Name:
            // Cut after the cleaning, so the tag width counts what is kept of the name.
            return {clean_name(text).left(p.tag_width)};
        case CellCheck::Lcn:
            return number_in(text, 0, 4094);
        case CellCheck::NumberTag:
            return number_in(text, 0, 999);
        case CellCheck::ChannelNumber:
            return number_in(text, 0, 65535);
        case CellCheck::ColorCode:
            return number_in(text, 0, 15);
        case CellCheck::UnitId: {
            if (text.isEmpty()) return {std::nullopt};
            const long long id =
                std::clamp(val_int(text, -99999999999LL, 99999999999LL), 1LL, 99999999LL);
            // A number out of range has moved to the nearer end: 0 gives "1" and 123456789 gives
            // "99999999".
            return {QString::number(id)};
        }
    }
    return {std::nullopt, false};
}

// A default as the column's list spells it ("ALL" is the list's "All"), which the writer writes
// as the file spells it; a text the list does not hold stays as it is.
QString as_listed(const QString& header, const QString& text) {
    for (const OptionItem& item : option_list_items(header, 0))
        if (item.text.compare(text, Qt::CaseInsensitive) == 0) return item.text;
    return text;
}

}  // namespace

std::optional<QString> check_cell_value(const QString& header, const QString& text,
                                        const ListSettings& p) {
    const Outcome out = outcome_for(header, text, p);
    if (!out.known || !out.value) return text;
    // An empty result is a refusal only when something was typed: "abc" under a frequency heading
    // gives nullopt, but a text of blanks gives "".
    if (out.value->isEmpty() && !trim_blanks(text).isEmpty()) return std::nullopt;
    return out.value;
}

namespace {

// A squelch code typed into the current cell (and every selected row while the grid fills its
// selection) enters with the kind its mark or each row's mode gives it; a text no row can read
// is said at once and the cells keep what they held.
void check_squelch_entry(FlexGrid& grid, QString& text, ListSettings& p) {
    const SquelchColumns cols{squelch_columns(grid).mode, grid.Col()};
    int first = grid.Row(), last = grid.Row();
    if (grid.FillStyle() == kFlexFillRepeat) {
        // The selection may run upwards from the current row, so its ends are put in order: Row 7
        // with RowSel 3 gives rows 3 to 7.
        first = std::min(grid.Row(), grid.RowSel());
        last = std::max(grid.Row(), grid.RowSel());
    }
    for (int r = first; r <= last; ++r) {
        // Read again for each row, since the same text can get another kind under another row's
        // mode.
        const QString refusal = enter_squelch_text(grid, r, cols, text);
        if (!refusal.isEmpty()) {
            msg_box(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
            text = grid.Text();
            return;
        }
    }
    // The caller gets the text the current cell now shows, not the one typed.
    text = grid.Text();
    p.unsaved_changes = 1;
}

}  // namespace

bool is_site_frequency_grid(const FlexGrid& grid) {
    // A channel grid has "Frequency" in column 1 too, so the column count and the LCN heading are
    // needed to tell them apart.
    return grid.Cols() == site_freq_field::kCount && grid.TextMatrix(0, 1) == u"Frequency" &&
           grid.TextMatrix(0, site_freq_field::kLcn) == u"LCN";
}

std::vector<std::pair<int, QString>> new_row_values(bool talkgroup, const ListSettings& p) {
    auto values = new_row_defaults(talkgroup, default_service_number(p));
    for (auto& [field, text] : values) {
        // Fields are numbered like the grid's columns, with the key as 1, while the heading tables
        // start at 0: field 2 has its heading at index 1. A field past the table's end gets an
        // empty heading.
        const int column = field - 1;
        const char* header =
            talkgroup
                ? (column < int(std::size(kTalkgroupColumns)) ? kTalkgroupColumns[column].header
                                                              : "")
                : (column < int(std::size(kChannelColumns)) ? kChannelColumns[column].header : "");
        text = as_listed(QString::fromLatin1(header), text);
    }
    return values;
}

QString no_code_squelch_mode() {
    // Asks the list reader instead of naming a mode here, so the cell shows what a reload would
    // show.
    return read_audio_option(QString()).mode;
}

void show_new_row_defaults(FlexGrid& grid, int row, const ListSettings& p) {
    const QString key = grid.TextMatrix(0, 1);
    // The kind of grid is told by its column count together with the heading of column 1; a grid
    // that fits none of the four kinds, or a row without a key, is left as it is.
    const bool channels = grid.Cols() == channel_field::kCount && key == u"Frequency";
    const bool talkgroups = grid.Cols() == talkgroup_field::kCount && key == u"Talkgroup";
    const bool unit_ids = grid.Cols() == unit_id_field::kCount && key == u"Unit ID";
    const bool site_frequencies = is_site_frequency_grid(grid);
    if (!(channels || talkgroups || unit_ids || site_frequencies) ||
        grid.TextMatrix(row, 1).isEmpty())
        return;
    const auto defaults = unit_ids           ? new_unit_id_defaults()
                          : site_frequencies ? new_site_frequency_defaults()
                                             : new_row_values(talkgroups, p);
    for (const auto& [field, text] : defaults)
        if (field > 1 && field < grid.Cols() && grid.TextMatrix(row, field).isEmpty())
            grid.setTextMatrix(row, field, text);
    const SquelchColumns squelch = squelch_columns(grid);
    // The mode is filled only when the code is empty too; a row that already has a code must not
    // be given the mode of a row without one.
    if (channels && squelch.ok() && grid.TextMatrix(row, squelch.mode).isEmpty() &&
        grid.TextMatrix(row, squelch.code).isEmpty())
        grid.setTextMatrix(row, squelch.mode, no_code_squelch_mode());
}

void g_check_cell(FlexGrid& grid, QString& text, ListSettings& p) {
    const QString header = grid.TextMatrix(0, grid.Col());
    const ColumnSpec& column = column_spec(header);
    if (column.check == CellCheck::SquelchCode) {
        check_squelch_entry(grid, text, p);
        return;
    }
    const Outcome out = outcome_for(header, text, p);
    if (!out.known) {
        msg_box(QStringLiteral("define table cgrid"));
        return;
    }
    // Must be worked out before setText below, after which the key cell is no longer empty.
    const bool new_row = column.row_key && grid.Col() == 1 && grid.Text().isEmpty();
    if (out.value) {
        text = *out.value;
        grid.setText(text);
    }
    // Runs after the key is in the cell, because show_new_row_defaults does nothing for a row
    // whose key is empty, as when the check refused the entry.
    if (new_row) show_new_row_defaults(grid, grid.Row(), p);
    p.unsaved_changes = 1;
}
