/*
 * Shows and edits one department at a time of the current system: its fields, a tab for each
 * department in use, and a grid of either conventional channels or talkgroups. Field values live
 * in sets kept by group number, and one panel of controls is bound to the set shown. A tab change
 * goes through the browser: TabStrip1_Click selects the matching tree node and runs the node's
 * click handler. Grid rows travel to and from channel files by save_tmpfile and open_tmpfile,
 * while names and other fields go into the store's records. current_group_key, the selection
 * labels and the grid indexes in GridState are shared with the rest of the program, so the order
 * in which they are set matters.
 */
#include "editors/frm_mdi_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "browser/node_click.h"
#include "core/csv_fields.h"
#include "core/key_filters.h"
#include "core/settings_store.h"
#include "core/text_shaping.h"
#include "editors/cell_edit_controls.h"
#include "editors/department_files.h"
#include "editors/editor_state.h"
#include "editors/location_handover.h"
#include "editors/mdi_child.h"
#include "editors/tag_column_fit.h"
#include "editors/web_links.h"
#include "grid/grid_columns.h"
#include "grid/grid_navigation.h"
#include "grid/grid_rows.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/limits.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"

namespace {

constexpr int kFirstLoadedSets = 19;  // sets 0 to 19 exist once the window has loaded
constexpr int kLastMovableGroup = 255;

// Group 7 gives "GRP-999-007". TabStrip1_Click reads the group back from the last three
// characters. The key does not name the system, so departments of the same number in two systems
// share a key, which show_department has to allow for.
QString tab_key_for(int group) {
    return QStringLiteral("GRP-999-") + pad_number(group, 3);
}

void status_panel(const ShellState& shell, int panel, const QString& text) {
    // Without a main window the text is dropped.
    if (mdi_editor_patrol* w = main_window(shell)) w->set_status_panel(panel, text);
}

bool in_file_range(int n) {
    return n >= 0 && n <= limits::kKeyNumber;
}

}  // namespace

// --- the window ---

frm_mdi_editor::frm_mdi_editor(const EditorSessions& sessions, QWidget* parent)
    : QWidget(parent), sessions_(sessions) {
    setWindowTitle(QStringLiteral("Department Editor"));
    cells_ = new CellEditControls(this, this, sessions_, {true, false, true});
    panel_ = std::make_unique<DepartmentPanel>(*this, sessions_.list,
                                               [this](int group) { grp_text_Change(group); });
    build();
    StoreState& st = sessions_.list.store;
    // At least sets 0 to 19 are made: a store value of 5 is raised to 19, while 40 gives sets 0 to
    // 40. The result goes back into the store because cmd_opslaan_Click uses it as the last set to
    // commit.
    const int last = std::max(kFirstLoadedSets, st.max_loaded_group);
    for (int g = 0; g <= last; ++g) load_group_controls(g);
    st.max_loaded_group = last;
    // Has to follow build(), as it uses the grids, the bank tabs and the label. It makes the
    // conventional grid active; the trunk index is then set to -1 so that the two kinds do not
    // both start out active.
    show_department_grids(true);
    sessions_.grid.current_trunk_grid = -1;
    for (FlexGrid* grid : {&convgrid0(), &trunkgrid0()})
        tag_fits_.push_back(std::make_unique<TagColumnFit>(*grid));
}

frm_mdi_editor::~frm_mdi_editor() = default;

FlexGrid& frm_mdi_editor::convgrid0() {
    return convgrid[0]->grid();
}
FlexGrid& frm_mdi_editor::trunkgrid0() {
    return trunkgrid[0]->grid();
}

void frm_mdi_editor::setup_grids() {
    // Both grids are set up and banded inside one without_cell_entry call, the wrapper also used
    // here for clearing and loading rows.
    without_cell_entry(sessions_.shell, [this] {
        setup_grid(convgrid0(), sessions_.grid_headers, sessions_.list.settings,
                   sessions_.settings);
        setup_tgrid(trunkgrid0(), sessions_.grid_headers, sessions_.list.settings,
                    sessions_.settings);
        g_band_rows_with(sessions_.shell, sessions_.grid, &convgrid0(), true, false);
        g_band_rows_with(sessions_.shell, sessions_.grid, &trunkgrid0(), true, false);
    });
}

