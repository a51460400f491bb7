#pragma once
// The other edition's memory card: the scanner's folder "HomePatrol" with its identity file
// "HomePatrol.info", its database settings "HPDB/HPDB.config" and the list index
// "favorites_lists/favorites_lists.config", five fields a list.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "card/card_index.h"

class SettingsStore;

// One list line of "favorites_lists.config".
struct HpFListLine {
    QString tag;
    QString name;
    QString file;
    QString location;
    QString monitor;
};

// The card list's columns.
namespace HpCardColumn {
enum : int {
    kName = 1,
    kFile = 2,
    kLocation = 3,
    kMonitor = 4,
    kIndex = 5,
    kCount = 6,
};
}

struct HpCardListRow {
    QString key;  // "a-" and the list number in six digits
    // The texts of columns 0 to 5; column 0 is "F-List".
    QStringList columns = QStringList(HpCardColumn::kCount, QString());
    QString column(int c) const { return columns.value(c); }
};

// The row's texts as the card list shows them.
inline QStringList shown_columns(const HpCardListRow& row) {
    return row.columns;
}

struct HpCardIndex {
    bool opened = false;
    QString refused;  // why an index file there was not read (far too large)
    int format = 1;   // 2 when the second line holds "2."
    QList<HpCardListRow> rows;
    QStringList passed_over;          // file names of list lines that got no row
    QList<WaitingIndexLine> waiting;  // list lines whose file is not on the card yet
};

// The list folder is favorites_folder (card_index.h), as on the other card.
QString hp_index_path(const QString& card_folder);
QString hp_index_backup_path(const QString& card_folder);
// "favorites_000" and the number in three digits and ".hpd".
QString hp_list_file_name(int number);
// The list number at characters 11 to 16 of a list file's name; 0 when they are no number.
int hp_list_number_of_file(const QString& file);

// "favorites_", six digits of a list number 1 or more and ".hpd": the name of a list file the
// scanner's own programs make.
bool is_hp_numbered_list_file(const QString& file);
// The row of such a file that no index line names: named "Orphan " and its six digits, its
// location control and monitor off.
HpCardListRow hp_orphan_row(const QString& file);

// A list line split at TAB only, so names keep their ","; a line of format 1 has no monitor
// field and reads as monitor "On". Missing fields read as empty.
HpFListLine parse_hp_f_list_line(const QString& line, int format);
// Reads the index: format from the second line; a list line is used when its tag is "F-List",
// its file name is a bare name of a file in "favorites_lists" and its number has no row yet.
// A line naming a bare name of no file there, under a list number, is waiting. Read within
// the bounds of card_files.h: a damaged line is passed over, a file far too large refused.
HpCardIndex read_hp_card_index(const QString& card_folder);
// The columns of the index's own fields, as a merge with the card compares them.
IndexColumns hp_index_columns();
// The index text: the two header lines, then one line per row with a name; location and
// monitor other than "On" are written "Off"; TAB, CR and LF are removed from every field.
QStringList hp_index_lines(const QList<HpCardListRow>& rows);

// What the identity line and the database settings tell.
struct HpIdentity {
    bool homepatrol = false;  // the third line names a HomePatrol
    bool hp2 = false;         // a HomePatrol-2
    QString firmware;         // field 3
    QString serial;           // field 2
};
HpIdentity parse_hp_identity(const QStringList& info_lines);
// Field 1 of the third line when it holds "DateModified", else "".
QString hpdb_date(const QStringList& config_lines);

// Month, day, four-digit year, "_", hours, minutes and seconds: 12312024_235959.
QString backup_stamp(const QDateTime& now);

// Finding the other edition's card among the card candidates. Every candidate's identity is
// read first (the format and model flags so set stay set); then the candidates are probed
// from the second on and the first last, and the first whose identity file opens is the card.
// The logs "drivetest.txt" (anew) and "version.txt" (appended) go to the data folder;
// firmware, serial number and database date are stored as settings of section "general".
struct HpDetection {
    bool found = false;
    QString card_folder;  // the volume root's "HomePatrol"
    QString card_drive;   // the volume root
    int card_file_format = 1;
    bool hp2_model = false;
    QString firmware;
    QString serial;
    QString dbase;  // the database date, "" when unknown
    QString status_text;
};

extern const QString kHpNotFound;

HpDetection detect_hp_card(SettingsStore& settings, const QStringList& candidates,
                           const QString& data_folder, int card_file_format);

// What one folder copy did.
struct CopyTreeResult {
    int copied = 0;
    int failed = 0;
    bool stopped = false;  // after_each asked to stop
};

// Copies the plain files of source into target (both created as needed), with sub-folders
// when recursive; links are neither followed nor copied. after_each gets every file's name
// and whether it was copied, and returns false to stop.
CopyTreeResult copy_tree(const QString& source, const QString& target, bool recursive,
                         const std::function<bool(const QString& name, bool ok)>& after_each);
