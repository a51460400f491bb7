/*
 * Holds the table as a vector of rows, with column and row measures in vectors beside it, and a
 * cursor and far corner that together span the selection. A setter changes the state first and
 * then tells the listeners through notify(), so a listener reads the new values. A cursor move, or
 * a resize that pushes the cursor back, also calls the leave-cell handler before the change and
 * the enter-cell handler after the notices. Lowering a count to 0 leaves the cursor at 0 with no
 * cell under it, so cell access is checked first.
 */
#include "platform/flex_grid.h"

#include <QStringList>
#include <algorithm>

#include "platform/numbers.h"

namespace {

// -1, 0 or 1 as a comes before, ties with or follows b under the order (ascending sense).
int compare_cells(const QString& a, const QString& b, FlexSortOrder order) {
    auto sign = [](auto d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); };
    switch (order) {
        case kFlexSortGenericAscending:
        case kFlexSortGenericDescending: {
            bool a_num = false;
            bool b_num = false;
            // The whole trimmed text must be a number: "10" against "9" gives 10 - 9 and so 1,
            // while "10" against "9a" is compared as text and gives -1, as '1' comes before '9'.
            const double x = a.trimmed().toDouble(&a_num);
            const double y = b.trimmed().toDouble(&b_num);
            if (a_num && b_num) return sign(x - y);
            return sign(QString::compare(a, b, Qt::CaseInsensitive));
        }
        case kFlexSortNumericAscending:
        case kFlexSortNumericDescending:
            return sign(val(a) - val(b));
        case kFlexSortStringNoCaseAscending:
        case kFlexSortStringNoCaseDescending:
            return sign(QString::compare(a, b, Qt::CaseInsensitive));
        case kFlexSortStringAscending:
        case kFlexSortStringDescending:
            return sign(QString::compare(a, b, Qt::CaseSensitive));
        case kFlexSortNone:
            break;
    }
    return 0;
}

// compare_cells() answers in the ascending sense for both directions; setSort() turns the test
// round for these orders.
bool is_descending(FlexSortOrder order) {
    return order == kFlexSortGenericDescending || order == kFlexSortNumericDescending ||
           order == kFlexSortStringNoCaseDescending || order == kFlexSortStringDescending;
}

}  // namespace

// The members put the cursor and far corner at (1, 1) before any cell exists. Growing to 2 makes
// last 1 in both calls, so nothing is clamped and no fixed count shrinks.
FlexGrid::FlexGrid() {
    setCols(2);
    setRows(2);
}

template <typename F>
void FlexGrid::notify(F&& f) {
    // A listener may detach itself while it is told.
    const auto listeners = listeners_;
    // A listener removed during the round is still in the copy and still told, so it must live
    // until the round ends; one added during it hears from the next notice on.
    for (FlexGridListener* l : listeners) f(*l);
}

