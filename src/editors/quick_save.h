#pragma once
// Saving every system of the store as a system text file of its own.

#include <QStringList>

struct EditorSessions;
struct FileWriteError;

// Commits the open editors, then saves each system of es; "Done saving" when every file was
// written, else a message box naming the first file that could not be written and why.
void quick_save(const EditorSessions& es);
// Saves one system; false, with the reason in error (when given), when its file could not be
// written.
bool save_system(const EditorSessions& es, int system, FileWriteError* error = nullptr);
