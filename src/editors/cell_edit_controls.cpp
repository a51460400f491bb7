/*
 * Owns the widgets that edit grid cells in a window and ties them to the grid engine, whose
 * functions read and write the cells. A text box and two lists float over a grid, a set bar offers
 * buttons, a list and a text box as the engine describes them, and two unseen widgets turn a focus
 * move into a step to the neighbouring cell. Entering a cell lets the engine choose an editor;
 * leaving it stores the text first and hides the editors after. The handlers share the engine's
 * state, above all the current grid, the text edit under way and cell_edit_done. A host at the end
 * forwards the engine's calls to these controls.
 */
#include "editors/cell_edit_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/settings_store.h"
#include "grid/cell_editors.h"
#include "grid/cell_keys.h"
#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_keys.h"
#include "grid/grid_navigation.h"
#include "grid/grid_state.h"
#include "grid/set_bar.h"
#include "grid/squelch_rows.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "vocabulary/grid_setup.h"

namespace {

constexpr int kTrapTop = -10000;  // twips: the traps take the focus but are never seen
// In twips too, converted where it is used.
constexpr int kSetBarHeight = 375;

void status_panel(const EditorSessions& es, int panel, const QString& text) {
    // Without a main host there is no panel to write to, and the call does nothing.
    if (GridMainHost* main = main_form_host(es.shell, es.grid_main_host))
        main->set_status_panel(panel, text);
}

void enable_grid_delete(const EditorSessions& es) {
    if (GridMainHost* main = main_form_host(es.shell, es.grid_main_host))
        main->set_grid_delete_enabled(true);
}

// Climbs from w through its parents, so the owner itself and whatever lies inside it count. An
// editable list needs this: its inner line edit has the focus, not the list. A null w gives false.
bool owns(const QWidget* owner, const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

}  // namespace

CellEditControls::CellEditControls(QWidget* window, GridEditorHost* host,
                                   const EditorSessions& sessions, Options options)
    : QObject(window), window_(window), host_(host), sessions_(sessions), options_(options) {
    txt_conv = new QLineEdit(window);
    txt_conv->setFrame(false);
    txt_conv->setStyleSheet(QStringLiteral("background-color: #C0FFFF;"));
    // Every cell reaches a file: a text pasted into the editor shows as it will be stored.
    txt_conv->setValidator(file_text_validator(txt_conv));
    cmb_conv = new QComboBox(window);
    ctc = new QComboBox(window);
    ctc->setEditable(true);
    length_label = new QLabel(window);
    for (QWidget* w : std::initializer_list<QWidget*>{txt_conv, cmb_conv, ctc, length_label}) {
        w->hide();
        w->installEventFilter(this);
    }
    // Typing in the cell is mirrored in the set bar's text box, whose own handler updates the
    // length shown there. That box is made by build_set_bar below, so no text may be set before
    // then.
    connect(txt_conv, &QLineEdit::textChanged, this, [this](const QString& text) {
        status_panel(sessions_, 1, typed_length_text(text.size()));
        edit_text->setText(text);
    });
    // Only a user's pick sends this signal, so the index changes made by hide_editboxes write
    // nothing to a cell.
    connect(cmb_conv, &QComboBox::activated, this, [this] { cmb_conv_Click(); });

    build_set_bar(window);

    // A hidden widget cannot take the focus, so the traps are not hidden but placed far above the
    // window's top edge.
    for (QWidget** trap : {&picprev, &picnext}) {
        *trap = new QWidget(window);
        (*trap)->setFocusPolicy(Qt::StrongFocus);
        (*trap)->setGeometry(0, twips_to_pixels(kTrapTop), 1, 1);
        (*trap)->installEventFilter(this);
    }
}

void CellEditControls::build_set_bar(QWidget* window) {
    // The panels nest: editpic[0] is the strip of fixed height, editpic[4] the bar inside it, and
    // editpic[1], [2] and [3] are the bar's buttons, list and text.
    editpic[0] = new QWidget(window);
    editpic[0]->setFixedHeight(twips_to_pixels(kSetBarHeight) + 8);
    auto* strip = new QHBoxLayout(editpic[0]);
    strip->setContentsMargins(0, 0, 0, 0);
    editpic[4] = new QWidget(editpic[0]);
    strip->addWidget(editpic[4]);
    strip->addStretch();
    auto* bar = new QHBoxLayout(editpic[4]);
    bar->setContentsMargins(0, 0, 0, 0);

    editpic[1] = new QWidget(editpic[4]);
    for (int i = 0; i < static_cast<int>(opt_setbar.size()); ++i) {
        opt_setbar[i] = new QRadioButton(editpic[1]);
        // Qt refuses to uncheck the checked button of an auto-exclusive group, and show_set_bar
        // has to clear them all.
        opt_setbar[i]->setAutoExclusive(false);
        opt_setbar[i]->hide();
        connect(opt_setbar[i], &QRadioButton::pressed, this,
                [this, i] { opt_setbar_MouseDown(i); });
    }

    editpic[2] = new QWidget(editpic[4]);
    auto* list_row = new QHBoxLayout(editpic[2]);
    list_row->setContentsMargins(0, 0, 0, 0);
    cmb_setbar = new QComboBox(editpic[2]);
    cmb_setbar->setEditable(true);
    // A typed text must not join the list by itself, or write_setbar_entry would find it there and
    // take it for a picked entry.
    cmb_setbar->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is what is written: no completion turns "D023" into a tone of the list.
    cmb_setbar->setCompleter(nullptr);
    list_row->addWidget(cmb_setbar, 1);
    Picture1 = new QWidget(editpic[2]);
    auto* tones = new QHBoxLayout(Picture1);
    tones->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(Command1.size()); ++i) {
        Command1[i] = new QPushButton(QStringLiteral("A") + QString::number(i + 1), Picture1);
        tones->addWidget(Command1[i]);
    }
    Picture1->hide();
    list_row->addWidget(Picture1);
    connect(cmb_setbar, &QComboBox::activated, this, [this] { cmb_setbar_Click(); });
    // Keys typed into an editable list go to its line edit, so both are watched.
    cmb_setbar->installEventFilter(this);
    cmb_setbar->lineEdit()->installEventFilter(this);

