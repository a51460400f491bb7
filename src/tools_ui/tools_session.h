#pragma once
// What the channel-list tools' windows read and keep, as the composition root hands it to them.

#include <QPointer>

class frm_calc;
class SettingsStore;
struct GridHeaders;
struct ListSession;
struct ShellState;

// The tools' window slots, one set a program: the converter is shown once at a time.
struct ToolsWindows {
    QPointer<frm_calc> calc;
};

// What the tools' windows read: the lists, the shell's state (the banks easy fill spans, the
// justify window's mode), the grid headers (the tone column easy fill writes), the settings
// store (the department names kept for the set-up) and the tools' own window slots.
struct ToolsSessions {
    ListSession& list;
    ShellState& shell;
    const GridHeaders& grid_headers;
    SettingsStore& settings;
    ToolsWindows& windows;
};
