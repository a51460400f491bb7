#pragma once
// The whole-grid check run before a grid is stored or written: each column's header picks
// its rule; empty cells of rows in use get the column's default, frequencies, steps and
// numbers are normalised, names, codes and talkgroups cleaned, and values outside a column's
// set replaced by its default. Nothing a user typed as key data is thrown away: a frequency
// the check cannot read, or a key cell a cleaner would empty, keeps its text, is marked and is
// reported, so the channel is never dropped as unused.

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

// Validates and normalises the grid in place and returns the cells it kept unread. A grid
// with no row in use is left untouched. Marks the store changed when a cell changed.
std::vector<RejectedCell> g_check_grid(FlexGrid* grid);

// The main window's validation: checks the editor window's channel grid and talkgroup grid
// of every bank, leaves "Validate" and the last bank in status panel 1, and lists the cells
// it could not read in one message.
void valideer_procedure();
