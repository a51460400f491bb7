/*
 * Gives an import's departments their slot numbers, store nodes, record text and channel files. A
 * caller asks department_slot for a number, calls add_department only when created is set, and
 * then appends lines to that department's file. The same system and group numbers must be passed
 * to both, as the file path is derived from them.
 */
#include "rr/builder/departments.h"

#include <QFile>

#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"

int department_slot(ImportDepartments& slots, QHash<QString, int>& index, const QString& name,
                    bool& created) {
    created = false;
    const auto it = index.constFind(name);
    // Looked up before the limit is tested, so known names keep their slot when the table is full.
    if (it != index.constEnd()) return *it;
    // Slots are filled from 0 without gaps, so the number of names is also the next free slot:
    // after slots 0 to 2 it is 3.
    const int next = int(index.size());
    if (next >= kImportDepartments) return -1;
    slots[size_t(next)] = ImportDepartment{true, name, QStringLiteral("0")};
    index.insert(name, next);
    created = true;
    return next;
}

bool add_department(int system, int group, const QString& record, StoreState& st,
                    const QString& temp_folder) {
    const bool added = st.tv_data.add(sys_key(system), group_key(system, group), record) != nullptr;
    // The hook is called for this number alone, not for skipped ones; numbers taken in order from
    // department_slot leave no gap. The maximum rises even without a hook.
    if (group > st.max_loaded_group) {
        if (st.hooks.load_group_controls) st.hooks.load_group_controls(group);
        st.max_loaded_group = group;
    }
    // A file of the same name left by an earlier session's department would otherwise put
    // its lines before the import's.
    const QString path = group_file_path(system, group, temp_folder);
    // When the node was refused, the existing file is left as it is.
    if (added && !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.close();
    }
    return added;
}

QString department_quick_key(int group) {
    return group > 99 ? QStringLiteral("99") : QString::number(group);
}

QString department_record(int group, const QString& name, const QString& location,
                          const QString& location_type, FilterField filter) {
    // With Omitted the list has kFilter entries and the record ends just before that field, so the
    // fields set below must all have indexes under kFilter.
    QStringList f(filter == FilterField::Empty ? group_field::kCount : group_field::kFilter);
    f[group_field::kTag] = QStringLiteral("GIN");
    f[group_field::kKind] = QStringLiteral("C-Group");
    f[group_field::kGroupId] = QStringLiteral("CGroupId=0");
    f[group_field::kAgencyId] = QStringLiteral("AgencyId=0");
    f[group_field::kName] = name;
    f[group_field::kAvoid] = QStringLiteral("Off");
    // Missing parts become empty fields: "1,2" leaves the range empty.
    const QStringList loc = location.split(u',');
    f[group_field::kLatitude] = loc.value(0);
    f[group_field::kLongitude] = loc.value(1);
    f[group_field::kRange] = loc.value(2);
    f[group_field::kLocationType] = location_type;
    f[group_field::kQuickKey] = department_quick_key(group);
    return f.join(u',');
}

// Returns false without writing when there is no path for the department.
bool append_channel_line(int system, int group, const QString& line, const QString& temp_folder) {
    const QString path = group_file_path(system, group, temp_folder);
    return !path.isEmpty() && append_text_line(path, line);
}
