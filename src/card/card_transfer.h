#pragma once
// The open lists as the card window offers them for upload, the name a list is written
// under, and the entry a list read from the card gets.

#include <QList>
#include <QString>
#include <QStringList>

#include "card/card_index.h"

struct ListTables;

// The upload list's columns: the first eight stand where the card list has them, since the
// list entry editor edits a row of either list.
namespace UploadColumn {
enum : int {
    kName = CardColumn::kName,
    kFile = CardColumn::kFile,
    kMonitor = CardColumn::kMonitor,
    kLocation = CardColumn::kLocation,
    kQuickKey = CardColumn::kQuickKey,
    kNumberTag = CardColumn::kNumberTag,
    kStartupKeys = CardColumn::kStartupKeys,
    kQuickKeys = CardColumn::kQuickKeys,
    kOriginalLocation = 9,
    kChanged = 10,
    kIndex = 11,
    kCount = 12,
};
}

struct UploadListRow {
    int number = 0;  // the entry of fav_list_table, 0 to 99
    QString key;     // "x" and the number
    // The texts of columns 0 to 11; column 0 is the number.
    QStringList columns = QStringList(UploadColumn::kCount, QString());
    // Why the list must not be written to the card (its read left systems out); "" if whole.
    QString incomplete;
};

// Entry 0 (systems of no list) is offered as "Unsaved Systems" when the browser shows any.
void mark_unsaved_systems_entry(ListTables& t, int systems_of_no_list);
// One row per entry 0 to 99 in use. An entry without quick-key flags gets all hundred on.
QList<UploadListRow> build_upload_rows(ListTables& t);

// Why the card's list file card_path must not be replaced: an open list read from it left
// systems out. "" when no open list read from that file is incomplete.
QString incomplete_card_file(const ListTables& t, const QString& card_path);

// The monitor value the index gets for an upload row showing shown: the upload list leaves
// "Monitor:" empty for a list whose monitor is off, which the index would read as on.
QString index_monitor(const ListTables& t, int entry, const QString& shown);

// The name an open list is written under: its name, else its file name, else "New System",
// with every ".hpd" removed.
QString upload_list_name(const QString& name, const QString& file);

// The entry of a list read from the card file card_path: in use, no file on this computer,
// name and settings from the card list row.
void set_card_entry(ListTables& t, int n, const CardListRow& row, const QString& card_path);
