#pragma once
// What the hit logs and recorders of both virtual-control windows share for the program's run:
// whether a failed log append was reported, the sound input's capture, and which window's
// recorder holds it. The composition root owns the program's one session; a window gives it to
// its logs and its recorder, and a test makes its own.

#include <QSet>
#include <QString>
#include <functional>

#include "core/hook_slots.h"
#include "vc/log/capture_service.h"

// What the logs need of windows above them; an unset hook does nothing.
struct VcLogHooks {
    // "Fr.Search": starts the frequency search with a frequency text.
    std::function<void(const QString&)> frequency_search;
    // A log row's popup: the database search of its frequency or (talkgroup) its talkgroup.
    std::function<void(bool talkgroup, const QString&)> find_in_database;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(frequency_search), ZORM_HOOK_SLOT(find_in_database)};
    }
};

struct VcLogSession {
    // The log files whose failed append was reported: each once a run.
    QSet<QString> append_failures_reported;
    CaptureSession capture;
    // The window whose recorder is on: "" none, else the window's settings section.
    QString recorder_owner;
    VcLogHooks hooks;
};

// Appends one line to a hit or activity log (open, write, flush, close). The session's first
// failure to a file shows a message naming it; false on failure.
bool append_log_line(VcLogSession& session, const QString& path, const QString& line);
