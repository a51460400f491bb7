/*
 * Hooks the find window into the shell by a registered name, a menu command and two commands of
 * the grid popup. They all lead to one helper that makes the window if there is none and otherwise
 * brings the open one to the front. The grid commands first read the current cell and pass its
 * text on as if it had been typed.
 */
#include "dbfind_ui/install_dbfind.h"

#include "dbfind_ui/frm_find_database.h"
#include "grid/grid_columns.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/windows.h"

namespace {

const QString kWindowName = QStringLiteral("frm_find_database");

frm_find_database* open_window(const DbFindSessions& s) {
    // The pointer turns null by itself when a closed window is deleted, so the next call makes a
    // new one.
    if (!s.windows.window)
        s.windows.window = new frm_find_database(s.list, s.shell, s.settings, main_window(s.shell));
    frm_find_database* w = s.windows.window;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// The grid popup's search: the current row's cell under header, as the grid shows it.
void find_grid_value(const DbFindSessions& s, DatabaseQuery::Kind kind, const QString& header) {
    FlexGrid* grid = s.grid.current_grid;
    const int col = grid ? find_column(*grid, header) : -1;
    const QString text =
        col > 0 && grid->Row() > 0 ? grid->TextMatrix(grid->Row(), col).trimmed() : QString();
    // Both tests ask for more than 0: row 0 and column 0 hold no value to search for, and -1
    // stands for no grid. An empty cell ends here too.
    if (text.isEmpty()) {
        beep();
        return;
    }
    find_in_database(s, kind, text);
}

}  // namespace

void find_in_database(const DbFindSessions& s, DatabaseQuery::Kind kind, const QString& typed) {
    open_window(s)->find(kind, typed);
}

void install_dbfind(const DbFindSessions& s) {
    // The lambdas copy the struct, but its members are references, so the objects behind them must
    // outlive both registries' entries.
    register_window(s.registry, kWindowName,
                    {[s](bool modal) {
                         frm_find_database* w = open_window(s);
                         if (modal) w->exec();
                     },
                     [s] {
                         if (s.windows.window) s.windows.window->close();
                     }});
    register_command(s.commands, QStringLiteral("mnu_ex_csv"),
                     QString::fromUtf16(kFindInDatabaseCaption),
                     [s](int) { show_window(s.registry, kWindowName, false); });
    const QString popup = grid_popup_menu().name;
    register_command(
        s.commands, popup, QStringLiteral("Find this frequency in the database"), [s](int) {
            find_grid_value(s, DatabaseQuery::Kind::Frequency, QStringLiteral("Frequency"));
        });
    register_command(s.commands, popup, QStringLiteral("Find this talkgroup"), [s](int) {
        find_grid_value(s, DatabaseQuery::Kind::Talkgroup, QStringLiteral("Talkgroup"));
    });
}
