#include "grid/grid_commands.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <functional>

#include "core/number_text.h"
#include "grid/alpha_tools.h"
#include "grid/clipboard.h"
#include "grid/fill_verbs.h"
#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_rows.h"
#include "grid/grid_state.h"
#include "grid/lockout_verbs.h"
#include "grid/row_verbs.h"
#include "listfiles/list_file_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "vocabulary/tone_tables.h"
#include "vocabulary_ui/grid_headers.h"

namespace {

const QString kEditMenu = QStringLiteral("mnu_editt");
const QString kOptionsMenu = QStringLiteral("mnu_options1");
const QString kTextEditMenu = QStringLiteral("mnu_edit2");

using GridVerb = std::function<void(FlexGrid* grid)>;

FlexGrid* current_grid() {
    return grid_state().current_grid;
}

FlexGrid* edit_grid() {
    return current_grid() ? current_grid() : get_wobject();
}

FlexGrid* site_grid() {
    const auto& site = grid_state().active_site_grid;
    return site ? site() : nullptr;
}

// Cut Line, Copy Line and Paste Line work on whole rows.
GridVerb on_rows(void (*verb)(FlexGrid*)) {
    return [verb](FlexGrid* grid) {
        if (!grid) return;
        g_select_rows(grid);
        verb(grid);
    };
}

void insert_lines(FlexGrid* grid) {
    g_insert_lines(grid);
    g_band_rows(grid, true, false);
}

void fill_series(FlexGrid* grid) {
    const QString header = grid ? g_get_header(grid) : QString();
    const QString& tag = grid_headers().tag_column;
    if (header == u"SQ Code") {
        g_fill_tone_series(grid);
    } else if (header == u"Unit ID" || header == u"Talkgroup" || header == u"NumberTag" ||
               (!tag.isEmpty() && header == tag) || header == u"Car#") {
        g_fill_series(grid);
    } else {
        msg_box(QStringLiteral("Fill series only works in Alpha Tag Columns"));
    }
}

// The rows in use move up: their channels get other numbers, so the system has changed.
void remove_empty_lines(FlexGrid* grid) {
    const auto key_column = [grid] {
        QStringList keys;
        for (int r = 1; grid && r < grid->Rows(); ++r) keys << grid->TextMatrix(r, 1);
        return keys;
    };
    const QStringList before = key_column();
    g_r_elines(grid, 1);
    const QStringList after = key_column();
    if (after != before.mid(0, after.size())) mark_current_system_changed();
}

void clear_current_grid(FlexGrid* grid) {
    if (!grid) return;
    if (msg_box(QStringLiteral("All data in current grid will be lost, Continue?"),
                MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    g_clear_grid(grid);
    mark_current_system_changed();
}

void open_find_window() {
    Command12_Click();
    if (edit_grid()) show_window(QStringLiteral("frm_find"), false);
}

// A verb may change the cell the set bar shows (a case change, a paste, a fill): the bar
// shows the current cell as it is now, not as it was when the cell was entered.
void run_verb(const GridVerb& verb, FlexGrid* grid) {
    verb(grid);
    GridEditorHost* work = work_form_host();
    if (work && grid && grid == grid_state().current_grid && grid->Col() > 0)
        work->set_edit_text(grid->Text());
}

// Edit menu items write the shown department's grid to its file first.
void register_edit(const QString& caption, GridVerb verb) {
    register_command(kEditMenu, caption, [verb = std::move(verb)](int) {
        if (const auto& save = shell().hooks.save_department_grid) save();
        run_verb(verb, edit_grid());
    });
}

void register_options(const QString& caption, GridVerb verb) {
    register_command(kOptionsMenu, caption,
                     [verb = std::move(verb)](int) { run_verb(verb, current_grid()); });
}

// The popup does nothing while no grid is current.
void register_popup(const QString& caption, GridVerb verb) {
    register_command(grid_popup_menu().name, caption, [verb = std::move(verb)](int) {
        if (FlexGrid* grid = current_grid()) run_verb(verb, grid);
    });
}

void register_edit_menu() {
    register_edit("Cut", g_cut_selection);
    register_edit("Copy", g_copy_selection);
    register_edit("Paste", g_paste);
    register_edit("Cut Line", on_rows(g_cut_selection));
    register_edit("Copy Line", on_rows(g_copy_selection));
    register_edit("Paste Line", on_rows(g_paste));
    register_edit("Delete", [](FlexGrid* grid) {
        Command12_Click();
        g_delete_cells(grid);
    });
    register_edit("Select All", g_select_all);
    register_edit("Shift Up", g_move_row_up);
    register_edit("Shift Down", g_move_row_down);
    register_edit("Copy ID/Freq to Alpha Tag", g_copy_alpha);
    register_edit("Clear Current Grid", clear_current_grid);
    register_edit("Paste Frequencies", [](FlexGrid*) { paste_frequencies(); });
    register_edit("Find", [](FlexGrid*) { open_find_window(); });
    register_edit("Replace", [](FlexGrid*) { open_find_window(); });
}

// The text Edit menu acts on the text box that owns it, and on nothing once it has gone.
void register_text_edit(const QString& caption, std::function<void(QLineEdit&)> verb) {
    register_command(kTextEditMenu, caption, [verb = std::move(verb)](int) {
        if (auto* box = qobject_cast<QLineEdit*>(grid_state().edit_textbox.data())) verb(*box);
    });
}

void register_text_edit_menu() {
    register_text_edit("Cut", [](QLineEdit& box) { box.cut(); });
    register_text_edit("Copy", [](QLineEdit& box) { box.copy(); });
    register_text_edit("Paste", [](QLineEdit& box) { box.paste(); });
    register_text_edit("Delete", [](QLineEdit& box) { box.del(); });
}

void register_options_menu() {
    register_options("Insert Empty Line", insert_lines);
    register_options("Clear Selected Line(s)", g_clear_selected_lines);
    register_options("Cleanup Grid", g_cleanup_grid);
    register_options("Clear LockOut Channels", [](FlexGrid* grid) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        g_clear_lockout_rows(grid);
        QGuiApplication::restoreOverrideCursor();
    });
    register_options("Unlock All Channels", g_unlock_all);
    register_options("Remove Empty Line(s)", remove_empty_lines);
    register_options("Fill Down", [](FlexGrid*) { g_fill_down(edit_grid()); });
    register_options("Fill Series", fill_series);
}

void register_grid_popup() {
    register_popup("Edit  (F2)", [](FlexGrid* grid) {
        if (GridEditorHost* work = work_form_host()) work->activate_current_cell(*grid);
    });
    register_popup("Cut", g_cut_selection);
    register_popup("Copy", g_copy_selection);
    register_popup("Paste", g_paste);
    register_popup("Paste Frequencies", [](FlexGrid*) { paste_frequencies(); });
    register_popup("Fill Down", g_fill_down);
    register_popup("Fill Series", fill_series);
    register_popup("Cut Line", on_rows(g_cut_selection));
    register_popup("Copy Line", on_rows(g_copy_selection));
    register_popup("Paste Line", on_rows(g_paste));
    register_popup("Insert Empty Line", insert_lines);
    register_popup("Clear Selected Line(s)", g_clear_selected_lines);
    register_popup("Shift Up", g_move_row_up);
    register_popup("Shift Down", g_move_row_down);
    register_popup("Copy ID/Freq to Alpha Tag", g_copy_alpha);
    register_popup("Lower Case", [](FlexGrid* grid) { g_case_alpha_selection(grid, kCaseLower); });
    register_popup("Upper Case", [](FlexGrid* grid) { g_case_alpha_selection(grid, kCaseUpper); });
    register_popup("Special Case (Sample Text)",
                   [](FlexGrid* grid) { g_case_alpha_selection(grid, kCaseProper); });
    register_popup("Delete", g_delete_cells);
    register_popup("Select All", g_select_all);
}

}  // namespace

FlexGrid* get_wobject() {
    const GridState& gs = grid_state();
    GridEditorHost* work = work_form_host();
    if (gs.current_conv_grid >= 0) return work ? work->conv_grid(0) : nullptr;
    if (gs.current_trunk_grid >= 0) return work ? work->trunk_grid(0) : nullptr;
    return site_grid();
}

void paste_frequencies() {
    const auto& check = grid_state().checks.check_frequency;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!check || !clipboard) return;
    const QStringList tones = ctcss_tones().mid(1, ctcss_count);
    const QStringList values = freq_list_from_text(clipboard->text(), check, tones);
    if (values.isEmpty()) return;
    GridEditorHost* work = work_form_host();
    FlexGrid* conv = grid_state().current_conv_grid >= 0 && work ? work->conv_grid(0) : nullptr;
    FlexGrid* site = conv ? nullptr : site_grid();
    FlexGrid* grid = conv ? conv : site;
    if (!grid || grid->Cols() < 2) return;
    const int base = grid->Row() - 1;
    for (int i = 1; i <= values.size(); ++i) {
        const int row = base + i;
        if (conv && row >= grid->Rows()) grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(row, 1, values[i - 1]);
    }
    if (conv) g_band_rows(grid, true, false);
    mark_current_system_changed();
}

void install_grid_commands() {
    register_edit_menu();
    register_text_edit_menu();
    register_options_menu();
    register_grid_popup();
    // A unit-ID file opened from the File menu fills its grid below the grid engine.
    list_files().hooks.band_rows = [](FlexGrid& grid) { g_band_rows(&grid, false, false); };
}
