/*
 * Shows a FlexGrid in a QTableView and turns mouse, key and header input into calls on the grid.
 * Input handlers change the grid, and its listener callbacks then bring the model, the section
 * sizes and Qt's selection into line. The model holds its own copy of the grid's counts, so a full
 * update goes in order: counts, then sizes, then selection. While the grid's Redraw is off, the
 * content, measure and cursor callbacks only set stale flags, and flex_redraw_changed() settles
 * them later. applying_ marks sizes set by the view itself, so that they are not written back to
 * the grid as the user's.
 */
#include "platform_ui/flex_grid_view.h"

#include <QBrush>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <QToolTip>

#include "platform/numbers.h"

namespace {

Qt::Alignment qt_alignment(FlexAlignment a, const QString& text) {
    switch (a) {
        case kFlexAlignLeftTop:
            return Qt::AlignLeft | Qt::AlignTop;
        case kFlexAlignLeftCenter:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case kFlexAlignLeftBottom:
            return Qt::AlignLeft | Qt::AlignBottom;
        case kFlexAlignCenterTop:
            return Qt::AlignHCenter | Qt::AlignTop;
        case kFlexAlignCenterCenter:
            return Qt::AlignCenter;
        case kFlexAlignCenterBottom:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case kFlexAlignRightTop:
            return Qt::AlignRight | Qt::AlignTop;
        case kFlexAlignRightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        case kFlexAlignRightBottom:
            return Qt::AlignRight | Qt::AlignBottom;
        case kFlexAlignGeneral:
            break;
    }
    // General alignment depends on the text: what reads as a number goes right, the rest left. "
    // 12.5 " is trimmed and goes right; "12 V" and an empty text do not parse and go left.
    bool number = false;
    text.trimmed().toDouble(&number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// --- FlexGridTableModel ---

FlexGridTableModel::FlexGridTableModel(const FlexGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    reset_from_grid();
}

int FlexGridTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children, so Qt must be told 0 here.
    return parent.isValid() ? 0 : rows_;
}

int FlexGridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant FlexGridTableModel::data(const QModelIndex& index, int role) const {
    const int r = grid_row(index.row());
    const int c = grid_col(index.column());
    // An invalid index has row -1, which with one fixed row maps to grid row 0, a real cell, so
    // contains() alone would not stop it. contains() in turn covers a grid that has shrunk while
    // Redraw is off and the model still reports the old counts.
    if (!index.isValid() || !grid_.contains(r, c)) return {};
    switch (role) {
        case Qt::DisplayRole:
            return grid_.TextMatrix(r, c);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(qt_alignment(grid_.ColAlignment(c), grid_.TextMatrix(r, c)));
        case Qt::BackgroundRole: {
            // The note's colour wins over the cell's own. With neither, the empty variant leaves
            // the background to Qt.
            QColor back = grid_.cell_note(r, c).back;
            if (!back.isValid()) back = grid_.cell_back_color(r, c);
            return back.isValid() ? QVariant(QBrush(back)) : QVariant();
        }
        case Qt::ToolTipRole:
            return grid_.cell_note(r, c).tip;
        default:
            return {};
    }
}

QVariant FlexGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    const int fixed = horizontal ? fixed_rows_ : fixed_cols_;
    // A section number counts only the table's lines, so it is shifted past the fixed ones: with
    // one fixed column, section 0 is grid column 1.
    const int line = horizontal ? grid_col(section) : grid_row(section);
    switch (role) {
        case Qt::DisplayRole: {
            // Several fixed rows stack in one header section; several fixed columns sit side by
            // side.
            QStringList parts;
            for (int i = 0; i < fixed; ++i)
                parts << (horizontal ? grid_.TextMatrix(i, line) : grid_.TextMatrix(line, i));
            return parts.join(horizontal ? u'\n' : u' ');
        }
        case Qt::TextAlignmentRole: {
            // A column header follows its own column's alignment and a row header that of grid
            // column 0. Where that alignment is general, the text of the first fixed row or column
            // alone decides the side for the whole joined header.
            const int col = horizontal ? line : 0;
            const QString text = horizontal ? grid_.TextMatrix(0, line) : grid_.TextMatrix(line, 0);
            return QVariant::fromValue(qt_alignment(grid_.ColAlignment(col), text));
        }
        case Qt::BackgroundRole: {
            const QColor back = grid_.BackColorFixed();
            return back.isValid() ? QVariant(QBrush(back)) : QVariant();
        }
        default:
            return {};
    }
}

Qt::ItemFlags FlexGridTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// With one fixed row and one fixed column, grid cell (3, 2) gives index (2, 1), while (0, 2) gives
// row -1 and so no index. The upper bounds are the model's copied counts, not the grid's present
// ones.
QModelIndex FlexGridTableModel::table_index(int grid_row, int grid_col) const {
    const int r = grid_row - fixed_rows_;
    const int c = grid_col - fixed_cols_;
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return {};
    return index(r, c);
}

void FlexGridTableModel::reset_from_grid() {
    // The counts change only between begin and end, so Qt never sees new counts with old indexes.
    // The reset also drops Qt's selection and current cell, which reload() then puts back.
    beginResetModel();
    fixed_rows_ = grid_.FixedRows();
    fixed_cols_ = grid_.FixedCols();
    rows_ = grid_.Rows() - fixed_rows_;
    cols_ = grid_.Cols() - fixed_cols_;
    endResetModel();
}

// One range can touch both headers and the table, so each part is reported apart. In a grid of 10
// rows and 5 columns with one of each fixed, rows 0 to 3 and columns 0 to 2 give column sections 0
// to 1, row sections 0 to 2, and table cells (0, 0) to (2, 1).
void FlexGridTableModel::grid_cells_changed(const FlexRange& cells) {
    if (cells.top < fixed_rows_ && cols_ > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, std::max(cells.left - fixed_cols_, 0),
                                 std::min(cells.right - fixed_cols_, cols_ - 1));
    if (cells.left < fixed_cols_ && rows_ > 0)
        Q_EMIT headerDataChanged(Qt::Vertical, std::max(cells.top - fixed_rows_, 0),
                                 std::min(cells.bottom - fixed_rows_, rows_ - 1));
    const int top = std::max(cells.top - fixed_rows_, 0);
    // A note may stand on another cell of a changed row (a code whose mode changed).
    const int left = grid_.has_cell_notes() ? 0 : std::max(cells.left - fixed_cols_, 0);
    const int bottom = std::min(cells.bottom - fixed_rows_, rows_ - 1);
    const int right =
        grid_.has_cell_notes() ? cols_ - 1 : std::min(cells.right - fixed_cols_, cols_ - 1);
    // A change wholly inside the fixed rows leaves bottom at -1 or less, below top, and then no
    // table cells are reported.
    if (top <= bottom && left <= right) Q_EMIT dataChanged(index(top, left), index(bottom, right));
}

// --- FlexGridView ---

FlexGridView::FlexGridView(QWidget* parent)
    : QTableView(parent), grid_(std::make_unique<FlexGrid>()) {
    // The model keeps a reference to the grid, so the grid must exist first and outlive it.
    model_ = std::make_unique<FlexGridTableModel>(*grid_);
    setModel(model_.get());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Qt's minimum section size could widen narrow columns and rows; 1 lets the grid's small
    // measures through unchanged.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    // Connected after the table view's own header connections, so these run last and the
    // selection shown is the grid's.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        const Qt::Orientation o = header->orientation();
        connect(header, &QHeaderView::sectionPressed, this,
                [this, o](int section) { header_pressed(o, section); });
        connect(header, &QHeaderView::sectionEntered, this,
                [this, o](int section) { header_entered(o, section); });
        connect(header, &QHeaderView::sectionResized, this,
                [this, o](int section, int, int size) { section_resized(o, section, size); });
    }

