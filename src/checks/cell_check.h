#pragma once
// The check of one typed cell value: the header of the grid's current column picks the rule,
// the outcome goes into the current cell (every selected cell while the grid fills its
// selection) and into text, and the store counts as changed.

#include <QString>

class FlexGrid;

// A header without a rule shows "define table cgrid" and changes nothing.
void g_check_cell(FlexGrid& grid, QString& text);
