#pragma once
// The find subsystem's windows as the shell reaches them by name.

#include <QPointer>

#include "find/find_state.h"

class frm_find;
class frm_find_enh;
struct GridState;
struct ListSession;
struct ShellState;
struct WindowRegistry;

// The find windows' program-wide state: the window of each kind that is open, and the stop
// flag the enhanced window's search watches.
struct FindWindows {
    QPointer<frm_find> find;
    QPointer<frm_find_enh> enhanced;
    FindState state;
};

// What the find windows read: the list session they search and change, the shell's state
// (the tag column's caption, the search the Options menu chose, the editor in use, the cell
// entry suppressed while a grid is banded), the grid
// engine's state (which channel and talkgroup grid is current) and their own state.
struct FindSessions {
    ListSession& list;
    ShellState& shell;
    const GridState& grid;
    FindWindows& windows;
    // The program's windows by name, which the find windows are registered among.
    WindowRegistry& registry;
};

// Registers "frm_find" and "frm_find_enh", which open on the sessions s.
void install_find(const FindSessions& s);
