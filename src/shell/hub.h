#pragma once
// Procedures of the main window that reset the selection after the store changed.

struct ShellSessions;
struct ShellState;

// Rebuilds the browser and clears the selection: no system, site, department or list is
// held any more, so the next selection commits nothing.
void goto_def_procedure(const ShellSessions& s);
// Returns the store and every table that mirrors it to their state right after start-up.
void init_all_procedure(const ShellSessions& s);
// The hundred system quick-key flags, all on (also the window's load).
void init_qkey_flags(ShellState& s);

// Installs the main window's own procedures into the store's hooks.
void install_hub_procedures(const ShellSessions& s);
