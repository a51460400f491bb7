// The list files: each opened as the File menu's Open does, then saved as a new file as its
// Save As does. The record keeps the open's result, the store it made, the list's entry, and
// the bytes of the list and its settings file written back.

#include <QFileInfo>

#include "listfiles/file_menu.h"
#include "listfiles/hpi_file.h"
#include "workspace.h"

namespace {

void list_outputs(const WalkFolders& folders, const QString& source, const QString& name,
                  Outputs& out) {
    out.begin(QStringLiteral("lists"), name);
    Workspace w(folders, out);
    const QString in = folders.scratch + QStringLiteral("/in/") + QFileInfo(source).fileName();
    put_file(in, file_bytes(source));
    // A settings file beside the list is read with it.
    const QString beside = hpi_path(source);
    if (QFileInfo::exists(beside)) put_file(hpi_path(in), file_bytes(beside));
    queue_dialog_paths({in});
    file_open_list(w.doc());
    store_outputs(w, out);
    for (int list = 99; list >= 0; --list)
        if (w.lists->list_in_use(list)) w.program->current_fav_list = list;
    out.field(QStringLiteral("current list"), w.program->current_fav_list);
    list_entry_outputs(w, w.program->current_fav_list, out);
    const QString saved = folders.scratch + QStringLiteral("/out/") + QFileInfo(source).fileName();
    queue_dialog_paths({saved});
    out.field(QStringLiteral("save as"),
              file_save_list_as(w.doc()) ? QStringLiteral("ok") : QStringLiteral("failed"));
    out.folder_files(QStringLiteral("saved"), folders.scratch + QStringLiteral("/out"));
}

}  // namespace

void walk_lists(const WalkFolders& folders, Outputs& out) {
    for (const QString& file : fixture_files(folders.fixtures, QString(), {QStringLiteral("hpd")}))
        list_outputs(folders, folders.fixtures + u'/' + file, file, out);
    for (const QString& file : fixture_files(folders.corpus, QStringLiteral("list")))
        list_outputs(folders, folders.corpus + u'/' + file, QStringLiteral("corpus/") + file, out);
}
