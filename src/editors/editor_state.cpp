/*
 * Builds the smaller session bundles for browser and grid calls from EditorSessions; the
 * initializers must follow the order the receiving type expects.
 */
#include "editors/editor_state.h"

#include "browser/browser_sessions.h"
#include "editors/editor_sessions.h"
#include "grid/grid_sessions.h"

BrowserSessions browser_sessions(const EditorSessions& s) {
    return {s.list, s.shell, s.browser, s.windows, s.commands};
}

GridSessions grid_sessions(const EditorSessions& s) {
    return {s.list,        s.shell,          s.grid_headers, s.grid,
            s.bulk_fields, s.grid_main_host, s.windows,      s.commands};
}
