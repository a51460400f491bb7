#pragma once
// The store procedures the main window's commands run, each doing nothing until the
// subsystem that owns it has set it.

#include <QString>
#include <functional>

void Command12_Click();  // Stores the open editors (the store's commit hook).
// The same, storing the site editor also while no site is selected.
void command10_Click();
void goto_def();  // rebuilds the browser and resets the selection
void create_browser_tree(const QString& mode = QString());
void valideer();  // checks the editor's grids, one message for the cells it could not read
// The quick-key layout window as every opener shows it: the open editors are stored first, so
// the window shows their keys and no editor stores a stale key over a new one afterwards;
// the browser is rebuilt after it closes.
void open_quick_key_manager();
// Registers a command that writes the store out (an export, a page, a print): the open editors
// are stored first, so the file holds what they show and not the store's last commit.
void register_export_command(const QString& menu, const QString& caption,
                             const std::function<void(int index)>& write);
