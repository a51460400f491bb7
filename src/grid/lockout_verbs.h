#pragma once
// The lockout verbs: clearing locked-out rows and unlocking rows. They act on a "LockOut"
// column (or the older "Select" and "Skip" columns); a grid without one is left alone, and a
// cell counts as locked out when it reads "ON" in any letter case.

class FlexGrid;
struct GridSessions;

// Empties every row locked out under "LockOut" (or else "Select") and puts the cursor on the
// first cell.
void g_clear_lockout_rows(const GridSessions& s, FlexGrid* grid);
// Empties the "LockOut" (or else "Skip") column and puts the cursor on the first cell.
void g_unlock_all(const GridSessions& s, FlexGrid* grid);
// Empties the "LockOut" cell of one row, with the cursor on it.
void g_unlock_row(const GridSessions& s, FlexGrid* grid, int row);
