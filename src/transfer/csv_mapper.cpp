#include "transfer/csv_mapper.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "platform/ansi_codec.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "transfer/quoted_fields.h"

namespace {

constexpr int kOpenCols = 10;
constexpr int kOpenRows = 100;
constexpr int kTypedRows = 20;

struct KeywordGroup {
    std::vector<const char*> words;
    int type;
};

const std::vector<KeywordGroup>& keyword_groups() {
    static const std::vector<KeywordGroup> groups{
        {{"FREQ", "Frequency", "(MHz)"}, 1},
        {{"tgid", "ID"}, 2},
        {{"DPL", "PL", "CSQ", "TSQL", "TONE"}, 17},
        {{"AM", "FM", "NFM", "WFM", "Mode"}, 9},
        {{"ATT"}, 13},
        {{"TS"}, 10},
        {{"SKIP"}, 6},
    };
    return groups;
}

int cell_type(const QString& text) {
    for (const KeywordGroup& g : keyword_groups())
        for (const char* w : g.words)
            if (text.contains(QLatin1String(w))) return g.type;
    return -1;
}

QString digits_copy(const QString& line) {
    QString d = line;
    for (QChar& c : d)
        if (!c.isDigit() && c != u',' && c != u'.') c = u' ';
    return d;
}

bool has_digit_run(const QString& d, int n) {
    int run = 0;
    for (QChar c : d) {
        run = (c >= u'0' && c <= u'9') ? run + 1 : 0;
        if (run >= n) return true;
    }
    return false;
}

QString save_cell(const QString& cell) {
    if (!cell.contains(u',') && !cell.contains(u'"')) return cell;
    QString q = cell;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// The block between the cursor and the far corner, whichever way it was made.
struct Block {
    int top, bottom, left, right;
};
Block block_of(const FlexGrid& g) {
    return {std::min(g.Row(), g.RowSel()), std::max(g.Row(), g.RowSel()),
            std::min(g.Col(), g.ColSel()), std::max(g.Col(), g.ColSel())};
}

}  // namespace

const QStringList& mapper_column_types() {
    static const QStringList types{"Unknown",
                                   "Frequency (MHz)",
                                   "Trunk ID",
                                   "Tag/Name",
                                   "Trunk On/Off",
                                   "Trunk Frequency",
                                   "LockOut",
                                   "Delay On/Off",
                                   "Delay Time (Sec.)",
                                   "Mode",
                                   "Step",
                                   "CTCSS",
                                   "DCS",
                                   "Attenuator On/Off",
                                   "Beep On/Off",
                                   "Priority",
                                   "Record On/Off",
                                   "Subtone"};
    return types;
}

QString decoded_mapper_text(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16(bytes.sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16BE);
        return utf16(bytes.sliced(2));
    }
    const bool high = std::any_of(bytes.begin(), bytes.end(),
                                  [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    if (high) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (!utf8.hasError()) return text;
    }
    return decode_ansi(bytes);
}

namespace {

// A character the reader leaves out: the codes 0 to 9 and 14 to 29, the other control
// characters, and what the code page cannot hold.
bool dropped_char(QChar c) {
    const char16_t u = c.unicode();
    if (u <= 9 || (u >= 14 && u <= 29) || (u >= 0x7F && u <= 0x9F)) return true;
    return unicode_to_ansi(c) < 0;
}

bool is_break(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Whether the quoted cell open at the line break at i goes on past it: the first quote after
// the break that is not one of a doubled pair closes the cell (a comma, a line break or the end
// follows it), as spreadsheets write a cell holding line breaks. A quote that cannot close it
// leaves the cell open at its own line. close_at keeps the closing quote found, so the breaks
// of a cell of many lines are looked past once.
bool quoted_cell_goes_on(const QString& text, qsizetype i, qsizetype& close_at) {
    if (close_at > i) return true;
    const qsizetype n = text.size();
    for (qsizetype k = i + 1; k < n; ++k) {
        if (text[k] != u'"') continue;
        if (k + 1 < n && text[k + 1] == u'"') {
            ++k;
            continue;
        }
        if (k + 1 < n && text[k + 1] != u',' && !is_break(text[k + 1])) return false;
        close_at = k;
        return true;
    }
    return false;
}

}  // namespace

MapperRead read_mapper_lines(QByteArrayView bytes, int line_limit) {
    MapperRead out;
    const QString text = decoded_mapper_text(bytes);
    out.lines.reserve(std::min<qsizetype>(text.count(u'\n') + 1, qsizetype(line_limit) + 1));
    QString line;
    int file_line = 1;          // the file's own line, blank ones counted
    bool after_break = false;   // a run of line breaks ends one line only
    bool field_start = true;    // at a line's start or after a comma outside a quoted cell
    bool in_quotes = false;     // inside a quoted cell, which may hold a line break
    qsizetype close_at = -1;    // the quote that closes the quoted cell open across breaks
    bool line_dropped = false;  // the file line lost characters
    const auto note_dropped = [&] {
        if (line_dropped) out.dropped_lines.push_back(file_line);
        line_dropped = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (is_break(c)) {
            const bool crlf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
            if (in_quotes && quoted_cell_goes_on(text, crlf ? i + 1 : i, close_at)) {
                // A list's names hold no line break: the cell's goes on after a blank.
                line += u' ';
                out.blanked_lines.push_back(file_line);
            } else {
                in_quotes = false;
                field_start = true;
                if (!after_break) {
                    out.lines << line;
                    if (out.lines.size() > line_limit) {
                        note_dropped();
                        out.too_large = true;
                        return out;
                    }
                }
                line.clear();
                after_break = true;
            }
            note_dropped();
            if (crlf) ++i;
            ++file_line;
            continue;
        }
        if (dropped_char(c)) {
            ++out.dropped;
            line_dropped = true;
            continue;
        }
        after_break = false;
        // Only a quote that begins a field opens a quoted cell: one inside a field (12" Dish)
        // is a letter of it. Inside the cell a doubled quote stands for one, and a single one
        // closes it.
        if (c == u'"') {
            if (!in_quotes) {
                in_quotes = field_start;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                line += c;
                ++i;
            } else {
                in_quotes = false;
            }
        }
        field_start = !in_quotes && c == u',';
        line += c;
    }
    note_dropped();
    if (!line.isEmpty()) out.lines << line;
    return out;
}

double mapper_number(QStringView field) {
    QString whole, fraction;
    int stops = 0;
    for (QChar c : field) {
        if (c == u'.') {
            if (++stops == 2) break;
            continue;
        }
        if (!c.isDigit()) continue;
        (stops == 0 ? whole : fraction) += c;
    }
    if (whole.isEmpty() && fraction.isEmpty()) return 0;
    return val(whole + u'.' + fraction);
}

bool passes_mapper_filters(const QString& line, const MapperFilters& f) {
    if (f.comma && !line.contains(u',')) return false;
    if (f.dash && !line.contains(u'-')) return false;
    if (f.string && !f.text.isEmpty() && !line.contains(f.text)) return false;
    if (!f.digits && !f.frequency) return true;
    const QString d = digits_copy(line);
    if (f.digits && !has_digit_run(d, f.digit_count)) return false;
    if (f.frequency) {
        const QList<QStringView> fields = QStringView(d).split(u',');
        bool found = false;
        for (qsizetype j = 1; j < fields.size() && !found; ++j) {
            if (!fields[j].contains(u'.')) continue;
            const double v = mapper_number(fields[j]);
            found = v > 25 && v < 1300;
        }
        if (!found) return false;
    }
    return true;
}

QString normalise_mapper_line(const QString& line) {
    QString l = line;
    l.replace(QStringLiteral(",fm,"), QStringLiteral(",FM,"));
    l.replace(QStringLiteral(",am,"), QStringLiteral(",AM,"));
    l.replace(QStringLiteral(",wfm,"), QStringLiteral(",WFM,"));
    l.replace(QStringLiteral(",OFF"), QStringLiteral(",Off"));
    l.replace(QStringLiteral(",ON"), QStringLiteral(",On"));
    return l;
}

QStringList mapper_cells(const QString& line) {
    QStringList cells = split_quoted_fields(line);
    const auto control = [](QChar ch) { return ch.unicode() < 32; };
    for (QString& c : cells)
        if (std::any_of(c.cbegin(), c.cend(), control)) c.removeIf(control);
    return cells;
}

void vul_eerstecol(FlexGrid& grid) {
    for (int r = 0; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, QString::number(r));
}

int fill_mapper_grid(FlexGrid& grid, const QStringList& lines, const MapperFilters& filters) {
    // The accepted lines are known first, so the grid takes its final shape in one step (the
    // k-th accepted line in row k + 1, k + 10 rows; 100 rows when none is accepted) instead of
    // growing a row at a time; the cells end as the row-by-row reading leaves them.
    std::vector<qsizetype> accepted;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (passes_mapper_filters(lines[i], filters)) accepted.push_back(i);
    const int k = static_cast<int>(accepted.size());
    grid.Clear();
    grid.setCols(kOpenCols);
    grid.setRows(k > 0 ? k + 10 : kOpenRows);
    for (int row = 2; row <= k + 1; ++row) {
        const QStringList cells = mapper_cells(normalise_mapper_line(lines[accepted[row - 2]]));
        if (cells.size() + 1 > grid.Cols()) grid.setCols(int(cells.size()) + 1);
        for (qsizetype j = 0; j < cells.size(); ++j) grid.setTextMatrix(row, int(j) + 1, cells[j]);
    }
    vul_eerstecol(grid);
    auto_filter(grid);
    return k;
}

std::array<int, kMapperTypeColumns> auto_filter(FlexGrid& grid) {
    std::array<int, kMapperTypeColumns> types;
    types.fill(-1);
    const int last = std::min(grid.Cols() - 1, kMapperTypeColumns);
    for (int c = 1; c <= last; ++c) {
        for (int r = 1; r <= kTypedRows; ++r) {
            // A short grid ends the typing at the first column its rows leave without a type.
            if (r >= grid.Rows()) return types;
            const int t = cell_type(grid.TextMatrix(r, c));
            if (t < 0) continue;
            types[size_t(c - 1)] = t;
            grid.setTextMatrix(0, c, mapper_column_types()[t]);
            break;
        }
    }
    return types;
}

QStringList mapper_save_lines(const FlexGrid& grid) {
    QStringList out{QStringLiteral("Pellmark,data,Merrow,The Netherlands")};
    for (int r = 1; r < grid.Rows(); ++r) {
        QString line;
        for (int c = 0; c < grid.Cols(); ++c) line += save_cell(grid.TextMatrix(r, c)) + u',';
        out << line;
    }
    return out;
}

QString mapper_save_path(const QString& chosen) {
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
    return chosen + QStringLiteral(".csv");
}

void remove_empty_lines(FlexGrid& grid, FlexGrid& temp) {
    temp.Clear();
    temp.setCols(grid.Cols());
    temp.setRows(grid.Rows());
    for (int c = 0; c < grid.Cols(); ++c) temp.setTextMatrix(0, c, grid.TextMatrix(0, c));
    int k = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
        bool empty = true;
        for (int c = 1; c < grid.Cols() && empty; ++c) empty = grid.TextMatrix(r, c).isEmpty();
        if (empty) continue;
        ++k;
        temp.setRows(k + 1);
        for (int c = 1; c < grid.Cols(); ++c) temp.setTextMatrix(k, c, grid.TextMatrix(r, c));
    }
    grid.Clear();
    grid.setRows(temp.Rows());
    for (int r = 1; r < temp.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) grid.setTextMatrix(r, c, temp.TextMatrix(r, c));
    vul_eerstecol(grid);
    for (int c = 0; c < grid.Cols(); ++c) grid.setTextMatrix(0, c, temp.TextMatrix(0, c));
}

void apply_to_selection(FlexGrid& grid, int option, const QString& find,
                        const QString& replacement) {
    for (int c = grid.Col(); c <= grid.ColSel(); ++c) {
        for (int r = grid.Row(); r <= grid.RowSel(); ++r) {
            QString t = grid.TextMatrix(r, c);
            if (option == 0) {
                if (find.isEmpty()) return;
                t.replace(find, replacement);
            } else if (option == 1) {
                t = lower_in_code_page(t);
            } else if (option == 2) {
                t = upper_in_code_page(t);
            } else {
                return;
            }
            grid.setTextMatrix(r, c, t);
        }
    }
}

QString selection_text(const FlexGrid& grid) {
    const Block b = block_of(grid);
    QStringList rows;
    for (int r = b.top; r <= b.bottom; ++r) {
        QStringList cells;
        for (int c = b.left; c <= b.right; ++c) cells << grid.TextMatrix(r, c);
        rows << cells.join(u'\t');
    }
    return rows.join(QStringLiteral("\r\n"));
}

void delete_selection(FlexGrid& grid) {
    const Block b = block_of(grid);
    for (int r = b.top; r <= b.bottom; ++r)
        for (int c = b.left; c <= b.right; ++c) grid.setTextMatrix(r, c, QString());
}

void select_all(FlexGrid& grid) {
    grid.set_cursor(1, 0);
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(grid.Cols() - 1);
}

void fill_down(FlexGrid& grid) {
    for (int c = grid.Col(); c <= grid.ColSel(); ++c) {
        const QString t = grid.TextMatrix(grid.Row(), c);
        for (int r = grid.Row() + 1; r <= grid.RowSel(); ++r) grid.setTextMatrix(r, c, t);
    }
}

void remove_selected_lines(FlexGrid& grid, int first, int last) {
    // A block dragged upward removes the same rows as one dragged downward.
    if (last < first) std::swap(first, last);
    const int k = last - first;
    const int rows = grid.Rows();
    for (int i = first; i <= rows - k - 2; ++i)
        for (int j = 1; j < grid.Cols(); ++j)
            grid.setTextMatrix(i, j, grid.TextMatrix(i + k + 1, j));
    for (int i = std::max(first, rows - k - 1); i < rows; ++i)
        for (int j = 1; j < grid.Cols(); ++j) grid.setTextMatrix(i, j, QString());
}

void sort_by_column(FlexGrid& grid, int column, int kind) {
    const int row_sel = grid.RowSel();
    grid.setCol(column);
    grid.setRowSel(row_sel);
    grid.setColSel(column);
    grid.setSort(kind == 1 ? kFlexSortGenericAscending : kFlexSortGenericDescending);
    for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, QString::number(r));
}

QStringList selection_status(const FlexGrid& grid) {
    const Block b = block_of(grid);
    return {QStringLiteral("Selection: ") + QString::number(b.bottom - b.top + 1) +
                QStringLiteral(" Rows x ") + QString::number(b.right - b.left + 1) +
                QStringLiteral(" Cols"),
            QStringLiteral("Row:") + QString::number(grid.Row()),
            QStringLiteral("RowSel:") + QString::number(grid.RowSel()),
            QStringLiteral("Col:") + QString::number(grid.Col()),
            QStringLiteral("ColSel:") + QString::number(grid.ColSel())};
}
