#pragma once
// Saving every system of the store as a system text file of its own.

#include <QStringList>

struct EditorSessions;
struct FileWriteError;

// Commits the open editors, then saves each system of es, each to a file of its own named
// after the system ("Airports.qxf", "Airports_2.qxf", ...); "Done saving" when every file was
// written, else a message box naming every system not written, its file and why.
void quick_save(const EditorSessions& es);
// Saves one system; false, with the reason in error (when given), when its file could not be
// written.
bool save_system(const EditorSessions& es, int system, FileWriteError* error = nullptr);
