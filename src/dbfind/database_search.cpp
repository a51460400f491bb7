#include "dbfind/database_search.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "card/sentinel_index.h"
#include "core/file_helpers.h"
#include "dbfind/index_build.h"
#include "dbfind/index_data.h"
#include "dbfind/text_fold.h"
#include "platform/text_file.h"
#include "vocabulary/service_types.h"

using namespace dbindex;

namespace {

// A kept index holds a little more than the texts and rows of the database: one far larger
// than the largest database could give is no index of ours.
constexpr qsizetype kIndexFileBytes = qsizetype(1) << 30;
constexpr double kEarthRadiusMiles = 3958.8;

// Spans of entry rows [begin, end), merged and ordered.
using Spans = std::vector<std::pair<quint32, quint32>>;

std::vector<quint32> first_rows(Spans spans, int limit) {
    std::sort(spans.begin(), spans.end());
    std::vector<quint32> rows;
    quint32 reached = 0;
    for (const auto& [begin, end] : spans) {
        for (quint32 r = std::max(begin, reached); r < end; ++r) {
            if (int(rows.size()) >= limit) return rows;
            rows.push_back(r);
        }
        reached = std::max(reached, end);
    }
    return rows;
}

// The rows whose folded name holds part, each as the span of entries it stands for; a
// source stops once it gave limit entries, since the first limit of the union come from the
// first limit of each source.
template <typename SpanOf>
void add_name_matches(const QByteArray& folded, const std::vector<quint32>& at,
                      const QByteArray& part, int limit, SpanOf span_of, Spans& spans) {
    qint64 given = 0;
    qsizetype from = 0;
    while (given < limit) {
        const qsizetype hit = folded.indexOf(part, from);
        if (hit < 0) break;
        const auto row =
            size_t(std::upper_bound(at.begin(), at.end(), quint32(hit)) - at.begin() - 1);
        const auto [begin, end] = span_of(row);
        if (begin < end) {
            spans.emplace_back(begin, end);
            given += end - begin;
        }
        from = qsizetype(at[row + 1]);
    }
}

double miles_between(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRadians = std::numbers::pi / 180;
    const double dlat = (lat2 - lat1) * kRadians;
    const double dlon = (lon2 - lon1) * kRadians;
    const double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
                     std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dlon / 2) *
                         std::sin(dlon / 2);
    return 2 * kEarthRadiusMiles * std::asin(std::min(1.0, std::sqrt(a)));
}

// Whether a record's circle meets the circle of the query's point.
bool meets(const Circle& c, const DatabaseQuery& q) {
    if (!c.placed) return false;
    const double miles =
        miles_between(q.latitude, q.longitude, c.latitude / 1e6, c.longitude / 1e6);
    return miles <= q.radius_miles + c.range / 1e3;
}

// A place's name as typed, folded, with a trailing word that names a county's kind dropped
// as well, since the database's county names go without it.
std::vector<QByteArray> place_names(const QString& typed) {
    std::vector<QByteArray> names{folded_text(typed.simplified())};
    for (const char* word : {" county", " parish", " borough"})
        if (names[0].endsWith(word) && names[0].size() > qsizetype(strlen(word)))
            names.push_back(names[0].chopped(qsizetype(strlen(word))));
    return names;
}

