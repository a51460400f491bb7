/*
 * Checks the grids of each bank under a wait cursor, gathers the rejected cells from all of them
 * and reports them together at the end. Grids come from the editor window, and the status panel
 * belongs to the main window; either window may be absent.
 */
#include "grid/validate_grids.h"

#include <QCursor>
#include <QGuiApplication>

#include "checks/grid_validation.h"
#include "core/list_settings.h"
#include "grid/grid_host.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles/list_session.h"
#include "shell/shell_state.h"

void valideer_procedure(const GridSessions& s) {
    ShellState& sh = s.shell;
    ListSettings& settings = s.list.settings;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    sh.grid_redraw = true;
    GridEditorHost* work = work_form_host(sh);
    std::vector<RejectedCell> rejected;
    auto check = [&](FlexGrid* grid) {
        // The label several grid helpers share.
        if (!grid) grid_trace_missing(sh, "g_r_elines", false);
        const QStringList stored = grid && work ? work->stored_lines(*grid) : QStringList();
        for (const RejectedCell& cell : g_check_grid(grid, settings, stored))
            rejected.push_back(cell);
    };
    // The upper bound is inclusive: num_bank_grids of 3 checks banks 0 to 3, and 0 still checks
    // one bank.
    for (int i = 0; i <= sh.num_bank_grids; ++i) {
        check(work ? work->conv_grid(i) : nullptr);
        if (sh.has_trunk_grids) check(work ? work->trunk_grid(i) : nullptr);
    }
    if (GridMainHost* main = main_form_host(sh, s.main_host))
        main->set_status_panel(1, QStringLiteral("Values checked"));
    // The normal cursor returns before the report, so the message is not shown under the wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    report_rejected(QStringLiteral("These values could not be read and were kept as entered "
                                   "(marked in the grid):"),
                    rejected);
}
