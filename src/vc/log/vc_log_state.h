#pragma once
// What the hit logs and recorders of both virtual-control windows share for the program's run:
// whether a failed log append was reported, whether the sound input refused recording, and
// which window's recorder holds the capture.

#include <QString>

class CaptureSource;

struct VcLogState {
    // The first failed append of a run is reported; later ones are not.
    bool append_failure_reported = false;
    // recording_disabled: set once the sound input refused the capture; never reset.
    bool recording_disabled = false;
    // The window whose recorder is on: "" none, else the window's settings section.
    QString recorder_owner;
};

VcLogState& vc_log_state();

// Appends one line to a hit or activity log (open, write, flush, close). The first failure of
// the run shows a message naming the file; false on failure.
bool append_log_line(const QString& path, const QString& line);
