#include "transfer/quoted_fields.h"

namespace {

// One pass over the line. Strict: "" is a quote, a quote closes a cell only before a comma or
// the line's end, and anything else (a lone quote inside a cell, a cell left open) fails the
// pass. Lenient: other programs leave a cell's own quotes undoubled ("Ops "One""), so a quote
// that cannot close the cell is kept, "" just before a comma or the end is a kept quote and
// the closing one, and an open cell runs to the line's end.
bool split_pass(QStringView line, bool lenient, QStringList& out, std::vector<bool>& quoted_cells) {
    out.clear();
    quoted_cells.clear();
    const qsizetype n = line.size();
    const auto ends_cell = [&](qsizetype at) { return at >= n || line[at] == u','; };
    QString cell;
    bool field_start = true;
    bool quoted = false;
    bool was_quoted = false;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"') {
                cell += c;
                ++i;
                continue;
            }
            if (i + 1 < n && line[i + 1] == u'"') {
                cell += u'"';
                i += lenient && ends_cell(i + 2) ? 1 : 2;
                continue;
            }
            if (ends_cell(i + 1)) {
                quoted = false;
            } else {
                if (!lenient) return false;
                cell += c;
            }
            ++i;
            continue;
        }
        if (c == u',') {
            out << cell;
            quoted_cells.push_back(was_quoted);
            cell.clear();
            was_quoted = false;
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
    if (quoted && !lenient) return false;
    out << cell;
    quoted_cells.push_back(was_quoted);
    return true;
}

}  // namespace

QStringList split_quoted_fields(QStringView line, std::vector<bool>* quoted_cells) {
    QStringList out;
    std::vector<bool> quoted;
    if (!line.isEmpty() && !split_pass(line, false, out, quoted))
        split_pass(line, true, out, quoted);
    if (quoted_cells) *quoted_cells = std::move(quoted);
    return out;
}

QString quoted_field(const QStringList& fields, int n) {
    return n >= 0 && n < fields.size() ? fields[n] : QString();
}
