/*
 * Makes each click on Import take the current model values, bind the editor then open and run the
 * default builders.
 */
#include "rr/other_models_ui/install_rr_other_models.h"

#include "rr/import_ui/import_window_state.h"
#include "rr/other_models/import_command.h"
#include "rr/other_models_ui/editor_binding.h"

void install_rr_other_models(const OtherModelsSessions& s, ImportWindowHooks& import_hooks) {
    // Captured by value, yet s holds references, so its sessions must outlive the hook.
    import_hooks.Command2_Click = [s](ImportSelection& selection) {
        const ModelValues m = current_model_values(s.to.settings, s.shell);
        EditorMembers w;
        bind_editor_members(w, s.grid);
        ImportRun run{s.rr, {}};
        ImportContext c{selection, m, w, s.tables, s.to, run};
        other_models::Command2_Click(c, default_builders());
    };
}
