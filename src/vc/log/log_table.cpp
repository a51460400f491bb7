/*
 * Keeps the hits in a fixed block of rows, the newest in row 1, and turns that block into
 * clipboard text and into grid file bytes and back. A new hit pushes the rows down and overwrites
 * row 1; a repeated one is looked up by gethitcount or gethitcountfa, whose found_row can be
 * handed to set_cell and move_log_row_top. The block keeps its size after construction, so a row
 * number is checked against last_row_ alone. Changes are told through rows_changed, which
 * shift_log_rows leaves to its caller.
 */
#include "vc/log/log_table.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/settings_store.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

LogTable::LogTable(const VcLogPolicy& policy, QObject* parent)
    : QObject(parent), policy_(policy), cells_(kRows) {}

// last_row_ is declared before cells_, so the size uses the clamped value: 0 gives rows 0 and 1,
// 5000 gives rows 0 to 1000.
LogTable::LogTable(const VcLogPolicy& policy, int last_row)
    : policy_(policy),
      last_row_(std::clamp(last_row, 1, kLastRow)),
      cells_(size_t(last_row_) + 1) {}

// A cell outside the table reads as empty text. The result is a reference into the table and shows
// later writes, so copy it before moving rows.
const QString& LogTable::cell(int row, LogColumn col) const {
    static const QString empty;
    if (row < 0 || row > last_row_ || !holds(col)) return empty;
    return cells_[size_t(row)][col];
}

void LogTable::set_cell(int row, LogColumn col, const QString& text) {
    if (row < 1 || row > last_row_ || !holds(col)) return;
    cells_[size_t(row)][col] = text;
    Q_EMIT rows_changed(row, row);
}

QStringList LogTable::row_cells(int row) const {
    QStringList out;
    out.reserve(int(LogColumn::kLastShown) - int(LogColumn::kType) + 1);
    each_log_column(LogColumn::kType, LogColumn::kLastShown,
                    [&](LogColumn c) { out << cell(row, c); });
    return out;
}

// Works from the bottom up so that each row is read before it is overwritten; from the top down,
// row 1 would spread into every row. The sixteenth cell is not moved and stays with its row
// number.
void LogTable::shift_log_rows() {
    for (int j = last_row_; j >= 2; --j)
        each_log_column(LogColumn::kType, policy_.shift_last_col,
                        [&](LogColumn c) { cells_[size_t(j)][c] = cells_[size_t(j - 1)][c]; });
}

void LogTable::add_log_line(const QString& line) {
    shift_log_rows();
    // The split knows no quotes, so a comma inside a text pushes the later fields one column on.
    // An empty line still gives one empty field, which empties the type cell.
    const QStringList fields = line.split(u',');
    each_log_column(LogColumn::kType, LogColumn::kLastKept, [&](LogColumn c) {
        if (int(c) < fields.size()) cells_[1][c] = hit_field(fields, c);
    });
    Q_EMIT rows_changed(1, last_row_);
}

// With found_row 3, row 2 goes to 3, row 1 to 2 and the saved copy to 1. kNotFound lies past the
// last row, so the result of a failed search moves nothing.
void LogTable::move_log_row_top(int found_row) {
    if (found_row < 1 || found_row > last_row_) return;
    // A copy, since the first step of the loop overwrites this row.
    LogRow kept = cells_[size_t(found_row)];
    for (int j = found_row; j >= 2; --j)
        each_log_column(LogColumn::kType, LogColumn::kLastShown,
                        [&](LogColumn c) { cells_[size_t(j)][c] = cells_[size_t(j - 1)][c]; });
    each_log_column(LogColumn::kType, LogColumn::kLastShown,
                    [&](LogColumn c) { cells_[1][c] = kept[c]; });
    Q_EMIT rows_changed(1, found_row);
}

void LogTable::clear_log_rows() {
    for (int i = 1; i <= last_row_; ++i)
        each_log_column(LogColumn::kType, LogColumn::kLastShown,
                        [&](LogColumn c) { cells_[size_t(i)][c].clear(); });
    Q_EMIT rows_changed(1, last_row_);
}

namespace {

using enum LogColumn;

// The cell's leading number plus one; a damaged grid file's cell cannot overflow it.
long long next_count(const QString& cell) {
    // The upper bound is one below the 32-bit maximum, so the sum is at most 2147483647; "12"
    // gives 13.
    return val_int(cell, -2147483647LL, 2147483646LL) + 1;
}

}  // namespace