    editpic[3] = new QWidget(editpic[4]);
    auto* text_row = new QHBoxLayout(editpic[3]);
    text_row->setContentsMargins(0, 0, 0, 0);
    edit_text = new QLineEdit(editpic[3]);
    Label3 = new QLabel(QStringLiteral("-"), editpic[3]);
    Label3->setToolTip(QStringLiteral("number of characters"));
    text_row->addWidget(edit_text);
    text_row->addSpacing(twips_to_pixels(50));
    text_row->addWidget(Label3);
    edit_text->installEventFilter(this);
    connect(edit_text, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString length = text.isEmpty() ? QString() : QString::number(text.size());
        Label3->setText(length);
        if (options_.setbar_length_in_status) status_panel(sessions_, 3, length);
    });

    for (int i = 1; i <= 3; ++i) {
        bar->addWidget(editpic[i]);
        editpic[i]->hide();
    }
    editpic[4]->hide();
}

void CellEditControls::attach(FlexGridView* view, bool conventional) {
    // The order of the calls matters: the first view gets the editors, and the engine's
    // current_conv_grid counts the conventional views in the order they were attached.
    views_.push_back(view);
    if (conventional) conv_views_.push_back(view);
    view->installEventFilter(this);
    // A scrolling view gets its mouse events on the viewport and its keys on itself, so the filter
    // goes on both.
    view->viewport()->installEventFilter(this);
    // Without tracking, mouse moves would be reported only while a button is held.
    view->viewport()->setMouseTracking(true);
    view->horizontalHeader()->viewport()->installEventFilter(this);
    FlexGrid& g = view->grid();
    g.set_enter_cell_handler([this, view] { grid_enter_cell(view); });
    g.set_leave_cell_handler([this, view] { grid_leave_cell(view); });
    if (views_.size() == 1) place_editors_on(view);
}

