/*
 * Connects the program's parts to the session state they work on. The caller owns one
 * ProgramSessions, and each step hands a part just the pieces of it that the part needs, in a
 * bundle made here or by a helper. Two hooks of the log session then join parts that are installed
 * separately: one leads to the frequency search, the other to the database search. Naming the
 * application is a step of its own that needs no session.
 */
#include "app/install_program.h"

#include <QGuiApplication>

#include "browser/browser_commands.h"
#include "browser/browser_sessions.h"
#include "bulk_ui/bulk_windows.h"
#include "card_ui/install_card.h"
#include "core_ui/widget_helpers.h"
#include "dbfind_ui/install_dbfind.h"
#include "editors/editor_windows.h"
#include "find_ui/find_windows.h"
#include "gps_ui/install_gps.h"
#include "grid/check_hooks.h"
#include "grid/grid_commands.h"
#include "grid/grid_sessions.h"
#include "platform/prompter.h"
#include "print_ui/install_print.h"
#include "quickkeys_ui/install_quickkeys.h"
#include "rr/client/install_rr_client.h"
#include "rr/import_ui/install_rr_import.h"
#include "rr/other_models_ui/install_rr_other_models.h"
#include "rr/search_ui/install_rr_search.h"
#include "shell/hub.h"
#include "shell/main_sink.h"
#include "shell/shell_commands.h"
#include "tools_ui/install_tools.h"
#include "transfer_ui/install_transfer.h"
#include "vc/link_ui/install_vc_link.h"
#include "vc/log/vc_log_session.h"
#include "vc/log_ui/install_vc_log.h"
#include "widgets_ui/install_widgets.h"

// Qt puts the application name into its per-application standard paths, so another name points
// those elsewhere, and a path asked for before this call lacks it. The display name is set to an
// empty string because Qt gives the application name in its place as long as none was set.
void name_application() {
    QGuiApplication::setApplicationName(QStringLiteral("zorm536"));
    QGuiApplication::setApplicationDisplayName(QString());
}

void install_program(ProgramSessions& sessions) {
    // A message without a title of its own carries the program's name, as the windows do.
    set_message_title(sessions.list.settings.edition_name);
    const ShellSessions shell = shell_sessions(sessions);
    register_shell_commands(shell);
    install_hub_procedures(shell);
    install_main_sink(shell);
    const GridSessions grid = grid_sessions(sessions);
    install_grid_checks(grid);
    install_browser(browser_sessions(sessions));
    install_grid_commands(grid);
    install_editors(editor_sessions(sessions));
    // The bundles in braces are filled by position, so the order here must follow the order in
    // which the receiving type takes its members. The part's windows are a separate argument, as
    // for the bulk and quick key parts.
    install_card({sessions.list, sessions.card, sessions.shell, sessions.settings, sessions.windows,
                  sessions.commands},
                 sessions.card_windows);
    install_rr_client(sessions.rr, sessions.list.settings.model_code, sessions.settings);
    install_rr_import({sessions.rr_import, sessions.rr, sessions.list.settings, sessions.settings,
                       sessions.shell, sessions.windows});
    // Besides its own bundle this part gets the hooks of the import session, and the same grid
    // bundle that the grid checks and commands were given.
    install_rr_other_models({sessions.rr,
                             sessions.other_models,
                             {sessions.list.settings, sessions.list.store, sessions.list.lists},
                             sessions.shell,
                             grid},
                            sessions.rr_import.hooks);
    const RrSearchSessions search{sessions.rr, sessions.settings, sessions.shell,
                                  sessions.rr_search, sessions.windows};
    install_rr_search(search);
    install_vc_link();
    install_vc_log({sessions.vc_log, sessions.list.settings, sessions.shell, sessions.settings},
                   sessions.windows, sessions.vc_windows);
    // The virtual-control windows' "Fr.Search" hands its frequency to the search window.
    sessions.vc_log.hooks.frequency_search = [search](const QString& text) {
        // The bundle is captured by value because the local it comes from is gone once
        // install_program returns, while the hook is called later. The same holds for dbfind
        // below.
        start_frequency_search(search, text);
    };
    install_find({sessions.list, sessions.shell, sessions.grid, sessions.find, sessions.windows});
    const DbFindSessions dbfind{sessions.list,  sessions.shell,   sessions.settings,
                                sessions.grid,  sessions.windows, sessions.commands,
                                sessions.dbfind};
    install_dbfind(dbfind);
    // A hit log row's popup hands its frequency or talkgroup to the database search.
    sessions.vc_log.hooks.find_in_database = [dbfind](bool talkgroup, const QString& text) {
        // The flag alone chooses the kind of query; the text is passed on unchanged and is not
        // looked at here.
        find_in_database(
            dbfind, talkgroup ? DatabaseQuery::Kind::Talkgroup : DatabaseQuery::Kind::Frequency,
            text);
    };
    install_bulk(
        {sessions.list, sessions.card, sessions.shell, sessions.settings, sessions.windows},
        sessions.bulk_windows);
    // This part and the next two take the grid session itself, not the local grid bundle, and
    // editor_sessions makes their editor bundle anew for each call.
    install_transfer({sessions.list, sessions.shell, sessions.grid_headers, sessions.settings,
                      sessions.csv_mapper, sessions.grid, editor_sessions(sessions)});
    install_tools({sessions.list, sessions.shell, sessions.grid_headers, sessions.settings,
                   sessions.tools, sessions.grid, editor_sessions(sessions)});
    install_print({sessions.print, sessions.list, sessions.shell, sessions.grid, sessions.commands,
                   editor_sessions(sessions)});
    install_quickkeys(
        {sessions.list, sessions.card, sessions.settings, sessions.shell, sessions.windows},
        sessions.quick_key_windows);
    install_gps({sessions.shell, sessions.settings, sessions.list, editor_sessions(sessions),
                 sessions.gps_windows});
    install_widgets(sessions.shell);
    keep_windows_within_screen();
}
