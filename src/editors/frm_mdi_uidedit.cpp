/*
 * Shows one system's unit IDs in a single grid and lets the user edit cells, add rows and put a
 * "UID:" prefix on the tags or take it off. The grid is a working copy: vul_data_grid fills it
 * from the store, and edits reach the store only when Command2_Click writes it back. In between,
 * the buttons change the grid and mark the current system changed. The sessions given at
 * construction supply the store, the settings and the current-grid number that several methods
 * check first.
 */
#include "editors/frm_mdi_uidedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "browser/browser_state.h"
#include "core/settings_store.h"
#include "editors/cell_edit_controls.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_editor.h"
#include "editors/mdi_child.h"
#include "editors/tag_column_fit.h"
#include "editors/uid_records.h"
#include "grid/grid_rows.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "store/store_state.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"

frm_mdi_uidedit::frm_mdi_uidedit(const EditorSessions& sessions, QWidget* parent)
    : QWidget(parent), sessions_(sessions) {
    setWindowTitle(QStringLiteral("UID Editor"));
    cells_ = new CellEditControls(this, this, sessions_, {false, true, false});
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Label5 = new QLabel(QStringLiteral("UID editor:"), this);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    top->addWidget(Label5);
    // Each call appends to the top row, so the order of the calls below is the order on screen.
    const auto button = [this, top](const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setStyleSheet(QStringLiteral("background-color: black; color: white;"));
        top->addWidget(b);
        return b;
    };
    SonicClick3 = button("Add 'UID:'  to tag");
    SonicClick2 = button("Remove 'UID:'");
    SonicClick4 = button("Add UID");
    top->addStretch();
    root->addLayout(top);

    bind_cell_controls();
    root->addWidget(editpic[0]);

    object[0] = new QWidget(this);
    auto* l = new QVBoxLayout(object[0]);
    l->setContentsMargins(0, 0, 0, 0);
    convgrid[0] = new FlexGridView(object[0]);
    convgrid[0]->setObjectName(QStringLiteral("convgrid_0"));
    l->addWidget(convgrid[0]);
    root->addWidget(object[0], 1);
    cells_->attach(convgrid[0], true);
    // Evaluated at each call, so the answer follows current_conv_grid: the grid while that is 0,
    // null for other values.
    cells_->list_grid = [this]() -> FlexGrid* {
        return sessions_.grid.current_conv_grid == 0 ? &grid() : nullptr;
    };

    tag_fit_ = std::make_unique<TagColumnFit>(grid());

    connect(SonicClick2, &QPushButton::clicked, this, [this] { SonicClick2_Click(); });
    connect(SonicClick3, &QPushButton::clicked, this, [this] { SonicClick3_Click(); });
    connect(SonicClick4, &QPushButton::clicked, this, [this] { SonicClick4_Click(); });
}

// Defaulted here, not in the header, because the unique_ptr needs the complete TagColumnFit type
// to delete it.
frm_mdi_uidedit::~frm_mdi_uidedit() = default;

FlexGrid& frm_mdi_uidedit::grid() {
    return convgrid[0]->grid();
}

void frm_mdi_uidedit::setup_grid() {
    without_cell_entry(sessions_.shell, [this] {
        setup_ugrid(grid(), sessions_.grid_headers, sessions_.list.settings, sessions_.settings);
        g_band_rows_with(sessions_.shell, sessions_.grid, &grid(), false, false);
    });
}

void frm_mdi_uidedit::vul_data_grid(int system, FlexGrid& target) {
    without_cell_entry(sessions_.shell, [&] {
        fill_uid_grid(sessions_.shell, sessions_.grid, sessions_.list.store.tv_data, system,
                      target);
    });
    // Fitting follows the fill, so it works on the new system's rows and not on those shown
    // before.
    fit_free_text_columns(target);
}

// The target is edit_system, not a remembered number, so edit_system must still name the system
// the grid was filled for; otherwise the IDs land in another system.
void frm_mdi_uidedit::Command2_Click() {
    store_uid_grid(sessions_.list.store.tv_data, sessions_.shell.edit_system, grid());
}

void frm_mdi_uidedit::SonicClick1_Click() {
    // A negative number means no current grid: no row is added and nothing is marked changed.
    if (sessions_.grid.current_conv_grid < 0) return;
    FlexGrid& g = grid();
    // Going from 5 rows to 6 leaves the first five as they are; the banding is then redone to take
    // in the new one.
    g.setRows(g.Rows() + 1);
    g_band_rows_with(sessions_.shell, sessions_.grid, &g, true, false);
    mark_current_system_changed(sessions_.list);
}

// Shares set_uid_tag_prefix with SonicClick3_Click; the last argument decides, false to remove and
// true to add.
void frm_mdi_uidedit::SonicClick2_Click() {
    set_uid_tag_prefix(sessions_.shell, sessions_.grid_headers, grid(), false);
    mark_current_system_changed(sessions_.list);
}

void frm_mdi_uidedit::SonicClick3_Click() {
    set_uid_tag_prefix(sessions_.shell, sessions_.grid_headers, grid(), true);
    mark_current_system_changed(sessions_.list);
}

void frm_mdi_uidedit::SonicClick4_Click() {
    SonicClick1_Click();
}

void frm_mdi_uidedit::wijd_opslaan() {
    if (sessions_.grid.current_conv_grid >= 0)
        record_column_widths(sessions_.list.settings, grid());
}

// Current widths are recorded first, if a grid is current; the save under ucol_width runs either
// way.
void frm_mdi_uidedit::Form_QueryUnload() {
    wijd_opslaan();
    save_column_widths(grid(), QStringLiteral("ucol_width"), sessions_.settings);
}

void frm_mdi_uidedit::hide_editboxes() {
    cells_->hide_editboxes();
}

// Compares addresses, not contents, so another grid with equal cells still gives -1.
int frm_mdi_uidedit::grid_index(const FlexGrid& g) const {
    return &g == &convgrid[0]->grid() ? 0 : -1;
}

frm_mdi_uidedit& uid_editor(const EditorSessions& s) {
    return editor_window<frm_mdi_uidedit>(s);
}

// There is only one grid, so the index is ignored and the result is never null.
FlexGrid* frm_mdi_uidedit::conv_grid(int) {
    return &grid();
}
