#pragma once
// What the import window's filters do: the status bar's letters follow the talkgroup kinds and
// the service-tag filter, a filter that lets nothing through is said, and "Apply Filter" and the
// resets show the chosen item again through the filters.

class ImportCascade;
class ImportCascadeSteps;
class ImportServiceTagPage;
class ImportStatusBar;
class ImportStepGuard;
class ImportTalkgroupTypePage;
class ImportSelectionTrees;
class ImportStepStatus;
class ImportViews;

class ImportFilterChecks {
  public:
    // The pages filtered by, the letters that show them, and what is chosen to show again.
    struct Controls {
        ImportServiceTagPage* service_tags = nullptr;
        ImportTalkgroupTypePage* talkgroup_kinds = nullptr;
        ImportStatusBar* status_bar = nullptr;
        const ImportCascade* cascade = nullptr;
        const ImportStepGuard* steps = nullptr;
    };
    ImportFilterChecks(const Controls& c, ImportStepStatus& report, ImportSelectionTrees& trees,
                       ImportCascadeSteps& cascade_steps, ImportViews& views)
        : c_(c), report_(report), trees_(trees), cascade_steps_(cascade_steps), views_(views) {}

    // The talkgroup kinds' letters as the page stands; a warning when no kind is on.
    void show_kind_letters_warned();
    // A talkgroup kind switched: its letter coloured, or every letter red when none is on.
    void kind_switched();
    // The service-tag filter's "ST" as it stands; an error when it lets nothing through.
    void check_service_tags();
    // "All On" (types 0), "All On" / "All Off" (tags 1, 2).
    void all_on_off(int index);
    // "Apply Filter" (types 0, tags 1): the chosen item shown again.
    void apply(int index);
    // "Reset All Filters".
    void reset_all();
    // The trees' "Reset": the tag filter off, every kind on, the chosen item shown again.
    void reset_and_show();
    // A filter letter double-clicked: a red "ST" turns the tag filter off.
    void letter_double_clicked(int index);

  private:
    bool item_view_checked() const;

    Controls c_;
    ImportStepStatus& report_;
    ImportSelectionTrees& trees_;
    ImportCascadeSteps& cascade_steps_;
    ImportViews& views_;
};
