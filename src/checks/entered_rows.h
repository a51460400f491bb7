#pragma once
// Rows brought in from outside the grid (the CSV Mapper's import) entered into a department's
// grid by the rules a user's own entry goes through: a text column's value by its check, a
// list column's as one of the list's entries (in any letter case), an On/Off flag as On or
// Off, a squelch code read as typed under the row's mode or as a code of the list its source
// named, so it keeps that kind.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class FlexGrid;
struct ListSettings;

struct EnteredValue {
    QString header;  // the grid column it goes into
    QString text;
    // "SQ Code" only: the squelch mode whose codes the source's column holds ("CTCSS", "DCS");
    // "" reads the text as typed under the row's mode.
    QString list_mode;
};

struct EnteredRow {
    int source = 0;  // the row of the source, as the report names it
    std::vector<EnteredValue> values;
};

struct RowsEntered {
    int first_row = 0;     // the grid row the first one went into
    int rows = 0;          // rows entered
    QStringList not_kept;  // one line per value left out: "Row 4, Frequency: abc"
};

// What a column keeps of a text entered into it, by the rule of a value typed or picked in
// that column: nullopt when the rule reads nothing of a text that is not blank ("SQ Code"
// excepted, which needs its row: enter_rows).
std::optional<QString> entered_cell_value(const QString& header, const QString& text,
                                          const ListSettings& p);

// Enters each row into the grid from first_row on, the grid growing to hold them. A row's key
// (the value for column 1, its frequency or talkgroup) goes first and must read, else the row
// is left out and named; the new channel then shows the defaults the save writes, and every
// other value follows in the grid's column order, so a squelch code is read under the mode
// the row was given. A value that does not read leaves the cell as it was and is named; a
// blank value changes nothing, and a row of blanks is passed over.
RowsEntered enter_rows(FlexGrid& grid, int first_row, const std::vector<EnteredRow>& rows,
                       const ListSettings& p);
