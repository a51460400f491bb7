/*
 * Forwards commands of the main window to hooks in the store and shell state, so callers need not
 * know which subsystem answers. The two compound calls add an order to this: editors are committed
 * before anything reads the store.
 */
#include "shell/store_calls.h"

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

void open_quick_key_manager(StoreState& st, const WindowRegistry& windows) {
    command10_Click(st);
    // Modal, so the rebuild below waits until the window closes. It also runs when no such window
    // is registered, as the result is not looked at.
    show_window(windows, QStringLiteral("frm_qkview"), true);
    goto_def(st);
}

void open_quick_key_manager(const ShellSessions& s) {
    open_quick_key_manager(s.list.store, s.windows);
}

void register_export_command(CommandRegistry& commands, StoreState& st, const QString& menu,
                             const QString& caption, const std::function<void(int index)>& write) {
    // The store is captured by reference and must outlive the registry; the writer is copied.
    register_command(commands, menu, caption, [&st, write](int index) {
        Command12_Click(st);
        write(index);
    });
}
