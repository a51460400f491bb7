#pragma once
// The print job of the running program, which the print menus and the HTML export work with.

#include "print/print_state.h"

struct ListSession;
struct ShellState;

// What the print menus and the HTML export read: the print job, the lists, and the browser's
// selection as the shell's labels show it.
struct PrintSessions {
    PrintState& print;
    ListSession& list;
    ShellState& shell;
};
