#include "grid/grid_host.h"

#include <QWidget>

#include "core/program.h"
#include "platform/flex_grid.h"

QRect model_cell_rect_twips(const FlexGrid& grid) {
    int left = 0;
    int top = 0;
    for (int c = 0; c < grid.Col(); ++c) left += grid.ColWidth(c);
    for (int r = 0; r < grid.Row(); ++r) top += grid.RowHeight(r);
    return QRect(left, top, grid.ColWidth(grid.Col()), grid.RowHeight(grid.Row()));
}

GridEditorHost* work_form_host() {
    return dynamic_cast<GridEditorHost*>(program().work_form.data());
}

GridMainHost* main_form_host() {
    return dynamic_cast<GridMainHost*>(program().main_form.data());
}
