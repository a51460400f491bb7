#pragma once
// The store procedures the main window's commands run, each doing nothing until the
// subsystem that owns it has set it.

#include <QString>

void Command12_Click();
void command10_Click();
void goto_def();
void create_browser_tree(const QString& mode = QString());
void valideer();
// The quick-key layout window as every opener shows it: the open editors are stored first, so
// the window shows their keys and no editor stores a stale key over a new one afterwards;
// the browser is rebuilt after it closes.
void open_quick_key_manager();
