/*
 * Traces calls made without a grid, and stores cell text through the installed check or directly
 * when there is none.
 */
#include "grid/grid_state.h"

#include <QTime>

#include "platform/flex_grid.h"
#include "shell/shell_state.h"

void grid_trace_missing(ShellState& shell, const char* routine, bool returns_value) {
    trace(shell, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                     (returns_value ? QStringLiteral("func ") : QString()) +
                     QString::fromLatin1(routine) + QStringLiteral(" no_invoer"));
}

void run_cell_check(const GridState& state, FlexGrid& grid, QString& text) {
    const auto& check = state.checks.g_check_cell;
    // An empty std::function tests false; calling it would throw. An installed check does the
    // storing itself.
    if (check)
        check(grid, text);
    else
        grid.setText(text);
}
