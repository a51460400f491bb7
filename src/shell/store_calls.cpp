#include "shell/store_calls.h"

#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "store/store_state.h"

void Command12_Click() {
    if (store().hooks.commit) store().hooks.commit();
}

void command10_Click() {
    if (store().hooks.commit_all) store().hooks.commit_all();
}

void goto_def() {
    if (store().hooks.goto_def) store().hooks.goto_def();
}

void create_browser_tree(const QString& mode) {
    if (store().hooks.create_browser_tree) store().hooks.create_browser_tree(mode);
}

void valideer() {
    if (shell().hooks.valideer) shell().hooks.valideer();
}

void open_quick_key_manager() {
    command10_Click();
    show_window(QStringLiteral("frm_qkview"), true);
    goto_def();
}

void register_export_command(const QString& menu, const QString& caption,
                             const std::function<void(int index)>& write) {
    register_command(menu, caption, [write](int index) {
        Command12_Click();
        write(index);
    });
}
