#pragma once
// Rules several builders of the other models share.

#include <QString>
#include <functional>

#include "rr/import/import_selection.h"

// A site frequency as the tables hold it: four digits, the point, four decimals.
QString site_freq_text(const QString& mhz);
inline bool no_frequency(const QString& text) {
    return text == u"0000.0000";
}
// The system's type name in upper case, as the builders compare it.
QString upper_type(const ImportSelection& s);
bool edacs_or_ltr(const ImportSelection& s);
// A number in three digits with leading zeros ("7" gives "007").
QString three_digits(const QString& number);
// The number of checked site frequencies used as control channels ("d" or "a").
int checked_control_channels(const ImportSelection& s);

// How a family finishes a tag after cutting it: cleaned as a name before upper case and the
// service-text filter, or filtered first and then upper-cased.
enum class TagFinish { CleanUpperFilter, FilterUpper };
// A talkgroup's tag from its description and short alpha tag, by the "Use short Alpha Tag",
// "Automatically Remove Spaces" and "Convert To Upper Case" boxes, cut to tag_width.
QString talkgroup_tag(const ImportSelection& s, const QString& description,
                      const QString& short_tag, int tag_width, TagFinish finish);
// The id of talkgroup row r of ListView1: the subfleet when the decimal id is empty or "0",
// an LTR id padded to six digits.
QString talkgroup_row_id(const ImportSelection& s, int r);
// A description with "&amp;" as "&", "&quot;" dropped and double quotes as "'".
QString unescaped_description(const QString& text);

class FlexGrid;
struct OtherModelTables;
struct RrTables;
// Writes a cell of an editor grid; a grid, row or column that is not there is refused and
// counted.
bool set_grid_cell(OtherModelTables& t, FlexGrid* grid, int row, int col, const QString& text);

// Writes tables' model_table(system, row, field); a cell outside the table is refused and counted.
bool set_model_cell(OtherModelTables& t, RrTables& tables, int system, int row, int field,
                    const QString& text);
// The upper channel of a band-plan row from the next row's offset: one below it when it lies
// between 380 and 759 (both excluded), else 759.
QString band_upper_channel(const QString& next_offset);
// Writes the 800 MHz rebanding band plan into rows 1 to 6 of an owner's model_table cells;
// last_base is the base of row 6 as each family writes it.
void write_rebanding(OtherModelTables& t, RrTables& tables, int owner, const QString& last_base);
// The step code "0" to "14" of a channel spacing in kHz, "-1" for any other.
QString step_to_code(const QString& spacing);

// Calls each(row) for the checked rows of ListView1 in list order, at most limit of them;
// the one past the limit shows "TG Limit reached" and ends the walk with false.
bool for_checked_talkgroups(const ImportSelection& s, int limit,
                            const std::function<void(int row)>& each);
// A talkgroup row's id, its description without markup and its tag.
struct TalkgroupText {
    QString id, description, tag;
};
TalkgroupText talkgroup_text(const ImportSelection& s, int row, int tag_width, TagFinish finish);
