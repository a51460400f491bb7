#pragma once
// The shell sessions of the running test by name (see test_sessions.h): the shell's state, its
// window registry and commands, the store procedures its menus run, and the browser's entries,
// each on the fixture's sessions.

#include <QString>
#include <QStringList>
#include <functional>

#include "browser/browser_state.h"
#include "shell/menus.h"
#include "shell/paths.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "support/test_sessions.h"

class mdi_editor_patrol;
struct TreeNode;

ShellState& shell();
// The main window of the fixture's shell, when one exists.
mdi_editor_patrol* main_window();
void trace(const QString& line);

void register_window(const QString& name, const WindowHandler& handler);
bool window_registered(const QString& name);
QStringList registered_windows();
bool show_window(const QString& name, bool modal);
void unload_window(const QString& name);
void unload_all_windows();

void register_command(const QString& menu, const QString& caption, const MenuHandler& handler);
bool has_command(const QString& menu, const QString& caption);
bool run_command(const QString& menu, const QString& caption, int index = 0);
void clear_commands();

// The folder roots of the fixture's sessions.
void set_folder_roots(const FolderRoots& roots);

void Command12_Click();
void command10_Click();
void goto_def();
void create_browser_tree(const QString& mode = QString());
void valideer();
void open_quick_key_manager();

BrowserState& browser();
void update_browser_fav();
void TreeView2_NodeClick(TreeNode* node);
