#pragma once
// The windows of the program are reached by name through the shell, so a menu of the main
// window can open a window of any subsystem. A subsystem registers its windows when the
// program starts; a name nobody registered opens nothing.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

struct WindowHandler {
    std::function<void(bool modal)> show;
    std::function<void()> unload;
};

// The windows registered by name, and the order they were registered in (the order they are
// unloaded in at shutdown).
struct WindowRegistry {
    QHash<QString, WindowHandler> handlers;
    QStringList order;
};

void register_window(WindowRegistry& windows, const QString& name, const WindowHandler& handler);
bool window_registered(const WindowRegistry& windows, const QString& name);
// The names of the registered windows, in the order they were registered.
QStringList registered_windows(const WindowRegistry& windows);
// Shows the window, modally when asked; false when no window of that name exists yet.
bool show_window(const WindowRegistry& windows, const QString& name, bool modal);
void unload_window(const WindowRegistry& windows, const QString& name);
// Unloads every registered window (shutdown), in the order they were registered.
void unload_all_windows(const WindowRegistry& windows);
