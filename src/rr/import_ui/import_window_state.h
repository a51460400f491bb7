#pragma once
// The import window's own program-wide state, which the composition root keeps among the
// program's sessions, and what the window is given to read and change.

#include <QPointer>

#include "rr/import/import_window_hooks.h"

class FrmImportRR;
class SettingsStore;
struct ListSettings;
struct RrSession;
struct ShellState;
struct WindowRegistry;

// The open window, the import command the record builders set, the timers' intervals and what
// the window asks of its surroundings: one of each per program.
struct ImportWindowState {
    QPointer<FrmImportRR> window;
    ImportWindowHooks hooks;
    ImportTimings timings;
    ImportSurroundings surroundings;
};

// What the window reads and changes: its own state, the web-service client's session, the list
// settings (the tag column's width and the edition, whose name its work folder takes) and the
// settings store the service's address and key are read from, and the shell's state (the main
// window the window belongs to).
struct ImportSessions {
    ImportWindowState& state;
    RrSession& rr;
    ListSettings& list_settings;
    SettingsStore& settings;
    const ShellState& shell;
    WindowRegistry& windows;
};
