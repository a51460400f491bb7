#pragma once
// The card's list index "favorites_lists/f_list.cfg" below the scanner's folder, as the card
// window shows it: one CardListRow per list line whose list file is on the card. Writes are
// atomic (written aside, put in place in one step, the folder synced), so a failed write
// leaves the old index as it was.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "card/card_reading.h"
#include "listfiles/f_list_line.h"

struct CardListRow {
    QString key;  // "a-" and the list number in six digits
    // The texts of columns 0 to 12 (column 0 is empty) but those of the keys, which the window
    // shows from startup_keys and quick_keys.
    QStringList columns = QStringList(CardColumn::kCount, QString());
    StartupKeys startup_keys;
    QuickKeyFlags quick_keys;
    QString column(int c) const { return columns.value(c); }
};

// The row's texts as the card list shows them, the keys as "1"/"0" each.
QStringList shown_columns(const CardListRow& row);

// A list line that got no row, and why.
struct PassedOverLine {
    QString file;
    QString reason;
};

// A list line whose file is not on the card (yet: another program may write the index before
// the list), kept as read so that a rewrite of the index does not lose it.
struct WaitingIndexLine {
    QString key;   // the row its file would give
    QString text;  // the line as read
};

struct CardIndex {
    bool opened = false;  // the index file could be read
    QString refused;      // why an index file there was not read (far too large)
    QList<CardListRow> rows;
    QList<PassedOverLine> passed_over;
    QList<WaitingIndexLine> waiting;  // also among passed_over, as "missing"
};

// The lines of waiting whose key no row of keys has, for the index written after those rows:
// a list the window wrote since takes its line from its row.
QStringList waiting_lines(const QList<WaitingIndexLine>& waiting, const QStringList& keys);

// Paths below the scanner's folder, found regardless of letter case; "" for an empty card
// folder.
QString favorites_folder(const QString& card_folder);
// What a card write asks before it replaces a link that stands in the place of one of the
// card's files (the index, the profile, a list): the link may lead off the card and is never
// written through; on yes the card's own file takes the link's place.
QString card_link_question(const QString& path);
// The file of that bare name in "favorites_lists".
QString card_list_path(const QString& card_folder, const QString& file);
QString card_index_path(const QString& card_folder);
QString card_index_backup_path(const QString& card_folder);

// The text without TAB, CR and LF, fit for one field of an index line.
QString without_line_breaks(QString text);

// "a-" and the number in six digits.
QString card_list_key(int number);
// The list number a list file's name carries at characters 3 to 8; 0 when they are no number.
int list_number_of_file(const QString& file);
// "f_000" and the number in three digits and ".hpd".
QString new_list_file_name(int number);
// The smallest number 1 to last that taken refuses; nullopt when all are taken.
std::optional<int> free_list_number(const std::function<bool(int)>& taken, int last = 999);

// The list files of the folder that no index line names (named: every file a line names, in
// any letter case): those whose name is_list_file takes, in name order. A write cut short
// leaves such a file, which no list of the scanner reaches.
QStringList unindexed_list_files(const QString& list_folder, const QStringList& named,
                                 const std::function<bool(const QString&)>& is_list_file);
// "f_", six digits and ".hpd" in any letter case: the name of a list file the card's own
// programs make.
bool is_numbered_list_file(const QString& file);
// A row for a list file no index line names, under the name "Orphan " and its six digits,
// monitored, with the settings of a new list.
CardListRow orphan_row(const QString& file, const QString& card_folder);

// The row of one list line read from the card folder.
CardListRow card_list_row(const FListLine& line, const QString& card_folder);
// Reads the index: the first two lines are skipped; a list line is used when its tag is
// "F-List" or "F-1ist", its file name is a bare name of a file in "favorites_lists" and its
// list number has no row yet. A line naming a bare name of no file there is waiting. The index
// is read within the bounds of card_files.h: a damaged line is passed over, a file far too
// large is refused.
CardIndex read_card_index(const QString& card_folder);

// The columns of the index's own fields, as a merge with the card compares them.
IndexColumns card_index_columns();

// The tag list lines are written with.
QString index_tag(bool ubcdx36_folder, bool ubcd3600_model);
// A quick key fit for the index: a whole number 0 to 99, else "Off".
QString clean_quick_key(const QString& text);
// The index line of a row at position (counted from 1). Quick key and number tag are cleaned
// and stored back into the row; TAB, CR and LF are removed from every field.
QString format_f_list_line(CardListRow& row, int position, const QString& tag);
// The whole index: the two header lines and one line per row.
QStringList card_index_lines(QList<CardListRow>& rows, const QString& tag);

// What a write on the card did: on failure the file and the reason.
struct CardWriteResult {
    bool ok = true;
    QString file;
    QString reason;
};

// "Error: ", the file, " was not written: " and the reason: the status after a failed write.
QString write_error_text(const CardWriteResult& result);
// What the user is told of a list that did not reach the card: the list, its file on the card
// and why.
QString list_not_written_text(const QString& name, const QString& file, const QString& reason);
// The same for a save of one list, after which nothing on the card changed: the list, the
// file's whole path, why, and that the card's lists and index are as they were.
QString card_save_failure_text(const QString& name, const QString& path, const QString& reason);

// Writes lines as the index at path: the folder is created when missing, the file written
// aside and put in place, the folder synced.
CardWriteResult write_card_index(const QString& path, const QStringList& lines);
// Copies the index to "f_list.bac" the same way; a missing index means no backup (ok), and so
// does one far too large to be read (ok, reason says so).
CardWriteResult backup_card_index(const QString& card_folder);
// Flushes the folder's entries to the card.
void sync_folder(const QString& folder);
