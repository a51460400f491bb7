/*
 * Handles paths, files and folders on disk, and puts the folder dialog's requests to the prompter.
 * Lookup regardless of letter case is layered: find_path_nocase walks a relative path name by name
 * through find_entry_nocase, which makes a FolderEntries for one question, and on_scanner_card
 * repeats that walk in each folder above a path. delete_folder_tree makes its checks once, and
 * remove_tree then recurses without them, so remove_tree must not be called directly on an
 * unchecked path.
 */
#include "core/file_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/prompter.h"

QString get_file_name(const QString& path) {
    // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last
    // separator of either kind: "a/b\c.hpd" gives "c.hpd".
    const qsizetype i = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    if (i < 0) return QString();
    return path.mid(i + 1);
}

bool file_exists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo fi(path);
    return fi.exists() && !fi.isDir();
}

namespace {

bool remove_tree(const QString& folder) {
    const QDir dir(folder);
    // Hidden and system entries are listed too, because the rmdir at the end takes only an empty
    // folder. Without NoDotAndDotDot the recursion would enter the folder itself and its parent.
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        const QString p = e.absoluteFilePath();
        // Asked before isDir, which follows links: a link to a folder would otherwise be entered
        // and its target emptied.
        if (e.isSymLink()) {
            if (!QFile::remove(p)) return false;
        } else if (e.isDir()) {
            if (!remove_tree(p)) return false;
        } else {
            // A read-only file cannot be deleted on every platform, so the owner gets write
            // permission first. The result is not looked at; the remove that follows decides.
            QFile::setPermissions(p, QFile::permissions(p) | QFileDevice::WriteOwner);
            if (!QFile::remove(p)) return false;
        }
    }
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    return QDir().rmdir(folder);
}

}  // namespace

bool delete_folder_tree(const QString& folder) {
    if (folder.isEmpty() || QDir::isRelativePath(folder)) return false;
    const QFileInfo fi(folder);
    if (fi.isSymLink() || !fi.isDir()) return false;
    // The cleaned spelling is compared as well, so that "/home/..", which cleans to "/", is
    // refused.
    if (QDir(fi.absoluteFilePath()).isRoot() || QDir::cleanPath(folder) == QStringLiteral("/"))
        return false;
    return remove_tree(QDir::cleanPath(fi.absoluteFilePath()));
}

bool make_folder_tree(const QString& path) {
    if (path.isEmpty()) return false;
    if (QFileInfo::exists(path)) return true;
    return QDir().mkpath(path);
}

namespace {

// QFileInfo follows links, so a link to a folder counts as a folder and a broken link as nothing.
bool is_kind(const QFileInfo& info, EntryKind kind) {
    switch (kind) {
        case EntryKind::File:
            return info.isFile();
        case EntryKind::Folder:
            return info.isDir();
        case EntryKind::Any:
            break;
    }
    return info.exists();
}

QDir::Filters entry_filter(EntryKind kind) {
    const QDir::Filters common = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    switch (kind) {
        case EntryKind::File:
            return common | QDir::Files;
        case EntryKind::Folder:
            return common | QDir::Dirs;
        case EntryKind::Any:
            break;
    }
    return common | QDir::AllEntries;
}

}  // namespace

QString find_entry_nocase(const QString& folder, const QString& name, EntryKind kind) {
    return FolderEntries(folder, kind).find(name);
}

FolderEntries::FolderEntries(const QString& folder, EntryKind kind)
    : folder_(folder), kind_(kind) {}

QString FolderEntries::find(const QString& name) const {
    const QDir dir(folder_);
    const QString exact = dir.filePath(name);
    // The name as given is looked up on disk at each call, so an entry created after the listing
    // is still found under its exact spelling, but not in another letter case.
    if (folder_.isEmpty() || name.isEmpty() || is_kind(QFileInfo(exact), kind_)) return exact;
    // The folder is listed only when the name as given is not there.
    if (!entries_) entries_ = dir.entryList(entry_filter(kind_), QDir::Name);
    for (const QString& entry : *entries_)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return exact;
}

QString find_path_nocase(const QString& folder, const QString& relative, EntryKind kind) {
    const QStringList names = relative.split(u'/', Qt::SkipEmptyParts);
    QString path = folder;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const bool last = i == names.size() - 1;
        // Asking for a folder at every name but the last keeps a file of the same name from being
        // taken for a step of the path.
        path = find_entry_nocase(path, names[i], last ? kind : EntryKind::Folder);
        // Below a missing folder there is nothing to list, so the remaining names are joined
        // without asking the disk.
        if (!last && !QFileInfo(path).isDir()) {
            for (qsizetype j = i + 1; j < names.size(); ++j) path = QDir(path).filePath(names[j]);
            break;
        }
    }
    return path;
}

bool on_scanner_card(const QString& path) {
    if (path.isEmpty()) return false;
    // A list may lie anywhere on the card, at its root or in a folder of the user's own, so the
    // card is known by its scanner folder, not by an identity file in the list's own folder.
    static const QStringList identities = {QStringLiteral("BCDx36HP/scanner.inf"),
                                           QStringLiteral("UBCDx36/scanner.inf")};
    // Walked by name, so that folders not made yet (a save's target) are passed through too.
    QString folder = QFileInfo(path).absolutePath();
    // The climb starts in the folder holding path and ends at the root, whose parent is itself.
    // For "/media/card/BCDx36HP/lists/a.hpd" it tries "lists", then "BCDx36HP", then
    // "/media/card", where "BCDx36HP/scanner.inf" is found.
    while (true) {
        // find_path_nocase returns a joined path even when nothing matches, so the file itself
        // must still be tested.
        for (const QString& identity : identities)
            if (QFileInfo(find_path_nocase(folder, identity, EntryKind::File)).isFile())
                return true;
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder) return false;
        folder = up;
    }
}

QString get_special_folder(int number) {
    switch (number) {
        case kFolderDocuments:
            return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        case kFolderAppData:
            return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        case kFolderCommonAppData:
            return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // This number answers with the folder of the running executable, which Qt knows only once
        // the application object exists.
        case kFolderProgramFiles:
            return QCoreApplication::applicationDirPath();
        default:
            return QString();
    }
}

QString browse_for_folder(const QString& title, int flags) {
    Q_UNUSED(flags);
    FolderDialogRequest r;
    r.title = title;
    return prompter().folder_dialog(r);
}

QString browse_for_folder_at(const QString& start, const QString& title, bool include_files,
                             bool new_style) {
    Q_UNUSED(new_style);
    FolderDialogRequest r;
    r.title = title;
    r.start_folder = start;
    r.include_files = include_files;
    return prompter().folder_dialog(r);
}
