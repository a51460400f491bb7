/*
 * Keeps a table of show and unload handlers by window name, with a separate list for the order,
 * since a QHash has none.
 */
#include "shell/windows.h"

#include <QHash>
#include <QStringList>

void register_window(WindowRegistry& w, const QString& name, const WindowHandler& handler) {
    // Registering a name again replaces its handler but keeps its first place in the unload order.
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
    // Runs a copy, so a handler that registers windows cannot destroy the function being executed.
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
    // The copied list keeps the loop steady if an unload handler changes the registry.
    const QStringList names = w.order;
    for (const QString& n : names) unload_window(w, n);
}
