/*
 * Carries out the edits the program's trees share, finding nodes by key and changing them through
 * NodeTree's own methods. A record is one line of comma-separated text in its node; the field
 * functions go through rewrite_field, which splits the line, changes one field and joins it again.
 * Clearing and expanding in bulk stand between set_visible(false) and set_visible(true). Expanded
 * nodes outlive a rebuild by a save before it and a restore after it.
 */
#include "store/node_primitives.h"

#include <QStringList>

#include "core/csv_fields.h"
#include "core/text_shaping.h"
#include "platform/ansi_codec.h"

QString get_record(const QString& key, const NodeTree& tree) {
    const TreeNode* n = tree.find(key);
    return n ? n->text : QString();
}

void put_record(const QString& key, const QString& text, NodeTree& tree) {
    if (TreeNode* n = tree.find(key)) {
        tree.set_text(n, text);
        return;
    }
    if (key.startsWith(QStringLiteral("TRN-"))) {
        // The parent's key differs only in its first four characters: "TRN-007" goes under
        // "SYS-007". Any other absent key falls through and changes nothing.
        QString parent = key;
        parent.replace(0, 4, QStringLiteral("SYS-"));
        tree.add(parent, key, text, 1, 2);
    }
}

namespace {

// Rewrites one field of a node's record line; an empty line has no fields.
template <typename F>
void rewrite_field(NodeTree& tree, const QString& key, int n, F&& change) {
    TreeNode* node = tree.find(key);
    // split() makes one empty field of an empty text, so without this test field 0 could be
    // written into an empty record.
    if (!node || node->text.isEmpty()) return;
    QStringList fields = node->text.split(u',');
    // Fields count from 0 and a record is not lengthened: with three fields, n = 3 changes
    // nothing.
    if (n < 0 || n >= fields.size()) return;
    change(fields[n]);
    tree.set_text(node, fields.join(u','));
}

}  // namespace

void set_record_field(NodeTree& tree, const QString& key, const QString& value, int n) {
    rewrite_field(tree, key, n, [&](QString& f) { f = field_text(trim_blanks(value)); });
}

void justify_record_field(NodeTree& tree, const QString& key, int n, int mode, int field_width) {
    if (mode < 0 || mode > 2) return;
    rewrite_field(tree, key, n, [&](QString& f) { f = justify_text(f, mode, field_width); });
}

void case_record_field(NodeTree& tree, const QString& key, int n, int mode) {
    rewrite_field(tree, key, n, [&](QString& f) {
        // Any other mode leaves the field as it is.
        if (mode == 1)
            f = upper_in_code_page(f);
        else if (mode == 0)
            f = lower_in_code_page(f);
        else if (mode == 2)
            f = proper_case(f);
    });
}

void clear_node_children(const QString& key, NodeTree& tree) {
    TreeNode* n = tree.find(key);
    if (!n || n->children.empty()) return;
    tree.set_visible(false);
    // The node goes with its children, so the text and parent that the fresh node needs are taken
    // from it first.
    const QString text = n->text;
    TreeNode* parent = n->parent;
    tree.remove(n);
    tree.add_under(parent, key, text, 1, 1);
    tree.set_visible(true);
}

void remove_node(NodeTree& tree, const QString& key) {
    // A key of one or two characters removes nothing, even where a node bears it; child_count
    // reads 0 for it likewise.
    if (key.size() <= 2) return;
    tree.remove(key);
}

int child_count(const NodeTree& tree, const QString& key) {
    if (key.size() <= 2) return 0;
    const TreeNode* n = tree.find(key);
    return n ? static_cast<int>(n->children.size()) : 0;
}

void select_node(NodeTree& tree, const QString& key) {
    if (TreeNode* n = tree.find(key)) tree.set_selected(n);
}

void clear_tree(NodeTree& tree) {
    tree.set_visible(false);
    // The selection is dropped before the nodes go, so that it does not point at one of them.
    tree.set_selected(nullptr);
    tree.clear();
    tree.set_visible(true);
}

namespace {

void set_all_expanded(NodeTree& tree, bool on) {
    tree.set_visible(false);
    tree.for_each([&](TreeNode* n) { tree.set_expanded(n, on); });
    tree.set_visible(true);
}

template <typename Pred>
void sort_where(NodeTree& tree, Pred&& pred) {
    tree.for_each([&](TreeNode* n) {
        if (pred(n)) tree.set_sorted(n, true);
    });
}

}  // namespace

void expand_all(NodeTree& tree) {
    set_all_expanded(tree, true);
}

void collapse_all(NodeTree& tree) {
    set_all_expanded(tree, false);
}

void sort_by_prefix(NodeTree& tree, const QString& prefix) {
    sort_where(tree, [&](TreeNode* n) { return n->key.startsWith(prefix); });
}

void sort_fav_nodes(NodeTree& tree) {
    sort_where(tree, [](TreeNode* n) {
        return n->key.startsWith(QStringLiteral("FAV-")) && !n->children.empty();
    });
}

void sort_sys_nodes(NodeTree& tree) {
    sort_where(tree, [](TreeNode* n) {
        return n->key.startsWith(QStringLiteral("SYS-")) && !n->children.empty();
    });
}

void check_all_nodes(NodeTree& tree, bool value) {
    tree.for_each([&](TreeNode* n) { tree.set_checked(n, value); });
}

void save_expanded_nodes(const NodeTree& tree, std::optional<QStringList>& saved) {
    if (tree.empty()) return;
    QStringList keys;
    tree.for_each([&](TreeNode* n) {
        if (n->expanded) keys << n->key;
    });
    saved = keys;
}

void restore_expanded_nodes(NodeTree& tree, std::optional<QStringList>& saved) {
    if (tree.empty() || !saved) return;
    // Starting from a collapsed tree leaves closed whatever the rebuild had opened and saved does
    // not name.
    collapse_all(tree);
    // Each saved key expands at most one node and is used up.
    QHash<QString, int> pending;
    // A key saved twice counts 2 and may open two nodes; empty keys are dropped.
    for (const QString& k : *saved)
        if (!k.isEmpty()) ++pending[k];
    tree.for_each([&](TreeNode* n) {
        auto it = pending.find(n->key);
        if (it == pending.end() || *it == 0) return;
        tree.set_expanded(n, true);
        --*it;
    });
    // Keys that found no node stay for a later restore: A, A, B saved and a single A in the tree
    // leave one A and B, in the hash's order.
    QStringList left;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        for (int i = 0; i < it.value(); ++i) left << it.key();
    saved = left;
}
