/*
 * Moves unit-ID records between a system's list node and the editing grid, and adds or strips a
 * prefix on the grid's tags. The grid row travels in the last four characters of the node key, so
 * a fill after a store puts each record back in its row, gaps included. Column n of the grid is
 * field n of the record; field 0 is the marker with the row number.
 */
#include "editors/uid_records.h"

#include <QStringList>

#include "core/csv_fields.h"
#include "grid/grid_columns.h"
#include "grid/grid_rows.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "vocabulary/grid_layouts.h"

namespace {

constexpr int kUidGridRows = 11;
const QString kPrefix = QStringLiteral("UID:");

}  // namespace

void fill_uid_grid(ShellState& shell, const GridState& state, const NodeTree& tree, int system,
                   FlexGrid& grid) {
    // Shrinking to the header row drops the data rows of an earlier fill before the empty ones are
    // made.
    grid.setRows(1);
    grid.setRows(kUidGridRows);
    grid.setRedraw(false);
    if (const TreeNode* list = tree.find(uid_list_key(system))) {
        for (const TreeNode* child : list->children) {
            if (!child->text.startsWith(QStringLiteral("UID"))) continue;
            // A key ending in "0012" fills row 12 and, from the usual 11 rows, grows the grid to
            // 13.
            const int r = static_cast<int>(val_int(child->key.right(4)));
            if (r < 1) continue;
            if (r >= grid.Rows()) grid.setRows(r + 1);
            const QStringList fields = record_values(child->text);
            // QStringList::value gives an empty text past the end, so a short record leaves its
            // last columns blank.
            for (int c = 1; c < grid.Cols(); ++c) grid.setTextMatrix(r, c, fields.value(c));
        }
    }
    g_band_rows_with(shell, state, &grid, true, false);
}

void store_uid_grid(NodeTree& tree, int system, FlexGrid& grid) {
    if (system <= 0) return;
    const QString list_key = uid_list_key(system);
    if (!tree.contains(list_key)) return;
    // The old children go first, because the new records reuse keys made from the same system and
    // row numbers.
    clear_node_children(list_key, tree);
    TreeNode* list = tree.find(list_key);
    if (!list) return;
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    tree.set_visible(false);
    for (int r = 1; r < grid.Rows(); ++r) {
        // A row without a unit ID is left out with all its other cells; the rows after it keep
        // their numbers.
        if (grid.TextMatrix(r, 1).isEmpty()) continue;
        QString text = QStringLiteral("UIDDATA:") + QString::number(r);
        for (int c = 1; c < grid.Cols(); ++c) text += u',' + to_field_text(grid.TextMatrix(r, c));
        tree.add_under(list, uid_key(system, 0, r), text, 1, 2);
    }
    grid.setRedraw(redraw);
    tree.set_visible(true);
}

void set_uid_tag_prefix(ShellState& shell, const GridHeaders& headers, FlexGrid& grid, bool add) {
    const int tag = g_get_colnum(shell, &grid, headers.tag_column);
    const int uid = g_get_colnum(shell, &grid, QStringLiteral("Unit ID"));
    if (tag < 1 || uid < 1) return;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, uid).isEmpty()) continue;
        const QString text = grid.TextMatrix(r, tag);
        // Testing for the prefix both ways lets a repeated call change nothing more.
        if (add && !text.startsWith(kPrefix))
            grid.setTextMatrix(r, tag, kPrefix + text);
        else if (!add && text.startsWith(kPrefix))
            grid.setTextMatrix(r, tag, text.mid(kPrefix.size()));
    }
}
