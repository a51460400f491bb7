/*
 * Pastes a system, department or site by taking a free number from g_n_i and adding copies of the
 * source's nodes under keys rebuilt with that number. Parents are added before their children,
 * because each child names its parent's key. A department's channel lines are not in the tree, so
 * its channel file is copied along with its node. The checks on source, kind and free number come
 * before the first node is added, so a paste refused by them leaves the tree as it was.
 */
#include "store/copy_paste.h"

#include <QDir>
#include <QFile>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "store/channel_files.h"
#include "store/free_numbers.h"
#include "store/limits.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

QString n3(int v) {
    return pad_number(v, 3);
}

void copy_channel_file(int from_system, int from_group, int to_system, int to_group,
                       const QString& temp_folder) {
    const QString from = group_file_path(from_system, from_group, temp_folder);
    const QString to = group_file_path(to_system, to_group, temp_folder);
    if (from.isEmpty() || to.isEmpty() || !QFile::exists(from)) return;
    // QFile::copy does not overwrite an existing file, so an old file under the target name has to
    // go first.
    if (QFile::exists(to)) QFile::remove(to);
    QFile::copy(from, to);
}

// Store order of the nodes present now: nodes added by a pass stay out of it.
std::vector<TreeNode*> snapshot(const NodeTree& tree) {
    std::vector<TreeNode*> nodes;
    nodes.reserve(tree.count());
    tree.for_each([&](TreeNode* n) { nodes.push_back(n); });
    return nodes;
}

}  // namespace

int paste_system(NodeTree& tree, int src, int list, const ListSettings& p, StoreState& s,
                 const ListTables& lists) {
    if (src <= 0) {
        beep();
        return -1;
    }
    const QString src_key = sys_key(src);
    if (!tree.contains(src_key)) return -1;
    const int dst = g_n_i(QStringLiteral("system"), tree, 0, p, s.system_table);
    if (dst <= 0) return -1;
    // A list that is not in use becomes 0, the value stored for a system of no list.
    if (!lists.list_in_use(list)) list = 0;

    if (SystemRow* row = s.system_table.edit(dst)) {
        row->in_use = true;
        row->name = s.system_table.row(src).name;
        row->type_code = s.system_table.row(src).type_code;
    }
    clear_tree(s.TreeView1);

    // Keys hold the numbers as three digits, so a copy swaps only that part: with source 7 and new
    // number 12, "SIT-007-003" becomes "SIT-012-003".
    const QString old_part = n3(src);
    const QString new_part = n3(dst);
    const QString new_sys = sys_key(dst);

    // Pass 1: the system node.
    tree.add(QString(), new_sys, get_record(src_key, tree));
    // The copied record still names the source's list, so the field is overwritten once the node
    // exists.
    set_record_field(tree, new_sys, QString::number(list), system_field::kList);

    // Pass 2: the system's direct parts. The fleet map is not copied.
    static const QStringList kPass2{"SIT-", "MCP-", "TRN-", "QGL-"};
    // The loop adds to the tree it reads from, so it walks a list taken beforehand.
    for (TreeNode* n : snapshot(tree)) {
        const QString& k = n->key;
        const QString head = k.left(4);
        if (kPass2.contains(head) && k.mid(4, 3) == old_part) {
            tree.add(new_sys, head + new_part + k.mid(7), n->text);
        } else if (head == QStringLiteral("UID-") && k.mid(4, 3) == old_part) {
            // The unit-ID list gets its key from the system number alone, so no rest of the old
            // key is carried over.
            tree.add(new_sys, uid_list_key(dst), n->text);
        } else if (k.left(11) == QStringLiteral("GRP-999-") + old_part) {
            // A department key has 999 where the others have the system, which follows at place 8;
            // that is why eleven characters are compared. The department keeps its number, as the
            // new system has none to clash with.
            const int g = key_group(k);
            tree.add(new_sys, group_key(dst, g), n->text);
            copy_channel_file(src, g, dst, g, p.temp_folder);
        }
    }

    // Pass 3: site frequencies and unit IDs under the new site and unit-ID list.
    for (TreeNode* n : snapshot(tree)) {
        const QString& k = n->key;
        if (k.mid(4, 3) != old_part) continue;
        if (k.startsWith(QStringLiteral("TFQ-"))) {
            // Characters 8 to 10 of the key are the site: "TFQ-007-003-..." goes under
            // "SIT-012-003". This needs the sites of pass 2 in place, hence a pass of its own.
            tree.add(QStringLiteral("SIT-") + new_part + u'-' + k.mid(8, 3),
                     QStringLiteral("TFQ-") + new_part + k.mid(7), n->text);
        } else if (k.startsWith(QStringLiteral("UDD-"))) {
            tree.add(uid_list_key(dst), QStringLiteral("UDD-") + new_part + k.mid(7), n->text);
        }
    }
    // Success depends on the system node alone; a part that could not be added does not turn the
    // result into -1.
    return tree.contains(new_sys) ? dst : -1;
}