void CellEditControls::place_editors_on(FlexGridView* view) {
    // Giving a widget a new parent hides it. For the grid that already holds the editors the call
    // must end here, or it would close an open edit.
    if (!view || txt_conv->parentWidget() == view->viewport()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{txt_conv, cmb_conv, ctc}) {
        w->setParent(view->viewport());
        w->hide();
    }
}

// Compares addresses, so a grid that was never attached, or a null one, gives null.
FlexGridView* CellEditControls::view_of(const FlexGrid* grid) const {
    for (FlexGridView* v : views_)
        if (&v->grid() == grid) return v;
    return nullptr;
}

void CellEditControls::show_set_bar_of(FlexGridView* front) {
    // The engine shows the work form's set bar; another window's is not this one's business.
    if (work_form_host(sessions_.shell) != host_) return;
    FlexGrid* grid = front ? &front->grid() : nullptr;
    // The engine gets the grid only if the front view shows its current grid; otherwise it gets
    // null.
    g_show_set_bar(grid_sessions(sessions_),
                   grid && sessions_.grid.current_grid == grid ? grid : nullptr, cmb_conv);
}

CellEditorSet CellEditControls::editor_set() const {
    return CellEditorSet{txt_conv, cmb_conv, ctc, length_label, host_};
}

void CellEditControls::park_focus() {
    // Called before the editors are hidden: Qt hands the focus of a widget being hidden to the
    // next one in the tab order, which could be a trap that then steps to another cell.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !(owns(txt_conv, focused) || owns(cmb_conv, focused) || owns(ctc, focused)))
        return;
    // The current grid's view comes first, then the first one attached. If the one found is not
    // visible, the focus is dropped altogether.
    FlexGridView* view = view_of(sessions_.grid.current_grid);
    if (!view && !views_.empty()) view = views_.front();
    if (view && view->isVisible())
        view->setFocus(Qt::OtherFocusReason);
    else
        focused->clearFocus();
}

void CellEditControls::hide_editboxes() {
    // Moving the focus and hiding can set off a focus-loss handler that asks for hiding again; the
    // flag turns that inner call back.
    if (hiding_) return;
    hiding_ = true;
    // Whoever hides the editor has ended its edit: a later focus change has nothing to store.
    if (sessions_.grid.text_edit.editor == txt_conv) sessions_.grid.text_edit = {};
    park_focus();
    txt_conv->hide();
    cmb_conv->hide();
    cmb_conv->setCurrentIndex(-1);
    ctc->hide();
    ctc->setCurrentIndex(-1);
    // Redraw is switched on again for the current conventional grid; a number outside the attached
    // views means there is none.
    const int conv = sessions_.grid.current_conv_grid;
    if (conv >= 0 && conv < static_cast<int>(conv_views_.size()))
        conv_views_[conv]->grid().setRedraw(true);
    status_panel(sessions_, 1, QString());
    enable_grid_delete(sessions_);
    hiding_ = false;
}

QRect CellEditControls::cell_rect_twips(const FlexGrid& grid) const {
    const FlexGridView* view = view_of(&grid);
    // With no view of the grid, or no table index for the cell, the rectangle is worked out from
    // the grid's own data instead.
    if (!view) return model_cell_rect_twips(grid);
    const QModelIndex index = view->table_model()->table_index(grid.Row(), grid.Col());
    if (!index.isValid()) return model_cell_rect_twips(grid);
    QRect r = view->visualRect(index);
    // The rectangle is in the coordinates of the view's own viewport. If the editors sit on
    // another widget, its corner is carried over through screen coordinates, so that an editor
    // placed by it covers the cell.
    if (QWidget* parent = txt_conv->parentWidget(); parent && parent != view->viewport())
        r.moveTopLeft(parent->mapFromGlobal(view->viewport()->mapToGlobal(r.topLeft())));
    return QRect(pixels_to_twips(r.left()), pixels_to_twips(r.top()), pixels_to_twips(r.width()),
                 pixels_to_twips(r.height()));
}

