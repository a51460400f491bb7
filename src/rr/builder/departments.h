#pragma once
// Departments of an import: their slots by name, and a new department's node, editor tab and
// fresh channel file.

#include <QHash>
#include <QString>
#include <array>

#include "rr/builder/builder_state.h"

struct StoreState;

using ImportDepartments = std::array<ImportDepartment, kImportDepartments>;

// The slot already taken for name (an empty name is a name like any other), else the lowest
// free one, which takes it and sets created; -1 when all are taken. index holds the slots
// taken in this run by name (slots are taken from 0 up and never given back in a run).
int department_slot(ImportDepartments& slots, QHash<QString, int>& index, const QString& name,
                    bool& created);

// Adds the department node under the system in st, loads the editor's tab for its number
// when needed and leaves its channel file in temp_folder empty; false when the node could not
// be added.
bool add_department(int system, int group, const QString& record, StoreState& st,
                    const QString& temp_folder);

// The department's quick key: its number, "99" from 100 on.
QString department_quick_key(int group);

// Whether a new department's record ends with an empty filter field or before it.
enum class FilterField { Omitted, Empty };

// The record line of a department an import makes as number group: name (a record field
// already), not avoided, location "latitude,longitude,range", location_type (may be empty) and
// the quick key of group.
QString department_record(int group, const QString& name, const QString& location,
                          const QString& location_type, FilterField filter);

// Appends one line to the department's channel file in temp_folder.
bool append_channel_line(int system, int group, const QString& line, const QString& temp_folder);