void frm_mdi_editor::move_controls(int group) {
    // Nothing is moved: the buttons are made visible, and for a group above 255 they stay as they
    // are.
    if (group > kLastMovableGroup) return;
    for (QWidget* w : std::initializer_list<QWidget*>{SonicClick1, SonicClick2, SonicClick3,
                                                      SonicClick5, SonicClick7[0], SonicClick7[1],
                                                      Picture14[0], Picture14[1], Picture14[2]})
        w->show();
}

// Loads a department's record into its value set in two passes, blanking and then filling.
// show_department_grids must have set the grid kind beforehand, because shows_talkgroups_ decides
// how load_group_record reads the record.
void frm_mdi_editor::vul_group(int system, int group) {
    DepartmentValues* v = values(group);
    if (!v) return;
    // Blank first: a department without a record shows an empty set (its location stays).
    grp_text(group).setText(QString());
    chk_grp_lo(group).setChecked(false);
    // value(0) yields an empty text instead of failing if the list of choices is empty.
    v->quick_key = quick_key_choices().value(0);
    v->filter = filter_choices().value(0);
    // The quick key and filter were set in the values directly, not through a box, so the panel is
    // bound again to show them. It happens here as well as at the end because a missing record
    // returns early.
    if (group == shown_group()) panel_->bind(group);
    const QString record = get_record(group_key(system, group), sessions_.list.store.tv_data);
    if (record.isEmpty()) return;
    // The record is read into a copy; name, avoid and location then reach the set through their
    // boxes, and the remaining fields are assigned directly.
    DepartmentValues loaded = *v;
    load_group_record(record, loaded, !shows_talkgroups_);
    chk_grp_lo(group).setChecked(loaded.avoid);
    grp_text(group).setText(loaded.name);
    txt_lat(group).setText(loaded.latitude);
    txt_long(group).setText(loaded.longitude);
    txt_range(group).setText(loaded.range);
    v->quick_key = loaded.quick_key;
    v->filter = loaded.filter;
    v->filter_shown = loaded.filter_shown;
    if (group == shown_group()) panel_->bind(group);
}

// --- the department control sets ---

bool frm_mdi_editor::has_control_set(int group) const {
    return panel_->sets().has(group);
}

void frm_mdi_editor::load_group_controls(int group) {
    panel_->sets().add(group, sessions_.list.settings.max_groups);
}

DeptGroupPanel frm_mdi_editor::group_set(int group) {
    return panel_->group_set(group);
}
DeptTextBox frm_mdi_editor::grp_text(int group) {
    return panel_->text_box(group, &DepartmentValues::name);
}
DeptCheckBox frm_mdi_editor::chk_grp_lo(int group) {
    return panel_->avoid_box(group);
}
DeptTextBox frm_mdi_editor::txt_lat(int group) {
    return panel_->text_box(group, &DepartmentValues::latitude);
}
DeptTextBox frm_mdi_editor::txt_long(int group) {
    return panel_->text_box(group, &DepartmentValues::longitude);
}
DeptTextBox frm_mdi_editor::txt_range(int group) {
    return panel_->text_box(group, &DepartmentValues::range);
}
DeptChoiceBox frm_mdi_editor::qk_combo(int group) {
    // The flag picks between the two choice lists: false is the quick key, true the filter.
    return panel_->choice_box(group, false);
}
DeptChoiceBox frm_mdi_editor::d_filter(int group) {
    return panel_->choice_box(group, true);
}

// --- tabs ---

QString frm_mdi_editor::tab_key(int index) const {
    return TabStrip1->tabData(index).toString();
}

