/*
 * Lets a test name the editors without passing sessions around. The windows and the quick save are
 * reached by handing a newly assembled EditorSessions to the program's overload of the same name,
 * while state, hooks and paths are read straight from the fixture's sessions. Both routes start at
 * test_sessions(), so sessions must be set first.
 */
#include "support/test_sessions_editors.h"

#include "app/program_sessions.h"
#include "editors/editor_sessions.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "editors/quick_save.h"

// Assembled again on each call, so it follows a change of sessions within a test; a copy kept by a
// test would not.
EditorSessions test_editor_sessions() {
    return editor_sessions(test_sessions());
}

frm_mdi_editor& dept_editor() {
    return dept_editor(test_editor_sessions());
}

frm_mdi_uidedit& uid_editor() {
    return uid_editor(test_editor_sessions());
}

frm_mdi_systemedit& system_editor() {
    return system_editor(test_editor_sessions());
}

frm_mdi_siteedit& site_editor() {
    return site_editor(test_editor_sessions());
}

frm_mdi_favedit& fav_editor() {
    return fav_editor(test_editor_sessions());
}

EditorState& editor_state() {
    return test_sessions().editors.state;
}

EditorHooks& editor_hooks() {
    return test_sessions().editors.hooks;
}

void quick_save() {
    quick_save(test_editor_sessions());
}

// Returns the live list, not a copy: a reference held across a quick save shows what the save did
// to it.
QStringList& quick_save_paths() {
    return test_sessions().editors.quick_save.List4;
}
