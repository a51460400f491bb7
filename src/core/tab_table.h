#pragma once
// A table as spreadsheets put one on the clipboard: cells separated by TAB, rows by a line end
// (CR LF, LF or a lone CR). A cell that holds a TAB, a line end or a double quote is written
// in double quotes with its own quotes doubled ("a<TAB>b", "say ""hi""", "two<LF>lines").
// The grids' own Copy writes the same form without quotes, its cells holding no TAB or line
// end; so that such a cell comes back as it went, a cell is read as quoted only when its
// quotes enclose it whole and what they hold needs them. Any other quote is the cell's own.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

using TabTable = QList<QStringList>;

// Whether the text is such a table: a text without a TAB is one value or a column of lines,
// for its reader's own rule.
bool is_tab_table(QStringView text);
// The rows of the table, each with at least one cell; a line end that ends the text starts no
// row, and the empty text has none.
TabTable tab_table_rows(QStringView text);
// The widest row's cell count; 0 for no rows.
int tab_table_width(const TabTable& rows);
// The table in a grid's block form, cells by TAB and rows by CR, each cell without the TABs and
// line ends a quoted cell may hold: the grid's cells hold none.
QString tab_table_block(const TabTable& rows);
