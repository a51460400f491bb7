#include "listfiles/record_codec.h"

#include <span>

#include "core/value_text.h"
#include "listfiles/squelch_codes.h"
#include "listfiles/system_types.h"
#include "listfiles/value_maps.h"
#include "platform/numbers.h"

namespace {

using VM = ValueMap;

// One field kept in both forms: token file of the record, field internal of the program's
// line, the map between them and what an empty program value is written as (nullptr: the
// default service type).
struct FieldRule {
    int file;
    int internal;
    ValueMap map;
    const char* fallback;
};

constexpr FieldRule kConventional[] = {
    {1, 2, VM::Verbatim, ""},     {2, 3, VM::Verbatim, ""},      {3, 4, VM::Verbatim, ""},
    {4, 5, VM::OnOff, "Off"},     {5, 6, VM::Verbatim, ""},      {7, 13, VM::QuickKey, "Off"},
    {8, 14, VM::Verbatim, "Off"}, {9, 15, VM::Verbatim, "0"},    {10, 18, VM::OnOff, "Off"},
    {11, 19, VM::OnOff, "Off"},   {12, 20, VM::Verbatim, "400"}, {13, 21, VM::Verbatim, "Auto"},
    {14, 22, VM::Verbatim, "8"},
};

// The order of tokens 15 to 18 follows the maker's description (AGC, AGC, end code,
// priority); the program keeps priority in 16 and the end code in 17.
constexpr FieldRule kTrunk[] = {
    {1, 2, VM::Verbatim, ""},          {2, 3, VM::Verbatim, ""},
    {3, 4, VM::Verbatim, ""},          {4, 5, VM::OnOff, "Off"},
    {5, 6, VM::Verbatim, ""},          {7, 8, VM::OnOff, "Off"},
    {8, 9, VM::Verbatim, "Off"},       {9, 10, VM::Verbatim, "Auto"},
    {10, 11, VM::StatusBit, "Ignore"}, {11, 12, VM::SystemNac, "Srch"},
    {12, 13, VM::QuickKey, "Off"},     {13, 14, VM::Verbatim, "Off"},
    {14, 15, VM::Verbatim, "0"},       {15, 18, VM::OnOff, "Off"},
    {16, 19, VM::OnOff, "Off"},        {17, 17, VM::EndCode, "Analog"},
    {18, 16, VM::OnOff, "Off"},
};

constexpr FieldRule kSite[] = {
    {1, 2, VM::Verbatim, ""},         {2, 3, VM::Verbatim, ""},
    {3, 4, VM::Verbatim, ""},         {4, 5, VM::Verbatim, "Off"},
    {5, 6, VM::Latitude, "0.000000"}, {6, 7, VM::Longitude, "0.000000"},
    {7, 8, VM::Verbatim, "0"},        {8, 9, VM::Verbatim, "AUTO"},
    {9, 10, VM::MotBand, "Standard"}, {10, 11, VM::EdacsBand, "Wide"},
    {11, 12, VM::Verbatim, "Circle"}, {12, 13, VM::OnOff, "Off"},
    {13, 14, VM::Verbatim, "400"},    {14, 15, VM::Verbatim, "Auto"},
    {15, 16, VM::Verbatim, "8"},      {16, 17, VM::QuickKey, "Off"},
    {17, 18, VM::Verbatim, "Srch"},   {18, 19, VM::Verbatim, "Global"},
};

// Token 10 (the filter) exists for C-Groups only.
constexpr FieldRule kGroup[] = {
    {1, 2, VM::Verbatim, ""},         {2, 3, VM::Verbatim, ""},
    {3, 4, VM::Verbatim, "Group"},    {4, 5, VM::Verbatim, "Off"},
    {5, 6, VM::Latitude, "0.000000"}, {6, 7, VM::Longitude, "0.000000"},
    {7, 8, VM::Verbatim, "0.0"},      {8, 9, VM::Verbatim, "Circle"},
    {9, 10, VM::QuickKey, "Off"},     {10, 11, VM::Verbatim, "Global"},
};

constexpr FieldRule kSiteFreq[] = {
    {5, 1, VM::SiteFreq, ""},
    {6, 2, VM::Verbatim, "0"},
};

constexpr FieldRule kConvChannel[] = {
    {3, 2, VM::Verbatim, ""},       {4, 3, VM::Verbatim, "Off"},      {5, 1, VM::ChannelFreq, ""},
    {6, 4, VM::Verbatim, "AUTO"},   {8, 7, VM::ServiceType, nullptr}, {9, 8, VM::Verbatim, "Off"},
    {10, 9, VM::Verbatim, "2"},     {11, 10, VM::Verbatim, "0"},      {12, 11, VM::Verbatim, "Off"},
    {13, 12, VM::Verbatim, "Auto"}, {14, 13, VM::Verbatim, "Off"},    {15, 14, VM::Verbatim, "On"},
    {16, 15, VM::Verbatim, "Off"},  {17, 16, VM::Verbatim, "Off"},
};

constexpr FieldRule kTalkgroup[] = {
    {3, 2, VM::Verbatim, ""},      {4, 3, VM::Verbatim, "Off"},      {5, 1, VM::Verbatim, ""},
    {6, 4, VM::AudioType, "ALL"},  {7, 5, VM::ServiceType, nullptr}, {8, 6, VM::Verbatim, "2"},
    {9, 7, VM::Verbatim, "0"},     {10, 8, VM::Verbatim, "Off"},     {11, 9, VM::Verbatim, "Auto"},
    {12, 10, VM::Verbatim, "Off"}, {13, 11, VM::Verbatim, "On"},     {14, 12, VM::Verbatim, "Off"},
    {15, 13, VM::Verbatim, "Off"}, {16, 14, VM::Verbatim, "Any"},
};

constexpr FieldRule kUnitId[] = {
    {3, 2, VM::Verbatim, "No Tag"}, {4, 1, VM::Verbatim, ""},    {5, 3, VM::Verbatim, "Off"},
    {6, 4, VM::Verbatim, "Auto"},   {7, 5, VM::Verbatim, "Off"}, {8, 6, VM::Verbatim, "On"},
};

constexpr FieldRule kFleetMap[] = {
    {2, 1, VM::FleetBlock, "0"}, {3, 2, VM::FleetBlock, "0"}, {4, 3, VM::FleetBlock, "0"},
    {5, 4, VM::FleetBlock, "0"}, {6, 5, VM::FleetBlock, "0"}, {7, 6, VM::FleetBlock, "0"},
    {8, 7, VM::FleetBlock, "0"}, {9, 8, VM::FleetBlock, "0"},
};

// Lower and upper edge, step and offset of each of the six rows.
const std::vector<FieldRule>& band_plan_rules() {
    static const std::vector<FieldRule> rules = [] {
        std::vector<FieldRule> r;
        for (int row = 0; row < 6; ++row) {
            const int f = 2 + 4 * row;
            r.push_back({f, f, VM::BandEdge, ""});
            r.push_back({f + 1, f + 1, VM::BandEdge, ""});
            r.push_back({f + 2, f + 2, VM::BandStep, ""});
            r.push_back({f + 3, f + 3, VM::Verbatim, ""});
        }
        return r;
    }();
    return rules;
}

QStringList blank(int count, std::initializer_list<const char*> head) {
    QStringList out;
    out.reserve(count);
    for (const char* h : head) out << QString::fromLatin1(h);
    while (out.size() < count) out << QString();
    return out;
}

DecodedRecord decode(const QStringList& tokens, int field_count,
                     std::initializer_list<const char*> head, std::span<const FieldRule> rules,
                     int modelled_tokens) {
    DecodedRecord r{blank(field_count, head), {}};
    for (const FieldRule& rule : rules)
        r.fields[rule.internal] = read_value(rule.map, tokens.value(rule.file));
    if (tokens.size() > modelled_tokens) r.tail = tokens.mid(modelled_tokens);
    return r;
}

QStringList encode(const QStringList& fields, int token_count,
                   std::initializer_list<const char*> head, std::span<const FieldRule> rules) {
    QStringList tokens = blank(token_count, head);
    for (const FieldRule& rule : rules) {
        const QString v = fields.value(rule.internal);
        if (!v.isEmpty())
            tokens[rule.file] = write_value(rule.map, v);
        else
            tokens[rule.file] =
                rule.fallback ? QString::fromLatin1(rule.fallback) : default_service_number();
    }
    return tokens;
}

}  // namespace