bool is_one_of(const QByteArray& name, const std::vector<QByteArray>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

DatabaseIndex::DatabaseIndex() : data_(std::make_shared<DatabaseIndexData>()) {}
DatabaseIndex::DatabaseIndex(std::shared_ptr<const DatabaseIndexData> data)
    : data_(std::move(data)) {}

int DatabaseIndex::entries() const {
    return int(data_->entries.size());
}

QStringList DatabaseIndex::state_names() const {
    QStringList names;
    for (const State& s : data_->states) names << data_->decoded(s.name);
    return names;
}

const QStringList& DatabaseIndex::skipped() const {
    return data_->skipped;
}

const QString& DatabaseIndex::error() const {
    return data_->error;
}

bool DatabaseIndex::from_kept_file() const {
    return data_->from_kept_file;
}

namespace {

// The entries of a value (a talkgroup), or within the tolerance of one (a frequency).
std::vector<quint32> rows_of_value(const DatabaseIndexData& d, const DatabaseQuery& query,
                                   int limit) {
    const bool talkgroup = query.kind == DatabaseQuery::Kind::Talkgroup;
    const std::vector<quint32>& by = talkgroup ? d.by_talkgroup : d.by_frequency;
    const qint64 tolerance = talkgroup ? 0 : std::max<qint64>(query.tolerance, 0);
    const qint64 value = talkgroup ? query.tgid : query.frequency;
    // Held inside the 64 bits however wide the tolerance typed.
    qint64 low = 0, high = 0;
    if (__builtin_sub_overflow(value, tolerance, &low)) low = std::numeric_limits<qint64>::min();
    if (__builtin_add_overflow(value, tolerance, &high)) high = std::numeric_limits<qint64>::max();
    const auto value_of = [&](quint32 row) { return d.entries[row].value; };
    auto it = std::lower_bound(by.begin(), by.end(), low,
                               [&](quint32 row, qint64 v) { return value_of(row) < v; });
    std::vector<quint32> rows;
    for (; it != by.end() && value_of(*it) <= high; ++it) rows.push_back(*it);
    std::sort(rows.begin(), rows.end());
    if (int(rows.size()) > limit) rows.resize(size_t(limit));
    return rows;
}

// The entries whose own name, or whose department's or system's name, holds the text.
Spans name_spans(const DatabaseIndexData& d, const QString& text, int limit) {
    const QByteArray part = folded_text(text.simplified());
    Spans spans;
    if (part.isEmpty()) return spans;
    add_name_matches(
        d.folded_entries, d.folded_entry_at, part, limit,
        [](size_t r) {
            return std::pair{quint32(r), quint32(r + 1)};
        },
        spans);
    // A department's or system's name stands for all of its entries.
    const auto entries_of = [](const auto& rows) {
        return [&rows](size_t r) { return std::pair{rows[r].entry_begin, rows[r].entry_end}; };
    };
    add_name_matches(d.folded_departments, d.folded_department_at, part, limit,
                     entries_of(d.departments), spans);
    add_name_matches(d.folded_systems, d.folded_system_at, part, limit, entries_of(d.systems),
                     spans);
    return spans;
}

// The departments heard within the query's circle. A talkgroup is heard where its system's
// sites reach, within its department's own circle where it has one; a channel where its
// department's circle reaches.
Spans near_spans(const DatabaseIndexData& d, const DatabaseQuery& query) {
    Spans spans;
    for (const System& s : d.systems) {
        bool sites_placed = false, site_meets = false;
        for (quint32 i = s.site_begin; i < s.site_end; ++i) {
            sites_placed = sites_placed || d.sites[i].circle.placed;
            site_meets = site_meets || meets(d.sites[i].circle, query);
        }
        for (quint32 i = s.department_begin; i < s.department_end; ++i) {
            const Department& dep = d.departments[i];
            const bool own = dep.circle.placed ? meets(dep.circle, query) : sites_placed;
            const bool in =
                s.trunked ? own && (!sites_placed || site_meets) : meets(dep.circle, query);
            if (in) spans.emplace_back(dep.entry_begin, dep.entry_end);
        }
    }
    return spans;
}

// The entries of the states and counties of the name. "County, State" names a county of that
// state alone.
Spans place_spans(const DatabaseIndexData& d, const QString& text) {
    QString county_text = text, state_text;
    if (const qsizetype comma = text.lastIndexOf(u','); comma > 0) {
        county_text = text.left(comma);
        state_text = text.mid(comma + 1);
    }
    const std::vector<QByteArray> names = place_names(text);
    const std::vector<QByteArray> county_names = place_names(county_text);
    const QByteArray state_name = folded_text(state_text.simplified());
    Spans spans;
    std::vector<qint32> states_named;
    for (size_t i = 0; i < d.states.size(); ++i) {
        const State& st = d.states[i];
        if (is_one_of(d.folded_states[i], names)) spans.emplace_back(st.entry_begin, st.entry_end);
        if (!state_text.isEmpty() && d.folded_states[i] == state_name)
            states_named.push_back(st.number);
    }
    std::vector<std::pair<qint32, qint32>> counties;  // number, state
    for (size_t i = 0; i < d.counties.size(); ++i) {
        const County& c = d.counties[i];
        const bool named = state_text.isEmpty()
                               ? is_one_of(d.folded_counties[i], names)
                               : std::find(states_named.begin(), states_named.end(), c.state) !=
                                         states_named.end() &&
                                     is_one_of(d.folded_counties[i], county_names);
        if (named) counties.emplace_back(c.number, c.state);
    }
    if (counties.empty()) return spans;
    for (const System& s : d.systems) {
        const qint32 state = d.states[s.state].number;
        const auto in_county = [&](qint32 county) {
            return std::find(counties.begin(), counties.end(), std::pair{county, state}) !=
                   counties.end();
        };
        if (std::any_of(d.system_counties.begin() + s.county_begin,
                        d.system_counties.begin() + s.county_end, in_county))
            spans.emplace_back(s.entry_begin, s.entry_end);
    }
    return spans;
}

// The system's county names, each once, joined by ", ".
QString county_text(const DatabaseIndexData& d, const System& s) {
    QStringList names;
    for (quint32 i = s.county_begin; i < s.county_end; ++i) {
        const auto it = std::lower_bound(d.county_by_number.begin(), d.county_by_number.end(),
                                         std::pair{d.system_counties[i], quint32(0)});
        if (it == d.county_by_number.end() || it->first != d.system_counties[i]) continue;
        const QString name = d.decoded(d.counties[it->second].name);
        if (!names.contains(name)) names << name;
    }
    return names.join(QStringLiteral(", "));
}

DatabaseHit hit_of(const DatabaseIndexData& d, quint32 row) {
    const Entry& e = d.entries[row];
    const Department& dep = d.departments[e.department];
    const System& s = d.systems[dep.system];
    const State& st = d.states[s.state];
    DatabaseHit h;
    h.kind = e.talkgroup ? DatabaseHit::Kind::Talkgroup : DatabaseHit::Kind::Channel;
    h.state = st.number;
    h.system = s.number;
    h.group = dep.number;
    h.item = e.number;
    h.system_name = d.decoded(s.name);
    if (s.trunked) h.system_name += QStringLiteral(" / ") + d.decoded(s.type);
    h.department = d.decoded(dep.name);
    h.name = d.decoded(e.name);
    (e.talkgroup ? h.tgid : h.frequency) = e.value;
    h.mode = d.decoded(e.mode);
    h.tone = d.decoded(e.tone);
    h.service_type = int(e.service_type);
    h.service = service_types().value(h.service_type);
    h.state_name = d.decoded(st.name);
    h.county = county_text(d, s);
    return h;
}

}  // namespace

std::vector<DatabaseHit> DatabaseIndex::search(const DatabaseQuery& query, int limit) const {
    const DatabaseIndexData& d = *data_;
    if (limit <= 0) return {};
    std::vector<quint32> rows;
    switch (query.kind) {
        case DatabaseQuery::Kind::Frequency:
        case DatabaseQuery::Kind::Talkgroup:
            rows = rows_of_value(d, query, limit);
            break;
        case DatabaseQuery::Kind::Name:
            rows = first_rows(name_spans(d, query.text, limit), limit);
            break;
        case DatabaseQuery::Kind::Place:
            rows =
                first_rows(query.near ? near_spans(d, query) : place_spans(d, query.text), limit);
            break;
    }
    std::vector<DatabaseHit> hits;
    hits.reserve(rows.size());
    for (const quint32 row : rows) hits.push_back(hit_of(d, row));
    return hits;
}

namespace {

bool stamps_match(const DatabaseIndexData& kept, const QString& db_folder,
                  const Stamp& hpdb_stamp) {
    if (QDir::cleanPath(kept.db_folder) != QDir::cleanPath(db_folder)) return false;
    const Stamp& k = kept.stamps.front();
    if (k.state != -1 || k.size != hpdb_stamp.size || k.modified != hpdb_stamp.modified)
        return false;
    for (size_t i = 1; i < kept.stamps.size(); ++i) {
        const Stamp& s = kept.stamps[i];
        const Stamp now = file_stamp(state_file_path(db_folder, s.state), s.state);
        if (now.size != s.size || now.modified != s.modified) return false;
    }
    return true;
}

std::optional<DatabaseIndexData> kept_index(const QString& index_path, const QString& db_folder,
                                            const Stamp& hpdb_stamp) {
    if (index_path.isEmpty() || !QFileInfo::exists(index_path)) return std::nullopt;
    const BoundedRead read = read_bounded_file(index_path, kIndexFileBytes);
    if (!read.bytes) return std::nullopt;
    std::optional<DatabaseIndexData> kept = read_index_file_bytes(*read.bytes);
    if (!kept || !stamps_match(*kept, db_folder, hpdb_stamp)) return std::nullopt;
    return kept;
}

DatabaseIndex failed_index(const QString& error) {
    auto data = std::make_shared<DatabaseIndexData>();
    data->error = error;
    return DatabaseIndex(std::move(data));
}

}  // namespace

std::optional<DatabaseIndex> open_database_index(
    const QString& db_folder, const QString& index_path,
    const std::function<bool(int done, int total)>& progress) {
    const QString hpdb = find_entry_nocase(db_folder, QStringLiteral("HPDB.cfg"), EntryKind::File);
    if (db_folder.isEmpty() || !QFileInfo(hpdb).isFile())
        return failed_index(QStringLiteral("HPDB.cfg was not found in ") +
                            QDir::toNativeSeparators(db_folder));
    // The stamp is taken before anything is read: a file that changes while it is read
    // leaves an index that is stale at the next opening.
    const Stamp hpdb_stamp = file_stamp(hpdb, -1);
    if (std::optional<DatabaseIndexData> kept = kept_index(index_path, db_folder, hpdb_stamp)) {
        if (progress && !progress(1, 1)) return std::nullopt;
        return DatabaseIndex(std::make_shared<DatabaseIndexData>(std::move(*kept)));
    }
    const StateListRead list = read_state_list(db_folder);
    if (list.status != StateListRead::Status::Ok) {
        QString why = QStringLiteral("HPDB.cfg cannot be read: ") + QDir::toNativeSeparators(hpdb);
        if (!list.refused.isEmpty()) why += QStringLiteral("\n") + list.refused;
        return failed_index(why);
    }
    std::optional<DatabaseIndexData> built =
        build_database_index(db_folder, list, hpdb_stamp, progress);
    if (!built) return std::nullopt;
    if (!index_path.isEmpty()) {
        // A failed write leaves the kept file as it was, which its stamps then make stale:
        // the index is built again next time, never taken from a file half written.
        QDir().mkpath(QFileInfo(index_path).absolutePath());
        write_file_bytes(FileKind::Kept, index_path, index_file_bytes(*built));
    }
    return DatabaseIndex(std::make_shared<DatabaseIndexData>(std::move(*built)));
}

QString database_index_path(const QString& data_root, const QString& db_folder) {
    const QByteArray key = QDir::cleanPath(QFileInfo(db_folder).absoluteFilePath()).toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return QDir(data_root).filePath(QStringLiteral("database index/") + QString::fromLatin1(hash) +
                                    QStringLiteral(".idx"));
}