void frm_mdi_editor::update_tabcaption() {
    const int system = sessions_.list.settings.current_system;
    if (system < 0) return;
    remove_tabs();
    // Set again here because remove_tabs clears the flag when it finishes. Qt makes the first tab
    // added to an empty bar current, and without the flag that would count as the user choosing a
    // department.
    rebuilding_tabs_ = true;
    const GroupTable& table = sessions_.list.store.group_table;
    for (int g = 0; g <= sessions_.list.settings.max_groups; ++g) {
        // Unused groups get no tab, so a tab's position is not its group: with groups 0, 2 and 5
        // in use, tab 1 is group 2. The tab data carries the real number.
        if (!table.row(system, g).in_use) continue;
        const int i = TabStrip1->addTab(table.row(system, g).name);
        TabStrip1->setTabData(i, tab_key_for(g));
    }
    // The tab of the department shown stays the selected one.
    for (int i = 0; i < TabStrip1->count(); ++i)
        if (tab_key(i) == sessions_.shell.current_group_key) TabStrip1->setCurrentIndex(i);
    rebuilding_tabs_ = false;
}

void frm_mdi_editor::remove_tabs() {
    // Removing the current tab makes Qt select a neighbour; the flag keeps TabStrip1_Click from
    // acting on each of those changes.
    rebuilding_tabs_ = true;
    while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
    rebuilding_tabs_ = false;
}

void frm_mdi_editor::forget_departments() {
    remove_tabs();
    panel_->forget();
}

bool frm_mdi_editor::select_tab(const QString& key) {
    for (int i = 0; i < TabStrip1->count(); ++i) {
        if (tab_key(i) != key) continue;
        // Setting the index a tab bar already has emits no signal, so the handler is called
        // directly. The result tells that a tab with this key exists, not that the browser found
        // its department.
        if (TabStrip1->currentIndex() == i)
            TabStrip1_Click();
        else
            TabStrip1->setCurrentIndex(i);
        return true;
    }
    return false;
}

bool frm_mdi_editor::show_department(int group) {
    // The tab may be current already for the department of that number of the system shown
    // before: it is selected all the same.
    QString& shown = sessions_.shell.current_group_key;
    // Emptying the shared key gets past the test in TabStrip1_Click that ignores the department
    // already shown. That handler then stores the new key through the same state; when there is no
    // such tab, the old key is put back.
    const QString was = std::exchange(shown, QString());
    if (select_tab(tab_key_for(group))) return true;
    shown = was;
    return false;
}

void frm_mdi_editor::TabStrip1_Click() {
    if (rebuilding_tabs_) return;
    const QString key = tab_key(TabStrip1->currentIndex());
    ShellState& s = sessions_.shell;
    // With no tab selected the index is -1, its data is empty, and the click is ignored.
    if (key.isEmpty() || key == s.current_group_key) return;
    s.current_group_key = key;
    // The key is recorded before this test, so while the editor is being built the chosen tab is
    // remembered without the browser being driven.
    if (s.building_editor) return;
    // A tab whose department the browser lacks selects nothing; the window stays as it is.
    TreeNode* node = s.TreeView2.find(
        group_key(sessions_.list.settings.current_system, static_cast<int>(val_int(key.right(3)))));
    if (!node) return;
    s.TreeView2.set_selected(node);
    TreeView2_NodeClick(browser_sessions(sessions_), node);
}

// --- commits ---

void frm_mdi_editor::cmd_opslaan_Click() {
    // edit_system 0 means no system is being edited. Otherwise all loaded sets are handed over,
    // not just the department on screen.
    const int system = sessions_.shell.edit_system;
    if (system == 0) return;
    commit_department_records(sessions_.list.store.tv_data, sessions_.list.store.group_table,
                              sessions_.list.store.system_table, system, panel_->sets().all(),
                              sessions_.list.store.max_loaded_group);
}

