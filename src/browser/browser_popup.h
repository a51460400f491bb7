#pragma once
// The browser's popup menu: copy and paste of systems, departments and sites, deleting the
// selected department, site or system, and the department set-up.

struct BrowserSessions;

// Runs the popup item at index, chosen by its caption.
void mnu_ppop_tree_Click(int index);
// Gives every popup caption its command, working on s.
void register_browser_popup(const BrowserSessions& s);
