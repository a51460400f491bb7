#include "core/tab_table.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool ends_cell(QChar c) {
    return c == u'\t' || c == u'\r' || c == u'\n';
}

bool needs_quotes(QStringView cell) {
    return std::any_of(cell.begin(), cell.end(), [](QChar c) { return ends_cell(c) || c == u'"'; });
}

struct Cell {
    QString text;
    qsizetype next;  // where the separator after it, or the text's end, stands
};

// The quoted cell that opens at from: its text, its quotes undoubled, when the closing quote
// stands before a separator or the text's end and the text needs the quotes.
std::optional<Cell> quoted_cell(QStringView text, qsizetype from) {
    QString cell;
    qsizetype at = from + 1;
    while (true) {
        const qsizetype quote = text.indexOf(u'"', at);
        if (quote < 0) return std::nullopt;
        cell += text.mid(at, quote - at);
        if (quote + 1 < text.size() && text[quote + 1] == u'"') {
            cell += u'"';
            at = quote + 2;
            continue;
        }
        const qsizetype next = quote + 1;
        if (next < text.size() && !ends_cell(text[next])) return std::nullopt;
        if (!needs_quotes(cell)) return std::nullopt;
        return Cell{cell, next};
    }
}

Cell cell_at(QStringView text, qsizetype from) {
    if (from < text.size() && text[from] == u'"')
        if (std::optional<Cell> quoted = quoted_cell(text, from)) return *quoted;
    qsizetype end = from;
    while (end < text.size() && !ends_cell(text[end])) ++end;
    return {text.mid(from, end - from).toString(), end};
}

}  // namespace

bool is_tab_table(QStringView text) {
    return text.contains(u'\t');
}

TabTable tab_table_rows(QStringView text) {
    TabTable rows;
    QStringList row;
    qsizetype at = 0;
    while (at < text.size()) {
        Cell cell = cell_at(text, at);
        row << std::move(cell.text);
        at = cell.next;
        if (at == text.size()) break;
        if (text[at] == u'\t') {
            ++at;
            // A TAB that ends the text leaves an empty last cell.
            if (at == text.size()) row << QString();
            continue;
        }
        at += text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
        rows << std::exchange(row, {});
    }
    if (!row.isEmpty()) rows << row;
    return rows;
}

int tab_table_width(const TabTable& rows) {
    qsizetype width = 0;
    for (const QStringList& row : rows) width = std::max(width, row.size());
    return static_cast<int>(width);
}

QString tab_table_block(const TabTable& rows) {
    QString block;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0) block += u'\r';
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (c > 0) block += u'\t';
            for (QChar ch : rows[r][c])
                if (!ends_cell(ch)) block += ch;
        }
    }
    return block;
}
