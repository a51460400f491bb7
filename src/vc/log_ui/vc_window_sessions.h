#pragma once
// What a virtual-control window reads of the program: the hit-log session the windows share,
// the folders of the list settings and the shell it logs and records into, and the settings
// its link, options, place and columns are kept in.

class SettingsStore;
struct ListSettings;
struct ShellState;
struct VcLogSession;

struct VcWindowSessions {
    VcLogSession& vc_log;
    const ListSettings& list;
    const ShellState& shell;
    SettingsStore& settings;
};
