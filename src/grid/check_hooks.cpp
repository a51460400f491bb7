#include "grid/check_hooks.h"

#include "checks/cell_check.h"
#include "checks/frequency_check.h"
#include "checks/grid_validation.h"
#include "checks/text_cleaners.h"
#include "grid/grid_state.h"
#include "grid/validate_grids.h"
#include "listfiles_ui/program_session.h"
#include "shell/shell_state.h"

void install_grid_checks() {
    GridCheckHooks& hooks = grid_state().checks;
    hooks.g_check_cell = [](FlexGrid& grid, QString& text) {
        g_check_cell(grid, text, list_settings());
    };
    hooks.clean_paste_text = clean_paste_text;
    hooks.check_cell_value = [](const QString& header, const QString& text) {
        return check_cell_value(header, text, list_settings());
    };
    hooks.check_frequency = [](const QString& text) {
        QString entry = text;
        return check_frequency(entry, list_settings());
    };
    shell().hooks.valideer = valideer_procedure;
}
