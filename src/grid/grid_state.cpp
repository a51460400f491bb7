#include "grid/grid_state.h"

#include <QTime>

#include "core_ui/program.h"
#include "platform/flex_grid.h"
#include "shell/shell_state.h"

GridState& grid_state() {
    return held_session<GridState>();
}

void grid_trace_missing(const char* routine, bool returns_value) {
    trace(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
          (returns_value ? QStringLiteral("func ") : QString()) + QString::fromLatin1(routine) +
          QStringLiteral(" no_invoer"));
}

void run_cell_check(FlexGrid& grid, QString& text) {
    run_cell_check(grid_state(), grid, text);
}

void run_cell_check(const GridState& state, FlexGrid& grid, QString& text) {
    const auto& check = state.checks.g_check_cell;
    if (check)
        check(grid, text);
    else
        grid.setText(text);
}
