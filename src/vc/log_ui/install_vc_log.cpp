#include "vc/log_ui/install_vc_log.h"

#include <QPointer>

#include "core_ui/program.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"
#include "vc/log/vc_log_session.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"

namespace {

// A virtual-control window lives from its first showing until it is closed; a closed window is
// deleted, so the next showing loads it afresh.
template <typename Window>
struct VcWindowSlot {
    QPointer<Window> window;
};

template <typename Window>
void show_vc_window(bool) {
    QPointer<Window>& slot = program_state<VcWindowSlot<Window>>().window;
    if (!slot) {
        slot = new Window(main_window());
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
}

template <typename Window>
void unload_vc_window() {
    QPointer<Window>& slot = program_state<VcWindowSlot<Window>>().window;
    if (!slot) return;
    slot->close();
    delete slot.data();
}

}  // namespace

VcLogSession& vc_log_session() {
    return held_session<VcLogSession>();
}

frm_sds100* loaded_sds_window() {
    return program_state<VcWindowSlot<frm_sds100>>().window;
}

frm_vc536* loaded_vc536_window() {
    return program_state<VcWindowSlot<frm_vc536>>().window;
}

void install_vc_log() {
    register_window(QStringLiteral("frm_sds100"),
                    {show_vc_window<frm_sds100>, unload_vc_window<frm_sds100>});
    register_window(QStringLiteral("frm_vc536"),
                    {show_vc_window<frm_vc536>, unload_vc_window<frm_vc536>});
}
