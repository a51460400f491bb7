/*
 * Forwards each call to the function of the same name that takes its sessions explicitly, filling
 * in the running test's sessions or store. The two overloads differ in their parameters, so a
 * forwarder reaches the explicit one and does not call itself. Nothing is cached: the sessions are
 * looked up on every call, so a test that swaps in a fresh program is served from the new one at
 * once.
 */
#include "support/test_sessions_shell.h"

#include "app/program_sessions.h"
#include "browser/browser_sessions.h"
#include "browser/browser_tree.h"
#include "browser/node_click.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_sessions.h"
#include "shell/store_calls.h"

ShellState& shell() {
    return test_sessions().shell;
}

mdi_editor_patrol* main_window() {
    // The inner call takes a ShellState, which selects the explicit overload; without the argument
    // this would recurse without end.
    return main_window(shell());
}

void trace(const QString& line) {
    trace(shell(), line);
}

void register_window(const QString& name, const WindowHandler& handler) {
    register_window(test_sessions().windows, name, handler);
}

bool window_registered(const QString& name) {
    return window_registered(test_sessions().windows, name);
}

QStringList registered_windows() {
    return registered_windows(test_sessions().windows);
}

bool show_window(const QString& name, bool modal) {
    return show_window(test_sessions().windows, name, modal);
}

void unload_window(const QString& name) {
    unload_window(test_sessions().windows, name);
}

void unload_all_windows() {
    unload_all_windows(test_sessions().windows);
}

void register_command(const QString& menu, const QString& caption, const MenuHandler& handler) {
    register_command(test_sessions().commands, menu, caption, handler);
}

bool has_command(const QString& menu, const QString& caption) {
    return has_command(test_sessions().commands, menu, caption);
}

bool run_command(const QString& menu, const QString& caption, int index) {
    // A command needs two sessions: the registry to find it by menu and caption, and the shell it
    // runs against.
    return run_command(test_sessions().commands, shell(), menu, caption, index);
}

void clear_commands() {
    clear_commands(test_sessions().commands);
}

void set_folder_roots(const FolderRoots& roots) {
    set_folder_roots(test_sessions().folder_roots, roots);
}

void Command12_Click() {
    Command12_Click(store());
}

void command10_Click() {
    command10_Click(store());
}

void goto_def() {
    goto_def(store());
}

void create_browser_tree(const QString& mode) {
    create_browser_tree(store(), mode);
}

void valideer() {
    valideer(shell());
}

void open_quick_key_manager() {
    // The window registry goes along with the store because opening the manager involves both.
    open_quick_key_manager(store(), test_sessions().windows);
}

BrowserState& browser() {
    return test_sessions().browser;
}

void update_browser_fav() {
    // The browser's entries take a bundle of sessions, which is made from the fixture's sessions
    // anew for each call.
    update_browser_fav(browser_sessions(test_sessions()));
}

void TreeView2_NodeClick(TreeNode* node) {
    TreeView2_NodeClick(browser_sessions(test_sessions()), node);
}
