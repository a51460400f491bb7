#pragma once
// What the shell is given by the composition root: the sessions its commands, procedures and
// main window read and change, and the shell's own state that lives as long as they do.

struct GridHeaders;
struct CommandRegistry;
struct ListSession;
struct RootOverride;
struct SessionClaim;
struct ShellState;
struct SinkState;
struct SplashState;
struct WindowRegistry;
class SettingsStore;

// The lists the main window shows and edits, the shell's state (the selection, the folders,
// the browser, the hooks), the grids' headers, the settings kept between runs, and the
// shell's own parts: the folder roots in force, the session folder's lock, the main window's
// list-file sink and the splash window, and the windows and commands the program registered by
// name.
struct ShellSessions {
    ListSession& list;
    ShellState& shell;
    GridHeaders& grid_headers;
    SettingsStore& settings;
    RootOverride& roots;
    SessionClaim& claim;
    SinkState& sink;
    SplashState& splash;
    WindowRegistry& windows;
    CommandRegistry& commands;
};
