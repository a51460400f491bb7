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

#include "listfiles/f_list_line.h"

struct CardListRow {
    QString key;  // "a-" and the list number in six digits
    // The texts of columns 0 to 12 (column 0 is empty).
    QStringList columns = QStringList(CardColumn::kCount, QString());
    QString column(int c) const { return columns.value(c); }
};

// A list line that got no row, and why.
struct PassedOverLine {
    QString file;
    QString reason;
};

struct CardIndex {
    bool opened = false;  // the index file could be read
    QList<CardListRow> rows;
    QList<PassedOverLine> passed_over;
};

// Paths below the scanner's folder, found regardless of letter case; "" for an empty card
// folder.
QString favorites_folder(const QString& card_folder);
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

// The row of one list line read from the card folder.
CardListRow card_list_row(const FListLine& line, const QString& card_folder);
// Reads the index: the first two lines are skipped; a list line is used when its tag is
// "F-List" or "F-1ist", its file name is a bare name of a file in "favorites_lists" and its
// list number has no row yet.
CardIndex read_card_index(const QString& card_folder);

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

// Writes lines as the index at path: the folder is created when missing, the file written
// aside and put in place, the folder synced.
CardWriteResult write_card_index(const QString& path, const QStringList& lines);
// Copies the index to "f_list.bac" the same way; a missing index means no backup (ok).
CardWriteResult backup_card_index(const QString& card_folder);
// Flushes the folder's entries to the card.
void sync_folder(const QString& folder);
