// The CSV Mapper's two ways in from the clipboard: New From Clipboard, which makes a table of
// any text, and Paste, which writes a block of cells at the current cell.
#include <algorithm>

#include "core/tab_table.h"
#include "platform/ansi_codec.h"
#include "platform/flex_grid.h"
#include "transfer/csv_mapper.h"

namespace {

constexpr int kClipCols = 20;
constexpr int kClipRows = 200;
constexpr qsizetype kClipLimit = 58000;

// What the import keeps of a character other than a control character: what the code page
// holds below the tilde.
bool kept_clip_char(QChar c) {
    const int ansi = unicode_to_ansi(c);
    return ansi >= 0 && ansi < 126;
}

void shorten_space_runs(QString& text) {
    for (int n : {6, 5, 4, 3, 2}) text.replace(QString(n, u' '), QStringLiteral(" "));
}

void shape_clip_grid(FlexGrid& grid) {
    grid.Clear();
    grid.setCols(kClipCols);
    grid.setRows(kClipRows);
    for (int c = 1; c < kClipCols; ++c) grid.setTextMatrix(0, c, QString::number(c));
}

void put_clip_row(FlexGrid& grid, int row, const QStringList& fields) {
    for (qsizetype j = 0; j < fields.size() && j + 1 < kClipCols; ++j)
        grid.setTextMatrix(row, int(j) + 1, fields[j]);
}

// One cell of a spreadsheet's table, as the import keeps it: no control character (a quoted
// cell's TAB or line break among them), the rest by the import's rule.
QString clip_cell_text(const QString& cell) {
    QString out;
    out.reserve(cell.size());
    for (QChar c : cell)
        if (c.unicode() >= 32 && kept_clip_char(c)) out += c;
    shorten_space_runs(out);
    return out;
}

// A spreadsheet's table: its cells as they are, commas included. A row is taken where a
// comma-separated line would be: when it has more than one cell, or a "." or "," in its one.
void fill_from_table(FlexGrid& grid, const QString& clipboard) {
    int row = 0;
    for (const QStringList& cells : tab_table_rows(QStringView(clipboard).left(kClipLimit))) {
        if (row + 1 >= kClipRows) break;
        QStringList fields;
        for (const QString& cell : cells) fields << clip_cell_text(cell);
        const QString& first = fields.first();
        if (fields.size() == 1 && !first.contains(u'.') && !first.contains(u',')) continue;
        put_clip_row(grid, ++row, fields);
    }
}

}  // namespace

QString clean_clip_text(const QString& clipboard) {
    QString t = clipboard + QStringLiteral(" \r");
    QString out;
    out.reserve(t.size());
    for (QChar c : t) {
        const ushort u = c.unicode();
        if (u == 9 || u == 11 || u == 12) {
            out += u',';
            continue;
        }
        if (u >= 14 && u <= 31) continue;
        if (!kept_clip_char(c)) continue;
        out += c;
    }
    shorten_space_runs(out);
    return out.left(kClipLimit);
}

QStringList clip_lines(const QString& text) {
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        const QString line = text.mid(start, i - start);
        start = i + 1;
        if (!line.isEmpty() && (line.contains(u'.') || line.contains(u','))) out << line;
    }
    return out;
}

void fill_from_clipboard(FlexGrid& grid, const QString& clipboard) {
    shape_clip_grid(grid);
    if (is_tab_table(clipboard)) {
        fill_from_table(grid, clipboard);
        return;
    }
    const QStringList lines = clip_lines(clean_clip_text(clipboard));
    for (qsizetype k = 0; k < lines.size() && k + 1 < kClipRows; ++k)
        put_clip_row(grid, int(k) + 1, lines[k].split(u','));
}

void paste_text(FlexGrid& grid, const QString& text) {
    // A table is split by its cells, a quoted cell's TAB or line break kept inside it; any
    // other text by its CRs, with the last line end starting no row.
    const bool table = is_tab_table(text);
    const TabTable rows = table ? tab_table_rows(text) : TabTable();
    int extra = 0;
    int width = 0;
    if (table) {
        extra = std::max(static_cast<int>(rows.size()) - 1, 0);
        width = std::max(tab_table_width(rows) - 1, 0);
    } else {
        extra = static_cast<int>(text.count(u'\r'));
        if (text.endsWith(QStringLiteral("\r\n"))) --extra;
        extra = std::max(extra, 0);
    }
    const int row = grid.Row();
    const int col = grid.Col();
    if (row + extra >= grid.Rows()) {
        grid.setRowSel(grid.Rows() - 1);
        return;
    }
    if (col + width >= grid.Cols()) return;
    grid.setRowSel(row + extra);
    grid.setColSel(col + width);
    QString t = table ? tab_table_block(rows) : text;
    t.remove(u'\n');
    if (!t.isEmpty()) grid.setClip(t);
}
