#include "rr/import_ui/install_rr_import.h"

#include <QLabel>

#include "core_ui/program.h"
#include "rr/client/rr_client_state.h"
#include "rr/client_ui/rr_program_session.h"
#include "rr/import_ui/frm_import_rr.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

struct ImportWindowSlot {
    QPointer<FrmImportRR> window;
};

}  // namespace

FrmImportRR* import_window() {
    return program_state<ImportWindowSlot>().window.data();
}

void unload_import_window() {
    QPointer<FrmImportRR>& slot = program_state<ImportWindowSlot>().window;
    if (!slot) return;
    slot->close();
    delete slot.data();
}

void show_import_window(bool) {
    QPointer<FrmImportRR>& slot = program_state<ImportWindowSlot>().window;
    if (!slot) {
        slot = new FrmImportRR(main_window());
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
}

void install_rr_import() {
    register_window(QStringLiteral("FrmImportRR"), {show_import_window, unload_import_window});
    RrClientHooks& h = rr_session().client.hooks;
    h.login_refused = [] {
        if (FrmImportRR* w = import_window()) w->login_refused();
    };
    h.set_update_caption = [](int index, const QString& caption) {
        FrmImportRR* w = import_window();
        if (w && index >= 0 && index < int(w->Label18.size())) w->Label18[index]->setText(caption);
    };
    h.clear_fleet_map_captions = [] {
        if (FrmImportRR* w = import_window())
            for (QLabel* l : w->Label24) l->clear();
    };
}
