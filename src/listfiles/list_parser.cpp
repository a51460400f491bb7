#include "listfiles/list_parser.h"

#include <optional>
#include <string_view>
#include <utility>

#include "listfiles/record_codec.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "store/free_numbers.h"
#include "store/limits.h"

namespace load_issue {
const QString kStoreFull = QStringLiteral("the store is full (%1 objects)").arg(kMaxStoreNodes);
const QString kNoSystemNumber = QStringLiteral("no free system number");
const QString kTooManySites = QStringLiteral("more than %1 sites in a system").arg(limits::kSites);
const QString kTooManyFreqs =
    QStringLiteral("more than %1 frequencies in a site").arg(limits::kSiteFreqs);
const QString kTooManyGroups =
    QStringLiteral("more than %1 departments in a system").arg(limits::kLastGroup + 1);
const QString kTooManyUnitIds =
    QStringLiteral("more than %1 unit IDs in a system").arg(limits::kUnitIds);
const QString kNoChannelFile = QStringLiteral("a channel file could not be written");
const QString kHeaderInSystem =
    QStringLiteral("a header record after the first system is not kept");

const QString kFieldTooLong = QStringLiteral("a damaged record: a field of more than %1 characters")
                                  .arg(list_limits::kFieldCharacters);
const QString kRecordTooLong =
    QStringLiteral("a damaged record: more than %1 characters").arg(list_limits::kRecordCharacters);

QString damaged_record(QByteArrayView record) {
    return record.size() > list_limits::kRecordCharacters ? kRecordTooLong : kFieldTooLong;
}

namespace {

// short_record of a tag of the code page's ASCII (a QLatin1StringView of its bytes) or of any
// text (a QString).
template <typename Tag>
QString short_record_of(const Tag& tag, qsizetype tokens, int modelled) {
    // A "%" of the tag would take a later number in the chain of arg()s.
    if (tag.contains(u'%'))
        return QStringLiteral("%1 record of %2 fields, %3 expected")
            .arg(tag)
            .arg(tokens)
            .arg(modelled);
    // In one string: a list cut short has such an issue for most of its records.
    QString text;
    text.reserve(tag.size() + 48);
    text += tag;
    text += QLatin1String(" record of ");
    append_padded_number(text, tokens, 1);
    text += QLatin1String(" fields, ");
    append_padded_number(text, modelled, 1);
    text += QLatin1String(" expected");
    return text;
}

}  // namespace

QString short_record(const QString& tag, qsizetype tokens, int modelled) {
    return short_record_of(tag, tokens, modelled);
}

QString short_record(QLatin1StringView tag, qsizetype tokens, int modelled) {
    return short_record_of(tag, tokens, modelled);
}
}  // namespace load_issue

