#include "editors/editor_state.h"

#include "browser/browser_sessions.h"
#include "editors/editor_sessions.h"

BrowserSessions browser_sessions(const EditorSessions& s) {
    return {s.list, s.shell, s.browser, s.windows, s.commands};
}