// Searches from the newest row down and stops at the first match, so of several equal rows the
// newest is counted on.
long long LogTable::gethitcount(const QString& talkgroup, const QString& tag,
                                int& found_row) const {
    for (int r = 1; r <= last_row_; ++r) {
        const LogRow& row = cells_[size_t(r)];
        if (row[kTalkgroupId] == talkgroup && row[kChannelTag] == tag && row[kType] == u"LOG") {
            found_row = r;
            return next_count(row[policy_.hitcount_col]);
        }
    }
    found_row = kNotFound;
    return -1;
}

long long LogTable::gethitcountfa(const QString& frequency, const QString& tag,
                                  const QString& subtone, int& found_row) const {
    for (int r = 1; r <= last_row_; ++r) {
        const LogRow& row = cells_[size_t(r)];
        if (row[kFrequency] != frequency || row[kChannelTag] != tag || row[kType] != u"LOG")
            continue;
        // An empty subtone cell accepts whatever subtone the hit has; such a row wins over an
        // exact match further down.
        if (!row[kSubtone].isEmpty() && row[kSubtone] != subtone) continue;
        found_row = r;
        return next_count(row[policy_.hitcount_col]);
    }
    found_row = kNotFound;
    return -1;
}

// The corners may come in either order, and what lies outside the grid is cut off. A block of two
// by two with only "LOG" at its top left gives "LOG", TAB, CR, TAB: empty cells keep their place.
QString log_copy_text(const LogTable& table, int top, int left, int bottom, int right) {
    if (top > bottom) std::swap(top, bottom);
    if (left > right) std::swap(left, right);
    QStringList rows;
    bool any = false;
    for (int r = std::max(top, 0); r <= std::min(bottom, table.last_row()); ++r) {
        QStringList cells;
        for (int c = std::max(left, 0); c <= std::min(right, LogTable::log_columns); ++c) {
            // Row 0 is the header row of the grid.
            const QString text =
                r == 0 ? table.policy().headers.value(c) : table.cell(r, log_column_at_view(c));
            any = any || !text.isEmpty();
            cells << text;
        }
        rows << cells.join(u'\t');
    }
    return any ? rows.join(u'\r') : QString();
}

QByteArray grid_file_bytes(const LogTable& table) {
    QByteArray out;
    // An empty row takes 46 bytes: 30 for the quotes, 14 for the commas and 2 for the line end.
    out.reserve(qsizetype(table.last_row()) * 64);
    for (int r = 1; r <= table.last_row(); ++r) {
        each_log_column(LogColumn::kType, LogColumn::kLastShown, [&](LogColumn c) {
            if (c != LogColumn::kType) out += ',';
            // Most of the thousand rows are empty: a cell goes straight into the bytes, and
            // only one with a quote in it is copied to double the quotes.
            const QString& text = table.cell(r, c);
            // Empty cells are quoted too, and a comma inside a text is not taken for a separator
            // on reading.
            out += '"';
            if (text.contains(u'"'))
                append_ansi(out, QString(text).replace(u'"', QStringLiteral("\"\"")));
            else
                append_ansi(out, text);
            out += '"';
        });
        out += "\r\n";
    }
    return out;
}

