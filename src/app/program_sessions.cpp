/*
 * Picks out of one ProgramSessions the smaller bundles handed to the shell, grid, browser and
 * editors. The initialisers are positional, so their order must follow each bundle's members;
 * BrowserSessions holds references, so s must outlive it.
 */
#include "app/program_sessions.h"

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
