#include "find_ui/find_windows.h"

#include <QPointer>
#include <QWidget>

#include "find_ui/frm_find.h"
#include "find_ui/frm_find_enh.h"
#include "listfiles_ui/program_session.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

template <typename W>
void unload(QPointer<W>& slot) {
    if (!slot) return;
    slot->close();
    delete slot.data();
}

}  // namespace

void install_find(const FindSessions& s) {
    register_window(QStringLiteral("frm_find"), {[s](bool) {
                                                     QPointer<frm_find>& w = s.windows.find;
                                                     if (!w) {
                                                         w = new frm_find(s.list.settings, s.shell,
                                                                          main_window());
                                                         w->setAttribute(Qt::WA_DeleteOnClose);
                                                     }
                                                     w->show();
                                                     w->raise();
                                                     w->activateWindow();
                                                 },
                                                 [s] { unload(s.windows.find); }});
    register_window(QStringLiteral("frm_find_enh"),
                    {[s](bool modal) {
                         unload(s.windows.enhanced);
                         auto* w =
                             new frm_find_enh(s.list, s.shell, s.windows.state, main_window());
                         w->setAttribute(Qt::WA_DeleteOnClose);
                         s.windows.enhanced = w;
                         if (modal)
                             w->exec();
                         else
                             w->show();
                     },
                     [s] { unload(s.windows.enhanced); }});
}
