#include "editors/quick_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "checks/text_cleaners.h"
#include "core/file_helpers.h"
#include "core/file_names.h"
#include "core/settings_store.h"
#include "editors/department_files.h"
#include "editors/editor_hooks.h"
#include "editors/editor_sessions.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/fav_lists.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/progress_pacer.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"

namespace {

void show_status(const ShellState& shell, const QString& text) {
    if (mdi_editor_patrol* w = main_window(shell)) w->set_lbl_sys(text);
}

FlexGrid& department_grid(const EditorSessions& es, int group, bool conventional) {
    ShellState& s = es.shell;
    if (group >= 0 && group < 20) return conventional ? s.tempgridc[group] : s.tempgridt[group];
    auto& slot = es.family.quick_save.extra_grids[group];
    slot = std::make_unique<FlexGrid>();
    if (conventional)
        setup_grid(*slot, es.grid_headers, es.list.settings, es.settings);
    else
        setup_tgrid(*slot, es.grid_headers, es.list.settings, es.settings);
    return *slot;
}

// Channels of systems read from list files live only in their department files; those of
// system text files are nodes of the store. Each department takes whichever it has.
void fill_department(const EditorSessions& es, int system, int group, FlexGrid& grid,
                     bool conventional) {
    dept_editor(es).vul_data_grid(system, group, grid, conventional ? "FRQ" : "TID");
    const TreeNode* node = es.list.store.tv_data.find(group_key(system, group));
    if (!node || node->children.empty())
        channel_file_to_grid(es.shell, es.grid,
                             group_file_path(system, group, es.list.settings.temp_folder), grid);
}

bool chosen_folder(const EditorSessions& es) {
    const ListSettings& p = es.list.settings;
    return p.options[Option::OwnDataFolder] == QStringLiteral("1") &&
           !p.options[Option::DataFolder].isEmpty();
}

QString data_folder_for_save(const EditorSessions& es) {
    return chosen_folder(es) ? es.list.settings.options[Option::DataFolder]
                             : es.list.settings.data_folder;
}

bool is_system_text_file(const QString& path) {
    return path.endsWith(QStringLiteral(".qxf"), Qt::CaseInsensitive);
}

// The session folder is emptied at exit and a card belongs to the scanner: a system read from
// either is saved in the data folder.
bool kept_source(const EditorSessions& es, const QString& path) {
    const QString session = QDir::cleanPath(es.list.settings.temp_folder);
    const QString folder = QFileInfo(path).absolutePath();
    const bool in_session =
        !session.isEmpty() && (folder == session || folder.startsWith(session + u'/'));
    return !in_session && !on_scanner_card(path);
}

// A name of the file's own: never one another system of this save wrote, nor, for a new
// name, a file already on disk. A name taken gets the first number free after the system's
// own name ("Airports_2.qxf"), never after another number, and is cut to what one file name
// may hold: hundreds of systems of one name are each written.
QString free_target(const EditorSessions& es, const QString& path, bool new_name) {
    QuickSaveState& q = es.family.quick_save;
    const auto taken = [&q, new_name](const QString& p) {
        return q.written.contains(p) || (new_name && QFile::exists(p));
    };
    if (!taken(path)) return path;
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const QString stem = without_extension(name, u"qxf");
    const QString extension = name.mid(stem.size());
    int& next = q.next_number[folder + name];
    for (int n = std::max(next, 2);; ++n) {
        const QString target = folder + numbered_file_name(stem, extension, n);
        if (taken(target)) continue;
        next = n + 1;
        return target;
    }
}

// A system not written, as the report names it: the system, its file and why.
QString unwritten_line(int system, const QString& name, const QString& path,
                       const FileWriteError& error) {
    const QString shown =
        name.isEmpty() ? QStringLiteral("System %1").arg(system) : u'"' + name + u'"';
    const QString why =
        error.text.isEmpty() ? QStringLiteral("the file could not be written") : error.text;
    return shown + QStringLiteral(": ") + path + QStringLiteral(" / ") + why;
}

}  // namespace