    // Callbacks start only here, once the model is in place, so the first sizes and selection are
    // applied by hand.
    grid_->add_listener(this);
    apply_measures();
    show_selection();
}

FlexGridView::~FlexGridView() {
    // Unhooked first, so that no grid change can call into a view that is being taken down.
    grid_->remove_listener(this);
    // The view must let go of the model before the grid behind it goes.
    setModel(nullptr);
}

void FlexGridView::apply_measures() {
    // Setting a size makes Qt emit sectionResized. Without this flag section_resized() would store
    // the rounded size in the grid and mark the width as the user's: 1000 twips is no whole number
    // of pixels and would come back changed.
    applying_ = true;
    const FlexGrid& g = *grid_;
    const int fr = model_->fixed_rows();
    const int fc = model_->fixed_cols();

    // All fixed rows share one header section, so their heights add up: two rows of 300 twips make
    // 20 + 20 = 40 pixels. A sum of 0 hides the header. Each row is converted before adding, as
    // rows in the table are.
    int header_height = 0;
    for (int r = 0; r < fr; ++r) header_height += twips_to_pixels(g.RowHeight(r));
    horizontalHeader()->setVisible(fr > 0 && header_height > 0);
    if (header_height > 0) horizontalHeader()->setFixedHeight(header_height);

    int header_width = 0;
    for (int c = 0; c < fc; ++c) header_width += twips_to_pixels(g.ColWidth(c));
    verticalHeader()->setVisible(fc > 0 && header_width > 0);
    if (header_width > 0) verticalHeader()->setFixedWidth(header_width);

    for (int i = 0; i < model_->columnCount(); ++i) {
        const int width = g.ColWidth(model_->grid_col(i));
        // Showing or hiding comes before the width is compared, because Qt reports a hidden column
        // as 0 wide. The comparison spares Qt a resize when the width already fits.
        setColumnHidden(i, width == 0);
        if (width > 0 && columnWidth(i) != twips_to_pixels(width))
            setColumnWidth(i, twips_to_pixels(width));
    }
    for (int i = 0; i < model_->rowCount(); ++i) {
        const int height = g.RowHeight(model_->grid_row(i));
        setRowHidden(i, height == 0);
        if (height > 0 && rowHeight(i) != twips_to_pixels(height))
            setRowHeight(i, twips_to_pixels(height));
    }
    applying_ = false;
}

