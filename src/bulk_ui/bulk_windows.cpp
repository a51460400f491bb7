#include "bulk_ui/bulk_windows.h"

#include <QPointer>

#include "bulk_ui/frm_dbase_superedit.h"
#include "bulk_ui/frm_superedit.h"
#include "core_ui/program.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"

namespace {

template <typename W>
struct BulkWindowSlot {
    QPointer<W> window;
};

template <typename W>
void unload() {
    QPointer<W>& slot = program_state<BulkWindowSlot<W>>().window;
    if (!slot) return;
    slot->close();
    delete slot.data();
}

// Each opening makes the window afresh; closing destroys it.
template <typename W>
void show(bool modal) {
    unload<W>();
    auto* w = new W(main_window());
    w->setAttribute(Qt::WA_DeleteOnClose);
    program_state<BulkWindowSlot<W>>().window = w;
    if (modal)
        w->exec();
    else
        w->show();
}

}  // namespace

void install_bulk() {
    register_window(QStringLiteral("frm_superedit"), {show<frm_superedit>, unload<frm_superedit>});
    register_window(QStringLiteral("frm_dbase_superedit"),
                    {show<frm_dbase_superedit>, unload<frm_dbase_superedit>});
}
