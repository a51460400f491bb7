/*
 * Gives tests the grid functions without their session arguments. Each wrapper looks up the
 * running test's sessions at the moment of the call, adds the parts its target wants and forwards
 * the remaining arguments unchanged. Most targets share the wrapper's name and are told apart by
 * their longer parameter list. Nothing is cached here, so new sessions are used from the next call
 * on, and a call with no sessions set aborts in test_sessions().
 */
#include "support/test_sessions_grid.h"

#include "app/program_sessions.h"
#include "shell/shell_state.h"

// The one place where the bundle for the grid code is put together. It is returned by value and
// built for a single call; a test that keeps one across start_fresh_program() would still hold the
// earlier sessions' parts.
GridSessions grid_sessions_for_test() {
    return grid_sessions(test_sessions());
}

// Refers to the fixture's own state, so a test can prepare it before calling g_apply_bulk_fields
// or inspect it afterwards.
BulkFieldState& bulk_fields() {
    return test_sessions().bulk_fields;
}

bool g_apply_bulk_fields(FlexGrid* grid, int kind, int row) {
    // One bundle is named here because two of its parts are needed; asking twice would assemble it
    // twice.
    const GridSessions s = grid_sessions_for_test();
    return g_apply_bulk_fields(s.bulk_fields, s.shell, grid, kind, row);
}

std::optional<int> text_editor_max_length(const QString& h) {
    // The target needs just the list settings, not the whole bundle. A result of nullopt is passed
    // on as it comes.
    return text_editor_max_length(grid_sessions_for_test().list.settings, h);
}

void open_cell_editor(FlexGrid* grid, QComboBox* option_combo, QLineEdit* text_editor,
                      QComboBox* tone_combo) {
    // The leading bundle is what picks the program's overload. Without it the call would match
    // this wrapper again and recurse without end, so the argument must stay when a signature
    // changes.
    open_cell_editor(grid_sessions_for_test(), grid, option_combo, text_editor, tone_combo);
}

void place_cell_combo(FlexGrid* grid, QComboBox* option_combo) {
    place_cell_combo(grid_sessions_for_test().shell, grid, option_combo);
}

void handle_combo_keydown(QComboBox* combo, int key_code, FlexGrid* grid, GridEditorHost* window) {
    handle_combo_keydown(grid_sessions_for_test(), combo, key_code, grid, window);
}

KeyVerdict start_cell_typing(int key, FlexGrid* grid, QLineEdit* text_editor,
                             QComboBox* option_combo, QComboBox* tone_combo) {
    // The verdict on the key is returned untouched, so a test sees exactly what the program's key
    // handler decided.
    return start_cell_typing(grid_sessions_for_test(), key, grid, text_editor, option_combo,
                             tone_combo);
}

KeyVerdict handle_text_keypress(QLineEdit* text_editor, int key, FlexGrid* grid,
                                GridEditorHost* window) {
    return handle_text_keypress(grid_sessions_for_test(), text_editor, key, grid, window);
}

void handle_text_keydown(QLineEdit* text_editor, int key_code, FlexGrid* grid,
                         GridEditorHost* window) {
    handle_text_keydown(grid_sessions_for_test(), text_editor, key_code, grid, window);
}

void activate_cell(FlexGrid* grid, QLineEdit* text_editor, QComboBox* option_combo,
                   QLabel* count_label, QComboBox* tone_combo) {
    activate_cell(grid_sessions_for_test(), grid, text_editor, option_combo, count_label,
                  tone_combo);
}

void g_end_text_edit() {
    // No grid is passed: the target has only the sessions to work from.
    g_end_text_edit(grid_sessions_for_test());
}

QString g_get_data(FlexGrid* grid, int row, const QString& header) {
    return g_get_data(grid_sessions_for_test().shell, grid, row, header);
}

FlexGrid* get_wobject() {
    const GridSessions s = grid_sessions_for_test();
    // The shell and the grid state come from one bundle, and thus from the same sessions.
    return get_wobject(s.shell, s.grid);
}