void frm_mdi_editor::Command5_Click() {
    // Saves the grid under the system and department of the selection labels and leaves its rows
    // in place, as clear is false.
    const Selection& l = sessions_.shell.labels;
    save_tmpfile(label_number(l.Label20), label_number(l.Label21), false);
}

void frm_mdi_editor::Command4_Click() {
    ListSettings& p = sessions_.list.settings;
    if (p.current_system <= 0) {
        msg_box(QStringLiteral("Please select a system"));
        return;
    }
    show_window(sessions_.windows, QStringLiteral("frm_groupies"), true);
    ShellState& s = sessions_.shell;
    // cmd_opslaan_Click does nothing for edit_system 0, so the current system stands in. The
    // commit comes before create_browser_tree because the tree is built from the store and would
    // otherwise show the old records.
    if (s.edit_system == 0) s.edit_system = p.current_system;
    cmd_opslaan_Click();
    create_browser_tree(sessions_.list.store);
    mark_current_system_changed(sessions_.list);
}

// --- channel files ---

void frm_mdi_editor::save_tmpfile(int system, int department, bool clear) {
    // System 0 is no system: a grid saved for it would be rows nobody owns.
    if (system <= 0 || !in_file_range(system) || !in_file_range(department)) return;
    StoreState& store = sessions_.list.store;
    // The grid is chosen by the system's type, not by which grid is visible, so the rows of a
    // system come from the grid open_tmpfile loads them into.
    FlexGrid& grid = is_conventional(system, store.system_table) ? convgrid0() : trunkgrid0();
    // The rows stay in the grid when they could not be written.
    if (!save_department_channels(store, sessions_.list.settings.temp_folder, system, department,
                                  grid))
        return;
    if (clear)
        without_cell_entry(sessions_.shell,
                           [this, &grid] { g_clear_grid(sessions_.shell, &grid); });
}

void frm_mdi_editor::open_tmpfile(int system, int department) {
    without_cell_entry(sessions_.shell, [&] {
        // Both grids are emptied before the range test, so an unusable system or department leaves
        // empty grids rather than the rows of the previous one.
        g_clear_grid(sessions_.shell, &convgrid0());
        g_clear_grid(sessions_.shell, &trunkgrid0());
        if (!in_file_range(system) || !in_file_range(department)) return;
        FlexGrid& grid =
            is_conventional(system, sessions_.list.store.system_table) ? convgrid0() : trunkgrid0();
        channel_file_to_grid(
            sessions_.shell, sessions_.grid,
            group_file_path(system, department, sessions_.list.settings.temp_folder), grid);
    });
    // Done once the rows are in, since the widths are fitted to loaded text.
    for (FlexGrid* grid : {&convgrid0(), &trunkgrid0()}) fit_free_text_columns(*grid);
    cells_->show_set_bar_of(shows_talkgroups_ ? trunkgrid[0] : convgrid[0]);
}

QStringList frm_mdi_editor::stored_lines(const FlexGrid& grid) const {
    // Answers for this window's two grids, compared by address; any other grid gets an empty list,
    // and so does a file that cannot be read.
    if (&grid != &convgrid[0]->grid() && &grid != &trunkgrid[0]->grid()) return {};
    // The grid shows the department of the selection, as the commit that writes it back.
    const Selection& l = sessions_.shell.labels;
    const auto lines = read_text_lines(group_file_path(
        label_number(l.Label20), label_number(l.Label21), sessions_.list.settings.temp_folder));
    return lines ? *lines : QStringList();
}

void frm_mdi_editor::vul_data_grid(int system, int department, FlexGrid& grid,
                                   const QString& kind) {
    // Takes the rows from the records in tv_data, where open_tmpfile takes them from the
    // department's channel file.
    without_cell_entry(sessions_.shell, [&] {
        channel_children_to_grid(sessions_.shell, sessions_.grid, sessions_.list.store.tv_data,
                                 group_key(system, department), grid, kind);
    });
}

// --- grid kinds ---

