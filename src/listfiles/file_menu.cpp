#include "listfiles/file_menu.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/file_dialog.h"
#include "core/file_names.h"
#include "core/list_settings.h"
#include "listfiles/archive_unpack.h"
#include "listfiles/config_index.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles/profiles.h"
#include "listfiles/record_changes.h"
#include "listfiles/uid_files.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

const QString kWarning = QStringLiteral("Warning");

// Stores the open editors; false when a department's channels could not be written, so a
// save now would lose them.
bool commit(StoreState& s) {
    s.channels_unwritten = false;
    if (s.hooks.commit) s.hooks.commit();
    return !s.channels_unwritten;
}

void rebuild_browser(const StoreState& store) {
    if (store.hooks.create_browser_tree) store.hooks.create_browser_tree(QString());
}

// The browser after a save: rebuilt when systems went from no list to a new one, else only
// its list captions, which show the file names a save may have changed. A rebuild of a large
// store costs a tenth of the save itself.
void show_saved(const StoreState& store, bool systems_moved) {
    if (systems_moved)
        rebuild_browser(store);
    else if (store.hooks.show_list_captions)
        store.hooks.show_list_captions();
}

int store_system_count(const NodeTree& tree) {
    int n = 0;
    for (const TreeNode* r : tree.roots())
        if (r->key.startsWith(QStringLiteral("SYS-"))) ++n;
    return n;
}

// The file dialog, with p's start folder and filter; the path chosen is the program's current
// file.
QString choose_file(const ListFileState& files, int mode, int format_code, ListSettings& p) {
    const QString path = show_file_dialog(mode, format_code, 0, QString(), QString(), p);
    if (!path.isEmpty()) list_file_sink(files).file_chosen(path);
    return path;
}

QString ask_save_path(const ListFileState& files, ListSettings& p) {
    return choose_file(files, kDialogSave, kFormatHpd, p);
}

// Loads list files as new lists, rebuilds the browser once for all of them and shows the
// last one as the program's file.
void read_lists(ListDocument doc, const QStringList& paths) {
    QList<int> lists;
    for (const QString& p : paths) lists << laad_file(doc, p);
    show_lists_load_outcome(doc, lists);
    rebuild_browser(doc.store);
    const QString& last = paths.last();
    doc.lists.last_list_path = last;
    list_file_sink(doc.files).show_caption(doc.settings.edition_name + QStringLiteral(" - file: ") +
                                           last);
}

// Opens a list file chosen by the user as a new list (open and add both add a list).
void open_list(ListDocument doc) {
    commit(doc.store);
    const QString path = choose_file(doc.files, kDialogOpen, kFormatHpd, doc.settings);
    if (path.isEmpty()) return;
    read_lists(doc, {path});
}

// A folder under the temp folder that did not exist before, so that an export converted
// twice gives files of other paths than the lists already open from it; "" when none can be
// made.
QString fresh_unpack_folder(const QString& temp_folder) {
    QDir temp(temp_folder);
    if (!temp.mkpath(QStringLiteral("."))) return QString();
    for (int n = 1; n < 100000; ++n) {
        const QString name = QStringLiteral("hpe_%1").arg(n);
        if (temp.exists(name)) continue;
        return temp.mkdir(name) ? temp.absoluteFilePath(name) : QString();
    }
    return QString();
}

// The list files among files, in name order.
QStringList list_files_in(QStringList files) {
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QString& f) { return !has_list_extension(f); }),
                files.end());
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return files;
}

// Gives the systems of no list to a new list for path, so that they are written there.
// 0 when no new list could be taken.
int new_list_for_unsaved(ListDocument doc, const QString& path) {
    const int n = alloc_fav_list(doc, path);
    if (n <= 0) return 0;
    doc.lists.edit_fav(n)->file_name = QFileInfo(path).fileName();
    move_systems_to_file(doc.store.tv_data, 0, n);
    return n;
}

// Every system of the store belongs to list.
bool store_is_list(const NodeTree& tree, int list) {
    for (const TreeNode* n : tree.roots())
        if (is_system(n) && system_list(n) != list) return false;
    return true;
}