bool route_grid_key(FlexGrid& grid, const QKeyEvent& event, const CellEditorSet& e) {
    // The event is handed over directly and not posted, so the routing has finished by the time
    // the result is returned and no event loop is needed.
    return route_grid_key(grid_sessions_for_test(), grid, event, e);
}

bool route_text_editor_key(const QKeyEvent& event, const CellEditorSet& e) {
    return route_text_editor_key(grid_sessions_for_test(), event, e);
}

void route_grid_enter_cell(FlexGrid& grid, const CellEditorSet& e) {
    route_grid_enter_cell(grid_sessions_for_test(), grid, e);
}

GridEditorHost* work_form_host() {
    // The host is looked up through the shell on each call; a test should ask again after it
    // changes the shell's state.
    return work_form_host(grid_sessions_for_test().shell);
}

GridMainHost* main_form_host() {
    const GridSessions s = grid_sessions_for_test();
    // Takes the main host from the bundle in addition to the shell, where work_form_host() manages
    // with the shell alone.
    return main_form_host(s.shell, s.main_host);
}

void enter_grid(FlexGrid* grid, QLineEdit* text_editor, QComboBox* option_combo) {
    enter_grid(grid_sessions_for_test(), grid, text_editor, option_combo);
}

void enter_cell(FlexGrid* grid, QLineEdit* text_editor, QComboBox* option_combo,
                QLabel* count_label) {
    enter_cell(grid_sessions_for_test(), grid, text_editor, option_combo, count_label);
}

void g_show_set_bar(FlexGrid* grid, QComboBox* option_combo) {
    g_show_set_bar(grid_sessions_for_test(), grid, option_combo);
}

void text_box_focus_event(QWidget* text_box, const QEvent* event) {
    // The test supplies the focus event itself, so this path can be exercised without moving the
    // real keyboard focus.
    text_box_focus_event(grid_sessions_for_test(), text_box, event);
}

void update_editpic(FlexGrid* grid) {
    update_editpic(grid_sessions_for_test().shell, grid);
}

void g_band_rows(FlexGrid* grid, bool renumber, bool skip) {
    const GridSessions s = grid_sessions_for_test();
    // The target has a name of its own here, g_band_rows_with, and takes the shell and the grid
    // state as separate arguments.
    g_band_rows_with(s.shell, s.grid, grid, renumber, skip);
}

// The live state, not a copy. Functions below with a GridState parameter do not fetch it
// themselves: a test passes this one or a state it made for the purpose.
GridState& grid_state() {
    return test_sessions().grid;
}

void run_cell_check(FlexGrid& grid, QString& text) {
    // The text is passed by reference through both calls, so a change made by the check reaches
    // the test's own variable.
    run_cell_check(grid_state(), grid, text);
}

void g_grid_keydown(FlexGrid* grid, int key_code, int shift) {
    g_grid_keydown(grid_sessions_for_test(), grid, key_code, shift);
}

std::vector<RecordColumnHeaders> talkgroup_record_columns() {
    const GridSessions s = grid_sessions_for_test();
    // Of the shell only the comments column is passed, read at the time of the call, so a test
    // sets it beforehand to influence the result.
    return talkgroup_record_columns(s.grid_headers, s.shell.comments_column);
}

void fill_cell_choices(QComboBox* option_combo, const QString& header, FlexGrid* grid,
                       const QString& sq_mode) {
    fill_cell_choices(grid_sessions_for_test(), option_combo, header, grid, sq_mode);
}

void g_setbar_write(const QString& value) {
    // Neither a grid nor a cell is named here, so the target has to find its place through the
    // sessions; a test sets these up first.
    g_setbar_write(grid_sessions_for_test(), value);
}

void g_setbar_commit_text(const QString& text) {
    g_setbar_commit_text(grid_sessions_for_test(), text);
}

bool g_put_choice(FlexGrid* grid, const QString& text, bool whole_selection) {
    return g_put_choice(grid_sessions_for_test(), grid, text, whole_selection);
}

