#pragma once
// The handler most window families register: a window made afresh at each opening and deleted
// when it closes, a slot naming the one open now.

#include <QPointer>

#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

// Closes and deletes the window the slot names, if one is open.
template <typename Window>
void close_and_delete(QPointer<Window>& slot) {
    if (!slot) return;
    slot->close();
    delete slot.data();
}

// Each opening closes the open window, makes it anew (make, given the main window of shell as
// its parent) and shows it, modally when asked; slot is kept by whoever registers the handler.
template <typename Window, typename Make>
WindowHandler fresh_window(const ShellState& shell, QPointer<Window>& slot, Make make) {
    return {[&shell, &slot, make](bool modal) {
                close_and_delete(slot);
                Window* w = make(main_window(shell));
                w->setAttribute(Qt::WA_DeleteOnClose);
                slot = w;
                if (modal)
                    w->exec();
                else
                    w->show();
            },
            [&slot] { close_and_delete(slot); }};
}
