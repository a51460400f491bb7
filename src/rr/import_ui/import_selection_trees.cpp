/*
 * Applies ticks and button presses to the two selection trees and keeps the checked/total counter
 * in step with them. Changes ask for a delayed count instead of counting at once, so a burst of
 * ticks costs one pass over the entries.
 */
#include "rr/import_ui/import_selection_trees.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "rr/import/import_columns.h"
#include "rr/import/import_view_data.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_step_guard.h"
#include "store/node_primitives.h"

void ImportSelectionTrees::clear_lists() {
    lists_.empty_lists();
    c_.service_tags->name_tags();
}

void ImportSelectionTrees::reset() {
    lists_.empty_selection();
    c_.service_tags->name_tags();
    c_.counter->setText(QStringLiteral("0 / 0"));
}

void ImportSelectionTrees::node_checked(TreeNode* node, bool talkgroups) {
    if (!node) return;
    // The subtree takes the state the node already has, so its own checked flag must be updated
    // before this call.
    lists_.check_subtree(node, node->checked, true);
    // In the trunked view the counter counts the talkgroups of the other tree.
    if (talkgroups || progress_.view_type != 0) count_soon();
    c_.steps->enable(c_.import_button, true);
}

// Each call starts the delay afresh; the timeout comes only after a pause as long as count_delay.
void ImportSelectionTrees::count_soon() {
    c_.count_timer->stop();
    c_.count_timer->start(s_.state.timings.count_delay);
}

void ImportSelectionTrees::count() {
    // Drops a pending timeout, which would only repeat this count.
    c_.count_timer->stop();
    const ImportLists::Ticked t = lists_.ticked(progress_.view_type);
    c_.counter->setText(QStringLiteral("%1 / %2").arg(t.checked).arg(t.total));
}

void ImportSelectionTrees::strip_button(int index) {
    // Buttons 2, 3, 6 and 7 work on tv2, the others on TV1: index 6 expands tv2, index 4 expands
    // TV1. An index outside 0 to 7 returns without a count.
    NodeTree& tree = index == 2 || index == 3 || index == 6 || index == 7 ? lists_.tv2 : lists_.TV1;
    switch (index) {
        case 0:
        case 2:
            check_all_nodes(tree, true);
            break;
        case 1:
        case 3:
            check_all_nodes(tree, false);
            break;
        case 4:
        case 6:
            expand_all(tree);
            break;
        case 5:
        case 7:
            collapse_all(tree);
            break;
        default:
            return;
    }
    count_soon();
}

std::optional<QString> ImportSelectionTrees::update_key(int row) const {
    if (row < 0 || row >= lists_.ListView6.count()) return std::nullopt;
    return lists_.ListView6.row(row).key;
}

void ImportSelectionTrees::sort_updates(int column) {
    if (column != lv6::kLastUpdated) return;
    // A click on the date column sorts by the separate kSort column, in the direction opposite to
    // the present one.
    lists_.ListView6.sort(lv6::kSort, !lists_.ListView6.sorted_ascending());
}