QStringList split_list_line(const QString& line) {
    QStringList tokens = line.split(u'\t');
    for (QString& t : tokens) t.replace(u',', u';');
    return tokens;
}

QString join_list_line(const QStringList& tokens) {
    QString line = tokens.join(u'\t');
    line.replace(u';', u',');
    return line;
}

DecodedRecord decode_system(const QStringList& tokens, int list_no) {
    const bool conventional = tokens.value(0) == QStringLiteral("Conventional");
    DecodedRecord r = conventional
                          ? decode(tokens, 24, {"SIN"}, kConventional, modelled::kConventional)
                          : decode(tokens, 24, {"SIN"}, kTrunk, modelled::kTrunk);
    const QString type = tokens.value(6);
    r.fields[1] = conventional ? QStringLiteral("Conventional") : read_system_type(type).internal;
    r.fields[7] = type;
    r.fields[23] = pad_number(std::max(list_no, 0), 3);
    return r;
}

QStringList encode_system(const QStringList& sin) {
    const bool conventional = is_conventional_type(sin.value(1));
    QStringList t = conventional
                        ? encode(sin, modelled::kConventional, {"Conventional"}, kConventional)
                        : encode(sin, modelled::kTrunk, {"Trunk"}, kTrunk);
    t[6] = write_system_type(sin.value(1), sin.value(7));
    return t;
}

