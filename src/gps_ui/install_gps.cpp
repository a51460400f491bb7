#include "gps_ui/install_gps.h"

#include <QPointer>
#include <QTabWidget>

#include "core_ui/program.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_siteedit.h"
#include "gps_ui/frm_gps.h"
#include "gps_ui/frm_gpslookup.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

struct LookupSlot {
    QPointer<frm_gpslookup> window;
};

void show_gps(int page) {
    frm_gps w(main_window());
    w.SSTab1->setCurrentIndex(page);
    w.exec();
}

// The Setup menu edits the home and default positions with the site editor as the target.
void show_gps_on_site_editor(int page) {
    editor_state().gps_target_form = &site_editor();
    show_gps(page);
}

// One lookup at a time: asking again, modal or not, brings the open one forward.
void show_lookup(bool modal) {
    QPointer<frm_gpslookup>& slot = program_state<LookupSlot>().window;
    if (slot) {
        slot->show();
        slot->raise();
        slot->activateWindow();
        return;
    }
    slot = new frm_gpslookup(main_window());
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

void install_gps() {
    register_window(QStringLiteral("frm_gps"), {[](bool) { show_gps(frm_gps::kGpsPage); }, {}});
    register_window(QStringLiteral("frm_gps_home"),
                    {[](bool) { show_gps_on_site_editor(frm_gps::kHomePage); }, {}});
    register_window(QStringLiteral("frm_gps_defaults"),
                    {[](bool) { show_gps_on_site_editor(frm_gps::kDefaultPage); }, {}});
    register_window(QStringLiteral("frm_gpslookup"), {show_lookup, unload_lookup});
}
