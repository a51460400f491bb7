#pragma once
// Hands the grid engine the checks it calls (the cell check of a committed value, the
// cleaner of pasted text, the frequency check of pasted frequencies) and the main window its
// validation. The program calls it once at start-up.

struct GridSessions;

void install_grid_checks(const GridSessions& sessions);
