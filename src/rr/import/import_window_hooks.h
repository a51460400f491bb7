#pragma once
// What the import window calls of the record builders, which live above it: set once by the
// builders' install (and replaced by a later one); the program's are reached through the import
// window's library (rr/import_ui/import_window_state.h).

#include <QDate>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "core/hook_slots.h"
#include "rr/import/import_selection.h"

struct ImportWindowHooks {
    // The import command behind the window's "Import" button: it reads the selection the
    // window filled and leaves in it what the window shows afterwards.
    std::function<void(ImportSelection&)> Command2_Click;

    std::vector<HookSlot> slots() const { return {ZORM_HOOK_SLOT(Command2_Click)}; }
};

// The intervals of the window's timers, in milliseconds; tests shorten them.
struct ImportTimings {
    int auto_connect = 2000;    // Timer2
    int retry = 30000;          // Timer5
    int refresh_first = 60000;  // Timer6, first tick
    int refresh = 20000;        // Timer6, later ticks
    int count_delay = 1000;     // Timer4
    int blink = 500;            // Timer7
};

// What the window asks of its surroundings; tests fix them. An invalid or empty value means
// the real one: the current date, the primary screen's size, the user's application-data
// folder, the mouse cursor's screen position in pixels.
struct ImportSurroundings {
    QDate today;
    QSize screen_twips;
    QString app_data;
    std::function<QPoint()> cursor_px;
};
