#include "editors/mdi_child.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/mdi_editor_patrol.h"

namespace {

// A child window that hides on close, so the editor and its contents live on.
class HidingSubWindow : public QMdiSubWindow {
  public:
    using QMdiSubWindow::QMdiSubWindow;

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (main_window() && !main_window()->closing_allowed()) {
            event->ignore();
            hide();
            return;
        }
        QMdiSubWindow::closeEvent(event);
    }
};

QWidget* frame_of(const QWidget* editor) {
    if (!editor) return nullptr;
    auto* sub = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<QWidget*>(editor);
}

}  // namespace

void attach_to_mdi(QWidget* editor) {
    mdi_editor_patrol* w = main_window();
    if (!editor || !w || qobject_cast<QMdiSubWindow*>(editor->parentWidget())) return;
    auto* sub = new HidingSubWindow;
    sub->setWidget(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(editor->windowTitle());
    w->mdi_area()->addSubWindow(sub);
    sub->hide();
}

void set_form_visible(QWidget* editor, bool visible) {
    QWidget* f = frame_of(editor);
    if (!f) return;
    if (f != editor) editor->setVisible(true);
    f->setVisible(visible);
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
