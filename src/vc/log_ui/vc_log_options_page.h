#pragma once
// The "Log Options:" page's options beside those the link reads: the CSV hit log, the
// subtones, the mini view and the SDS extra information.

#include "vc/link/poll_cycle.h"

class QWidget;
struct VcLogControls;

// Adds them to page, whose grid holds the link's options already, into controls.
void build_log_options(QWidget* page, VcModel model, VcLogControls& controls);
