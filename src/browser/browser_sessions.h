#pragma once
// What the browser is given by the composition root: the sessions it reads and changes.

struct BrowserState;
struct CommandRegistry;
struct ListSession;
struct ShellState;
struct WindowRegistry;

// The browser's sessions: the lists it shows and adds to (the store, the list tables, the
// selection numbers and the unsaved flag), the shell's state (the browser's tree, the
// selection labels, the Sort menu's choice, the main window's hooks), the browser's own
// hooks into the editors above it, and the windows and commands the program registered by
// name, which its menus open and run.
struct BrowserSessions {
    ListSession& list;
    ShellState& shell;
    BrowserState& browser;
    WindowRegistry& windows;
    CommandRegistry& commands;
};
