#pragma once
// Wires the browser into the program: the store's rebuild and the main window's node click
// become the browser's, and the Browser, Add and popup menus get their commands.

void install_browser();
