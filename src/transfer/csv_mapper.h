#pragma once
// The CSV Mapper's work on its grid, without the window: reading a file's bytes into lines,
// the line filters, the cells of the accepted lines, the guessed column types, the file it
// saves, the clipboard import and the cleaning and editing verbs. Row 0 of the grid is the
// header row and column 0 the row numbers.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class FlexGrid;

// Lines the Open command keeps at most, beyond which it stops with its message.
constexpr int kMapperLineLimit = 14500;
// The grid columns that can take a type: 1 to 21.
constexpr int kMapperTypeColumns = 21;

// The column types, by index.
const QStringList& mapper_column_types();

struct MapperRead {
    QStringList lines;
    bool too_large = false;          // the line after the limit was reached
    qsizetype dropped = 0;           // characters left out
    std::vector<int> dropped_lines;  // the file's lines (from 1, blank ones counted) that lost one
    std::vector<int> blanked_lines;  // the file's lines whose break inside a cell became a blank
};
// A file's text: UTF-8 after its byte-order mark or wherever its bytes are valid UTF-8 with
// one above 0x7F (what Linux spreadsheets write), UTF-16 after its mark, else Windows-1252.
QString decoded_mapper_text(QByteArrayView bytes);
// The reader's rules over a file's text: the codes 0-9 and 14-29, the other control characters
// and the letters the code page cannot hold are left out; CR, LF and CR LF end a line (a run of
// them one line only) but inside a quoted cell that a later quote closes, where the break is a
// blank; the rest is kept. Only a quote that begins a field opens a quoted cell: one inside a
// field (12" Dish) is a letter of the field and never joins lines. Reading stops once
// line_limit + 1 lines are stored.
MapperRead read_mapper_lines(QByteArrayView bytes, int line_limit);

struct MapperFilters {
    bool comma = true;
    bool frequency = false;
    bool digits = false;
    int digit_count = 2;
    bool dash = false;
    bool string = false;
    QString text;
};
bool passes_mapper_filters(const QString& line, const MapperFilters& filters);
// The numeric value of a field of a line's digits-only copy.
double mapper_number(QStringView field);
// The line with ",fm," ",am," ",wfm," ",OFF" and ",ON" spelt as the lists want them.
QString normalise_mapper_line(const QString& line);
// The cells of a line: split at commas outside quoted cells; a quote inside a bare field stays
// in it; every cell loses its control characters.
QStringList mapper_cells(const QString& line);

// Open's grid: reset to 10 columns and 100 rows, then every accepted line in its row (the
// first in row 2), the row numbers, and the guessed types in the header row. Returns the
// number of accepted lines.
int fill_mapper_grid(FlexGrid& grid, const QStringList& lines, const MapperFilters& filters);
// The row numbers 0 to Rows-1 in column 0.
void vul_eerstecol(FlexGrid& grid);
// The guessed type index of each column 1 to 21 (-1 = none); each found type is written into
// its header cell.
std::array<int, kMapperTypeColumns> auto_filter(FlexGrid& grid);

// The saved file: the identification line, then every row after the header, each cell
// followed by ",", a cell holding a comma or a quote in quotes with its quotes doubled.
QStringList mapper_save_lines(const FlexGrid& grid);
// The path the save writes: ".csv" added when the file name has no suffix.
QString mapper_save_path(const QString& chosen);

// The clipboard import: the cleaned text, its accepted lines, and the grid filled from them.
// A text that holds a TAB is a spreadsheet's table instead (core/tab_table.h): each of its
// cells fills one cell, a comma in it included.
QString clean_clip_text(const QString& clipboard);
QStringList clip_lines(const QString& text);
void fill_from_clipboard(FlexGrid& grid, const QString& clipboard);

// Remove Empty Lines through the scratch grid.
void remove_empty_lines(FlexGrid& grid, FlexGrid& temp);
// Apply on the selection: option 0 replaces find by replacement, 1 lower case, 2 upper case.
void apply_to_selection(FlexGrid& grid, int option, const QString& find,
                        const QString& replacement);

// The editing verbs.
QString selection_text(const FlexGrid& grid);  // cells by TAB, rows by CR LF
void delete_selection(FlexGrid& grid);
void select_all(FlexGrid& grid);
void fill_down(FlexGrid& grid);
void remove_selected_lines(FlexGrid& grid, int first, int last);
// Pastes text from the current cell; the selection grows to the pasted block. A text that
// holds a TAB is split as a spreadsheet's table, any other at its CRs.
void paste_text(FlexGrid& grid, const QString& text);
// Sorts the selected rows by column in generic order (1 ascending, 2 descending) and numbers
// the rows again.
void sort_by_column(FlexGrid& grid, int column, int kind);
// The status bar panels 2 to 6.
QStringList selection_status(const FlexGrid& grid);
