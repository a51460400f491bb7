/*
 * Moves one line edit over the grid's current cell for each edit. A single event filter serves
 * both widgets: keys on the grid open the box, and keys or lost focus in the box close it. The row
 * and column are fixed on opening, so a later move of the current cell does not redirect the text.
 */
#include "editors/site_grid_editor.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform_ui/flex_grid_view.h"

SiteGridEditor::SiteGridEditor(FlexGridView* view,
                               std::function<bool(int, int, const QString&)> commit)
    : QObject(view),
      view_(view),
      box_(new QLineEdit(view->viewport())),
      commit_(std::move(commit)) {
    box_->hide();
    box_->installEventFilter(this);
    view_->installEventFilter(this);
    connect(view_, &QAbstractItemView::doubleClicked, this, [this] { open(QString(), false); });
}

void SiteGridEditor::open(const QString& typed, bool replace) {
    const FlexGrid& g = view_->grid();
    const int r = g.Row(), c = g.Col();
    // Row 0, column 0 and columns of zero width take no edits.
    if (r < 1 || c < 1 || g.ColWidth(c) == 0) return;
    row_ = r;
    col_ = c;
    box_->setGeometry(view_->visualRect(view_->table_model()->table_index(r, c)));
    box_->setText(replace ? typed : g.TextMatrix(r, c));
    box_->show();
    box_->setFocus();
    box_->end(false);
}

void SiteGridEditor::close(bool commit, bool keep_refused) {
    if (box_->isHidden()) return;
    // Hidden before the commit, because losing the focus calls close again; the isHidden test ends
    // that second call, and the text is committed once.
    box_->hide();
    // Without keep_refused, as when the focus leaves, a refused text is dropped with the box.
    if (commit && commit_ && !commit_(row_, col_, box_->text()) && keep_refused) {
        box_->show();
        box_->setFocus();
        return;
    }
    view_->setFocus();
}

bool SiteGridEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_) {
        if (event->type() == QEvent::FocusOut) close(true);
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            close(true, true);
            return true;
        }
        if (key == Qt::Key_Escape) {
            close(false);
            return true;
        }
        return false;
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_Return) {
            open(QString(), false);
            return true;
        }
        const QString text = k->text();
        // Backspace and other control characters fail isPrint, and Ctrl shortcuts pass on to the
        // grid.
        if (!text.isEmpty() && text[0].isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
            open(text, true);
            return true;
        }
    }
    return false;
}
