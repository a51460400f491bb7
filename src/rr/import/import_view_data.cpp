/*
 * Empties the window's lists, ticks whole branches and counts the ticked items. Items are told
 * apart by the prefix of their node key.
 */
#include "rr/import/import_view_data.h"

#include "rr/import/import_text.h"

void ImportLists::empty_lists() {
    for (DataList* l :
         {&ListView1, &ListView2, &ListView3, &ListView4, &ListView5, &ListView6, &ListView7})
        l->clear();
    List2.clear();
}

void ImportLists::empty_selection() {
    TV1.clear();
    tv2.clear();
    empty_lists();
}

void ImportLists::check_subtree(TreeNode* node, bool value, bool top) {
    if (!node) return;
    // The found node is compared by address, so a like key in the other tree cannot pick the wrong
    // tree.
    NodeTree& tree = tv2.find(node->key) == node ? tv2 : TV1;
    if (top || node->checked != value) tree.set_checked(node, value);
    // Descends even where this node was left alone, since its children may differ from it.
    for (TreeNode* child : node->children) check_subtree(child, value, false);
}

ImportLists::Ticked ImportLists::ticked(int view_type) const {
    const NodeTree& tree = view_type != 0 ? TV1 : tv2;
    const QString prefix = view_type != 0 ? kConvFreqPrefix : kTalkgroupPrefix;
    Ticked t;
    tree.for_each([&](const TreeNode* n) {
        // Passes over headings: "c2s1" is not counted, "tgr-c2s1d0" is.
        if (!n->key.startsWith(prefix)) return;
        ++t.total;
        if (n->checked) ++t.checked;
    });
    return t;
}
