#include "grid/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

#include "checks/cell_check.h"
#include "checks/rejected_cells.h"
#include "checks/squelch_cells.h"
#include "core/tab_table.h"
#include "grid/grid_columns.h"
#include "grid/grid_rows.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "shell/shell_state.h"
#include "vocabulary/column_table.h"

namespace {

constexpr int kLastPasteColumn = 20;

QString clipboard_text() {
    const QClipboard* cb = QGuiApplication::clipboard();
    return cb ? cb->text() : QString();
}

// Cells end up in comma-separated channel lines: a control character would break the line,
// so the text loses them (TAB, CR and LF stay as separators until the text is split). Commas
// stay: a name keeps them, and a value's check reads a lone "," as a decimal sign.
QString without_control_characters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 32 || c == u'\t' || c == u'\r' || c == u'\n') out += c;
    return out;
}

QString cleaned_paste_text(const GridState& state, const QString& raw) {
    const auto& clean = state.checks.clean_paste_text;
    return without_control_characters(clean ? clean(raw) : raw);
}

// What a paste writes: the text in the grid's block form (cells by TAB, rows by CR) and the
// rows below the first and cells right of the first it covers.
struct PasteBlock {
    QString text;
    int rows_below = 0;
    int cols_right = 0;
};

// A text without a TAB: one value, or a column of lines ended by CR LF.
PasteBlock column_block(const GridSessions& s, const QString& raw) {
    g_count_clip_rows(s.grid);
    g_count_clip_cols(s.grid, s.list.settings);
    PasteBlock block{cleaned_paste_text(s.grid, raw), s.grid.clip_row_count,
                     s.list.settings.col_count};
    block.text.remove(u'\n');
    if (block.rows_below == 0 && block.text.endsWith(u'\r')) block.text.chop(1);
    return block;
}

// A table from a spreadsheet or a grid's Copy, split by its cells: a comma stays in its cell,
// and a TAB or line break inside a quoted cell goes as a control character goes from a cell.
PasteBlock table_block(const GridSessions& s, const QString& raw) {
    const TabTable rows = tab_table_rows(cleaned_paste_text(s.grid, raw));
    s.grid.clip_row_count = std::max(static_cast<int>(rows.size()) - 1, 0);
    s.list.settings.col_count = std::max(tab_table_width(rows) - 1, 0);
    return {tab_table_block(rows), s.grid.clip_row_count, s.list.settings.col_count};
}

PasteBlock paste_block(const GridSessions& s) {
    const QString raw = clipboard_text();
    return is_tab_table(raw) ? table_block(s, raw) : column_block(s, raw);
}

// A range of cells with their kinds, in a grid of its own from cell (0, 0).
void copy_range(const FlexGrid& grid, const FlexRange& r, FlexGrid& out) {
    out.setRows(r.bottom - r.top + 1);
    out.setCols(r.right - r.left + 1);
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col)
            out.copy_cell(grid, row, col, row - r.top, col - r.left);
}

// Every pasted cell goes through its column's check as a typed value does, a squelch code
// through its entry under the row's mode (pasted with it, it is the mode pasted). A value the
// check cannot read is not stored: the cell gets its old text and kind back, is marked, and
// one message lists them.
void check_pasted_cells(const GridSessions& s, FlexGrid& grid, const FlexRange& r,
                        const FlexGrid& before) {
    const auto& check = s.grid.checks.check_cell_value;
    const SquelchColumns squelch = squelch_columns(grid);
    std::vector<RejectedCell> refused;
    bool code_refused = false;
    for (int row = r.top; row <= r.bottom; ++row) {
        for (int col = r.left; col <= r.right; ++col) {
            const int i = row - r.top, j = col - r.left;
            const QString pasted = grid.TextMatrix(row, col);
            if (pasted == before.TextMatrix(i, j)) continue;
            if (col == squelch.code) {
                if (!enter_squelch_text(grid, row, squelch, pasted).isEmpty()) {
                    grid.copy_cell(before, i, j, row, col);
                    refused.push_back(mark_rejected(grid, row, col, pasted));
                    code_refused = true;
                }
                continue;
            }
            const std::optional<QString> value =
                check ? check(grid.TextMatrix(0, col), pasted) : std::optional<QString>(pasted);
            if (!value) {
                grid.copy_cell(before, i, j, row, col);
                refused.push_back(mark_rejected(grid, row, col, pasted));
                continue;
            }
            grid.setTextMatrix(row, col, *value);
        }
    }
    // A row the paste gave its frequency or talkgroup is a new channel.
    if (r.left == 1)
        for (int row = r.top; row <= r.bottom; ++row)
            if (before.TextMatrix(row - r.top, 0).isEmpty())
                show_new_row_defaults(grid, row, s.list.settings);
    QString intro =
        QStringLiteral("These values could not be read and were not pasted (marked in the grid):");
    if (code_refused)
        intro += QStringLiteral(
            " an SQ Code is read by the row's SQ Mode, or by its own mark (C100.0 or 100.0 PL, "
            "D023, NAC=293, ColorCode=1, RAN=5, Area=1, Srch).");
    report_rejected(intro, refused);
}

