/*
 * Turns the grid current in the department editor into an HTML page and writes it to a file. The
 * menu command checks the browser's selection and asks for the path, then export_grid_html finds
 * the grid, gathers names and date into a GridHtmlSource and writes the page. The grid comes from
 * the grid state and the editor, but the department's number comes from the browser's label.
 */
#include "print_ui/html_export.h"

#include "core/file_dialog.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/html_page.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "print/grid_html.h"
#include "print_ui/print_session.h"
#include "shell/shell_state.h"
#include "store/store_state.h"

void export_grid_html(const PrintSessions& ps, const QString& path, int system) {
    const GridState& g = ps.grid;
    GridEditorHost* host = work_form_host(ps.shell);
    const FlexGrid* grid = nullptr;
    bool channel_grid = false;
    // A negative index means no grid of that kind is current. With no editor at work grid stays
    // null and ends in the same message as no selection.
    if (g.current_trunk_grid >= 0) {
        if (host) grid = host->trunk_grid(g.current_trunk_grid);
    } else if (g.current_conv_grid >= 0) {
        channel_grid = true;
        if (host) grid = host->conv_grid(g.current_conv_grid);
    }
    // Tested before the path, so a missing grid is told even when the path is empty.
    if (!grid) {
        msg_box(QStringLiteral("html export error, please select a grid first."));
        return;
    }
    if (path.isEmpty() || !path.contains(QLatin1Char('.'))) return;
    const StoreState& st = ps.list.store;
    GridHtmlSource source;
    source.grid = grid;
    source.channel_grid = channel_grid;
    source.system_name = stored_system_name(st, system);
    // The editor keeps one grid for whichever department is selected, so the grid's index
    // says nothing of the department it shows.
    const int group = label_number(ps.shell.labels.Label21);
    source.group_name = stored_group_name(st, system, group);
    source.path = path;
    source.date = print_date(ps.print);
    FileWriteError error;
    if (!write_html_page(path, grid_html_page(source), &error))
        msg_box(QStringLiteral("Error saving: ") + path);
}

void create_html_of_group(const PrintSessions& ps) {
    if (ps.shell.labels.Label16 != QLatin1String("GROUP")) {
        msg_box(QStringLiteral("Please click on a group first."));
        return;
    }
    if (ps.list.settings.current_system == 0) {
        msg_box(QStringLiteral("Please click on a group to select a system."));
        return;
    }
    const QString path =
        show_file_dialog(kDialogSave, kFormatHtml, 0, QString(), QString(), ps.list.settings);
    // An empty path means no file was chosen, and the command ends without a message.
    if (!path.isEmpty()) export_grid_html(ps, path, ps.list.settings.current_system);
}
