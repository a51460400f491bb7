/*
 * Fills a range of channel rows from one input record of texts and ticks. The range, start, stop
 * and step are corrected first, inside the caller's record, so the caller can show what was really
 * used. The frequency, tag, tone and setting fills then run in that order, appending rows as they
 * reach them. The order matters between the first two: taking the frequency as the tag clears the
 * tag tick that the next fill reads. The result counts the rows whose code does not fit their
 * squelch mode.
 */
#include "tools/easy_fill.h"

#include <QStringList>

#include "checks/frequency_check.h"
#include "checks/row_commit.h"
#include "checks/squelch_cells.h"
#include "core/list_settings.h"
#include "core/value_text.h"
#include "listfiles/list_session.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "vocabulary/tone_tables.h"

namespace {

constexpr int kFrequencyColumn = 1;
constexpr int kTagColumn = 2;
constexpr int kHighestChannel = 9000;
constexpr int kStopChannel = 9999;
constexpr int kLastDcsPosition = ctcss_count + kDcsCodeCount;  // 154
constexpr double kUnitsPerMhz = 100000;                        // of 10 Hz
constexpr double kUnitsPerKhz = 100;

// Fifteen significant digits drop the binary rounding error that repeated adding of a step can
// leave in units. For example, 40600000 units become "406" before the fixed form is made.
QString frequency_text(double units) {
    const QString mhz = QString::number(units / kUnitsPerMhz, 'g', 15);
    return format_fixed_number(mhz, 9, 5);
}

// Channel r sits in grid row r, so r + 1 rows are needed. The grid only grows here, and rows it
// already has are kept.
void ensure_row(FlexGrid& grid, int row) {
    if (grid.Rows() <= row) grid.setRows(row + 1);
}

// Writes text, an entry of the column's list, into column of every channel of the range.
void fill_column(ListSession& list, FlexGrid& grid, int column, int first, int last,
                 const QString& text) {
    if (column < 0) return;
    for (int r = first; r <= last; ++r) {
        ensure_row(grid, r);
        commit_cells(list, grid, r, r, column, text, EntryFrom::Picked);
    }
}

}  // namespace

// The list is held at 163 entries (51 + 112), padded with empty texts, so a position chosen in the
// dialog is a valid index here too.
QStringList easy_fill_tones() {
    QStringList tones = ctcss_tones().mid(0, ctcss_count + 1);
    tones += dcs_codes().mid(1, 112);
    while (tones.size() < ctcss_count + 1 + 112) tones << QString();
    return tones;
}

// The number is written without leading zeros: "CH 09" gives "CH 9" at offset 0 and "CH 10" at
// offset 1. "1234567890" at offset 1 splits into "1234" and 567890 and gives "1234567891".
QString easy_fill_tag(const QString& text, bool series, int offset, int tag_width) {
    QString trimmed = text;
    while (trimmed.endsWith(u' ')) trimmed.chop(1);
    // isDigit also accepts digits of other scripts. The comparison with '9' turns those away, so
    // the scan below finds at least one digit.
    if (!series || trimmed.isEmpty() || !trimmed.back().isDigit() || trimmed.back() > u'9')
        return text.left(tag_width);
    qsizetype begin = trimmed.size();
    while (begin > 0 && trimmed[begin - 1] >= u'0' && trimmed[begin - 1] <= u'9') --begin;
    // A text of digits only keeps all but its last six as the prefix.
    if (begin == 0 && trimmed.size() > 6) begin = trimmed.size() - 6;
    const QString digits = trimmed.mid(begin);
    bool ok = false;
    const qulonglong start = digits.toULongLong(&ok);
    if (!ok) return text.left(tag_width);  // a run too long for 64 bits stays as typed
    return trimmed.left(begin) + QString::number(start + qulonglong(offset));
}

