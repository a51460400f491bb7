#pragma once
// The grid commands of the main window's Edit and Options menus and of the grid popup,
// registered by caption (shell/menus.h). The program calls install_grid_commands once at
// start-up.

class FlexGrid;
struct GridSessions;
struct GridState;
struct ShellState;

void install_grid_commands(const GridSessions& sessions);

// The active editor grid when no grid has the focus: the editor window's first channel grid
// while a channel grid is active, else its first talkgroup grid while a talkgroup grid is,
// else the site editor's frequency grid while that one is; nullptr otherwise. The active grids
// are those state records, of the editor window shell works in.
FlexGrid* get_wobject(const ShellState& shell, const GridState& state);

// Pastes the frequencies found in the clipboard's text from the cursor row down the first
// column of the active channel grid (growing it) or of the site editor's frequency grid (not
// grown: what does not fit is dropped), with the frequency check installed in the sessions'
// grid state.
void paste_frequencies(const GridSessions& s);
