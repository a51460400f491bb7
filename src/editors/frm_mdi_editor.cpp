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

#include "browser/browser_state.h"
#include "browser/node_click.h"
#include "core/csv_fields.h"
#include "core/key_filters.h"
#include "core/program.h"
#include "core/text_shaping.h"
#include "editors/cell_edit_controls.h"
#include "editors/department_files.h"
#include "editors/editor_hooks.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_uidedit.h"
#include "editors/location_handover.h"
#include "editors/mdi_child.h"
#include "editors/web_links.h"
#include "grid/grid_columns.h"
#include "grid/grid_navigation.h"
#include "grid/grid_rows.h"
#include "grid/grid_state.h"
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
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "vocabulary/grid_setup.h"

namespace {

constexpr int kFirstLoadedSets = 19;  // sets 0 to 19 exist once the window has loaded
constexpr int kLastMovableGroup = 255;

QString tab_key_for(int group) {
    return QStringLiteral("GRP-999-") + pad_number(group, 3);
}

void status_panel(int panel, const QString& text) {
    if (mdi_editor_patrol* w = main_window()) w->set_status_panel(panel, text);
}

bool in_file_range(int n) {
    return n >= 0 && n <= 999;
}

}  // namespace

// --- the per-department controls ---

QString DeptTextBox::text() const {
    const DepartmentValues* v = editor_->values(group_);
    return v ? v->*field_ : QString();
}

void DeptTextBox::setText(const QString& text) {
    editor_->set_text_value(group_, field_, text);
}

bool DeptCheckBox::isChecked() const {
    const DepartmentValues* v = editor_->values(group_);
    return v && v->avoid;
}

void DeptCheckBox::setChecked(bool checked) {
    DepartmentValues* v = editor_->values(group_);
    if (!v || v->avoid == checked) return;
    v->avoid = checked;
    if (group_ == editor_->shown_group_) editor_->bind_panel(group_);
    editor_->chk_grp_lo_Click(group_);
}

QString DeptChoiceBox::currentText() const {
    const DepartmentValues* v = editor_->values(group_);
    if (!v) return QString();
    return filter_ ? v->filter : v->quick_key;
}

bool DeptChoiceBox::select_text(const QString& text) {
    const QStringList& choices = filter_ ? filter_choices() : quick_key_choices();
    if (!editor_->values(group_) || !choices.contains(text)) return false;
    editor_->set_choice(group_, filter_, text);
    return true;
}

bool DeptChoiceBox::isVisible() const {
    const DepartmentValues* v = editor_->values(group_);
    return v && (!filter_ || v->filter_shown);
}

void DeptChoiceBox::setVisible(bool visible) {
    DepartmentValues* v = editor_->values(group_);
    if (!v || !filter_) return;
    v->filter_shown = visible;
    if (group_ == editor_->shown_group_) editor_->bind_panel(group_);
}

bool DeptPanel::isVisible() const {
    return editor_->shown_group_ == group_ && !editor_->panel->isHidden();
}

void DeptPanel::setVisible(bool visible) {
    if (visible) {
        if (!editor_->values(group_)) return;
        editor_->bind_panel(group_);
        editor_->panel->show();
    } else if (editor_->shown_group_ == group_) {
        editor_->panel->hide();
        editor_->unbind_panel();
    }
}

// --- the window ---

frm_mdi_editor::frm_mdi_editor(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Department Editor"));
    cells_ = new CellEditControls(this, this, {true, false, true});
    build();
    StoreState& st = store();
    const int last = std::max(kFirstLoadedSets, st.max_loaded_group);
    for (int g = 0; g <= last; ++g) load_group_controls(g);
    st.max_loaded_group = last;
    show_department_grids(true);
    grid_state().current_trunk_grid = -1;
}

frm_mdi_editor::~frm_mdi_editor() = default;

