#include "editors/editor_windows.h"

#include "browser/browser_state.h"
#include "editors/commit_cycle.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "editors/mdi_child.h"
#include "grid/cell_keys.h"
#include "shell/shell_state.h"
#include "shell/windows.h"

namespace {

// Opening the window by name shows it maximized; unloading it at shutdown stores its column
// widths, when it was made (the window may be gone already, and nothing is made anew).
template <class Window>
void register_editor_window(const EditorSessions& es, const QString& name,
                            Window& (*editor)(const EditorSessions&)) {
    register_window(es.windows, name,
                    {[es, editor](bool) {
                         set_form_visible(&editor(es), true);
                         set_form_maximized(&editor(es), true);
                     },
                     [&family = es.family] {
                         if (auto* window = existing_editor<Window>(family))
                             window->Form_QueryUnload();
                     }});
}

}  // namespace

EditorFamily::EditorFamily() = default;

EditorFamily::~EditorFamily() {
    std::apply(
        [](auto&... window) {
            // A window put into the MDI area is deleted with it.
            ((window && !window->parent() ? delete window.data() : void()), ...);
        },
        windows);
}

void attach_editor(QWidget* window, const ShellState& shell) {
    attach_to_mdi(window, shell);
}

void make_editors(const EditorSessions& sessions) {
    dept_editor(sessions);
    uid_editor(sessions);
    system_editor(sessions);
    site_editor(sessions);
    fav_editor(sessions);
}

void install_editors(const EditorSessions& sessions) {
    install_commit_cycle(sessions);
    install_department_hooks(sessions);
    // The browser's popup deletes a site through the site editor's command array.
    sessions.browser.hooks.site_command = [sessions](int index) {
        site_editor(sessions).Command4_Click(index);
    };
    sessions.shell.hooks.end_cell_edit = [&family = sessions.family, gs = grid_sessions(sessions)] {
        g_end_text_edit(gs);
        if (auto* site = existing_editor<frm_mdi_siteedit>(family)) site->end_cell_edit();
    };
    register_editor_window<frm_mdi_editor>(sessions, QStringLiteral("frm_mdi_editor"), dept_editor);
    register_editor_window<frm_mdi_uidedit>(sessions, QStringLiteral("frm_mdi_uidedit"),
                                            uid_editor);
}
