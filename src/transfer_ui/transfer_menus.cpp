/*
 * Runs the Import and Export menu commands, from choosing a file to the rebuilt browser tree or
 * the closing report. Registration binds each caption to a lambda that holds its own copy of ts,
 * so the sessions behind its references must outlive the commands. The single-file imports note
 * the path in the shell's current_file, fill the store and then rebuild the tree from it. Exports
 * turn grids or lists into text lines, write them, and tell what was left out only after the write
 * succeeded.
 */
#include "transfer_ui/transfer_menus.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <memory>

#include "core/csv_fields.h"
#include "core/file_dialog.h"
#include "core/file_helpers.h"
#include "core/value_text.h"
#include "editors/department_files.h"
#include "grid/grid_commands.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "platform/flex_grid.h"
#include "platform/progress_pacer.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/free_numbers.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "transfer/exports.h"
#include "transfer/memory_import.h"
#include "transfer/system_text_import.h"
#include "transfer_ui/csv_export_report.h"
#include "vocabulary/grid_setup.h"

namespace {

const QString kImportMenu = QStringLiteral("mnu_ex_csv");
const QString kBatchMenu = QStringLiteral("mnu_imp1");
const QString kExportMenu = QStringLiteral("mnu_exp");

// main_window may give a null pointer, and then the text is dropped.
void set_status(const ShellState& shell, const QString& text) {
    if (mdi_editor_patrol* w = main_window(shell)) w->set_lbl_sys(text);
}

// Shows the wait cursor for as long as the object lives, so that it is also taken back on an early
// return. Qt stacks override cursors, so each one set must be restored exactly once; a copy would
// restore twice, which is why copying is deleted.
class BusyCursor {
  public:
    BusyCursor() {
        // Cursors need a GUI application. The destructor makes the same test, so that nothing is
        // restored that was not set.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Items 0 and 1: the dialog, the import, and the browser rebuilt even after a cancel.
void file_import(const TransferSessions& ts, int format_code,
                 const std::function<ImportOutcome(const QString&)>& import) {
    const QString path =
        show_file_dialog(kDialogOpen, format_code, 0, QString(), QString(), ts.list.settings);
    // The path is noted even when it is empty, so a cancelled dialog clears the file noted before.
    ts.shell.current_file = path;
    if (!path.isEmpty()) {
        const BusyCursor busy;
        // The system text import loads in bulk, as the other bulk loaders do.
        if (format_code == kFormatSystemText) ts.shell.grid_redraw = false;
        // The import runs while the arguments are worked out, so it has finished before its status
        // and report are shown.
        show_import_outcome(ts.shell, path, import(path));
    }
    create_browser_tree(ts.list.store, QString());
}

bool is_list_file_name(const QString& path) {
    return path.endsWith(QStringLiteral(".hpd"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

// Items 6 to 8: one favorites-list file, its systems of the kind asked for, no list entry.
void list_file_import(const TransferSessions& ts, int kind_filter, bool from_database) {
    const QString start = from_database ? ts.shell.sentinel_db_folder : QString();
    const QString path = show_file_dialog(kDialogOpen, kFormatHpd, from_database ? -1 : 0, start,
                                          QString(), ts.list.settings);
    ts.shell.current_file = path;
    // A cancel or another kind of file ends here without rebuilding the browser, unlike
    // file_import. The ending is tested without regard to case, so LIST.HPD passes and list.csv
    // does not.
    if (path.isEmpty() || !is_list_file_name(path)) return;
    const BusyCursor busy;
    // The last argument is 0 here, where batch_import_hpd passes the number of a list it has just
    // allocated.
    read_hpd_file(ts.list.document(), path, ts.list.store.tv_data, kind_filter, 0);
    // The path of a database file stays noted after the import, that of a user's own list file
    // does not.
    if (!from_database) ts.shell.current_file.clear();
    create_browser_tree(ts.list.store, QString());
}

void import_command(const TransferSessions& ts, const QString& caption,
                    std::function<void()> action) {
    // The lambda below captures this by reference. That holds after the function returns, because
    // it refers to the session's store itself and not to a local object.
    StoreState& store = ts.list.store;
    register_command(ts.editors.commands, kImportMenu, caption,
                     [&store, action = std::move(action)](int) {
                         // This runs before the action opens its dialog, so it has happened even
                         // if the user then cancels.
                         Command12_Click(store);
                         action();
                     });
}

// Each department of system s that the store holds, loaded as its editor grid shows it; the
// keys of those with a row, whose names the file holds, into named.
QStringList system_csv_lines(const TransferSessions& ts, int s, QStringList& named) {
    ListSettings& p = ts.list.settings;
    const StoreState& st = ts.list.store;
    const bool conventional = is_conventional(s, st.system_table);
    // This vector owns the grids, while departments only points to them. Each grid is allocated on
    // its own, so its address stays the same when the vector grows, and both must live until the
    // lines are made.
    std::vector<std::unique_ptr<FlexGrid>> grids;
    std::vector<std::pair<QString, const FlexGrid*>> departments;
    for (int g = 0; g <= p.max_groups; ++g) {
        const QString record = get_record(group_key(s, g), st.tv_data);
        if (record.isEmpty()) continue;
        auto grid = std::make_unique<FlexGrid>();
        // The columns differ between the two kinds of system, so the grid is set up before the
        // channel file is read into it.
        if (conventional)
            setup_grid(*grid, ts.grid_headers, p, ts.settings);
        else
            setup_tgrid(*grid, ts.grid_headers, p, ts.settings);
        channel_file_to_grid(ts.shell, ts.grid, group_file_path(s, g, p.temp_folder), *grid);
        // One filled cell in column 1 is enough, so the search stops at the first. A department
        // without any is still handed on for the file, but its key is not in named, and
        // csv_export_omissions is told so through that list.
        for (int r = 1; r < grid->Rows(); ++r)
            if (!grid->TextMatrix(r, 1).isEmpty()) {
                named << group_key(s, g);
                break;
            }
        // The name as the list file writes it, so that the file and the list agree.
        departments.emplace_back(
            limit_written_name(field_value(csv_field(record, group_field::kName)),
                               QStringLiteral("Group")),
            grid.get());
        grids.push_back(std::move(grid));
    }
    // This is the overload that takes just the departments, not a call of this function itself.
    return system_csv_lines(departments);
}

// Index 0 writes the favorites data, any other index the selected department or system as CSV.
void export_command(const TransferSessions& ts, int index) {
    const auto choose_file = [&ts] {
        const FileDialogChoice choice = show_file_dialog_choice(
            kDialogSave, kFormatCsvExport, 0, QString(), QString(), ts.list.settings);
        ts.shell.current_file = choice.path;
        return choice;
    };
    if (index == 0) {
        const FileDialogChoice file = choose_file();
        // An empty path stops the test before anything is written. A failed write returns too, so
        // the report on omissions only follows a file that exists.
        if (file.path.isEmpty() || !write_export_file(file.path, fav_data_lines(ts.list.lists),
                                                      csv_export_encoding(file.filter)))
            return;
        const QString report = csv_export_report(fav_data_omissions(ts.list.lists));
        if (!report.isEmpty()) msg_box(report);
        return;
    }
    // The grid the editor shows while a department is selected in the browser; with a system
    // selected, the departments of the system.
    const bool system = ts.shell.labels.Label16 == QLatin1String("SYSTEM");
    const FlexGrid* grid = ts.shell.labels.Label16 == QLatin1String("GROUP")
                               ? get_wobject(ts.shell, ts.grid)
                               : nullptr;
    // A selected department whose grid is not there is refused as well, and a system needs a
    // number above 0. The check comes before the dialog, so the user is not asked for a file that
    // cannot be filled.
    if (!grid && !(system && ts.list.settings.current_system > 0)) {
        msg_box(QStringLiteral("Please click on a group or a system first."));
        return;
    }
    const FileDialogChoice file = choose_file();
    if (file.path.isEmpty()) return;
    const int s = ts.list.settings.current_system;
    QStringList named;
    // For a system this call also fills named, so it must run before csv_export_omissions reads
    // it. For one department named stays empty and the department's number is passed below in
    // place of -1.
    if (!write_export_file(file.path, grid ? grid_csv_lines(*grid) : system_csv_lines(ts, s, named),
                           csv_export_encoding(file.filter)))
        return;
    // What the file has no place for is said once, so that nothing is left out unsaid.
    const QString report = csv_export_report(
        csv_export_omissions(ts.list.store, s, grid ? ts.list.settings.current_group : -1, named));
    if (!report.isEmpty()) msg_box(report);
}

// The user's own folder counts only when its option is "1" and the path is not empty. With the
// option on and no path, the general data folder is used.
QString batch_start_folder(const ListSettings& p) {
    if (p.options[Option::OwnDataFolder] == QLatin1String("1") &&
        !p.options[Option::DataFolder].isEmpty())
        return p.options[Option::DataFolder];
    return p.data_folder;
}

}  // namespace

void show_import_outcome(const ShellState& shell, const QString& path,
                         const ImportOutcome& outcome) {
    // An empty status leaves the label's present text as it is.
    if (!outcome.status.isEmpty()) set_status(shell, outcome.status);
    show_import_report(path, outcome.report);
}

void batch_import_hpd(const TransferSessions& ts) {
    Command12_Click(ts.list.store);
    const QString folder = browse_for_folder_at(batch_start_folder(ts.list.settings),
                                                QStringLiteral("Choose a folder:"), false, false);
    if (folder.isEmpty()) return;
    // Name filters match without regard to case: a.hpd, b.HPD and c.Hpd are all list files.
    const QDir dir(folder);
    // Sorting by name without regard to case gives the files a settled order, and the lists are
    // allocated in that order.
    const QStringList names =
        dir.entryList({QStringLiteral("*.hpd")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const int n = static_cast<int>(names.size());
    msg_box(QStringLiteral("Importing ") + QString::number(n) + QStringLiteral(" files."));
    if (n == 0) {
        msg_box(QStringLiteral("no hpd files found at selected location"));
        return;
    }
    StoreState& st = ts.list.store;
    {
        // The inner block ends the wait cursor before "Ready" is shown.
        const BusyCursor busy;
        ProgressPacer pace([&ts](const QString& text) { set_status(ts.shell, text); },
                           process_events());
        for (int i = 0; i < n; ++i) {
            const QString path = dir.filePath(names[i]);
            // The number is asked for before the read, as the one the file's system is expected to
            // get. Whether it did is tested after the read. With no free number the file is
            // skipped before a list is allocated for it, so no empty list stays behind.
            const int s =
                g_n_i(QStringLiteral("system"), st.tv_data, 0, ts.list.settings, st.system_table);
            if (s < 0) continue;
            pace.status(QStringLiteral("Please wait opening file: ") + QString::number(s) +
                        QStringLiteral(" from ") + QString::number(i));
            pace.step();
            const int list = alloc_fav_list(ts.list.document(), QString());
            read_hpd_file(ts.list.document(), path, st.tv_data, 0, list);
            // The number is the file's only while the read made a system of it.
            if (st.tv_data.contains(sys_key(s))) {
                if (SystemRow* row = st.system_table.edit(s)) row->in_use = true;
                ts.list.lists.set_system_file(s, path);
            }
        }
        // The tree is rebuilt once after the last file, not once for each.
        create_browser_tree(ts.list.store, QString());
    }
    set_status(ts.shell, QStringLiteral("Ready"));
}

void register_transfer_commands(const TransferSessions& ts) {
    import_command(ts, QStringLiteral("Import Zorm396/996 File"), [ts] {
        file_import(ts, kFormatMemory, [ts](const QString& path) {
            return import_memory_file(path, ts.list.settings, ts.list.store, ts.list.lists);
        });
    });
    import_command(ts, QStringLiteral("Import Zorm XT File"), [ts] {
        file_import(ts, kFormatSystemText, [ts](const QString& path) {
            return import_system_text_file(path, ts.grid_headers, ts.list.settings, ts.list.store);
        });
    });
    import_command(ts, QStringLiteral("Import CSV File"), [ts] {
        show_window(ts.editors.windows, QStringLiteral("frm_csvimport"), false);
    });
    // The number is the kind of system asked for: 1 for conventional and 2 for trunked ones. The
    // database command passes 0, as the batch import does.
    import_command(ts, QStringLiteral("Conv. Systems from HPD file"),
                   [ts] { list_file_import(ts, 1, false); });
    import_command(ts, QStringLiteral("Trunk Systems from HPD file"),
                   [ts] { list_file_import(ts, 2, false); });
    import_command(ts, QStringLiteral("DataBase File"), [ts] { list_file_import(ts, 0, true); });
    register_command(ts.editors.commands, kBatchMenu, QStringLiteral("HPD Files"),
                     [ts](int) { batch_import_hpd(ts); });
    const auto export_to = [ts](int index) { export_command(ts, index); };
    // export_command takes index 0 as the favorites data, so this command is registered ahead of
    // "To CSV".
    register_export_command(ts.editors.commands, ts.list.store, kExportMenu,
                            QStringLiteral("Fav data"), export_to);
    register_export_command(ts.editors.commands, ts.list.store, kExportMenu,
                            QStringLiteral("To CSV"), export_to);
}
