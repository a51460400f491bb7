/*
 * Lays out the department window as one column: tab strip, department panel, cell-edit row and the
 * two grid holders. build() drives the other functions, and its order matters: the panel is built
 * before its buttons are wired, and the grids are made before they go into the layout. Two hidden
 * holders at the end carry controls that are there for other windows.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "checks/squelch_cells.h"
#include "editors/cell_edit_controls.h"
#include "editors/frm_mdi_editor.h"
#include "platform_ui/flex_grid_view.h"

void frm_mdi_editor::build() {
    auto* root = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setExpanding(false);
    // The strip starts without tabs; it keeps the height of a row of tabs, or the layout
    // leaves it no room once the departments are added.
    TabStrip1->addTab(QStringLiteral(" "));
    TabStrip1->setMinimumHeight(TabStrip1->sizeHint().height());
    TabStrip1->removeTab(0);
    // Connected after the placeholder tab is gone, because adding and removing it changes the
    // current tab and would run TabStrip1_Click on a half-built window.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    root->addWidget(TabStrip1);
    root->addWidget(panel_->build(this, this));
    connect_buttons();

    bind_cell_controls();
    root->addWidget(editpic[0]);
    build_grids(this);
    // Both holders get stretch 1 and the rows above them none, so spare height goes to the grids;
    // a hidden holder takes no room and the other fills the space.
    root->addWidget(object[0], 1);
    root->addWidget(object[1], 1);
    cells_->list_grid = [this] { return active_grid(); };
    build_hidden();
}

void frm_mdi_editor::connect_buttons() {
    connect(SonicClick1, &QPushButton::clicked, this, [this] { SonicClick1_Click(); });
    connect(SonicClick2, &QPushButton::clicked, this, [this] { SonicClick2_Click(); });
    connect(SonicClick3, &QPushButton::clicked, this, [this] { SonicClick3_Click(); });
    connect(SonicClick4, &QPushButton::clicked, this, [this] { SonicClick4_Click(); });
    connect(SonicClick5, &QPushButton::clicked, this, [this] { SonicClick5_Click(); });
    connect(SonicClick6, &QPushButton::clicked, this, [this] { SonicClick6_Click(); });
    // The index is captured by value, so each button passes its own number: 0 for "Map", 1 for
    // "Search".
    for (int i = 0; i < 2; ++i)
        connect(SonicClick7[i], &QPushButton::clicked, this, [this, i] { SonicClick7_Click(i); });
    for (int m = 0; m < 3; ++m)
        connect(Picture14[m], &QToolButton::clicked, this, [this, m] { Picture14_Click(m); });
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
        // The channel grid alone is noted for squelch cells; attach likewise gets true for it and
        // false for the talkgroup grid.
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
