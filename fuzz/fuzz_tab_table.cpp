// The cells of a clipboard table, as the grids' Paste, the CSV Mapper and Paste Frequencies
// read them. Any text gives rows of at least one cell, no more cells than its TABs allow, and
// a block form with exactly the table's separators. The input also describes a table of its
// own (rows split at byte 0x1E, cells at 0x1F): written as a spreadsheet writes it, it reads
// back cell for cell; written as the grids' Copy writes it, its cells without TABs and line
// ends and none opening with a quote, it reads back cell for cell too.

#include <QString>
#include <QStringList>

#include "core/tab_table.h"
#include "fuzz_support.h"

namespace {

bool ends_cell(QChar c) {
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// The input's own table; the text before the first 0x1E is its first row.
TabTable described_table(const QString& text) {
    TabTable rows;
    for (const QString& row : text.split(QChar(0x1E))) rows << row.split(QChar(0x1F));
    return rows;
}

// As a spreadsheet writes a cell: in quotes, its own doubled, when it holds a TAB, a line end
// or a quote.
QString spreadsheet_cell(const QString& cell) {
    bool quoted = cell.contains(u'"');
    for (QChar c : cell) quoted = quoted || ends_cell(c);
    if (!quoted) return cell;
    QString doubled = cell;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString written(const TabTable& rows, QString (*cell_text)(const QString&)) {
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) cells << cell_text(cell);
        lines << cells.join(u'\t');
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString own_cell(const QString& cell) {
    return cell;
}

// A last row of one empty cell is a last line end, which starts no row.
bool reads_back_whole(const TabTable& rows) {
    return !(rows.last().size() == 1 && rows.last().first().isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const TabTable rows = tab_table_rows(text);
    FUZZ_CHECK(rows.isEmpty() == text.isEmpty());
    qsizetype cells = 0;
    for (const QStringList& row : rows) {
        FUZZ_CHECK(!row.isEmpty());
        cells += row.size();
    }
    FUZZ_CHECK(cells - rows.size() <= text.count(u'\t'));
    FUZZ_CHECK(tab_table_width(rows) <= text.count(u'\t') + 1);
    const QString block = tab_table_block(rows);
    FUZZ_CHECK(block.count(u'\t') == cells - rows.size());
    FUZZ_CHECK(block.count(u'\r') == std::max<qsizetype>(rows.size() - 1, 0));
    FUZZ_CHECK(!block.contains(u'\n'));

    const TabTable table = described_table(text);
    if (reads_back_whole(table)) {
        FUZZ_CHECK(tab_table_rows(written(table, spreadsheet_cell)) == table);
        TabTable own;
        bool quote_opens = false;
        for (const QStringList& row : table) {
            QStringList kept;
            for (const QString& cell : row) {
                QString plain;
                for (QChar c : cell)
                    if (!ends_cell(c)) plain += c;
                quote_opens = quote_opens || plain.startsWith(u'"');
                kept << plain;
            }
            own << kept;
        }
        if (!quote_opens && reads_back_whole(own)) {
            FUZZ_CHECK(tab_table_rows(written(own, own_cell)) == own);
        }
    }
    return 0;
}
