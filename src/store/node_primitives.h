#pragma once
// The operations through which the program reads and changes any of its trees: the store,
// the browser, the channel index, the sort tree and the import window's selection trees.
// They ignore what they cannot do: an absent key changes nothing and reads as "".

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/node_tree.h"

QString get_record(const QString& key, const NodeTree& tree);
// Sets the node's text. An absent "TRN-" key is added under its system, when that exists.
void put_record(const QString& key, const QString& text, NodeTree& tree);
// Field n of the node's record becomes value, trimmed of blanks at both ends.
void set_record_field(NodeTree& tree, const QString& key, const QString& value, int n);
// Mode 0 trims, 1 centres, 2 right-aligns one field of the record, in a field of field_width
// characters.
void justify_record_field(NodeTree& tree, const QString& key, int n, int mode, int field_width);
// Mode 1 upper case, 0 lower case, 2 proper case.
void case_record_field(NodeTree& tree, const QString& key, int n, int mode);
// Removes every descendant; the node comes back fresh as the last child of its parent.
void clear_node_children(const QString& key, NodeTree& tree);
void remove_node(NodeTree& tree, const QString& key);
int child_count(const NodeTree& tree, const QString& key);
void select_node(NodeTree& tree, const QString& key);
void clear_tree(NodeTree& tree);
void expand_all(NodeTree& tree);
void collapse_all(NodeTree& tree);
void sort_by_prefix(NodeTree& tree, const QString& prefix);
void sort_fav_nodes(NodeTree& tree);
void sort_sys_nodes(NodeTree& tree);
void check_all_nodes(NodeTree& tree, bool value);
// The expanded nodes' keys, kept in saved across a rebuild of tree (an empty tree keeps what
// saved holds); a restore expands one node for each saved key and uses the key up.
void save_expanded_nodes(const NodeTree& tree, std::optional<QStringList>& saved);
void restore_expanded_nodes(NodeTree& tree, std::optional<QStringList>& saved);
