#pragma once
// The card subsystem's registered windows: each is made afresh on every opening, owned by
// the main window and deleted when it closes; its slot in the program state names the open
// one.

#include <QPointer>

#include "core_ui/program.h"
#include "shell/mdi_editor_patrol.h"

template <typename Window>
struct CardWindowSlot {
    QPointer<Window> window;
};

// The open window, nullptr when none is.
template <typename Window>
Window* open_card_window() {
    return program_state<CardWindowSlot<Window>>().window;
}

template <typename Window>
void unload_card_window() {
    QPointer<Window>& slot = program_state<CardWindowSlot<Window>>().window;
    if (!slot) return;
    slot->close();
    delete slot.data();
}

template <typename Window>
void show_card_window(bool modal) {
    unload_card_window<Window>();
    auto* w = new Window(main_window());
    w->setAttribute(Qt::WA_DeleteOnClose);
    program_state<CardWindowSlot<Window>>().window = w;
    if (modal)
        w->exec();
    else
        w->show();
}
