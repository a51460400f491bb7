#include "transfer/quoted_fields.h"

QStringList split_quoted_fields(QStringView line, std::vector<bool>* quoted_cells) {
    QStringList out;
    if (quoted_cells) quoted_cells->clear();
    if (line.isEmpty()) return out;
    bool was_quoted = false;
    QString cell;
    qsizetype i = 0;
    const qsizetype n = line.size();
    bool field_start = true;
    bool quoted = false;
    while (i < n) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                const auto ends_cell = [&](qsizetype at) { return at >= n || line[at] == u','; };
                if (i + 1 < n && line[i + 1] == u'"') {
                    // "" is one quote, unless the second one closes the cell: other programs
                    // leave a cell's own quotes undoubled ("Ops "One"").
                    cell += u'"';
                    i += ends_cell(i + 2) ? 1 : 2;
                    continue;
                }
                // Only a quote before a comma or the line's end closes the cell.
                if (ends_cell(i + 1))
                    quoted = false;
                else
                    cell += c;
            } else {
                cell += c;
            }
            ++i;
            continue;
        }
        if (c == u',') {
            out << cell;
            if (quoted_cells) quoted_cells->push_back(was_quoted);
            was_quoted = false;
            cell.clear();
            field_start = true;
            ++i;
            continue;
        }
        if (field_start && c == u'"') {
            quoted = true;
            was_quoted = true;
        } else {
            cell += c;
        }
        field_start = false;
        ++i;
    }
    out << cell;
    if (quoted_cells) quoted_cells->push_back(was_quoted);
    return out;
}

QString quoted_field(const QStringList& fields, int n) {
    return n >= 0 && n < fields.size() ? fields[n] : QString();
}