namespace {

using Kind = ListRecordKind;

// Tokens, tag included, that the program models of each kind (0: none).
int modelled_tokens(Kind kind) {
    switch (kind) {
        case Kind::Conventional:
            return modelled::kConventional;
        case Kind::Trunk:
            return modelled::kTrunk;
        case Kind::Site:
            return modelled::kSite;
        case Kind::BandPlan:
            return modelled::kBandPlan;
        case Kind::SiteFreq:
            return modelled::kSiteFreq;
        case Kind::CGroup:
            return modelled::kCGroup;
        case Kind::TGroup:
            return modelled::kTGroup;
        case Kind::ConvChannel:
            return modelled::kConvChannel;
        case Kind::Talkgroup:
            return modelled::kTalkgroup;
        case Kind::UnitId:
            return modelled::kUnitId;
        case Kind::FleetMap:
            return modelled::kFleetMap;
        default:
            return 0;
    }
}

// Whether a line is past a limit of list_limits. A line no longer than the field limit is
// not looked into, so an ordinary list costs nothing more.
bool is_damaged(QByteArrayView line) {
    using namespace list_limits;
    if (line.size() <= kFieldCharacters) return false;
    if (line.size() > kRecordCharacters) return true;
    for (qsizetype start = 0;;) {
        const qsizetype tab = line.indexOf('\t', start);
        const qsizetype end = tab < 0 ? line.size() : tab;
        if (end - start > kFieldCharacters) return true;
        if (tab < 0) return false;
        start = tab + 1;
    }
}

QByteArrayView tag_of(QByteArrayView line) {
    const qsizetype tab = line.indexOf('\t');
    return tab < 0 ? line : line.first(tab);
}

// Tokens, tag included, of a whole record of each kind as the file lays it out: the modelled
// ones, and for a Trunk record the three the program keeps in the record's tail.
int whole_tokens(Kind kind) {
    return kind == Kind::Trunk ? whole_record::kTrunk : modelled_tokens(kind);
}

QString issue_below(QByteArrayView text, int n) {
    const qsizetype count = std::count(text.begin(), text.end(), '\t') + 1;
    // Only a record of a modelled kind has tokens the program models (n > 0): its tag is the
    // kind's name, in ASCII, which the code page decodes byte for byte.
    return count < n ? load_issue::short_record(QLatin1StringView(tag_of(text)), count, n)
                     : QString();
}

QString short_issue(QByteArrayView text, Kind kind) {
    return issue_below(text, modelled_tokens(kind));
}

// A modelled record shorter than the program's model cannot be written back as it was read.
void check_length(ParsedList& out, const ListRecord& r) {
    if (QString issue = short_issue(r.text, r.kind); !issue.isEmpty())
        out.issues << ListIssue{r.line, std::move(issue)};
}

// Follows one system's records the way the store takes them, without the store's own limits
// (its 30000 objects, free system numbers, the session folder): which records have no owner
// and are kept, and which cannot be loaded. A record after an object that cannot be loaded
// belongs to that object and is lost with it.
class SystemWalk {
  public:
    // lost: why the system itself is not loaded, with every record of it; empty when it is.
    SystemWalk(ParsedList& out, bool conventional, int last_group, QString lost)
        : out_(out),
          conventional_(conventional),
          last_group_(last_group),
          system_lost_(std::move(lost)) {}

    void record(const ListRecord& r);

  private:
    // A damaged record is lost, and with a site or a department whatever belongs to it.
    void damaged(const ListRecord& r);
    void other(const ListRecord& r) {
        if (!anchor_lost_.isEmpty())
            lost(r, anchor_lost_);
        else
            out_.kept << r;
    }
    void lost(const ListRecord& r, const QString& why) { out_.issues << ListIssue{r.line, why}; }
    // A modelled record that has its place.
    void loaded(const ListRecord& r) {
        anchor_lost_.clear();
        check_length(out_, r);
    }

    ParsedList& out_;
    bool conventional_;
    int last_group_;
    int sites_ = 0, site_freqs_ = 0, groups_ = 0, unit_ids_ = 0;
    bool in_site_ = false, band_plan_ = false, in_group_ = false, fleet_map_ = false;
    bool site_band_plan_ = false;
    QString site_lost_, group_lost_, anchor_lost_;
    QString system_lost_;
};

void SystemWalk::damaged(const ListRecord& r) {
    const QString why = load_issue::damaged_record(r.text);
    lost(r, why);
    anchor_lost_ = why;
    if (r.kind == Kind::Site) {
        in_site_ = false;
        site_lost_ = why;
    } else if (r.kind == Kind::CGroup || r.kind == Kind::TGroup) {
        in_group_ = false;
        group_lost_ = why;
    }
}

void SystemWalk::record(const ListRecord& r) {
    if (!system_lost_.isEmpty()) return lost(r, system_lost_);
    if (r.damaged) return damaged(r);
    switch (r.kind) {
        case Kind::Site:
            site_freqs_ = 0;
            band_plan_ = false;
            if (sites_ >= limits::kSites) {
                in_site_ = false;
                site_lost_ = anchor_lost_ = load_issue::kTooManySites;
                lost(r, site_lost_);
                return;
            }
            ++sites_;
            in_site_ = true;
            site_band_plan_ = site_record_has_band_plan(r.text);
            site_lost_.clear();
            loaded(r);
            return;
        case Kind::BandPlan:
            if (!site_lost_.isEmpty()) return lost(r, site_lost_);
            if (!in_site_ || !site_band_plan_ || band_plan_) return other(r);
            band_plan_ = true;
            return loaded(r);
        case Kind::SiteFreq:
            if (!site_lost_.isEmpty()) return lost(r, site_lost_);
            if (!in_site_) return other(r);
            if (site_freqs_ >= limits::kSiteFreqs) {
                anchor_lost_ = load_issue::kTooManyFreqs;
                return lost(r, anchor_lost_);
            }
            ++site_freqs_;
            return loaded(r);
        case Kind::CGroup:
        case Kind::TGroup:
            if (groups_++ > last_group_) {
                in_group_ = false;
                group_lost_ = anchor_lost_ = load_issue::kTooManyGroups;
                return lost(r, group_lost_);
            }
            in_group_ = true;
            group_lost_.clear();
            return loaded(r);
        case Kind::ConvChannel:
        case Kind::Talkgroup:
            if (!group_lost_.isEmpty()) return lost(r, group_lost_);
            if (!in_group_) return other(r);
            return loaded(r);
        case Kind::UnitId:
            if (conventional_) return other(r);
            if (unit_ids_ >= limits::kUnitIds) {
                anchor_lost_ = load_issue::kTooManyUnitIds;
                return lost(r, anchor_lost_);
            }
            ++unit_ids_;
            return loaded(r);
        case Kind::FleetMap:
            if (fleet_map_) return other(r);
            fleet_map_ = true;
            return loaded(r);
        default:
            return other(r);
    }
}

}  // namespace

