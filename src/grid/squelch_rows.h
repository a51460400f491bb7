#pragma once
// A squelch code chosen in a grid keeps its meaning in the list file only under a squelch mode
// that takes it (the file writes a code in its mode's form), so a row whose mode does not take
// a chosen code gets the mode the code belongs to.

#include <QString>

class FlexGrid;

// Row `row` of grid was given a squelch code out of the list or series of squelch mode
// `offered` ("" when none offered it): its "SQ Mode" becomes what squelch_mode_for gives. A
// grid without both columns is left alone.
void g_fit_squelch_mode(FlexGrid* grid, int row, const QString& offered);

// After a choice was written into the current cell, and into every selected cell as well when
// whole_selection is set: on the squelch-code column each row given the choice fits its mode
// to the list the current row's mode offered it from.
void g_fit_chosen_squelch(FlexGrid* grid, bool whole_selection);
