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
void register_editor_window(const QString& name, Window& (*editor)()) {
    register_window(name, {[editor](bool) {
                               set_form_visible(&editor(), true);
                               set_form_maximized(&editor(), true);
                           },
                           [] {
                               if (auto* window = existing_editor<Window>())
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

void attach_editor(QWidget* window) {
    attach_to_mdi(window);
}

void make_editors() {
    dept_editor();
    uid_editor();
    system_editor();
    site_editor();
    fav_editor();
}

void install_editors(const EditorSessions& sessions) {
    install_commit_cycle(sessions);
    install_department_hooks(sessions);
    // The browser's popup deletes a site through the site editor's command array.
    browser().hooks.site_command = [](int index) { site_editor().Command4_Click(index); };
    sessions.shell.hooks.end_cell_edit = [] {
        g_end_text_edit();
        if (auto* site = existing_editor<frm_mdi_siteedit>()) site->end_cell_edit();
    };
    register_editor_window<frm_mdi_editor>(QStringLiteral("frm_mdi_editor"), dept_editor);
    register_editor_window<frm_mdi_uidedit>(QStringLiteral("frm_mdi_uidedit"), uid_editor);
}
