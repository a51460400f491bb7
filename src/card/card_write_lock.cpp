#include "card/card_write_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "card/card_index.h"
#include "card/card_reading.h"
#include "core/file_names.h"
#include "listfiles/hpd_writer.h"
#include "platform/file_lock.h"
#include "platform/text_file.h"

CardWriteLock::CardWriteLock(bool& held_here, const QString& list_folder, int wait_ms,
                             const std::function<void()>& while_waiting) {
    if (held_here || list_folder.isEmpty()) return;
    lock_ = std::make_unique<FileLock>(list_folder, wait_ms, while_waiting);
    if (lock_->timed_out()) {
        lock_.reset();
        refused_ = true;
        return;
    }
    held_here = true;
    held_here_ = &held_here;
}

CardWriteLock::CardWriteLock(bool& held_here, const QString& list_folder,
                             const std::function<void()>& while_waiting)
    : CardWriteLock(held_here, list_folder, list_lock_wait_ms(), while_waiting) {}

CardWriteLock CardWriteLock::try_now(bool& held_here, const QString& list_folder) {
    CardWriteLock lock(held_here, list_folder, 0, {});
    if (!lock.held_here_ && held_here) lock.refused_ = true;
    return lock;
}

CardWriteLock::~CardWriteLock() {
    if (held_here_) *held_here_ = false;
}

CardWriteLock::CardWriteLock(CardWriteLock&& other) noexcept
    : held_here_(other.held_here_), lock_(std::move(other.lock_)), refused_(other.refused_) {
    other.held_here_ = nullptr;
}

SaveLock card_save_lock(bool& held_here, FileMenuSaves& saves, const QString& path,
                        const std::function<void(const QString& status)>& while_waiting) {
    const QString folder = QFileInfo(path).absolutePath();
    if (held_here || QFileInfo(folder).fileName().compare(QStringLiteral("favorites_lists"),
                                                          Qt::CaseInsensitive) != 0)
        return {};
    std::function<void()> waiting;
    if (while_waiting)
        waiting = [while_waiting, text = card_wait_text(folder)] { while_waiting(text); };
    CardWriteLock lock(held_here, folder, waiting);
    if (lock.refused()) return {{}, folder};
    // The save is done when its lock goes: what it wrote is noted then, still under the lock.
    return {std::shared_ptr<CardWriteLock>(
                new CardWriteLock(std::move(lock)),
                [&saves, path, before = card_file_stamp(path)](CardWriteLock* held) {
                    note_file_menu_save(saves, path, before);
                    delete held;
                }),
            {}};
}

QString card_wait_text(const QString& list_folder) {
    return QStringLiteral("Waiting for another program to finish writing the card \"%1\"...")
        .arg(QDir::toNativeSeparators(list_folder));
}

QString card_busy_text(const QString& list_folder) {
    return QStringLiteral(
               "The card \"%1\" is being written by another program.\rNothing was written: "
               "the card's lists and its index are as that program leaves them. Write again "
               "once it is done.")
        .arg(QDir::toNativeSeparators(list_folder));
}

ListFileClaim claim_list_file(const QString& path, QString* error) {
    QFile f(path);
    // Made only where no file holds the name (O_EXCL), on every file system a card has.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return ListFileClaim::Claimed;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) return ListFileClaim::Taken;
    if (error) *error = f.errorString();
    return ListFileClaim::Failed;
}

void release_list_file_claim(const QString& path) {
    const QFileInfo fi(path);
    if (fi.isFile() && !fi.isSymLink() && fi.size() == 0) QFile::remove(path);
}

namespace {

// The file a staged name "<file>.<tag>.saving" (or a temporary "<file>.<word>" of QSaveFile,
// which wrote the card's index before) is staged for; "" for a name of neither form.
QString staged_for(const QString& entry, const QSet<QString>& kept_names) {
    if (entry.endsWith(QStringLiteral(".saving"))) {
        const QString staged = entry.chopped(7);
        const qsizetype dot = staged.lastIndexOf(u'.');
        return dot > 0 ? staged.left(dot) : QString();
    }
    const qsizetype dot = entry.lastIndexOf(u'.');
    if (dot <= 0 || entry.size() - dot - 1 != 6) return QString();
    const QString base = entry.left(dot);
    return kept_names.contains(base.toLower()) ? base : QString();
}

// The files of the save a staged file of base belongs to, in the order it put them in place.
QStringList save_of(const QDir& dir, const QString& base, const QStringList& entries) {
    if (has_extension(base, u"hpi"))
        for (const QString& entry : entries)
            if (has_list_extension(entry) && list_file_paths(entry).companion == base)
                return {dir.filePath(entry), dir.filePath(base)};
    return {dir.filePath(base)};
}

}  // namespace

QStringList clear_cut_card_writes(const QString& folder, const QStringList& named,
                                  const std::function<bool(const QString&)>& is_list_file) {
    QStringList removed;
    if (folder.isEmpty()) return removed;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The files the card windows write whole through QSaveFile's temporary names before.
    const QSet<QString> kept_names{QStringLiteral("f_list.cfg"), QStringLiteral("profile.cfg"),
                                   QStringLiteral("favorites_lists.config")};
    QSet<QString> places;
    for (const QString& entry : entries) {
        const QString base = staged_for(entry, kept_names);
        if (base.isEmpty()) continue;
        if (entry.endsWith(QStringLiteral(".saving"))) {
            places.insert(base);
        } else if (QFile::remove(dir.filePath(entry))) {
            removed << entry;
        }
    }
    // A card's own writes put one file in place at a time, so their staged file was never put
    // in place; a list's settings file, which a save of the list onto the card stages after
    // the list, is finished with that list. finish_cut_saves keeps what a running write holds.
    for (const QString& base : places) finish_cut_saves(save_of(dir, base, entries));
    for (const QString& entry : entries)
        if (entry.endsWith(QStringLiteral(".saving")) && places.contains(staged_for(entry, {})) &&
            !QFileInfo::exists(dir.filePath(entry)))
            removed << entry;
    QSet<QString> indexed;
    for (const QString& file : named) indexed.insert(file.toLower());
    if (is_list_file)
        for (const QString& entry : entries) {
            const QFileInfo fi(dir.filePath(entry));
            if (!is_list_file(entry) || indexed.contains(entry.toLower()) || fi.isSymLink() ||
                fi.size() != 0)
                continue;
            if (QFile::remove(fi.filePath())) removed << entry;
        }
    if (!removed.isEmpty()) sync_folder(folder);
    removed.sort();
    return removed;
}

QString cut_writes_cleared_text(const QStringList& removed) {
    if (removed.isEmpty()) return QString();
    return QStringLiteral(" What a write cut short left on the card was finished or removed: ") +
           removed.join(QStringLiteral(", ")) + u'.';
}
