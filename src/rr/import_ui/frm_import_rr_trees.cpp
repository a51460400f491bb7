// The import window's selection trees and the data lists behind them.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "rr/import/import_columns.h"
#include "rr/import/import_text.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_window_state.h"

// Empties the two selection trees and their lists, passes check marks down to child nodes and
// keeps the "checked / total" label current. A check restarts Timer4, and its tick counts the tree
// that matters in the present view, so a burst of clicks costs one count.
void FrmImportRR::clear_lists() {
    for (DataList* l :
         {&ListView1, &ListView2, &ListView3, &ListView4, &ListView5, &ListView6, &ListView7})
        l->clear();
    List2.clear();
    clear_tags();
}

void FrmImportRR::reset_selection() {
    TV1.clear();
    tv2.clear();
    clear_lists();
    Label3->setText(QStringLiteral("0 / 0"));
}

void FrmImportRR::check_subtree(TreeNode* node, bool value, bool top) {
    if (!node) return;
    // The owner is found by comparing pointers, not just keys, so an equal key in the other tree
    // can't mislead it.
    NodeTree& tree = tv2.find(node->key) == node ? tv2 : TV1;
    // The top node already has the value, yet is set anyway; lower nodes are set only where they
    // differ.
    if (top || node->checked != value) tree.set_checked(node, value);
    for (TreeNode* child : node->children) check_subtree(child, value, false);
}

void FrmImportRR::TV1_NodeCheck(TreeNode* node) {
    if (!node) return;
    check_subtree(node, node->checked, true);
    // In the trunked view the counter counts the talkgroups of the other tree.
    if (view_type != 0) {
        Timer4->stop();
        Timer4->start(sessions_.state.timings.count_delay);
    }
    steps->enable(Command2, true);
}

void FrmImportRR::tv2_NodeCheck(TreeNode* node) {
    if (!node) return;
    check_subtree(node, node->checked, true);
    Timer4->stop();
    Timer4->start(sessions_.state.timings.count_delay);
    steps->enable(Command2, true);
}

void FrmImportRR::Timer4_Timer() {
    Timer4->stop();
    const NodeTree& tree = view_type != 0 ? TV1 : tv2;
    const QString prefix = view_type != 0 ? kConvFreqPrefix : kTalkgroupPrefix;
    int total = 0, checked = 0;
    tree.for_each([&](const TreeNode* n) {
        // Leaves out nodes of other kinds, such as headings, so 3 checked of 12 matching nodes
        // shows "3 / 12".
        if (!n->key.startsWith(prefix)) return;
        ++total;
        if (n->checked) ++checked;
    });
    Label3->setText(QStringLiteral("%1 / %2").arg(checked).arg(total));
}

void FrmImportRR::Timer7_Timer() {
    status_bar->blink();
}

void FrmImportRR::ListView6_Click(int row) {
    if (row < 0 || row >= ListView6.count()) return;
    setWindowTitle(ListView6.row(row).key);
}

void FrmImportRR::ListView6_ColumnClick(int column) {
    if (column != lv6::kLastUpdated) return;
    // Sorts by the separate sort column, not the one clicked, and reverses the direction each
    // time.
    ListView6.sort(lv6::kSort, !ListView6.sorted_ascending());
}