// The list a save of list writes: list itself when it is open; for none, the systems of
// no list as a new list (-1) when there are any, else every system of the store (0).
int list_to_write(ListDocument doc, int list) {
    if (doc.lists.list_in_use(list)) return list;
    return systems_of_no_list(doc.store.tv_data) > 0 ? -1 : 0;
}

// Says why list must not be saved when its read (or the read of any list that a save of
// every system writes) left systems out of the store; the user is told before being asked
// for a file.
bool refuse_incomplete(ListDocument doc, int list) {
    const int written = list_to_write(doc, list);
    if (written < 0) return false;
    const QString why = incomplete_write_text(doc.lists, written, ListTarget::File);
    if (why.isEmpty()) return false;
    msg_box(why);
    return true;
}

// What a command's list writes did, together.
struct ListWrite {
    int systems = 0;             // systems written
    bool systems_moved = false;  // the systems of no list were given a new list
    QStringList told;            // what the writer had to say, for the caller to show at once
};

// Writes list (a selected open list, or 0) to path; with no open list selected the
// systems of no list become a new list for that file first. The writer refuses a file
// another open list holds; the list then keeps its file name.

bool write_list(ListDocument doc, const QString& path, int list, ListWrite& out) {
    ListTables& t = doc.lists;
    list = list_to_write(doc, list);
    if (list < 0) {
        out.systems_moved = true;
        list = new_list_for_unsaved(doc, path);
        if (list <= 0) return false;
    }
    // Every system onto the file of the one list that holds them all is a save of that list:
    // it keeps that list's records before its first system and its companion settings.
    if (const int holder = list == 0 ? list_holding_file(t, path) : 0;
        holder > 0 && store_is_list(doc.store.tv_data, holder))
        list = holder;
    if (refuse_incomplete(doc, list)) return false;
    const QString old_name = t.fav(list).file_name;
    FavListEntry* own = list > 0 ? t.edit_fav(list) : nullptr;
    if (own) own->file_name = QFileInfo(path).fileName();  // the list's file is now this one
    const WriteResult r = write_hpd_file_asking(doc, path, doc.store.tv_data, {.list_no = list});
    if (!r.message.isEmpty()) out.told << r.message;
    if (!r.ok && own) own->file_name = old_name;
    if (r.ok && list > 0) list_file_sink(doc.files).list_saved(list);
    out.systems += r.systems;
    return r.ok;
}

bool save_to(ListDocument doc, const QString& path, int list) {
    ListWrite w;
    const bool ok = write_list(doc, path, list, w);
    if (!w.told.isEmpty()) msg_box(w.told.join(QStringLiteral("\r\r")));
    show_saved(doc.store, w.systems_moved);
    return ok;
}

// The file of an open list that has none yet, asked for as Save As does; "" (after saying
// so) when the user gives none.
QString ask_list_path(ListDocument doc, int list) {
    const QString path = ask_save_path(doc.files, doc.settings);
    if (path.isEmpty()) {
        const FavListEntry& e = doc.lists.fav(list);
        const QString name = e.list_name.isEmpty() ? e.file_name : e.list_name;
        msg_box(QStringLiteral("The favorites list \"%1\" has no file yet and was not saved.")
                    .arg(name),
                MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
    }
    return path;
}

}  // namespace

