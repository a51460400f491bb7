/*
 * Binds the list settings into the callbacks that the grid state and the shell hold, so their
 * callers pass only the grid or the text to be checked.
 */
#include "grid/check_hooks.h"

#include "checks/cell_check.h"
#include "checks/frequency_check.h"
#include "checks/grid_validation.h"
#include "checks/text_cleaners.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/validate_grids.h"
#include "listfiles/list_session.h"
#include "shell/shell_state.h"

void install_grid_checks(const GridSessions& sessions) {
    GridCheckHooks& hooks = sessions.grid.checks;
    ListSettings& settings = sessions.list.settings;
    // The settings are held by reference: a later change to them reaches the next check, and they
    // must outlive the hooks.
    hooks.g_check_cell = [&settings](FlexGrid& grid, QString& text) {
        g_check_cell(grid, text, settings);
    };
    hooks.clean_paste_text = clean_paste_text;
    hooks.check_cell_value = [&settings](const QString& header, const QString& text) {
        return check_cell_value(header, text, settings);
    };
    hooks.check_frequency = [&settings](const QString& text) {
        // The check works on a copy, so the caller's text stays as it was.
        QString entry = text;
        return check_frequency(entry, settings);
    };
    // Captured by value, since the parameter may be gone when the hook runs.
    sessions.shell.hooks.valideer = [sessions] { valideer_procedure(sessions); };
}
