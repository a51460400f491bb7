/*
 * Resets the selection and the tables that depend on the store. One procedure rebuilds the browser
 * and drops the selection while keeping the data; the other empties the data as well. Both are
 * installed as hooks of the store and reach the windows through the shell's optional hooks.
 */
#include "shell/hub.h"

#include <QLabel>

#include "listfiles/list_file_state.h"
#include "listfiles/list_session.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "store/store_state.h"

void init_qkey_flags(ShellState& s) {
    s.sys_qkey_flags = QuickKeyFlags::all(true);
}

namespace {

// With the selection reset no system owns the department grids any more.
void empty_department_grids(const ShellState& s) {
    // The hook is optional, so it is tested before the call.
    if (s.hooks.empty_department_grids) s.hooks.empty_department_grids();
}

}  // namespace

void goto_def_procedure(const ShellSessions& given) {
    create_browser_tree(given.list.store);
    ShellState& s = given.shell;
    empty_department_grids(s);
    s.labels.Label8 = QStringLiteral("-1");
    // With an empty store the reset ends here, and the selection numbers and the forms are left as
    // they are.
    if (given.list.store.tv_data.empty()) return;
    ListSettings& p = given.list.settings;
    s.edit_fav_list = 0;
    s.edit_system = 0;
    s.edit_site = 0;
    p.current_system = 0;
    p.current_group = 0;
    p.current_site = 0;
    s.selected_node_key.clear();
    // Runs after the numbers and the key are cleared, so the hook finds no selection.
    if (s.hooks.show_system) s.hooks.show_system();
    if (s.hooks.hide_forms) s.hooks.hide_forms();
}

void init_all_procedure(const ShellSessions& given) {
    ListSettings& p = given.list.settings;
    ShellState& s = given.shell;
    StoreState& st = given.list.store;
    ListTables& lists = given.list.lists;

    s.edit_system = -1;
    p.current_system = 0;
    p.current_group = 0;
    p.current_fav_list = 0;
    p.current_site = 0;
    s.edit_fav_list = 0;
    lists.last_list_path.clear();
    s.current_file.clear();
    clear_tree(st.tv_data);
    clear_tree(s.TreeView2);
    for (QString* l : {&s.labels.Label21, &s.labels.Label20, &s.labels.Label7, &s.labels.Label24,
                       &s.labels.Label8})
        *l = QStringLiteral("-1");
    s.selected_node_key.clear();
    if (s.hooks.hide_forms) s.hooks.hide_forms();
    empty_department_grids(s);
    // There may be no main window, so each use of it below is guarded.
    mdi_editor_patrol* w = main_window(s);
    if (w) {
        w->clear_selection_labels();
        w->enable_unit_id_commands(false);
    }
    // The profile lines and the records each list kept before its first system go too.
    forget_list_files(given.list.files, -1);
    init_qkey_flags(s);
    lists.clear();
    p.system_changed.fill(0);
    st.system_table.clear();
    st.group_table.clear();
    if (w) {
        w->setWindowTitle(p.edition_name);
        w->set_status_panel(1, QStringLiteral("Ready"));
    }
    kill_tempies(QStringLiteral("all"), p.temp_folder);
}

void install_hub_procedures(const ShellSessions& s) {
    // The sessions are captured by copy, so the argument itself may go away, but the states it
    // refers to must outlive these hooks.
    s.list.store.hooks.goto_def = [s] { goto_def_procedure(s); };
    s.list.store.hooks.init_all = [s] { init_all_procedure(s); };
}
