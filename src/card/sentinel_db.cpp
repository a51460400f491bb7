#include "card/sentinel_db.h"

#include <QByteArrayView>
#include <QHashFunctions>
#include <algorithm>
#include <array>

#include "card/card_files.h"
#include "core/csv_fields.h"
#include "listfiles/list_parser.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace {

// Fields of the system records.
constexpr int kSystemNameField = 3;
constexpr int kSystemTypeField = 6;

const char* key_prefix(SentinelKind kind) {
    switch (kind) {
        case SentinelKind::Filler:
            return "DUMM-";
        case SentinelKind::ConvSystem:
            return "SYSC-";
        case SentinelKind::TrunkSystem:
            return "SYST-";
        case SentinelKind::ConvGroup:
            return "CGRP-";
        case SentinelKind::ConvChannel:
            return "FREQ-";
        case SentinelKind::TrunkGroup:
            return "TGRP-";
        case SentinelKind::Talkgroup:
            return "TGID-";
        case SentinelKind::Site:
            return "SITE-";
        case SentinelKind::FleetMap:
            return "FMAP-";
        case SentinelKind::MotBandPlan:
            return "BPMT-";
        case SentinelKind::SiteFreq:
            return "TFRE-";
        case SentinelKind::P25BandPlan:
            return "BPP2-";
        case SentinelKind::Area:
            return "AREA-";
        case SentinelKind::Other:
            return "OTHR-";
    }
    return "";
}

// How many numbers a kind's key shows after the system number.
int key_depth(SentinelKind kind) {
    switch (kind) {
        case SentinelKind::Filler:
        case SentinelKind::ConvSystem:
        case SentinelKind::TrunkSystem:
            return 0;
        case SentinelKind::ConvChannel:
        case SentinelKind::Talkgroup:
        case SentinelKind::SiteFreq:
            return 2;
        default:
            return 1;
    }
}

// The tags the reader tells apart. Those with a separator after them are compared with it;
// the others as prefixes of the line.
enum class Tag {
    Conventional,
    Trunk,
    CGroup,
    CFreq,
    TGroup,
    Tgid,
    Site,
    FleetMap,
    MotBandPlan,
    SiteFreq,
    Header,       // "TargetModel", "FormatVersion"
    Area,         // "AreaState", "AreaCounty", "Rectangle"
    P25BandPlan,  // "BandPlan_P25"
    Other,
};

Tag tag_of(QByteArrayView line) {
    struct Entry {
        const char* text;
        Tag tag;
    };
    static const Entry table[] = {
        {"Conventional\t", Tag::Conventional},
        {"Trunk\t", Tag::Trunk},
        {"C-Group\t", Tag::CGroup},
        {"C-Freq\t", Tag::CFreq},
        {"T-Group\t", Tag::TGroup},
        {"TGID\t", Tag::Tgid},
        {"Site\t", Tag::Site},
        {"FleetMap", Tag::FleetMap},
        {"BandPlan_Mot", Tag::MotBandPlan},
        {"T-Freq", Tag::SiteFreq},
        {"TargetModel", Tag::Header},
        {"FormatVersion", Tag::Header},
        {"AreaState", Tag::Area},
        {"AreaCounty", Tag::Area},
        {"Rectangle", Tag::Area},
        {"BandPlan_P25", Tag::P25BandPlan},
    };
    for (const Entry& e : table)
        if (line.startsWith(QByteArrayView(e.text))) return e.tag;
    return Tag::Other;
}