void frm_mdi_editor::build() {
    auto* root = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setExpanding(false);
    // The strip starts without tabs; it keeps the height of a row of tabs, or the layout
    // leaves it no room once the departments are added.
    TabStrip1->addTab(QStringLiteral(" "));
    TabStrip1->setMinimumHeight(TabStrip1->sizeHint().height());
    TabStrip1->removeTab(0);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    root->addWidget(TabStrip1);
    root->addWidget(build_panel());

    bind_cell_controls();
    root->addWidget(editpic[0]);
    build_grids(this);
    root->addWidget(object[0], 1);
    root->addWidget(object[1], 1);
    cells_->list_grid = [this] { return active_grid(); };
    build_hidden();
}

QWidget* frm_mdi_editor::build_panel() {
    panel = new QWidget(this);
    auto* g = new QGridLayout(panel);
    grp_label = new QLabel(QStringLiteral(" Department:"), panel);
    grp_text_box = new QLineEdit(panel);
    chk_grp_lo_box = new QCheckBox(QStringLiteral("Avoid"), panel);
    qk_label = new QLabel(QStringLiteral(" Quick Key:"), panel);
    qk_combo_box = new QComboBox(panel);
    qk_combo_box->addItems(quick_key_choices());
    fl_label = new QLabel(QStringLiteral("Filter:"), panel);
    d_filter_box = new QComboBox(panel);
    d_filter_box->addItems(filter_choices());
    txt_lat_box = new QLineEdit(panel);
    txt_lat_box->setToolTip(QStringLiteral("Latitude"));
    txt_long_box = new QLineEdit(panel);
    txt_long_box->setToolTip(QStringLiteral("Longitude"));
    txt_range_box = new QLineEdit(panel);
    txt_range_box->setToolTip(QStringLiteral("Range"));

    g->addWidget(grp_label, 0, 0);
    g->addWidget(grp_text_box, 0, 1, 1, 3);
    g->addWidget(chk_grp_lo_box, 0, 4);
    auto* align = new QHBoxLayout;
    const char* tips[] = {"Align Left", "Align Center", "Align Right"};
    const char* marks[] = {"|<", "><", ">|"};
    for (int m = 0; m < 3; ++m) {
        Picture14[m] = new QToolButton(panel);
        Picture14[m]->setText(QString::fromLatin1(marks[m]));
        Picture14[m]->setToolTip(QString::fromLatin1(tips[m]));
        connect(Picture14[m], &QToolButton::clicked, this, [this, m] { Picture14_Click(m); });
        align->addWidget(Picture14[m]);
    }
    g->addLayout(align, 0, 5);
    g->addWidget(qk_label, 1, 0);
    g->addWidget(qk_combo_box, 1, 1);
    g->addWidget(fl_label, 1, 2);
    g->addWidget(d_filter_box, 1, 3);
    auto* location = new QHBoxLayout;
    for (QLineEdit* box : {txt_lat_box, txt_long_box, txt_range_box}) location->addWidget(box);
    g->addLayout(location, 2, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), panel);
        buttons->addWidget(b);
        return b;
    };
    SonicClick1 = button("+ Add Channel");
    SonicClick2 = button("+ Add Dep.");
    SonicClick3 = button("- Delete Dep.");
    SonicClick6 = button("Edit Dep.");
    SonicClick4 = button("Edit GPS Data");
    SonicClick5 = button("Paste GPS");
    SonicClick7[0] = button("Map");
    SonicClick7[1] = button("Search");
    buttons->addStretch();
    g->addLayout(buttons, 3, 0, 1, 6);
    Label2[1] = new QLabel(QStringLiteral("FREQ"), panel);
    Label2[1]->hide();

    connect(SonicClick1, &QPushButton::clicked, this, [this] { SonicClick1_Click(); });
    connect(SonicClick2, &QPushButton::clicked, this, [this] { SonicClick2_Click(); });
    connect(SonicClick3, &QPushButton::clicked, this, [this] { SonicClick3_Click(); });
    connect(SonicClick4, &QPushButton::clicked, this, [this] { SonicClick4_Click(); });
    connect(SonicClick5, &QPushButton::clicked, this, [this] { SonicClick5_Click(); });
    connect(SonicClick6, &QPushButton::clicked, this, [this] { SonicClick6_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(SonicClick7[i], &QPushButton::clicked, this, [this, i] { SonicClick7_Click(i); });

    // The panel's controls edit the set it shows.
    connect(grp_text_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (binding_ || shown_group_ < 0) return;
        sets_[shown_group_].name = text;
        grp_text_Change(shown_group_);
    });
    connect(chk_grp_lo_box, &QCheckBox::clicked, this, [this](bool checked) {
        if (binding_ || shown_group_ < 0) return;
        sets_[shown_group_].avoid = checked;
        chk_grp_lo_Click(shown_group_);
        mark_current_system_changed();
    });
    const std::pair<QLineEdit*, QString DepartmentValues::*> location_boxes[] = {
        {txt_lat_box, &DepartmentValues::latitude},
        {txt_long_box, &DepartmentValues::longitude},
        {txt_range_box, &DepartmentValues::range}};
    for (const auto& [box, field] : location_boxes) {
        auto* b = box;
        const auto f = field;
        connect(b, &QLineEdit::textEdited, this,
                [this, f](const QString& text) { panel_text_edited(f, text); });
    }
    for (QComboBox* box : {qk_combo_box, d_filter_box}) {
        const bool filter = box == d_filter_box;
        connect(box, &QComboBox::activated, this, [this, box, filter] {
            if (binding_ || shown_group_ < 0) return;
            DepartmentValues& v = sets_[shown_group_];
            (filter ? v.filter : v.quick_key) = box->currentText();
            mark_current_system_changed();
        });
    }
    install_key_filter(grp_text_box, filter_tag_key);
    install_key_filter(txt_lat_box, filter_decimal_key2);
    install_key_filter(txt_long_box, filter_decimal_key2);
    install_key_filter(txt_range_box, filter_decimal_key);
    for (QWidget* w : std::initializer_list<QWidget*>{grp_text_box, txt_lat_box, txt_long_box,
                                                      txt_range_box, grp_label, qk_label})
        w->installEventFilter(this);
    panel->hide();
    return panel;
}

