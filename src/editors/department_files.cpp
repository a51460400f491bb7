/*
 * Moves a department's channels between an editing grid and its channel file, and fills a grid
 * from the department's nodes in the tree. Row 0 of a grid is the header and is neither written
 * nor filled, and each channel keeps its row number in both directions. An empty grid is stored as
 * the absence of a file. save_department_channels adds the error handling to the plain write: it
 * flags the store and tells the user when rows exist only in the grid.
 */
#include "editors/department_files.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

#include "core/csv_fields.h"
#include "grid/grid_columns.h"
#include "grid/grid_rows.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

// Row numbers count from the header at 0, so row r needs r + 1 rows: row 12 in a grid of 11 rows
// grows it to 13. The grid is never shrunk here.
void grow_to(FlexGrid& grid, int r) {
    if (r >= grid.Rows()) grid.setRows(r + 1);
}

}  // namespace

bool is_conventional_system(const StoreState& store, int system) {
    return is_conventional(system, store.system_table);
}

bool grid_to_channel_file(const QString& path, FlexGrid& grid) {
    if (path.isEmpty()) return false;
    // An old file must go when the grid is empty, or its channels would return at the next load.
    // No file at all is already the wanted state and counts as success.
    if (g_grid_is_empty(&grid)) return !QFile::exists(path) || QFile::remove(path);
    QStringList lines;
    lines.reserve(grid.Rows());
    for (int r = 1; r < grid.Rows(); ++r) lines << department_grid_line(grid, r);
    return write_text_lines(FileKind::Session, path, lines);
}

bool save_department_channels(StoreState& store, const QString& temp_folder, int system,
                              int department, FlexGrid& grid) {
    const QString path = group_file_path(system, department, temp_folder);
    // grid_to_channel_file returns false for an empty path before it looks at the grid, so the
    // case of no path and no channels has to be let through here.
    if (grid_to_channel_file(path, grid) || (path.isEmpty() && g_grid_is_empty(&grid))) return true;
    store.channels_unwritten = true;
    const QString name =
        csv_field(get_record(group_key(system, department), store.tv_data), group_field::kName);
    // Both texts go into one arg call, which replaces the markers in a single pass; a department
    // name that itself contains "%2" stays as it is. Without a path the message names the folder
    // instead.
    msg_box(QStringLiteral("Error, the channels of department \"%1\" could not be written to: %2")
                .arg(name, path.isEmpty() ? temp_folder : path),
            MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Warning"));
    return false;
}

void channel_file_to_grid(ShellState& shell, const GridState& state, const QString& path,
                          FlexGrid& grid) {
    if (path.isEmpty() || !QFile::exists(path)) return;
    // If no line was taken, the grid is left as it stood, without new banding.
    if (channel_file_rows_to_grid(path, grid, ChannelColumns::GridsOwn, kDepartmentGridRows))
        g_band_rows_with(shell, state, &grid, true, false);
}

void channel_children_to_grid(ShellState& shell, const GridState& state, const NodeTree& tree,
                              const QString& department_key, FlexGrid& grid, const QString& kind) {
    // Cutting the grid down to its header first drops the old data rows; setting 11 rows directly
    // would keep their contents.
    grid.setRows(1);
    grid.setRows(kDepartmentGridRows);
    grid.setRedraw(false);
    grid.setVisible(false);
    if (const TreeNode* node = tree.find(department_key)) {
        for (const TreeNode* child : node->children) {
            if (!child->text.startsWith(kind)) continue;
            // The row comes from the key and not from the order of the children: a key ending in
            // 0012 goes to row 12, and gaps stay empty rows. A key giving 0 is skipped, as it
            // would overwrite the header.
            const int r = static_cast<int>(val_int(child->key.right(4)));
            if (r < 1) continue;
            grow_to(grid, r);
            put_department_line(grid, r, child->text, grid.Cols() - 1);
        }
    }
    // Runs also when the department has no node, so an empty grid still gets its banding and row
    // numbers.
    g_band_rows_with(shell, state, &grid, true, false);
}
