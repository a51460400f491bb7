#pragma once
// What the system and site editors need of the department editor, which is built apart from
// them. The department editor sets these when it is created; an unset one does nothing, so
// the system and site editors work (and are tested) without it.

#include <functional>

struct EditorHooks {
    // The system type changed: the department editor shows its channel grids (true) or its
    // talkgroup grids (false), with the grid-kind label "FREQ" or "TG", its in-cell editors
    // in that grid's container and the active grid index of that kind set to its current tab.
    std::function<void(bool conventional)> show_department_grids;
    // True while the department editor's shown grid holds rows not yet written to their
    // department's channel file.
    std::function<bool()> department_grid_has_rows;
};

EditorHooks& editor_hooks();
