#pragma once
// The favorites browser (TreeView2) rebuilt from the open lists and the store. The program
// calls it through create_browser_tree after every command that changes the store's shape.

#include <QString>

struct BrowserSessions;

// Rebuilds the browser: list nodes, then each system under the list its record names, with
// its sites, unit IDs and departments. Refills the department and system-name tables on the
// way; keeps the expanded nodes and the selection; never changes the store. A mode of "qk"
// or "qku" lists systems by quick key; any other mode follows the Sort menu.
void rebuild_browser_tree(const BrowserSessions& s, const QString& mode);

// Refreshes the captions of the list nodes from the list table (after the list editor stored).
void update_browser_fav(const BrowserSessions& s);

// Appends a line to "tree_error.txt" in the data folder; a rebuild never stops on an error.
void log_tree_error(const QString& folder, const QString& text);
