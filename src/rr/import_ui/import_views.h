#pragma once
// The import window's views of the item chosen: the conventional and agency ones (one
// builder, two option sets) and the trunked one, built without widgets and shown in the
// window's labels, trees and pages.

#include <vector>

#include "rr/import_ui/import_controls.h"
#include "rr/import_ui/import_window_state.h"

class ImportSelectionTrees;
class ImportStepStatus;
struct ImportLists;
struct ImportProgress;
struct RrCategory;

class ImportViews {
  public:
    // window: the one whose cursor waits while a view is built.
    ImportViews(QWidget* window, const ImportSessions& s, const ImportControls& c,
                ImportLists& lists, ImportProgress& progress, ImportStepStatus& report,
                ImportSelectionTrees& trees)
        : window_(window),
          s_(s),
          c_(c),
          lists_(lists),
          progress_(progress),
          report_(report),
          trees_(trees) {}

    // The county's conventional frequencies.
    void conventional();
    // The agency chosen.
    void agency();
    // The trunked system's details on "Trunk Info".
    void trunk_details();
    // The trunked system's sites and talkgroups.
    void trunk_system();

  private:
    // The frequency views' common fill; false when a call failed (the view then ended).
    bool show_categories(std::vector<RrCategory>& cats, int count, bool agency);

    QWidget* window_;
    ImportSessions s_;
    const ImportControls& c_;
    ImportLists& lists_;
    ImportProgress& progress_;
    ImportStepStatus& report_;
    ImportSelectionTrees& trees_;
};
