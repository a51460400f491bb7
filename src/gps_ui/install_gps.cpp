/*
 * Registers four named windows, each opened by a lambda that keeps its own copy of the sessions.
 * That copy holds references, so the shell, settings, list and lookup slot must outlive the
 * registration. Three names open the same modal dialog on different pages; the fourth shares one
 * lookup slot between its opener and its unloader.
 */
#include "gps_ui/install_gps.h"

#include <QPointer>
#include <QTabWidget>

#include "editors/editor_state.h"
#include "editors/frm_mdi_siteedit.h"
#include "gps_ui/frm_gps.h"
#include "gps_ui/frm_gpslookup.h"
#include "listfiles_ui/program_session.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

void show_gps(int page, const GpsSessions& s) {
    frm_gps w(s.shell, s.list, s.settings, s.editors.family.state, s.editors.windows,
              main_window(s.shell));
    w.SSTab1->setCurrentIndex(page);
    w.exec();
}

// The Setup menu edits the home and default positions with the site editor as the target.
void show_gps_on_site_editor(int page, const GpsSessions& s) {
    // Set first, because show_gps returns only after the dialog has closed.
    s.editors.family.state.gps_target_form = &site_editor(s.editors);
    show_gps(page, s);
}

// One lookup at a time: asking again, modal or not, brings the open one forward.
void show_lookup(bool modal, const GpsSessions& s) {
    QPointer<frm_gpslookup>& slot = s.windows.lookup;
    if (slot) {
        slot->show();
        slot->raise();
        slot->activateWindow();
        return;
    }
    slot = new frm_gpslookup(s.settings, s.list.settings, s.editors.family.state,
                             main_window(s.shell));
    // Closing deletes the dialog, which turns the QPointer null, so the next request builds a new
    // one.
    slot->setAttribute(Qt::WA_DeleteOnClose);
    if (modal) {
        slot->exec();
        return;
    }
    slot->show();
    slot->raise();
}

void unload_lookup(GpsWindows& windows) {
    QPointer<frm_gpslookup>& slot = windows.lookup;
    if (!slot) return;
    // Deleting a widget sends it no close event, so its unload step is called by hand beforehand.
    slot->Form_Unload();
    delete slot.data();
}

}  // namespace

void install_gps(const GpsSessions& s) {
    register_window(s.editors.windows, QStringLiteral("frm_gps"),
                    {[s](bool) { show_gps(frm_gps::kGpsPage, s); }, {}});
    register_window(s.editors.windows, QStringLiteral("frm_gps_home"),
                    {[s](bool) { show_gps_on_site_editor(frm_gps::kHomePage, s); }, {}});
    register_window(s.editors.windows, QStringLiteral("frm_gps_defaults"),
                    {[s](bool) { show_gps_on_site_editor(frm_gps::kDefaultPage, s); }, {}});
    register_window(
        s.editors.windows, QStringLiteral("frm_gpslookup"),
        {[s](bool modal) { show_lookup(modal, s); }, [s] { unload_lookup(s.windows); }});
}