int CellEditControls::mouse_row(const FlexGrid&) const {
    return mouse_row_;
}

void CellEditControls::focus_grid(FlexGrid& grid) {
    FlexGridView* view = view_of(&grid);
    if (view && view->isEnabled() && view->isVisible()) view->setFocus(Qt::OtherFocusReason);
}

void CellEditControls::activate_current_cell(FlexGrid& grid) {
    activate_cell(grid_sessions(sessions_), &grid, txt_conv, cmb_conv, length_label, ctc);
}

void CellEditControls::show_set_bar(const SetBarState& state) {
    // The bar is built anew each time: everything is hidden and cleared first, then only what the
    // state asks for is shown, so nothing of the previous column remains.
    for (int i = 1; i <= 3; ++i) editpic[i]->hide();
    for (QRadioButton* b : opt_setbar) {
        b->hide();
        b->setChecked(false);
    }
    cmb_setbar->clear();
    int right = 0;
    // The lesser of the two counts: entries beyond the fixed set of buttons are left out, and
    // buttons beyond the entries stay hidden.
    const int count = std::min<int>(state.buttons.size(), opt_setbar.size());
    for (int i = 0; i < count; ++i) {
        const SetBarButton& s = state.buttons[i];
        QRadioButton* b = opt_setbar[i];
        b->setText(s.caption);
        // opt_setbar_MouseDown writes this property to the cell, not the button's text.
        b->setProperty("caption", s.caption);
        b->setGeometry(twips_to_pixels(s.left), 0, twips_to_pixels(s.width),
                       twips_to_pixels(kSetBarHeight));
        b->setChecked(s.selected);
        b->show();
        // The buttons have no layout to size their panel, so the rightmost edge becomes its
        // minimum width. Buttons at 0 and 600 twips, 600 and 900 wide, give the pixels of 1500
        // twips.
        right = std::max(right, twips_to_pixels(s.left + s.width));
    }
    editpic[1]->setMinimumWidth(right);
    cmb_setbar->addItems(state.list_entries);
    // Filling an empty list selects its first entry, which would look like the cell's value.
    cmb_setbar->setCurrentIndex(-1);
    if (state.buttons_panel) editpic[1]->show();
    if (state.list_panel) {
        editpic[2]->setMinimumWidth(twips_to_pixels(state.list_panel_width));
        editpic[2]->show();
    }
    if (state.text_panel) {
        // A length of 0 or less from the state still leaves room for one character.
        edit_text->setMaxLength(std::max(1, state.edit_text_max_length));
        edit_text->setFixedWidth(twips_to_pixels(state.edit_text_width));
        editpic[3]->show();
    }
}

void CellEditControls::set_set_bar_visible(bool visible) {
    // Only the inner bar is switched; the strip around it keeps its fixed height.
    editpic[4]->setVisible(visible);
}

void CellEditControls::set_edit_text(const QString& text) {
    edit_text->setText(text);
}

void CellEditControls::cmb_conv_Click() {
    const int index = cmb_conv->currentIndex();
    if (index < 0) return;
    // list_grid is an optional callback: when it is not set, or returns null, the pick is not
    // written.
    if (FlexGrid* grid = list_grid ? list_grid() : nullptr)
        g_put_choice(grid_sessions(sessions_), grid, cmb_conv->itemText(index), false);
}

void CellEditControls::opt_setbar_MouseDown(int index) {
    if (!sessions_.grid.current_grid || index < 0 || index >= static_cast<int>(opt_setbar.size()))
        return;
    g_setbar_write(grid_sessions(sessions_), opt_setbar[index]->property("caption").toString());
}

