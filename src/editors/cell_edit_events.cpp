// The in-cell editors' events: the grids' focus and keys, the mouse on their cells and
// headers, and the keys and focus of the editors and the set bar.

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "editors/cell_edit_controls.h"
#include "grid/cell_editors.h"
#include "grid/cell_keys.h"
#include "grid/grid_keys.h"
#include "grid/grid_navigation.h"
#include "grid/grid_state.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/mdi_editor_patrol.h"

namespace {

// A focus change the window causes itself (a list's drop-down opening, another window
// activated) is no end of an edit.
bool ends_edit(const QEvent* event) {
    // The cast holds only for focus events, so the caller must test the event type first, as
    // editor_event does with FocusOut.
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(event)->reason();
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
}

// Turns a viewport position into the grid's own row number by way of the table model's grid_row;
// -1 means the position lies over no cell, for instance below the last row.
int row_at(const FlexGridView* view, const QPoint& pos) {
    const QModelIndex index = view->indexAt(pos);
    return index.isValid() ? view->table_model()->grid_row(index.row()) : -1;
}
}  // namespace

// Returning false lets the view go on with the event; true, which only the key routing can give,
// ends it here.
bool CellEditControls::grid_view_event(FlexGridView* view, QEvent* event) {
    FlexGrid& grid = view->grid();
    switch (event->type()) {
        case QEvent::FocusIn: {
            // One set of editors and one pair of focus traps serve the attached grids, so the grid
            // gaining the focus pulls them to itself. The tab order becomes picprev, grid,
            // picnext: tabbing out of the grid lands on a trap, whose focus handler steps one cell
            // on or back.
            place_editors_on(view);
            QWidget::setTabOrder(picprev, view);
            QWidget::setTabOrder(view, picnext);
            // Compared before enter_grid runs, so the test sees the grid that was current until
            // now.
            const bool other_grid = sessions_.grid.current_grid != &grid;
            enter_grid(grid_sessions(sessions_), &grid, txt_conv, cmb_conv);
            // The set bar writes into the current grid, so it shows that grid's cell.
            if (other_grid) show_set_bar_of(view);
            return false;
        }
        case QEvent::KeyPress:
            return route_grid_key(grid_sessions(sessions_), grid, *static_cast<QKeyEvent*>(event),
                                  editor_set());
        default:
            return false;
    }
}

// Qt sends keys and focus changes to the view itself but mouse events to its viewport, and the
// header has a viewport of its own, so each grid is matched by three objects. What belongs to no
// grid goes on to editor_event.
bool CellEditControls::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (FlexGridView* view : views_) {
        if (watched == view) return grid_view_event(view, event);
        FlexGrid& grid = view->grid();
        if (watched == view->viewport()) {
            if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
                type != QEvent::MouseMove)
                return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            mouse_row_ = row_at(view, mouse->position().toPoint());
            if (type == QEvent::MouseMove) {
                update_editpic(sessions_.shell, &grid);
                return false;
            }
            if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
                // The focus comes first: a view that gains it runs the FocusIn steps above, so the
                // editors lie on this grid before the selection and the menu follow. Returning
                // true keeps the press from the view.
                view->setFocus(Qt::MouseFocusReason);
                view->select_for_popup(mouse->position().toPoint());
                if (mdi_editor_patrol* w = main_window(sessions_.shell))
                    w->show_grid_popup(mouse->globalPosition().toPoint());
                return true;
            }
            // The first press of the pair has already gone through to the view below; the double
            // click itself is swallowed, so the view adds no action of its own.
            if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
                activate_cell(grid_sessions(sessions_), &grid, txt_conv, cmb_conv, length_label,
                              ctc);
                return true;
            }
            return false;
        }
        if (watched == view->horizontalHeader()->viewport()) {
            if (type == QEvent::MouseButtonPress) mouse_row_ = 0;
            if (type == QEvent::MouseButtonDblClick) {
                // Row 0 stands while activate_cell runs and is withdrawn afterwards, so the header
                // does not linger as the row under the mouse.
                mouse_row_ = 0;
                activate_cell(grid_sessions(sessions_), &grid, txt_conv, cmb_conv, length_label,
                              ctc);
                mouse_row_ = -1;
                return true;
            }
            return false;
        }
    }
    return editor_event(watched, event);
}

bool CellEditControls::editor_event(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == picnext || watched == picprev) {
        if (type == QEvent::FocusIn) {
            if (watched == picnext)
                picnext_GotFocus();
            else
                picprev_GotFocus();
        }
        return false;
    }
    if (watched == txt_conv) {
        if (type == QEvent::KeyPress)
            return route_text_editor_key(grid_sessions(sessions_), *static_cast<QKeyEvent*>(event),
                                         editor_set());
        // A menu opening takes the focus for a moment and its command ends the edit itself;
        // any other loss of the focus, another window's included, is a way out of the cell.
        if (type == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            text_editor_lost_focus();
        return false;
    }
    if (watched == cmb_conv) {
        if (type == QEvent::KeyPress) {
            const GridKey key = translate_grid_key(*static_cast<QKeyEvent*>(event));
            FlexGrid* grid = list_grid ? list_grid() : nullptr;
            // A character is offered to type_over_cell_combo first; when that takes it, the key is
            // finished and handle_combo_keydown does not see it.
            if (key.char_code && type_over_cell_combo(grid_sessions(sessions_), *key.char_code,
                                                      grid, txt_conv, host_))
                return true;
            handle_combo_keydown(grid_sessions(sessions_), cmb_conv, key.key_code,
                                 list_grid ? list_grid() : nullptr, host_);
            // Tab, Enter and Escape stop here, so Qt neither moves the focus nor acts on the box a
            // second time. Other keys, such as the arrows, go on to the box.
            return key.key_code == kKeyTab || key.key_code == kKeyEnter ||
                   key.key_code == kKeyEscape;
        }
        // Opening the drop-down or switching windows keeps this editor open, whereas the text
        // editor above also ends when another window is activated.
        if (type == QEvent::FocusOut && ends_edit(event)) list_editor_lost_focus();
        return false;
    }
    if (watched == cmb_setbar || watched == cmb_setbar->lineEdit()) {
        if (type != QEvent::KeyPress) return false;
        auto* key_event = static_cast<QKeyEvent*>(event);
        const GridKey key = translate_grid_key(*key_event);
        // Without setbar_tab_commits a Tab falls through as false and moves the focus as usual,
        // with nothing written here.
        const bool commits =
            key.char_code == kKeyEnter || (options_.setbar_tab_commits && key.key_code == kKeyTab);
        if (commits) {
            write_setbar_entry();
            return true;
        }
        return false;
    }
    if (watched == edit_text) {
        // Called for every event type, ahead of the key test, because focus events would otherwise
        // never reach it.
        text_box_focus_event(grid_sessions(sessions_), edit_text, event);
        if (type != QEvent::KeyPress) return false;
        FlexGrid* grid = sessions_.grid.current_grid;
        const GridKey key = translate_grid_key(*static_cast<QKeyEvent*>(event));
        if (!grid || !key.char_code) return false;
        // The filter judges the character against the current grid before Enter is looked at, so a
        // dropped key neither reaches the box nor writes the cell.
        if (filter_cell_key(grid, *key.char_code) == KeyVerdict::Drop) return true;
        if (*key.char_code == kKeyEnter) {
            write_setbar_text();
            return true;
        }
        return false;
    }
    return false;
}
