#pragma once
// The main window's settings: read when the program starts, written when it closes.

// Serial port, the 50 options, update check, tree sort, GPS defaults and splitter.
void read_settings();
// The same values, plus the window placement when a main window exists.
void save_settings();
// The options and the update check: what the settings dialog shows, saved at once.
void save_options();

// Window placement in twips under the root key.
void restore_window_placement();
void save_window_placement();
