#include "rr/builder/departments.h"

#include <QFile>

#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/store_state.h"

int department_slot(ImportDepartments& slots, QHash<QString, int>& index, const QString& name,
                    bool& created) {
    created = false;
    const auto it = index.constFind(name);
    if (it != index.constEnd()) return *it;
    const int next = int(index.size());
    if (next >= kImportDepartments) return -1;
    slots[size_t(next)] = ImportDepartment{true, name, QStringLiteral("0")};
    index.insert(name, next);
    created = true;
    return next;
}

bool add_department(int system, int group, const QString& record) {
    StoreState& st = store();
    const bool added = st.tv_data.add(sys_key(system), group_key(system, group), record) != nullptr;
    if (group > st.max_loaded_group) {
        if (st.hooks.load_group_controls) st.hooks.load_group_controls(group);
        st.max_loaded_group = group;
    }
    // A file of the same name left by an earlier session's department would otherwise put
    // its lines before the import's.
    const QString path = group_file_path(system, group);
    if (added && !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.close();
    }
    return added;
}

QString department_quick_key(int group) {
    return group > 99 ? QStringLiteral("99") : QString::number(group);
}

bool append_channel_line(int system, int group, const QString& line) {
    const QString path = group_file_path(system, group);
    return !path.isEmpty() && append_text_line(path, line);
}
