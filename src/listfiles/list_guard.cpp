#include "listfiles/list_guard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "listfiles/fav_lists.h"
#include "listfiles/hpi_file.h"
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

// The key of a stamp: the path as the user or a caller gave it, made absolute, no link on it
// resolved, so that a folder link pointed elsewhere since is seen at the next write.
QString stamp_key(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Where path leads: its folders' links resolved but not a link in the file's own place, which
// is what a write there replaces.
QString place_of(const QString& path) {
    const QFileInfo fi(path);
    const QString folder = fi.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath())
                            : QDir(folder).filePath(fi.fileName());
}

quint64 hash_of(QByteArrayView bytes) {
    return quint64(qHash(bytes, size_t(0)));
}

// The stamp kept of path: under the path itself, or else under another spelling of a path
// that led to the same place when it was kept (a relative path, another link to the folder).
const FileStamp* kept_stamp(const ListFileState& files, const QString& path) {
    if (path.isEmpty()) return nullptr;
    const auto kept = files.stamps.constFind(stamp_key(path));
    if (kept != files.stamps.constEnd()) return &*kept;
    const QString place = place_of(path);
    for (const FileStamp& s : files.stamps)
        if (s.place == place) return &s;
    return nullptr;
}

// The file now differs from kept only in its node's change time, and still holds the bytes
// kept was taken of.
bool only_node_changed(const FileStamp& kept, const FileStamp& now, const QString& path) {
    if (!kept.bytes_hash) return false;
    FileStamp same = now;
    same.changed_ns = kept.changed_ns;
    same.bytes_hash = kept.bytes_hash;
    if (same != kept) return false;
    const std::optional<QByteArray> bytes = read_file_bytes(path);
    return bytes && hash_of(*bytes) == *kept.bytes_hash;
}

// The file now is the one kept was taken of, its node's change time aside while it holds the
// same bytes.
bool same_file(const FileStamp& kept, const FileStamp& now, const QString& path) {
    FileStamp bare = kept;
    bare.bytes_hash.reset();
    return now == bare || only_node_changed(kept, now, path);
}

QString incomplete(const ListTables& lists, const SystemTable& systems, const ListWriteChoice& c) {
    if (c.sys_no > 0) return incomplete_system_text(lists, c.sys_no, systems.row(c.sys_no).name);
    const ListTarget target = c.card_copy ? ListTarget::Card : ListTarget::File;
    if (c.no_list_only) return incomplete_list_text(lists, 0, target);
    return incomplete_write_text(lists, c.list_no, target);
}

