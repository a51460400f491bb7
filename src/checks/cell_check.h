#pragma once
// The check of one typed cell value: the header of the grid's current column picks the rule,
// the outcome goes into the current cell (every selected cell while the grid fills its
// selection) and into text, and the store counts as changed (p's unsaved flag). p also gives
// the tag width and the region the rules hold to.

#include <QString>
#include <optional>
#include <utility>
#include <vector>

class FlexGrid;
struct ListSettings;

// A header without a rule shows "define table cgrid" and changes nothing. A frequency or
// talkgroup given to an empty row of a department grid makes it a new channel, which shows the
// defaults the save writes (show_new_row_defaults).
void g_check_cell(FlexGrid& grid, QString& text, ListSettings& p);

// Row row of a department's channel or talkgroup grid, a unit-ID grid or a site's frequency
// grid, just given its frequency, talkgroup or unit ID: each empty cell the list file's writer
// would fill shows what it writes ("Off", "AUTO", the default service type, "2", "No Tag", an
// LCN's "0", ...). Any other grid is left alone.
void show_new_row_defaults(FlexGrid& grid, int row, const ListSettings& p);
// What a new channel (talkgroup) row shows in each field the save fills when it is empty, each
// with its field of the department line: the writer's own texts in the program's form, spelled
// as the column's list spells them ("All" for the file's "ALL"), the default service type p's.
std::vector<std::pair<int, QString>> new_row_values(bool talkgroup, const ListSettings& p);
// The squelch mode a channel without a code shows: the one the list reader reads the empty
// squelch it is saved as back with ("All").
QString no_code_squelch_mode();
// A site's frequency grid, whose frequencies are laid out as its records hold them
// ("0851.012500").
bool is_site_frequency_grid(const FlexGrid& grid);

// The value text becomes in a column of header, by the same rule as a typed value: the text
// itself for a column without a rule (or a rule that leaves an empty entry alone); nullopt
// when the rule reads nothing of a text that is not blank.
std::optional<QString> check_cell_value(const QString& header, const QString& text,
                                        const ListSettings& p);
