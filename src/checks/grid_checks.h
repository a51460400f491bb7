#pragma once
// Hands the grid engine the checks it calls: the cell check of a committed value and the
// cleaner of pasted text. The program calls it once at start-up.

void install_grid_checks();
