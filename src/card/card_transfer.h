#pragma once
// The open lists as the card window offers them for upload, the name a list is written
// under, and the entry a list read from the card gets.

#include <QList>
#include <QString>
#include <QStringList>

#include "card/card_index.h"

struct ListTables;

// One open list as the upload list offers it.
struct UploadListRow {
    int number = 0;  // the entry of fav_list_table, 0 to 99
    QString key;     // "x" and the number
    QString name;
    QString file;
    QString monitor;   // "On", or "" for a list whose monitor is off (see index_monitor)
    QString location;  // "On", "Off", or "" while the entry has no setting
    QString quick_key;
    QString number_tag;
    StartupKeys startup_keys;
    QuickKeyFlags quick_keys;
    QString card_path;  // the list's file on the card, once written there
    // Why the list must not be written to the card (its read left systems out); "" if whole.
    QString incomplete;
};

// Entry 0 (systems of no list) is offered as "Unsaved Systems" when the browser shows any.
void mark_unsaved_systems_entry(ListTables& t, int systems_of_no_list);
// One row per entry 0 to 99 in use.
QList<UploadListRow> build_upload_rows(const ListTables& t);

// The card list's row an upload row gives its list written to the card as file (under the
// list number, at path): the upload row's settings, with the monitor as the index writes it.
CardListRow card_row_of_upload(const ListTables& t, const UploadListRow& upload, int number,
                               const QString& file, const QString& path);

// Why the card's list file card_path must not be replaced: an open list read from it left
// systems out. "" when no open list read from that file is incomplete.
QString incomplete_card_file(const ListTables& t, const QString& card_path);

// The monitor value the index gets for an upload row showing shown: the upload list leaves
// "Monitor:" empty for a list whose monitor is off, which the index would read as on.
QString index_monitor(const ListTables& t, int entry, const QString& shown);

// The name an open list is written under: its name, else its file name, else "New System",
// without a final ".hpd" (in any letter case): "County v1.2.hpd" is "County v1.2".
QString upload_list_name(const QString& name, const QString& file);

// The entry of a list read from the card file card_path: in use, no file on this computer,
// name and settings from the card list row.
void set_card_entry(ListTables& t, int n, const CardListRow& row, const QString& card_path);
