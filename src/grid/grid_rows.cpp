/*
 * Bands, numbers and closes up the data rows of a grid whose row 0 is the header. Range writes set
 * the cursor, then the far corner of the selection, and make one assignment under the repeat fill
 * style, which goes back to single afterwards so that later writes touch one cell. Redraw is off
 * during the longer loops and ends switched on, whatever it was before the call.
 */
#include "grid/grid_rows.h"

#include <QStringList>
#include <vector>

#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"

namespace {

const QColor kOddRowColor(0xFF, 0xFF, 0xFF);

// Needs at least one data row; g_r_elines has returned by then when there is none. Column 0 lies
// outside the selection and keeps its text.
void empty_data_cells(FlexGrid& grid) {
    grid.set_cursor(1, 1);
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(grid.Cols() - 1);
    grid.setFillStyle(kFlexFillRepeat);
    grid.setText(QString());
    grid.setFillStyle(kFlexFillSingle);
}

}  // namespace

void g_band_rows_with(ShellState& sh, const GridState& state, FlexGrid* grid, bool renumber,
                      bool skip) {
    if (!grid || skip) return;
    if (grid->Rows() <= 1) {
        grid->setRedraw(true);
        grid->setVisible(true);
        return;
    }
    // The loop drives the cursor through each data row. enter_cell returns at once while this is
    // 1, so the Tag and set bar stay those of the user's cell. It must not drop to 0 until the
    // cursor and selection are back.
    sh.suppress_enter_cell = 1;
    const int col = grid->Col();
    const int row = grid->Row();
    const int col_sel = grid->ColSel();
    const int row_sel = grid->RowSel();

    grid->setFillStyle(kFlexFillRepeat);
    grid->setRedraw(false);
    grid->setVisible(false);
    const QColor even = state.band_color;
    for (int i = 1; i < grid->Rows(); ++i) {
        grid->set_cursor(i, 1);
        grid->setRowSel(i);
        grid->setColSel(grid->Cols() - 1);
        if (i % 2 == 1) {
            grid->setCellBackColor(kOddRowColor);
        } else {
            grid->setCellBackColor(even);
            // Takes no row, and runs only for even rows, so a grid with a single data row keeps
            // the fixed colour it had.
            grid->setBackColorFixed(even);
        }
        if (renumber) grid->setTextMatrix(i, 0, QString::number(i));
    }
    grid->setFillStyle(kFlexFillSingle);
    grid->setRedraw(true);
    grid->setVisible(true);

    grid->set_cursor(row, col);
    grid->setColSel(col_sel);
    grid->setRowSel(row_sel);
    sh.suppress_enter_cell = 0;
}

void g_first_gol(ShellState& shell, FlexGrid* grid, int first_number, int mode) {
    if (!grid) {
        grid_trace_missing(shell, "g_first_gol", false);
        return;
    }
    grid->setRedraw(false);
    int k = 0;
    for (int r = 1; r < grid->Rows(); ++r) {
        // k counts only the rows that get a number: with first_number 10 and row 2 hidden, rows 1,
        // 3 and 4 get 10, 11 and 12.
        if (grid->RowHeight(r) == 0) continue;
        grid->setTextMatrix(r, 0, QString::number(first_number + k));
        ++k;
    }
    grid->setRedraw(true);
}

void g_r_elines(ShellState& shell, FlexGrid* grid, int mode) {
    if (!grid) {
        grid_trace_missing(shell, "g_r_elines", false);
        msg_box(QStringLiteral("error1"));
        return;
    }
    if (grid->Rows() <= 1) return;
    grid->setVisible(false);
    grid->setRedraw(false);

    // The rows kept, their cells with their kinds.
    std::vector<std::vector<std::pair<QString, int>>> kept;
    for (int r = 1; r < grid->Rows(); ++r) {
        // Column 1 alone decides whether a row is in use; text further right does not keep a row.
        if (grid->TextMatrix(r, 1).isEmpty()) continue;
        std::vector<std::pair<QString, int>> cells;
        for (int c = 1; c < grid->Cols(); ++c)
            cells.emplace_back(grid->TextMatrix(r, c), grid->cell_kind(r, c));
        kept.push_back(std::move(cells));
    }
    if (kept.empty()) {
        if (mode == 1) {
            // One fresh empty row; shrinking to the header row alone first would leave the
            // cursor on the header.
            grid->setRows(2);
            // Starts at column 0, so the row number is cleared here too, unlike in the path below
            // that moves rows up.
            for (int c = 0; c < grid->Cols(); ++c) {
                grid->setTextMatrix(1, c, QString());
                grid->set_cell_back_color(1, c, QColor());
            }
        }
        grid->setVisible(true);
        grid->setRedraw(true);
        return;
    }

    // All kept rows are copied by now, so the cells can be emptied. With rows 1, 3 and 5 in use,
    // they are written to rows 1, 2 and 3, and mode 1 then sets Rows() to 4.
    empty_data_cells(*grid);
    for (size_t s = 0; s < kept.size(); ++s)
        for (int c = 1; c < grid->Cols(); ++c) {
            const auto& [text, kind] = kept[s][size_t(c - 1)];
            grid->set_typed_text(static_cast<int>(s) + 1, c, text, kind);
        }
    // Done before the shrink, so the cursor stands on a row that remains.
    grid->set_cursor(1, 1);
    if (mode == 1) grid->setRows(static_cast<int>(kept.size()) + 1);
    grid->setVisible(true);
    grid->setRedraw(true);
}
