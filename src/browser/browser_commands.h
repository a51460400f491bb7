#pragma once
// Wires the browser into the program: the store's rebuild and the main window's node click
// become the browser's, and the Browser, Add and popup menus get their commands.

struct BrowserSessions;

// The browser works on s: its commands and hooks hold it for the program's run.
void install_browser(const BrowserSessions& s);
