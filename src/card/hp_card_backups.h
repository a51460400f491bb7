#pragma once
// The other edition's card kept elsewhere: the five backups of its lists, audio and drive,
// and the list files of its list folder that no row of the card list names taken into it.
// Without a widget: the window asks, shows and copies with what these give.

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One backup: the question asked first, what is copied where, and what the user is told after
// it, with the target.
struct HpBackup {
    QString question;
    QString source;
    QString into;
    QString done;
    bool recursive = false;  // sub-folders too
    // The copy goes onto the card itself: a file that cannot be copied there means the card
    // is full, and the copy stops.
    bool on_card = false;
    // The wait cursor is shown while it runs; the audio backup runs without it.
    bool busy_cursor = true;
};

// "Backup Fav.Lists on SD card" (0), "Backup Your Fav.Lists to PC" (1), "Copy Favs from HP1
// to PC" (2), "Backup Audio Files to PC" (3), "Backup HP1 Drive" (4), stamped with now;
// nothing for another index.
std::optional<HpBackup> hp_backup(int index, const QString& card_folder, const QString& data_folder,
                                  const QDateTime& now);

// A list file of the card taken into the card list: its number, name and file.
struct AdoptedListFile {
    int number = 0;
    QString name;
    QString file;
    bool copied = false;  // written to the number's file, the found one left as it is
};
struct OrphanAdoption {
    QStringList files;  // the list folder's list files, by name
    QList<AdoptedListFile> adopted;
    QStringList failures;  // each file not taken in, with why
};
// Takes in every list file of list_folder that no name of named (the card list's files)
// names: a numbered file whose number no row holds (row_has) under that number, any other
// under the first number not taken, copied to that number's file, since every row must name
// a file of its own number. The numbers taken in count as held and taken for the files after.
OrphanAdoption adopt_orphan_files(const QString& list_folder, QSet<QString> named,
                                  const std::function<bool(int)>& row_has,
                                  const std::function<bool(int)>& taken);
