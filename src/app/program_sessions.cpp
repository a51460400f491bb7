#include "app/program_sessions.h"

#include "core_ui/program.h"

void hold_program_sessions(ProgramSessions& s) {
    hold_session<SettingsStore>(s.settings);
    hold_session(s.list);
    hold_session(s.rr);
    hold_session(s.print);
    hold_session(s.grid_headers);
    hold_session(s.grid);
    hold_session(s.bulk_fields);
    hold_session(s.grid_main_host);
    hold_session(s.shell);
    hold_session(s.browser);
    hold_session(s.editors);
    hold_session(s.windows);
    hold_session(s.commands);
    hold_session(s.folder_roots);
}

ShellSessions shell_sessions(ProgramSessions& s) {
    return {s.list,          s.shell,     s.grid_headers, s.settings, s.folder_roots,
            s.session_claim, s.main_sink, s.splash,       s.windows,  s.commands};
}

GridSessions grid_sessions(ProgramSessions& s) {
    return {s.list,        s.shell,          s.grid_headers, s.grid,
            s.bulk_fields, s.grid_main_host, s.windows,      s.commands};
}

BrowserSessions browser_sessions(ProgramSessions& s) {
    return {s.list, s.shell, s.browser, s.windows, s.commands};
}

EditorSessions editor_sessions(ProgramSessions& s) {
    return {s.list,           s.shell,       s.grid_headers, s.settings, s.editors, s.grid,
            s.grid_main_host, s.bulk_fields, s.browser,      s.windows,  s.commands};
}