void frm_mdi_editor::build_grids(QWidget* parent) {
    for (int i = 0; i < 2; ++i) {
        object[i] = new QWidget(parent);
        auto* l = new QVBoxLayout(object[i]);
        l->setContentsMargins(0, 0, 0, 0);
        auto* view = new FlexGridView(object[i]);
        view->setObjectName(i == 0 ? QStringLiteral("convgrid_0") : QStringLiteral("trunkgrid_0"));
        l->addWidget(view);
        (i == 0 ? convgrid : trunkgrid)[0] = view;
        cells_->attach(view, i == 0);
    }
}

void frm_mdi_editor::build_hidden() {
    Picture5 = new QWidget(this);
    lat_text = new QLineEdit(Picture5);
    long_text = new QLineEdit(Picture5);
    range = new QLineEdit(Picture5);
    check_gps = new QCheckBox(Picture5);
    // The location editor finds its target's controls by these names.
    lat_text->setObjectName(QStringLiteral("lat_text"));
    long_text->setObjectName(QStringLiteral("long_text"));
    range->setObjectName(QStringLiteral("range"));
    check_gps->setObjectName(QStringLiteral("check_gps"));
    gpswhat = new QLineEdit(QStringLiteral("department"), Picture5);
    Picture5->hide();
    Picture2 = new QWidget(this);
    banktab2 = new QTabBar(Picture2);
    banktab2->addTab(QStringLiteral("Bank 1"));
    banktab2->setCurrentIndex(0);
    Picture2->hide();
}

FlexGrid& frm_mdi_editor::convgrid0() {
    return convgrid[0]->grid();
}
FlexGrid& frm_mdi_editor::trunkgrid0() {
    return trunkgrid[0]->grid();
}

