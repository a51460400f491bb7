#pragma once
// The database search's window as the shell reaches it: by name, from the Import menu and its
// shortcut, and from the grid popup's and the hit log's "Find this frequency in the database"
// / "Find this talkgroup".

#include <QPointer>
#include <QString>

#include "dbfind/database_search.h"

class SettingsStore;
class frm_find_database;
struct CommandRegistry;
struct GridState;
struct ListSession;
struct ShellState;
struct WindowRegistry;

// The window while it is open.
struct DbFindWindows {
    QPointer<frm_find_database> window;
};

// What the window reads: the list it imports into, the shell's state (the database folder,
// the program's own data folder for the kept index, the browser), the settings (the GPS
// window's home position), the grid engine's state (the grid whose popup asks) and the
// registries it is installed in.
struct DbFindSessions {
    ListSession& list;
    ShellState& shell;
    const SettingsStore& settings;
    const GridState& grid;
    WindowRegistry& registry;
    CommandRegistry& commands;
    DbFindWindows& windows;
};

// The Import menu's caption, and the window's shortcut, which no other action of the main
// window has.
inline constexpr char16_t kFindInDatabaseCaption[] = u"Find in Database\u2026";
inline constexpr char kFindInDatabaseShortcut[] = "Ctrl+Shift+F";

// Registers "frm_find_database", the Import menu's command and the grid popup's two commands.
void install_dbfind(const DbFindSessions& s);
// Opens the window (made if need be) and runs the query typed of kind in it.
void find_in_database(const DbFindSessions& s, DatabaseQuery::Kind kind, const QString& typed);
