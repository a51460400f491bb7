#pragma once

// Registers the location editor (under its three openings) and the geocoding lookup.

#include <QPointer>

#include "editors/editor_sessions.h"

struct ShellState;
class SettingsStore;
struct ListSession;
class frm_gpslookup;

// The lookup while it is open, nullptr when it is not: one at a time.
struct GpsWindows {
    QPointer<frm_gpslookup> lookup;
};

// The windows read the shell's default position, the settings and the list session's folders,
// and mark its current system changed; they read and write the editors' GPS target and
// clipboard, the Setup menu's openings aim at the site editor, and the open lookup is kept in
// windows.
struct GpsSessions {
    ShellState& shell;
    SettingsStore& settings;
    ListSession& list;
    EditorSessions editors;
    GpsWindows& windows;
};

void install_gps(const GpsSessions& s);
