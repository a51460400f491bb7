#pragma once

#include "rr/import_ui/import_window_state.h"

// Registers the import window "FrmImportRR", made with the sessions s, and answers the
// web-service client's hooks in s's client session with the window s holds.
void install_rr_import(const ImportSessions& s);
