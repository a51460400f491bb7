#pragma once
// The main window's settings: read when the program starts, written when it closes.

class SettingsStore;
struct ShellSessions;
struct ShellState;

// Serial port, the 50 options, update check, tree sort, GPS defaults and splitter.
void read_settings(const ShellSessions& s);
// The same values, plus the window placement when a main window exists.
void save_settings(const ShellSessions& s);
// The options and the update check: what the settings dialog shows, saved at once.
void save_options(const ShellSessions& s);

// The main window's placement in twips under the root key.
void restore_window_placement(const ShellState& shell, const SettingsStore& settings);
void save_window_placement(const ShellState& shell, SettingsStore& settings);