void frm_mdi_editor::setup_grids() {
    without_cell_entry([this] {
        setup_grid(convgrid0());
        setup_tgrid(trunkgrid0());
        g_band_rows(&convgrid0(), true, false);
        g_band_rows(&trunkgrid0(), true, false);
    });
}

// --- control sets ---

DepartmentValues* frm_mdi_editor::values(int group) {
    auto it = sets_.find(group);
    return it == sets_.end() ? nullptr : &it->second;
}

bool frm_mdi_editor::has_control_set(int group) const {
    return sets_.count(group) > 0;
}

DeptPanel frm_mdi_editor::group_set(int group) {
    return DeptPanel(this, group);
}
DeptTextBox frm_mdi_editor::grp_text(int group) {
    return DeptTextBox(this, group, &DepartmentValues::name);
}
DeptCheckBox frm_mdi_editor::chk_grp_lo(int group) {
    return DeptCheckBox(this, group);
}
DeptTextBox frm_mdi_editor::txt_lat(int group) {
    return DeptTextBox(this, group, &DepartmentValues::latitude);
}
DeptTextBox frm_mdi_editor::txt_long(int group) {
    return DeptTextBox(this, group, &DepartmentValues::longitude);
}
DeptTextBox frm_mdi_editor::txt_range(int group) {
    return DeptTextBox(this, group, &DepartmentValues::range);
}
DeptChoiceBox frm_mdi_editor::qk_combo(int group) {
    return DeptChoiceBox(this, group, false);
}
DeptChoiceBox frm_mdi_editor::d_filter(int group) {
    return DeptChoiceBox(this, group, true);
}

void frm_mdi_editor::load_group_controls(int group) {
    if (group < 0 || group > program().max_groups || has_control_set(group)) return;
    sets_.emplace(group, DepartmentValues{});
}

void frm_mdi_editor::bind_panel(int group) {
    const DepartmentValues* v = values(group);
    if (!v) return;
    binding_ = true;
    shown_group_ = group;
    grp_text_box->setMaxLength(program().tag_width);
    grp_text_box->setText(v->name);
    grp_text_box->setToolTip(v->name);
    chk_grp_lo_box->setChecked(v->avoid);
    txt_lat_box->setText(v->latitude);
    txt_long_box->setText(v->longitude);
    txt_range_box->setText(v->range);
    qk_combo_box->setCurrentIndex(qk_combo_box->findText(v->quick_key));
    d_filter_box->setCurrentIndex(d_filter_box->findText(v->filter));
    d_filter_box->setVisible(v->filter_shown);
    fl_label->setVisible(v->filter_shown);
    binding_ = false;
}

void frm_mdi_editor::unbind_panel() {
    shown_group_ = -1;
}

void frm_mdi_editor::set_text_value(int group, QString DepartmentValues::*field,
                                    const QString& text) {
    DepartmentValues* v = values(group);
    if (!v || v->*field == text) return;
    v->*field = text;
    if (group == shown_group_) bind_panel(group);
    if (field == &DepartmentValues::name) grp_text_Change(group);
}

void frm_mdi_editor::set_choice(int group, bool filter, const QString& text) {
    DepartmentValues* v = values(group);
    if (!v) return;
    (filter ? v->filter : v->quick_key) = text;
    if (group == shown_group_) bind_panel(group);
}

void frm_mdi_editor::panel_text_edited(QString DepartmentValues::*field, const QString& text) {
    if (binding_ || shown_group_ < 0) return;
    sets_[shown_group_].*field = text;
    mark_current_system_changed();
}

void frm_mdi_editor::move_controls(int group) {
    if (group > kLastMovableGroup) return;
    for (QWidget* w : std::initializer_list<QWidget*>{SonicClick1, SonicClick2, SonicClick3,
                                                      SonicClick5, SonicClick7[0], SonicClick7[1],
                                                      Picture14[0], Picture14[1], Picture14[2]})
        w->show();
}

