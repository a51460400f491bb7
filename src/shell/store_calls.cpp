#include "shell/store_calls.h"

#include "core_ui/program.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "store/store_state.h"

void Command12_Click(StoreState& st) {
    if (st.hooks.commit) st.hooks.commit();
}

void command10_Click(StoreState& st) {
    if (st.hooks.commit_all) st.hooks.commit_all();
}

void goto_def(StoreState& st) {
    if (st.hooks.goto_def) st.hooks.goto_def();
}

void create_browser_tree(StoreState& st, const QString& mode) {
    if (st.hooks.create_browser_tree) st.hooks.create_browser_tree(mode);
}

void valideer(const ShellState& s) {
    if (s.hooks.valideer) s.hooks.valideer();
}

void open_quick_key_manager(const ShellSessions& s) {
    command10_Click(s.list.store);
    show_window(s.windows, QStringLiteral("frm_qkview"), true);
    goto_def(s.list.store);
}

// For the callers not yet given the sessions.
void Command12_Click() {
    Command12_Click(held_session<ListSession>().store);
}

// For the callers not yet given the sessions.
void command10_Click() {
    command10_Click(held_session<ListSession>().store);
}

// For the callers not yet given the sessions.
void goto_def() {
    goto_def(held_session<ListSession>().store);
}

// For the callers not yet given the sessions.
void create_browser_tree(const QString& mode) {
    create_browser_tree(held_session<ListSession>().store, mode);
}

// For the callers not yet given the sessions.
void valideer() {
    valideer(shell());
}

// For the callers not yet given the sessions.
void open_quick_key_manager() {
    command10_Click();
    show_window(QStringLiteral("frm_qkview"), true);
    goto_def();
}

void register_export_command(CommandRegistry& commands, StoreState& st, const QString& menu,
                             const QString& caption, const std::function<void(int index)>& write) {
    register_command(commands, menu, caption, [&st, write](int index) {
        Command12_Click(st);
        write(index);
    });
}

// For the callers not yet given the sessions.
void register_export_command(const QString& menu, const QString& caption,
                             const std::function<void(int index)>& write) {
    register_command(menu, caption, [write](int index) {
        Command12_Click();
        write(index);
    });
}
