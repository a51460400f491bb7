#pragma once
// The channel listing of one department on the printer in force.

class FlexGrid;

// Prints the department's listing from grid (row 0 is not printed) and marks a page break;
// prints nothing for a grid without channels. On a failure shows "Problem in printerroutine
// bank: ..." once, drops the document and returns false, so the caller stops the run. False
// without a message when the user declined to choose where to print.
bool print_grid(int group, int system, const FlexGrid& grid, bool talkgroups);

// Ends the document the listings were printed into; false (after the same message) when the
// printer could not finish it.
bool end_print_document();