const std::vector<FileMenuItem>& file_menu_items() {
    static const std::vector<FileMenuItem> items{
        {FileCommand::OpenList, QStringLiteral("Open HPD File")},
        {FileCommand::AddList, QStringLiteral("Add HPD File")},
        {FileCommand::SaveList, QStringLiteral("Save HPD File")},
        {FileCommand::SaveListAs, QStringLiteral("Save HPD File As")},
        {FileCommand::SaveAll, QStringLiteral("Save All HPD Files")},
        {FileCommand::CloseList, QStringLiteral("Close HPD File")},
        {FileCommand::CloseSystem, QStringLiteral("Close System")},
        {FileCommand::CloseAll, QStringLiteral("Close All")},
        {FileCommand::QuickSave, QStringLiteral("Quick Save All Systems")},
        {FileCommand::OpenProfile, QStringLiteral("Open Profile")},
        {FileCommand::SaveProfile, QStringLiteral("Save Profile")},
        {FileCommand::OpenUnitIds, QStringLiteral("Open Unit ID file")},
        {FileCommand::SaveUnitIds, QStringLiteral("Save Unit ID file")},
        {FileCommand::OpenConfig, QStringLiteral("Open Favorites Config File")},
        {FileCommand::ConvertSentinelExport, QStringLiteral("Convert Sentinel Export File")},
        {FileCommand::Exit, QStringLiteral("Exit")},
    };
    return items;
}

QString file_menu_caption(FileCommand command) {
    for (const FileMenuItem& i : file_menu_items())
        if (i.command == command) return i.caption;
    return QString();
}

void file_open_list(ListDocument doc) {
    open_list(doc);
}

void file_add_list(ListDocument doc) {
    open_list(doc);
}

bool file_save_list(ListDocument doc) {
    if (!commit(doc.store)) return false;
    const int list = doc.settings.current_fav_list;
    const ListTables& t = doc.lists;
    QString path = t.list_in_use(list) ? t.fav(list).path : QString();
    if (path.isEmpty() && refuse_incomplete(doc, list)) return false;
    if (path.isEmpty()) path = ask_save_path(doc.files, doc.settings);
    if (path.isEmpty()) return false;
    return save_to(doc, path, list);
}

bool file_save_list_as(ListDocument doc) {
    if (!commit(doc.store)) return false;
    if (refuse_incomplete(doc, doc.settings.current_fav_list)) return false;
    const QString path = ask_save_path(doc.files, doc.settings);
    if (path.isEmpty()) return false;
    return save_to(doc, path, doc.settings.current_fav_list);
}

bool file_save_all(ListDocument doc) {
    if (!commit(doc.store)) return false;
    const ListTables& t = doc.lists;
    bool all_ok = true;
    ListWrite w;
    for (int n = 1; n <= 99; ++n) {
        if (!t.list_in_use(n)) continue;
        QString path = t.fav(n).path;
        if (path.isEmpty() && refuse_incomplete(doc, n)) {
            all_ok = false;
            continue;
        }
        if (path.isEmpty()) path = ask_list_path(doc, n);
        all_ok = !path.isEmpty() && write_list(doc, path, n, w) && all_ok;
    }
    if (systems_of_no_list(doc.store.tv_data) > 0) {
        const QString path = ask_save_path(doc.files, doc.settings);
        all_ok = !path.isEmpty() && write_list(doc, path, 0, w) && all_ok;
    }
    // Each list's failure once, all in one box: each names its list and its files.
    if (!w.told.isEmpty()) msg_box(w.told.join(QStringLiteral("\r\r")));
    show_saved(doc.store, w.systems_moved);
    if (all_ok && w.systems == store_system_count(doc.store.tv_data))
        doc.settings.unsaved_changes = 0;
    return all_ok;
}

void file_close_list(ListDocument doc) {
    commit(doc.store);
    const MsgAnswer a = msg_box(QStringLiteral("This will close the selected favorites list.\r"
                                               "If not saved, data is lost!\rContinue?"),
                                MsgButtons::YesNo, MsgIcon::Exclamation, kWarning);
    if (a == MsgAnswer::Yes) {
        const int list = doc.settings.current_fav_list;
        close_file_systems(list, doc.store.tv_data, doc.settings, doc.store, doc.lists);
        if (list > 0) forget_list_files(doc.files, list);
    }
    if (doc.store.hooks.goto_def) doc.store.hooks.goto_def();
    // Other lists may still hold edits; only an empty store has nothing left to save.
    if (doc.store.tv_data.empty()) doc.settings.unsaved_changes = 0;
}

