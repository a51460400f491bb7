#pragma once
// The whole-grid check run before a grid is stored or written: each column's header picks
// its rule; empty cells of rows in use get the column's default, frequencies, steps and
// numbers are normalised, names, codes and talkgroups cleaned, and values outside a column's
// set replaced by its default. Nothing a user typed as key data is thrown away: a frequency
// the check cannot read, or a key cell a cleaner would empty, keeps its text, is marked and is
// reported, so the channel is never dropped as unused.

#include <QString>
#include <QStringList>
#include <vector>

#include "checks/rejected_cells.h"

class FlexGrid;
struct ListSettings;

// Validates and normalises the grid in place and returns the cells it kept unread. A grid
// with no row in use (or no grid) is left untouched. Marks p's store changed when a cell
// changed; p also gives the tag width, the region and the default service type the rules fill in.
// stored_lines are the channel lines the grid's department holds in the store: a non-empty
// cell whose text is a value its column holds there stays as it is, since the list file
// held it and the writer puts it back unchanged (a raw tone form, "Off" for no number tag,
// a name with the code page's letters); the rules are for what was typed or brought in.
std::vector<RejectedCell> g_check_grid(FlexGrid* grid, ListSettings& p,
                                       const QStringList& stored_lines = {});
