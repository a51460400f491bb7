/*
 * Detects what changed on the card between two looks at it, and sorts the differences for a merge.
 * Files are compared by stamps kept from the earlier look, index rows by their keys, and the
 * columns of one row by a three-way comparison of read, shown and present values. The functions
 * here only report; taking a value or asking about a conflict is left to the caller.
 */
#include "card/card_reading.h"

#include <QDir>
#include <QFileInfo>

#include "core/file_helpers.h"
#include "listfiles/list_guard.h"

namespace {

// Far beyond a list of a card's 999 systems; a file larger still is no list the window wrote,
// and is not read whole only to be hashed.
constexpr qsizetype kHashedFileBytes = qsizetype(64) * 1024 * 1024;

}  // namespace

FileStamp card_file_stamp(const QString& path) {
    return file_stamp_with_bytes(path, kHashedFileBytes);
}

void note_file_menu_save(FileMenuSaves& saves, const QString& path, const FileStamp& before) {
    // A save that wrote nothing leaves the file another program's, if it was.
    if (!changed_since(before, path)) return;
    // Stamped after the save, so that a later write by anyone else makes the file differ from it.
    // The absolute path is the key because saved_by_file_menu looks it up the same way.
    saves.stamps.insert(QFileInfo(path).absoluteFilePath(), card_file_stamp(path));
}

bool saved_by_file_menu(const FileMenuSaves& saves, const QString& path) {
    const auto kept = saves.stamps.constFind(QFileInfo(path).absoluteFilePath());
    return kept != saves.stamps.constEnd() && !changed_since(*kept, path);
}

CardFiles card_folder_files(const QString& list_folder, FileBytes bytes) {
    CardFiles files;
    if (list_folder.isEmpty()) return files;
    const QDir folder(list_folder);
    for (const QString& name :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        // Where two names differ only in letter case, the first in name order keeps the entry.
        if (files.contains(name.toLower())) continue;
        const QString path = folder.filePath(name);
        files.insert(name.toLower(),
                     bytes == FileBytes::Hashed ? card_file_stamp(path) : file_stamp(path));
    }
    return files;
}

bool card_file_there(const CardFiles& files, const QString& name) {
    return files.contains(name.toLower());
}

bool changed_since_reading(const CardReading& reading, const QString& list_folder,
                           const QString& name) {
    const QString path = find_entry_nocase(list_folder, name, EntryKind::File);
    const auto kept = reading.files.constFind(name.toLower());
    if (kept != reading.files.constEnd()) return changed_since(*kept, path);
    // The reading had no such file, so its mere presence now counts as a change; a negative size
    // means there is none.
    return file_stamp(path).size >= 0;
}

// Example: read 1, 2, 3; shown 1, 2, 4; now 1, 3, 5. Row 2 is dropped, and position 2 (row 5) is
// added. Row 3, which the user removed, and row 4, which the window added, are not reported. A key
// that is shown and in the index now, but was not read, is not reported either.
CardRowMerge merge_card_rows(const CardReading& reading, const QStringList& shown,
                             const QStringList& now, bool index_read) {
    CardRowMerge merge;
    const QSet<QString> now_keys(now.begin(), now.end());
    if (index_read)
        for (const QString& key : shown)
            if (reading.keys.contains(key) && !now_keys.contains(key)) merge.dropped << key;
    const QSet<QString> shown_keys(shown.begin(), shown.end());
    for (qsizetype i = 0; i < now.size(); ++i)
        if (!reading.keys.contains(now[i]) && !shown_keys.contains(now[i])) merge.added << i;
    return merge;
}

CardColumnMerge merge_card_columns(const QStringList& read, const QStringList& shown,
                                   const QStringList& now, const QList<MergedColumn>& columns) {
    CardColumnMerge merge;
    for (const MergedColumn& m : columns) {
        const int c = m.column;
        const QString card = now.value(c);
        const QString window = shown.value(c);
        // Nothing to do when both sides agree, even if both changed, or when only the window
        // changed. With "5" read and "9" on the card, a window still at "5" takes "9", and one at
        // "7" is a conflict. A missing column compares as empty.
        if (card == window || card == read.value(c)) continue;
        if (window == read.value(c))
            merge.taken << c;
        else
            merge.conflicts << c;
    }
    return merge;
}
