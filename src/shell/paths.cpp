#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include "core/file_helpers.h"
#include "core/program.h"
#include "shell/shell_state.h"

namespace {

struct RootOverride {
    FolderRoots roots;
};

RootOverride& override_roots() {
    return program_state<RootOverride>();
}

QString join(const QString& a, const QString& b) {
    return QDir(a).filePath(b);
}

}  // namespace

FolderRoots folder_roots() {
    FolderRoots r = override_roots().roots;
    if (r.documents.isEmpty())
        r.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (r.app_data.isEmpty())
        r.app_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (r.common_app_data.isEmpty())
        r.common_app_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (r.program_folder.isEmpty()) r.program_folder = QCoreApplication::applicationDirPath();
    return r;
}

void set_folder_roots(const FolderRoots& roots) {
    override_roots().roots = roots;
}

void compute_folders(qint64 stamp) {
    Program& p = program();
    ShellState& s = shell();
    const FolderRoots r = folder_roots();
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

void create_folders() {
    Program& p = program();
    ShellState& s = shell();
    for (const QString& f : {p.data_folder, s.recordings_folder, s.work_folder, p.temp_folder})
        make_folder_tree(f);
    if (QDir(s.service_search_folder).exists()) return;
    make_folder_tree(s.service_search_folder);
    const QString source = join(folder_roots().program_folder, "hpd files");
    QDirIterator it(source, QDir::Files);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = join(s.service_search_folder, it.fileName());
        QFile::remove(to);
        QFile::copy(from, to);
    }
}
