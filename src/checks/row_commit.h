#pragma once
// Every change of a row of an editing grid (a department's channels or talkgroups, a site's
// frequencies, a system's unit IDs), from whatever widget or verb makes it, passes here: the
// text goes through the entry rule of its column, a row that gets its frequency, talkgroup or
// unit ID here shows the defaults the save writes for it, and the list and the current system
// count as changed, so the browser marks the system until the list is saved. A widget hands
// over the text as the user typed it; a text the rule refuses changes no cell and comes back
// with what to type instead, for the widget to say while it keeps the text.

#include <QString>
#include <vector>

#include "core/squelch_code.h"

class FlexGrid;
struct ListSession;

// Where a text comes from, which decides the rule it is read by.
enum class EntryFrom : unsigned char {
    // Typed or pasted: read by the column's check (a frequency normalised, a list column's
    // value as one of its entries in any letter case, a squelch code by its own mark or the
    // row's mode).
    Typed,
    // An entry of the column's list (an option, the set bar's list, a quick key's value): for
    // "SQ Code" a code of the list the row's mode offers; a text that is none of its entries
    // is read as typed.
    Picked,
};

struct CellsCommit {
    bool taken = true;     // false: refused, and no cell changed
    bool changed = false;  // a cell holds another text or kind than before
    QString refusal;       // why the text was refused, and what to type instead
};

// Rows first to last (either way round; row 0, the headers, is never written) of column col
// take text. All or nothing: a text one of the rows refuses changes none of them.
CellsCommit commit_cells(ListSession& list, FlexGrid& grid, int first, int last, int col,
                         const QString& text, EntryFrom from);
// What commit_cells would say of text in row's cell of column col: "" when it takes it.
QString cell_entry_refusal(const ListSession& list, const FlexGrid& grid, int row, int col,
                           const QString& text, EntryFrom from);
// The same into the grid's current cell, or every cell of its selection, column by column.
CellsCommit commit_current_cell(ListSession& list, FlexGrid& grid, const QString& text,
                                EntryFrom from, bool whole_selection);

// A code with the kind it already has (copied from another row, filled down, counted on in a
// series) into row's "SQ Code" cell, its mode fitted to the kind. True when a cell changed.
bool commit_squelch_code(ListSession& list, FlexGrid& grid, int row, const SquelchCode& code);