void frm_mdi_editor::vul_group(int system, int group) {
    DepartmentValues* v = values(group);
    if (!v) return;
    // Blank first: a department without a record shows an empty set (its location stays).
    grp_text(group).setText(QString());
    chk_grp_lo(group).setChecked(false);
    v->quick_key = quick_key_choices().value(0);
    v->filter = filter_choices().value(0);
    if (group == shown_group_) bind_panel(group);
    const QString record = get_record(group_key(system, group), store().tv_data);
    if (record.isEmpty()) return;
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
    if (group == shown_group_) bind_panel(group);
}

// --- tabs ---

QString frm_mdi_editor::tab_key(int index) const {
    return TabStrip1->tabData(index).toString();
}

void frm_mdi_editor::update_tabcaption() {
    const int system = program().current_system;
    if (system < 0) return;
    rebuilding_tabs_ = true;
    while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
    const GroupTable& table = store().group_table;
    for (int g = 0; g <= program().max_groups; ++g) {
        if (table.get(system, g, 0) != QStringLiteral("1")) continue;
        const int i = TabStrip1->addTab(table.get(system, g, 1));
        TabStrip1->setTabData(i, tab_key_for(g));
    }
    // The tab of the department shown stays the selected one.
    for (int i = 0; i < TabStrip1->count(); ++i)
        if (tab_key(i) == shell().current_group_key) TabStrip1->setCurrentIndex(i);
    rebuilding_tabs_ = false;
}

bool frm_mdi_editor::select_tab(const QString& key) {
    for (int i = 0; i < TabStrip1->count(); ++i) {
        if (tab_key(i) != key) continue;
        if (TabStrip1->currentIndex() == i)
            TabStrip1_Click();
        else
            TabStrip1->setCurrentIndex(i);
        return true;
    }
    return false;
}

void frm_mdi_editor::TabStrip1_Click() {
    if (rebuilding_tabs_) return;
    const QString key = tab_key(TabStrip1->currentIndex());
    ShellState& s = shell();
    if (key.isEmpty() || key == s.current_group_key) return;
    s.current_group_key = key;
    if (s.building_editor) return;
    // A tab whose department the browser lacks selects nothing; the window stays as it is.
    TreeNode* node = s.TreeView2.find(
        group_key(program().current_system, static_cast<int>(val_int(key.right(3)))));
    if (!node) return;
    s.TreeView2.set_selected(node);
    TreeView2_NodeClick(node);
}

// --- commits ---

void frm_mdi_editor::cmd_opslaan_Click() {
    const int system = shell().edit_system;
    if (system == 0) return;
    for (auto& [g, v] : sets_)
        if (v.name.size() > program().tag_width)
            grp_text(g).setText(v.name.left(program().tag_width));
    commit_department_records(store().tv_data, store().group_table, system, sets_,
                              store().max_loaded_group);
}

void frm_mdi_editor::Command5_Click() {
    const Selection& l = shell().labels;
    save_tmpfile(label_number(l.Label20), label_number(l.Label21), false);
}

void frm_mdi_editor::Command4_Click() {
    Program& p = program();
    if (p.current_system <= 0) {
        msg_box(QStringLiteral("Please select a system"));
        return;
    }
    show_window(QStringLiteral("frm_groupies"), true);
    ShellState& s = shell();
    if (s.edit_system == 0) s.edit_system = p.current_system;
    cmd_opslaan_Click();
    create_browser_tree();
    mark_current_system_changed();
}

// --- channel files ---

