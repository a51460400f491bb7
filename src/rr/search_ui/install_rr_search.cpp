#include "rr/search_ui/install_rr_search.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core_ui/program.h"
#include "core_ui/program_settings.h"
#include "rr/client_ui/rr_program_session.h"
#include "rr/search/frequency_search.h"
#include "rr/search_ui/frm_rr_search.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

struct SearchWindowSlot {
    QPointer<frm_rr_search> window;
};

}  // namespace

RrSearchTimings& rr_search_timings() {
    return program_state<RrSearchTimings>();
}

frm_rr_search* rr_search_window() {
    frm_rr_search* w = program_state<SearchWindowSlot>().window.data();
    // A window closed while it waited for the service is on its way out.
    return w && !w->unload_pending() ? w : nullptr;
}

void unload_rr_search_window() {
    QPointer<frm_rr_search>& slot = program_state<SearchWindowSlot>().window;
    if (!slot) return;
    slot->close();
    if (slot && !slot->busy()) delete slot.data();
}

void show_rr_search_window(bool) {
    frm_rr_search* w = rr_search_window();
    if (!w) {
        w = new frm_rr_search(main_window());
        program_state<SearchWindowSlot>().window = w;
        w->Form_Load();
    }
    w->show();
    w->raise();
    w->activateWindow();
}

bool start_frequency_search(const QString& text) {
    RrClientState& c = rr_session().client;
    const RrAccount account = rr_stored_account(settings_store());
    c.rr_user_copy = account.user;
    c.rr_password_copy = account.password;
    if (account.user.isEmpty() || !text.contains(u'.')) return false;
    QString frequency = text;
    frequency.remove(QStringLiteral("MHz"));
    show_rr_search_window(false);
    frm_rr_search* w = rr_search_window();
    if (!w) return false;
    w->Text1->setText(frequency);
    w->Timer2->start(rr_search_timings().search_delay);
    return true;
}

void install_rr_search() {
    register_window(QStringLiteral("frm_rr_search"),
                    {show_rr_search_window, unload_rr_search_window});
}
