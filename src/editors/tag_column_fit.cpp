/*
 * Listens to a grid and refits its free-text columns from a zero-delay, single-shot timer, so a
 * burst of cell changes ends in one fit.
 */
#include "editors/tag_column_fit.h"

#include "vocabulary/grid_setup.h"

TagColumnFit::TagColumnFit(FlexGrid& grid) : grid_(grid) {
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, [this] { fit_free_text_columns(grid_); });
    grid_.add_listener(this);
}

TagColumnFit::~TagColumnFit() {
    grid_.remove_listener(this);
}

void TagColumnFit::flex_cells_changed(const FlexRange& cells) {
    for (int c = cells.left; c <= cells.right && c < grid_.Cols(); ++c)
        if (c >= 0 && is_free_text_column(grid_.TextMatrix(0, c))) {
            // One such column is enough, as the fit covers the whole grid.
            later_.start();
            return;
        }
}