void frm_mdi_editor::save_tmpfile(int system, int department, bool clear) {
    // System 0 is no system: a grid saved for it would be rows nobody owns.
    if (system <= 0 || !in_file_range(system) || !in_file_range(department)) return;
    const QString path = group_file_path(system, department);
    FlexGrid& grid = is_conventional_system(system) ? convgrid0() : trunkgrid0();
    if (!grid_to_channel_file(path, grid) && !(path.isEmpty() && g_grid_is_empty(&grid))) {
        // The rows stay in the grid; a save now would write the list without them.
        store().channels_unwritten = true;
        const QString name =
            csv_field(get_record(group_key(system, department), store().tv_data), 4);
        msg_box(
            QStringLiteral("Error, the channels of department \"%1\" could not be written to: %2")
                .arg(name, path.isEmpty() ? program().temp_folder : path),
            MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Warning"));
        return;
    }
    if (clear) without_cell_entry([&grid] { g_clear_grid(&grid); });
}

void frm_mdi_editor::open_tmpfile(int system, int department) {
    without_cell_entry([&] {
        g_clear_grid(&convgrid0());
        g_clear_grid(&trunkgrid0());
        if (!in_file_range(system) || !in_file_range(department)) return;
        FlexGrid& grid = is_conventional_system(system) ? convgrid0() : trunkgrid0();
        channel_file_to_grid(group_file_path(system, department), grid);
    });
}

QStringList frm_mdi_editor::stored_lines(const FlexGrid& grid) const {
    if (&grid != &convgrid[0]->grid() && &grid != &trunkgrid[0]->grid()) return {};
    // The grid shows the department of the selection, as the commit that writes it back.
    const Selection& l = shell().labels;
    const auto lines =
        read_text_lines(group_file_path(label_number(l.Label20), label_number(l.Label21)));
    return lines ? *lines : QStringList();
}

void frm_mdi_editor::vul_data_grid(int system, int department, FlexGrid& grid,
                                   const QString& kind) {
    without_cell_entry([&] {
        channel_children_to_grid(store().tv_data, group_key(system, department), grid, kind);
    });
}

// --- grid kinds ---

void frm_mdi_editor::show_department_grids(bool conventional) {
    shows_talkgroups_ = !conventional;
    Label2[1]->setText(conventional ? QStringLiteral("FREQ") : QStringLiteral("TG"));
    cells_->place_editors_on(conventional ? convgrid[0] : trunkgrid[0]);
    object[0]->setVisible(conventional);
    object[1]->setVisible(!conventional);
    GridState& g = grid_state();
    (conventional ? g.current_conv_grid : g.current_trunk_grid) = banktab2->currentIndex();
}

FlexGrid& frm_mdi_editor::shown_grid() {
    return shows_talkgroups_ ? trunkgrid0() : convgrid0();
}

FlexGrid* frm_mdi_editor::active_grid() {
    const GridState& g = grid_state();
    const bool conv = g.current_conv_grid >= 0;
    const bool trunk = g.current_trunk_grid >= 0;
    // Both kinds active at once: the kind shown decides, so no cell is written twice.
    const bool use_trunk = trunk && (!conv || shows_talkgroups_);
    if (use_trunk) return g.current_trunk_grid == 0 ? &trunkgrid0() : nullptr;
    if (conv) return g.current_conv_grid == 0 ? &convgrid0() : nullptr;
    return nullptr;
}

void frm_mdi_editor::wijd_opslaan() {
    const GridState& g = grid_state();
    if (g.current_conv_grid == 0) record_column_widths(convgrid0());
    if (g.current_trunk_grid == 0) record_column_widths(trunkgrid0());
}

void frm_mdi_editor::Form_QueryUnload() {
    wijd_opslaan();
    save_column_widths(convgrid0(), QStringLiteral("ccol_width"));
    save_column_widths(trunkgrid0(), QStringLiteral("tcol_width"));
}

// --- department fields ---

void frm_mdi_editor::grp_text_Change(int group) {
    const DepartmentValues* v = values(group);
    if (!v) return;
    const QString text = v->name;
    const bool shown = group == shown_group_;
    if (shown) grp_text_box->setToolTip(text);
    const int system = program().current_system;
    if (system < 1) return;
    put_record(group_key(system, group), text, shell().TreeView2);
    if (shown) grp_text_box->setToolTip(QString());
    if (!text.isEmpty()) {
        if (shown)
            grp_text_box->setToolTip(QStringLiteral("# chars: ") + QString::number(text.size()));
        status_panel(1, QStringLiteral("#:") + QString::number(text.size()));
    }
    const QString key = tab_key_for(group);
    for (int i = 0; i < TabStrip1->count(); ++i)
        if (tab_key(i) == key) TabStrip1->setTabText(i, text.trimmed());
}

void frm_mdi_editor::chk_grp_lo_Click(int group) {
    grp_text_Change(group);
}

void frm_mdi_editor::grp_label_DblClick(int group) {
    const DepartmentValues* v = values(group);
    if (v) open_web_page(department_map_url(v->latitude, v->longitude));
}

void frm_mdi_editor::qk_label_Click(int group) {
    if (group == 0) open_quick_key_manager();
}

void frm_mdi_editor::Picture14_Click(int mode) {
    const int group = program().current_group;
    const DepartmentValues* v = values(group);
    if (!v) return;
    QString name = v->name;
    const QString justified = justify_text(name, mode);
    if (justified == v->name) return;
    grp_text(group).setText(justified);
    mark_current_system_changed();
}

// --- buttons ---

void frm_mdi_editor::SonicClick1_Click() {
    const GridState& g = grid_state();
    bool added = false;
    if (g.current_conv_grid >= 0) {
        FlexGrid& grid = convgrid0();
        grid.setRows(grid.Rows() + 1);
        g_band_rows(&grid, true, false);
        added = true;
    }
    if (g.current_trunk_grid >= 0) {
        FlexGrid& grid = trunkgrid0();
        grid.setRows(grid.Rows() + 1);
        g_band_rows(&grid, true, false);
        grid.setRedraw(true);
        added = true;
    }
    if (added) mark_current_system_changed();
}

void frm_mdi_editor::SonicClick2_Click() {
    const int before = store().tv_data.count();
    const QString menu = QStringLiteral("mnu_add1");
    const QString item = QStringLiteral("New Department");
    run_command(menu, item, menu_index(menu, item));
    if (store().tv_data.count() > before) mark_current_system_changed();
}

void frm_mdi_editor::SonicClick3_Click() {
    // The system is marked first: the delete resets the selection afterwards.
    if (shell().labels.Label16 == u"GROUP") mark_current_system_changed();
    const QString menu = QStringLiteral("mnu_ppop_tree");
    const QString item = QStringLiteral("Delete Department");
    run_command(menu, item, menu_index(menu, item));
}

void frm_mdi_editor::SonicClick4_Click() {
    const int group = program().current_group;
    const DepartmentValues* v = values(group);
    if (!v) return;
    EditorState& e = editor_state();
    e.gps_target_form = this;
    // The location editor works in decimal degrees, as the department keeps them.
    const QString before = v->latitude + u',' + v->longitude + u',' + v->range;
    lat_text->setText(v->latitude);
    long_text->setText(v->longitude);
    range->setText(v->range);
    if (!show_window(QStringLiteral("frm_gps"), true)) return;
    if (e.gps_cancelled) return;
    const std::pair<QLineEdit*, QString DepartmentValues::*> back[] = {
        {lat_text, &DepartmentValues::latitude},
        {long_text, &DepartmentValues::longitude},
        {range, &DepartmentValues::range}};
    for (const auto& [box, field] : back)
        if (!box->text().isEmpty()) set_text_value(group, field, to_field_text(box->text()));
    e.gps_cancelled = false;
    if (v->latitude + u',' + v->longitude + u',' + v->range != before)
        mark_current_system_changed();
}

void frm_mdi_editor::SonicClick5_Click() {
    const int group = program().current_group;
    DepartmentValues* v = values(group);
    if (!v) return;
    const EditorState& e = editor_state();
    const QString before = v->latitude + u',' + v->longitude + u',' + v->range;
    if (const auto lat = packed_to_decimal(e.gps_clip_lat, false); lat && !e.gps_clip_lat.isEmpty())
        txt_lat(group).setText(*lat);
    if (const auto lon = packed_to_decimal(e.gps_clip_long, true);
        lon && !e.gps_clip_long.isEmpty())
        txt_long(group).setText(*lon);
    if (!e.gps_clip_range.isEmpty()) txt_range(group).setText(to_field_text(e.gps_clip_range));
    if (v->latitude + u',' + v->longitude + u',' + v->range != before)
        mark_current_system_changed();
}

void frm_mdi_editor::SonicClick6_Click() {
    Command4_Click();
}

void frm_mdi_editor::SonicClick7_Click(int index) {
    if (index == 0)
        grp_label_DblClick(program().current_group);
    else if (index == 1)
        show_window(QStringLiteral("frm_gpslookup"), false);
}

// --- the grid engine's window ---

void frm_mdi_editor::hide_editboxes() {
    cells_->hide_editboxes();
}

QString frm_mdi_editor::grid_kind_caption() const {
    return shows_talkgroups_ ? QStringLiteral("TG") : QStringLiteral("FREQ");
}

int frm_mdi_editor::grid_index(const FlexGrid& grid) const {
    return (&grid == &convgrid[0]->grid() || &grid == &trunkgrid[0]->grid()) ? 0 : -1;
}

QString frm_mdi_editor::system_type_text() const {
    const QString type =
        csv_field(get_record(sys_key(program().current_system), store().tv_data), 1);
    return type.startsWith(QStringLiteral("Edacs")) ? QStringLiteral("Edacs") : type;
}

int frm_mdi_editor::current_bank() const {
    return std::max(0, banktab2->currentIndex());
}

bool frm_mdi_editor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == grp_label && type == QEvent::MouseButtonDblClick) {
        grp_label_DblClick(shown_group_);
        return true;
    }
    if (watched == qk_label && type == QEvent::MouseButtonRelease) {
        qk_label_Click(shown_group_);
        return false;
    }
    if (watched == grp_text_box && type == QEvent::KeyPress) mark_current_system_changed();
    if (qobject_cast<QLineEdit*>(watched))
        text_box_focus_event(static_cast<QWidget*>(watched), event);
    return QWidget::eventFilter(watched, event);
}