QStringList ListRecord::tokens() const {
    return list_tokens(text);
}

ListRecordKind list_record_kind(QByteArrayView tag) {
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"TargetModel", Kind::TargetModel},
        {"FormatVersion", Kind::FormatVersion},
        {"Conventional", Kind::Conventional},
        {"Trunk", Kind::Trunk},
        {"Site", Kind::Site},
        {"BandPlan_Mot", Kind::BandPlan},
        {"T-Freq", Kind::SiteFreq},
        {"C-Group", Kind::CGroup},
        {"T-Group", Kind::TGroup},
        {"C-Freq", Kind::ConvChannel},
        {"TGID", Kind::Talkgroup},
        {"UnitIds", Kind::UnitId},
        {"FleetMap", Kind::FleetMap},
    };
    const std::string_view text(tag.data(), std::size_t(tag.size()));
    for (const auto& [name, kind] : kKinds)
        if (text == name) return kind;
    return Kind::Other;
}

QString short_record_issue(QByteArrayView record) {
    return short_issue(record, list_record_kind(tag_of(record)));
}

QString partial_record_issue(QByteArrayView record) {
    return issue_below(record, whole_tokens(list_record_kind(tag_of(record))));
}

ParsedList parse_list(const QByteArray& bytes, int last_group) {
    ParsedList out;
    out.bytes = bytes;
    ByteLineReader lines(out.bytes);
    QByteArrayView line;
    std::optional<SystemWalk> walk;
    while (lines.next(line)) {
        ListRecord r;
        r.line = ++out.lines;
        r.text = line;
        r.kind = list_record_kind(tag_of(r.text));
        r.damaged = is_damaged(r.text);
        if (r.damaged && !walk && r.kind != Kind::Conventional && r.kind != Kind::Trunk) {
            out.issues << ListIssue{r.line, load_issue::damaged_record(r.text)};
            out.damaged_prefix << std::move(r);
            continue;
        }
        switch (r.kind) {
            case Kind::TargetModel:
            case Kind::FormatVersion:
                if (r.damaged) {
                    walk->record(r);
                    out.systems.last().records << std::move(r);
                    break;
                }
                (r.kind == Kind::TargetModel ? out.target_model : out.format_version) =
                    r.tokens().value(list_token::kHeaderValue);
                if (!out.systems.isEmpty())
                    out.issues << ListIssue{r.line, load_issue::kHeaderInSystem};
                out.headers << std::move(r);
                break;
            case Kind::Conventional:
            case Kind::Trunk: {
                ParsedSystem& s = out.systems.emplace_back();
                s.record = std::move(r);
                const QString lost =
                    s.record.damaged ? load_issue::damaged_record(s.record.text) : QString();
                walk.emplace(out, s.conventional(), last_group, lost);
                if (s.record.damaged)
                    out.issues << ListIssue{s.record.line, lost};
                else
                    check_length(out, s.record);
                break;
            }
            default:
                if (!walk) {
                    out.kept << r;
                    out.prefix << std::move(r);
                } else {
                    walk->record(r);
                    out.systems.last().records << std::move(r);
                }
        }
    }
    return out;
}

bool is_damaged_record(QByteArrayView record) {
    return is_damaged(record);
}