namespace {

// Reads the cells of the grid file one after the other, across line ends, as the file's
// writer puts them: a quoted cell up to its closing quote ("" inside stands for one quote),
// an unquoted one up to the next comma or line end.
class GridCellReader {
  public:
    // Only the pointer is kept, so the bytes must outlive the reader. A view that next() returns
    // into unquoted_ holds until the following call.
    explicit GridCellReader(QByteArrayView bytes) : b_(bytes.data()), n_(bytes.size()) {}
    bool at_end() const { return p_ >= n_; }
    // The cell's bytes; a view into the file's unless a doubled quote had to be undone, so a
    // cell is copied once, into its text, and not byte by byte.
    QByteArrayView next() {
        while (!at_end() && (b_[p_] == '\r' || b_[p_] == '\n' || b_[p_] == ' ')) ++p_;
        QByteArrayView cell;
        if (!at_end() && b_[p_] == '"') {
            ++p_;
            unquoted_.clear();
            bool doubled = false;
            while (true) {
                const char* quote =
                    static_cast<const char*>(std::memchr(b_ + p_, '"', size_t(n_ - p_)));
                // Without a closing quote the cell runs to the end of the bytes.
                const qsizetype stop = quote ? quote - b_ : n_;
                if (doubled) unquoted_.append(b_ + p_, stop - p_);
                if (!quote) {
                    if (!doubled) cell = QByteArrayView(b_ + p_, stop - p_);
                    p_ = n_;
                    break;
                }
                // Two quotes in a row stand for one in the text: for a""b the buffer takes a, then
                // the quote, and b in the next round.
                if (stop + 1 < n_ && b_[stop + 1] == '"') {
                    if (!doubled) unquoted_.append(b_ + p_, stop - p_);
                    doubled = true;
                    unquoted_ += '"';
                    p_ = stop + 2;
                    continue;
                }
                if (!doubled) cell = QByteArrayView(b_ + p_, stop - p_);
                p_ = stop + 1;
                break;
            }
            if (doubled) cell = unquoted_;
            // Anything between the closing quote and the separator is not part of the cell.
            while (!at_end() && b_[p_] != ',' && b_[p_] != '\r' && b_[p_] != '\n') ++p_;
        } else {
            const qsizetype start = p_;
            while (!at_end() && b_[p_] != ',' && b_[p_] != '\r' && b_[p_] != '\n') ++p_;
            cell = QByteArrayView(b_ + start, p_ - start);
        }
        // One comma only, so that two in a row still give an empty cell between them.
        if (!at_end() && b_[p_] == ',') ++p_;
        return cell;
    }

  private:
    const char* b_;
    qsizetype n_;
    qsizetype p_ = 0;
    QByteArray unquoted_;
};

}  // namespace

void read_grid_file_bytes(LogTable& table, QByteArrayView bytes) {
    // Clearing and each set_cell would signal on their own, up to 15001 times for a full table.
    // The view gets a single signal instead, and the blocker must be lifted before it or that one
    // would be lost too.
    QSignalBlocker quiet(&table);
    table.clear_log_rows();
    GridCellReader reader(bytes);
    // Rows come from counting fifteen cells, not from line ends: a line with fewer cells takes the
    // rest from the next line.
    for (int r = 1; r <= table.last_row() && !reader.at_end(); ++r)
        each_log_column(LogColumn::kType, LogColumn::kLastShown, [&](LogColumn c) {
            if (!reader.at_end()) table.set_cell(r, c, decode_ansi(reader.next()));
        });
    quiet.unblock();
    Q_EMIT table.rows_changed(1, table.last_row());
}

bool open_grid(LogTable& table, const QString& path) {
    const std::optional<QByteArray> bytes = read_file_bytes(path);
    if (!bytes) return false;
    read_grid_file_bytes(table, *bytes);
    return true;
}

bool save_grid(const LogTable& table, const QString& path) {
    return write_file_bytes(FileKind::Kept, path, grid_file_bytes(table));
}

// The width functions index width_names up to this column, so a further shown column without a
// name for it must not compile.
static_assert(LogTable::log_columns < int(std::tuple_size_v<decltype(VcLogPolicy::width_names)>));

std::array<int, 15> log_column_widths(const VcLogPolicy& policy, const SettingsStore& store) {
    std::array<int, 15> widths = policy.width_defaults;
    // Column 0 has no setting of its own: it is neither read nor stored.
    widths[0] = 1000;
    for (int c = 1; c <= policy.last_width_setting; ++c) {
        // The default ("8955x") made only when nothing is stored.
        char fallback[24];
        const int fallback_size =
            std::snprintf(fallback, sizeof fallback, "%dx", policy.width_defaults[size_t(c)]);
        const QString stored = store.get_setting(
            policy.width_names[size_t(c)], QLatin1String(fallback, fallback_size), policy.section);
        double w = val(stored);
        // A stored 9.9 takes the fallback, 10 stays and 20000 becomes 10000, so with both policies
        // a width read here ends between 10 and 10000.
        if (w < 10) w = policy.width_fallbacks[size_t(c)];
        if (w > 10000) w = 10000;
        widths[size_t(c)] = int(round_half_even(w));
    }
    return widths;
}

void save_log_column_widths(const VcLogPolicy& policy, const std::array<int, 15>& widths,
                            SettingsStore& store) {
    // Runs to 14 for both windows, though the BCDx36HP policy has log_column_widths read back only
    // up to 13. The limits are applied on reading, not here.
    for (int c = 1; c <= LogTable::log_columns; ++c)
        store.save_setting(policy.width_names[size_t(c)], QString::number(widths[size_t(c)]),
                           policy.section);
}