// Null and a listener already in the list are ignored, so a listener hears each notice once. The
// grid does not own it: it must be removed before it is destroyed.
void FlexGrid::add_listener(FlexGridListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void FlexGrid::remove_listener(FlexGridListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// Going from 5 rows to 3 with the cursor on row 4 gives last = 2: leave-cell runs with row 4 still
// there, the cursor goes to row 2, then enter-cell runs. With n = 0, last is 0, not -1.
bool FlexGrid::setRows(int n) {
    if (n < 0) return false;
    const int last = std::max(n - 1, 0);
    const bool cursor_moves = row_ > last;
    // The cell being left still exists while leave-cell runs.
    if (cursor_moves && leave_cell_) leave_cell_();
    // New rows are made cols_ wide. Every row keeps that width, which lets contains() check a
    // column against cols_ alone.
    cells_.resize(n, RowCells(cols_));
    row_heights_.resize(n, kDefaultRowHeight);
    // The fixed count only shrinks here; raising the row count again does not bring it back.
    fixed_rows_ = std::min(fixed_rows_, n);
    row_ = std::min(row_, last);
    row_sel_ = std::min(row_sel_, last);
    notify([](FlexGridListener& l) { l.flex_shape_changed(); });
    notify([](FlexGridListener& l) { l.flex_cursor_changed(); });
    if (cursor_moves && enter_cell_) enter_cell_();
    return true;
}

// Works as setRows() does, but a column's data lies in each row and in three vectors beside them;
// all must be resized together, as the column getters check only against cols_.
bool FlexGrid::setCols(int n) {
    if (n < 0) return false;
    const int last = std::max(n - 1, 0);
    const bool cursor_moves = col_ > last;
    if (cursor_moves && leave_cell_) leave_cell_();
    cols_ = n;
    for (RowCells& row : cells_) row.resize(n);
    col_widths_.resize(n, kDefaultColWidth);
    col_widths_by_user_.resize(n, 0);
    col_alignments_.resize(n, kFlexAlignGeneral);
    fixed_cols_ = std::min(fixed_cols_, n);
    col_ = std::min(col_, last);
    col_sel_ = std::min(col_sel_, last);
    notify([](FlexGridListener& l) { l.flex_shape_changed(); });
    notify([](FlexGridListener& l) { l.flex_cursor_changed(); });
    if (cursor_moves && enter_cell_) enter_cell_();
    return true;
}

bool FlexGrid::setFixedRows(int n) {
    if (n < 0 || n > Rows()) return false;
    fixed_rows_ = n;
    notify([](FlexGridListener& l) { l.flex_shape_changed(); });
    return true;
}

bool FlexGrid::setFixedCols(int n) {
    if (n < 0 || n > cols_) return false;
    fixed_cols_ = n;
    notify([](FlexGridListener& l) { l.flex_shape_changed(); });
    return true;
}

// The check comes first, so a refused move calls no handler. A move onto the same cell calls none
// either, but still collapses the selection and tells the listeners.
bool FlexGrid::move_cursor(int r, int c) {
    if (!contains(r, c)) return false;
    const bool moves = r != row_ || c != col_;
    if (moves && leave_cell_) leave_cell_();
    row_ = r;
    col_ = c;
    row_sel_ = r;
    col_sel_ = c;
    notify([](FlexGridListener& l) { l.flex_cursor_changed(); });
    if (moves && enter_cell_) enter_cell_();
    return true;
}

bool FlexGrid::set_cursor(int r, int c) {
    return move_cursor(r, c);
}

bool FlexGrid::setRow(int r) {
    return move_cursor(r, col_);
}

bool FlexGrid::setCol(int c) {
    return move_cursor(row_, c);
}

// The cursor cell stays where it is, so neither leave-cell nor enter-cell is called.
bool FlexGrid::setRowSel(int r) {
    if (r < 0 || r >= Rows()) return false;
    row_sel_ = r;
    notify([](FlexGridListener& l) { l.flex_cursor_changed(); });
    return true;
}

bool FlexGrid::setColSel(int c) {
    if (c < 0 || c >= cols_) return false;
    col_sel_ = c;
    notify([](FlexGridListener& l) { l.flex_cursor_changed(); });
    return true;
}

// Puts the corners in order: cursor (4, 1) with far corner (2, 3) gives rows 2 to 4 and columns 1
// to 3.
FlexRange FlexGrid::selection() const {
    return {std::min(row_, row_sel_), std::min(col_, col_sel_), std::max(row_, row_sel_),
            std::max(col_, col_sel_)};
}

void FlexGrid::fill_selection(const std::function<void(Cell&)>& apply) {
    FlexRange range{row_, col_, row_, col_};
    if (fill_style_ == kFlexFillRepeat) range = selection();
    if (!contains(range.top, range.left) || !contains(range.bottom, range.right)) return;
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right; ++c) apply(cells_[r][c]);
    // One notice covers the whole range, however many cells were written.
    notify([&](FlexGridListener& l) { l.flex_cells_changed(range); });
}

void FlexGrid::setText(const QString& text) {
    fill_selection([&](Cell& cell) { cell.set(text); });
}

void FlexGrid::setCellBackColor(const QColor& color) {
    fill_selection([&](Cell& cell) { cell.back = color; });
}

void FlexGrid::setBackColorFixed(const QColor& color) {
    back_color_fixed_ = color;
    notify([](FlexGridListener& l) { l.flex_refresh(); });
}

// Takes the whole selection whatever the fill style. Cells a, b over c, d give "a TAB b CR c TAB
// d", with no CR at the end; without a cell at the cursor the result is empty.
QString FlexGrid::Clip() const {
    const FlexRange range = selection();
    if (!contains(range.top, range.left) || !contains(range.bottom, range.right)) return {};
    QStringList rows;
    for (int r = range.top; r <= range.bottom; ++r) {
        QStringList cols;
        for (int c = range.left; c <= range.right; ++c) cols << cells_[r][c].text;
        rows << cols.join(u'\t');
    }
    return rows.join(u'\r');
}

void FlexGrid::setClip(const QString& text) {
    const FlexRange range = selection();
    if (!contains(range.top, range.left) || !contains(range.bottom, range.right)) return;
    const QStringList rows = text.split(u'\r');
    // "x TAB y CR z" over a selection of a, b and c, d leaves x, y and z, d: the second row has
    // one part, so d is not reached. An empty text still splits into one empty part and empties
    // the top-left cell.
    for (int i = 0; i < rows.size() && range.top + i <= range.bottom; ++i) {
        const QStringList cols = rows[i].split(u'\t');
        for (int j = 0; j < cols.size() && range.left + j <= range.right; ++j)
            cells_[range.top + i][range.left + j].set(cols[j]);
    }
    notify([&](FlexGridListener& l) { l.flex_cells_changed(range); });
}

QString FlexGrid::TextMatrix(int r, int c) const {
    return contains(r, c) ? cells_[r][c].text : QString();
}

bool FlexGrid::setTextMatrix(int r, int c, const QString& text) {
    if (!contains(r, c)) return false;
    cells_[r][c].set(text);
    notify([&](FlexGridListener& l) { l.flex_cells_changed({r, c, r, c}); });
    return true;
}

int FlexGrid::cell_kind(int r, int c) const {
    return contains(r, c) ? cells_[r][c].kind : 0;
}

bool FlexGrid::set_typed_text(int r, int c, const QString& text, int kind) {
    if (!contains(r, c)) return false;
    // Written straight to the fields: Cell::set() would drop the kind when the text differs.
    cells_[r][c].text = text;
    cells_[r][c].kind = kind;
    notify([&](FlexGridListener& l) { l.flex_cells_changed({r, c, r, c}); });
    return true;
}

// A source outside its grid counts as empty text. The back colour is not copied, and the result
// tells whether the target cell exists.
bool FlexGrid::copy_cell(const FlexGrid& from, int from_r, int from_c, int to_r, int to_c) {
    if (!from.contains(from_r, from_c)) return setTextMatrix(to_r, to_c, QString());
    return set_typed_text(to_r, to_c, from.cells_[from_r][from_c].text,
                          from.cells_[from_r][from_c].kind);
}

FlexGrid::CellNote FlexGrid::cell_note(int r, int c) const {
    // The owner's function is asked only about cells that exist.
    if (!notes_ || !contains(r, c)) return {};
    return notes_(r, c);
}

QColor FlexGrid::cell_back_color(int r, int c) const {
    return contains(r, c) ? cells_[r][c].back : QColor();
}

bool FlexGrid::set_cell_back_color(int r, int c, const QColor& color) {
    if (!contains(r, c)) return false;
    cells_[r][c].back = color;
    notify([&](FlexGridListener& l) { l.flex_cells_changed({r, c, r, c}); });
    return true;
}

int FlexGrid::ColWidth(int c) const {
    return c >= 0 && c < cols_ ? col_widths_[c] : 0;
}

bool FlexGrid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) return false;
    col_widths_[c] = twips < 0 ? kDefaultColWidth : twips;
    notify([](FlexGridListener& l) { l.flex_measures_changed(); });
    return true;
}