void frm_mdi_editor::show_department_grids(bool conventional) {
    // Sets the index of the kind now shown and leaves the other kind's index alone, so both can be
    // active afterwards. make_shown_grid_current is the one that switches the other off, and
    // active_grid settles the case where both are on.
    shows_talkgroups_ = !conventional;
    Label2[1]->setText(conventional ? QStringLiteral("FREQ") : QStringLiteral("TG"));
    cells_->place_editors_on(conventional ? convgrid[0] : trunkgrid[0]);
    object[0]->setVisible(conventional);
    object[1]->setVisible(!conventional);
    GridState& g = sessions_.grid;
    (conventional ? g.current_conv_grid : g.current_trunk_grid) = banktab2->currentIndex();
    cells_->show_set_bar_of(conventional ? convgrid[0] : trunkgrid[0]);
}

FlexGrid& frm_mdi_editor::shown_grid() {
    return shows_talkgroups_ ? trunkgrid0() : convgrid0();
}

void frm_mdi_editor::make_shown_grid_current() {
    GridState& g = sessions_.grid;
    // An empty tab bar reports -1, which in GridState would mean that the kind is inactive, so it
    // is raised to bank 0.
    const int bank = std::max(0, banktab2->currentIndex());
    g.current_conv_grid = shows_talkgroups_ ? -1 : bank;
    g.current_trunk_grid = shows_talkgroups_ ? bank : -1;
    g.current_grid = &shown_grid();
    // The set bar writes into the current grid, so it shows that grid's cell from now on.
    cells_->show_set_bar_of(shows_talkgroups_ ? trunkgrid[0] : convgrid[0]);
}

// An index of 0 or more marks a kind as active, but a grid exists for bank 0 alone. With both
// indexes at 0 and talkgroups shown the trunk grid is returned; with the active kind on bank 2 the
// result is null, which callers must expect.
FlexGrid* frm_mdi_editor::active_grid() {
    const GridState& g = sessions_.grid;
    const bool conv = g.current_conv_grid >= 0;
    const bool trunk = g.current_trunk_grid >= 0;
    // Both kinds active at once: the kind shown decides, so no cell is written twice.
    const bool use_trunk = trunk && (!conv || shows_talkgroups_);
    if (use_trunk) return g.current_trunk_grid == 0 ? &trunkgrid0() : nullptr;
    if (conv) return g.current_conv_grid == 0 ? &convgrid0() : nullptr;
    return nullptr;
}

void frm_mdi_editor::wijd_opslaan() {
    const GridState& g = sessions_.grid;
    // Records widths in the settings object for a kind whose active bank is 0; a kind at -1 keeps
    // the widths recorded earlier.
    if (g.current_conv_grid == 0) record_column_widths(sessions_.list.settings, convgrid0());
    if (g.current_trunk_grid == 0) record_column_widths(sessions_.list.settings, trunkgrid0());
}

void frm_mdi_editor::Form_QueryUnload() {
    // The widths are recorded in the list settings first; both grids are then saved to the
    // settings store whichever kind is active.
    wijd_opslaan();
    save_column_widths(convgrid0(), QStringLiteral("ccol_width"), sessions_.settings);
    save_column_widths(trunkgrid0(), QStringLiteral("tcol_width"), sessions_.settings);
}

// --- department fields ---