// A line of a tag of the database's spelling (letters, digits, "-" and "_") and a field after
// it: a record, though of a tag the reader does not tell apart.
bool is_record_line(QByteArrayView line) {
    const qsizetype tab = line.indexOf('\t');
    if (tab <= 0) return false;
    return std::all_of(line.begin(), line.begin() + tab, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// The counters that number the records while a file is read.
struct Counters {
    int system = -1;
    int group = 0;
    int channel = 0;
    int site = 0;
    int site_freq = 0;
    int filler = 0;
    int area = 0;   // area and rectangle records of the current system
    int other = 0;  // records of other tags of the current system

    SentinelKey filler_key() { return {SentinelKind::Filler, 0, ++filler, 0}; }

    SentinelKey next(Tag tag) {
        SentinelKey k;
        switch (tag) {
            case Tag::Conventional:
            case Tag::Trunk:
                ++system;
                group = channel = area = other = 0;
                if (tag == Tag::Trunk) site = site_freq = 0;
                k = {tag == Tag::Trunk ? SentinelKind::TrunkSystem : SentinelKind::ConvSystem,
                     system, 0, 0};
                break;
            case Tag::CGroup:
            case Tag::TGroup:
                ++group;
                channel = 0;
                k = {tag == Tag::CGroup ? SentinelKind::ConvGroup : SentinelKind::TrunkGroup,
                     system, group, 0};
                break;
            case Tag::CFreq:
            case Tag::Tgid:
                ++channel;
                k = {tag == Tag::CFreq ? SentinelKind::ConvChannel : SentinelKind::Talkgroup,
                     system, group, channel};
                break;
            case Tag::Site:
                ++site;
                site_freq = 0;
                k = {SentinelKind::Site, system, site, 0};
                break;
            case Tag::FleetMap:
                k = {SentinelKind::FleetMap, system, site, 0};
                break;
            // A site's frequencies go on counting past its band plan, so none share a key.
            case Tag::MotBandPlan:
                k = {SentinelKind::MotBandPlan, system, site, 0};
                break;
            case Tag::SiteFreq:
                k = {SentinelKind::SiteFreq, system, site, ++site_freq};
                break;
            case Tag::Header:
                k = filler_key();
                break;
            // Area records and P25 band plans belong to their system once there is one.
            case Tag::Area:
                k = system >= 0 ? SentinelKey{SentinelKind::Area, system, ++area, 0} : filler_key();
                break;
            case Tag::P25BandPlan:
                k = system >= 0 ? SentinelKey{SentinelKind::P25BandPlan, system, site, 0}
                                : filler_key();
                break;
            case Tag::Other:
                // Before any system a filler under the current number, which is taken: the
                // line is not kept. After one, a record of the system (its unit IDs, its
                // departments' quick keys, a tag of a later database), imported with it.
                k = system < 0 ? SentinelKey{SentinelKind::Filler, 0, filler, 0}
                               : SentinelKey{SentinelKind::Other, system, ++other, 0};
                break;
        }
        return k;
    }
};

// The comma form of a state-file line: its TABs and its own commas trade places (as
// swap_tabs_and_commas does). Decoded and turned in one pass, as every line of a large file
// goes through here.
QString comma_form(QByteArrayView line) {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) t[size_t(b)] = ansi_to_unicode(uchar(b)).unicode();
        t[uchar(',')] = kValueComma;
        t[uchar('\t')] = u',';
        return t;
    }();
    QString text(line.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : line) *out++ = table[uchar(c)];
    return text;
}

SentinelSystem system_entry(QString line, int number, bool trunked) {
    SentinelSystem s;
    s.number = number;
    s.trunked = trunked;
    s.name = get_csv_field_unquoted(line, kSystemNameField);
    if (trunked) s.type = get_csv_field_unquoted(line, kSystemTypeField);
    return s;
}

}  // namespace

QString SentinelKey::text() const {
    QString t = QLatin1String(key_prefix(kind));
    if (kind == SentinelKind::Filler) return t + pad_number(first, 5);
    t += pad_number(system, 4);
    const int depth = key_depth(kind);
    if (depth >= 1) t += u'-' + pad_number(first, 4);
    if (depth >= 2) t += u'-' + pad_number(second, 4);
    return t;
}

size_t qHash(const SentinelKey& key, size_t seed) noexcept {
    return qHashMulti(seed, static_cast<int>(key.kind), key.system, key.first, key.second);
}

QString SentinelSystem::key_text() const {
    return SentinelKey{trunked ? SentinelKind::TrunkSystem : SentinelKind::ConvSystem, number, 0, 0}
        .text();
}

QString SentinelSystem::text() const {
    return trunked ? name + QStringLiteral(" / ") + type : name;
}

QString short_state_record(QByteArrayView line) {
    return partial_record_issue(line);
}

QString cut_record_message(int line, const QString& issue) {
    return QStringLiteral("The state file ends in a cut record, which is left out: line ") +
           QString::number(line) + QStringLiteral(", ") + issue + u'.';
}

void SentinelStore::clear() {
    cut_.reset();
    records_.clear();
    index_.clear();
    spans_.clear();
    conventional_.clear();
    trunked_.clear();
}

bool SentinelStore::open_file(const QString& path) {
    const CardFileRead read = read_card_file(path, kStateFileBytes);
    refused_ = read.refused;
    no_record_.clear();
    // A refused file leaves the state read before as it was.
    if (!refused_.isEmpty()) return false;
    clear();
    const std::optional<QByteArray>& bytes = read.bytes;
    if (!bytes) return false;
    read_bytes(*bytes);
    if (conventional_.empty() && trunked_.empty()) no_record_ = card_no_record_text(path);
    return true;
}