int run_easy_fill(FlexGrid& grid, EasyFillInput& in, const EasyFillColumns& columns, int lowest,
                  ListSession& list) {
    const ListSettings& p = list.settings;
    const int tag_width = p.tag_width;
    if (val(in.to) < val(in.from)) std::swap(in.from, in.to);
    if (val(in.from) < lowest) in.from = QString::number(lowest);
    if (val(in.to) > kHighestChannel) in.to = QString::number(kHighestChannel);
    check_frequency(in.start, p);
    // A stop box that holds no valid frequency stops nothing, so the range stays as typed.
    if (in.stop_on) {
        if (val(in.stop) > 0) check_frequency(in.stop, p);
        if (in.stop.isEmpty() || val(in.stop) <= 0) in.stop_on = false;
    }
    // Set after the cap at 9000, so 9999 stands and the stop frequency decides where the frequency
    // fill ends.
    if (in.stop_on) in.to = QString::number(kStopChannel);
    if (val(in.step) > 100000) in.step = QStringLiteral("100000");
    if (val(in.step) < 5) in.step = QStringLiteral("5");
    const int first = int(round_half_even(val(in.from)));
    const int last = int(round_half_even(val(in.to)));

    if (in.frequency) {
        double f = val(in.start) * kUnitsPerMhz;
        double step = val(in.step) * kUnitsPerKhz;
        // A step of 8.33 kHz stands for a third of 25 kHz. With the full fraction, three steps add
        // 2500 units, where 833 would give 2499.
        if (step == 833) step = 833.333333333333;
        const double stop = val(in.stop) * kUnitsPerMhz;
        for (int r = first; r <= last; ++r) {
            // A frequency equal to the stop is still written; the first one above it ends the
            // fill.
            if (in.stop_on && f > stop) break;
            ensure_row(grid, r);
            const QString text = frequency_text(f);
            // As if typed: the grid's form of a frequency, and a new channel's defaults.
            commit_cells(list, grid, r, r, kFrequencyColumn, text, EntryFrom::Typed);
            if (in.frequency_as_tag) {
                // Cleared in the caller's record, which is how the dialog learns that its tag tick
                // was overruled.
                in.tag = false;
                commit_cells(list, grid, r, r, kTagColumn,
                             (text + QStringLiteral(" MHz")).left(tag_width), EntryFrom::Picked);
            }
            f += step;
        }
    }
    if (in.tag && !in.frequency_as_tag) {
        for (int r = first; r <= last; ++r) {
            ensure_row(grid, r);
            commit_cells(list, grid, r, r, kTagColumn,
                         easy_fill_tag(in.tag_text, in.series, r - first, tag_width),
                         EntryFrom::Picked);
        }
    }
    if (in.tone && columns.sq_code >= 0) {
        const QStringList tones = easy_fill_tones();
        const auto sq_mode = [](int p) {
            return p <= ctcss_count ? QStringLiteral("CTCSS") : QStringLiteral("DCS");
        };
        const auto kind_at = [](int p) {
            if (p == 0) return SquelchKind::Search;
            return p <= ctcss_count ? SquelchKind::Ctcss : SquelchKind::Dcs;
        };
        // A combo box with nothing chosen gives -1, which becomes position 0, the search.
        const int p = qBound(0, in.tone_position, int(tones.size()) - 1);
        for (int r = first, k = 0; r <= last; ++r, ++k) {
            // From position 150, counting up fills five rows, 150 to 154, and then stops. The
            // check below comes before tones[pos] is read, so the index stays inside the list.
            const int pos = in.auto_increase ? p + k : p;
            // Counting up ends after the last DCS code: the empty entries are no tones.
            if (in.auto_increase && pos > kLastDcsPosition) break;
            ensure_row(grid, r);
            // The kind is stored beside the text so that the code keeps its meaning apart from the
            // row's squelch mode. An empty entry gets 0 as its kind.
            grid.set_typed_text(r, columns.sq_code, tones[pos],
                                tones[pos].isEmpty() ? 0 : int(kind_at(pos)));
            // Counting up leaves each row's squelch mode as the user set it.
            if (!in.auto_increase && columns.sq_mode >= 0)
                grid.setTextMatrix(r, columns.sq_mode, sq_mode(pos));
        }
    }
    if (in.mode) fill_column(list, grid, columns.mode, first, last, in.mode_text);
    if (in.attenuator) fill_column(list, grid, columns.attenuator, first, last, in.attenuator_text);
    if (in.delay) fill_column(list, grid, columns.delay, first, last, in.delay_text);
    if (in.avoid) fill_column(list, grid, columns.avoid, first, last, in.avoid_text);
    return int(rows_of_unfit_codes(grid, first, last).size());
}
