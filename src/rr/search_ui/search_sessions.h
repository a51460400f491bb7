#pragma once
// What the frequency search window reads, and its program-wide state.

#include <QPointer>

#include "rr/search/frequency_search.h"

class frm_rr_search;
class SettingsStore;
struct RrSession;
struct ShellState;
struct WindowRegistry;

// The search window that is open, and the intervals of its timers (tests shorten them).
struct RrSearchWindows {
    QPointer<frm_rr_search> window;
    RrSearchTimings timings;
};

// The web-service session the window logs in and searches with, the settings that hold the
// account, the service's address and the window's own values, the shell's state (its work
// folder) and the window's state.
struct RrSearchSessions {
    RrSession& rr;
    SettingsStore& settings;
    const ShellState& shell;
    RrSearchWindows& windows;
    // The program's windows by name: the search is registered there and opens the import window.
    WindowRegistry& registry;
};
