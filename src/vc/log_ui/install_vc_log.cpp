/*
 * Gives the registry a show and an unload callback for each window, both working on that window's
 * slot in windows. The callbacks copy s but refer to windows, so windows must outlive them.
 */
#include "vc/log_ui/install_vc_log.h"

#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"
#include "vc/log/vc_log_session.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"

namespace {

template <typename Window>
void show_vc_window(QPointer<Window>& slot, const VcWindowSessions& s) {
    if (!slot) {
        slot = new Window(s, main_window(s.shell));
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
}

template <typename Window>
void unload_vc_window(QPointer<Window>& slot) {
    if (!slot) return;
    // close() only schedules the deletion that WA_DeleteOnClose asks for; the delete ends the
    // window before this returns.
    slot->close();
    delete slot.data();
}

}  // namespace

void install_vc_log(const VcWindowSessions& s, WindowRegistry& registry, VcWindows& windows) {
    register_window(registry, QStringLiteral("frm_sds100"),
                    {[s, &windows](bool) { show_vc_window(windows.sds, s); },
                     [&windows] { unload_vc_window(windows.sds); }});
    register_window(registry, QStringLiteral("frm_vc536"),
                    {[s, &windows](bool) { show_vc_window(windows.vc536, s); },
                     [&windows] { unload_vc_window(windows.vc536); }});
}
