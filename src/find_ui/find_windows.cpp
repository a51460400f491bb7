/*
 * Registers the two find windows by name, each with a way to open and to close it. The stored
 * functions copy s, which is a set of references, so the sessions behind it must outlive the
 * registry's use of them.
 */
#include "find_ui/find_windows.h"

#include <QPointer>
#include <QWidget>

#include "find_ui/frm_find.h"
#include "find_ui/frm_find_enh.h"
#include "listfiles_ui/program_session.h"
#include "shell/fresh_window.h"

void install_find(const FindSessions& s) {
    register_window(s.registry, QStringLiteral("frm_find"),
                    {[s](bool) {
                         QPointer<frm_find>& w = s.windows.find;
                         // Closing deletes the window and the QPointer turns null, so the next
                         // call builds a new one; until then the open window is just brought
                         // forward.
                         if (!w) {
                             w = new frm_find(s.list, s.shell, s.grid, main_window(s.shell));
                             w->setAttribute(Qt::WA_DeleteOnClose);
                         }
                         w->show();
                         w->raise();
                         w->activateWindow();
                     },
                     [s] { close_and_delete(s.windows.find); }});
    register_window(s.registry, QStringLiteral("frm_find_enh"),
                    fresh_window(s.shell, s.windows.enhanced, [s](QWidget* parent) {
                        return new frm_find_enh(s.list, s.shell, s.windows.state, parent);
                    }));
}
