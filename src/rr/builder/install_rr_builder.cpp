/*
 * Stores a handler in the import window's hooks that forwards its selection.
 */
#include "rr/builder/install_rr_builder.h"

#include "rr/builder/import_command.h"
#include "rr/import/import_window_hooks.h"

void install_rr_builder() {
    import_window_hooks().Command2_Click = [](ImportSelection& s) { Command2_Click(s); };
}
