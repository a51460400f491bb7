#pragma once
// The records of a favorites-list file and the program's record lines for them. A file line
// is TAB-separated tokens, the record tag first; the program keeps the same values as
// comma-separated fields with "," inside a value held as TAB (kValueComma, so a value keeps its
// "," and its ";" apart). Each codec here is a pure
// function between the two: decoding gives the program's fields and the tokens beyond those
// the program models (kept, so they are written back as they were); encoding gives every
// modelled token, with the scanner's default for a field the program left empty.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "listfiles/squelch_codes.h"
#include "listfiles/value_maps.h"

// A file line as tokens in the program's comma form: split at TAB, every "," held as TAB.
QStringList split_list_line(const QString& line);
// The file line of tokens: each token's held commas turned back to ",", joined by TAB, without
// a line end.
QString join_list_line(const QStringList& tokens);

// How many tokens of each record, tag included, the program models.
namespace modelled {
constexpr int kConventional = 15;
constexpr int kTrunk = 19;
constexpr int kSite = 19;
constexpr int kCGroup = 11;
constexpr int kTGroup = 10;
constexpr int kConvChannel = 18;
constexpr int kTalkgroup = 17;
constexpr int kSiteFreq = 8;
constexpr int kUnitId = 9;
constexpr int kFleetMap = 10;
constexpr int kBandPlan = 26;
}  // namespace modelled

// How many tokens a whole record of a kind has in the file, where that is more than the
// program models; the tokens past the modelled ones are kept in the record's tail.
namespace whole_record {
constexpr int kTrunk = 22;
}  // namespace whole_record

// Tokens of the file's records that the codec reads or writes outside its field tables.
namespace list_token {
constexpr int kTag = 0;
constexpr int kHeaderValue = 1;  // "TargetModel" and "FormatVersion": the model, the version
constexpr int kName = 3;         // system, department, channel and unit-ID names
constexpr int kTalkgroupId = 5;  // "TGID"
constexpr int kFrequency = 5;    // "C-Freq"
constexpr int kSystemType = 6;   // "Conventional" and "Trunk"
constexpr int kAudioOption = 7;  // "C-Freq": the squelch as one token
constexpr int kColourRan = 7;    // "T-Freq"
}  // namespace list_token

// One token of a record kind that the codec's table reads and writes: token file of the
// record, field internal of the program's line, the map between them and what an empty program
// value is written as (nullptr: the default service type). The tag, the system type and the
// packed values (audio option, colour code or RAN) are read and written beside the table.
struct ListFieldRule {
    int file;
    int internal;
    ValueMap map;
    const char* fallback;
};

// A record kind the program models: its tag, how many tokens of it (tag included) the program
// models, and its table. The list file's description in docs/ is checked against these.
struct ListRecordLayout {
    const char* tag;
    int tokens;
    std::span<const ListFieldRule> fields;
};
std::span<const ListRecordLayout> list_record_layouts();

struct DecodedRecord {
    QStringList fields;  // the program's record line (or channel line), split at its commas
    QStringList tail;    // the file's tokens beyond the modelled ones
};

// "Conventional" or "Trunk" -> "SIN" with the owning list in field 23 (three digits).
DecodedRecord decode_system(const QStringList& tokens, int list_no);
QStringList encode_system(const QStringList& sin);
// "Site" -> "SIT".
DecodedRecord decode_site(const QStringList& tokens);
QStringList encode_site(const QStringList& sif);
// Whether a site (its "SIT"/"SIF" fields) has a band plan of its own: the scanner reads one
// only for a site of the custom band type.
bool site_has_band_plan(const QStringList& sif);
// The same of a "Site" record's bytes (without its line end), as its decode_site fields give.
bool site_record_has_band_plan(QByteArrayView record);
// "BandPlan_Mot" -> "MCP".
DecodedRecord decode_band_plan(const QStringList& tokens);
QStringList encode_band_plan(const QStringList& mcp);
// "T-Freq" -> "TFQ"; the system type decides where "Srch" is kept.
DecodedRecord decode_site_freq(const QStringList& tokens, const QString& system_type);
QStringList encode_site_freq(const QStringList& tfq, const QString& system_type);
// "C-Group" -> "GIN", "T-Group" -> "TIN"; the writer's tag follows the system's type.
DecodedRecord decode_group(const QStringList& tokens);
QStringList encode_group(const QStringList& gin, bool conventional);
// "C-Freq" -> a channel line numbered number. A line without a service type is written with
// default_service, what default_service_number() gives.
DecodedRecord decode_conv_channel(const QStringList& tokens, int number);
QStringList encode_conv_channel(const QStringList& line, const QString& default_service);
// "TGID" -> a talkgroup line numbered number; its service type as a channel's.
DecodedRecord decode_talkgroup(const QStringList& tokens, int number);
QStringList encode_talkgroup(const QStringList& line, const QString& default_service);
// "UnitIds" -> "UID" (a unit ID of the system's unit-ID list).
DecodedRecord decode_unit_id(const QStringList& tokens);
QStringList encode_unit_id(const QStringList& uid);
// "FleetMap" -> "FMP".
DecodedRecord decode_fleet_map(const QStringList& tokens);
QStringList encode_fleet_map(const QStringList& fmp);

// The token of a file line in the program's comma form, decoded from the code page.
QString list_token_text(QByteArrayView token);
// Every token of a file line (without its line end) in that form, the tag first.
QStringList list_tokens(QByteArrayView line);
// Those tokens joined by commas, the program's record line of the file line, made in one string.
QString list_comma_line(QByteArrayView line);

// What a new channel (talkgroup) row shows in each field the writer fills when it is empty:
// the writer's own texts in the program's form ("Off", "AUTO", the default service type's
// name, "2", ...), each with its field of the department line.
std::vector<std::pair<int, QString>> new_row_defaults(bool talkgroup,
                                                      const QString& default_service);
// The same for a new unit ID, each with its field of the unit-ID line ("No Tag", "Off", ...).
std::vector<std::pair<int, QString>> new_unit_id_defaults();

// A department file's line of a "C-Freq" record (talkgroup false) or a "TGID" record, numbered
// number, appended to out without a line end: the same bytes as the fields of
// decode_conv_channel or decode_talkgroup joined by commas and encoded, made without a string
// of every token, since a large list is mostly channels. Gives the record's tail.
QStringList append_channel_line(QByteArray& out, QByteArrayView record, bool talkgroup, int number);
// The file record of a department file's line (conventional: a channel, else a talkgroup),
// with tail's tokens after the modelled ones, appended to out without a line end: the same
// bytes as encode_conv_channel or encode_talkgroup plus tail, joined by join_list_line and
// encoded. default_service is what default_service_number() gives. False, with nothing
// appended, for a row that writes as no record: no frequency or talkgroup, or one that writes
// as nothing. A channel whose squelch code the file has no form for (audio_option_form) is
// appended with an empty audio option and its squelch is given in no_form, when that is given.
bool append_channel_record(QByteArray& out, QByteArrayView line, bool conventional,
                           const QStringList& tail, const QString& default_service,
                           std::optional<Squelch>* no_form = nullptr);
