#include "bulk_ui/bulk_windows.h"

#include <QPointer>

#include "bulk_ui/frm_dbase_superedit.h"
#include "bulk_ui/frm_superedit.h"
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

// Each opening makes the window afresh (make, given the main window as its parent); closing
// destroys it.
template <typename W, typename Make>
void show(QPointer<W>& slot, bool modal, const Make& make) {
    unload(slot);
    W* w = make(main_window());
    w->setAttribute(Qt::WA_DeleteOnClose);
    slot = w;
    if (modal)
        w->exec();
    else
        w->show();
}

template <typename W, typename Make>
WindowHandler bulk_window(QPointer<W>& slot, Make make) {
    return {[&slot, make](bool modal) { show(slot, modal, make); }, [&slot] { unload(slot); }};
}

}  // namespace

void install_bulk(const BulkSessions& s, BulkWindows& windows) {
    register_window(QStringLiteral("frm_superedit"), bulk_window(windows.channels, [s](QWidget* p) {
                        return new frm_superedit(s.list, p);
                    }));
    register_window(
        QStringLiteral("frm_dbase_superedit"), bulk_window(windows.database, [s](QWidget* p) {
            return new frm_dbase_superedit(s.list.settings, s.card, s.shell, s.settings, p);
        }));
}
