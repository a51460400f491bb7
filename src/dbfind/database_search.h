#pragma once
// A search over the whole Sentinel database of the card: every channel and talkgroup of every
// state file, found by frequency, talkgroup, name or place. The index behind it is built once
// per database and kept in the program's own data folder; a kept index whose stamps no longer
// match the database's files, or that is cut, damaged or of another version, is built anew.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One channel or talkgroup found in the database.
struct DatabaseHit {
    enum class Kind : quint8 { Channel, Talkgroup };
    Kind kind = Kind::Channel;
    int state = 0;        // the state's StateId: its file is state_file_path(db_folder, state)
    int system = 0;       // SentinelKey::system of its system in that file
    int group = 0;        // SentinelKey::first of its department (C-Group / T-Group)
    int item = 0;         // SentinelKey::second of the channel (C-Freq) / talkgroup (TGID)
    QString system_name;  // as SentinelSystem::text() gives it
    QString department;
    QString name;
    qint64 frequency = 0;  // Hz; channels (0 for talkgroups)
    qint64 tgid = -1;      // talkgroups (-1 for channels)
    QString mode;          // as the state file holds it ("FM", "NFM", "ALL", ...)
    QString tone;          // as the program shows a channel's tone ("TONE=C100.0"); "" none
    int service_type = 0;
    QString service;  // the service type's name
    QString state_name;
    QString county;  // the system's county names joined by ", "; "" when none
};

struct DatabaseQuery {
    enum class Kind : quint8 { Frequency, Talkgroup, Name, Place };
    Kind kind = Kind::Frequency;
    qint64 frequency = 0;  // Hz
    qint64 tolerance = 0;  // Hz either side
    qint64 tgid = -1;
    QString text;       // Name: the part of a name; Place: a state's or county's name
    bool near = false;  // Place: around the point, within the radius
    double latitude = 0;
    double longitude = 0;
    double radius_miles = 0;
};

// What the user typed for a kind of query: the query, or why it cannot be read, naming the
// forms the kind takes. The text is read as typed, never rewritten. A place near a point is
// typed as the point and the radius ("40.7128, -74.0060, 25"); a state's or county's name
// otherwise ("Harris, Texas": that state's county alone). A tolerance is typed in kHz; left
// empty it is half the channel step of the frequency's band, so that the neighbouring channels
// stay out.
struct QueryRead {
    std::optional<DatabaseQuery> query;
    QString error;
};
QueryRead read_database_query(DatabaseQuery::Kind kind, const QString& typed,
                              const QString& tolerance_typed);

struct DatabaseIndexData;

// An index shares its tables: a copy costs nothing, and any number of threads may search it
// at once.
class DatabaseIndex {
  public:
    DatabaseIndex();
    explicit DatabaseIndex(std::shared_ptr<const DatabaseIndexData> data);
    // Every match, at most limit, in database order (state, system, department, item).
    std::vector<DatabaseHit> search(const DatabaseQuery& query, int limit) const;
    int entries() const;
    QStringList state_names() const;  // for the state filter
    // The state files left out while building, each named with why ("s_000009.hpd: ...").
    const QStringList& skipped() const;
    // Why the database could not be indexed at all ("HPDB.cfg cannot be read: ..."); "" when
    // it was.
    const QString& error() const;
    // Whether the index was read from the kept file rather than built.
    bool from_kept_file() const;

  private:
    std::shared_ptr<const DatabaseIndexData> data_;
};

// The index of the database in db_folder: the kept one in index_path when every stamp
// (HPDB.cfg and each state file: size and time) still matches and the file is whole and of
// this version; else built anew (progress(done, total) between state files; it returns false
// to cancel, and then nullopt comes back) and kept in index_path for next time. An empty
// index_path keeps nothing. Runs on any thread; touches no widget.
std::optional<DatabaseIndex> open_database_index(
    const QString& db_folder, const QString& index_path,
    const std::function<bool(int done, int total)>& progress);

// Where the index of a database folder is kept, in the program's own data folder data_root.
QString database_index_path(const QString& data_root, const QString& db_folder);
