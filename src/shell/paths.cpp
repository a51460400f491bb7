#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/file_helpers.h"
#include "listfiles/list_session.h"
#include "platform/process_lock.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"

namespace {

QString join(const QString& a, const QString& b) {
    return QDir(a).filePath(b);
}

// Beside the folder rather than in it, so that it is there before the folder is and nothing
// that empties the folder takes it.
QString session_lock_path(const QString& folder) {
    return QDir::cleanPath(folder) + QStringLiteral(".lock");
}

// A session folder's name: "S", the session stamp, "_" and the number of its process.
const QRegularExpression& session_folder_name() {
    static const QRegularExpression re(QStringLiteral("^S\\d+_(\\d+)$"));
    return re;
}

// The roots in force: the standard locations where the override leaves a root empty.
FolderRoots roots_in_force(const RootOverride& o) {
    FolderRoots r = o.roots;
    if (r.documents.isEmpty())
        r.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (r.app_data.isEmpty())
        r.app_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (r.common_app_data.isEmpty())
        r.common_app_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (r.program_folder.isEmpty()) r.program_folder = QCoreApplication::applicationDirPath();
    return r;
}

}  // namespace

FolderRoots folder_roots(const RootOverride& o) {
    return roots_in_force(o);
}

void set_folder_roots(RootOverride& o, const FolderRoots& roots) {
    o.roots = roots;
}

void compute_folders(const ShellSessions& given, qint64 stamp) {
    ListSettings& p = given.list.settings;
    ShellState& s = given.shell;
    const FolderRoots r = roots_in_force(given.roots);
    const QString ed = p.edition_name;
    p.data_folder = join(join(r.documents, "My Scanner Data Files"), ed);
    s.recordings_folder = join(join(r.documents, "My Scanner Recordings"), ed);
    s.work_folder = join(join(r.app_data, "merrow"), ed);
    s.service_search_folder = join(s.work_folder, "ServiceSearch");
    s.sentinel_db_folder = join(r.common_app_data, "Uniden/BCDx36HP_Sentinel/Database");
    s.rr_work_folder = join(join(r.app_data, "merrowsoap"), ed);
    // The stamp alone can repeat when two sessions start in the same tenth of a second.
    p.temp_folder =
        join(s.work_folder,
             QStringLiteral("S%1_%2").arg(stamp).arg(QCoreApplication::applicationPid())) +
        u'/';
    s.session_stamp = stamp;
}

void create_folders(const ShellSessions& given) {
    ListSettings& p = given.list.settings;
    ShellState& s = given.shell;
    for (const QString& f : {p.data_folder, s.recordings_folder, s.work_folder})
        make_folder_tree(f);
    given.claim.lock = HeldFileLock(session_lock_path(p.temp_folder));
    make_folder_tree(p.temp_folder);
    if (QDir(s.service_search_folder).exists()) return;
    make_folder_tree(s.service_search_folder);
    const QString source = join(roots_in_force(given.roots).program_folder, "hpd files");
    QDirIterator it(source, QDir::Files);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = join(s.service_search_folder, it.fileName());
        QFile::remove(to);
        QFile::copy(from, to);
    }
}

void release_session_claim(SessionClaim& claim) {
    claim.lock.release_and_remove();
}

void remove_abandoned_session_folders(const ShellSessions& given) {
    const QString work = given.shell.work_folder;
    if (work.isEmpty()) return;
    const QString own = QDir::cleanPath(given.list.settings.temp_folder);
    const QDir folder(work);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = session_folder_name().match(name);
        const QString path = folder.filePath(name);
        if (!m.hasMatch() || QDir::cleanPath(path) == own) continue;
        const QString lock = session_lock_path(path);
        // A folder of a session that took no lock is told by its process's number.
        const LockOwner owner = file_lock_owner(lock);
        const bool gone =
            owner == LockOwner::Gone ||
            (owner == LockOwner::NoFile && !process_running(m.captured(1).toLongLong()));
        if (!gone) continue;
        delete_folder_tree(path);
        QFile::remove(lock);
    }
}
