// What the browser, the store, the shell and the other editors ask of the department editor:
// the hooks it answers, and its one instance.

#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "editors/editor_hooks.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_uidedit.h"
#include "grid/grid_columns.h"
#include "listfiles_ui/program_session.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "store/store_state.h"

// The work form decides where the row goes. qobject_cast gives null for a null pointer or another
// kind of window, so without one of these two editors the call does nothing.
void add_row_in_work_form(const ShellState& shell) {
    QWidget* work = shell.work_form;
    if (auto* uid = qobject_cast<frm_mdi_uidedit*>(work))
        uid->SonicClick1_Click();
    else if (auto* dept = qobject_cast<frm_mdi_editor*>(work))
        dept->SonicClick1_Click();
}

// The lambdas keep their own copy of sessions. Its members refer to the shared objects, so the
// hooks see current state, and those objects must outlive the hooks. The editor is looked up at
// each call, not while installing.
void install_department_hooks(const EditorSessions& sessions) {
    EditorHooks& e = sessions.family.hooks;
    e.show_department_grids = [sessions](bool conventional) {
        dept_editor(sessions).show_department_grids(conventional);
    };
    // True when the grid now shown holds at least one channel; rows that are merely present but
    // blank do not count.
    e.department_grid_has_rows = [sessions] {
        return !g_grid_is_empty(&dept_editor(sessions).shown_grid());
    };
    BrowserHooks& b = sessions.browser.hooks;
    b.set_grp_text = [sessions](int group, const QString& name) {
        dept_editor(sessions).grp_text(group).setText(name);
    };
    b.vul_group = [sessions](int system, int group) {
        dept_editor(sessions).vul_group(system, group);
    };
    b.update_tabcaption = [sessions] { dept_editor(sessions).update_tabcaption(); };
    // The capture refers to the shell object itself and not to the sessions parameter, so it stays
    // valid after this function returns.
    b.add_row = [&shell = sessions.shell] { add_row_in_work_form(shell); };
    sessions.list.store.hooks.load_group_controls = [sessions](int group) {
        dept_editor(sessions).load_group_controls(group);
    };
    ShellHooks& s = sessions.shell.hooks;
    s.save_department_grid = [sessions] { dept_editor(sessions).Command5_Click(); };
    s.reload_department_grid = [sessions] {
        // The labels are read when the hook runs, so the reload follows the selection of that
        // moment and not the one at installation.
        const Selection& l = sessions.shell.labels;
        dept_editor(sessions).open_tmpfile(label_number(l.Label20), label_number(l.Label21));
    };
    // Registering the command under a window name lets other parts start it by that name without
    // knowing the editor's class. The flag passed on opening is ignored.
    register_window(sessions.windows, QStringLiteral("frm_mdi_editor.Command4"),
                    {[sessions](bool) { dept_editor(sessions).Command4_Click(); }, {}});
}

frm_mdi_editor& dept_editor(const EditorSessions& s) {
    // The department editor is the work form of the grid engine until another is chosen.
    return editor_window<frm_mdi_editor>(s, [](frm_mdi_editor& window, const EditorSessions& es) {
        // Set only while no work form is chosen, so reaching the department editor through a hook
        // does not take the role away from another editor.
        if (!es.shell.work_form) es.shell.work_form = &window;
    });
}
