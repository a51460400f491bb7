#include "listfiles/list_guard.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "listfiles/fav_lists.h"
#include "listfiles/list_file_state.h"
#include "platform/prompter.h"
#include "store/list_tables.h"
#include "store/store_state.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QString kFileInUse = QStringLiteral("Error, this filename is already in use in browser!");

QString list_name(const ListTables& t, int list) {
    const QString name = t.fav(list, fav_column::kListName);
    return name.isEmpty() ? t.fav(list, fav_column::kFileName) : name;
}

// One key for every spelling of a file's path.
QString stamp_key(const QString& path) {
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
}

QString incomplete(const ListTables& lists, const SystemTable& systems, const ListWriteChoice& c) {
    if (c.sys_no > 0)
        return incomplete_system_text(lists, c.sys_no, systems.get(c.sys_no, SystemTable::kName));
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
    if (changed_on_disk(files, c.path))
        found << GuardFinding{Kind::Ask, changed_on_disk_question(c.path)};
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
    FileStamp s;
    const QFileInfo fi(path);
    if (!fi.exists()) return s;
    s.size = fi.size();
    s.modified_ms = fi.lastModified().toMSecsSinceEpoch();
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        s.identity = (quint64(st.st_dev) << 32) ^ quint64(st.st_ino);
#endif
    return s;
}

void remember_file(ListFileState& files, const QString& path) {
    if (path.isEmpty()) return;
    const FileStamp s = file_stamp(path);
    if (s.size < 0)
        files.stamps.remove(stamp_key(path));
    else
        files.stamps.insert(stamp_key(path), s);
}

bool changed_on_disk(const ListFileState& files, const QString& path) {
    if (path.isEmpty()) return false;
    const auto kept = files.stamps.constFind(stamp_key(path));
    return kept != files.stamps.constEnd() && changed_since(*kept, path);
}

bool changed_since(const FileStamp& kept, const QString& path) {
    const FileStamp now = file_stamp(path);
    return now.size >= 0 && now != kept;
}
