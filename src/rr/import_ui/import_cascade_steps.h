#pragma once
// The steps of the import window's chooser: a choice of country, state, county, view or
// system asks the service for what lies under it, fills the next list and opens the view.

#include <functional>

#include "rr/import_ui/import_controls.h"
#include "rr/import_ui/import_window_state.h"

class ImportSelectionTrees;
class ImportStepStatus;
class ImportViews;
struct CascadeSelection;
struct ImportLists;
struct ImportProgress;

class ImportCascadeSteps {
  public:
    // window: the one whose cursor waits and whose background a disabled list takes;
    // show_talkgroups: the talkgroups' tree shown beside the other or hidden, the layout
    // following.
    ImportCascadeSteps(QWidget* window, const ImportSessions& s, const ImportControls& c,
                       ImportLists& lists, ImportProgress& progress, ImportStepStatus& report,
                       ImportSelectionTrees& trees, ImportViews& views,
                       std::function<void(bool)> show_talkgroups)
        : window_(window),
          s_(s),
          c_(c),
          lists_(lists),
          progress_(progress),
          report_(report),
          trees_(trees),
          views_(views),
          show_talkgroups_(std::move(show_talkgroups)) {}

    // A choice runs its step.
    void changed(const CascadeSelection& s);
    void country();
    // "State:" chosen: fills the counties and the state's systems.
    void state();
    // "County:" chosen: the county's views become available.
    void county();
    // "Trunk Systems", "Conventional Frequencies", "Agencies" or "NationWide" chosen.
    void view(int Index);
    // "Trunk Systems:" chosen: shows that system or agency.
    void system();
    // Empties and disables the selection lists, trees and views.
    void reset();

  private:
    void clear_view_choice();
    void set_list_enabled(QComboBox* box, bool on);

    QWidget* window_;
    ImportSessions s_;
    const ImportControls& c_;
    ImportLists& lists_;
    ImportProgress& progress_;
    ImportStepStatus& report_;
    ImportSelectionTrees& trees_;
    ImportViews& views_;
    std::function<void(bool)> show_talkgroups_;
};