void CellEditControls::cmb_setbar_Click() {
    FlexGrid* grid = sessions_.grid.current_grid;
    if (!grid) return;
    // The focus goes to the grid whether or not the value is accepted, unlike in
    // write_setbar_entry, which waits for the result.
    focus_grid(*grid);
    g_setbar_write(grid_sessions(sessions_), cmb_setbar->currentText());
}

void CellEditControls::write_setbar_entry() {
    FlexGrid* grid = sessions_.grid.current_grid;
    if (!grid) return;
    // The text as typed: an entry of the list is the list's, any other is read by the column's
    // rule as a typed text is, so "D023" stays a DCS code whatever tones the list holds.
    const QString typed = cmb_setbar->lineEdit()->text();
    // The whole text has to match: with "D023" in the list, a typed "D02" still counts as typed.
    const bool listed = cmb_setbar->findText(typed, Qt::MatchExactly) >= 0;
    // A refused entry keeps the focus in the list, to be mended; the grid gets it only after a
    // successful write.
    if (!g_setbar_write(grid_sessions(sessions_), typed,
                        listed ? EntryFrom::Picked : EntryFrom::Typed)) {
        cmb_setbar->setFocus();
        return;
    }
    focus_grid(*grid);
}

void CellEditControls::write_setbar_text() {
    // A refused text stays in the box, to be mended.
    if (g_setbar_commit_text(grid_sessions(sessions_), edit_text->text())) edit_text->clear();
}

void CellEditControls::picnext_GotFocus() {
    FlexGrid* grid = sessions_.grid.current_grid;
    // The focus-loss handlers set cell_edit_done to 1, and while it stands, a focus move that
    // lands here makes no step.
    if (!grid || sessions_.grid.cell_edit_done == 1) return;
    // The step comes first, then the focus returns to the grid, so that the trap can be entered
    // again for the next step.
    focus_trap_step(sessions_.grid, true);
    focus_grid(*grid);
}

void CellEditControls::picprev_GotFocus() {
    FlexGrid* grid = sessions_.grid.current_grid;
    if (!grid || sessions_.grid.cell_edit_done == 1) return;
    // The mirror of picnext_GotFocus: one cell back.
    focus_trap_step(sessions_.grid, false);
    focus_grid(*grid);
}

void CellEditControls::grid_enter_cell(FlexGridView* view) {
    // Set while code, not the user, moves the current cell; no editor may open then.
    if (sessions_.shell.suppress_enter_cell == 1) return;
    FlexGrid& grid = view->grid();
    if (grid.Col() == 0) return;
    // The tone buttons belong to the "Alert Tone" column of conventional grids. For other grids
    // their visibility is left as it was.
    if (options_.alert_tone_buttons &&
        std::find(conv_views_.begin(), conv_views_.end(), view) != conv_views_.end())
        Picture1->setVisible(g_get_header(sessions_.shell, &grid) == u"Alert Tone");
    route_grid_enter_cell(grid_sessions(sessions_), grid, editor_set());
}

void CellEditControls::grid_leave_cell(FlexGridView* view) {
    // Moves made while a grid is refilled or banded are no edits.
    if (sessions_.shell.suppress_enter_cell == 1) return;
    // Stored before the editors are hidden, because hide_editboxes drops an open edit without
    // writing it.
    g_end_text_edit(grid_sessions(sessions_));
    if (host_) host_->hide_editboxes();
    if (view->isVisible()) view->setFocus(Qt::OtherFocusReason);
}

void CellEditControls::text_editor_lost_focus() {
    GridState& g = sessions_.grid;
    // While a refusal is being told, losing the focus does not end the edit, and the editor keeps
    // its text.
    if (g.telling_refusal) return;
    // An edit that was already ended has no editor recorded here, so it is not stored a second
    // time.
    if (g.text_edit.editor == txt_conv) g_end_text_edit(grid_sessions(sessions_));
    // Set before the hiding below, which may pass the focus to a trap; the trap then sees the 1
    // and does not step.
    g.cell_edit_done = 1;
    txt_conv->hide();
    enable_grid_delete(sessions_);
    if (g.current_grid) focus_grid(*g.current_grid);
}

