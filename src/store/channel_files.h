#pragma once
// A department's channels live in its channel file in the session temporary folder
// ("GRP-999-sss-ggg.tmp", one comma-separated line per channel). These operations work on
// those files from outside the department editor, and build the channel index over them; each
// is given that folder (temp_folder), and does nothing in one temp_folder_usable refuses.

#include <QString>

#include "platform/node_tree.h"
#include "store/channel_index_count.h"

class FlexGrid;
class GroupTable;
struct StoreState;

// Name of the scratch file a rewrite may leave behind.
extern const QString kScratchFileName;

// Mode "all" deletes every ".tmp" file of the temporary folder; any other mode nothing.
void kill_tempies(const QString& mode, const QString& temp_folder);
// Empties the store's group_table for every system and department.
void clear_groupdata(GroupTable& group_table);
// Rebuilds the store's channel index (TreeView1) of kind "FRQ-" or "TID-", over one system
// when system > 0, else over all, and keeps what it took in as s.channel_index_count. The
// index holds at most kMaxStoreNodes + 1 lines: the first ones, in file order; the lines past
// them are counted and the user is told how many were taken of how many.
void laad_van_tempie(const QString& kind, int system, StoreState& s, const QString& temp_folder);
// Rebuilds tree as the channel index of kind over all systems, under the same limit.
ChannelIndexCount load_tmp_tree(NodeTree& tree, const QString& kind, const QString& temp_folder);

// Re-aligns the alpha tag of every line: "Left", "Center" or "Right" in a field of
// field_width characters. A non-empty file_name (a bare department file name) names the file
// in place of the numbers.
void justify_tmpfile(int system, int group, const QString& mode, const QString& file_name,
                     const QString& temp_folder, int field_width);
// Re-cases the alpha tag of every line: "up", "low" or "sp".
void case_tmpfile(int system, int group, const QString& mode, const QString& file_name,
                  const QString& temp_folder);
// Sets one field of a channel's line; a non-empty index key names system, group and channel.
void set_tmp_channel_field(int system, int group, int channel, int field, const QString& value,
                           const QString& index_key, const QString& temp_folder);
// Removes the lines of one channel.
void delete_tmp_channel(int system, int group, int channel, const QString& temp_folder);
// Fills grid from one department file, each line in the row of its channel number.
void tmpfile_to_grid(int system, int group, FlexGrid& grid, const QString& temp_folder);

// Which cells a department file's line fills: the grid's own columns 1 to Cols - 1, or by the
// kind of line (15 columns for talkgroups, 17 once a line's frequency shows a channel).
enum class ChannelColumns { GridsOwn, ByLineKind };
// Fills grid from the department file at path, each line in the row of its channel number
// (a number below 1 has no row: it would overwrite the header). Every channel keeps its row:
// the grid ends at least min_rows long and one past the highest channel and the line count.
// False, and the grid untouched, when the file cannot be opened.
bool channel_file_rows_to_grid(const QString& path, FlexGrid& grid, ChannelColumns columns,
                               int min_rows);

// The line of row r of a department's grid: its number r and cells 1 to Cols - 1, and in a
// grid of a channel line's columns the kind of its squelch code (cell kSqCode) after them.
QString department_grid_line(const FlexGrid& grid, int r);
// Cells 1 to `fields` of grid row r from a department line, the squelch code cell with the
// kind the line names for it; cells of fields the line lacks are emptied.
void put_department_line(FlexGrid& grid, int r, const QString& line, int fields);

// The full path of a department's channel file, or "" when the temporary folder is unusable.
QString group_file_path(int system, int group, const QString& temp_folder);
