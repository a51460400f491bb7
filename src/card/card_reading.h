#pragma once
// What a card window last read of the card: while the window is open another program, or the
// scanner itself, may write the same card, so every write first reads the card again and
// compares it with this.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "listfiles/list_file_state.h"

// The files of a card's list folder, by name in lower case: the card's file system may give
// any letter case to a name the window makes.
using CardFiles = QHash<QString, FileStamp>;

// With FileBytes::Hashed each stamp keeps a hash of the file's bytes, so that a write later
// asks about a file whose node alone changed only when its bytes did (changed_since).
enum class FileBytes { Unread, Hashed };
CardFiles card_folder_files(const QString& list_folder, FileBytes bytes = FileBytes::Unread);
// The stamp of one file of the list folder, its bytes hashed.
FileStamp card_file_stamp(const QString& path);
// This program's File menu saves of list files on a card (card_save_lock notes each, the
// card session keeps them): a card window that finds a list file changed since its reading
// tells the user whether that save or another program wrote it. A file counts as saved from
// the menu while it is as that save left it.
struct FileMenuSaves {
    QHash<QString, FileStamp> stamps;  // by the file's absolute path
};
void note_file_menu_save(FileMenuSaves& saves, const QString& path, const FileStamp& before);
bool saved_by_file_menu(const FileMenuSaves& saves, const QString& path);

// A file of that name, in any letter case, is in files.
bool card_file_there(const CardFiles& files, const QString& name);

struct CardReading {
    QSet<QString> keys;  // the index rows read, by key
    // The columns of each row read, by key: the base against which a row the window and the
    // card both still have is merged.
    QHash<QString, QStringList> columns;
    CardFiles files;  // the list folder as it was then
};

// The file of that name in the list folder is not what the reading saw: another file, changed,
// or there now and not then. A file that is gone is not changed: writing it loses nothing.
bool changed_since_reading(const CardReading& reading, const QString& list_folder,
                           const QString& name);

// How the rows a window shows meet the card's index now, both given by their keys in order.
struct CardRowMerge {
    QStringList dropped;     // shown rows the index has lost since the reading
    QList<qsizetype> added;  // positions in the index now of rows added since the reading
};
// Rows the user removed from the window (read, then not shown) stay out; rows the window added
// since (not read, shown) stay in. Without an index read now nothing is dropped.
CardRowMerge merge_card_rows(const CardReading& reading, const QStringList& shown,
                             const QStringList& now, bool index_read);

// A column of an index row that a merge compares, and how a question names it.
struct MergedColumn {
    int column = 0;
    QString label;
};

// How one row the window shows and the card's index still has meet, column by column against
// the reading: a column the window left as read takes the card's value; one the card left as
// read keeps the window's; one both changed, each to another value, is a conflict.
// The columns of one card's index rows: the one that names the list, and those merged.
struct IndexColumns {
    int name = 1;
    QList<MergedColumn> merged;
};

struct CardColumnMerge {
    QList<int> taken;      // columns that take the card's value
    QList<int> conflicts;  // columns both sides changed
};
CardColumnMerge merge_card_columns(const QStringList& read, const QStringList& shown,
                                   const QStringList& now, const QList<MergedColumn>& columns);
