#pragma once
// The Add menu: a new list, the systems of every type, a channel row, a site, a department,
// and a fresh start.

struct BrowserSessions;

// Runs the Add menu item at index, chosen by its caption, among the commands of s (the site
// editor's "Add Site" runs item 18 this way).
void mnu_add1_Click(const BrowserSessions& s, int index);
// Gives every Add menu caption its command, working on s.
void register_add_menu(const BrowserSessions& s);
