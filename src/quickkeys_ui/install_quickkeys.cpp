#include "quickkeys_ui/install_quickkeys.h"

#include <QPointer>

#include "core_ui/program.h"
#include "quickkeys_ui/frm_qkey_browser.h"
#include "quickkeys_ui/frm_qkview.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

struct QuickKeyWindows {
    QPointer<frm_qkey_browser> browser;
};

// Each opening makes the layout window afresh: it always starts on every system's first page.
void show_qkview(bool) {
    frm_qkview w(main_window());
    w.exec();
}

// One overview at a time: a later opening brings the open one forward.
void show_qkey_browser(bool) {
    QPointer<frm_qkey_browser>& slot = program_state<QuickKeyWindows>().browser;
    if (!slot) {
        slot = new frm_qkey_browser(main_window());
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void unload_qkey_browser() {
    QPointer<frm_qkey_browser>& slot = program_state<QuickKeyWindows>().browser;
    if (!slot) return;
    slot->close();
    delete slot.data();
}

}  // namespace

void install_quickkeys() {
    register_window(QStringLiteral("frm_qkview"), {show_qkview, {}});
    register_window(QStringLiteral("frm_qkey_browser"), {show_qkey_browser, unload_qkey_browser});
}