// A squelch code copied keeps its kind in the text where the row's mode would not give it
// back ("NAC=123" under CTCSS); every other cell is copied as it stands.
QString clip_with_kinds(const FlexGrid& grid) {
    const FlexRange range = grid.selection();
    const SquelchColumns squelch = squelch_columns(grid);
    if (squelch.code < range.left || squelch.code > range.right) return grid.Clip();
    QStringList rows;
    for (int r = range.top; r <= range.bottom; ++r) {
        QStringList cols;
        for (int c = range.left; c <= range.right; ++c)
            cols << (c == squelch.code ? squelch_copy_text(grid, r, squelch)
                                       : grid.TextMatrix(r, c));
        rows << cols.join(u'\t');
    }
    return rows.join(u'\r');
}

void empty_selection(FlexGrid& grid) {
    grid.setFillStyle(kFlexFillRepeat);
    grid.setText(QString());
    grid.setFillStyle(kFlexFillSingle);
}

bool delete_skips(const QString& header) {
    return column_spec(header).delete_skips;
}

}  // namespace

void g_copy_selection(ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_copy_selection", false);
        return;
    }
    QString text = clip_with_kinds(*grid);
    if (text.isEmpty()) return;
    text.replace(u'\r', QStringLiteral("\r\n"));
    if (QClipboard* cb = QGuiApplication::clipboard()) {
        cb->clear();
        cb->setText(text);
    }
}

void g_cut_selection(ListSession& list, ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_cut_selection", false);
        return;
    }
    g_copy_selection(shell, grid);
    empty_selection(*grid);
    mark_current_system_changed(list);
}

void g_count_clip_rows(GridState& state) {
    const QString text = clipboard_text();
    int count = static_cast<int>(text.count(u'\r'));
    if (text.endsWith(u"\r\n")) --count;
    state.clip_row_count = std::max(count, 0);
}

void g_count_clip_cols(const GridState& state, ListSettings& settings) {
    const QString text = clipboard_text();
    long long count = text.count(u'\t');
    const int rows = state.clip_row_count;
    if (rows > 0) count = round_half_even(static_cast<double>(count) / (rows + 1));
    settings.col_count = static_cast<int>(count);
}

void g_paste(const GridSessions& s, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(s.shell, "g_paste", false);
        return;
    }
    mark_current_system_changed(s.list);
    const int col = grid->Col();
    const int row = grid->Row();
    const PasteBlock block = paste_block(s);
    const QString& text = block.text;
    const int rows_below = block.rows_below;
    const int cols_right = block.cols_right;

    if (rows_below > 0) {
        if (row + rows_below >= grid->Rows()) grid->setRows(row + rows_below + 1);
        grid->setRowSel(row + rows_below);
    }
    grid->setColSel(std::min(col + cols_right, grid->Cols() - 1));
    const FlexRange target = grid->selection();
    FlexGrid before;
    copy_range(*grid, target, before);

    if (rows_below == 0) {
        if (!text.isEmpty() && cols_right == 0) {
            grid->setFillStyle(kFlexFillRepeat);
            grid->setText(text);
            grid->setTag(text);
            grid->setFillStyle(kFlexFillSingle);
        } else if (!text.isEmpty()) {
            const QStringList parts = text.split(u'\t');
            const FlexRange sel = grid->selection();
            const int last_col = std::min(grid->Cols() - 1, kLastPasteColumn);
            for (int k = 0; k < parts.size() && k <= kLastPasteColumn; ++k) {
                if (col + k > last_col) break;
                for (int i = sel.top; i <= sel.bottom; ++i)
                    grid->setTextMatrix(i, col + k, parts[k]);
            }
        }
        grid->set_cursor(row, col);
    } else if (!text.isEmpty()) {
        grid->setClip(text);
        grid->setTag(text);
    }
    g_band_rows_with(s.shell, s.grid, grid, s.shell.dynamic_memory, false);
    // After the banding, which would take the marks away again.
    check_pasted_cells(s, *grid, target, before);
    grid->setVisible(true);
}

void g_delete_cells(ListSession& list, const GridState& state, ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_delete_cells", false);
        return;
    }
    if (!state.current_grid) return;
    if (grid->ColSel() == grid->Col()) {
        if (grid->Col() == 0 || delete_skips(g_get_header(shell, grid))) return;
        empty_selection(*grid);
        mark_current_system_changed(list);
        return;
    }
    const int col = grid->Col();
    const int row = grid->Row();
    const int col_sel = grid->ColSel();
    const int row_sel = grid->RowSel();
    const int left = std::max(std::min(col, col_sel), 1);
    const int right = std::max(col, col_sel);
    for (int c = left; c <= right; ++c) {
        if (grid->ColWidth(c) == 0 || delete_skips(grid->TextMatrix(0, c))) continue;
        grid->set_cursor(row, c);
        grid->setRowSel(row_sel);
        empty_selection(*grid);
        mark_current_system_changed(list);
    }
    grid->set_cursor(row, col);
    grid->setColSel(col_sel);
    grid->setRowSel(row_sel);
}

void g_select_all(ShellState& shell, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(shell, "g_select_all", false);
        return;
    }
    grid->set_cursor(1, 1);
    grid->setRowSel(grid->Rows() - 1);
    grid->setColSel(grid->Cols() - 1);
}

void g_select_rows(FlexGrid* grid) {
    if (!grid) return;
    const int row = grid->Row();
    const int row_sel = grid->RowSel();
    grid->set_cursor(row, 1);
    grid->setColSel(grid->Cols() - 1);
    grid->setRowSel(row_sel);
}
