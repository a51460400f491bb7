/*
 * Registers the HTML and print commands and gives the print job its printer factory and its source
 * of column titles. The handlers keep copies of the PrintSessions, but those copies refer to the
 * same sessions, which must therefore outlive the registered commands.
 */
#include "print_ui/install_print.h"

#include "editors/editor_windows.h"
#include "editors/frm_mdi_editor.h"
#include "grid/grid_host.h"
#include "listfiles_ui/program_session.h"
#include "print_ui/html_export.h"
#include "print_ui/print_menus.h"
#include "print_ui/print_session.h"
#include "print_ui/qt_print_device.h"
#include "shell/menus.h"
#include "shell/store_calls.h"

void install_print(const PrintSessions& s) {
    register_export_command(s.commands, s.list.store, QStringLiteral("mnu_ex_csv1"),
                            QStringLiteral("Create HTML of Group"),
                            [s](int) { create_html_of_group(s); });
    for (const char* caption : {"Current Grid", "Current System", "All Systems"}) {
        // print_command picks the run by comparing this text, so a caption changed here must
        // change there too.
        const QString c = QString::fromLatin1(caption);
        register_export_command(s.commands, s.list.store, QStringLiteral("mnu_print1"), c,
                                [s, c](int) { print_command(s, c); });
    }
    PrintState& ps = s.print;
    // A factory set earlier stays in force. The lambda holds a reference to the job it is stored
    // in.
    if (!ps.make_printer) ps.make_printer = [&ps] { return make_desktop_printer(ps); };
    ps.header_grid = [s](bool talkgroups) -> const FlexGrid* {
        // The department editor's grids title the columns, whichever window is at work.
        GridEditorHost* host = existing_editor<frm_mdi_editor>(s.editors.family);
        if (!host) host = work_form_host(s.shell);
        if (!host) return nullptr;
        return talkgroups ? host->trunk_grid(0) : host->conv_grid(0);
    };
}
