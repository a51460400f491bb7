#include "browser/browser_popup.h"

#include <QFile>

#include "browser/browser_state.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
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

Selection& labels() {
    return shell().labels;
}
int current_system() {
    return list_settings().current_system;
}
void mark_unsaved() {
    list_settings().unsaved_changes = 1;
}

void copy_system() {
    if (current_system() < 1) return;
    Command12_Click();
    store().clip_system = current_system();
}

void copy_department() {
    if (current_system() < 1) return;
    if (labels().Label16 != QStringLiteral("GROUP")) {
        msg_box(QStringLiteral("please select a group/department to copy"));
        return;
    }
    Command12_Click();
    store().clip_system = current_system();
    store().clip_group = label_number(labels().Label21);
}

void copy_site() {
    if (current_system() < 1) return;
    if (labels().Label16 != QStringLiteral("SITE")) {
        msg_box(QStringLiteral("please select a site to copy"));
        return;
    }
    store().clip_system = current_system();
    store().clip_site = label_number(labels().Label19);
}

void paste_system_here() {
    const int list = label_number(labels().Label8);
    Command12_Click();
    paste_system(store().tv_data, store().clip_system, list, list_settings(), store(),
                 list_tables());
    create_browser_tree();
    mark_unsaved();
}

// Pastes a department or a site into the selected system, then shows that system again.
template <typename Paste>
void paste_into_system(Paste paste) {
    StoreState& st = store();
    if (current_system() < 1 || st.clip_system < 1) return;
    mark_unsaved();
    Command12_Click();
    paste();
    create_browser_tree();
    if (shell().hooks.show_system) shell().hooks.show_system();
}

void delete_department() {
    if (labels().Label16 != QStringLiteral("GROUP")) {
        msg_box(QStringLiteral("please select a group/department to delete."));
        return;
    }
    Command12_Click();
    const int s = current_system();
    const int g = label_number(labels().Label21);
    remove_node(store().tv_data, group_key(s, g));
    const QString file = group_file_path(s, g, list_settings().temp_folder);
    if (!file.isEmpty() && QFile::exists(file)) QFile::remove(file);
    store().group_table.set_row(s, g, {});
    mark_unsaved();
    goto_def();
}

void delete_site() {
    if (labels().Label16 != QStringLiteral("SITE")) {
        msg_box(QStringLiteral("please select a site to delete."));
        return;
    }
    if (browser().hooks.site_command) browser().hooks.site_command(3);
    create_browser_tree();
    mark_unsaved();
}

}  // namespace

void register_browser_popup() {
    register_command(kPopup, "Copy System", [](int) { copy_system(); });
    register_command(kPopup, "Copy Department", [](int) { copy_department(); });
    register_command(kPopup, "Copy Site", [](int) { copy_site(); });
    register_command(kPopup, "Paste System", [](int) { paste_system_here(); });
    register_command(kPopup, "Paste Department", [](int) {
        paste_into_system([] {
            StoreState& st = store();
            paste_group(st.tv_data, st.clip_system, current_system(), st.clip_group,
                        list_settings(), st);
        });
    });
    register_command(kPopup, "Paste Site", [](int) {
        paste_into_system([] {
            StoreState& st = store();
            paste_site(st.tv_data, st.clip_system, current_system(), st.clip_site, list_settings(),
                       st.system_table);
        });
    });
    register_command(kPopup, "Delete Department", [](int) { delete_department(); });
    register_command(kPopup, "Edit Departments",
                     [](int) { show_window(QStringLiteral("frm_mdi_editor.Command4"), true); });
    register_command(kPopup, "Delete Site", [](int) { delete_site(); });
    // Deleting the selected system and closing the selected list are the File menu's "Close
    // System" and "Close HPD File": same question, same steps.
    register_command(kPopup, "Delete System", [](int) { file_close_system(document()); });
    register_command(kPopup, "Delete Multiple Systems", [](int) {
        Command12_Click();
        show_window(QStringLiteral("frm_system_selector"), true);
    });
    register_command(kPopup, "Close HPD File", [](int) { file_close_list(document()); });
}

void mnu_ppop_tree_Click(int index) {
    const auto& items = browser_popup_menu().children;
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    run_command(kPopup, items[index].caption, index);
}
