/*
 * Registers both bulk editors by name, each with a lambda that makes the dialog on a given parent.
 * The lambdas copy s, but its members are references, so the sessions themselves must outlive the
 * registered entries.
 */
#include "bulk_ui/bulk_windows.h"

#include "bulk_ui/frm_dbase_superedit.h"
#include "bulk_ui/frm_superedit.h"
#include "listfiles_ui/program_session.h"
#include "shell/fresh_window.h"

void install_bulk(const BulkSessions& s, BulkWindows& windows) {
    register_window(s.windows, QStringLiteral("frm_superedit"),
                    fresh_window(s.shell, windows.channels,
                                 [s](QWidget* p) { return new frm_superedit(s.list, p); }));
    register_window(s.windows, QStringLiteral("frm_dbase_superedit"),
                    fresh_window(s.shell, windows.database, [s](QWidget* p) {
                        return new frm_dbase_superedit(s.list.settings, s.card, s.shell, s.settings,
                                                       p);
                    }));
}
