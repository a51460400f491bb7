#include "grid/grid_state.h"

#include <QTime>

#include "core_ui/program.h"
#include "grid/bulk_fields.h"
#include "grid/grid_host.h"
#include "grid/grid_sessions.h"
#include "listfiles/list_session.h"
#include "platform/flex_grid.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "vocabulary/grid_layouts.h"

GridSessions held_grid_sessions() {
    return {held_session<ListSession>(),    held_session<ShellState>(),
            held_session<GridHeaders>(),    held_session<GridState>(),
            held_session<BulkFieldState>(), held_session<MainWindowGridHost>(),
            held_session<WindowRegistry>(), held_session<CommandRegistry>()};
}

void grid_trace_missing(const char* routine, bool returns_value) {
    // The grid routines that note a missing grid are not given the shell yet.
    trace(held_session<ShellState>(), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                                          (returns_value ? QStringLiteral("func ") : QString()) +
                                          QString::fromLatin1(routine) +
                                          QStringLiteral(" no_invoer"));
}

void run_cell_check(const GridState& state, FlexGrid& grid, QString& text) {
    const auto& check = state.checks.g_check_cell;
    if (check)
        check(grid, text);
    else
        grid.setText(text);
}
