#pragma once
// The store procedures the main window's commands run, each doing nothing until the
// subsystem that owns it has set it.

#include <QString>
#include <functional>

struct CommandRegistry;
struct ShellSessions;
struct ShellState;
struct StoreState;
struct WindowRegistry;

// Stores the open editors (the store's commit hook).
void Command12_Click(StoreState& store);
// The same, storing the site editor also while no site is selected.
void command10_Click(StoreState& store);
void goto_def(StoreState& store);  // rebuilds the browser and resets the selection
void create_browser_tree(StoreState& store, const QString& mode = QString());
// Checks the editor's grids, one message for the cells it could not read.
void valideer(const ShellState& shell);
// The quick-key layout window as every opener shows it: the open editors are stored first, so
// the window shows their keys and no editor stores a stale key over a new one afterwards;
// the browser is rebuilt after it closes.
void open_quick_key_manager(StoreState& store, const WindowRegistry& windows);
void open_quick_key_manager(const ShellSessions& s);
// Registers among commands a command that writes store out (an export, a page, a print): the
// open editors are stored first, so the file holds what they show and not the store's last
// commit.
void register_export_command(CommandRegistry& commands, StoreState& store, const QString& menu,
                             const QString& caption, const std::function<void(int index)>& write);
