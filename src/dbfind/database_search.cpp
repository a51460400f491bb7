#include "dbfind/database_search.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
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

std::vector<DatabaseHit> DatabaseIndex::search(const DatabaseQuery& query, int limit) const {
    const DatabaseIndexData& d = *data_;
    std::vector<quint32> rows;
    if (limit <= 0) return {};
    switch (query.kind) {
        case DatabaseQuery::Kind::Frequency:
        case DatabaseQuery::Kind::Talkgroup: {
            const bool talkgroup = query.kind == DatabaseQuery::Kind::Talkgroup;
            const std::vector<quint32>& by = talkgroup ? d.by_talkgroup : d.by_frequency;
            const qint64 tolerance = talkgroup ? 0 : std::max<qint64>(query.tolerance, 0);
            const qint64 value = talkgroup ? query.tgid : query.frequency;
            const auto value_of = [&](quint32 row) { return d.entries[row].value; };
            auto it = std::lower_bound(by.begin(), by.end(), value - tolerance,
                                       [&](quint32 row, qint64 v) { return value_of(row) < v; });
            for (; it != by.end() && value_of(*it) <= value + tolerance; ++it) rows.push_back(*it);
            std::sort(rows.begin(), rows.end());
            if (int(rows.size()) > limit) rows.resize(size_t(limit));
            break;
        }
        case DatabaseQuery::Kind::Name: {
            const QByteArray part = folded_text(query.text.simplified());
            if (part.isEmpty()) break;
            Spans spans;
            add_name_matches(
                d.folded_entries, d.folded_entry_at, part, limit,
                [](size_t r) {
                    return std::pair{quint32(r), quint32(r + 1)};
                },
                spans);
            add_name_matches(
                d.folded_departments, d.folded_department_at, part, limit,
                [&](size_t r) {
                    const Department& dep = d.departments[r];
                    return std::pair{dep.entry_begin, dep.entry_end};
                },
                spans);
            add_name_matches(
                d.folded_systems, d.folded_system_at, part, limit,
                [&](size_t r) {
                    const System& s = d.systems[r];
                    return std::pair{s.entry_begin, s.entry_end};
                },
                spans);
            rows = first_rows(std::move(spans), limit);
            break;
        }
        case DatabaseQuery::Kind::Place: {
            Spans spans;
            if (query.near) {
                for (const System& s : d.systems) {
                    bool sites_placed = false, site_meets = false;
                    for (quint32 i = s.site_begin; i < s.site_end; ++i) {
                        sites_placed = sites_placed || d.sites[i].circle.placed;
                        site_meets = site_meets || meets(d.sites[i].circle, query);
                    }
                    for (quint32 i = s.department_begin; i < s.department_end; ++i) {
                        const Department& dep = d.departments[i];
                        // A talkgroup is heard where its system's sites reach, within its
                        // department's own circle where it has one; a channel where its
                        // department's circle reaches.
                        const bool in = s.trunked ? (dep.circle.placed ? meets(dep.circle, query)
                                                                       : sites_placed) &&
                                                        (sites_placed ? site_meets : true)
                                                  : meets(dep.circle, query);
                        if (in) spans.emplace_back(dep.entry_begin, dep.entry_end);
                    }
                }
            } else {
                // "County, State" names a county of that state alone.
                QString county_text = query.text, state_text;
                if (const qsizetype comma = query.text.lastIndexOf(u','); comma > 0) {
                    county_text = query.text.left(comma);
                    state_text = query.text.mid(comma + 1);
                }
                const std::vector<QByteArray> names = place_names(query.text);
                const std::vector<QByteArray> county_names = place_names(county_text);
                const QByteArray state_name = folded_text(state_text.simplified());
                std::vector<qint32> states_named;
                for (const State& st : d.states) {
                    QByteArray folded;
                    append_folded(folded, d.text(st.name));
                    if (is_one_of(folded, names)) spans.emplace_back(st.entry_begin, st.entry_end);
                    if (!state_text.isEmpty() && folded == state_name)
                        states_named.push_back(st.number);
                }
                std::vector<std::pair<qint32, qint32>> counties;  // number, state
                for (const County& c : d.counties) {
                    QByteArray folded;
                    append_folded(folded, d.text(c.name));
                    const bool in_state = std::find(states_named.begin(), states_named.end(),
                                                    c.state) != states_named.end();
                    if (state_text.isEmpty() ? is_one_of(folded, names)
                                             : in_state && is_one_of(folded, county_names))
                        counties.emplace_back(c.number, c.state);
                }
                if (!counties.empty()) {
                    for (const System& s : d.systems) {
                        const qint32 state = d.states[s.state].number;
                        for (quint32 i = s.county_begin; i < s.county_end; ++i)
                            if (std::find(counties.begin(), counties.end(),
                                          std::pair{d.system_counties[i], state}) !=
                                counties.end()) {
                                spans.emplace_back(s.entry_begin, s.entry_end);
                                break;
                            }
                    }
                }
            }
            rows = first_rows(std::move(spans), limit);
            break;
        }
    }

    fill_service_types();
    QHash<qint32, QString> county_names;
    for (const County& c : d.counties) county_names.insert(c.number, d.decoded(c.name));
    std::vector<DatabaseHit> hits;
    hits.reserve(rows.size());
    for (const quint32 row : rows) {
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
        if (e.talkgroup)
            h.tgid = e.value;
        else
            h.frequency = e.value;
        h.mode = d.decoded(e.mode);
        h.tone = d.decoded(e.tone);
        h.service_type = int(e.service_type);
        h.service = service_types().value(h.service_type);
        h.state_name = d.decoded(st.name);
        QStringList counties;
        for (quint32 i = s.county_begin; i < s.county_end; ++i)
            if (const auto it = county_names.constFind(d.system_counties[i]);
                it != county_names.cend() && !counties.contains(*it))
                counties << *it;
        h.county = counties.join(QStringLiteral(", "));
        hits.push_back(std::move(h));
    }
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
