#pragma once
// What the grid engine's installs are given by the composition root: the sessions the
// engine's checks and commands read and change.

struct GridHeaders;
struct GridState;
struct ListSession;
struct ShellState;

// The list session (the settings the checks read, the list files whose unit-ID grid the
// engine bands), the shell's state (its hooks), the grid headers (the tag column's name) and
// the engine's own state (the current grid, the installed checks, the text Edit menu's box).
struct GridSessions {
    ListSession& list;
    ShellState& shell;
    GridHeaders& grid_headers;
    GridState& grid;
};
