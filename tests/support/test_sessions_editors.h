#pragma once
// The editors sessions of the running test by name (see test_sessions.h).

#include <QStringList>

#include "support/test_sessions.h"

struct EditorHooks;
struct EditorSessions;
struct EditorState;
class frm_mdi_editor;
class frm_mdi_favedit;
class frm_mdi_siteedit;
class frm_mdi_systemedit;
class frm_mdi_uidedit;

// The editors' part of the fixture's sessions.
EditorSessions test_editor_sessions();

// The five editor windows of the fixture's sessions, each made on first use.
frm_mdi_editor& dept_editor();
frm_mdi_uidedit& uid_editor();
frm_mdi_systemedit& system_editor();
frm_mdi_siteedit& site_editor();
frm_mdi_favedit& fav_editor();

EditorState& editor_state();
EditorHooks& editor_hooks();

// A quick save of the fixture's sessions, and the paths the running one has written.
void quick_save();
QStringList& quick_save_paths();
