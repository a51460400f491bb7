#pragma once
// The grid commands of the main window's Edit and Options menus and of the grid popup,
// registered by caption (shell/menus.h). The program calls install_grid_commands once at
// start-up.

class FlexGrid;

void install_grid_commands();

// The active editor grid when no grid has the focus: the editor window's first channel grid
// while a channel grid is active, else its first talkgroup grid while a talkgroup grid is,
// else the site editor's frequency grid while that one is; nullptr otherwise.
FlexGrid* get_wobject();

// Pastes the frequencies found in the clipboard's text from the cursor row down the first
// column of the active channel grid (growing it) or of the site editor's frequency grid (not
// grown: what does not fit is dropped).
void paste_frequencies();
