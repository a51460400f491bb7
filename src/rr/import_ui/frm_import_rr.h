#pragma once
// The RadioReference import window: connects with the user's account, leads from country to
// state, county and view down to one trunked system or agency, and keeps what the service
// returned as check-box trees over hidden data lists that the import command reads. It holds
// its controls and wires them to its parts, which do the work.

#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "rr/import/import_layout.h"
#include "rr/import/import_selection.h"
#include "rr/import/import_view_data.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_cascade_steps.h"
#include "rr/import_ui/import_connection.h"
#include "rr/import_ui/import_controls.h"
#include "rr/import_ui/import_filter_checks.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_selection_trees.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_step_status.h"
#include "rr/import_ui/import_views.h"
#include "rr/import_ui/import_web_pages.h"
#include "rr/import_ui/import_window_layout.h"
#include "rr/import_ui/import_window_settings.h"
#include "rr/import_ui/import_window_state.h"

struct TreeNode;

// The controls, the trees and lists, and where the chooser stands are the window's under
// their documented names.
class FrmImportRR : public QWidget,
                    public ImportControls,
                    public ImportLists,
                    public ImportProgress {
    Q_OBJECT
  public:
    // The window reads and changes the sessions s, which outlive it.
    explicit FrmImportRR(const ImportSessions& s, QWidget* parent = nullptr);
    ~FrmImportRR() override;

    // Load and close.
    void Form_Load();
    void Form_QueryUnload();
    void Form_DblClick();
    // Empties and disables the selection lists, trees and views.
    void ResetControls() { cascade_steps_->reset(); }

    // Layout, the colour band and the drag by the background. Mouse positions are in twips
    // from the window's top-left corner; Button is 1 for the left button alone.
    void Form_Resize() { layout_->resize(IsLoaded); }
    void align() { layout_->align(); }
    // An options panel resized: the pages' controls follow it.
    void Picture6_Resize(int) { layout_->options_panel_resized(); }
    void Form_Activate() { layout_->paint_band(); }
    void Form_MouseDown(int Button, int, float X, float Y) { layout_->mouse_down(Button, X, Y); }
    void Form_MouseMove(int Button, int, float, float) { layout_->mouse_move(Button); }
    void Form_MouseUp(int, int, float, float) { layout_->mouse_up(); }
    // The view choices' row: "NationWide" becomes available.
    void Picture4_Click();
    // Where the moving controls stand, in twips; the colour band as last painted.
    const ImportLayout& layout() const { return layout_->measures(); }
    const std::vector<BandLine>& colour_band_lines() const { return layout_->band(); }
    const DragState& drag() const { return layout_->drag(); }

    // Login and keep-alive.
    void LogInBtn_Click() { connection_->connect_account(); }
    // The automatic connect with the saved account, a moment after opening.
    void Timer2_Timer() { connection_->auto_connect(); }
    // A connect that got no answer: tried again, up to ten times.
    void Timer5_Timer() { connection_->retry(); }
    // The keep-alive: asks for the country's data while the window is open.
    void Timer6_Timer() { connection_->keep_alive(); }
    // "debug": off empties the service's log.
    void Check10_Click() { connection_->debug_switched(); }
    // "debug" right-clicked: deletes the saved service description.
    void Check10_MouseDown(int button) { connection_->debug_pressed(button); }
    // The service refused the account: both boxes emptied.
    void login_refused() { login->clear_account(); }

    // The cascade: a choice runs its step.
    void cascade_changed(const CascadeSelection& s) { cascade_steps_->changed(s); }
    void cmb_country_Click() { cascade_steps_->country(); }
    // "State:" chosen: fills the counties and the state's systems.
    void CboState_Click() { cascade_steps_->state(); }
    // "County:" chosen: the county's views become available.
    void CboCounty_Click() { cascade_steps_->county(); }
    // "Trunk Systems", "Conventional Frequencies", "Agencies" or "NationWide" chosen.
    void TypeOpt_Click(int Index) { cascade_steps_->view(Index); }
    // "Trunk Systems:" chosen: shows that system or agency.
    void CboSystem_Click() { cascade_steps_->system(); }

    // Trees and data lists.
    void clear_lists() { trees_->clear_lists(); }
    void reset_selection() { trees_->reset(); }
    void check_subtree(TreeNode* node, bool value, bool top) {
        ImportLists::check_subtree(node, value, top);
    }
    // A box of the frequencies' or sites' tree ticked.
    void TV1_NodeCheck(TreeNode* node) { trees_->node_checked(node, false); }
    // A box of the talkgroups' tree ticked.
    void tv2_NodeCheck(TreeNode* node) { trees_->node_checked(node, true); }
    // Counts the ticked entries into "checked / total" once the ticking settles.
    void Timer4_Timer() { trees_->count(); }
    // Blinks a red "ST": the tag filter is on with every tag off.
    void Timer7_Timer() { status_bar->blink(); }
    // An update row of "Update Info:": its key shown as the window's title.
    void ListView6_Click(int row);
    // The updates' date column: sorts the other way round.
    void ListView6_ColumnClick(int column) { trees_->sort_updates(column); }
    void clear_tags() { service_tags->name_tags(); }

    // The views.
    void ShowConv() { views_->conventional(); }
    void ShowAgency() { views_->agency(); }
    void ShowTrsDetails() { views_->trunk_details(); }
    void ShowCountyTrs() { views_->trunk_system(); }

    // Pages of the chosen item and the label shortcuts.
    void Command7_Click(int Index) { pages_->page_button(Index); }
    // "UserName:" / "PassWord:" double-clicked: offers to clear the account.
    void Label1_DblClick(int Index) { pages_->caption_double_clicked(Index); }
    // A caption right-clicked: shows the "debug" box.
    void Label1_MouseDown(int Index, int Button) { pages_->caption_pressed(Index, Button); }
    // A filter letter double-clicked: a red "ST" turns the tag filter off.
    void Label13_DblClick(int Index) { filters_->letter_double_clicked(Index); }
    // Filters and the tree buttons.
    void check_service_tags() { filters_->check_service_tags(); }
    // A talkgroup type of "TG Filters:": its letter coloured.
    void Check12_Click(int) { filters_->kind_switched(); }
    // "All On" (types), "All On" / "All Off" (tags).
    void Command15_Click(int index) { filters_->all_on_off(index); }
    // "Apply Filter" (types, tags): shows the chosen item again.
    void Command16_Click(int index) { filters_->apply(index); }
    // The trees' strips: "Select All", "Unselect All", "Expand", "Collapse", "Reset".
    void Command1_Click(int index);
    // "Reset All Filters".
    void Re_Click(int) { filters_->reset_all(); }

    // The import button.
    void Command2_Click();
    // What the import command reads of the window, and what it changed shown again.
    ImportSelection import_selection() const;
    void apply_import(const ImportSelection& s);

    // The window's placement in twips: as restored, then as the user moves and sizes it.
    QRect placement_twips() const { return layout_->placement(); }

    // The status line's text.
    void set_status(const QString& text) { report_->set_status(text); }
    QString status() const { return report_->status(); }
    bool status_busy() const { return status_bar->waiting(); }
    // Whether a step or view is running.
    bool busy() const { return steps->busy(); }

    // The record builders' names of the chooser's values.
    qint16 import_mode() const { return view_type; }
    qint32 import_rr_system_id() const { return selected_sid; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void connect_reactions();
    void fill_fixed_lists();

    ImportSessions sessions_;
    // The parts, each given what it works on; a part below another never calls it back.
    std::unique_ptr<ImportWindowLayout> layout_;
    std::unique_ptr<ImportStepStatus> report_;
    std::unique_ptr<ImportSelectionTrees> trees_;
    std::unique_ptr<ImportViews> views_;
    std::unique_ptr<ImportCascadeSteps> cascade_steps_;
    std::unique_ptr<ImportFilterChecks> filters_;
    std::unique_ptr<ImportConnection> connection_;
    std::unique_ptr<ImportWebPages> pages_;
    std::unique_ptr<ImportWindowSettings> settings_;
    bool closed_ = false;
};

// Opens the window made with s, or raises the one s holds open.
void show_import_window(const ImportSessions& s, bool modal);
void unload_import_window(ImportWindowState& state);
// The open import window, or nullptr.
FrmImportRR* import_window(const ImportWindowState& state);
