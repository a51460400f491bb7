#pragma once
// The Sentinel database's index "HPDB.cfg": one "StateInfo" record per state, naming the
// state's number and name; the state's systems are in the state file "s_" followed by the
// number in six digits and ".hpd", beside the index in the database folder.

#include <QByteArrayView>
#include <QString>
#include <vector>

struct SentinelState {
    QString name;
    int number = 0;  // 0 to 999999
    // "Texas : s_000007.hpd"
    QString text() const;
};

// A county of the database: "CountyInfo" records of the index name each county's number, its
// state's number and its name. A system's "AreaCounty" records name its counties by number.
struct SentinelCounty {
    QString name;
    int number = 0;  // 0 to 999999
    int state = 0;   // the StateId of its state
};

// "s_000007.hpd"
QString state_file_name(int number);
// The state file of that number in the database folder, its name in any letter case.
QString state_file_path(const QString& db_folder, int number);

// What the database's windows tell of a state file that did not open: one HPDB.cfg lists but
// the folder does not hold ("State file not found: "), or one there that cannot be read, both
// with its path.
QString state_file_error_text(const QString& path);

// The states of an index file's bytes, in file order. A "StateInfo" record whose field 1 is
// not "StateId=" followed by a whole number 0 to 999999 is passed over, as are other lines.
std::vector<SentinelState> parse_state_list(QByteArrayView bytes);
// The counties of an index file's bytes, in file order: a "CountyInfo" record whose field 1 is
// "CountyId=" and field 2 "StateId=", each followed by a whole number 0 to 999999, and whose
// field 3 is the name; any other is passed over.
std::vector<SentinelCounty> parse_county_list(QByteArrayView bytes);

struct StateListRead {
    enum class Status {
        Ok,
        Missing,     // no "HPDB.cfg" in the folder, or no such folder
        Unreadable,  // there, but it cannot be read
    };
    Status status = Status::Ok;
    std::vector<SentinelState> states;
    std::vector<SentinelCounty> counties;
    QString refused;  // Unreadable: the file is far too large to be the database's (card_files.h)
};

// Reads "HPDB.cfg" of the database folder, its name in any letter case.
StateListRead read_state_list(const QString& db_folder);

// What a window says when db_folder holds no database: where it was looked for and how it gets
// there on this desktop (the database's files copied from the scanner's card), followed by
// other_way, the window's own way around it ("choose a state file with Browse").
QString missing_database_text(const QString& db_folder, const QString& other_way);