bool FlexGrid::col_width_by_user(int c) const {
    return c >= 0 && c < cols_ && col_widths_by_user_[c] != 0;
}

bool FlexGrid::set_col_width_by_user(int c, bool by_user) {
    if (c < 0 || c >= cols_) return false;
    col_widths_by_user_[c] = by_user ? 1 : 0;
    return true;
}

int FlexGrid::RowHeight(int r) const {
    return r >= 0 && r < Rows() ? row_heights_[r] : 0;
}

bool FlexGrid::setRowHeight(int r, int twips) {
    if (r < 0 || r >= Rows()) return false;
    row_heights_[r] = twips < 0 ? kDefaultRowHeight : twips;
    notify([](FlexGridListener& l) { l.flex_measures_changed(); });
    return true;
}

FlexAlignment FlexGrid::ColAlignment(int c) const {
    return c >= 0 && c < cols_ ? col_alignments_[c] : kFlexAlignGeneral;
}

bool FlexGrid::setColAlignment(int c, FlexAlignment alignment) {
    if (c < 0 || c >= cols_) return false;
    col_alignments_[c] = alignment;
    notify([](FlexGridListener& l) { l.flex_measures_changed(); });
    return true;
}

// The grid itself holds nothing back while this is off: changes are made and notices sent as
// before, and holding the drawing is left to the listener.
void FlexGrid::setRedraw(bool on) {
    redraw_ = on;
    notify([on](FlexGridListener& l) { l.flex_redraw_changed(on); });
}

void FlexGrid::setVisible(bool on) {
    visible_ = on;
    notify([on](FlexGridListener& l) { l.flex_visible_changed(on); });
}

void FlexGrid::setSort(FlexSortOrder order) {
    if (order == kFlexSortNone || Rows() == 0 || cols_ == 0) return;
    int top = std::min(row_, row_sel_);
    int bottom = std::max(row_, row_sel_);
    // With 5 rows, 1 of them fixed, and the cursor and far corner both on row 3, rows 1 to 4 are
    // sorted. A selection of several rows is taken as it is, fixed rows included.
    if (top == bottom) {
        top = fixed_rows_;
        bottom = Rows() - 1;
    }
    // Also ends the case where every row is fixed and top lies past bottom.
    if (top >= bottom) return;
    const int left = std::min(col_, col_sel_);
    const int right = std::max(col_, col_sel_);
    const bool descending = is_descending(order);
    // The end is one past bottom because the range is half open. Only the cells move; row heights
    // are kept apart and stay with their positions.
    std::stable_sort(cells_.begin() + top, cells_.begin() + bottom + 1,
                     [&](const RowCells& a, const RowCells& b) {
                         for (int c = left; c <= right; ++c) {
                             const int cmp = compare_cells(a[c].text, b[c].text, order);
                             // The first column that differs decides. Descending turns the test
                             // round, not the sorted result, so equal rows answer false both ways
                             // and keep their order.
                             if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
                         }
                         return false;
                     });
    notify([](FlexGridListener& l) { l.flex_shape_changed(); });
}

void FlexGrid::Clear() {
    for (RowCells& row : cells_)
        for (Cell& cell : row) cell = Cell{};
    notify([](FlexGridListener& l) { l.flex_shape_changed(); });
}

void FlexGrid::Refresh() {
    notify([](FlexGridListener& l) { l.flex_refresh(); });
}
