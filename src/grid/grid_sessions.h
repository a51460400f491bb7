#pragma once
// What the grid engine's installs are given by the composition root: the sessions the
// engine's checks, commands and handlers read and change.

class MainWindowGridHost;
struct BulkFieldState;
struct CommandRegistry;
struct GridHeaders;
struct GridState;
struct ListSession;
struct ShellState;
struct WindowRegistry;

// The list session (the settings the checks read, the list files whose unit-ID grid the
// engine bands), the shell's state (its hooks, the windows the engine works in), the grid
// headers (the tag column's name), the engine's own state (the current grid, the installed
// checks, the text Edit menu's box), the bulk-edit field values, and what carries the
// engine's decisions to the main window.
struct GridSessions {
    ListSession& list;
    ShellState& shell;
    GridHeaders& grid_headers;
    GridState& grid;
    BulkFieldState& bulk_fields;
    MainWindowGridHost& main_host;
    WindowRegistry& windows;
    CommandRegistry& commands;
};
