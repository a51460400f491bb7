#include "find_ui/find_windows.h"

#include <QPointer>
#include <QWidget>

#include "core_ui/program.h"
#include "find_ui/frm_find.h"
#include "find_ui/frm_find_enh.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

struct FindWindows {
    QPointer<frm_find> find;
    QPointer<frm_find_enh> enhanced;
};

FindWindows& windows() {
    return program_state<FindWindows>();
}

template <typename W>
void unload(QPointer<W>& slot) {
    if (!slot) return;
    slot->close();
    delete slot.data();
}

}  // namespace

void install_find() {
    register_window(QStringLiteral("frm_find"), {[](bool) {
                                                     QPointer<frm_find>& w = windows().find;
                                                     if (!w) {
                                                         w = new frm_find(main_window());
                                                         w->setAttribute(Qt::WA_DeleteOnClose);
                                                     }
                                                     w->show();
                                                     w->raise();
                                                     w->activateWindow();
                                                 },
                                                 [] { unload(windows().find); }});
    register_window(QStringLiteral("frm_find_enh"), {[](bool modal) {
                                                         unload(windows().enhanced);
                                                         auto* w = new frm_find_enh(main_window());
                                                         w->setAttribute(Qt::WA_DeleteOnClose);
                                                         windows().enhanced = w;
                                                         if (modal)
                                                             w->exec();
                                                         else
                                                             w->show();
                                                     },
                                                     [] { unload(windows().enhanced); }});
}
