/*
 * Shows, raises and unloads the import window through the single QPointer slot in
 * ImportWindowState, so a second show reuses the open window. The client hooks look the window up
 * at every call and do nothing while the slot is empty.
 */
#include "rr/import_ui/install_rr_import.h"

#include <QLabel>

#include "rr/client/rr_client_state.h"
#include "rr/client/rr_session.h"
#include "rr/import_ui/frm_import_rr.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

FrmImportRR* import_window(const ImportWindowState& state) {
    return state.window.data();
}

void unload_import_window(ImportWindowState& state) {
    QPointer<FrmImportRR>& slot = state.window;
    if (!slot) return;
    slot->close();
    // Deletes the window at once instead of waiting for the deferred delete of WA_DeleteOnClose;
    // if it is already gone, the slot is null and the delete does nothing.
    delete slot.data();
}

void show_import_window(const ImportSessions& s, bool) {
    QPointer<FrmImportRR>& slot = s.state.window;
    if (!slot) {
        slot = new FrmImportRR(s, main_window(s.shell));
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
}

void install_rr_import(const ImportSessions& s) {
    // The lambdas copy s, but its members are references, so the sessions behind them must outlive
    // the registration.
    register_window(s.windows, QStringLiteral("FrmImportRR"),
                    {[s](bool modal) { show_import_window(s, modal); },
                     [s] { unload_import_window(s.state); }});
    RrClientHooks& h = s.rr.client.hooks;
    ImportWindowState& state = s.state;
    h.login_refused = [&state] {
        if (FrmImportRR* w = import_window(state)) w->login_refused();
    };
    h.set_update_caption = [&state](int index, const QString& caption) {
        FrmImportRR* w = import_window(state);
        if (w && index >= 0 && index < int(w->Label18.size())) w->Label18[index]->setText(caption);
    };
    h.clear_fleet_map_captions = [&state] {
        if (FrmImportRR* w = import_window(state))
            for (QLabel* l : w->Label24) l->clear();
    };
}
