/*
 * Registers five tool windows by name, each with an opener that builds its window from the
 * sessions when called. The converter is modeless and stays in a shared slot between calls, so it
 * alone has an unload handler. The other four are modal locals, gone once exec() returns.
 */
#include "tools_ui/install_tools.h"

#include <QPointer>

#include "core_ui/widget_helpers.h"
#include "listfiles_ui/program_session.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/windows.h"
#include "tools_ui/frm_calc.h"
#include "tools_ui/frm_efill.h"
#include "tools_ui/frm_groupies.h"
#include "tools_ui/frm_justify.h"
#include "tools_ui/frm_motplan.h"

namespace {

void unload_calc(ToolsWindows& windows) {
    QPointer<frm_calc>& slot = windows.calc;
    if (!slot) return;
    slot->close();
    // With WA_DeleteOnClose set, close() only schedules the deletion; this destroys the window at
    // once, and does nothing if the slot has already emptied.
    delete slot.data();
}

// One converter at a time: a later opening brings the open one forward.
void show_calc(ToolsWindows& windows, ListSession& list, const ShellState& shell) {
    QPointer<frm_calc>& slot = windows.calc;
    // The slot turns null when the closed window is destroyed, so the next opening builds a new
    // one.
    if (!slot) {
        slot = new frm_calc(list, main_window(shell));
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
void show_justify(const ToolsSessions& s) {
    frm_justify w(s.shell, s.list, main_window(s.shell));
    w.exec();
}

void show_efill(const ToolsSessions& s) {
    frm_efill w(s.list, s.shell, s.grid_headers, s.grid, main_window(s.shell));
    w.exec();
}

void show_motplan(const ToolsSessions& s) {
    frm_motplan w(s.list.settings, s.editors.family.state, main_window(s.shell));
    w.exec();
}

void show_groupies(const ToolsSessions& s) {
    frm_groupies w(s.editors, main_window(s.shell));
    w.exec();
}

}  // namespace

void install_tools(const ToolsSessions& s) {
    // Each lambda copies s, but that copy still holds references, so the sessions must outlive the
    // registered handlers.
    register_window(
        s.editors.windows, QStringLiteral("frm_calc"),
        {[s](bool) { show_calc(s.windows, s.list, s.shell); }, [s] { unload_calc(s.windows); }});
    register_window(s.editors.windows, QStringLiteral("frm_justify"),
                    {[s](bool) { show_justify(s); }, {}});
    register_window(s.editors.windows, QStringLiteral("frm_efill"),
                    {[s](bool) { show_efill(s); }, {}});
    register_window(s.editors.windows, QStringLiteral("frm_motplan"),
                    {[s](bool) { show_motplan(s); }, {}});
    register_window(s.editors.windows, QStringLiteral("frm_groupies"),
                    {[s](bool) { show_groupies(s); }, {}});
}
