/*
 * Colours a refused cell and lists such cells in one message.
 */
#include "checks/rejected_cells.h"

#include <QStringList>

#include "platform/flex_grid.h"
#include "platform/prompter.h"

// Only the colour changes in the grid; the given text goes into the record, with the column's
// header from row 0.
RejectedCell mark_rejected(FlexGrid& grid, int row, int col, const QString& text) {
    grid.set_cell_back_color(row, col, kRejectedCellColor);
    return {row, col, grid.TextMatrix(0, col), text};
}

void report_rejected(const QString& intro, const std::vector<RejectedCell>& cells) {
    if (cells.empty()) return;
    QStringList lines;
    for (const RejectedCell& cell : cells)
        lines << QStringLiteral("%1, row %2: %3").arg(cell.header).arg(cell.row).arg(cell.text);
    msg_box(intro + u'\n' + lines.join(u'\n'));
}
