#pragma once
// Keyboard quick entry: on a column with a fixed set of values a single key writes the value
// it names into the current cell and every other selected cell, Space toggles On and Off, and
// Ctrl+U / Ctrl+D move the current row. The key is never consumed.

#include <QString>
#include <QStringList>

class FlexGrid;
struct GridSessions;

// A key down on an editing grid (every key but F2, which activates the cell).
void g_grid_keydown(const GridSessions& s, FlexGrid* grid, int key_code, int shift);

// The service-type names the keyboard cycles through, in alphabetical order (the first 28
// names of the service-type option list).
QStringList quick_service_types();
