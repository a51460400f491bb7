#include "shell/windows.h"

#include <QHash>
#include <QStringList>

#include "core_ui/program.h"

namespace {

WindowRegistry& held_windows() {
    return held_session<WindowRegistry>();
}

}  // namespace

void register_window(WindowRegistry& w, const QString& name, const WindowHandler& handler) {
    if (!w.handlers.contains(name)) w.order << name;
    w.handlers.insert(name, handler);
}

bool window_registered(const WindowRegistry& w, const QString& name) {
    return w.handlers.contains(name);
}

QStringList registered_windows(const WindowRegistry& w) {
    return w.order;
}

bool show_window(const WindowRegistry& w, const QString& name, bool modal) {
    auto it = w.handlers.constFind(name);
    if (it == w.handlers.constEnd() || !it->show) return false;
    const auto show = it->show;
    show(modal);
    return true;
}

void unload_window(const WindowRegistry& w, const QString& name) {
    auto it = w.handlers.constFind(name);
    if (it != w.handlers.constEnd() && it->unload) {
        const auto unload = it->unload;
        unload();
    }
}

void unload_all_windows(const WindowRegistry& w) {
    const QStringList names = w.order;
    for (const QString& n : names) unload_window(w, n);
}

// For the callers not yet given the sessions.
void register_window(const QString& name, const WindowHandler& handler) {
    register_window(held_windows(), name, handler);
}

// For the callers not yet given the sessions.
bool window_registered(const QString& name) {
    return window_registered(held_windows(), name);
}

// For the callers not yet given the sessions.
QStringList registered_windows() {
    return registered_windows(held_windows());
}

// For the callers not yet given the sessions.
bool show_window(const QString& name, bool modal) {
    return show_window(held_windows(), name, modal);
}

// For the callers not yet given the sessions.
void unload_window(const QString& name) {
    unload_window(held_windows(), name);
}

// For the callers not yet given the sessions.
void unload_all_windows() {
    unload_all_windows(held_windows());
}
