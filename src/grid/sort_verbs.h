#pragma once
// Sorting a grid by one column, as a double click on its header does.

#include <QString>

class FlexGrid;
struct GridSessions;

// 0 (as numbers) for the numeric columns' headers, compared exactly; -1 (as text) otherwise.
int g_get_sort_kind(const QString& header);
// Sorts the data rows by the column, ascending and descending in turn program-wide (the turn
// is kept in sort_mark), then bands the rows again. text_flag non-zero sorts as text ignoring
// case, 0 as numbers.
void g_sort_column(const GridSessions& s, FlexGrid* grid, int column, int text_flag);
