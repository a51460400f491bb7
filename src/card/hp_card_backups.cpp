/*
 * Describes the HomePatrol backups and takes unlisted list files into numbered slots. hp_backup
 * copies nothing: it gives the question, paths and flags for a copy that the caller runs.
 * adopt_orphan_files does write to the list folder, but adds no rows itself; the caller gets the
 * adopted files and the failures and supplies the knowledge of existing rows through a set and two
 * predicates.
 */
#include "card/hp_card_backups.h"

#include <QDir>

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/card_transfer_step.h"
#include "card/hp_card.h"
#include "listfiles/config_index.h"
#include "platform/numbers.h"

// The results are filled by position, and the last three values are recursive, on_card and
// busy_cursor. Reordering the fields of HpBackup would swap these flags without a compile error.
std::optional<HpBackup> hp_backup(int index, const QString& card_folder, const QString& data_folder,
                                  const QDateTime& now) {
    const QString stamp = backup_stamp(now);
    const QString lists = favorites_folder(card_folder);
    const QDir data(data_folder);
    switch (index) {
        // The target lies inside the source folder, so this copy must stay non-recursive, or it
        // could walk into its own output.
        case 0:
            return HpBackup{QStringLiteral("Backup fav files on HP_1?"),
                            lists,
                            QDir(lists).filePath(QStringLiteral("backup") + stamp),
                            QStringLiteral("Backup saved under:"),
                            false,
                            true,
                            true};
        case 1:
            return HpBackup{QStringLiteral("Backup Favorite List from HP-1 to your PC?"),
                            lists,
                            data.filePath(QStringLiteral("favbackup") + stamp),
                            QStringLiteral("Backup saved under:"),
                            false,
                            false,
                            true};
        // This target has no stamp, so repeated copies go into the same folder, unlike the stamped
        // backups.
        case 2:
            return HpBackup{QStringLiteral("Copy Favorite List from HP-1 to your PC?"),
                            lists,
                            data.filePath(QStringLiteral("hp1_favorites")),
                            QStringLiteral("Copy saved under:"),
                            false,
                            false,
                            true};
        case 3:
            return HpBackup{QStringLiteral("Copy Audio files from HP-1 to your PC?"),
                            QDir(card_folder).filePath(QStringLiteral("AUDIO")),
                            data.filePath(QStringLiteral("hp1_audio_") + stamp),
                            QStringLiteral("Audio backup saved under:"),
                            true,
                            false,
                            false};
        // Takes the whole card folder with its sub-folders, including backups that case 0 left in
        // the list folder.
        case 4:
            return HpBackup{QStringLiteral("Backup HP1 to your PC? (Will take 1-2 minutes) "),
                            card_folder,
                            data.filePath(QStringLiteral("hp1backup_") + stamp),
                            QStringLiteral("Done, saved under: "),
                            true,
                            false,
                            true};
        default:
            return std::nullopt;
    }
}

// named is taken by value because it grows during the loop; the caller's set stays unchanged.
OrphanAdoption adopt_orphan_files(const QString& list_folder, QSet<QString> named,
                                  const std::function<bool(int)>& row_has,
                                  const std::function<bool(int)>& taken) {
    const QDir folder(list_folder);
    OrphanAdoption result;
    // Listed once before any copying, so files the loop creates are not visited. The name order
    // also decides which file gets a free number first.
    result.files = folder.entryList({QStringLiteral("*.hpd")}, QDir::Files, QDir::Name);
    QSet<int> adopted;
    for (const QString& file : result.files) {
        if (named.contains(file) || !is_bare_file_name(file)) continue;
        // A numbered file whose number is already held falls through to the other branch. If 12 is
        // held and 3 is the first free number, "favorites_000012.hpd" is copied to
        // "favorites_000003.hpd" and keeps its old file name as list name.
        const bool numbered = is_hp_numbered_list_file(file) &&
                              !row_has(hp_list_number_of_file(file)) &&
                              !adopted.contains(hp_list_number_of_file(file));
        int number = 0;
        QString name = file;
        if (numbered) {
            number = hp_list_number_of_file(file);
            name = QStringLiteral("Orphan ") + file.mid(10, 6);
        } else {
            // A number whose file is on the card is that file's, orphan or not.
            const auto free =
                free_list_number([&](int n) { return taken(n) || adopted.contains(n); });
            // The loop goes on, since a later numbered file may still fit under its own number.
            if (!free) {
                result.failures << file + QStringLiteral(": ") + kNoFreeNumber;
                continue;
            }
            number = *free;
        }
        const QString target =
            QStringLiteral("favorites_") + pad_number(number, 6) + QStringLiteral(".hpd");
        // A file adopted under its own number normally yields its own name as target, so nothing
        // is copied.
        const bool copy = target != file;
        if (copy) {
            const CardWriteResult copied =
                copy_card_file(folder.filePath(file), folder.filePath(target));
            // Leaving here keeps the number out of adopted, so this function does not hold it back
            // from the next file.
            if (!copied.ok) {
                result.failures << write_error_text(copied);
                continue;
            }
        }
        named.insert(target);
        adopted.insert(number);
        result.adopted << AdoptedListFile{number, name, target, copy};
    }
    return result;
}
