#pragma once
// Registers the virtual-control windows "frm_sds100" and "frm_vc536" with the shell.

#include <QPointer>

#include "vc/log_ui/vc_window_sessions.h"

class frm_sds100;
class frm_vc536;
struct WindowRegistry;

// The loaded windows: a window lives from its first showing until it is closed, and a closed
// window is deleted, so its pointer is null until the next showing loads it afresh.
struct VcWindows {
    QPointer<frm_sds100> sds;
    QPointer<frm_vc536> vc536;
};

// The windows are registered among registry, made with the sessions s and kept in windows.
void install_vc_log(const VcWindowSessions& s, WindowRegistry& registry, VcWindows& windows);
