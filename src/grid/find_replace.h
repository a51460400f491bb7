#pragma once
// Marking and replacing text in one column of an editing grid, as the find window asks.

#include <QColor>
#include <QString>

class FlexGrid;
struct ListSession;
struct ShellState;

// The back colour of a found cell. Marks stay until the rows are banded again.
inline const QColor kFindMarkColor(0, 255, 255);

// Marks every cell of the column whose trimmed text contains the search text, letter case
// ignored (an empty search text marks every cell that is not empty). The selection ends on
// the last marked cell. Returns how many cells it marked.
int g_find_mark(ShellState& shell, FlexGrid* grid, const QString& header, const QString& search);
// Replaces every occurrence of find_text by replacement in each cell of the column, left to
// right and case-sensitive. An empty find_text changes nothing.
void g_replace_in_column(ListSession& list, ShellState& shell, FlexGrid* grid,
                         const QString& header, const QString& find_text,
                         const QString& replacement);
