#include "editors/editor_state.h"

#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "core_ui/program.h"
#include "core_ui/program_settings.h"
#include "editors/editor_hooks.h"
#include "editors/editor_sessions.h"
#include "grid/bulk_fields.h"
#include "grid/grid_host.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles/list_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "vocabulary/grid_layouts.h"

// For the callers not yet given the sessions.
EditorState& editor_state() {
    return held_session<EditorFamily>().state;
}

// For the callers not yet given the sessions.
EditorHooks& editor_hooks() {
    return held_session<EditorFamily>().hooks;
}

EditorSessions held_editor_sessions() {
    return {held_session<ListSession>(),        held_session<ShellState>(),
            held_session<GridHeaders>(),        held_session<SettingsStore>(),
            held_session<EditorFamily>(),       held_session<GridState>(),
            held_session<MainWindowGridHost>(), held_session<BulkFieldState>(),
            held_session<BrowserState>(),       held_session<WindowRegistry>(),
            held_session<CommandRegistry>()};
}

BrowserSessions browser_sessions(const EditorSessions& s) {
    return {s.list, s.shell, s.browser, s.windows, s.commands};
}

GridSessions grid_sessions(const EditorSessions& s) {
    return {s.list, s.shell, s.grid_headers, s.grid, s.bulk_fields, s.grid_main_host};
}
