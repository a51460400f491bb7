#pragma once
// Keeps a grid's free-text columns (the alpha tag) as wide as the rule they open by gives
// (fit_free_text_columns): as tags are typed, pasted or filled in, the column takes their
// width, as it would when the grid is opened again. The fit runs once the change is done, so a
// change of many cells fits once. Its owner keeps it no longer than the grid.

#include <QObject>
#include <QTimer>

#include "platform/flex_grid.h"

class TagColumnFit final : public QObject, private FlexGridListener {
  public:
    explicit TagColumnFit(FlexGrid& grid);
    ~TagColumnFit() override;
    TagColumnFit(const TagColumnFit&) = delete;
    TagColumnFit& operator=(const TagColumnFit&) = delete;

  private:
    void flex_cells_changed(const FlexRange& cells) override;
    void flex_shape_changed() override { later_.start(); }
    void flex_measures_changed() override {}
    void flex_cursor_changed() override {}
    void flex_redraw_changed(bool) override {}
    void flex_visible_changed(bool) override {}
    void flex_refresh() override {}

    FlexGrid& grid_;
    QTimer later_;
};