void g_insert_lines(const GridState& state, FlexGrid* grid) {
    // The grid state is the caller's, while the list session and the shell are the fixture's. A
    // test can thus vary the state alone without touching the sessions.
    g_insert_lines(test_sessions().list, state, test_sessions().shell, grid);
}

void g_clear_selected_lines(const GridState& state, FlexGrid* grid) {
    // No shell is passed here or to g_clear_column, unlike to g_insert_lines and g_delete_cells.
    g_clear_selected_lines(test_sessions().list, state, grid);
}

void g_clear_column(const GridState& state, FlexGrid* grid) {
    g_clear_column(test_sessions().list, state, grid);
}

void g_clear_row(FlexGrid* grid, int row) {
    // From here on most wrappers take single members from test_sessions() and assemble no bundle,
    // as their targets ask for the list session, the shell or both.
    g_clear_row(test_sessions().list, test_sessions().shell, grid, row);
}

void g_move_row_up(FlexGrid* grid) {
    g_move_row_up(test_sessions().list, test_sessions().shell, grid);
}

void g_move_row_down(FlexGrid* grid) {
    g_move_row_down(test_sessions().list, test_sessions().shell, grid);
}

void g_cleanup_grid(FlexGrid* grid) {
    g_cleanup_grid(test_sessions().list, test_sessions().shell, grid);
}

void g_cut_selection(FlexGrid* grid) {
    g_cut_selection(test_sessions().list, test_sessions().shell, grid);
}

void g_delete_cells(const GridState& state, FlexGrid* grid) {
    g_delete_cells(test_sessions().list, state, test_sessions().shell, grid);
}

void g_copy_selection(FlexGrid* grid) {
    // The shell is enough here, whereas g_cut_selection is given the list session too.
    g_copy_selection(test_sessions().shell, grid);
}

void g_select_all(FlexGrid* grid) {
    g_select_all(test_sessions().shell, grid);
}

int g_get_colnum(FlexGrid* grid, const QString& header) {
    // The result is passed on unchanged, including whatever the target returns for a header the
    // grid does not have.
    return g_get_colnum(test_sessions().shell, grid, header);
}

QString g_get_header(FlexGrid* grid) {
    return g_get_header(test_sessions().shell, grid);
}

void g_clear_grid(FlexGrid* grid) {
    g_clear_grid(test_sessions().shell, grid);
}

bool g_remove_hidd(FlexGrid* grid) {
    return g_remove_hidd(test_sessions().shell, grid);
}

void g_first_gol(FlexGrid* grid, int first_number, int mode) {
    // Both numbers are forwarded as they are; no range is checked on this side.
    g_first_gol(test_sessions().shell, grid, first_number, mode);
}

void g_r_elines(FlexGrid* grid, int mode) {
    g_r_elines(test_sessions().shell, grid, mode);
}

void decr_celld(FlexGrid* grid) {
    decr_celld(test_sessions().shell, grid);
}

int g_find_mark(FlexGrid* grid, const QString& header, const QString& search) {
    return g_find_mark(test_sessions().shell, grid, header, search);
}

void g_replace_in_column(FlexGrid* grid, const QString& header, const QString& find_text,
                         const QString& replacement) {
    // The order of the two texts matters, as both have the same type: the text to find comes
    // before its replacement, and swapping them would still compile.
    g_replace_in_column(test_sessions().list, test_sessions().shell, grid, header, find_text,
                        replacement);
}

void g_clear_lockout_rows(FlexGrid* grid) {
    // The lockout wrappers go back to the full bundle, because their targets take GridSessions and
    // not single members.
    g_clear_lockout_rows(grid_sessions_for_test(), grid);
}

void g_unlock_all(FlexGrid* grid) {
    g_unlock_all(grid_sessions_for_test(), grid);
}

void g_unlock_row(FlexGrid* grid, int row) {
    // The row is forwarded without a check, so a test must pass one that suits the grid.
    g_unlock_row(grid_sessions_for_test(), grid, row);
}
