#pragma once
// One state file of the Sentinel database held as keyed records: every record of the file,
// in file order, under a key that names its system and its place in that system, so that all
// records of a system can be picked out and imported together. The file is read, never
// written.
//
// The records are TAB-separated lines whose first field is the tag. Each line is kept in its
// comma form: the TABs and the file's own commas trade places (core/csv_fields.h). A record
// belongs to the system record before it; groups own the channels after them, sites the band
// plans and frequencies after them.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text_file.h"

enum class SentinelKind : quint8 {
    Filler,       // "DUMM-" n: headers, and area records and P25 band plans before any system
    ConvSystem,   // "SYSC-" s
    TrunkSystem,  // "SYST-" s
    ConvGroup,    // "CGRP-" s "-" g
    ConvChannel,  // "FREQ-" s "-" g "-" c
    TrunkGroup,   // "TGRP-" s "-" g
    Talkgroup,    // "TGID-" s "-" g "-" c
    Site,         // "SITE-" s "-" t
    FleetMap,     // "FMAP-" s "-" t
    MotBandPlan,  // "BPMT-" s "-" t
    SiteFreq,     // "TFRE-" s "-" t "-" f
    P25BandPlan,  // "BPP2-" s "-" t
    Area,         // "AREA-" s "-" n: "AreaState", "AreaCounty", "Rectangle" of a system
    Other,        // "OTHR-" s "-" n: a record of another tag in a system ("UnitIds", ...)
};

// A record's key as numbers; its text is made only where it is shown.
struct SentinelKey {
    SentinelKind kind = SentinelKind::Filler;
    int system = 0;  // -1 before the first system record
    int first = 0;   // group, site or area number; the filler number of a filler record
    int second = 0;  // channel or site-frequency number

    // "FREQ-0000-0001-0001", "DUMM-00001": numbers with at least four digits, the filler
    // number with at least five.
    QString text() const;
    bool belongs_to_system() const { return kind != SentinelKind::Filler && system >= 0; }
    friend bool operator==(const SentinelKey&, const SentinelKey&) = default;
};
size_t qHash(const SentinelKey& key, size_t seed = 0) noexcept;

struct SentinelRecord {
    SentinelKey key;
    QString line;  // comma form
    bool marked = false;
};

// An entry of the conventional or the trunked system list.
struct SentinelSystem {
    int number = 0;  // the system's number in its file, counted from 0
    bool trunked = false;
    QString name;  // without one leading and one trailing double quote
    QString type;  // trunked systems: "Motorola", "Edacs", ...

    // "SYSC-0000" / "SYST-0000".
    QString key_text() const;
    // The name; a trunked system's as name " / " type.
    QString text() const;
};

// Whether a record is one of a system's "AreaState" / "AreaCounty" records. They tie the system
// to the database's own state and county numbers, which the database reads for its location
// searches and no list has a use for: an import leaves them out. A "Rectangle" is the area a
// department or site of the "Rectangles" location type covers, and a "BandPlan_P25" a P25 site's
// channel plan; both go with their system.
bool is_area_record(const SentinelRecord& record);

// What a state file's record lacks when it has fewer fields than a whole record of its kind,
// fields the program does not model included ("C-Freq record of 6 fields, 18 expected"); ""
// for a whole record. A last record that lacks fields
// and its line end was cut by an interrupted copy.
QString short_state_record(QByteArrayView line);

// Walks the lines of a state file's bytes in order, numbered from 1: visit(line, number, cut)
// with cut what a last line lacks when the file ends inside it, cut short by an interrupted
// copy (short_state_record of a last line without its line end), and "" for every other line.
// visit returns false to stop.
template <typename Visit>
void walk_state_lines(QByteArrayView bytes, Visit&& visit) {
    const bool ends_open = !bytes.endsWith('\n') && !bytes.endsWith('\r');
    ByteLineReader reader(bytes);
    // One line ahead: the last record is known as such before it is taken.
    QByteArrayView ahead;
    bool more = reader.next(ahead);
    int number = 0;
    while (more) {
        const QByteArrayView line = ahead;
        more = reader.next(ahead);
        ++number;
        if (!visit(line, number, !more && ends_open ? short_state_record(line) : QString())) return;
    }
}

// The message naming a state file's cut record, left out of what is read from the file
// ("... line 24, C-Freq record of 6 fields, 18 expected.").
QString cut_record_message(int line, const QString& issue);

// The last record of a state file, cut short by an interrupted copy: it is not kept.
struct SentinelCutRecord {
    SentinelKey key;  // the key it would have had
    int line = 0;     // counted from 1
    QString issue;    // as short_state_record gives it
};

class SentinelStore {
  public:
    // Reads a state file, replacing what the store held. False when the file cannot be read;
    // the store is then empty. A file far larger than a state's file (card_files.h) is not
    // read, and the store keeps what it held: refused() says so.
    bool open_file(const QString& path);
    // Why the last open_file did not read a file that is there; "" when it did.
    const QString& refused() const { return refused_; }
    // That the file the last open_file read holds no system at all, naming it; "" otherwise.
    const QString& no_record() const { return no_record_; }
    // The same over a file's bytes.
    void read_bytes(const QByteArray& bytes);
    void clear();

    // Every kept record in file order; no two share a key.
    const std::vector<SentinelRecord>& records() const { return records_; }
    const std::vector<SentinelSystem>& conventional() const { return conventional_; }
    const std::vector<SentinelSystem>& trunked() const { return trunked_; }
    // The record of a key; nullptr when none is kept.
    const SentinelRecord* find(const SentinelKey& key) const;
    // The file's last record when it was cut short and left out.
    const std::optional<SentinelCutRecord>& cut_record() const { return cut_; }

    void clear_marks();
    // Marks every record of the system of that number, headers, fillers and area records
    // aside.
    void select_system(int number);
    // Marks what a list needs of the channels and talkgroups of these keys (ConvChannel and
    // Talkgroup keys; others are passed over): each one's system record and the system's
    // records outside its departments (sites with their frequencies, band plans and fleet
    // maps, rectangles, unit IDs), the departments that hold them with their own rectangles,
    // and the channels and talkgroups themselves; none of their systems' other departments,
    // channels or talkgroups, and no area record.
    void select_records(const std::vector<SentinelKey>& items);

  private:
    bool add(const SentinelKey& key, QString line);

    std::vector<SentinelRecord> records_;
    // Where each system's records lie in records_, by system number: a system's records
    // follow its system record up to the next one.
    std::vector<std::pair<qsizetype, qsizetype>> spans_;
    QHash<SentinelKey, qsizetype> index_;  // key -> position in records_
    std::vector<SentinelSystem> conventional_;
    std::vector<SentinelSystem> trunked_;
    std::optional<SentinelCutRecord> cut_;
    QString refused_;
    QString no_record_;
};
