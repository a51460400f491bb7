#include "listfiles/list_guard.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "listfiles/fav_lists.h"
#include "listfiles/list_file_state.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/store_state.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QString kFileInUse = QStringLiteral("Error, this filename is already in use in browser!");

QString list_name(const ListTables& t, int list) {
    const FavListEntry& e = t.fav(list);
    return e.list_name.isEmpty() ? e.file_name : e.list_name;
}

// One key for every spelling of a file's path. Only its folders are resolved: a link in the
// file's own place is what the key names, not the file it leads to.
QString stamp_key(const QString& path) {
    const QFileInfo fi(path);
    const QString folder = fi.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath())
                            : QDir(folder).filePath(fi.fileName());
}

QString incomplete(const ListTables& lists, const SystemTable& systems, const ListWriteChoice& c) {
    if (c.sys_no > 0) return incomplete_system_text(lists, c.sys_no, systems.row(c.sys_no).name);
    const ListTarget target = c.card_copy ? ListTarget::Card : ListTarget::File;
    if (c.no_list_only) return incomplete_list_text(lists, 0, target);
    return incomplete_write_text(lists, c.list_no, target);
}

}  // namespace

QList<GuardFinding> check_list_write(const ListTables& lists, const ListFileState& files,
                                     const SystemTable& systems, const ListWriteChoice& c) {
    using Kind = GuardFinding::Kind;
    if (QString why = incomplete(lists, systems, c); !why.isEmpty()) return {{Kind::Refuse, why}};
    QList<GuardFinding> found;
    // A card's files belong to the card's index, which its window keeps.
    if (!c.card_copy) {
        const bool every_list = c.sys_no == 0 && c.list_no == 0 && !c.no_list_only;
        const int own = std::max(c.list_no, 0);
        if (const int holder = list_holding_file(lists, c.path, own); holder > 0) {
            if (!every_list) return {{Kind::Refuse, kFileInUse}};
            found << GuardFinding{
                Kind::Ask,
                QStringLiteral("The file \"%1\" is the file of the open list \"%2\". Saved there, "
                               "it will hold the systems of every open list.\rContinue?")
                    .arg(QDir::toNativeSeparators(c.path), list_name(lists, holder))};
        }
    }
    const QString shown = QDir::toNativeSeparators(c.path);
    switch (disk_change(files, c.path)) {
        case DiskChange::None:
            break;
        case DiskChange::Changed:
            found << GuardFinding{Kind::Ask, changed_on_disk_question(c.path)};
            break;
        case DiskChange::Link: {
            const QString other = QDir::toNativeSeparators(file_stamp(c.path).leads_to);
            found << GuardFinding{
                Kind::Ask, QStringLiteral("The file \"%1\" is now a link to \"%2\", not the "
                                          "file opened or saved here.\rReplace the link with "
                                          "the list? \"%2\" stays as it is.")
                               .arg(shown, other)};
            break;
        }
        case DiskChange::Folder:
            return {{Kind::Refuse,
                     QStringLiteral("The file \"%1\" was replaced by a folder since it was opened "
                                    "or saved here; nothing was written.")
                         .arg(shown)}};
    }
    return found;
}

QString changed_on_disk_question(const QString& path) {
    return QStringLiteral(
               "The file \"%1\" was changed on disk since it was opened or saved "
               "here.\rOverwrite it?")
        .arg(QDir::toNativeSeparators(path));
}

bool confirm_list_write(const QString& question) {
    return msg_box(question, MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Warning")) ==
           MsgAnswer::Yes;
}

FileStamp file_stamp(const QString& path) {
    using Kind = FileStamp::Kind;
    FileStamp s;
    if (path.isEmpty()) return s;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return s;
    s.kind = S_ISLNK(st.st_mode)   ? Kind::Link
             : S_ISDIR(st.st_mode) ? Kind::Folder
             : S_ISREG(st.st_mode) ? Kind::File
                                   : Kind::Other;
    if (s.kind == Kind::Link) {
        s.leads_to = link_end_path(path);
        if (::stat(name.constData(), &st) != 0) return s;
    }
    s.size = qint64(st.st_size);
    s.modified_ms = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    s.changed_ns = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.identity = (quint64(st.st_dev) << 32) ^ quint64(st.st_ino);
#else
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink()) return s;
    s.kind = fi.isSymLink() ? Kind::Link
             : fi.isDir()   ? Kind::Folder
             : fi.isFile()  ? Kind::File
                            : Kind::Other;
    if (s.kind == Kind::Link) s.leads_to = link_end_path(path);
    if (!fi.exists()) return s;
    s.size = fi.size();
    s.modified_ms = fi.lastModified().toMSecsSinceEpoch();
    s.changed_ns = fi.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return s;
}

void remember_file(ListFileState& files, const QString& path) {
    if (path.isEmpty()) return;
    const FileStamp s = file_stamp(path);
    if (s.kind == FileStamp::Kind::None)
        files.stamps.remove(stamp_key(path));
    else
        files.stamps.insert(stamp_key(path), s);
}

DiskChange disk_change(const ListFileState& files, const QString& path) {
    using Kind = FileStamp::Kind;
    if (path.isEmpty()) return DiskChange::None;
    const auto kept = files.stamps.constFind(stamp_key(path));
    if (kept == files.stamps.constEnd()) return DiskChange::None;
    const FileStamp now = file_stamp(path);
    if (now.kind == Kind::None) return DiskChange::None;
    if (now.kind == Kind::Folder) return DiskChange::Folder;
    if (now.kind == Kind::Link && (kept->kind != Kind::Link || now.leads_to != kept->leads_to))
        return DiskChange::Link;
    // A file gone from where it was (a link's end included) holds nothing a write would lose.
    return now.size < 0 || now == *kept ? DiskChange::None : DiskChange::Changed;
}

bool changed_on_disk(const ListFileState& files, const QString& path) {
    return disk_change(files, path) != DiskChange::None;
}

bool write_through_link(const ListFileState& files, const QString& path) {
    const auto kept = files.stamps.constFind(stamp_key(path));
    return kept != files.stamps.constEnd() && kept->kind == FileStamp::Kind::Link &&
           disk_change(files, path) != DiskChange::Link;
}

bool changed_since(const FileStamp& kept, const QString& path) {
    const FileStamp now = file_stamp(path);
    return now.size >= 0 && now != kept;
}