// What the guard says of a change at path; what would be written there is named by what.
std::optional<GuardFinding> finding_for(DiskChange change, const ListFileState& files,
                                        const QString& path, const QString& what) {
    using Kind = GuardFinding::Kind;
    const QString shown = QDir::toNativeSeparators(path);
    switch (change) {
        case DiskChange::None:
            return std::nullopt;
        case DiskChange::Changed:
            return GuardFinding{Kind::Ask, changed_on_disk_question(path)};
        case DiskChange::Link: {
            const QString other = QDir::toNativeSeparators(file_stamp(path).leads_to);
            return GuardFinding{Kind::Ask,
                                QStringLiteral("The file \"%1\" is now a link to \"%2\", not the "
                                               "file opened or saved here.\rReplace the link with "
                                               "the %3? \"%2\" stays as it is.")
                                    .arg(shown, other, what)};
        }
        case DiskChange::Moved: {
            const FileStamp* kept = kept_stamp(files, path);
            return GuardFinding{
                Kind::Ask,
                QStringLiteral("The file \"%1\" now leads to \"%2\", not to \"%3\", the file "
                               "opened or saved here: a folder link on the way was changed.\r"
                               "Save the %4 to \"%2\"?")
                    .arg(shown, QDir::toNativeSeparators(place_of(path)),
                         QDir::toNativeSeparators(kept ? kept->place : path), what)};
        }
        case DiskChange::Folder:
            return GuardFinding{Kind::Refuse,
                                QStringLiteral("The file \"%1\" was replaced by a folder since it "
                                               "was opened or saved here; nothing was written.")
                                    .arg(shown)};
    }
    return std::nullopt;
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
    const DiskChange list = disk_change(files, c.path);
    if (std::optional<GuardFinding> f = finding_for(list, files, c.path, QStringLiteral("list"))) {
        if (f->kind == Kind::Refuse) return {*f};
        found << *f;
    }
    if (!c.with_settings) return found;
    // The settings file under the list's rules; its folder is the list's, so a moved folder
    // was asked about once, and a change beside a changed list is the same other save.
    const QString settings = hpi_path(c.path);
    DiskChange beside = disk_change(files, settings);
    // A link to anything, where no link was when the list was read, is not written through.
    if (beside == DiskChange::None && file_stamp(settings).kind == FileStamp::Kind::Link &&
        !write_through_link(files, settings))
        beside = DiskChange::Link;
    if (beside == DiskChange::Moved || (beside == DiskChange::Changed && list != DiskChange::None))
        return found;
    if (std::optional<GuardFinding> f =
            finding_for(beside, files, settings, QStringLiteral("list's settings"))) {
        if (f->kind == Kind::Refuse) return {*f};
        found << *f;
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
    s.place = place_of(path);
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
    s.place = place_of(path);
    if (s.kind == Kind::Link) s.leads_to = link_end_path(path);
    if (!fi.exists()) return s;
    s.size = fi.size();
    s.modified_ms = fi.lastModified().toMSecsSinceEpoch();
    s.changed_ns = fi.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return s;
}

namespace {

void keep_stamp(ListFileState& files, const QString& path, std::optional<quint64> hash) {
    if (path.isEmpty()) return;
    FileStamp s = file_stamp(path);
    const QString key = stamp_key(path);
    if (s.kind == FileStamp::Kind::None) {
        files.stamps.remove(key);
        return;
    }
    s.bytes_hash = hash;
    files.stamps.insert(key, s);
}

}  // namespace

void remember_file(ListFileState& files, const QString& path) {
    keep_stamp(files, path, std::nullopt);
}

void remember_file(ListFileState& files, const QString& path, QByteArrayView bytes) {
    keep_stamp(files, path, hash_of(bytes));
}

DiskChange disk_change(const ListFileState& files, const QString& path) {
    using Kind = FileStamp::Kind;
    const FileStamp* kept = kept_stamp(files, path);
    if (!kept) return DiskChange::None;
    const FileStamp now = file_stamp(path);
    if (now.kind == Kind::Folder) return DiskChange::Folder;
    if (place_of(path) != kept->place) return DiskChange::Moved;
    if (now.kind == Kind::None) return DiskChange::None;
    if (now.kind == Kind::Link && (kept->kind != Kind::Link || now.leads_to != kept->leads_to))
        return DiskChange::Link;
    // A file gone from where it was (a link's end included) holds nothing a write would lose.
    if (now.size < 0) return DiskChange::None;
    return same_file(*kept, now, path) ? DiskChange::None : DiskChange::Changed;
}

bool changed_on_disk(const ListFileState& files, const QString& path) {
    return disk_change(files, path) != DiskChange::None;
}

bool write_through_link(const ListFileState& files, const QString& path) {
    const FileStamp* kept = kept_stamp(files, path);
    if (!kept || kept->kind != FileStamp::Kind::Link) return false;
    const DiskChange change = disk_change(files, path);
    return change != DiskChange::Link && change != DiskChange::Moved;
}

bool changed_since(const FileStamp& kept, const QString& path) {
    const FileStamp now = file_stamp(path);
    return now.size >= 0 && !same_file(kept, now, path);
}

void keep_bytes_hash(FileStamp& stamp, QByteArrayView bytes) {
    stamp.bytes_hash = hash_of(bytes);
}

FileStamp file_stamp_with_bytes(const QString& path, qsizetype max_bytes) {
    // The bytes before the stamp: a change between the two leaves a hash older than the
    // stamp, which the next comparison takes for a change, never the other way round.
    std::optional<quint64> hash;
    QFile file;
    if (open_regular_file(file, path) && file.size() <= max_bytes) {
        const QByteArray bytes = file.read(max_bytes + 1);
        if (bytes.size() <= max_bytes && file.error() == QFileDevice::NoError)
            hash = hash_of(bytes);
    }
    FileStamp s = file_stamp(path);
    s.bytes_hash = hash;
    return s;
}
