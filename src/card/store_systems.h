#pragma once
// The systems of the store as the system saver and the system remover list them, the run
// folder of a save and the file each saved system gets.

#include <QDateTime>
#include <QList>
#include <QString>

class NodeTree;

struct StoreSystemRow {
    QString name;         // field 4 of the system record, trimmed
    QString first_group;  // the name of its first department with a name
    QString type;         // field 1, as stored
    QString key;          // "SYS-" and the system number
};

// One row per top-level system of the store, in store order.
QList<StoreSystemRow> store_system_rows(const NodeTree& tree);

// Month, day and four-digit year, "_" and the time of day in hundred-thousandths of a day,
// halves rounded to the even neighbour: 12122026_25000 at 06:00 on 12 December 2026.
QString run_stamp(const QDateTime& now);
// The folder of one save run below base: "Saved" and the run stamp.
QString saved_run_folder(const QString& base, const QDateTime& now);
// The file name a system is saved under: its name made fit for a file name, or, when nothing
// of it is left, "System_" and its three-digit number; then ".hpd", the name cut to what one
// file name may hold.
QString saved_system_file_name(const QString& name, const QString& key);
