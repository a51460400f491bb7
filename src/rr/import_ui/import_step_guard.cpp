/*
 * Keeps a nesting depth beside a table of meant states; a widget is enabled only when its entry is
 * true and the depth is zero.
 */
#include "rr/import_ui/import_step_guard.h"

#include <QWidget>

void ImportStepGuard::enable(QWidget* w, bool on) {
    intended_.insert(w, on);
    w->setEnabled(on && depth_ == 0);
}

void ImportStepGuard::guard(QWidget* w) {
    intended_.insert(w, true);
}

void ImportStepGuard::begin() {
    if (depth_++ == 0) apply();
}

void ImportStepGuard::end() {
    if (--depth_ > 0) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A step begun before this queued call runs keeps the controls disabled.
            if (depth_ == 0) apply();
        },
        Qt::QueuedConnection);
}

void ImportStepGuard::apply() {
    for (auto it = intended_.cbegin(); it != intended_.cend(); ++it)
        it.key()->setEnabled(it.value() && depth_ == 0);
}
