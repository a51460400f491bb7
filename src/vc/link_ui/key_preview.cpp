#include "vc/link_ui/key_preview.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "grid/grid_keys.h"
#include "vc/link/key_tables.h"

KeyPreview::KeyPreview(QWidget* window, VcModel model, std::function<void(const QString&)> on_key)
    : QObject(window), window_(window), model_(model), on_key_(std::move(on_key)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (qApp) qApp->removeEventFilter(this);
}

bool KeyPreview::takes_typing(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
            return true;
        if (w->isWindow()) break;
    }
    return false;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window_ || !on_key_) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != window_) return false;
    // A key the focus widget ignores is offered to its parents too: take it once, where it
    // was sent first (the focus widget, or the window while nothing in it has the focus).
    QWidget* focus = QApplication::focusWidget();
    const bool focus_here = focus && focus->window() == window_;
    if (focus_here ? target != focus : !target->isWindow()) return false;
    if (takes_typing(target)) return false;
    const GridKey key = translate_grid_key(*static_cast<QKeyEvent*>(event));
    if (const auto name = shortcut_key_name(model_, key.key_code)) on_key_(*name);
    // The key goes on to the control as usual.
    return false;
}
