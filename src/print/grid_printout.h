#pragma once
// The channel listing of one department on the printer in force.

class FlexGrid;
struct ListTables;
struct PrintState;
struct StoreState;

// Prints the department's listing from grid (row 0 is not printed) on the job's printer and
// marks a page break; prints nothing for a grid without channels. The heading takes the system's
// and the department's names and quick keys from st's tables and the system's file from lists. On a
// failure shows "Problem in printerroutine bank: ..." once, drops the document and returns
// false, so the caller stops the run. False without a message when the user declined to
// choose where to print.
bool print_grid(PrintState& job, int group, int system, const FlexGrid& grid, bool talkgroups,
                const StoreState& st, const ListTables& lists);

// Ends the document the job's listings were printed into; false (after the same message) when
// the printer could not finish it.
bool end_print_document(PrintState& job);