void SentinelStore::read_bytes(const QByteArray& bytes) {
    clear();
    const qsizetype lines = bytes.count('\n') + 1;
    records_.reserve(size_t(lines));
    index_.reserve(lines);
    Counters counters;
    walk_state_lines(bytes, [&](QByteArrayView line, int number, const QString& cut) {
        const Tag tag = tag_of(line);
        // A line of no record within a system is no part of it.
        if (tag == Tag::Other && counters.system >= 0 && !is_record_line(line)) return true;
        const SentinelKey key = counters.next(tag);
        if (!cut.isEmpty()) {
            cut_ = SentinelCutRecord{key, number, cut};
            return false;
        }
        if (tag == Tag::Conventional || tag == Tag::Trunk) {
            const bool trunked = tag == Tag::Trunk;
            QString text = comma_form(line);
            (trunked ? trunked_ : conventional_)
                .push_back(system_entry(text, counters.system, trunked));
            // The system's span starts at its own record, kept or not.
            if (!spans_.empty()) spans_.back().second = qsizetype(records_.size());
            spans_.emplace_back(qsizetype(records_.size()), qsizetype(records_.size()));
            add(key, std::move(text));
            return true;
        }
        if (!index_.contains(key)) add(key, comma_form(line));  // a taken key's line is not kept
        return true;
    });
    if (!spans_.empty()) spans_.back().second = qsizetype(records_.size());
}

bool SentinelStore::add(const SentinelKey& key, QString line) {
    if (index_.contains(key)) return false;
    index_.insert(key, qsizetype(records_.size()));
    records_.push_back({key, std::move(line), false});
    return true;
}

const SentinelRecord* SentinelStore::find(const SentinelKey& key) const {
    const auto it = index_.constFind(key);
    return it == index_.cend() ? nullptr : &records_[size_t(*it)];
}

void SentinelStore::clear_marks() {
    for (SentinelRecord& r : records_) r.marked = false;
}

void SentinelStore::select_records(const std::vector<SentinelKey>& items) {
    QSet<int> systems;
    QSet<SentinelKey> groups, chosen;
    for (const SentinelKey& k : items) {
        if (k.kind != SentinelKind::ConvChannel && k.kind != SentinelKind::Talkgroup) continue;
        if (k.system < 0 || size_t(k.system) >= spans_.size()) continue;
        systems.insert(k.system);
        const SentinelKind group = k.kind == SentinelKind::ConvChannel ? SentinelKind::ConvGroup
                                                                       : SentinelKind::TrunkGroup;
        groups.insert({group, k.system, k.first, 0});
        chosen.insert(k);
    }
    for (const int number : systems) {
        const auto [begin, end] = spans_[size_t(number)];
        // A rectangle after a department is that department's area; one after the system
        // record or a site is the system's.
        bool in_group = false, group_chosen = false;
        for (qsizetype i = begin; i < end; ++i) {
            SentinelRecord& r = records_[size_t(i)];
            if (!r.key.belongs_to_system() || r.key.system != number || is_area_record(r)) continue;
            bool take = true;
            switch (r.key.kind) {
                case SentinelKind::ConvGroup:
                case SentinelKind::TrunkGroup:
                    in_group = true;
                    group_chosen = groups.contains(r.key);
                    take = group_chosen;
                    break;
                case SentinelKind::ConvChannel:
                case SentinelKind::Talkgroup:
                    take = chosen.contains(r.key);
                    break;
                case SentinelKind::Site:
                    in_group = false;
                    break;
                case SentinelKind::Area:
                    take = !in_group || group_chosen;
                    break;
                default:
                    break;
            }
            // Marks made before stay: a system chosen whole keeps all of its records.
            if (take) r.marked = true;
        }
    }
}

bool is_area_record(const SentinelRecord& record) {
    if (record.key.kind != SentinelKind::Area) return false;
    const QString& line = record.line;
    return line.startsWith(QLatin1String("AreaState")) ||
           line.startsWith(QLatin1String("AreaCounty"));
}

void SentinelStore::select_system(int number) {
    if (number < 0 || size_t(number) >= spans_.size()) return;
    const auto [begin, end] = spans_[size_t(number)];
    for (qsizetype i = begin; i < end; ++i) {
        SentinelRecord& r = records_[size_t(i)];
        if (r.key.belongs_to_system() && r.key.system == number && !is_area_record(r))
            r.marked = true;
    }
}