int paste_group(NodeTree& tree, int src, int dst, int group, const ListSettings& p, StoreState& s) {
    // Department 0 is a valid number, so only negative ones are refused here, while systems start
    // at 1.
    if (src <= 0 || group < 0 || group > p.max_groups) return -1;
    const QString src_key = group_key(src, group);
    if (!tree.contains(src_key)) return -1;
    // Channel lines and talkgroup lines have other fields: a department of the other kind
    // would be written with its values in the wrong places.
    if (is_conventional(src, s.system_table) != is_conventional(dst, s.system_table)) {
        msg_box(is_conventional(src, s.system_table)
                    ? QStringLiteral("error, a conventional department can not be pasted into a "
                                     "trunk system.")
                    : QStringLiteral("error, a trunk department can not be pasted into a "
                                     "conventional system."));
        return -1;
    }
    const int g = g_n_i(QStringLiteral("group"), tree, dst, p, s.system_table);
    if (g < 0 || g > p.max_groups) return -1;
    // The editor's controls are loaded only for a number above the highest so far: with 3 loaded,
    // a new department 4 calls the hook, a reused number 2 does not.
    if (g > s.max_loaded_group) {
        if (s.hooks.load_group_controls) s.hooks.load_group_controls(g);
        s.max_loaded_group = g;
    }
    // The node comes first, so a refused add returns before any channel file is written.
    if (!tree.add(sys_key(dst), group_key(dst, g), get_record(src_key, tree))) return -1;
    copy_channel_file(src, group, dst, g, p.temp_folder);
    return g;
}

int paste_site(NodeTree& tree, int src, int dst, int site, const ListSettings& p,
               SystemTable& systems) {
    if (src <= 0 || site <= 0) return -1;
    TreeNode* source = tree.find(site_key(src, site));
    if (!source) return -1;
    if (is_conventional(dst, systems)) {
        msg_box(
            QStringLiteral("error, not a trunk system: a site can not be pasted into a "
                           "conventional system."));
        return -1;
    }
    const int t = g_n_i(QStringLiteral("site"), tree, dst, p, systems);
    if (t < 0 || t > limits::kSites) return -1;
    const QString new_site = site_key(dst, t);
    if (!tree.add(sys_key(dst), new_site, source->text)) return -1;
    // A copy of the child list, so the loop does not depend on the tree's own container while
    // nodes are being added.
    const auto children = source->children;
    // The prefix and the last three characters are kept, and system and site are replaced:
    // "TFQ-007-003-015" pasted as site 4 of system 12 becomes "TFQ-012-004-015".
    for (const TreeNode* c : children)
        tree.add(new_site, c->key.left(4) + n3(dst) + u'-' + n3(t) + u'-' + c->key.right(3),
                 c->text);
    return t;
}
