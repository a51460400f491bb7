#include "store/systems.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "platform/numbers.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"

int system_list(const TreeNode* n) {
    return static_cast<int>(val_int(csv_field(n->text, system_field::kList)));
}

namespace {

bool is_number(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return re.match(text).hasMatch();
}

}  // namespace

bool is_system(const TreeNode* n) {
    return n->key.startsWith(QStringLiteral("SYS-"));
}

bool is_conventional(int system, const SystemTable& systems) {
    return systems.row(system).type_code == 0;
}

bool temp_folder_usable(const QString& temp_folder) {
#ifdef Q_OS_UNIX
    // What QDir finds of the folder of the session, which every department file's path asks,
    // without the file information it makes to find it.
    if (temp_folder.startsWith(u'/')) return true;
#endif
    return !temp_folder.isEmpty() && QDir::isAbsolutePath(temp_folder);
}

void move_systems_to_file(NodeTree& tree, int from_list, int to_list) {
    if (tree.empty() || from_list < 0) return;
    const auto roots = tree.roots();
    for (TreeNode* n : roots)
        if (is_system(n) && system_list(n) == from_list)
            set_record_field(tree, n->key, QString::number(to_list), system_field::kList);
}

void close_file_systems(int list, NodeTree& tree, ListSettings& p, StoreState& s,
                        ListTables& lists) {
    if (list == 0) return;
    // Walk from the back: a system's descendants lie behind it, so removing one never moves
    // a node not yet visited.
    for (int pos = tree.count(); pos >= 1; --pos) {
        TreeNode* n = tree.at(pos);
        if (!n || !is_system(n) || system_list(n) != list) continue;
        delete_system(key_number(n->key, 5, 3), tree, true, p, s, lists);
    }
    // The list's entry is freed even when it had no systems, so an empty list can be closed.
    lists.clear_fav(list);
}

void delete_system(int system, NodeTree& tree, bool skip_rebuild, ListSettings& p, StoreState& s,
                   ListTables& lists) {
    const QString key = sys_key(system);
    clear_node_children(key, tree);
    remove_node(tree, key);

    if (temp_folder_usable(p.temp_folder)) {
        const QDir temp(p.temp_folder);
        for (int g = 0; g <= p.max_groups; ++g) {
            const QString f = temp.filePath(group_file_name(system, g));
            if (QFile::exists(f)) QFile::remove(f);
        }
    }
    if (system >= 0 && system < ListSettings::kSystemSlots) p.system_changed[system] = 0;
    s.system_table.clear_row(system);
    s.group_table.clear_system(system);
    // A later system given this number must not inherit (and overwrite) the old file.
    lists.set_system_file(system, QString());

    if (!skip_rebuild && s.hooks.goto_def) s.hooks.goto_def();
}

void propagate_site_field(NodeTree& tree) {
    const auto roots = tree.roots();
    for (TreeNode* sys : roots) {
        if (!is_system(sys) ||
            csv_field(sys->text, system_field::kType) == QStringLiteral("Conventional") ||
            sys->children.empty())
            continue;
        QString best;
        double best_value = 0;
        bool found = false;
        for (const TreeNode* child : sys->children) {
            if (!child->key.startsWith(QStringLiteral("SIT-"))) continue;
            const QString v = csv_field(child->text, site_field::kTrunkId);
            if (v.isEmpty() || v == QStringLiteral(".") || v == QStringLiteral("None") ||
                !is_number(v))
                continue;
            const double d = val(v);
            if (d < 0) continue;
            if (!found || d < best_value) {
                best = v;
                best_value = d;
                found = true;
            }
        }
        set_record_field(tree, sys->key, best, system_field::kParent);
    }
}

QString new_system_record(const QString& type, int list) {
    // The system editor's defaults, as its commit writes them, with the type and the list.
    return QStringLiteral("SIN,") + type + QStringLiteral(",,StateId=0,New System,0,,") + type +
           QStringLiteral(",0,Off,Auto,0,Search,None,Off,0,0,Analog,0,0,400,Auto,8,") +
           pad_number(list, 3);
}
