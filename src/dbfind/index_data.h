#pragma once
// The tables behind DatabaseIndex. The database's texts stay in one pool of the state files' own
// 8-bit bytes, each table row naming its texts by place and length, so that an index of half a
// million channels holds no string object per channel; a hit decodes its texts when it is made.
// Every row is whole numbers without padding, so the kept index file holds the tables as they
// lie in memory, and reading it back is a check of every number and a copy.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace dbindex {

// A text of the pool: its first byte and its length.
struct Text {
    quint32 at = 0;
    quint32 size = 0;
};

// Positions in millionths of a degree, ranges in thousandths of a mile.
struct Circle {
    qint32 latitude = 0;
    qint32 longitude = 0;
    qint32 range = 0;
    // 0 when the record gives no position (both coordinates 0).
    qint32 placed = 0;
};

struct State {
    qint32 number = 0;  // StateId
    Text name;
    quint32 system_begin = 0;
    quint32 system_end = 0;
    quint32 entry_begin = 0;
    quint32 entry_end = 0;
};

struct System {
    quint32 state = 0;   // row of states
    qint32 number = 0;   // the system's number in its state file
    qint32 trunked = 0;  // 1 for a "Trunk" system
    Text name;
    Text type;                 // a trunked system's type
    quint32 county_begin = 0;  // rows of system_counties
    quint32 county_end = 0;
    quint32 department_begin = 0;
    quint32 department_end = 0;
    quint32 site_begin = 0;
    quint32 site_end = 0;
    quint32 entry_begin = 0;
    quint32 entry_end = 0;
};

struct Department {
    quint32 system = 0;
    qint32 number = 0;  // the C-Group's or T-Group's number in its system
    Text name;
    Circle circle;
    quint32 entry_begin = 0;
    quint32 entry_end = 0;
};

struct Site {
    quint32 system = 0;
    Circle circle;
};

// A channel (value in Hz) or a talkgroup (value its ID).
struct Entry {
    qint64 value = 0;
    quint32 department = 0;
    qint32 number = 0;  // the C-Freq's or TGID's number in its department
    Text name;
    Text mode;              // a channel's mode, a talkgroup's audio type
    Text tone;              // a channel's tone; empty for a talkgroup
    quint32 talkgroup = 0;  // 1 for a talkgroup
    quint32 service_type = 0;
};

struct County {
    qint32 number = 0;  // CountyId
    qint32 state = 0;   // StateId
    Text name;
};

// What a file of the database looked like when the index was built: a stamp that no longer
// matches makes the kept index stale.
struct Stamp {
    qint32 state = 0;  // the StateId of a state file; -1 for HPDB.cfg
    qint32 reserved = 0;
    qint64 size = -1;     // -1: the file was not there
    qint64 modified = 0;  // milliseconds since the epoch, UTC
};

template <typename T>
inline constexpr bool kPlainRow =
    std::is_trivially_copyable_v<T>&& std::has_unique_object_representations_v<T>;
static_assert(kPlainRow<State> && kPlainRow<System> && kPlainRow<Department> && kPlainRow<Site> &&
              kPlainRow<Entry> && kPlainRow<County> && kPlainRow<Stamp>);

}  // namespace dbindex

struct DatabaseIndexData {
    // What is kept in the index file.
    QByteArray pool;
    std::vector<dbindex::State> states;
    std::vector<dbindex::System> systems;
    std::vector<qint32> system_counties;  // CountyIds
    std::vector<dbindex::Department> departments;
    std::vector<dbindex::Site> sites;
    std::vector<dbindex::Entry> entries;
    std::vector<dbindex::County> counties;
    std::vector<dbindex::Stamp> stamps;
    QStringList skipped;
    QString db_folder;

    // Made from the above after building or reading: entries by value, and the folded names
    // of entries, departments and systems, each followed by a line feed, with where each
    // begins.
    std::vector<quint32> by_frequency;
    std::vector<quint32> by_talkgroup;
    QByteArray folded_entries, folded_departments, folded_systems;
    std::vector<quint32> folded_entry_at, folded_department_at, folded_system_at;
    std::vector<QByteArray> folded_states, folded_counties;
    std::vector<std::pair<qint32, quint32>> county_by_number;  // CountyId, row, ordered

    QString error;
    bool from_kept_file = false;

    QByteArrayView text(dbindex::Text t) const { return QByteArrayView(pool).sliced(t.at, t.size); }
    QString decoded(dbindex::Text t) const;
    // Fills the tables made from the kept ones.
    void finish();
    // Whether every row's numbers lie inside the tables and the pool, and every span inside
    // its owner's: what a kept file read back must show before anything of it is used.
    bool consistent() const;
};

// The bytes of the kept index file of data, and the data of such bytes: nullopt for bytes
// that are cut, damaged, of another version or inconsistent.
QByteArray index_file_bytes(const DatabaseIndexData& data);
std::optional<DatabaseIndexData> read_index_file_bytes(QByteArrayView bytes);
// The kept file of a body of tables: the mark, the version and the body's checksum before it.
QByteArray sealed_index_file(QByteArrayView body);
