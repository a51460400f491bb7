/*
 * Finds the lowest free number for a new system, department or site by trying the candidates' keys
 * in the tree from the bottom up. g_n_i turns the kind word into a Kind, refuses a full store and
 * then searches up to the capacity set in p. It returns -1 when nothing is free; 0 is a valid
 * department number, so callers must test for below zero.
 */
#include "store/free_numbers.h"

#include <QStringList>
#include <algorithm>

#include "core/list_settings.h"
#include "platform/prompter.h"
#include "store/node_keys.h"
#include "store/store_state.h"

namespace {

enum class Kind { System, Group, Site, Channel, Unknown };

// The match is exact and case-sensitive: "SYS" and "sys" are known, "Sys" is Unknown and ends in
// the error message.
Kind kind_of(const QString& word) {
    static const QStringList systems{"system", "SYSTEM", "SYS", "sys"};
    static const QStringList groups{"group", "GROUP", "grp", "GRP"};
    static const QStringList sites{"site", "SITE", "SIT", "sit"};
    if (systems.contains(word)) return Kind::System;
    if (groups.contains(word)) return Kind::Group;
    if (sites.contains(word)) return Kind::Site;
    if (word == QStringLiteral("channel")) return Kind::Channel;
    return Kind::Unknown;
}

}  // namespace

QString storage_limit_message() {
    return QStringLiteral("Out of storage space, reached storage limit (%1 objects).")
        .arg(kMaxStoreNodes);
}

int g_n_i(const QString& kind, NodeTree& tree, int system, const ListSettings& p,
          SystemTable& systems) {
    // A store of exactly kMaxStoreNodes nodes still passes, so one more node can be added before
    // numbers are refused.
    if (tree.count() > kMaxStoreNodes) {
        msg_box(QStringLiteral("ERROR: Out of storage space"));
        tree.set_visible(true);
        tree.refresh();
        return -1;
    }
    // Keys are built with the store's own formatting, so a hashed lookup of the candidate's
    // key finds exactly the nodes a walk comparing numbers would find.
    switch (kind_of(kind)) {
        case Kind::System: {
            if (tree.empty()) {
                // Only this branch marks the table row in use; with a filled tree the number is
                // just returned and the caller marks the row.
                systems.edit(1)->in_use = true;
                return 1;
            }
            return free_system_number(tree, p, 1);
        }
        case Kind::Group:
        case Kind::Site: {
            const bool group = kind_of(kind) == Kind::Group;
            if (!tree.empty() && system == 0) {
                msg_box(group ? QStringLiteral("error: please click on a system first")
                              : QStringLiteral("error: set sys index!"));
                return -1;
            }
            // Gaps are filled first: with departments 0, 1 and 3 present, the result is 2.
            const int first = group ? 0 : 1;
            const int last = group ? p.max_groups : p.max_sites;
            for (int c = first; c <= last; ++c)
                if (!tree.contains(group ? group_key(system, c) : site_key(system, c))) return c;
            return -1;
        }
        case Kind::Channel:
            return -1;  // accepted, but nothing allocates channel numbers here
        case Kind::Unknown:
            break;
    }
    msg_box(QStringLiteral("error in routine g_n_i"));
    return -1;
}

int free_system_number(const NodeTree& tree, const ListSettings& p, int from) {
    for (int c = std::max(from, 1); c <= p.max_systems; ++c) {
        const TreeNode* n = tree.find(sys_key(c));
        // Only a node at the top of the tree holds a system number; a node under this key that has
        // a parent leaves the number free.
        if (!n || n->parent) return c;
    }
    return -1;
}
