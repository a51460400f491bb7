#pragma once

// Registers the location editor (under its three openings) and the geocoding lookup.
struct ShellState;
class SettingsStore;
struct ListSession;

// The windows read the shell's default position, the settings and the list session's folders,
// and mark its current system changed.
void install_gps(ShellState& shell, SettingsStore& settings, ListSession& list);
