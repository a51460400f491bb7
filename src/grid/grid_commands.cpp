/*
 * Ties menu captions to closures that run the grid verbs, and decides which grid each one acts on.
 * Edit commands first call the department save hook and then take the current grid or, without
 * one, the active editor grid. Options commands are handed the current grid even when it is null,
 * while popup commands run only when there is one. These three routes meet in run_verb, which
 * refreshes the set bar after the verb. The text Edit menu goes straight to its text box, and the
 * clipboard frequency paste chooses its own target grid.
 */
#include "grid/grid_commands.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <functional>

#include "checks/row_commit.h"
#include "core/number_text.h"
#include "grid/alpha_tools.h"
#include "grid/clipboard.h"
#include "grid/fill_verbs.h"
#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_rows.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/lockout_verbs.h"
#include "grid/row_verbs.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/tone_tables.h"

namespace {

const QString kEditMenu = QStringLiteral("mnu_editt");
const QString kOptionsMenu = QStringLiteral("mnu_options1");
const QString kTextEditMenu = QStringLiteral("mnu_edit2");

using GridVerb = std::function<void(FlexGrid* grid)>;

// The fallback gives Edit commands a target when no grid is current. The result can still be
// nullptr.
FlexGrid* edit_grid(const GridSessions& s) {
    return s.grid.current_grid ? s.grid.current_grid : get_wobject(s.shell, s.grid);
}

FlexGrid* site_grid(const GridState& state) {
    const auto& site = state.active_site_grid;
    return site ? site() : nullptr;
}

// Cut Line, Copy Line and Paste Line work on whole rows.
GridVerb on_rows(GridVerb verb) {
    // The selection is widened to whole rows before the verb runs, so the same cut, copy and paste
    // closures serve both the cell and the line commands. A null grid stops here and never reaches
    // the verb.
    return [verb = std::move(verb)](FlexGrid* grid) {
        if (!grid) return;
        g_select_rows(grid);
        verb(grid);
    };
}

void insert_lines(const GridSessions& s, FlexGrid* grid) {
    g_insert_lines(s.list, s.grid, s.shell, grid);
    // Inserting moves the rows below, so the banding has to be laid again afterwards.
    g_band_rows_with(s.shell, s.grid, grid, true, false);
}

// The header of the cursor's column picks the kind of series, compared with letter case, unlike
// find_column. A null grid gives an empty header and so ends in the message.
void fill_series(const GridSessions& s, FlexGrid* grid) {
    const QString header = grid ? g_get_header(s.shell, grid) : QString();
    // The tag column's name is set at run time and may be empty. The isEmpty test below keeps an
    // empty name from matching a column without a header, or the empty header of a missing grid.
    const QString& tag = s.grid_headers.tag_column;
    if (header == u"SQ Code") {
        g_fill_tone_series(s, grid);
    } else if (header == u"Unit ID" || header == u"Talkgroup" || header == u"NumberTag" ||
               (!tag.isEmpty() && header == tag) || header == u"Car#") {
        g_fill_series(s, grid);
    } else {
        msg_box(QStringLiteral("Fill series only works in Alpha Tag Columns"));
    }
}

// The rows in use move up: their channels get other numbers, so the system has changed.
void remove_empty_lines(ListSession& list, ShellState& shell, FlexGrid* grid) {
    // Takes a snapshot of column 1, the cell that tells whether a row is in use. A null grid gives
    // an empty list both times, so nothing is marked as changed.
    const auto key_column = [grid] {
        QStringList keys;
        for (int r = 1; grid && r < grid->Rows(); ++r) keys << grid->TextMatrix(r, 1);
        return keys;
    };
    const QStringList before = key_column();
    g_r_elines(shell, grid, 1);
    const QStringList after = key_column();
    // Only the rows that remain are compared, so dropping empty rows at the end does not count as
    // a change. Keys A, B, "" that become A, B match their first two. Keys A, "", B that become A,
    // B are compared with A, "" and differ, so the system is marked.
    if (after != before.mid(0, after.size())) mark_current_system_changed(list);
}

void clear_current_grid(ListSession& list, ShellState& shell, FlexGrid* grid) {
    if (!grid) return;
    // The question comes before any change: every answer but Yes leaves both the grid and the
    // system's changed mark alone.
    if (msg_box(QStringLiteral("All data in current grid will be lost, Continue?"),
                MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    g_clear_grid(shell, grid);
    mark_current_system_changed(list);
}

void open_find_window(const GridSessions& s) {
    Command12_Click(s.list.store);
    if (edit_grid(s)) show_window(s.windows, QStringLiteral("frm_find"), false);
}

// A verb may change the cell the set bar shows (a case change, a paste, a fill): the bar
// shows the current cell as it is now, not as it was when the cell was entered.
void run_verb(const GridSessions& s, const GridVerb& verb, FlexGrid* grid) {
    verb(grid);
    GridEditorHost* work = work_form_host(s.shell);
    // The bar follows the current grid only, so a verb that ran on a fallback grid leaves it as it
    // is. Column 0 holds row numbers and has no entry to show.
    if (work && grid && grid == s.grid.current_grid && grid->Col() > 0)
        work->set_edit_text(grid->Text());
}

// Edit menu items write the shown department's grid to its file first.
void add_edit_command(const GridSessions& s, const QString& caption, GridVerb verb) {
    // The closure keeps its own copy of s. The members of s are references, so the copy still
    // works on the shared sessions, which must outlive the registered commands.
    register_command(s.commands, kEditMenu, caption, [s, verb = std::move(verb)](int) {
        if (const auto& save = s.shell.hooks.save_department_grid) save();
        // The grid is looked up at each click, after the save hook has run, and not when the
        // command is registered.
        run_verb(s, verb, edit_grid(s));
    });
}

void add_options_command(const GridSessions& s, const QString& caption, GridVerb verb) {
    register_command(s.commands, kOptionsMenu, caption,
                     [s, verb = std::move(verb)](int) { run_verb(s, verb, s.grid.current_grid); });
}

// The popup does nothing while no grid is current.
void add_popup_command(const GridSessions& s, const QString& caption, GridVerb verb) {
    register_command(s.commands, grid_popup_menu().name, caption, [s, verb = std::move(verb)](int) {
        if (FlexGrid* grid = s.grid.current_grid) run_verb(s, verb, grid);
    });
}

void register_edit_menu(const GridSessions& s) {
    const auto register_edit = [&s](const QString& caption, GridVerb verb) {
        add_edit_command(s, caption, std::move(verb));
    };
    // The cut, copy and paste closures get names because each is registered twice, once as it is
    // and once wrapped by on_rows.
    const auto cut = [s](FlexGrid* grid) { g_cut_selection(s.list, s.shell, grid); };
    register_edit("Cut", cut);
    const auto copy = [s](FlexGrid* grid) { g_copy_selection(s.shell, grid); };
    register_edit("Copy", copy);
    const auto paste = [s](FlexGrid* grid) { g_paste(s, grid); };
    const auto delete_cells = [s](FlexGrid* grid) {
        g_delete_cells(s.list, s.grid, s.shell, grid);
    };
    register_edit("Paste", paste);
    register_edit("Cut Line", on_rows(cut));
    register_edit("Copy Line", on_rows(copy));
    register_edit("Paste Line", on_rows(paste));
    StoreState& store = s.list.store;
    // Capturing store by reference binds to the session's StoreState and not to the local name, so
    // the closure stays valid after this function returns.
    register_edit("Delete", [delete_cells, &store](FlexGrid* grid) {
        Command12_Click(store);
        delete_cells(grid);
    });
    register_edit("Select All", [s](FlexGrid* grid) { g_select_all(s.shell, grid); });
    register_edit("Shift Up", [s](FlexGrid* grid) { g_move_row_up(s.list, s.shell, grid); });
    register_edit("Shift Down", [s](FlexGrid* grid) { g_move_row_down(s.list, s.shell, grid); });
    register_edit("Copy ID/Freq to Alpha Tag", [s](FlexGrid* grid) { g_copy_alpha(s, grid); });
    register_edit("Clear Current Grid",
                  [s](FlexGrid* grid) { clear_current_grid(s.list, s.shell, grid); });
    // The grid handed in is ignored because paste_frequencies finds its own target. It still
    // matters to run_verb, which uses it to refresh the set bar.
    register_edit("Paste Frequencies", [s](FlexGrid*) { paste_frequencies(s); });
    register_edit("Find", [s](FlexGrid*) { open_find_window(s); });
    register_edit("Replace", [s](FlexGrid*) { open_find_window(s); });
}

// The text Edit menu acts on the text box that owns it, and on nothing once it has gone.
void add_text_edit_command(CommandRegistry& commands, const GridState& state,
                           const QString& caption, std::function<void(QLineEdit&)> verb) {
    register_command(commands, kTextEditMenu, caption, [&state, verb = std::move(verb)](int) {
        // The owner is read at each click. The cast also gives null for an owner that is not a
        // QLineEdit, and the command then does nothing.
        if (auto* box = qobject_cast<QLineEdit*>(state.edit_textbox.data())) verb(*box);
    });
}

void register_text_edit_menu(CommandRegistry& commands, const GridState& state) {
    const auto register_text_edit = [&commands, &state](const QString& caption,
                                                        std::function<void(QLineEdit&)> verb) {
        add_text_edit_command(commands, state, caption, std::move(verb));
    };
    register_text_edit("Cut", [](QLineEdit& box) { box.cut(); });
    register_text_edit("Copy", [](QLineEdit& box) { box.copy(); });
    register_text_edit("Paste", [](QLineEdit& box) { box.paste(); });
    // With no text selected, del() removes the character to the right of the cursor.
    register_text_edit("Delete", [](QLineEdit& box) { box.del(); });
}

void register_options_menu(const GridSessions& s) {
    GridState& state = s.grid;
    const auto register_options = [&s](const QString& caption, GridVerb verb) {
        add_options_command(s, caption, std::move(verb));
    };
    register_options("Insert Empty Line", [s](FlexGrid* grid) { insert_lines(s, grid); });
    register_options("Clear Selected Line(s)", [&list = s.list, &state](FlexGrid* grid) {
        g_clear_selected_lines(list, state, grid);
    });
    register_options("Cleanup Grid",
                     [s](FlexGrid* grid) { g_cleanup_grid(s.list, s.shell, grid); });
    register_options("Clear LockOut Channels", [s](FlexGrid* grid) {
        // Override cursors stack up, so each set needs its restore. An early return added between
        // the two would leave the wait cursor showing.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        g_clear_lockout_rows(s, grid);
        QGuiApplication::restoreOverrideCursor();
    });
    register_options("Unlock All Channels", [s](FlexGrid* grid) { g_unlock_all(s, grid); });
    register_options("Remove Empty Line(s)",
                     [s](FlexGrid* grid) { remove_empty_lines(s.list, s.shell, grid); });
    // This command asks edit_grid instead of using the grid handed in, so it also works on the
    // active editor grid when none is current. In that case run_verb got a null grid and skips the
    // set bar.
    register_options("Fill Down", [s](FlexGrid*) { g_fill_down(s, edit_grid(s)); });
    register_options("Fill Series", [s](FlexGrid* grid) { fill_series(s, grid); });
}

void register_grid_popup(const GridSessions& s) {
    GridState& state = s.grid;
    const auto register_popup = [&s](const QString& caption, GridVerb verb) {
        add_popup_command(s, caption, std::move(verb));
    };
    const ShellState& shell = s.shell;
    // The grid may be dereferenced here because add_popup_command runs its verbs only with a
    // current grid. The editor window can be missing, hence the test.
    register_popup("Edit  (F2)", [&shell](FlexGrid* grid) {
        if (GridEditorHost* work = work_form_host(shell)) work->activate_current_cell(*grid);
    });
    const auto cut = [s](FlexGrid* grid) { g_cut_selection(s.list, s.shell, grid); };
    register_popup("Cut", cut);
    const auto copy = [s](FlexGrid* grid) { g_copy_selection(s.shell, grid); };
    register_popup("Copy", copy);
    const auto paste = [s](FlexGrid* grid) { g_paste(s, grid); };
    register_popup("Paste", paste);
    register_popup("Paste Frequencies", [s](FlexGrid*) { paste_frequencies(s); });
    register_popup("Fill Down", [s](FlexGrid* grid) { g_fill_down(s, grid); });
    register_popup("Fill Series", [s](FlexGrid* grid) { fill_series(s, grid); });
    register_popup("Cut Line", on_rows(cut));
    register_popup("Copy Line", on_rows(copy));
    register_popup("Paste Line", on_rows(paste));
    register_popup("Insert Empty Line", [s](FlexGrid* grid) { insert_lines(s, grid); });
    register_popup("Clear Selected Line(s)", [&list = s.list, &state](FlexGrid* grid) {
        g_clear_selected_lines(list, state, grid);
    });
    register_popup("Shift Up", [s](FlexGrid* grid) { g_move_row_up(s.list, s.shell, grid); });
    register_popup("Shift Down", [s](FlexGrid* grid) { g_move_row_down(s.list, s.shell, grid); });
    register_popup("Copy ID/Freq to Alpha Tag", [s](FlexGrid* grid) { g_copy_alpha(s, grid); });
    // Builds one verb for each letter-case mode, with the mode fixed at registration, so three
    // menu items share one body.
    const auto in_case = [s](int mode) {
        return [s, mode](FlexGrid* grid) { g_case_alpha_selection(s, grid, mode); };
    };
    register_popup("Lower Case", in_case(kCaseLower));
    register_popup("Upper Case", in_case(kCaseUpper));
    register_popup("Special Case (Sample Text)", in_case(kCaseProper));
    register_popup("Delete",
                   [s](FlexGrid* grid) { g_delete_cells(s.list, s.grid, s.shell, grid); });
    register_popup("Select All", [s](FlexGrid* grid) { g_select_all(s.shell, grid); });
}

}  // namespace

FlexGrid* get_wobject(const ShellState& shell, const GridState& gs) {
    GridEditorHost* work = work_form_host(shell);
    // A negative index means that kind of grid is not active. Channel grids are asked before
    // talkgroup grids, and once either kind is active a missing editor window gives nullptr
    // without trying the site grid.
    if (gs.current_conv_grid >= 0) return work ? work->conv_grid(0) : nullptr;
    if (gs.current_trunk_grid >= 0) return work ? work->trunk_grid(0) : nullptr;
    return site_grid(gs);
}

void paste_frequencies(const GridSessions& s) {
    const GridState& state = s.grid;
    const auto& check = state.checks.check_frequency;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Without a frequency check nothing is pasted, since the clipboard text could not be sorted
    // into frequencies.
    if (!check || !clipboard) return;
    // Skips entry 0 of the tone table and takes the ctcss_count entries after it.
    const QStringList tones = ctcss_tones().mid(1, ctcss_count);
    const QStringList values = freq_list_from_text(clipboard->text(), check, tones);
    if (values.isEmpty()) return;
    GridEditorHost* work = work_form_host(s.shell);
    FlexGrid* conv = state.current_conv_grid >= 0 && work ? work->conv_grid(0) : nullptr;
    // The site grid is asked for only when no channel grid was found, so at most one of the two
    // pointers is set. Later tests of conv thus tell which kind of grid is being filled.
    FlexGrid* site = conv ? nullptr : site_grid(state);
    FlexGrid* grid = conv ? conv : site;
    // Values go into column 1, which exists only from two columns on.
    if (!grid || grid->Cols() < 2) return;
    // The loop counts from 1, so the first value lands on the cursor row. With the cursor on row
    // 4, base is 3 and three values go to rows 4, 5 and 6.
    const int base = grid->Row() - 1;
    for (int i = 1; i <= values.size(); ++i) {
        const int row = base + i;
        // One added row is enough each time, because the target moves down by one per value. With
        // 6 rows the last is row 5, so a value for row 6 makes it 7 rows.
        if (conv && row >= grid->Rows()) grid->setRows(grid->Rows() + 1);
        // Each frequency as checked; one given to an empty row makes a new channel there, with
        // the defaults the save writes.
        commit_cells(s.list, *grid, row, row, 1, values[i - 1], EntryFrom::Picked);
    }
    // Only a channel grid can have gained rows above, so only that one is banded again.
    if (conv) g_band_rows_with(s.shell, s.grid, grid, true, false);
}

void install_grid_commands(const GridSessions& sessions) {
    register_edit_menu(sessions);
    register_text_edit_menu(sessions.commands, sessions.grid);
    register_options_menu(sessions);
    register_grid_popup(sessions);
    // A unit-ID file opened from the File menu fills its grid below the grid engine.
    sessions.list.files.hooks.band_rows = [sessions](FlexGrid& grid) {
        g_band_rows_with(sessions.shell, sessions.grid, &grid, false, false);
    };
}
