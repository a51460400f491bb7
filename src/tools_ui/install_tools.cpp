#include "tools_ui/install_tools.h"

#include <QPointer>

#include "core_ui/program.h"
#include "core_ui/widget_helpers.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"
#include "tools_ui/frm_calc.h"
#include "tools_ui/frm_efill.h"
#include "tools_ui/frm_groupies.h"
#include "tools_ui/frm_justify.h"
#include "tools_ui/frm_motplan.h"

namespace {

struct CalcSlot {
    QPointer<frm_calc> window;
};

void unload_calc() {
    QPointer<frm_calc>& slot = program_state<CalcSlot>().window;
    if (!slot) return;
    slot->close();
    delete slot.data();
}

// One converter at a time: a later opening brings the open one forward.
void show_calc(bool) {
    QPointer<frm_calc>& slot = program_state<CalcSlot>().window;
    if (!slot) {
        slot = new frm_calc(main_window());
        slot->setAttribute(Qt::WA_DeleteOnClose);
        slot->show();
        center_on_screen(slot);
        set_topmost(slot, -1);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

// Each opening makes the window afresh from the opener's mode.
void show_justify(bool) {
    frm_justify w(main_window());
    w.exec();
}

void show_efill(bool) {
    frm_efill w(main_window());
    w.exec();
}

void show_motplan(bool) {
    frm_motplan w(main_window());
    w.exec();
}

void show_groupies(bool) {
    frm_groupies w(main_window());
    w.exec();
}

}  // namespace

void install_tools() {
    register_window(QStringLiteral("frm_calc"), {show_calc, unload_calc});
    register_window(QStringLiteral("frm_justify"), {show_justify, {}});
    register_window(QStringLiteral("frm_efill"), {show_efill, {}});
    register_window(QStringLiteral("frm_motplan"), {show_motplan, {}});
    register_window(QStringLiteral("frm_groupies"), {show_groupies, {}});
}
