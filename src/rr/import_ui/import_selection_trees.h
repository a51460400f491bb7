#pragma once
// The import window's selection trees: a box ticked ticks what lies under it, the counter of
// ticked entries follows once the ticking settles, the strips' buttons, and the updates' page.

#include <QString>
#include <optional>

#include "rr/import_ui/import_window_state.h"

class ImportServiceTagPage;
class ImportStepGuard;
class QLabel;
class QPushButton;
class QTimer;
struct ImportLists;
struct ImportProgress;
struct TreeNode;

class ImportSelectionTrees {
  public:
    // The controls the trees work on: the tags named afresh with the lists, the counter and
    // its timer, and the "Import" button a tick makes available.
    struct Controls {
        ImportServiceTagPage* service_tags = nullptr;
        QLabel* counter = nullptr;
        QTimer* count_timer = nullptr;
        ImportStepGuard* steps = nullptr;
        QPushButton* import_button = nullptr;
    };
    ImportSelectionTrees(const ImportSessions& s, const Controls& c, ImportLists& lists,
                         const ImportProgress& progress)
        : s_(s), c_(c), lists_(lists), progress_(progress) {}

    // The trees and lists emptied, the tags named afresh and the counter at nought.
    void reset();
    // The lists emptied and the tags named afresh; the trees stay.
    void clear_lists();
    // A box of TV1 (the frequencies' or sites' tree) or of tv2 (the talkgroups') ticked.
    void node_checked(TreeNode* node, bool talkgroups);
    // The counter counted again once the ticking settles.
    void count_soon();
    // "checked / total".
    void count();
    // The strips' buttons 0 to 7: "Select All", "Unselect All", "Expand", "Collapse".
    void strip_button(int index);
    // The key of an update row of "Update Info:", or nothing.
    std::optional<QString> update_key(int row) const;
    // The updates' date column: sorts the other way round.
    void sort_updates(int column);

  private:
    ImportSessions s_;
    Controls c_;
    ImportLists& lists_;
    const ImportProgress& progress_;
};
