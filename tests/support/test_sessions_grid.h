/*
 * Lets a scenario drive the grid engine step by step: open an editor over a cell, feed it keys,
 * then apply row, column or clipboard verbs. The widgets come from the scenario as arguments,
 * while the sessions are found behind each call, so no signature asks for a session. Results are
 * read back from the grid's cells, from the return values, or through the references that
 * grid_state() and bulk_fields() hand out.
 */
#pragma once
// The grid sessions of the running test by name (see test_sessions.h): the grid engine's state
// and its entries in the forms a scenario reads best, each working with the running test's
// sessions.

#include <QString>
#include <optional>
#include <vector>

#include "grid/alpha_tools.h"
#include "grid/bulk_fields.h"
#include "grid/cell_editors.h"
#include "grid/cell_keys.h"
#include "grid/clipboard.h"
#include "grid/column_widths.h"
#include "grid/fill_verbs.h"
#include "grid/find_replace.h"
#include "grid/grid_columns.h"
#include "grid/grid_commands.h"
#include "grid/grid_events.h"
#include "grid/grid_host.h"
#include "grid/grid_navigation.h"
#include "grid/grid_rows.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/lockout_verbs.h"
#include "grid/quick_entry.h"
#include "grid/record_copy.h"
#include "grid/row_verbs.h"
#include "grid/set_bar.h"
#include "grid/squelch_rows.h"
#include "support/test_sessions.h"
#include "vocabulary/record_columns.h"

// Forward declarations are enough here because these types appear below only behind pointers and
// references. Code that calls into a widget or builds an event needs the class's own header too.
class FlexGrid;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// The grid engine's sessions among the running test's.
GridSessions grid_sessions_for_test();
// Returned by reference, so a scenario can prepare a situation by writing through it. Bind the
// result to a reference: a plain `auto` variable asks for a copy, and changes to a copy do not
// reach the engine.
GridState& grid_state();
BulkFieldState& bulk_fields();
// Has the type that the combo and text key handlers below take as their `window` argument.
GridEditorHost* work_form_host();
GridMainHost* main_form_host();
FlexGrid* get_wobject();
std::vector<RecordColumnHeaders> talkgroup_record_columns();

// The text comes in by non-const reference, so the check can rewrite it. Pass a named variable,
// not a temporary, and compare it before and after the call.
void run_cell_check(FlexGrid& grid, QString& text);
bool g_apply_bulk_fields(FlexGrid* grid, int kind, int row);
// The column is given by its header text, not by its number. g_get_colnum below is the look-up for
// code that needs the number.
QString g_get_data(FlexGrid* grid, int row, const QString& header);
void g_band_rows(FlexGrid* grid, bool renumber, bool skip);
bool g_put_choice(FlexGrid* grid, const QString& text, bool whole_selection);
// An empty optional is a different answer from a length of 0, so test for a value before using it.
std::optional<int> text_editor_max_length(const QString& header);
void open_cell_editor(FlexGrid* grid, QComboBox* option_combo, QLineEdit* text_editor,
                      QComboBox* tone_combo);
void place_cell_combo(FlexGrid* grid, QComboBox* option_combo);
void handle_combo_keydown(QComboBox* combo, int key_code, FlexGrid* grid, GridEditorHost* window);
// Typing into a cell and pressing a key in the text editor both give back a KeyVerdict. The two
// keydown handlers return nothing, so their effect has to be read from the widgets or the state.
KeyVerdict start_cell_typing(int key, FlexGrid* grid, QLineEdit* text_editor,
                             QComboBox* option_combo, QComboBox* tone_combo);
KeyVerdict handle_text_keypress(QLineEdit* text_editor, int key, FlexGrid* grid,
                                GridEditorHost* window);
void handle_text_keydown(QLineEdit* text_editor, int key_code, FlexGrid* grid,
                         GridEditorHost* window);
void g_end_text_edit();
void activate_cell(FlexGrid* grid, QLineEdit* text_editor, QComboBox* option_combo,
                   QLabel* count_label, QComboBox* tone_combo);
void enter_grid(FlexGrid* grid, QLineEdit* text_editor, QComboBox* option_combo);
void enter_cell(FlexGrid* grid, QLineEdit* text_editor, QComboBox* option_combo,
                QLabel* count_label);
void g_show_set_bar(FlexGrid* grid, QComboBox* option_combo);
void text_box_focus_event(QWidget* text_box, const QEvent* event);
void update_editpic(FlexGrid* grid);
void fill_cell_choices(QComboBox* option_combo, const QString& header, FlexGrid* grid,
                       const QString& sq_mode);
void g_setbar_write(const QString& value);
void g_setbar_commit_text(const QString& text);
void g_grid_keydown(FlexGrid* grid, int key_code, int shift);
// Takes a real key event and the editors as one set, where g_grid_keydown takes a bare key code
// and shift value. A scenario builds the QKeyEvent itself and keeps it alive for the call.
bool route_grid_key(FlexGrid& grid, const QKeyEvent& event, const CellEditorSet& editors);
bool route_text_editor_key(const QKeyEvent& event, const CellEditorSet& editors);
void route_grid_enter_cell(FlexGrid& grid, const CellEditorSet& editors);

// The row and clipboard verbs, marking the running test's list session changed.
void g_insert_lines(const GridState& state, FlexGrid* grid);
// The state is const here, so the verb cannot alter it through this argument. Pass grid_state()
// for the running test; the verbs beside it without this parameter are called with the grid alone.
void g_clear_selected_lines(const GridState& state, FlexGrid* grid);
void g_clear_column(const GridState& state, FlexGrid* grid);
void g_clear_row(FlexGrid* grid, int row);
void g_move_row_up(FlexGrid* grid);
void g_move_row_down(FlexGrid* grid);
void g_cleanup_grid(FlexGrid* grid);
void g_cut_selection(FlexGrid* grid);
void g_delete_cells(const GridState& state, FlexGrid* grid);
void g_copy_selection(FlexGrid* grid);
void g_select_all(FlexGrid* grid);

// The column look-ups, row numbering and grid-wide verbs, tracing into the running test's
// shell state.
int g_get_colnum(FlexGrid* grid, const QString& header);
QString g_get_header(FlexGrid* grid);
void g_clear_grid(FlexGrid* grid);
bool g_remove_hidd(FlexGrid* grid);
void g_first_gol(FlexGrid* grid, int first_number, int mode);
void g_r_elines(FlexGrid* grid, int mode);
void decr_celld(FlexGrid* grid);
int g_find_mark(FlexGrid* grid, const QString& header, const QString& search);
void g_replace_in_column(FlexGrid* grid, const QString& header, const QString& find_text,
                         const QString& replacement);
void g_clear_lockout_rows(FlexGrid* grid);
void g_unlock_all(FlexGrid* grid);
void g_unlock_row(FlexGrid* grid, int row);
