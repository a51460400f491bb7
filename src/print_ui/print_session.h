#pragma once
// The print job of the running program, which the print menus and the HTML export work with.

#include "editors/editor_sessions.h"
#include "print/print_state.h"

struct CommandRegistry;
struct GridState;
struct ListSession;
struct ShellState;

// What the print menus and the HTML export read: the print job, the lists, the browser's
// selection as the shell's labels show it, the grid engine's current grids, the commands the
// menus register in, and the editors whose department grids are printed and title the columns.
struct PrintSessions {
    PrintState& print;
    ListSession& list;
    ShellState& shell;
    GridState& grid;
    CommandRegistry& commands;
    EditorSessions editors;
};
