#include "grid/fill_verbs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QStringList>

#include "checks/row_commit.h"
#include "checks/value_sets.h"
#include "core/text_shaping.h"
#include "grid/cell_keys.h"
#include "grid/grid_columns.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/squelch_rows.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "vocabulary/column_table.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/tone_tables.h"

namespace {

constexpr int kMaxSeriesDigits = 6;

// The decimal number a text begins with (leading blanks skipped, an optional sign, digits and
// decimals after one "."); 0 when it begins with none. A blank inside ends the number.
double leading_decimal(const QString& text) {
    return read_leading_number(text, {.skip = LeadingNumberRules::Skip::LeadingBlanks,
                                      .exponent = false,
                                      .radix_prefix = false});
}

// A series number in plain digits, with its decimals only when it has any.
QString series_number(double value) {
    QString s = QString::number(value, 'f', 6);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s == u"-0" ? QStringLiteral("0") : s;
}

QString trim_trailing_blanks(const QString& text) {
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == u' ') --e;
    return text.left(e);
}

// Hides the grid and switches its drawing off for a fill that moves the cursor row by row.
class HiddenFill {
  public:
    explicit HiddenFill(FlexGrid& grid, bool busy) : grid_(grid), busy_(busy) {
        if (busy_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        grid_.setRedraw(false);
        grid_.setVisible(false);
    }
    ~HiddenFill() {
        grid_.setVisible(true);
        grid_.setRedraw(true);
        if (busy_) QGuiApplication::restoreOverrideCursor();
    }
    HiddenFill(const HiddenFill&) = delete;
    HiddenFill& operator=(const HiddenFill&) = delete;

  private:
    FlexGrid& grid_;
    bool busy_;
};

}  // namespace

void g_fill_down(const GridSessions& s, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(s.shell, "g_fill_down", false);
        return;
    }
    const int col = grid->Col(), col_sel = grid->ColSel();
    const int row = grid->Row(), row_sel = grid->RowSel();
    for (int c = col; c <= col_sel; ++c) {
        if (column_spec(grid->TextMatrix(0, c)).fill_skips) continue;
        int source_row = -1;
        for (int r = row; r <= row_sel && source_row < 0; ++r)
            if (grid->RowHeight(r) > 0) source_row = r;
        if (source_row < 0) continue;
        const QString value = grid->TextMatrix(source_row, c);
        // A squelch code filled down keeps its kind, and takes the mode the kind needs.
        const bool on_squelch = grid->TextMatrix(0, c) == s.grid_headers.sq_code_column;
        for (int r = row + 1; r <= row_sel; ++r) {
            if (grid->RowHeight(r) <= 0) continue;
            if (on_squelch) {
                g_fill_squelch_code(s.list, *grid, source_row, r);
                continue;
            }
            // The row's own value, as its column holds it; a frequency filled into an empty row
            // makes a new channel with the defaults the save writes.
            commit_cells(s.list, *grid, r, r, c, value, EntryFrom::Picked);
        }
    }
}

void g_fill_series(const GridSessions& sessions, FlexGrid* grid) {
    if (!sessions.grid.current_grid || !grid) return;
    if (grid->ColSel() != grid->Col()) return;
    const int col = grid->Col();
    const int start = grid->Row();
    const int last = grid->RowSel();
    grid->setRedraw(false);
    if (grid->Text().isEmpty() && !commit_cells(sessions.list, *grid, start, start, col,
                                                QStringLiteral("1"), EntryFrom::Typed)
                                       .taken)
        return;
    const QString s = trim_trailing_blanks(grid->Text());
    const double a = leading_decimal(grid->Text());
    const double b = leading_decimal(grid->TextMatrix(start + 1, col));
    const double step = b > a ? b - a : 1;
    if (s.isEmpty() || !(s.back() >= u'0' && s.back() <= u'9')) {
        grid->setRedraw(true);
        return;
    }
    qsizetype digits_at = s.size();
    while (digits_at > 0 && s.size() - digits_at < kMaxSeriesDigits && s[digits_at - 1] >= u'0' &&
           s[digits_at - 1] <= u'9')
        --digits_at;
    const QString head = s.left(digits_at);
    const double n = s.mid(digits_at).toDouble();
    QString refusal;
    {
        HiddenFill hidden(*grid, false);
        int k = 0;
        for (int r = start + 1; r <= last; ++r) {
            ++k;
            if (!grid->setRow(r)) continue;
            // Each number is entered as if typed: a frequency is normalised, a row given its
            // first frequency shows a new channel's defaults.
            const CellsCommit done =
                commit_cells(sessions.list, *grid, r, r, col, head + series_number(n + k * step),
                             EntryFrom::Typed);
            if (!done.taken) {
                refusal = done.refusal;
                break;
            }
        }
    }
    if (!refusal.isEmpty()) tell_refusal(sessions.grid, refusal);
}

void g_fill_tone_series(const GridSessions& sessions, FlexGrid* grid) {
    if (!sessions.grid.current_grid || !grid) return;
    if (grid->ColSel() != grid->Col()) return;
    const int start = grid->Row();
    const int last = grid->RowSel();
    if (grid->Text().isEmpty())
        g_put_squelch_code(sessions.list, *grid, start,
                           {SquelchKind::Ctcss, QStringLiteral("67.0")});
    // The series is of the start code's own kind: a NAC "023" starts none.
    const SquelchKind start_kind = SquelchKind(grid->cell_kind(start, grid->Col()));
    if (start_kind != SquelchKind::Ctcss && start_kind != SquelchKind::Dcs) return;
    const QString s = grid->Text();
    const bool ctcss = start_kind == SquelchKind::Ctcss;
    const QStringList& table = ctcss ? ctcss_tones() : dcs_codes();
    const int table_last = ctcss ? ctcss_count : kDcsCodeCount;
    int at = -1;
    for (int i = 1; i <= table_last && i < table.size() && at < 0; ++i)
        if (table[i] == s) at = i;
    if (at > 0) {
        // A series of the tone table is a series of tones whatever mode a row had before.
        const SquelchKind kind = ctcss ? SquelchKind::Ctcss : SquelchKind::Dcs;
        HiddenFill hidden(*grid, true);
        g_put_squelch_code(sessions.list, *grid, start, {kind, table[at]});
        for (int r = start + 1; r <= last; ++r) {
            if (!grid->setRow(r)) continue;
            if (++at > table_last) continue;
            g_put_squelch_code(sessions.list, *grid, r, {kind, table[at]});
        }
    }
}