// --- the one instance ---

void add_row_in_work_form() {
    QWidget* work = program().work_form;
    if (auto* uid = qobject_cast<frm_mdi_uidedit*>(work))
        uid->SonicClick1_Click();
    else if (auto* dept = qobject_cast<frm_mdi_editor*>(work))
        dept->SonicClick1_Click();
}

void install_department_hooks() {
    EditorHooks& e = editor_hooks();
    e.show_department_grids = [](bool conventional) {
        dept_editor().show_department_grids(conventional);
    };
    e.department_grid_has_rows = [] { return !g_grid_is_empty(&dept_editor().shown_grid()); };
    BrowserHooks& b = browser().hooks;
    b.set_grp_text = [](int group, const QString& name) {
        dept_editor().grp_text(group).setText(name);
    };
    b.vul_group = [](int system, int group) { dept_editor().vul_group(system, group); };
    b.update_tabcaption = [] { dept_editor().update_tabcaption(); };
    b.add_row = add_row_in_work_form;
    store().hooks.load_group_controls = [](int group) { dept_editor().load_group_controls(group); };
    ShellHooks& s = shell().hooks;
    s.save_department_grid = [] { dept_editor().Command5_Click(); };
    s.reload_department_grid = [] {
        const Selection& l = shell().labels;
        dept_editor().open_tmpfile(label_number(l.Label20), label_number(l.Label21));
    };
    register_window(QStringLiteral("frm_mdi_editor.Command4"),
                    {[](bool) { dept_editor().Command4_Click(); }, {}});
}

frm_mdi_editor& dept_editor() {
    // The department editor is the work form of the grid engine until another is chosen.
    return editor_window<frm_mdi_editor>([](frm_mdi_editor& window) {
        if (!program().work_form) program().work_form = &window;
    });
}

// Element 0 of each grid array is the one grid the editor has.
FlexGrid* frm_mdi_editor::conv_grid(int) {
    return &convgrid0();
}

FlexGrid* frm_mdi_editor::trunk_grid(int) {
    return &trunkgrid0();
}
