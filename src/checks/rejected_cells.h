#pragma once
// Cells whose text a check could not read: they keep their text, are coloured, and one
// message lists them all (the whole-grid check and pasting both report this way).

#include <QColor>
#include <QString>
#include <vector>

class FlexGrid;

// The back colour of a cell the check could not read. Banding the rows again removes it.
inline const QColor kRejectedCellColor(255, 176, 176);

struct RejectedCell {
    int row = 0;
    int col = 0;
    QString header;
    QString text;
    bool operator==(const RejectedCell&) const = default;
};

// Colours cell (row, col) of grid and returns it as a rejected cell holding text.
RejectedCell mark_rejected(FlexGrid& grid, int row, int col, const QString& text);
// One message naming every cell: intro, then "header, row n: text" a line each. Nothing for
// an empty list.
void report_rejected(const QString& intro, const std::vector<RejectedCell>& cells);
