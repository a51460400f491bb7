#pragma once
// What Export > To CSV leaves out. The file holds the channels (or talkgroups) of a department
// and, for a whole system, each department's name: the system's own record, the departments'
// settings, the sites with their frequencies and band plans, the unit IDs, the fleet map and
// the records the program keeps as read have no place in it. The export's report names each
// kind of them once, with how many and which of their fields hold something, so nothing goes
// missing without a word.

#include <QString>
#include <QStringList>

struct ListTables;
struct StoreState;

// The lines of what a CSV file of system's departments (department < 0) or of one of its
// departments leaves out, one line per kind of record: "1 system: name, avoid, quick key,
// ...", "3 departments: avoid, location type, ...", "2 unit IDs", "4 records kept as read:
// AreaState, Rectangle", "the fields past those the program knows of: 1 system, 2 channels";
// none when the file holds it all. named: the keys of the departments whose names the file
// holds (a whole system's departments that have a row).
QStringList csv_export_omissions(const StoreState& store, int system, int department,
                                 const QStringList& named);

// The line of what Fav data (each favorites list's quick key, name, number tag and path)
// leaves out of the lists in use: "2 favorites lists: monitor, GPS location control, start-up
// keys, quick keys", naming the settings any of them holds other than a new list's; none when
// no list holds one.
QStringList fav_data_omissions(const ListTables& lists);

// The report of such lines: "Not written to the CSV file:" and the lines; "" for none.
QString csv_export_report(const QStringList& omissions);