void FlexGridView::show_selection() {
    QItemSelectionModel* sm = selectionModel();
    if (!sm) return;
    // applying_ is a plain flag, not a counter: it is false on return whatever it was before, so a
    // caller that still needs it must set it again.
    applying_ = true;
    const FlexRange sel = grid_->selection();
    const int fr = model_->fixed_rows();
    const int fc = model_->fixed_cols();
    // Fixed cells have no table index, so the start is moved past them: with one fixed row, a
    // selection of rows 0 to 4 shows from row 1. The end is not moved, so a selection wholly in
    // row 0 gives an invalid end and clears the view's selection.
    const QModelIndex top_left = model_->table_index(std::max(sel.top, fr), std::max(sel.left, fc));
    const QModelIndex bottom_right = model_->table_index(sel.bottom, sel.right);
    if (top_left.isValid() && bottom_right.isValid())
        sm->select(QItemSelection(top_left, bottom_right), QItemSelectionModel::ClearAndSelect);
    else
        sm->clearSelection();
    const QModelIndex cursor = model_->table_index(grid_->Row(), grid_->Col());
    if (cursor.isValid()) {
        // NoUpdate moves the current cell without disturbing the selection just made. Scrolling
        // follows the cursor, not the far corner of the selection.
        sm->setCurrentIndex(cursor, QItemSelectionModel::NoUpdate);
        scrollTo(cursor);
    } else {
        sm->clearCurrentIndex();
    }
    applying_ = false;
}

void FlexGridView::flex_cells_changed(const FlexRange& cells) {
    if (!grid_->Redraw()) {
        // The range itself is not kept; the later reset reads all cells again, so one flag is
        // enough for any number of changes.
        content_stale_ = true;
        return;
    }
    model_->grid_cells_changed(cells);
}

void FlexGridView::flex_shape_changed() {
    if (!grid_->Redraw()) {
        content_stale_ = true;
        return;
    }
    reload();
}

void FlexGridView::reload() {
    // A reset gives the header sections Qt's default sizes; those are not the user's.
    applying_ = true;
    model_->reset_from_grid();
    applying_ = false;
    // Both calls rely on the counts just taken: the sizes loop over them and the selection is
    // mapped through them.
    apply_measures();
    show_selection();
}

