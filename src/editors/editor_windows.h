#pragma once
// The five editor windows live once, as children of the main window's MDI area, each made by
// editor_window() the first time it is asked for; make_editors() makes them all at the
// main window's load.

#include <QPointer>

#include "core_ui/program.h"

class QWidget;

template <class Window>
struct EditorSlot {
    QPointer<Window> window;
    ~EditorSlot() {
        // A window put into the MDI area is deleted with it.
        if (window && !window->parent()) delete window;
    }
};

// Makes the window of Window when it is not made yet, as a child of the MDI area; on_made
// runs once for a window just made.
void attach_editor(QWidget* window);
template <class Window>
Window& editor_window(void (*on_made)(Window&) = nullptr) {
    EditorSlot<Window>& slot = program_state<EditorSlot<Window>>();
    if (!slot.window) {
        slot.window = new Window;
        attach_editor(slot.window);
        if (on_made) on_made(*slot.window);
    }
    return *slot.window;
}

// The window if it was made; nullptr otherwise (at shutdown nothing is made anew).
template <class Window>
Window* existing_editor() {
    return program_state<EditorSlot<Window>>().window;
}

// Makes every editor window not made yet (the main window's load).
void make_editors();

// Registers the editors' windows and sets the hooks they answer, without making a window.
void install_editors();
