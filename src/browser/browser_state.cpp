/*
 * Looks up the browser's state by type through held_session, and fills a BrowserSessions with five
 * such lookups in the order of its members.
 */
#include "browser/browser_state.h"

#include "browser/browser_sessions.h"
#include "core_ui/program.h"
#include "listfiles/list_session.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/windows.h"

BrowserState& browser() {
    return held_session<BrowserState>();
}

BrowserSessions held_browser_sessions() {
    return {held_session<ListSession>(), held_session<ShellState>(), browser(),
            held_session<WindowRegistry>(), held_session<CommandRegistry>()};
}
