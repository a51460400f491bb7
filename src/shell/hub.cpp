#include "shell/hub.h"

#include "core/program.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/store_state.h"

void goto_def_procedure() {
    create_browser_tree();
    ShellState& s = shell();
    s.labels.Label8 = QStringLiteral("-1");
    if (store().tv_data.empty()) return;
    Program& p = program();
    s.edit_fav_list = 0;
    s.edit_system = 0;
    s.edit_site = 0;
    p.current_system = 0;
    p.current_group = 0;
    p.current_site = 0;
    s.selected_node_key.clear();
    if (s.hooks.show_system) s.hooks.show_system();
    if (s.hooks.hide_forms) s.hooks.hide_forms();
}

void install_hub_procedures() { store().hooks.goto_def = goto_def_procedure; }
