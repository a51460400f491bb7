#pragma once
// The store procedures the main window's commands run, each doing nothing until the
// subsystem that owns it has set it.

#include <QString>

void Command12_Click();
void command10_Click();
void goto_def();
void create_browser_tree(const QString& mode = QString());
void valideer();
