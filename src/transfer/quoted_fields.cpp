#include "transfer/quoted_fields.h"

namespace {

// One pass over the line, a cell at a time. Strict: "" is a quote, a quote closes a cell only
// before a comma or the line's end, and anything else (a lone quote inside a cell, a cell left
// open) fails the pass. Lenient: other programs leave a cell's own quotes undoubled ("Ops "One""),
// so a quote that cannot close the cell is kept, "" just before a comma or the end is a kept quote
// and the closing one, and an open cell runs to the line's end.
bool split_pass(QStringView line, bool lenient, QStringList& out) {
    out.clear();
    out.reserve(line.count(u',') + 1);
    const qsizetype n = line.size();
    const auto ends_cell = [&](qsizetype at) { return at >= n || line[at] == u','; };
    qsizetype i = 0;
    while (true) {
        QString cell;
        const bool quoted = i < n && line[i] == u'"';
        if (quoted) {
            ++i;
            while (true) {
                const qsizetype q = line.indexOf(u'"', i);
                if (q < 0) {
                    if (!lenient) return false;  // never closed
                    cell += line.sliced(i);
                    i = n;
                    break;
                }
                cell += line.sliced(i, q - i);
                if (q + 1 < n && line[q + 1] == u'"') {
                    cell += u'"';
                    i = lenient && ends_cell(q + 2) ? q + 1 : q + 2;
                    continue;
                }
                if (ends_cell(q + 1)) {
                    i = q + 1;
                    break;
                }
                if (!lenient) return false;  // a lone quote inside the cell
                cell += u'"';
                i = q + 1;
            }
        } else {
            const qsizetype comma = line.indexOf(u',', i);
            const qsizetype end = comma < 0 ? n : comma;
            cell = line.sliced(i, end - i).toString();
            i = end;
        }
        out << cell;
        if (i >= n) return true;
        ++i;  // the comma
    }
}

}  // namespace

QStringList split_quoted_fields(QStringView line) {
    QStringList out;
    if (!line.contains(u'"')) {
        // Nothing quoted: the plain split, without the cell-by-cell pass.
        if (!line.isEmpty())
            for (QStringView f : line.split(u',')) out << f.toString();
        return out;
    }
    if (!split_pass(line, false, out)) split_pass(line, true, out);
    return out;
}

QString quoted_field(const QStringList& fields, int n) {
    return n >= 0 && n < fields.size() ? fields[n] : QString();
}
