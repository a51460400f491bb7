/*
 * Carries out the browser's popup commands on whatever is selected. Copying records only the
 * numbers of the system, department or site, and pasting hands those numbers to the store's paste
 * functions. Commands that change the store then mark the affected system as changed, but only
 * when something was really added or removed. The selection comes from the current numbers in the
 * list settings and from the shell's labels, where Label16 tells the kind of node.
 */
#include "browser/browser_popup.h"

#include <QFile>

#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_session.h"
#include "listfiles/record_changes.h"
#include "platform/prompter.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/copy_paste.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"

namespace {

const QString kPopup = QStringLiteral("mnu_ppop_tree");

void copy_system(const BrowserSessions& s) {
    // Numbers below 1 mean that no system is selected; reset_for_empty_store sets 0.
    if (s.list.settings.current_system < 1) return;
    // Stores the open editors first, so that the record behind the copied number holds what the
    // user has typed.
    Command12_Click(s.list.store);
    s.list.store.clip_system = s.list.settings.current_system;
}

void copy_department(const BrowserSessions& s) {
    if (s.list.settings.current_system < 1) return;
    if (s.shell.labels.Label16 != QStringLiteral("GROUP")) {
        msg_box(QStringLiteral("please select a group/department to copy"));
        return;
    }
    Command12_Click(s.list.store);
    // Both numbers are needed, since a department number is only unique within its system.
    s.list.store.clip_system = s.list.settings.current_system;
    s.list.store.clip_group = label_number(s.shell.labels.Label21);
}

void copy_site(const BrowserSessions& s) {
    if (s.list.settings.current_system < 1) return;
    if (s.shell.labels.Label16 != QStringLiteral("SITE")) {
        msg_box(QStringLiteral("please select a site to copy"));
        return;
    }
    s.list.store.clip_system = s.list.settings.current_system;
    s.list.store.clip_site = label_number(s.shell.labels.Label19);
}

void paste_system_here(const BrowserSessions& s) {
    // The target list is read before the editors are stored and the tree is rebuilt, so it is the
    // one that was selected when the command was chosen.
    const int list = label_number(s.shell.labels.Label8);
    Command12_Click(s.list.store);
    StoreState& st = s.list.store;
    const int pasted =
        paste_system(st.tv_data, st.clip_system, list, s.list.settings, st, s.list.lists);
    create_browser_tree(s.list.store);
    // A new system's number must be above 0 to count as pasted, unlike paste_into_system, where 0
    // also counts as a new department or site.
    if (pasted > 0) mark_records_changed(s.list.document(), {pasted});
}

// Pastes a department or a site into the selected system, then shows that system again.
// paste gives the new number, or -1 when it added nothing.
template <typename Paste>
void paste_into_system(const BrowserSessions& s, Paste paste) {
    const int system = s.list.settings.current_system;
    // Needs both a target system and an earlier copy; without either, nothing is stored, rebuilt
    // or marked.
    if (system < 1 || s.list.store.clip_system < 1) return;
    Command12_Click(s.list.store);
    // paste has to run after the editors are stored and before the rebuild, so that the new node
    // shows up in the browser.
    const bool pasted = paste() >= 0;
    create_browser_tree(s.list.store);
    if (pasted) mark_records_changed(s.list.document(), {system});
    if (s.shell.hooks.show_system) s.shell.hooks.show_system();
}

void delete_department(const BrowserSessions& s) {
    if (s.shell.labels.Label16 != QStringLiteral("GROUP")) {
        msg_box(QStringLiteral("please select a group/department to delete."));
        return;
    }
    Command12_Click(s.list.store);
    ListSettings& p = s.list.settings;
    StoreState& st = s.list.store;
    const int system = p.current_system;
    // The department comes from the label, the system from the settings; together they make the
    // node key, the file path and the table row below, so all three removals concern the same
    // department.
    const int g = label_number(s.shell.labels.Label21);
    // A second Delete before another click finds the department gone: nothing changes then.
    const bool was_there = st.tv_data.contains(group_key(system, g));
    remove_node(st.tv_data, group_key(system, g));
    // The department also has a file in the temp folder, which removing the node does not touch.
    // An empty path means there is no file to look for.
    const QString file = group_file_path(system, g, p.temp_folder);
    if (!file.isEmpty() && QFile::exists(file)) QFile::remove(file);
    // Empties the row in the table other windows read, so that they stop seeing the department
    // without waiting for the next rebuild to refill it.
    st.group_table.set_row(system, g, {});
    goto_def(s.list.store);
    if (was_there) mark_records_changed(s.list.document(), {system});
}

void delete_site(const BrowserSessions& s) {
    if (s.shell.labels.Label16 != QStringLiteral("SITE")) {
        msg_box(QStringLiteral("please select a site to delete."));
        return;
    }
    // The site editor asks first; only a site that is gone has changed its system.
    const ListSettings& p = s.list.settings;
    const int system = p.current_system;
    // The key is built before the delete command runs, so the check at the end asks about the same
    // site even if the selection has moved by then.
    const QString site = site_key(system, p.current_site);
    // A reference to the live tree, not a copy, so the two contains calls can give different
    // answers.
    const NodeTree& data = s.list.store.tv_data;
    const bool was_there = data.contains(site);
    // Command 3 of the site editor does the deleting. With no hook set the site stays, and the
    // check below then leaves the system unmarked.
    if (s.browser.hooks.site_command) s.browser.hooks.site_command(3);
    create_browser_tree(s.list.store);
    if (was_there && !data.contains(site)) mark_records_changed(s.list.document(), {system});
}

}  // namespace

