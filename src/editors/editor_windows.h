#pragma once
// The five editor windows live once, as children of the main window's MDI area, each made by
// editor_window(sessions) the first time it is asked for; make_editors() makes them all at
// the main window's load.

#include <QPointer>

#include "editors/editor_sessions.h"

class QWidget;
struct ShellState;

// Makes the window of Window of s.family when it is not made yet, given s, as a child of the
// MDI area of s.shell's main window; on_made runs once for a window just made.
void attach_editor(QWidget* window, const ShellState& shell);
template <class Window>
Window& editor_window(const EditorSessions& s,
                      void (*on_made)(Window&, const EditorSessions&) = nullptr) {
    QPointer<Window>& slot = std::get<QPointer<Window>>(s.family.windows);
    if (!slot) {
        slot = new Window(s);
        attach_editor(slot, s.shell);
        if (on_made) on_made(*slot, s);
    }
    return *slot;
}

// The window of family if it was made; nullptr otherwise (at shutdown nothing is made anew).
template <class Window>
Window* existing_editor(const EditorFamily& family) {
    return std::get<QPointer<Window>>(family.windows);
}

// Makes every editor window not made yet (the main window's load).
void make_editors(const EditorSessions& sessions);

// Registers the editors' windows and sets the hooks they answer, without making a window.
void install_editors(const EditorSessions& sessions);
