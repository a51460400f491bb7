#pragma once
// A FlexGrid on screen. The fixed rows are the column header and the fixed columns the row
// header; the other cells are the table. Every measure comes from the grid in twips (15 twips
// a pixel), a width or height of 0 hides the column or row, and while the grid's Redraw is off
// the view neither repaints nor follows the grid: it catches up in one model reset when Redraw
// comes back on.
//
// The grid is the only truth about the cursor and the selection. A click, a drag, a header
// click or a navigation key changes the grid (raising its enter-cell), and the view then shows
// what the grid holds, so code and user moves look the same to the program.

#include <QAbstractTableModel>
#include <QTableView>
#include <memory>

#include "platform/flex_grid.h"

// The grid as a Qt table model: table cell (i, j) is grid cell (i + FixedRows, j + FixedCols).
// It reports the shape it was last reset to, so a grid changed while Redraw is off never
// shows Qt a shape it was not told about.
class FlexGridTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit FlexGridTableModel(const FlexGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int fixed_rows() const { return fixed_rows_; }
    int fixed_cols() const { return fixed_cols_; }
    int grid_row(int table_row) const { return table_row + fixed_rows_; }
    int grid_col(int table_col) const { return table_col + fixed_cols_; }
    // The table index of a grid cell; invalid for a fixed cell or one outside the table.
    QModelIndex table_index(int grid_row, int grid_col) const;

    // Takes the grid's current shape and content in one reset.
    void reset_from_grid();
    void grid_cells_changed(const FlexRange& cells);

  private:
    const FlexGrid& grid_;
    int rows_ = 0;
    int cols_ = 0;
    int fixed_rows_ = 0;
    int fixed_cols_ = 0;
};

class FlexGridView : public QTableView, private FlexGridListener {
    Q_OBJECT
  public:
    explicit FlexGridView(QWidget* parent = nullptr);
    ~FlexGridView() override;

    FlexGrid& grid() { return *grid_; }
    const FlexGrid& grid() const { return *grid_; }
    FlexGridTableModel* table_model() const { return model_.get(); }

    // A right press at pos, before its popup opens: the cell under it becomes the cursor
    // unless it lies in the selection, which the popup's commands then act on.
    void select_for_popup(const QPoint& pos);

  protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void flex_cells_changed(const FlexRange& cells) override;
    void flex_shape_changed() override;
    void flex_measures_changed() override;
    void flex_cursor_changed() override;
    void flex_redraw_changed(bool on) override;
    void flex_visible_changed(bool on) override;
    void flex_refresh() override;

    void reload();
    void apply_measures();
    void show_selection();
    void header_pressed(Qt::Orientation orientation, int section);
    void header_entered(Qt::Orientation orientation, int section);
    void section_resized(Qt::Orientation orientation, int section, int new_size);
    // The next shown row or column from `from` in steps of `step` within [lo, hi], skipping
    // hidden ones; `from` itself when there is none.
    int step_row(int from, int step, int lo, int hi) const;
    int step_col(int from, int step, int lo, int hi) const;

    std::unique_ptr<FlexGrid> grid_;
    std::unique_ptr<FlexGridTableModel> model_;
    bool content_stale_ = false;   // shape or cells changed while Redraw was off
    bool measures_stale_ = false;  // measures or cursor changed while Redraw was off
    bool applying_ = false;        // the view is being set from the grid
    bool dragging_ = false;
};
