#pragma once
// Every window a user can open, shown one at a time as it first opens: the main window with a
// list loaded, each editor as a click on a node of its kind shows it, every registered window,
// and the dialogs that are opened from inside other windows (settings, a list's entry on the
// card, the splash). A modal window is looked at from inside its own event loop and closed.

#include <QString>
#include <functional>

class AppTest;
class QWidget;

// name: the window's class name, with what was clicked for the editors
// ("frm_mdi_systemedit.motorola"); window: the top-level widget, or the editor inside its
// frame in the main window's workspace.
using WindowVisit = std::function<void(const QString& name, QWidget* window)>;

// Opens the small fixture list, then shows every window in turn and calls visit while it is
// shown. Returns the names it could not show (a registered window that opened nothing).
QStringList walk_windows(AppTest& app, const WindowVisit& visit);

// Shows every registered window in turn, as it opens over what the program holds now, and
// calls visit while it is shown. Returns the names it could not show.
QStringList walk_registered_windows(const WindowVisit& visit);
