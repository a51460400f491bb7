#include "gps_ui/install_gps.h"

#include <QPointer>
#include <QTabWidget>

#include "core_ui/program.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_siteedit.h"
#include "gps_ui/frm_gps.h"
#include "gps_ui/frm_gpslookup.h"
#include "listfiles_ui/program_session.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

struct LookupSlot {
    QPointer<frm_gpslookup> window;
};

void show_gps(int page, ShellState& shell, ListSession& list, SettingsStore& settings) {
    frm_gps w(shell, list, settings, main_window());
    w.SSTab1->setCurrentIndex(page);
    w.exec();
}

// The Setup menu edits the home and default positions with the site editor as the target.
void show_gps_on_site_editor(int page, ShellState& shell, ListSession& list,
                             SettingsStore& settings) {
    editor_state().gps_target_form = &site_editor();
    show_gps(page, shell, list, settings);
}

// One lookup at a time: asking again, modal or not, brings the open one forward.
void show_lookup(bool modal, SettingsStore& settings, const ListSettings& list) {
    QPointer<frm_gpslookup>& slot = program_state<LookupSlot>().window;
    if (slot) {
        slot->show();
        slot->raise();
        slot->activateWindow();
        return;
    }
    slot = new frm_gpslookup(settings, list, main_window());
    slot->setAttribute(Qt::WA_DeleteOnClose);
    if (modal) {
        slot->exec();
        return;
    }
    slot->show();
    slot->raise();
}

void unload_lookup() {
    QPointer<frm_gpslookup>& slot = program_state<LookupSlot>().window;
    if (!slot) return;
    slot->Form_Unload();
    delete slot.data();
}

}  // namespace

void install_gps(ShellState& shell, SettingsStore& settings, ListSession& list) {
    register_window(
        QStringLiteral("frm_gps"),
        {[&shell, &list, &settings](bool) { show_gps(frm_gps::kGpsPage, shell, list, settings); },
         {}});
    register_window(QStringLiteral("frm_gps_home"),
                    {[&shell, &list, &settings](bool) {
                         show_gps_on_site_editor(frm_gps::kHomePage, shell, list, settings);
                     },
                     {}});
    register_window(QStringLiteral("frm_gps_defaults"),
                    {[&shell, &list, &settings](bool) {
                         show_gps_on_site_editor(frm_gps::kDefaultPage, shell, list, settings);
                     },
                     {}});
    register_window(
        QStringLiteral("frm_gpslookup"),
        {[&settings, &list](bool modal) { show_lookup(modal, settings, list.settings); },
         unload_lookup});
}
