/*
 * Turns the open lists and the editing grids into text lines, and writes such lines to a file. The
 * line builders touch no file and show no message; write_export_file does both, so a caller builds
 * first and writes after. Grid rows go through row_line, which quotes cell by cell, and row 0 is
 * taken as the header.
 */
#include "transfer/exports.h"

#include <algorithm>

#include "platform/ansi_codec.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"

namespace {

constexpr int kFirstList = 1;
constexpr int kLastList = 99;
constexpr int kTailColumn = 9;  // the tail starts after nine characters

}  // namespace

QStringList fav_data_lines(const ListTables& lists) {
    QStringList out{QStringLiteral("[Zorm CSV FILE]")};
    for (int i = kFirstList; i <= kLastList; ++i) {
        const FavListEntry& e = lists.fav(i);
        if (!e.in_use) continue;
        const QString head = QStringLiteral("[FQK] ") + e.quick_key;
        const QString tail =
            u',' + e.list_name + QStringLiteral(",Numtag: ") + e.number_tag + u',' + e.path;
        // "[FQK] " takes six characters, so a quick key of up to three leaves room for the tail on
        // the same line. A longer one, such as "1234", gets a line of its own and the tail follows
        // on the next, still after nine characters.
        if (head.size() <= kTailColumn) {
            out << head.leftJustified(kTailColumn, u' ') + tail;
        } else {
            out << head << QString(kTailColumn, u' ') + tail;
        }
    }
    return out;
}

QString csv_export_field(const QString& text) {
    const bool quoted =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quoted) return text;
    // Inner quotes are doubled before the outer pair goes on: a"b becomes "a""b".
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

namespace {

QString row_line(const FlexGrid& grid, int r) {
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c) cells << csv_export_field(grid.TextMatrix(r, c));
    return cells.join(u',');
}

}  // namespace

QStringList grid_csv_lines(const FlexGrid& grid) {
    QStringList out;
    for (int r = 0; r < grid.Rows(); ++r)
        if (r == 0 || !grid.TextMatrix(r, 1).isEmpty()) out << row_line(grid, r);
    return out;
}

QStringList system_csv_lines(const std::vector<std::pair<QString, const FlexGrid*>>& departments) {
    QStringList out;
    for (const auto& [name, grid] : departments) {
        if (!grid) continue;
        // Empty output means that no header is out yet, so a null first grid leaves it to the next
        // one. Later headers are dropped, so the grids need the same columns.
        if (out.isEmpty()) out << QStringLiteral("Department,") + row_line(*grid, 0);
        for (int r = 1; r < grid->Rows(); ++r)
            if (!grid->TextMatrix(r, 1).isEmpty())
                out << csv_export_field(name) + u',' + row_line(*grid, r);
    }
    return out;
}

bool write_export_file(const QString& path, const QStringList& lines, TextEncoding encoding) {
    if (!write_file_bytes(FileKind::Kept, path, text_lines_bytes(lines, encoding))) {
        msg_box(QStringLiteral("Error saving: ") + path);
        return false;
    }
    if (encoding != TextEncoding::Windows1252) return true;
    // The file is already written here, so lost characters bring a message but the result stays
    // true.
    qsizetype lost = 0;
    for (const QString& line : lines)
        lost += std::count_if(line.cbegin(), line.cend(),
                              [](QChar c) { return unicode_to_ansi(c) < 0; });
    if (lost > 0)
        msg_box(QStringLiteral("Windows-1252 cannot hold %1 character(s) of this file; they were "
                               "written as \"?\": %2")
                    .arg(lost)
                    .arg(path));
    return true;
}
