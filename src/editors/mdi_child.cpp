#include "editors/mdi_child.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

#include "shell/mdi_editor_patrol.h"

namespace {

// A child window that hides on close, so the editor and its contents live on.
class HidingSubWindow : public QMdiSubWindow {
  public:
    explicit HidingSubWindow(const ShellState& shell) : shell_(shell) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        mdi_editor_patrol* w = main_window(shell_);
        if (w && !w->closing_allowed()) {
            event->ignore();
            hide();
            return;
        }
        QMdiSubWindow::closeEvent(event);
    }

  private:
    const ShellState& shell_;  // whose main window allows the close, or not
};

QMdiSubWindow* sub_window_of(const QWidget* editor) {
    for (QWidget* w = editor ? editor->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
    return nullptr;
}

QWidget* frame_of(const QWidget* editor) {
    if (!editor) return nullptr;
    QMdiSubWindow* sub = sub_window_of(editor);
    return sub ? static_cast<QWidget*>(sub) : const_cast<QWidget*>(editor);
}

// Grows the editor's child window, as far as the workspace allows, until the editor shows at
// its natural size; what still does not fit scrolls. A maximized window is left alone.
void fit_to_editor(QWidget* editor) {
    QMdiSubWindow* sub = sub_window_of(editor);
    if (!sub || !sub->isVisible() || (sub->windowState() & Qt::WindowMaximized)) return;
    auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
    QMdiArea* area = sub->mdiArea();
    if (!scroll || !area) return;
    const QSize around = sub->size() - scroll->viewport()->size();
    const QSize room = area->viewport()->size();
    const QSize wanted = (editor->sizeHint().expandedTo(editor->minimumSizeHint()) + around)
                             .boundedTo(room)
                             .expandedTo(sub->size());
    if (wanted == sub->size()) return;
    QRect place(sub->pos(), wanted);
    place.moveLeft(std::max(0, std::min(place.left(), room.width() - place.width())));
    place.moveTop(std::max(0, std::min(place.top(), room.height() - place.height())));
    sub->setGeometry(place);
}

// Fits the child window again whenever the editor's content changes what it needs, as when a
// system of another type shows other panels.
class EditorFit : public QObject {
  public:
    explicit EditorFit(QWidget* editor) : QObject(editor), editor_(editor) {
        editor->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == editor_ && event->type() == QEvent::LayoutRequest)
            QTimer::singleShot(0, this, [this] { fit_to_editor(editor_); });
        return false;
    }

  private:
    QWidget* editor_;
};

}  // namespace

void attach_to_mdi(QWidget* editor, const ShellState& shell) {
    mdi_editor_patrol* w = main_window(shell);
    if (!editor || !w || sub_window_of(editor)) return;
    auto* sub = new HidingSubWindow(shell);
    // An editor larger than the workspace scrolls inside its window, at its natural size.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(editor);
    sub->setWidget(scroll);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(editor->windowTitle());
    w->mdi_area()->addSubWindow(sub);
    sub->hide();
    new EditorFit(editor);
}

void set_form_visible(QWidget* editor, bool visible) {
    QWidget* f = frame_of(editor);
    if (!f) return;
    if (f != editor) editor->setVisible(true);
    f->setVisible(visible);
    if (visible) fit_to_editor(editor);
}

bool form_visible(const QWidget* editor) {
    const QWidget* f = frame_of(editor);
    return f && !f->isHidden();
}

void set_form_maximized(QWidget* editor, bool maximized) {
    QWidget* f = frame_of(editor);
    if (!f) return;
    f->setWindowState(maximized ? (f->windowState() | Qt::WindowMaximized)
                                : (f->windowState() & ~Qt::WindowMaximized));
}

bool form_maximized(const QWidget* editor) {
    const QWidget* f = frame_of(editor);
    return f && (f->windowState() & Qt::WindowMaximized);
}
