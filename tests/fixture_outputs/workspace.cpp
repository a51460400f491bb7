/*
 * Builds the state a fixture runs on and turns that state into recorded output. The constructor
 * prepares the scratch folders, then hands their paths and the recording sink to the settings and
 * file state the Workspace owns. The output functions read the store's tree or the list tables and
 * pass what they find to the given Outputs; writing a list file goes through doc(), which joins
 * the owned parts into one document.
 */
#include "workspace.h"

#include <QFileInfo>

#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "platform/settings_backend.h"
#include "store/node_primitives.h"

Workspace::Workspace(const WalkFolders& folders, Outputs& out) : sink(out) {
    settings_backend::set_file_path(folders.scratch + QStringLiteral("/settings/settings.ini"));
    fresh_folder(folders.scratch + QStringLiteral("/settings"));
    data_folder = fresh_folder(folders.scratch + QStringLiteral("/data"));
    temp_folder = fresh_folder(folders.scratch + QStringLiteral("/temp")) + u'/';
    fresh_folder(folders.scratch + QStringLiteral("/in"));
    fresh_folder(folders.scratch + QStringLiteral("/out"));
    program->data_folder = data_folder;
    program->temp_folder = temp_folder;
    // files holds the address of this object's own member, so the Workspace must stay in place
    // while files is used.
    files->sink = &sink;
}

void store_outputs(Workspace& w, Outputs& out) {
    const NodeTree& tree = w.store->tv_data;
    tree.for_each([&](const TreeNode* n) {
        out.field(QStringLiteral("node ") + n->key, get_record(n->key, tree));
    });
    out.folder_files(QStringLiteral("session"), w.temp_folder);
}

void list_entry_outputs(const Workspace& w, int list, Outputs& out) {
    // An unused list gets a text field instead of bytes, so its entry is not read at all.
    if (!w.lists->list_in_use(list)) {
        out.field(QStringLiteral("list %1").arg(list), QStringLiteral("not in use"));
        return;
    }
    out.bytes(QStringLiteral("list %1 entry").arg(list), hpi_bytes(w.lists->fav(list)));
}

void written_list_outputs(Workspace& w, const QString& path, int list, Outputs& out) {
    const WriteResult r = write_hpd_file(w.doc(), path, w.store->tv_data, {.list_no = list});
    out.field(
        QStringLiteral("write"),
        QStringLiteral("status %1, ok %2, systems %3").arg(int(r.status)).arg(r.ok).arg(r.systems));
    if (!r.error.isEmpty()) out.field(QStringLiteral("write error"), r.error);
    if (!r.message.isEmpty()) out.field(QStringLiteral("write message"), r.message);
    for (const QString& q : r.questions) out.field(QStringLiteral("write question"), q);
    const QString folder = QFileInfo(path).absolutePath();
    out.folder_files(QStringLiteral("written"), folder);
}