DecodedRecord decode_site(const QStringList& tokens) {
    return decode(tokens, 26, {"SIT", "Site"}, kSite, modelled::kSite);
}

QStringList encode_site(const QStringList& sif) {
    return encode(sif, modelled::kSite, {"Site"}, kSite);
}

DecodedRecord decode_band_plan(const QStringList& tokens) {
    return decode(tokens, 27, {"MCP", "type"}, band_plan_rules(), modelled::kBandPlan);
}

QStringList encode_band_plan(const QStringList& mcp) {
    return encode(mcp, modelled::kBandPlan, {"BandPlan_Mot"}, band_plan_rules());
}

DecodedRecord decode_site_freq(const QStringList& tokens, const QString& system_type) {
    DecodedRecord r = decode(tokens, 5, {"TFQ"}, kSiteFreq, modelled::kSiteFreq);
    const ColourRan cr = read_colour_ran(tokens.value(7), system_type);
    r.fields[3] = cr.colour_code;
    r.fields[4] = cr.ran;
    return r;
}

QStringList encode_site_freq(const QStringList& tfq, const QString& system_type) {
    QStringList t =
        encode(tfq, modelled::kSiteFreq, {"T-Freq", "TFreqId=0", "", "", "Off"}, kSiteFreq);
    t[7] = write_colour_ran({tfq.value(3), tfq.value(4)}, system_type);
    return t;
}

DecodedRecord decode_group(const QStringList& tokens) {
    const bool c_group = tokens.value(0) == QStringLiteral("C-Group");
    if (c_group) return decode(tokens, 12, {"GIN", "C-Group"}, kGroup, modelled::kCGroup);
    return decode(tokens, 12, {"TIN", "T-Group"}, std::span(kGroup).first(9), modelled::kTGroup);
}

QStringList encode_group(const QStringList& gin, bool conventional) {
    QStringList t = conventional
                        ? encode(gin, modelled::kCGroup, {"C-Group"}, kGroup)
                        : encode(gin, modelled::kTGroup, {"T-Group"}, std::span(kGroup).first(9));
    t[3] = limit_written_name(gin.value(4), QStringLiteral("Group"));
    return t;
}

DecodedRecord decode_conv_channel(const QStringList& tokens, int number) {
    DecodedRecord r = decode(tokens, 17, {}, kConvChannel, modelled::kConvChannel);
    r.fields[0] = QString::number(number);
    const Squelch sq = read_audio_option(tokens.value(7));
    r.fields[5] = sq.mode;
    r.fields[6] = sq.code;
    return r;
}

QStringList encode_conv_channel(const QStringList& line) {
    QStringList t = encode(line, modelled::kConvChannel, {"C-Freq"}, kConvChannel);
    t[3] = limit_written_name(line.value(2), QString());
    t[7] = write_audio_option({line.value(5), line.value(6)});
    return t;
}

DecodedRecord decode_talkgroup(const QStringList& tokens, int number) {
    DecodedRecord r = decode(tokens, 15, {}, kTalkgroup, modelled::kTalkgroup);
    r.fields[0] = QString::number(number);
    return r;
}

QStringList encode_talkgroup(const QStringList& line) {
    QStringList t = encode(line, modelled::kTalkgroup, {"TGID"}, kTalkgroup);
    t[3] = limit_written_name(line.value(2), QString());
    t[5] = clean_tgid(line.value(1));
    return t;
}

DecodedRecord decode_unit_id(const QStringList& tokens) {
    return decode(tokens, 7, {"UID"}, kUnitId, modelled::kUnitId);
}

QStringList encode_unit_id(const QStringList& uid) {
    QStringList t = encode(uid, modelled::kUnitId, {"UnitIds"}, kUnitId);
    t[3] = limit_written_name(uid.value(2), QStringLiteral("No Tag"));
    return t;
}

DecodedRecord decode_fleet_map(const QStringList& tokens) {
    return decode(tokens, 9, {"FMP"}, kFleetMap, modelled::kFleetMap);
}

QStringList encode_fleet_map(const QStringList& fmp) {
    return encode(fmp, modelled::kFleetMap, {"FleetMap"}, kFleetMap);
}
