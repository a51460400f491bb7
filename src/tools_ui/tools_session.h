#pragma once
// What the channel-list tools' windows read and keep, as the composition root hands it to them.

#include <QPointer>

#include "editors/editor_sessions.h"

class frm_calc;
class SettingsStore;
struct GridHeaders;
struct GridState;
struct ListSession;
struct ShellState;

// The tools' window slots, one set a program: the converter is shown once at a time.
struct ToolsWindows {
    QPointer<frm_calc> calc;
};

// What the tools' windows read: the lists, the shell's state (the banks easy fill spans, the
// justify window's mode), the grid headers (the tone column easy fill writes), the settings
// store (the department names kept for the set-up), the tools' own window slots, the grid
// engine's state (the bank easy fill fills) and the editors (the department editor the set-up
// of departments reads and refreshes, the site editor a band plan goes into).
struct ToolsSessions {
    ListSession& list;
    ShellState& shell;
    const GridHeaders& grid_headers;
    SettingsStore& settings;
    ToolsWindows& windows;
    const GridState& grid;
    EditorSessions editors;
};
