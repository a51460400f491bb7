#pragma once
// What the system and site editors need of the department editor, which is built apart from
// them. The department editor sets these when it is created; an unset one does nothing, so
// the system and site editors work (and are tested) without it.

#include <QString>
#include <functional>
#include <map>

#include "core/hook_slots.h"

class FlexGrid;
struct FileWriteError;

// What the system text file writer receives for one system: its three record lines and one
// grid of channels per department in use.
struct SystemTextData {
    QString save_sys_record;
    QString save_trn_record;
    QString save_qgl_record;
    std::map<int, FlexGrid*> departments;
};

struct EditorHooks {
    // The system type changed: the department editor shows its channel grids (true) or its
    // talkgroup grids (false), with the grid-kind label "FREQ" or "TG", its in-cell editors
    // in that grid's container and the active grid index of that kind set to its current tab.
    std::function<void(bool conventional)> show_department_grids;
    // True while the department editor's shown grid holds rows not yet written to their
    // department's channel file.
    std::function<bool()> department_grid_has_rows;
    // Writes one system as a system text file at path; false, with the reason in error (which
    // may be none), when it could not be written.
    std::function<bool(const QString& path, int system, const SystemTextData& data,
                       FileWriteError* error)>
        save_qxf_file;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(show_department_grids), ZORM_HOOK_SLOT(department_grid_has_rows),
                ZORM_HOOK_SLOT(save_qxf_file)};
    }
};
