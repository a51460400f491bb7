#pragma once
// The browser's popup menu: copy and paste of systems, departments and sites, deleting the
// selected department, site or system, and the department set-up.

struct BrowserSessions;

// Runs the popup item at index, chosen by its caption, among the commands of s.
void mnu_ppop_tree_Click(const BrowserSessions& s, int index);
// Gives every popup caption its command, working on s.
void register_browser_popup(const BrowserSessions& s);
