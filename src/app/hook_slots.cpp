/*
 * Lists the hook slots of the program's sessions under dotted names, each with whether it is set,
 * so a hook nobody filled can be found by its name. The list tells the state at the time of the
 * call, so it has to be asked for after the parts have been installed.
 */
#include "app/install_program.h"
#include "browser/browser_state.h"
#include "editors/editor_hooks.h"
#include "grid/grid_state.h"
#include "listfiles/list_file_state.h"
#include "shell/shell_state.h"
#include "store/store_state.h"
#include "vc/log/vc_log_session.h"

namespace {

void add(std::vector<NamedHookSlot>& out, const char* owner, const std::vector<HookSlot>& slots) {
    for (const HookSlot& s : slots)
        out.push_back({QString::fromLatin1(owner) + u'.' + QString::fromLatin1(s.name), s.set});
}

}  // namespace

std::vector<NamedHookSlot> program_hook_slots(const ProgramSessions& sessions) {
    std::vector<NamedHookSlot> out;
    add(out, "store", sessions.list.store.hooks.slots());
    add(out, "listfiles", sessions.list.files.hooks.slots());
    add(out, "shell", sessions.shell.hooks.slots());
    add(out, "browser", sessions.browser.hooks.slots());
    add(out, "grid.checks", sessions.grid.checks.slots());
    // This slot stands outside sessions.grid.checks, whose slots the line above adds, so its name
    // is written out in full and its state comes from its conversion to bool.
    out.push_back({QStringLiteral("grid.active_site_grid"),
                   static_cast<bool>(sessions.grid.active_site_grid)});
    add(out, "editors", sessions.editors.hooks.slots());
    add(out, "rr.client", sessions.rr.client.hooks.slots());
    add(out, "rr.import", sessions.rr_import.hooks.slots());
    add(out, "vc.log", sessions.vc_log.hooks.slots());
    return out;
}
