#include "rr/other_models_ui/install_rr_other_models.h"

#include "core_ui/program.h"
#include "listfiles_ui/program_session.h"
#include "rr/client_ui/rr_program_session.h"
#include "rr/import_ui/import_window_state.h"
#include "rr/other_models/import_command.h"
#include "rr/other_models_ui/editor_binding.h"
#include "store/list_tables.h"
#include "store/store_state.h"

OtherModelTables& other_model_tables() {
    return held_session<OtherModelTables>();
}

void install_rr_other_models() {
    import_window_hooks().Command2_Click = [](ImportSelection& s) {
        const ModelValues m = current_model_values();
        EditorMembers w;
        bind_editor_members(w);
        ImportRun run{rr_session(), {}};
        ImportContext c{s,  m, w, other_model_tables(), {list_settings(), store(), list_tables()},
                        run};
        other_models::Command2_Click(c, default_builders());
    };
}