bool save_system(const EditorSessions& es, int system, FileWriteError* error) {
    StoreState& st = es.list.store;
    SystemTextData data;
    data.save_sys_record = get_record(sys_key(system), st.tv_data);
    data.save_trn_record = get_record(trunk_key(system), st.tv_data);
    data.save_qgl_record = get_record(qgl_key(system), st.tv_data);

    const bool conventional = is_conventional(system, es.list.store.system_table);
    es.family.quick_save.extra_grids.clear();
    for (int g = 0; g <= es.list.settings.max_groups; ++g) {
        const bool in_use = st.tv_data.contains(group_key(system, g));
        if (!in_use && g >= 20) continue;
        FlexGrid& grid = department_grid(es, g, conventional);
        if (in_use)
            fill_department(es, system, g, grid, conventional);
        else
            dept_editor(es).vul_data_grid(system, g, grid, conventional ? "FRQ" : "TID");
        if (in_use) data.departments[g] = &grid;
    }

    ListTables& lists = es.list.lists;
    QString path = lists.system_file(system);
    // A system read from a favorites list names that list: its own file is a new one beside
    // the list (or in the chosen folder), never the list itself.
    const bool from_list = !path.isEmpty() && !is_system_text_file(path);
    const bool kept = path.isEmpty() || kept_source(es, path);
    const bool new_name = path.isEmpty() || from_list || !kept;
    if (new_name) {
        const QString folder = from_list && kept && !chosen_folder(es)
                                   ? QFileInfo(path).absolutePath()
                                   : data_folder_for_save(es);
        QString stem = make_safe_filename(st.system_table.row(system).name);
        if (stem.isEmpty()) stem = QStringLiteral("System");
        path = QDir(folder).filePath(numbered_file_name(stem, QStringLiteral(".qxf")));
        if (!QDir(folder).exists()) make_folder_tree(folder);
    }
    path = free_target(es, path, new_name);
    lists.set_system_file(system, path);

    frm_mdi_systemedit& ed = system_editor(es);
    if (ed.lbl_filename->text().isEmpty() && system == es.list.settings.current_system)
        ed.lbl_filename->setText(path);
    es.family.quick_save.List4 << path;
    es.family.quick_save.written.insert(path);

    const auto& writer = es.family.hooks.save_qxf_file;
    return writer && writer(path, system, data, error);
}

void quick_save(const EditorSessions& es) {
    StoreState& st = es.list.store;
    // The open editors are stored first (the store's commit, as Command12_Click runs it).
    if (st.hooks.commit) st.hooks.commit();
    es.family.quick_save.List4.clear();
    es.family.quick_save.written.clear();
    es.family.quick_save.next_number.clear();
    if (st.tv_data.empty()) return;
    std::vector<int> systems;
    const int n = st.tv_data.count();
    for (int pos = 1; pos <= n; ++pos) {
        const TreeNode* node = st.tv_data.at(pos);
        if (node && node->key.startsWith(QStringLiteral("SYS-")))
            systems.push_back(static_cast<int>(val_int(node->key.right(3))));
    }
    ListSettings& p = es.list.settings;
    bool all_written = true;
    QString failed;
    QStringList folders;
    QStringList refused;
    // Each system whose file could not be written, with the file and why.
    QStringList unwritten;
    std::vector<int> saved;
    {
        ProgressPacer pace([&shell = es.shell](const QString& text) { show_status(shell, text); },
                           process_events(QEventLoop::ExcludeUserInputEvents));
        for (int s : systems) {
            pace.status(QStringLiteral("Please wait saving: ") + QString::number(s));
            pace.step();
            // A system read in part would be saved as that part; its old file stays.
            const QString name = st.system_table.row(s).name;
            if (QString why = incomplete_system_text(es.list.lists, s, name); !why.isEmpty()) {
                refused << why;
                if (all_written) failed = name;
                all_written = false;
                continue;
            }
            // A system whose file could not be written stays marked as changed.
            FileWriteError error;
            if (save_system(es, s, &error)) {
                if (s >= 0 && s < ListSettings::kSystemSlots) p.system_changed[s] = 0;
                saved.push_back(s);
                const QString folder = QFileInfo(es.family.quick_save.List4.last()).absolutePath();
                if (!folders.contains(folder)) folders << folder;
            } else {
                // The old file stays; the status names the first file that could not be
                // written, the report every one.
                const QStringList& paths = es.family.quick_save.List4;
                const QString path = paths.isEmpty() ? QString() : paths.last();
                if (all_written) failed = path;
                all_written = false;
                unwritten << unwritten_line(s, name, path, error);
            }
        }
    }
    // The browser shows the saved systems without their mark at once.
    if (!saved.empty()) list_file_sink(es.list.files).systems_saved(saved);
    show_status(es.shell, all_written ? QStringLiteral("Done saving")
                                      : QStringLiteral("Error saving: ") + failed);
    if (!refused.isEmpty()) msg_box(refused.join(u'\r'));
    if (!unwritten.isEmpty())
        msg_box(QStringLiteral("These systems were not saved; each file stays as it was:\r") +
                unwritten.join(u'\r'));
    // The files go beside their lists or into the data folder: the user is told where.
    if (!folders.isEmpty()) msg_box(QStringLiteral("Systems saved in:\n") + folders.join(u'\n'));
}
