/*
 * Hands out the hooks kept in the program's held ImportWindowState.
 */
#include "rr/import_ui/import_window_state.h"

#include "core_ui/program.h"

ImportWindowHooks& import_window_hooks() {
    return held_session<ImportWindowState>().hooks;
}
