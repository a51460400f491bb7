#pragma once
// The browser's Sort menu: "No Sort", "Sort By Name", "Sort By SystemType", "Sort By QuickKey".
// The choice is the shell's tree-sort setting, so it is saved at exit and restored at start.

#include <QString>
#include <QStringList>

struct ShellState;
struct StoreState;

// The Sort menu's captions, by the index the setting stores.
const QStringList& tree_sort_captions();
// Stores the choice in shell, commits the open editors of store and rebuilds the browser in it.
void choose_tree_sort(ShellState& shell, StoreState& store, int index);
// Puts the check mark of the main window's Sort menu on the chosen item only.
void show_tree_sort_checks(const ShellState& shell);
