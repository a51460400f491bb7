#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "checks/squelch_cells.h"
#include "core/key_filters.h"
#include "core/position_entry.h"
#include "editors/cell_edit_controls.h"
#include "editors/department_records.h"
#include "editors/frm_mdi_editor.h"
#include "editors/kept_values.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/store_calls.h"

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
    const std::pair<const char*, QLineEdit*> places[] = {
        {"Latitude:", txt_lat_box}, {"Longitude:", txt_long_box}, {"Range:", txt_range_box}};
    for (const auto& [caption, box] : places) {
        auto* label = new QLabel(QString::fromLatin1(caption), panel);
        label->setBuddy(box);
        location->addWidget(label);
        location->addWidget(box);
    }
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

    connect_panel();
    panel->hide();
    return panel;
}

void frm_mdi_editor::connect_panel() {
    connect(SonicClick1, &QPushButton::clicked, this, [this] { SonicClick1_Click(); });
    connect(SonicClick2, &QPushButton::clicked, this, [this] { SonicClick2_Click(); });
    connect(SonicClick3, &QPushButton::clicked, this, [this] { SonicClick3_Click(); });
    connect(SonicClick4, &QPushButton::clicked, this, [this] { SonicClick4_Click(); });
    connect(SonicClick5, &QPushButton::clicked, this, [this] { SonicClick5_Click(); });
    connect(SonicClick6, &QPushButton::clicked, this, [this] { SonicClick6_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(SonicClick7[i], &QPushButton::clicked, this, [this, i] { SonicClick7_Click(i); });

    // The panel's controls edit the set it shows.
    // Only a change of the name marks the system: keys that move the cursor or copy do not.
    connect(grp_text_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (binding_ || shown_group_ < 0 || sets_[shown_group_].name == text) return;
        sets_[shown_group_].name = text;
        grp_text_Change(shown_group_);
        mark_current_system_changed(sessions_.list);
    });
    connect(chk_grp_lo_box, &QCheckBox::clicked, this, [this](bool checked) {
        if (binding_ || shown_group_ < 0) return;
        sets_[shown_group_].avoid = checked;
        chk_grp_lo_Click(shown_group_);
        mark_current_system_changed(sessions_.list);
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
            mark_current_system_changed(sessions_.list);
        });
    }
    install_key_filter(grp_text_box, is_name_key);
    grp_text_box->setValidator(file_text_validator(grp_text_box));
    limit_typing(grp_text_box, sessions_.list.settings.tag_width);
    install_key_filter(txt_lat_box, filter_decimal_key2);
    install_key_filter(txt_long_box, filter_decimal_key2);
    install_key_filter(txt_range_box, filter_decimal_key);
    txt_lat_box->setValidator(position_validator(txt_lat_box, PositionField::Latitude));
    txt_long_box->setValidator(position_validator(txt_long_box, PositionField::Longitude));
    txt_range_box->setValidator(position_validator(txt_range_box, PositionField::Range));
    for (QWidget* w : std::initializer_list<QWidget*>{grp_text_box, txt_lat_box, txt_long_box,
                                                      txt_range_box, grp_label, qk_label})
        w->installEventFilter(this);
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
        if (i == 0) note_squelch_cells(view->grid());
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
