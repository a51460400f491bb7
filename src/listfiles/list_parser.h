#pragma once
// Parsing the bytes of a favorites-list file (".hpd": TAB-separated records, Windows-1252,
// CR LF, LF or a lone CR between lines) into its header values, its systems with their
// records in file order, the records kept verbatim and what cannot be loaded. Nothing else is
// touched: the reader, the card and the importers all start from the same parse, and
// apply_list (list_apply.h) puts a parsed list into the store.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "store/limits.h"

enum class ListRecordKind {
    TargetModel,
    FormatVersion,
    Conventional,
    Trunk,
    Site,
    BandPlan,  // "BandPlan_Mot"
    SiteFreq,  // "T-Freq"
    CGroup,
    TGroup,
    ConvChannel,  // "C-Freq"
    Talkgroup,    // "TGID"
    UnitId,       // "UnitIds"
    FleetMap,
    Other,  // a record the program does not model
};

ListRecordKind list_record_kind(QByteArrayView tag);

// The longest field and the longest record a list holds before the record is taken as
// damaged, in characters (a byte each in the file's code page): far beyond any limit of the
// format, whose longest texts are names of 64 characters, so that what a broken copy or
// another program made of a record is told rather than taking the window's time and memory.
namespace list_limits {
constexpr qsizetype kFieldCharacters = 4096;
constexpr qsizetype kRecordCharacters = 65536;
// The most bytes a file of that many such lines holds, each with its line end.
constexpr qsizetype file_bytes(qsizetype lines) {
    return lines * (kRecordCharacters + 2);
}
// The lines of a list index ("f_list.cfg": two headers and 999 lists) and of a profile (its
// header and 99 list paths), far beyond what the formats put there.
constexpr qsizetype kIndexLines = 1024;
constexpr qsizetype kProfileLines = 256;
}  // namespace list_limits
// Whether a record (a line without its line end) is past a limit of list_limits: the one
// rule the readers of the card's other files take too.
bool is_damaged_record(QByteArrayView record);

struct ListRecord {
    int line = 0;  // the file's line, counted from 1
    ListRecordKind kind = ListRecordKind::Other;
    // Past a limit of list_limits: loaded and kept in no form, and nothing that belongs to it.
    bool damaged = false;
    // The line's bytes without its line end, inside ParsedList::bytes. A list is held as the
    // bytes it was read from and decoded a record at a time where it is used, so a large
    // list costs no second copy of itself.
    QByteArrayView text;
    // The tokens in comma form (split_list_line), the tag first.
    QStringList tokens() const;
    qsizetype token_count() const { return std::count(text.begin(), text.end(), '\t') + 1; }
};

struct ParsedSystem {
    ListRecord record;          // the "Conventional" or "Trunk" record
    QList<ListRecord> records;  // every record up to the next system, headers aside
    bool conventional() const { return record.kind == ListRecordKind::Conventional; }
};

struct ListIssue {
    int line = 0;
    QString text;
};

struct ParsedList {
    // The header values; a later header record of a kind wins. Empty when there is none.
    QString target_model;
    QString format_version;
    QList<ListRecord> headers;  // "TargetModel" and "FormatVersion" records, wherever they stand
    QList<ListRecord> prefix;   // the records before the first system (kept for the list)
    QList<ListRecord> damaged_prefix;  // damaged records before the first system
    QList<ParsedSystem> systems;
    // The records kept verbatim, in file order: those before the first system, records of
    // kinds the program does not model, and modelled records without their owner (channels
    // before any department, a band plan or site frequency before any site, a second band
    // plan of a site or one of a site without a band plan of its own, unit IDs of a
    // conventional system, a second fleet map). A damaged record is never kept.
    QList<ListRecord> kept;
    // What cannot be loaded as it stands, in file order.
    QList<ListIssue> issues;
    int lines = 0;     // lines read
    QByteArray bytes;  // what was parsed (shared, not copied): the records' text
};

// Why records were not loaded, as the reader reports them.
namespace load_issue {
extern const QString kStoreFull;
extern const QString kNoSystemNumber;
extern const QString kTooManySites;
extern const QString kTooManyFreqs;
extern const QString kTooManyGroups;
extern const QString kTooManyUnitIds;
extern const QString kNoChannelFile;
extern const QString kHeaderInSystem;
extern const QString kFieldTooLong;
extern const QString kRecordTooLong;
// A damaged record's reason: kRecordTooLong or kFieldTooLong.
QString damaged_record(QByteArrayView record);
// A modelled record shorter than the program's model: the missing tokens come back as the
// scanner's defaults.
QString short_record(const QString& tag, qsizetype tokens, int modelled);
// The same of a tag in ASCII, as a tag the parser knows is.
QString short_record(QLatin1StringView tag, qsizetype tokens, int modelled);
}  // namespace load_issue

// What a record lacks when it has fewer tokens than the program models of its kind ("C-Freq
// record of 6 fields, 18 expected"); "" when it has them all or its kind is not modelled.
QString short_record_issue(QByteArrayView record);
// The same against a whole record of its kind, the fields the program does not model included
// ("Trunk record of 20 fields, 22 expected"): a record cut by an interrupted copy may lack only
// those.
QString partial_record_issue(QByteArrayView record);

// bytes must own its data (not QByteArray::fromRawData): the records view into it.
// last_group: the highest department number the store takes (list_settings().max_groups).
ParsedList parse_list(const QByteArray& bytes, int last_group = limits::kLastGroup);
