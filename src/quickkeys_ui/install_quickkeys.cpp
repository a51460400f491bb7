#include "quickkeys_ui/install_quickkeys.h"

#include <QPointer>

#include "listfiles_ui/program_session.h"
#include "quickkeys_ui/frm_qkey_browser.h"
#include "quickkeys_ui/frm_qkview.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

// Each opening makes the layout window afresh: it always starts on every system's first page.
void show_qkview(ListSession& list, SettingsStore& settings, const ShellState& shell) {
    frm_qkview w(list, settings, main_window(shell));
    w.exec();
}

// One overview at a time: a later opening brings the open one forward.
void show_qkey_browser(const QuickKeySessions& s, QPointer<frm_qkey_browser>& slot) {
    if (!slot) {
        slot = new frm_qkey_browser(s.list.settings, s.card, s.settings, main_window(s.shell));
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void unload_qkey_browser(QPointer<frm_qkey_browser>& slot) {
    if (!slot) return;
    slot->close();
    delete slot.data();
}

}  // namespace

void install_quickkeys(const QuickKeySessions& s, QuickKeyWindows& windows) {
    ListSession& list = s.list;
    SettingsStore& settings = s.settings;
    const ShellState& shell = s.shell;
    register_window(s.windows, QStringLiteral("frm_qkview"),
                    {[&list, &settings, &shell](bool) { show_qkview(list, settings, shell); }, {}});
    QPointer<frm_qkey_browser>& slot = windows.browser;
    register_window(
        s.windows, QStringLiteral("frm_qkey_browser"),
        {[s, &slot](bool) { show_qkey_browser(s, slot); }, [&slot] { unload_qkey_browser(slot); }});
}