void FlexGridView::flex_measures_changed() {
    if (!grid_->Redraw()) {
        measures_stale_ = true;
        return;
    }
    apply_measures();
}

void FlexGridView::flex_cursor_changed() {
    if (!grid_->Redraw()) {
        // Shares the flag with the measures, so catching up on either one redoes both.
        measures_stale_ = true;
        return;
    }
    show_selection();
}

void FlexGridView::flex_redraw_changed(bool on) {
    if (!on) {
        setUpdatesEnabled(false);
        return;
    }
    // A reload includes sizes and selection, so the second flag matters only without the first.
    // Updates are enabled last, after the view has caught up, so no half-updated state is painted.
    if (content_stale_) {
        reload();
    } else if (measures_stale_) {
        apply_measures();
        show_selection();
    }
    content_stale_ = false;
    measures_stale_ = false;
    setUpdatesEnabled(true);
}

void FlexGridView::flex_visible_changed(bool on) {
    setVisible(on);
}

void FlexGridView::flex_refresh() {
    // The headers paint in viewports of their own, which an update of the table's viewport does
    // not reach.
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

bool FlexGridView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    // A text its column cuts shows whole beside the pointer; a whole one needs no tip.
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString note = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    const QString text = index.isValid() ? index.data().toString() : QString();
    // The cell's note comes first. Without one, a text that needs 90 pixels in a 60 pixel column
    // is shown whole, while in a 120 pixel column any open tip is hidden.
    if (!note.isEmpty())
        QToolTip::showText(help->globalPos(), note, viewport(), visualRect(index));
    else if (!text.isEmpty() && sizeHintForIndex(index).width() > visualRect(index).width())
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

// The base class is not called for a press, so Qt does not select by itself; the selection shown
// comes from the grid. Buttons other than the left, and presses outside the cells, only take the
// focus.
void FlexGridView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        event->accept();
        return;
    }
    const int r = model_->grid_row(index.row());
    const int c = model_->grid_col(index.column());
    // Shift leaves the cursor where it is and moves the far corner: with the cursor at (2, 2), a
    // shift-click on (5, 4) selects rows 2 to 5 and columns 2 to 4.
    if (event->modifiers() & Qt::ShiftModifier) {
        grid_->setRowSel(r);
        grid_->setColSel(c);
    } else {
        grid_->set_cursor(r, c);
    }
    dragging_ = true;
    event->accept();
}

void FlexGridView::select_for_popup(const QPoint& pos) {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return;
    const int r = model_->grid_row(index.row());
    const int c = model_->grid_col(index.column());
    const FlexRange sel = grid_->selection();
    // Both ends of the range are inclusive, so a press on its last row or column still keeps the
    // selection.
    if (r >= sel.top && r <= sel.bottom && c >= sel.left && c <= sel.right) return;
    grid_->set_cursor(r, c);
}

void FlexGridView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // Outside the cells the far corner stays at the last cell reached. Below, the grid is called
    // only when the row or column differs, not for every pixel moved.
    if (!index.isValid()) return;
    const int r = model_->grid_row(index.row());
    const int c = model_->grid_col(index.column());
    if (r != grid_->RowSel()) grid_->setRowSel(r);
    if (c != grid_->ColSel()) grid_->setColSel(c);
}

void FlexGridView::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    event->accept();
}

int FlexGridView::step_row(int from, int step, int lo, int hi) const {
    // The search starts one step past from, which may itself lie just outside the range, as Home
    // and End use it. With row 3 hidden, a step of 1 from row 2 gives row 4.
    for (int r = from + step; r >= lo && r <= hi; r += step)
        if (grid_->RowHeight(r) > 0) return r;
    return from;
}

int FlexGridView::step_col(int from, int step, int lo, int hi) const {
    for (int c = from + step; c >= lo && c <= hi; c += step)
        if (grid_->ColWidth(c) > 0) return c;
    return from;
}