void register_browser_popup(const BrowserSessions& s) {
    register_command(s.commands, kPopup, "Copy System", [s](int) { copy_system(s); });
    register_command(s.commands, kPopup, "Copy Department", [s](int) { copy_department(s); });
    register_command(s.commands, kPopup, "Copy Site", [s](int) { copy_site(s); });
    register_command(s.commands, kPopup, "Paste System", [s](int) { paste_system_here(s); });
    register_command(s.commands, kPopup, "Paste Department", [s](int) {
        // Capturing s by reference is enough here, because paste_into_system calls the lambda
        // before it returns.
        paste_into_system(s, [&s] {
            StoreState& st = s.list.store;
            return paste_group(st.tv_data, st.clip_system, s.list.settings.current_system,
                               st.clip_group, s.list.settings, st);
        });
    });
    register_command(s.commands, kPopup, "Paste Site", [s](int) {
        // Same path as for a department, except that paste_site is given the system table where
        // paste_group is given the whole store state.
        paste_into_system(s, [&s] {
            StoreState& st = s.list.store;
            return paste_site(st.tv_data, st.clip_system, s.list.settings.current_system,
                              st.clip_site, s.list.settings, st.system_table);
        });
    });
    register_command(s.commands, kPopup, "Delete Department", [s](int) { delete_department(s); });
    register_command(s.commands, kPopup, "Edit Departments", [s](int) {
        show_window(s.windows, QStringLiteral("frm_mdi_editor.Command4"), true);
    });
    register_command(s.commands, kPopup, "Delete Site", [s](int) { delete_site(s); });
    // Deleting the selected system and closing the selected list are the File menu's "Close
    // System" and "Close HPD File": same question, same steps.
    register_command(s.commands, kPopup, "Delete System",
                     [s](int) { file_close_system(s.list.document()); });
    register_command(s.commands, kPopup, "Delete Multiple Systems", [s](int) {
        // The editors are stored before the selector opens, so it starts from up-to-date records.
        Command12_Click(s.list.store);
        show_window(s.windows, QStringLiteral("frm_system_selector"), true);
    });
    register_command(s.commands, kPopup, "Close HPD File",
                     [s](int) { file_close_list(s.list.document()); });
}

void mnu_ppop_tree_Click(const BrowserSessions& s, int index) {
    const auto& items = browser_popup_menu().children;
    // The index is checked before use because it picks directly from the menu's items; the caption
    // found there then selects the command.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    run_command(s.commands, s.shell, kPopup, items[index].caption, index);
}
