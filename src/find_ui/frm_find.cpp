/*
 * Runs the dialog that marks or replaces text in one column of the current channel grid, talkgroup
 * grid or both. Each action looks its grid up again from the indexes in the grid state, where a
 * negative index means none is in use. Find bands the rows afresh, which clears earlier marks, and
 * then marks the matches. Replace bands them too, then plans the whole column and writes only if
 * no row is refused; squelch codes go through a routine of their own. Closing the window bands the
 * rows once more so that no marks stay behind.
 */
#include "find_ui/frm_find.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "checks/row_commit.h"
#include "core_ui/widget_helpers.h"
#include "find/column_replace.h"
#include "grid/find_replace.h"
#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_rows.h"
#include "grid/grid_state.h"
#include "grid/squelch_rows.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "vocabulary/column_table.h"

namespace {

QLabel* label(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background: white;"));
    set_least_twips(l, 915);
    return l;
}

}  // namespace

frm_find::frm_find(ListSession& list, ShellState& shell, const GridState& grids, QWidget* parent)
    : QWidget(parent, Qt::Dialog), list_(list), shell_(shell), grid_(grids) {
    setWindowTitle(QStringLiteral("Find/Replace Data"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* grid = new QGridLayout(this);
    // As large as the captions need in the window's font; each control at least as drawn.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Text1 = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("Find >"), this);
    Text2 = new QLineEdit(this);
    // Only the replacement text gets a validator, because it ends up in cells; the find text is
    // merely compared.
    Text2->setValidator(file_text_validator(Text2));
    Command2 = new QPushButton(QStringLiteral("Replace >"), this);
    Combo1 = new QComboBox(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Combo1})
        set_least_twips(w, 1995);
    for (QPushButton* b : {Command1, Command2}) set_least_twips(b, 975);
    grid->addWidget(label(this, QStringLiteral("Find:")), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(label(this, QStringLiteral("Replace By:")), 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Command2, 1, 2);
    grid->addWidget(label(this, QStringLiteral("In:")), 2, 0);
    grid->addWidget(Combo1, 2, 1);
    grid->addWidget(label(this, QStringLiteral("column.")), 2, 2);
    // Applies the fixed size now, so that center_on_screen works with the final measurements.
    grid->activate();
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frm_find::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_find::Command2_Click);

    center_on_screen(this);
    set_topmost(this, -1);
    Combo1->clear();
    init_combo();
}

// Gives null when no such grid is current or the work form has no host. Asking on each call avoids
// keeping a pointer to a grid that may since have closed.
FlexGrid* frm_find::conv_grid() const {
    const int i = grid_.current_conv_grid;
    GridEditorHost* host = work_form_host(shell_);
    return i >= 0 && host ? host->conv_grid(i) : nullptr;
}

FlexGrid* frm_find::trunk_grid() const {
    const int i = grid_.current_trunk_grid;
    GridEditorHost* host = work_form_host(shell_);
    return i >= 0 && host ? host->trunk_grid(i) : nullptr;
}

// Fills the list only while it is empty, so the user's choice of column survives each activation.
// If no grid was in use when the window was built, a later activation fills it. With both kinds of
// grid current, the second test finds the list filled and "Frequency" stays.
void frm_find::init_combo() {
    const GridState& g = grid_;
    const auto fill = [&](const QString& first) {
        Combo1->clear();
        Combo1->addItem(first);
        Combo1->addItem(shell_.tag_column);
        Combo1->setCurrentIndex(0);
    };
    if (Combo1->count() == 0 && g.current_conv_grid >= 0) fill(QStringLiteral("Frequency"));
    if (Combo1->count() == 0 && g.current_trunk_grid >= 0) fill(QStringLiteral("Talkgroup"));
}

void frm_find::Command1_Click() {
    const QString header = Combo1->currentText();
    // Matches of both grids are added up, so "not found" appears only when neither has one.
    int found = 0;
    if (grid_.current_conv_grid >= 0) {
        FlexGrid* grid = conv_grid();
        g_band_rows_with(shell_, grid_, grid, false, false);
        found += g_find_mark(shell_, grid, header, Text1->text());
    }
    if (grid_.current_trunk_grid >= 0) {
        FlexGrid* grid = trunk_grid();
        g_band_rows_with(shell_, grid_, grid, false, false);
        found += g_find_mark(shell_, grid, header, Text1->text());
    }
    // Marks are all a search shows, so a search that marks nothing says so.
    if (mdi_editor_patrol* w = main_window(shell_))
        w->set_status_panel(1, found > 0 ? QStringLiteral("Ready") : QStringLiteral("not found"));
    activateWindow();
}

void frm_find::replace_in(FlexGrid* grid) {
    g_band_rows_with(shell_, grid_, grid, false, false);
    if (!grid) return;
    const QString header = Combo1->currentText();
    const int col = g_get_colnum(shell_, grid, header);
    // The chosen caption may belong to the other kind of grid; a grid without that column is left
    // as it is.
    if (col <= 0) return;
    // The check kind comes from the grid's own header cell, and squelch codes leave here before
    // the general plan, with a message only if the routine returns one.
    if (column_spec(grid->TextMatrix(0, col)).check == CellCheck::SquelchCode) {
        const QString refusal = g_replace_squelch_codes(list_, *grid, Text1->text(), Text2->text());
        if (!refusal.isEmpty()) msg_box(refusal);
        return;
    }
    QStringList column;
    // Row 0 is the header, so the list starts at row 1 and the row numbers in the plan can be used
    // on the grid directly.
    for (int r = 1; r < grid->Rows(); ++r) column << grid->TextMatrix(r, col);
    const ColumnReplace plan = plan_column_replace(grid->TextMatrix(0, col), column, Text1->text(),
                                                   Text2->text(), list_.settings);
    // Must come before the test for empty cells: a refused plan has none either and would end
    // without a message.
    if (plan.refused_row > 0) {
        msg_box(replace_refused_text(plan.refused_row));
        return;
    }
    if (plan.cells.empty()) return;
    // Redrawing is held back while the cells go in, so a long column is not repainted for each
    // one.
    grid->setRedraw(false);
    // The plan read each new text by its column's rule: each goes in as that value.
    for (const auto& [row, text] : plan.cells)
        commit_cells(list_, *grid, row, row, col, text, EntryFrom::Picked);
    grid->setRedraw(true);
}

// Each grid is planned by itself, so a refusal in the channel grid neither stops nor undoes the
// replacement in the talkgroup grid.
void frm_find::Command2_Click() {
    if (grid_.current_conv_grid >= 0) replace_in(conv_grid());
    if (grid_.current_trunk_grid >= 0) replace_in(trunk_grid());
}

void frm_find::Form_Activate() {
    update();
    init_combo();
}

bool frm_find::event(QEvent* e) {
    // Activation is the moment the current grid may have changed, so the column list gets its
    // chance to fill here; the event still goes on to QWidget.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

// Enter in either text box starts a search, even in the replacement box, so a replacement needs
// its button. Returning true keeps the key from being handled a second time.
bool frm_find::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == Text1 || watched == Text2) && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frm_find::closeEvent(QCloseEvent* e) {
    // The rows are banded while the window still exists, whichever way it is closed, and for both
    // grids when both are current.
    if (grid_.current_conv_grid >= 0) g_band_rows_with(shell_, grid_, conv_grid(), false, false);
    if (grid_.current_trunk_grid >= 0) g_band_rows_with(shell_, grid_, trunk_grid(), false, false);
    QWidget::closeEvent(e);
}

void frm_find::paintEvent(QPaintEvent*) {
    // The top band fades from white at 30 % of the height to a light cyan at the top edge.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The frame height includes the title bar; the inner height stands in while no frame size is
    // known.
    const int outer = frameGeometry().height() > 0 ? frameGeometry().height() : height();
    const int band = int(0.3 * outer);
    double r = 255;
    for (int y = band; y >= 0; --y) {
        // Red drops by 127 / outer per line over 30 % of the height, so it ends near 216 at most
        // sizes. With outer 200 the band is 60, the step 0.635, and 61 lines bring red from 255 to
        // about 216.3. The max guards against dividing by zero.
        r -= 127.0 / std::max(outer, 1);
        p.setPen(QColor(std::clamp(int(std::lround(r)), 0, 255), 255, 255));
        p.drawLine(0, y, width(), y);
    }
}
