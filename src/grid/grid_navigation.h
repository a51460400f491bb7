#pragma once
// Which grid is being edited, what happens when the cursor enters a cell, and moving the
// cursor for the keys that end an in-cell edit.

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QEvent;
class QWidget;
struct GridSessions;
struct GridState;
struct ShellState;

// A grid got the focus: it becomes the current grid (and the active channel or talkgroup
// grid of the editor window when none is), the grid Edit menu comes back and the last
// in-cell edit counts as over.
void enter_grid(const GridSessions& s, FlexGrid* grid, QLineEdit* text_editor,
                QComboBox* option_combo);
// The cursor entered a cell: its text is kept in the grid's Tag for Esc, the column's
// choices, help text and set bar are prepared. Nothing while cell entry is suppressed.
void enter_cell(const GridSessions& s, FlexGrid* grid, QLineEdit* text_editor,
                QComboBox* option_combo, QLabel* count_label);

// The set bar for the current cell of grid: the column's choices and the cell's text; with no
// grid, nothing, so it never shows a value of a grid out of sight.
void g_show_set_bar(const GridSessions& s, FlexGrid* grid, QComboBox* option_combo);

// One row up (not above row 1) or down; down from the last row adds a row and bands the grid
// again, and passes over hidden rows.
void decr_celld(ShellState& shell, FlexGrid* grid);
void incr_celld(const GridSessions& s, FlexGrid* grid);
// After a commit with Tab: the next visible column of the current grid; the cursor stays
// when no visible column follows.
void g_move_next_col(const GridState& state);
// After a commit with Enter: the next row, in column 1 from the last column; nothing on the
// last row.
void g_move_next_row(const GridState& state);
// Tab and Shift+Tab on the grid: one visible cell on or back, wrapping to the next or
// previous row. The cursor stays where no visible cell lies that way, and on a hidden grid.
void g_step_cell(FlexGrid* grid, bool forward);

// The text box's own Edit menu replaces the grid Edit menu while it has the focus.
void show_text_edit_menu(const GridSessions& s, QWidget* text_box);
void restore_edit_menu(const GridSessions& s);
// A text box's focus event as the Edit menus follow it: the focus it loses to a menu it opens
// (the menu bar's, a popup's) leaves it owning the text Edit menu.
void text_box_focus_event(const GridSessions& s, QWidget* text_box, const QEvent* event);
// The set bar shows while the selection lies within one column.
void update_editpic(const ShellState& shell, FlexGrid* grid);