void frm_mdi_editor::grp_text_Change(int group) {
    const DepartmentValues* v = values(group);
    if (!v) return;
    // The value set already holds the new text when this runs, so it is read from there and not
    // from the box. That lets it serve departments that are not on screen; the tooltip is touched
    // just for the one shown.
    const QString text = v->name;
    const bool shown = group == shown_group();
    if (shown) grp_text_box->setToolTip(text);
    const int system = sessions_.list.settings.current_system;
    // Without a current system there is no record to write, and the status panel and tab stay
    // unchanged too.
    if (system < 1) return;
    put_record(group_key(system, group), text, sessions_.shell.TreeView2);
    // The name's tooltip gives way to the count: "Fire" shows "# chars: 4", while an emptied name
    // leaves no tooltip and does not update the status panel.
    if (shown) grp_text_box->setToolTip(QString());
    if (!text.isEmpty()) {
        if (shown)
            grp_text_box->setToolTip(QStringLiteral("# chars: ") + QString::number(text.size()));
        status_panel(sessions_.shell, 1, typed_length_text(text.size()));
    }
    // The tab is looked up by key because its position differs from the group number once some
    // groups are unused.
    const QString key = tab_key_for(group);
    for (int i = 0; i < TabStrip1->count(); ++i)
        if (tab_key(i) == key) TabStrip1->setTabText(i, text.trimmed());
}

void frm_mdi_editor::chk_grp_lo_Click(int group) {
    // The name is unchanged, but the same path writes the department's record again, which a
    // change of the avoid box needs.
    grp_text_Change(group);
}

void frm_mdi_editor::grp_label_DblClick(int group) {
    const DepartmentValues* v = values(group);
    if (v) open_web_page(department_map_url(v->latitude, v->longitude));
}

void frm_mdi_editor::qk_label_Click(int group) {
    // The quick key manager opens from department 0 and from no other.
    if (group == 0) open_quick_key_manager(sessions_.list.store, sessions_.windows);
}

void frm_mdi_editor::Picture14_Click(int mode) {
    const int group = sessions_.list.settings.current_group;
    const DepartmentValues* v = values(group);
    if (!v) return;
    QString name = v->name;
    const QString justified =
        justify_text(name, mode, justify_field_width(sessions_.list.settings));
    // A name that is already justified returns here, so the system is not marked as changed for
    // nothing.
    if (justified == v->name) return;
    grp_text(group).setText(justified);
    mark_current_system_changed(sessions_.list);
}

// --- the grid engine's window ---

void frm_mdi_editor::hide_editboxes() {
    cells_->hide_editboxes();
}

QString frm_mdi_editor::grid_kind_caption() const {
    return shows_talkgroups_ ? QStringLiteral("TG") : QStringLiteral("FREQ");
}

int frm_mdi_editor::grid_index(const FlexGrid& grid) const {
    // Compared by address: 0 for either of this window's grids, -1 for a grid that belongs
    // elsewhere.
    return (&grid == &convgrid[0]->grid() || &grid == &trunkgrid[0]->grid()) ? 0 : -1;
}

QString frm_mdi_editor::system_type_text() const {
    const QString type = csv_field(
        get_record(sys_key(sessions_.list.settings.current_system), sessions_.list.store.tv_data),
        system_field::kType);
    // Any type text that begins with "Edacs", in exactly that letter case, is reduced to that
    // word; other types pass through whole.
    return type.startsWith(QStringLiteral("Edacs")) ? QStringLiteral("Edacs") : type;
}

int frm_mdi_editor::current_bank() const {
    return std::max(0, banktab2->currentIndex());
}

bool frm_mdi_editor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == grp_label && type == QEvent::MouseButtonDblClick) {
        grp_label_DblClick(shown_group());
        // The double click is consumed here, whereas the release on qk_label below returns false
        // and still reaches the label.
        return true;
    }
    if (watched == qk_label && type == QEvent::MouseButtonRelease) {
        qk_label_Click(shown_group());
        return false;
    }
    // Events of watched line edits are passed to the grid code's focus handling and then go on to
    // the base class, so typing and focus work as usual.
    if (qobject_cast<QLineEdit*>(watched))
        text_box_focus_event(grid_sessions(sessions_), static_cast<QWidget*>(watched), event);
    return QWidget::eventFilter(watched, event);
}

// Element 0 of each grid array is the one grid the editor has.
FlexGrid* frm_mdi_editor::conv_grid(int) {
    return &convgrid0();
}

FlexGrid* frm_mdi_editor::trunk_grid(int) {
    return &trunkgrid0();
}
