#pragma once
// The commit-and-show cycle between the store and the five editors: a browser selection
// first stores what the editors hold for the previous selection, then loads and shows the
// editor of the new one. The commit commands store the open editors on demand.

struct EditorSessions;

// Hides the five editors.
void hide_forms(const EditorSessions& es);
// Shows editor n: 1 site, 3 system, 7 department, 8 unit IDs, 9 favorites list.
void laatzien(const EditorSessions& es, int n);
// Commit, then show, after the browser's node click set the selection labels.
void display_data(const EditorSessions& es);
// Stores the open editors before a save, print, import, copy, paste or structural change.
void Command12_Click_procedure(const EditorSessions& es);
// The same, storing the site editor also while no site is selected.
void command10_Click_procedure(const EditorSessions& es);
// Loads the system current_system into the system, unit-ID and department editors.
void Command11_Click(const EditorSessions& es);
// After a command rewrote records in the store, the editors show the store's texts of the
// system and the site they hold, so their next commit keeps the command's work.
void show_held_records(const EditorSessions& es);

// Creates the five editors once (the window's load).
void create_editors(const EditorSessions& es);
// Installs the cycle into the shell's and the store's hooks.
void install_commit_cycle(const EditorSessions& es);
