#pragma once
// The HTML page of the department grid the department editor shows, and the menu command
// that asks for its file.

#include <QString>

struct PrintSessions;

// Writes the grid shown in the department editor (the talkgroup grid when both kinds are
// current) as a page at path, headed by the department selected in the browser. No grid: a message,
// nothing written. An empty path or one without ".": nothing. A failed write: a message naming the
// file; the old file stays.
void export_grid_html(const PrintSessions& ps, const QString& path, int system);

// File > HTML > "Create HTML of Group"; its menu command stores the open editors first.
void create_html_of_group(const PrintSessions& ps);
