#pragma once
// What the hit logs and recorders of both virtual-control windows share for the program's run:
// whether a failed log append was reported, whether the sound input refused recording, and
// which window's recorder holds the capture.

#include <QSet>
#include <QString>
#include <functional>

#include "core/hook_slots.h"

class CaptureSource;

// What the logs need of windows above them; an unset hook does nothing.
struct VcLogHooks {
    // "Fr.Search": starts the frequency search with a frequency text.
    std::function<void(const QString&)> frequency_search;

    std::vector<HookSlot> slots() const { return {ZORM_HOOK_SLOT(frequency_search)}; }
};

struct VcLogState {
    // The log files whose failed append was reported: each once a run.
    QSet<QString> append_failures_reported;
    // recording_disabled: set once the sound input refused the capture; never reset.
    bool recording_disabled = false;
    // The window whose recorder is on: "" none, else the window's settings section.
    QString recorder_owner;
    VcLogHooks hooks;
};

VcLogState& vc_log_state();

// Appends one line to a hit or activity log (open, write, flush, close). The first failure of
// the run to a file shows a message naming it; false on failure.
bool append_log_line(const QString& path, const QString& line);
