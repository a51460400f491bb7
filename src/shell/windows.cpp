#include "shell/windows.h"

#include <QHash>
#include <QStringList>

#include "core_ui/program.h"

namespace {

WindowRegistry& windows() {
    return held_session<WindowRegistry>();
}

}  // namespace

void register_window(const QString& name, const WindowHandler& handler) {
    WindowRegistry& w = windows();
    if (!w.handlers.contains(name)) w.order << name;
    w.handlers.insert(name, handler);
}

bool window_registered(const QString& name) {
    return windows().handlers.contains(name);
}

QStringList registered_windows() {
    return windows().order;
}

bool show_window(const QString& name, bool modal) {
    auto it = windows().handlers.constFind(name);
    if (it == windows().handlers.constEnd() || !it->show) return false;
    const auto show = it->show;
    show(modal);
    return true;
}

void unload_window(const QString& name) {
    auto it = windows().handlers.constFind(name);
    if (it != windows().handlers.constEnd() && it->unload) {
        const auto unload = it->unload;
        unload();
    }
}

void unload_all_windows() {
    const QStringList names = windows().order;
    for (const QString& n : names) unload_window(n);
}