void FlexGridView::keyPressEvent(QKeyEvent* event) {
    FlexGrid& g = *grid_;
    const int top = g.FixedRows();
    const int left = g.FixedCols();
    const int bottom = g.Rows() - 1;
    const int right = g.Cols() - 1;
    // A key the grid does not move by goes on to the window that holds it, not to the table
    // view's own moves.
    if (top > bottom || left > right) {
        event->ignore();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Shift moves the far corner; otherwise the cursor moves.
    int r = extend ? g.RowSel() : g.Row();
    int c = extend ? g.ColSel() : g.Col();
    // A page is counted in rows of the default height, not the real ones: 400 pixels at 20 a row
    // make 20 rows. The inner max keeps the divisor above 0, and the outer one makes a very low
    // view still move by one row.
    const int page = std::max(
        1, viewport()->height() / std::max(1, twips_to_pixels(FlexGrid::kDefaultRowHeight)));
    switch (event->key()) {
        case Qt::Key_Up:
            r = step_row(r, -1, top, bottom);
            break;
        case Qt::Key_Down:
            r = step_row(r, 1, top, bottom);
            break;
        case Qt::Key_Left:
            c = step_col(c, -1, left, right);
            break;
        case Qt::Key_Right:
            c = step_col(c, 1, left, right);
            break;
        case Qt::Key_PageUp:
            r = std::max(top, r - page);
            break;
        case Qt::Key_PageDown:
            r = std::min(bottom, r + page);
            break;
        case Qt::Key_Home:
            // Starting one before the first column makes that column the first one tested. If
            // every column is hidden, left - 1 comes back and the clamp below turns it into left.
            c = step_col(left - 1, 1, left, right);
            if (ctrl) r = step_row(top - 1, 1, top, bottom);
            break;
        case Qt::Key_End:
            c = step_col(right + 1, -1, left, right);
            if (ctrl) r = step_row(bottom + 1, -1, top, bottom);
            break;
        default:
            // Other keys belong to the window that holds the grid.
            event->ignore();
            return;
    }
    // Also brings a cursor that stood in a fixed row or column into the movable cells.
    r = std::clamp(r, top, bottom);
    c = std::clamp(c, left, right);
    if (extend) {
        g.setRowSel(r);
        g.setColSel(c);
    } else {
        g.set_cursor(r, c);
    }
    event->accept();
}

void FlexGridView::header_pressed(Qt::Orientation orientation, int section) {
    FlexGrid& g = *grid_;
    if (orientation == Qt::Horizontal) {
        // A column header selects the whole column.
        const int c = model_->grid_col(section);
        // If the grid refuses the cursor, the selection is not extended either. With 10 rows and
        // one fixed, the cursor goes to row 1 and the far corner to row 9.
        if (!g.set_cursor(g.FixedRows(), c)) return;
        g.setRowSel(g.Rows() - 1);
    } else {
        const int r = model_->grid_row(section);
        if (!g.set_cursor(r, g.FixedCols())) return;
        g.setColSel(g.Cols() - 1);
    }
    // Qt's own handler has already selected by its rules, so the grid's selection is put back here
    // even if the grid raised no callback.
    show_selection();
}

// Qt raises this while the button is held over the headers. Only the far column or row moves, so
// dragging from column 2 to column 5 selects 2 to 5 with the rows set by the press.
void FlexGridView::header_entered(Qt::Orientation orientation, int section) {
    if (orientation == Qt::Horizontal)
        grid_->setColSel(model_->grid_col(section));
    else
        grid_->setRowSel(model_->grid_row(section));
    show_selection();
}

void FlexGridView::section_resized(Qt::Orientation orientation, int section, int new_size) {
    // Only the user's resizing reaches the grid; the view's own sizing came from it.
    if (applying_ || new_size <= 0) return;
    if (orientation == Qt::Horizontal) {
        // The section is turned into a grid column first, so the fixed columns are counted: 80
        // pixels on section 0 beside one fixed column stores 1200 twips in grid column 1. Only
        // columns also get a mark that the user set them.
        const int c = model_->grid_col(section);
        grid_->setColWidth(c, pixels_to_twips(new_size));
        grid_->set_col_width_by_user(c, true);
    } else
        grid_->setRowHeight(model_->grid_row(section), pixels_to_twips(new_size));
}
