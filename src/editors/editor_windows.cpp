#include "editors/editor_windows.h"

#include "browser/browser_state.h"
#include "editors/commit_cycle.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "editors/mdi_child.h"
#include "shell/windows.h"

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

void install_editors() {
    install_commit_cycle();
    install_department_hooks();
    // The browser's popup deletes a site through the site editor's command array.
    browser().hooks.site_command = [](int index) { site_editor().Command4_Click(index); };
    register_window(QStringLiteral("frm_mdi_uidedit"),
                    {[](bool) {
                         set_form_visible(&uid_editor(), true);
                         set_form_maximized(&uid_editor(), true);
                     },
                     // At shutdown the window may be gone already; nothing is made anew.
                     [] {
                         if (auto* window = existing_editor<frm_mdi_uidedit>())
                             window->Form_QueryUnload();
                     }});
}
