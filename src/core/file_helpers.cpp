#include "core/file_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/prompter.h"

QString get_file_name(const QString& path) {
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
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        const QString p = e.absoluteFilePath();
        if (e.isSymLink()) {
            if (!QFile::remove(p)) return false;
        } else if (e.isDir()) {
            if (!remove_tree(p)) return false;
        } else {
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
    if (QDir(fi.absoluteFilePath()).isRoot() || QDir::cleanPath(folder) == QStringLiteral("/"))
        return false;
    return remove_tree(QDir::cleanPath(fi.absoluteFilePath()));
}

bool make_folder_tree(const QString& path) {
    if (path.isEmpty()) return false;
    if (QFileInfo::exists(path)) return true;
    return QDir().mkpath(path);
}

bool on_scanner_card(const QString& path) {
    if (path.isEmpty()) return false;
    // Name filters match without regard to case.
    const QStringList identity{QStringLiteral("scanner.inf")};
    QDir folder = QFileInfo(path).absoluteDir();
    while (true) {
        if (!folder.entryList(identity, QDir::Files).isEmpty()) return true;
        if (folder.isRoot() || !folder.cdUp()) return false;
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
