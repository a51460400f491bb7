#pragma once
// The department editor: the departments of one system, one tab each, the fields of the
// department shown, and one channel grid (convgrid(0) for a conventional system, trunkgrid(0)
// for a trunked one). The main window fills it (vul_group, open_tmpfile), commits it
// (cmd_opslaan_Click, Command5_Click) and shows one department at a time (group_set,
// move_controls).
//
// Each department number 0 to max_loaded_group has a control set. The sets are values kept
// per department; one visible panel shows the set of the department shown (DepartmentPanel).
// Other windows reach a set by the control names (grp_text(g).setText(...),
// chk_grp_lo(g).setChecked(false), txt_lat(g).text(), ...); the visible panel follows a change
// of the set it shows.

#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "editors/cell_edit_controls.h"
#include "editors/department_panel.h"
#include "editors/department_records.h"
#include "editors/editor_sessions.h"
#include "grid/grid_host.h"

class CellEditControls;
class FlexGrid;
class FlexGridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;
class TagColumnFit;

class frm_mdi_editor : public QWidget, public CellEditHost, public DepartmentPanelControls {
    Q_OBJECT
  public:
    explicit frm_mdi_editor(const EditorSessions& sessions, QWidget* parent = nullptr);
    ~frm_mdi_editor() override;

    // --- department control sets, by department number ---
    bool has_control_set(int group) const;
    DeptGroupPanel group_set(int group);
    DeptTextBox grp_text(int group);
    DeptCheckBox chk_grp_lo(int group);
    DeptTextBox txt_lat(int group);
    DeptTextBox txt_long(int group);
    DeptTextBox txt_range(int group);
    DeptChoiceBox qk_combo(int group);
    DeptChoiceBox d_filter(int group);
    // The department the visible panel shows; -1 while it shows none.
    int shown_group() const { return panel_->shown_group(); }

    // The visible panel's controls and the buttons kept on it are those of
    // DepartmentPanelControls.
    QTabBar* TabStrip1 = nullptr;

    // The grids and their in-cell editing (see CellEditControls).
    std::array<QWidget*, 2> object{};  // 0 holds convgrid, 1 trunkgrid
    std::array<FlexGridView*, 1> convgrid{};
    std::array<FlexGridView*, 1> trunkgrid{};

    // Hidden hand-over controls of the location editor and the bank tab of other windows.
    QWidget* Picture5 = nullptr;
    QLineEdit* lat_text = nullptr;  // the location editor's target, decimal degrees
    QLineEdit* long_text = nullptr;
    QLineEdit* range = nullptr;
    QCheckBox* check_gps = nullptr;
    QLineEdit* gpswhat = nullptr;
    QWidget* Picture2 = nullptr;
    QTabBar* banktab2 = nullptr;

    // --- the editor protocol ---
    // Lays out both grids from their headers (start-up).
    void setup_grids();
    // An empty set of values for the department, once.
    void load_group_controls(int group);
    void move_controls(int group);  // Shows the department panel's buttons.
    // The department's record into its values and the panel.
    void vul_group(int system, int group);
    // One tab per department of the current system, named after it.
    void update_tabcaption();
    // Removes every department's tab.
    void remove_tabs();
    // With the lists closed: no tab, and the name box holds no department's name.
    void forget_departments();
    // Selects the tab keyed key as a click does; false when no tab has that key.
    bool select_tab(const QString& key);
    // Shows department group of the current system as a click on its tab does.
    bool show_department(int group);
    QString tab_key(int index) const;
    void TabStrip1_Click();    // a department tab chosen: the browser selects that department
    void cmd_opslaan_Click();  // Commits the departments' values into system edit_system.
    void Command5_Click();     // Saves the shown department's grid into its channel file.
    void Command4_Click();     // "Edit Dep.": the department manager of the current system
    // The grid of the system's kind into the department's channel file.
    void save_tmpfile(int system, int department, bool clear);
    // The department's channel file into the grid of the system's kind.
    void open_tmpfile(int system, int department);
    // The department's channels of the kind into grid.
    void vul_data_grid(int system, int department, FlexGrid& grid, const QString& kind);
    // The system type's grid kind: the channel grid (true) or the talkgroup grid.
    void show_department_grids(bool conventional);
    // The grid of the shown kind.
    FlexGrid& shown_grid();
    // The shown grid becomes the one the grid tools act on (the Edit and Options menus, Find,
    // Easy Fill, the HTML export), as a click into it makes it: a department on screen is
    // the one they act on, however it was reached.
    void make_shown_grid_current();
    // The grid the list editor writes into: the one Label2(1) names when both kinds are active.
    FlexGrid* active_grid();
    void wijd_opslaan();  // Keeps the column widths of the grids shown for the settings.
    // The window is unloaded with the main window: column widths into the settings.
    void Form_QueryUnload();

    // --- the department fields and buttons ---
    // The department name typed: into its record and tooltip.
    void grp_text_Change(int group);
    void chk_grp_lo_Click(int group);  // the lockout box: stored as a name change is
    // " Department:": the department's position on a map
    void grp_label_DblClick(int group);
    void qk_label_Click(int group);     // " Quick Key:" opens the quick-key manager
    void Picture14_Click(int mode);     // "|<", "><", ">|": the department name aligned
    void SonicClick1_Click();           // "+ Add Channel": a new row in the grid shown
    void SonicClick2_Click();           // "+ Add Dep."
    void SonicClick3_Click();           // "- Delete Dep."
    void SonicClick4_Click();           // "Edit GPS Data" of the department
    void SonicClick5_Click();           // "Paste GPS": the copied position
    void SonicClick6_Click();           // "Edit Dep."
    void SonicClick7_Click(int index);  // "Map" (0), "Search" (1) of a position

    // --- the grid engine's window ---
    void hide_editboxes() override;
    QString grid_kind_caption() const override;
    int grid_index(const FlexGrid& grid) const override;
    QString system_type_text() const override;
    int current_bank() const override;
    FlexGrid* conv_grid(int index) override;
    FlexGrid* trunk_grid(int index) override;
    QStringList stored_lines(const FlexGrid& grid) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The sessions the window reads and changes, given when it is made.
    EditorSessions sessions_;

    void build();
    // The panel's buttons into the window's commands.
    void connect_buttons();
    void build_grids(QWidget* parent);
    void build_hidden();
    DepartmentValues* values(int group) { return panel_->sets().values(group); }
    FlexGrid& convgrid0();
    FlexGrid& trunkgrid0();

    std::unique_ptr<DepartmentPanel> panel_;
    // The talkgroup grids are shown (else the channel grids); the "FREQ"/"TG" label is
    // written from it, never read back.
    bool shows_talkgroups_ = false;
    bool rebuilding_tabs_ = false;
    // The tag columns of both grids follow the tags typed; members, so they go before the
    // grids they listen to.
    std::vector<std::unique_ptr<TagColumnFit>> tag_fits_;
};

// The window of s.family, made given s when it is not made yet (see editor_windows.h).
frm_mdi_editor& dept_editor(const EditorSessions& s);
// Registers the window and sets the hooks of the browser, the store, the shell and the other
// editors that it answers.
void install_department_hooks(const EditorSessions& sessions);

// The Add button "Channel": a new row in the editor whose grids the engine works on (a
// channel row in the department editor, a unit-ID row in the unit-ID editor).
void add_row_in_work_form(const ShellState& shell);
