#pragma once
// What the browser and its new-object commands need of the editor windows above them. The
// editors set these when they are created; an unset one does nothing, so the browser works
// (and is tested) without any editor.

#include <QString>
#include <functional>

#include "core/hook_slots.h"

struct BrowserHooks {
    // The department editor: the name box of department group, the record of department group
    // of system into its control set, and its tab strip rebuilt for the current system.
    std::function<void(int group, const QString& name)> set_grp_text;
    std::function<void(int system, int group)> vul_group;
    std::function<void()> update_tabcaption;
    // The site editor's command buttons by index (3 deletes the site it holds).
    std::function<void(int index)> site_command;
    // A new row in the editor that owns the grids (a channel, or a unit ID).
    std::function<void()> add_row;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(set_grp_text), ZORM_HOOK_SLOT(vul_group),
                ZORM_HOOK_SLOT(update_tabcaption), ZORM_HOOK_SLOT(site_command),
                ZORM_HOOK_SLOT(add_row)};
    }
};

// The browser's own state, a member of the program's sessions given to the browser's install.
struct BrowserState {
    BrowserHooks hooks;
};
