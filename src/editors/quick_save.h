#pragma once
// Saving every system of the store as a system text file of its own.

#include <QStringList>

// Commits the open editors, then saves each system; "Done saving" when every file was
// written.
void quick_save();
// Saves one system; false when its file could not be written.
bool save_system(int system);
// The paths written by the running quick save, in the order written (List4).
QStringList& quick_save_paths();