void file_close_system(ListDocument doc) {
    commit(doc.store);
    const MsgAnswer a =
        msg_box(QStringLiteral("This will delete the selected System from the browser.\r"
                               "If not saved, data is lost!\rContinue?"),
                MsgButtons::YesNoCancel, MsgIcon::Exclamation, kWarning);
    if (a != MsgAnswer::Yes) return;
    const int system = doc.settings.current_system;
    delete_system(system, doc.store.tv_data, false, doc.settings, doc.store, doc.lists);
    // The list file still holds the system: the list now differs from its file.
    mark_records_changed(doc, {system});
}

void file_close_all(ListDocument doc) {
    // Committing first makes the question see edits still held by an editor.
    commit(doc.store);
    if (doc.settings.unsaved_changes == 1 && !doc.store.tv_data.empty()) {
        const MsgAnswer a =
            msg_box(QStringLiteral("This will delete all existing data.\r"
                                   "If not saved, data is lost!\rContinue without saving?"),
                    MsgButtons::YesNo, MsgIcon::Exclamation, kWarning);
        if (a != MsgAnswer::Yes) return;
    }
    if (doc.store.hooks.init_all) doc.store.hooks.init_all();
    forget_list_files(doc.files, -1);
    doc.settings.unsaved_changes = 0;
}

void file_open_profile(ListDocument doc) {
    const QString path = choose_file(doc.files, kDialogOpen, kFormatProfile, doc.settings);
    if (!path.isEmpty()) load_profile(doc, path);
}

void file_save_profile(ListDocument doc) {
    commit(doc.store);
    const QString path = choose_file(doc.files, kDialogSave, kFormatProfile, doc.settings);
    if (path.isEmpty()) return;
    save_profile(doc, path);
}

void file_open_unit_ids(ListFileState& files, FlexGrid& grid, ListSettings& p) {
    const QString path = choose_file(files, kDialogOpen, kFormatUnitIds, p);
    if (!path.isEmpty()) load_uid_file(files, p, path, grid);
}

void file_save_unit_ids(const ListFileState& files, FlexGrid& grid, ListSettings& p) {
    const QString path = choose_file(files, kDialogSave, kFormatUnitIds, p);
    if (path.isEmpty()) return;
    FileWriteError error;
    if (!save_uid_file(path, grid, 0, &error))
        msg_box(save_error_message(error) +
                failed_save_note(path, QStringLiteral("The unit IDs were not saved")));
}

void file_open_config(ListDocument doc) {
    commit(doc.store);
    const QString path = choose_file(doc.files, kDialogOpen, kFormatListIndex, doc.settings);
    if (path.isEmpty()) return;
    load_config_index(doc, path);
    rebuild_browser(doc.store);
}

void file_convert_sentinel_export(ListDocument doc) {
    const QString path = choose_file(doc.files, kDialogOpen, kFormatSentinelExport, doc.settings);
    if (path.isEmpty()) return;
    // Only once there is something to load, so that Cancel leaves the editors alone.
    commit(doc.store);
    const QString folder = fresh_unpack_folder(doc.settings.temp_folder);
    if (folder.isEmpty()) {
        msg_box(QStringLiteral("Could not make a folder to unpack the Sentinel export file in: ") +
                    doc.settings.temp_folder,
                MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
        return;
    }
    const UnpackResult r = unpack_archive(path, folder);
    if (r.refused > 0)
        msg_box(QStringLiteral("Entries not unpacked from %1: %2\r"
                               "Their names lead outside the folder they are unpacked to, or "
                               "they are links.")
                    .arg(path)
                    .arg(r.refused),
                MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
    const QStringList lists = list_files_in(r.files);
    // A damaged archive loads nothing rather than the lists that happened to come before the
    // damage.
    if (r.status != UnpackResult::Status::Ok || lists.isEmpty()) {
        QDir(folder).removeRecursively();
        msg_box(r.status == UnpackResult::Status::WriteFailed
                    ? QStringLiteral("Could not unpack the Sentinel export file to: ") + folder
                : !r.not_read.isEmpty()
                    ? r.not_read
                    : QStringLiteral("This is not a valid Sentinel export file: ") + path,
                MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
        return;
    }
    read_lists(doc, lists);
}
