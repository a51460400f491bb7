#pragma once
// The browser's Sort menu: "No Sort", "Sort By Name", "Sort By SystemType", "Sort By QuickKey".
// The choice is the shell's tree-sort setting, so it is saved at exit and restored at start.

#include <QString>
#include <QStringList>

// The Sort menu's captions, by the index the setting stores.
const QStringList& tree_sort_captions();
// Stores the choice, commits the open editors and rebuilds the browser in it.
void choose_tree_sort(int index);
// Puts the check mark on the chosen item only.
void show_tree_sort_checks();
