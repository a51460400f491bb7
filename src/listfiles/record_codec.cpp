/*
 * Translates records between the tokens of a list file and the field lines of the store, in both
 * directions, from one rule table per record kind. A rule pairs a file token with a store field, a
 * value map and the text written when the field is empty. The shared decode and encode walk those
 * rules; the public function of a kind then sets what no single rule can express, such as the
 * system type, the colour code and RAN, the squelch and the limited names. The channel and
 * talkgroup tables are derived at compile time from the grid columns, and list_record_layouts
 * hands out the same tables, so a changed rule alters reading, writing and layouts together.
 */
#include "listfiles/record_codec.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>

#include "core/csv_fields.h"
#include "core/value_text.h"
#include "listfiles/squelch_codes.h"
#include "listfiles/system_types.h"
#include "listfiles/value_maps.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "store/record_fields.h"
#include "vocabulary/department_columns.h"

namespace {

using VM = ValueMap;

using FieldRule = ListFieldRule;

namespace sy = system_field;
namespace si = site_field;
namespace gr = group_field;
namespace ch = channel_field;
namespace tg = talkgroup_field;
namespace ui = unit_id_field;
namespace sq = site_freq_field;
namespace fm = fleet_map_field;

// A rule reads: file token, store field, value map, fallback. The fallback is in the file's form,
// since encode writes it without passing it through the map; reading does not use it. Token 6 has
// no rule here or in kTrunk, so encode leaves it empty unless its caller fills it.
constexpr FieldRule kConventional[] = {
    {1, sy::kId, VM::Verbatim, ""},
    {2, sy::kParent, VM::Verbatim, ""},
    {3, sy::kName, VM::Verbatim, ""},
    {4, sy::kAvoid, VM::OnOff, "Off"},
    {5, sy::kLastChanged, VM::Verbatim, ""},
    {7, sy::kQuickKey, VM::QuickKey, "Off"},
    {8, sy::kNumberTag, VM::Verbatim, "Off"},
    {9, sy::kHoldTime, VM::Verbatim, "0"},
    {10, sy::kAnalogAgc, VM::OnOff, "Off"},
    {11, sy::kDigitalAgc, VM::OnOff, "Off"},
    {12, sy::kP25Waiting, VM::Verbatim, "400"},
    {13, sy::kP25Mode, VM::Verbatim, "Auto"},
    {14, sy::kP25Level, VM::Verbatim, "8"},
};

// The order of tokens 15 to 18 follows the maker's description (AGC, AGC, end code,
// priority); the program keeps priority before the end code.
constexpr FieldRule kTrunk[] = {
    {1, sy::kId, VM::Verbatim, ""},
    {2, sy::kParent, VM::Verbatim, ""},
    {3, sy::kName, VM::Verbatim, ""},
    {4, sy::kAvoid, VM::OnOff, "Off"},
    {5, sy::kLastChanged, VM::Verbatim, ""},
    {7, sy::kIdSearch, VM::OnOff, "Off"},
    {8, sy::kAlertTone, VM::Verbatim, "Off"},
    {9, sy::kAlertLevel, VM::Verbatim, "Auto"},
    {10, sy::kStatusBit, VM::StatusBit, "Ignore"},
    {11, sy::kNac, VM::SystemNac, "Srch"},
    {12, sy::kQuickKey, VM::QuickKey, "Off"},
    {13, sy::kNumberTag, VM::Verbatim, "Off"},
    {14, sy::kHoldTime, VM::Verbatim, "0"},
    {15, sy::kAnalogAgc, VM::OnOff, "Off"},
    {16, sy::kDigitalAgc, VM::OnOff, "Off"},
    {17, sy::kEndCode, VM::EndCode, "Analog"},
    {18, sy::kPriorityScan, VM::OnOff, "Off"},
};

// The avoid token is copied as it stands here and in kGroup, while the system tables pass it
// through OnOff. The kMotBand rule also tells site_record_has_band_plan which token to look up, so
// moving it here is enough for both.
constexpr FieldRule kSite[] = {
    {1, si::kSiteId, VM::Verbatim, ""},
    {2, si::kTrunkId, VM::Verbatim, ""},
    {3, si::kName, VM::Verbatim, ""},
    {4, si::kAvoid, VM::Verbatim, "Off"},
    {5, si::kLatitude, VM::Latitude, "0.000000"},
    {6, si::kLongitude, VM::Longitude, "0.000000"},
    {7, si::kRange, VM::Verbatim, "0"},
    {8, si::kModulation, VM::Verbatim, "AUTO"},
    {9, si::kMotBand, VM::MotBand, "Standard"},
    {10, si::kEdacsType, VM::EdacsBand, "Wide"},
    {11, si::kLocationType, VM::Verbatim, "Circle"},
    {12, si::kAttenuator, VM::OnOff, "Off"},
    {13, si::kP25Waiting, VM::Verbatim, "400"},
    {14, si::kP25Mode, VM::Verbatim, "Auto"},
    {15, si::kP25Level, VM::Verbatim, "8"},
    {16, si::kQuickKey, VM::QuickKey, "Off"},
    {17, si::kNac, VM::Verbatim, "Srch"},
    {18, si::kFilter, VM::Verbatim, "Global"},
};

// The read site line has six empty fields past those the site editor writes; they stay, so a
// line read and stored is the same line.
constexpr int kSiteLineFields = si::kCount + 6;

// Token 10 (the filter) exists for C-Groups only.
constexpr FieldRule kGroup[] = {
    {1, gr::kGroupId, VM::Verbatim, ""},          {2, gr::kAgencyId, VM::Verbatim, ""},
    {3, gr::kName, VM::Verbatim, "Group"},        {4, gr::kAvoid, VM::Verbatim, "Off"},
    {5, gr::kLatitude, VM::Latitude, "0.000000"}, {6, gr::kLongitude, VM::Longitude, "0.000000"},
    {7, gr::kRange, VM::Verbatim, "0.0"},         {8, gr::kLocationType, VM::Verbatim, "Circle"},
    {9, gr::kQuickKey, VM::QuickKey, "Off"},      {10, gr::kFilter, VM::Verbatim, "Global"},
};
// T-Groups use the first nine rules of kGroup, which drops the filter: it is not read from a
// T-Group and not written to one. The filter rule must therefore stay last in that table.
constexpr std::size_t kTGroupRules = 9;

// Tokens 1 to 4 are not read; encode_site_freq writes constants there. The colour token has no
// rule because its meaning depends on the system type, which a rule cannot see.
constexpr FieldRule kSiteFreq[] = {
    {5, sq::kFrequency, VM::SiteFreq, ""},
    {6, sq::kLcn, VM::Verbatim, "0"},
};

// The channel and talkgroup records are made from the department grids' column table: each
// column with a token of its own, in the file's order. (The two squelch columns share the audio
// option, which the codec packs apart.)
constexpr ValueMap map_of(FileForm form) {
    // Squelch shares the Verbatim result only to complete the switch: rules_of skips those columns
    // before it asks for a map.
    switch (form) {
        case FileForm::Frequency:
            return VM::ChannelFreq;
        case FileForm::ServiceType:
            return VM::ServiceType;
        case FileForm::AudioType:
            return VM::AudioType;
        case FileForm::Verbatim:
        case FileForm::Squelch:
            break;
    }
    return VM::Verbatim;
}

// Gives rules_of its array size. A size too small would make rules_of write past the array, which
// stops the build; one too large would leave blank rules for token 0 and field 0, which would
// overwrite the record's tag when encoding.
template <std::size_t N>
constexpr std::size_t own_tokens(const DepartmentColumn (&columns)[N]) {
    std::size_t n = 0;
    for (const DepartmentColumn& c : columns)
        if (c.form != FileForm::Squelch) ++n;
    return n;
}

// Column i of the grid fills store field i + 1, so the first column goes to field 1, and the field
// for the row's number gets no rule. A skipped squelch column still uses up its field number,
// because the index counts columns and not rules.
template <std::size_t M, std::size_t N>
constexpr std::array<FieldRule, M> rules_of(const DepartmentColumn (&columns)[N]) {
    std::array<FieldRule, M> rules{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (columns[i].form != FileForm::Squelch)
            rules[k++] = {columns[i].file_token, int(i) + 1, map_of(columns[i].form),
                          columns[i].when_empty};
    // The columns stand in grid order, which need not be the file's. Decode and encode place
    // values by index, so the order shows where rules are walked in turn, as in new_row_defaults.
    std::sort(rules.begin(), rules.end(),
              [](const FieldRule& a, const FieldRule& b) { return a.file < b.file; });
    return rules;
}

// M is taken from the same column table that is passed in, so adding a column resizes the rules by
// itself.
constexpr auto kConvChannel = rules_of<own_tokens(kChannelColumns)>(kChannelColumns);
constexpr auto kTalkgroup = rules_of<own_tokens(kTalkgroupColumns)>(kTalkgroupColumns);

// The store's names of the department lines' fields are the table's columns.
static_assert(std::size(kChannelColumns) == ch::kCount - 1);
// Field numbers come from column positions, so a column inserted or moved in the table would shift
// the fields after it without any error from the types. Checking the headings stops the build
// instead.
static_assert(field_is_headed(kChannelColumns, ch::kFrequency, "Frequency") &&
              field_is_headed(kChannelColumns, ch::kAlphaTag, "Alpha Tag") &&
              field_is_headed(kChannelColumns, ch::kAvoid, "Avoid") &&
              field_is_headed(kChannelColumns, ch::kMode, "Mode") &&
              field_is_headed(kChannelColumns, ch::kSqMode, "SQ Mode") &&
              field_is_headed(kChannelColumns, ch::kSqCode, "SQ Code") &&
              field_is_headed(kChannelColumns, ch::kServiceType, "Service Type") &&
              field_is_headed(kChannelColumns, ch::kAttenuator, "Attenuator") &&
              field_is_headed(kChannelColumns, ch::kDelay, "Delay Time") &&
              field_is_headed(kChannelColumns, ch::kVolumeOffset, "Volume Offset") &&
              field_is_headed(kChannelColumns, ch::kAlertTone, "Alert Tone") &&
              field_is_headed(kChannelColumns, ch::kAlertLevel, "Alert Level") &&
              field_is_headed(kChannelColumns, ch::kAlertLight, "Alert Light") &&
              field_is_headed(kChannelColumns, ch::kAlertPattern, "Alert Pattern") &&
              field_is_headed(kChannelColumns, ch::kNumberTag, "NumberTag") &&
              field_is_headed(kChannelColumns, ch::kPriority, "Priority"));
static_assert(std::size(kTalkgroupColumns) == tg::kCount - 1);
// The same guard for talkgroups, whose fields are numbered by column position too.
static_assert(field_is_headed(kTalkgroupColumns, tg::kTalkgroup, "Talkgroup") &&
              field_is_headed(kTalkgroupColumns, tg::kAlphaTag, "Alpha Tag") &&
              field_is_headed(kTalkgroupColumns, tg::kAvoid, "Avoid") &&
              field_is_headed(kTalkgroupColumns, tg::kAudioType, "AudioType") &&
              field_is_headed(kTalkgroupColumns, tg::kServiceType, "Service Type") &&
              field_is_headed(kTalkgroupColumns, tg::kDelay, "Delay Time") &&
              field_is_headed(kTalkgroupColumns, tg::kVolumeOffset, "Volume Offset") &&
              field_is_headed(kTalkgroupColumns, tg::kAlertTone, "Alert Tone") &&
              field_is_headed(kTalkgroupColumns, tg::kAlertLevel, "Alert Level") &&
              field_is_headed(kTalkgroupColumns, tg::kAlertLight, "Alert Light") &&
              field_is_headed(kTalkgroupColumns, tg::kAlertPattern, "Alert Pattern") &&
              field_is_headed(kTalkgroupColumns, tg::kNumberTag, "NumberTag") &&
              field_is_headed(kTalkgroupColumns, tg::kPriority, "Priority") &&
              field_is_headed(kTalkgroupColumns, tg::kDmrSlot, "DMR Tslot"));
// The codec's tokens for the audio option and the talkgroup are the table's.
static_assert(kChannelColumns[ch::kSqCode - 1].file_token == list_token::kAudioOption &&
              kChannelColumns[ch::kFrequency - 1].file_token == list_token::kFrequency &&
              kTalkgroupColumns[tg::kTalkgroup - 1].file_token == list_token::kTalkgroupId);

// Tokens 1 and 2 have no rule: they are dropped on reading and left empty on writing. The unit ID
// has an empty fallback, so a missing one is written as an empty token rather than an invented
// number.
constexpr FieldRule kUnitId[] = {
    {3, ui::kAlphaTag, VM::Verbatim, "No Tag"}, {4, ui::kUnitId, VM::Verbatim, ""},
    {5, ui::kAlertTone, VM::Verbatim, "Off"},   {6, ui::kAlertLevel, VM::Verbatim, "Auto"},
    {7, ui::kAlertLight, VM::Verbatim, "Off"},  {8, ui::kAlertPattern, VM::Verbatim, "On"},
};

// Token 2 + b holds block b.
const std::vector<FieldRule>& fleet_map_rules() {
    // Built on the first call and kept for the program's life, because list_record_layouts hands
    // out spans into this vector.
    static const std::vector<FieldRule> rules = [] {
        std::vector<FieldRule> r;
        r.reserve(fm::kBlocks);
        // With b = 0 the rule joins token 2 to field kFirstBlock, with b = 1 token 3 to the field
        // after it. An empty block is written as "0".
        for (int b = 0; b < fm::kBlocks; ++b)
            r.push_back({2 + b, fm::kFirstBlock + b, VM::FleetBlock, "0"});
        return r;
    }();
    return rules;
}

// Lower and upper edge, step and offset of each of the six rows, at the same places in the
// file's record as in the program's line.
const std::vector<FieldRule>& band_plan_rules() {
    // Kept for the same reason as the fleet map's rules: spans of it outlive the call.
    static const std::vector<FieldRule> rules = [] {
        namespace bp = band_plan_column;
        std::vector<FieldRule> r;
        r.reserve(4 * kBandPlanRows);
        for (int row = 0; row < kBandPlanRows; ++row) {
            // One index serves as both file token and store field, so band_plan_field alone
            // decides the layout, and a change to it moves both sides at once.
            const auto at = [&](int column) { return band_plan_field(row, column); };
            r.push_back({at(bp::kLower), at(bp::kLower), VM::BandEdge, ""});
            r.push_back({at(bp::kUpper), at(bp::kUpper), VM::BandEdge, ""});
            r.push_back({at(bp::kStep), at(bp::kStep), VM::BandStep, ""});
            r.push_back({at(bp::kOffset), at(bp::kOffset), VM::Verbatim, ""});
        }
        return r;
    }();
    return rules;
}

// A name token as written: its value (commas back in place) within the scanner's limits.
QString written_name(const QString& field, const QString& default_text) {
    // The commas come back before the limit is applied, so the limit works on the name's real text
    // and not on its comma form.
    return limit_written_name(field_value(field), default_text);
}

// The string of a rule's fallback, made once: a string of each for every record was a fifth of
// what a list's read and write made. By the text's address, which every rule's is in the
// tables the layouts name.
QString fallback_text(const char* text) {
    // Filled from the layouts on the first call. list_record_layouts must not call back into this
    // function, or the initialisation would enter itself. Rules with a null fallback are left out,
    // and an address used by several rules is stored once.
    static const std::unordered_map<const char*, QString> texts = [] {
        std::unordered_map<const char*, QString> made;
        for (const ListRecordLayout& layout : list_record_layouts())
            for (const FieldRule& rule : layout.fields)
                if (rule.fallback) made.emplace(rule.fallback, QString::fromLatin1(rule.fallback));
        return made;
    }();
    // The lookup compares addresses and not characters, so an equal text at another address
    // misses. That costs a new string but gives the same result.
    const auto it = texts.find(text);
    return it != texts.end() ? it->second : QString::fromLatin1(text);
}

// The record's head texts are literals of this file, held by the strings as they stand.
QStringList blank(int count, std::initializer_list<QStringView> head) {
    // fromRawData copies nothing, so the head must be made of literals: a view of a temporary
    // would leave the fields pointing at freed memory. For example, a count of 5 with the head
    // "SIT", "Site" gives those two and three empty fields.
    QStringList out;
    out.reserve(count);
    for (const QStringView h : head) out << QString::fromRawData(h.data(), h.size());
    while (out.size() < count) out << QString();
    return out;
}

// Head texts go in first and the rules after them, so a rule aimed at a head field would replace
// it. A token the record lacks is read as an empty string, so a short record decodes without an
// error. Each rule's store field must be below field_count. Tokens past modelled_tokens become the
// tail unchanged: with 18 modelled, a record of 20 tokens leaves tokens 18 and 19 there.
DecodedRecord decode(const QStringList& tokens, int field_count,
                     std::initializer_list<QStringView> head, std::span<const FieldRule> rules,
                     int modelled_tokens) {
    DecodedRecord r{blank(field_count, head), {}};
    for (const FieldRule& rule : rules)
        r.fields[rule.internal] = read_value(rule.map, tokens.value(rule.file));
    if (tokens.size() > modelled_tokens) r.tail = tokens.mid(modelled_tokens);
    return r;
}

// default_service: the value of a rule without a fallback (the service type) left empty.
QStringList encode(const QStringList& fields, int token_count,
                   std::initializer_list<QStringView> head, std::span<const FieldRule> rules,
                   const QString& default_service = QString()) {
    // Starts from the head and empty tokens, so a token without a rule stays as the head or blank
    // left it. The result has token_count tokens; the tail that decode split off is not put back
    // here.
    QStringList tokens = blank(token_count, head);
    for (const FieldRule& rule : rules) {
        // A filled field goes through its map. An empty one takes the fallback unmapped, and a
        // null fallback means default_service, which differs from an empty fallback: that one
        // writes an empty token.
        const QString v = fields.value(rule.internal);
        if (!v.isEmpty())
            tokens[rule.file] = write_value(rule.map, v);
        else
            tokens[rule.file] = rule.fallback ? fallback_text(rule.fallback) : default_service;
    }
    return tokens;
}

}  // namespace

DecodedRecord decode_system(const QStringList& tokens, int list_no) {
    // Any tag other than "Conventional" is read as a trunk system, so the caller has to pass
    // system records only.
    const bool conventional = tokens.value(list_token::kTag) == QStringLiteral("Conventional");
    DecodedRecord r =
        conventional ? decode(tokens, sy::kCount, {u"SIN"}, kConventional, modelled::kConventional)
                     : decode(tokens, sy::kCount, {u"SIN"}, kTrunk, modelled::kTrunk);
    const QString type = tokens.value(list_token::kSystemType);
    // The type is stored twice: kType holds the program's name for it and kFamily the file's own
    // text. encode_system needs both to write the type token.
    r.fields[sy::kType] =
        conventional ? QStringLiteral("Conventional") : read_system_type(type).internal;
    r.fields[sy::kFamily] = type;
    // A negative list number is stored as 0.
    r.fields[sy::kList] = pad_number(std::max(list_no, 0), 3);
    return r;
}

QStringList encode_system(const QStringList& sin) {
    // The choice rests on the stored type, not on a tag, since the line begins with "SIN" for both
    // kinds.
    const bool conventional = is_conventional_type(sin.value(sy::kType));
    QStringList t = conventional
                        ? encode(sin, modelled::kConventional, {u"Conventional"}, kConventional)
                        : encode(sin, modelled::kTrunk, {u"Trunk"}, kTrunk);
    // Set after encode, which has no rule for this token and would leave it empty.
    t[list_token::kSystemType] = write_system_type(sin.value(sy::kType), sin.value(sy::kFamily));
    return t;
}

// The line is longer than the fields the rules fill; the fields without a rule stay empty.
DecodedRecord decode_site(const QStringList& tokens) {
    return decode(tokens, kSiteLineFields, {u"SIT", u"Site"}, kSite, modelled::kSite);
}

// Only the modelled tokens are written, so the extra empty fields of a read line add nothing to
// the record.
QStringList encode_site(const QStringList& sif) {
    return encode(sif, modelled::kSite, {u"Site"}, kSite);
}

namespace {

// The band type of a site whose band plan is its own.
bool is_custom_band(const QString& band) {
    return band == QStringLiteral("Custom/Rebanded");
}

}  // namespace

// Asks a stored site line; site_record_has_band_plan answers the same for raw file bytes. Both end
// in is_custom_band, so they cannot disagree on the band's name.
bool site_has_band_plan(const QStringList& sif) {
    return is_custom_band(sif.value(site_field::kMotBand));
}

bool site_record_has_band_plan(QByteArrayView record) {
    // The band type's token alone, read as decode_site reads it: the parser asks this of every
    // site, and a string of each token was most of its time.
    static_assert(si::kMotBand > 1, "the band type is no field of the record's head");
    QString band;
    // The rule is searched for by store field, so the token number and the map come from kSite and
    // are not repeated here.
    for (const FieldRule& rule : kSite) {
        if (rule.internal != si::kMotBand) continue;
        qsizetype start = 0;
        // Token n starts after the nth tab. For token 9 nine tabs are passed; if the record runs
        // out of them, start becomes -1 and the loop ends.
        for (int t = 0; t < rule.file && start >= 0; ++t) {
            const qsizetype tab = record.indexOf('\t', start);
            start = tab < 0 ? -1 : tab + 1;
        }
        QString token;
        // A record too short for the token leaves it empty, which is also what decode_site would
        // read. The last token has no tab after it and runs to the end of the record.
        if (start >= 0) {
            const qsizetype tab = record.indexOf('\t', start);
            token = list_token_text(record.sliced(start, (tab < 0 ? record.size() : tab) - start));
        }
        band = read_value(rule.map, token);
    }
    return is_custom_band(band);
}

// The first two fields are fixed texts of the store line, and the band values are placed by
// band_plan_rules.
DecodedRecord decode_band_plan(const QStringList& tokens) {
    return decode(tokens, band_plan_record::kCount, {u"MCP", u"type"}, band_plan_rules(),
                  modelled::kBandPlan);
}

QStringList encode_band_plan(const QStringList& mcp) {
    return encode(mcp, modelled::kBandPlan, {u"BandPlan_Mot"}, band_plan_rules());
}

DecodedRecord decode_site_freq(const QStringList& tokens, const QString& system_type) {
    // One token holds either or both of colour code and RAN, depending on the system type. Pass
    // encode_site_freq the type of the same system, or the value is written by another type's
    // rules.
    DecodedRecord r = decode(tokens, sq::kCount, {u"TFQ"}, kSiteFreq, modelled::kSiteFreq);
    const ColourRan cr = read_colour_ran(tokens.value(list_token::kColourRan), system_type);
    r.fields[sq::kColourCode] = cr.colour_code;
    r.fields[sq::kRan] = cr.ran;
    return r;
}

QStringList encode_site_freq(const QStringList& tfq, const QString& system_type) {
    // The head supplies tokens 0 to 4, so the ID is written as "TFreqId=0" and token 4 as "Off"
    // whatever the record held when it was read.
    QStringList t =
        encode(tfq, modelled::kSiteFreq, {u"T-Freq", u"TFreqId=0", u"", u"", u"Off"}, kSiteFreq);
    t[list_token::kColourRan] =
        write_colour_ran({tfq.value(sq::kColourCode), tfq.value(sq::kRan)}, system_type);
    return t;
}

DecodedRecord decode_group(const QStringList& tokens) {
    // As with systems, the tag decides, and anything but "C-Group" is taken as a T-Group.
    const bool c_group = tokens.value(list_token::kTag) == QStringLiteral("C-Group");
    if (c_group) return decode(tokens, gr::kCount, {u"GIN", u"C-Group"}, kGroup, modelled::kCGroup);
    return decode(tokens, gr::kCount, {u"TIN", u"T-Group"}, std::span(kGroup).first(kTGroupRules),
                  modelled::kTGroup);
}

QStringList encode_group(const QStringList& gin, bool conventional) {
    QStringList t = conventional ? encode(gin, modelled::kCGroup, {u"C-Group"}, kGroup)
                                 : encode(gin, modelled::kTGroup, {u"T-Group"},
                                          std::span(kGroup).first(kTGroupRules));
    // Replaces the name encode has just placed, which had not been limited. An empty name goes
    // through the limit too, with "Group" as its default.
    t[list_token::kName] = written_name(gin.value(gr::kName), QStringLiteral("Group"));
    return t;
}

DecodedRecord decode_conv_channel(const QStringList& tokens, int number) {
    // No head is given, because a department row begins with its number, which is not in the
    // record and comes from the caller.
    DecodedRecord r = decode(tokens, ch::kCount, {}, kConvChannel, modelled::kConvChannel);
    r.fields[ch::kNumber] = QString::number(number);
    const Squelch squelch = read_audio_option(tokens.value(list_token::kAudioOption));
    r.fields[ch::kSqMode] = squelch.mode;
    r.fields[ch::kSqCode] = squelch.code.text;
    // The kind is appended only when there is a code, so rows differ in length.
    // encode_conv_channel looks for it at ch::kSqKind and reads an absent one as empty.
    if (!squelch.code.text.isEmpty()) r.fields << squelch_kind_token(squelch.code.kind);
    return r;
}

QStringList encode_conv_channel(const QStringList& line, const QString& default_service) {
    QStringList t =
        encode(line, modelled::kConvChannel, {u"C-Freq"}, kConvChannel, default_service);
    t[list_token::kName] = written_name(line.value(ch::kAlphaTag), QString());
    // A row may still carry a kind after its code was cleared, so an empty code resets the kind to
    // None before the option is formed.
    SquelchCode code{squelch_kind_of_token(line.value(ch::kSqKind)), line.value(ch::kSqCode)};
    if (code.text.isEmpty()) code.kind = SquelchKind::None;
    // A mode and code that give no valid form are written as an empty token.
    t[list_token::kAudioOption] =
        audio_option_form({line.value(ch::kSqMode), std::move(code)}).value_or(QString());
    return t;
}

DecodedRecord decode_talkgroup(const QStringList& tokens, int number) {
    // Talkgroups have no squelch to split, so the rules and the number complete the row.
    DecodedRecord r = decode(tokens, tg::kCount, {}, kTalkgroup, modelled::kTalkgroup);
    r.fields[tg::kNumber] = QString::number(number);
    return r;
}

QStringList encode_talkgroup(const QStringList& line, const QString& default_service) {
    QStringList t = encode(line, modelled::kTalkgroup, {u"TGID"}, kTalkgroup, default_service);
    t[list_token::kName] = written_name(line.value(tg::kAlphaTag), QString());
    // Replaces the ID that the rule copied with its cleaned form.
    t[list_token::kTalkgroupId] = clean_tgid(line.value(tg::kTalkgroup));
    return t;
}

DecodedRecord decode_unit_id(const QStringList& tokens) {
    return decode(tokens, ui::kCount, {u"UID"}, kUnitId, modelled::kUnitId);
}

QStringList encode_unit_id(const QStringList& uid) {
    QStringList t = encode(uid, modelled::kUnitId, {u"UnitIds"}, kUnitId);
    // An empty alias becomes "No Tag", the same text as the rule's fallback; the two should change
    // together.
    t[list_token::kName] = written_name(uid.value(ui::kAlphaTag), QStringLiteral("No Tag"));
    return t;
}

DecodedRecord decode_fleet_map(const QStringList& tokens) {
    return decode(tokens, fm::kCount, {u"FMP"}, fleet_map_rules(), modelled::kFleetMap);
}

QStringList encode_fleet_map(const QStringList& fmp) {
    return encode(fmp, modelled::kFleetMap, {u"FleetMap"}, fleet_map_rules());
}

std::vector<std::pair<int, QString>> new_row_defaults(bool talkgroup,
                                                      const QString& default_service) {
    std::vector<std::pair<int, QString>> out;
    // The two tables are arrays of different types, so both are turned into spans for the
    // conditional to have one type.
    for (const FieldRule& rule : talkgroup ? std::span<const FieldRule>(kTalkgroup)
                                           : std::span<const FieldRule>(kConvChannel)) {
        // Fallbacks are in the file's form, so read_value turns them into what the store would
        // hold had the record been read from a file. A field whose default is empty gets no pair,
        // and the caller's row keeps it unset.
        const QString written =
            rule.fallback ? QString::fromLatin1(rule.fallback) : default_service;
        if (!written.isEmpty()) out.emplace_back(rule.internal, read_value(rule.map, written));
    }
    return out;
}

std::vector<std::pair<int, QString>> new_unit_id_defaults() {
    std::vector<std::pair<int, QString>> out;
    // Of the six rules, the unit ID's empty fallback is passed over, which leaves five pairs.
    for (const FieldRule& rule : kUnitId)
        if (rule.fallback && *rule.fallback)
            out.emplace_back(rule.internal,
                             read_value(rule.map, QString::fromLatin1(rule.fallback)));
    return out;
}

std::span<const ListRecordLayout> list_record_layouts() {
    // The entries hold spans, not copies. They stay valid because the tables are constants and the
    // band plan and fleet map rules are static vectors. fallback_text builds its strings from this
    // list; a kind missing here would still be written, with a new string made for each fallback.
    static const ListRecordLayout layouts[] = {
        {"Conventional", modelled::kConventional, kConventional},
        {"Trunk", modelled::kTrunk, kTrunk},
        {"Site", modelled::kSite, kSite},
        {"BandPlan_Mot", modelled::kBandPlan, band_plan_rules()},
        {"T-Freq", modelled::kSiteFreq, kSiteFreq},
        {"C-Group", modelled::kCGroup, kGroup},
        {"T-Group", modelled::kTGroup, std::span(kGroup).first(kTGroupRules)},
        {"C-Freq", modelled::kConvChannel, kConvChannel},
        {"TGID", modelled::kTalkgroup, kTalkgroup},
        {"UnitIds", modelled::kUnitId, kUnitId},
        {"FleetMap", modelled::kFleetMap, fleet_map_rules()},
    };
    return layouts;
}