void CellEditControls::list_editor_lost_focus() {
    if (sessions_.grid.telling_refusal) return;
    // No text is stored here, unlike for the text editor: cmb_conv_Click writes a pick at the
    // moment it is made.
    sessions_.grid.cell_edit_done = 1;
    if (host_) host_->hide_editboxes();
    if (FlexGrid* grid = list_grid ? list_grid() : nullptr) focus_grid(*grid);
}

void focus_trap_step(GridState& g, bool forward) {
    FlexGrid* grid = g.current_grid;
    // Checked here as well as in the two trap handlers, since this function can be called with a
    // grid state alone.
    if (!grid || !grid->Visible() || g.cell_edit_done == 1) return;
    g_step_cell(grid, forward);
}

QString typed_length_text(qsizetype length) {
    // Only 1 takes the singular: 0 gives "0 characters".
    return QString::number(length) +
           (length == 1 ? QStringLiteral(" character") : QStringLiteral(" characters"));
}

void record_column_widths(ListSettings& settings, const FlexGrid& grid) {
    auto& table = settings.col_width_table;
    // The shorter of grid and table sets the end: 12 columns and a table of 10 record columns 1 to
    // 9. Column 0 is left out, and a "hiddensort" column is recorded as 0 whatever its width.
    const int last = std::min<int>(grid.Cols(), static_cast<int>(table.size()));
    for (int c = 1; c < last; ++c)
        table[c][0] = grid.TextMatrix(0, c) == u"hiddensort" ? 0 : grid.ColWidth(c);
}

void save_column_widths(const FlexGrid& grid, const QString& value_prefix,
                        SettingsStore& settings) {
    for (int c = 1; c < grid.Cols(); ++c) {
        // A width the program fitted to the rows shown is no width to open the next run at.
        const bool fitted =
            is_free_text_column(grid.TextMatrix(0, c)) && !grid.col_width_by_user(c);
        // The key is the prefix and the column number, so column 3 with the prefix "w" is saved as
        // "w3". A fitted width is saved as 0, which also overwrites a width from an earlier run.
        settings.save_setting(value_prefix + QString::number(c),
                              QString::number(fitted ? 0 : grid.ColWidth(c)),
                              QStringLiteral("colwidth"));
    }
}

// This method and the ones below pass the engine's calls on to the controls. They use cells_
// unchecked, so it must be set before the engine calls.
int CellEditHost::mouse_row(const FlexGrid& grid) const {
    return cells_->mouse_row(grid);
}

QRect CellEditHost::cell_rect_twips(const FlexGrid& grid) const {
    return cells_->cell_rect_twips(grid);
}

void CellEditHost::focus_grid(FlexGrid& grid) {
    cells_->focus_grid(grid);
}

void CellEditHost::activate_current_cell(FlexGrid& grid) {
    cells_->activate_current_cell(grid);
}

void CellEditHost::show_set_bar(const SetBarState& state) {
    cells_->show_set_bar(state);
}

void CellEditHost::set_set_bar_visible(bool visible) {
    cells_->set_set_bar_visible(visible);
}

void CellEditHost::set_edit_text(const QString& text) {
    cells_->set_edit_text(text);
}

void CellEditHost::bind_cell_controls() {
    // The pointers are copied once, so this must run after the controls are built and before these
    // members are used. The widgets still belong to their Qt parents, not to the host.
    txt_conv = cells_->txt_conv;
    cmb_conv = cells_->cmb_conv;
    ctc = cells_->ctc;
    Label10[1] = cells_->length_label;
    editpic = cells_->editpic;
    opt_setbar = cells_->opt_setbar;
    cmb_setbar = cells_->cmb_setbar;
    Picture1 = cells_->Picture1;
    Command1 = cells_->Command1;
    edit_text = cells_->edit_text;
    Label3 = cells_->Label3;
    picprev = cells_->picprev;
    picnext = cells_->picnext;
}
