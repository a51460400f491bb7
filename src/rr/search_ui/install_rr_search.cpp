/*
 * Keeps one frequency search window per RrSearchWindows slot: opening reuses the window held
 * there, and other windows can hand it a frequency. The slot is a QPointer, so it turns null by
 * itself once the window is deleted. A window closed while waiting for the service counts as gone,
 * although it still exists until its wait ends.
 */
#include "rr/search_ui/install_rr_search.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core/settings_store.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_session.h"
#include "rr/search/frequency_search.h"
#include "rr/search_ui/frm_rr_search.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

frm_rr_search* rr_search_window(const RrSearchWindows& windows) {
    frm_rr_search* w = windows.window.data();
    // A window closed while it waited for the service is on its way out.
    return w && !w->unload_pending() ? w : nullptr;
}

void unload_rr_search_window(RrSearchWindows& windows) {
    QPointer<frm_rr_search>& slot = windows.window;
    if (!slot) return;
    slot->close();
    // close() may already have deleted the window, so the slot is tested again. A busy window is
    // left alone, because its running search still uses it; SearchBusy deletes it later.
    if (slot && !slot->busy()) delete slot.data();
}

void show_rr_search_window(const RrSearchSessions& s, bool) {
    frm_rr_search* w = rr_search_window(s.windows);
    if (!w) {
        w = new frm_rr_search(s, main_window(s.shell));
        // The slot is filled before Form_Load, so code reached from there finds this window
        // instead of making a second one.
        s.windows.window = w;
        w->Form_Load();
    }
    w->show();
    w->raise();
    w->activateWindow();
}

bool start_frequency_search(const RrSearchSessions& s, const QString& text) {
    RrClientState& c = s.rr.client;
    const RrAccount account = rr_stored_account(s.settings);
    c.rr_user_copy = account.user;
    c.rr_password_copy = account.password;
    if (account.user.isEmpty() || !text.contains(u'.')) return false;
    QString frequency = text;
    frequency.remove(QStringLiteral("MHz"));
    show_rr_search_window(s, false);
    frm_rr_search* w = rr_search_window(s.windows);
    if (!w) return false;
    w->Text1->setText(frequency);
    // Starting a running QTimer restarts it, so a second request within the delay replaces the
    // first.
    w->Timer2->start(s.windows.timings.search_delay);
    return true;
}

void install_rr_search(const RrSearchSessions& s) {
    register_window(s.registry, QStringLiteral("frm_rr_search"),
                    {[s](bool modal) { show_rr_search_window(s, modal); },
                     [s] { unload_rr_search_window(s.windows); }});
}
