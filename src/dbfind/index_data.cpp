/*
 * Derives from the index's tables what lookups need, and checks that the tables agree with each
 * other. finish() rebuilds the derived members from scratch: rows ordered by value, folded names
 * with their offsets, and county numbers paired with rows. It must run again whenever the tables
 * change. consistent() reads only the tables and the pool, and makes sure that each offset or row
 * number is in range before following it.
 */
#include "dbfind/index_data.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "dbfind/text_fold.h"
#include "platform/ansi_codec.h"

using namespace dbindex;

namespace {

// The rows of kind (entries that are talkgroups or not) with a value, ordered by value and
// then by row, so that equal values keep the database's order.
std::vector<quint32> rows_by_value(const std::vector<Entry>& entries, bool talkgroups) {
    std::vector<std::pair<qint64, quint32>> keyed;
    keyed.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if ((e.talkgroup != 0) != talkgroups) continue;
        // Talkgroup 0 is kept but frequency 0 is not, in line with the -1 and 0 that the parser
        // stores for unreadable numbers.
        if (talkgroups ? e.value < 0 : e.value <= 0) continue;
        keyed.emplace_back(e.value, quint32(i));
    }
    // Pairs compare by value and then by row: the values 460, 155, 460 in rows 0, 1, 2 give the
    // order 1, 0, 2.
    std::sort(keyed.begin(), keyed.end());
    std::vector<quint32> rows;
    rows.reserve(keyed.size());
    for (const auto& k : keyed) rows.push_back(k.second);
    return rows;
}

// Joins the folded names into one text, each ended by a newline, so a search text without one
// cannot match across two names. Row i runs from at[i] up to the newline before at[i + 1]: folded
// names of 4 and 3 bytes give the offsets 0, 5, 9.
template <typename Row>
void fold_names(const DatabaseIndexData& data, const std::vector<Row>& rows, QByteArray& folded,
                std::vector<quint32>& at) {
    folded.clear();
    at.clear();
    at.reserve(rows.size() + 1);
    for (const Row& r : rows) {
        at.push_back(quint32(folded.size()));
        append_folded(folded, data.text(r.name));
        folded += '\n';
    }
    at.push_back(quint32(folded.size()));
}

bool text_inside(const DatabaseIndexData& d, Text t) {
    // The offset is tested first, so the subtraction cannot wrap. In a pool of 100 bytes, a text
    // at 90 may have 10 bytes but not 11.
    return t.at <= quint64(d.pool.size()) && t.size <= quint64(d.pool.size()) - t.at;
}

// A span [begin, end) inside [low, high].
bool span_inside(quint32 begin, quint32 end, quint64 low, quint64 high) {
    return begin <= end && begin >= low && end <= high;
}

}  // namespace

QString DatabaseIndexData::decoded(Text t) const {
    return decode_ansi(text(t));
}

void DatabaseIndexData::finish() {
    // The orders and the folded names are made apart from each other, on threads of their own.
    std::thread frequencies([this] { by_frequency = rows_by_value(entries, false); });
    std::thread talkgroups([this] { by_talkgroup = rows_by_value(entries, true); });
    std::thread names([this] { fold_names(*this, entries, folded_entries, folded_entry_at); });
    fold_names(*this, departments, folded_departments, folded_department_at);
    fold_names(*this, systems, folded_systems, folded_system_at);
    folded_states.clear();
    for (const State& s : states) append_folded(folded_states.emplace_back(), text(s.name));
    folded_counties.clear();
    county_by_number.clear();
    for (size_t i = 0; i < counties.size(); ++i) {
        append_folded(folded_counties.emplace_back(), text(counties[i].name));
        county_by_number.emplace_back(counties[i].number, quint32(i));
    }
    // Sorted by number for lookup; equal numbers stay side by side in row order.
    std::sort(county_by_number.begin(), county_by_number.end());
    // All three must be joined before returning: their results are incomplete until then, and
    // destroying a joinable std::thread ends the program.
    frequencies.join();
    talkgroups.join();
    names.join();
}

bool DatabaseIndexData::consistent() const {
    // Offsets are 32 bits wide and could not reach further into the pool.
    if (pool.size() > qsizetype(UINT32_MAX)) return false;
    // The states cover the systems and the entries in order, without gap or overlap.
    quint64 system_at = 0, entry_at = 0;
    for (const State& s : states) {
        if (!text_inside(*this, s.name) || s.system_begin != system_at ||
            !span_inside(s.system_begin, s.system_end, system_at, systems.size()) ||
            s.entry_begin != entry_at ||
            !span_inside(s.entry_begin, s.entry_end, entry_at, entries.size()))
            return false;
        system_at = s.system_end;
        entry_at = s.entry_end;
    }
    // The last state must end where the tables end, or some rows would belong to no state.
    if (system_at != systems.size() || entry_at != entries.size()) return false;
    quint64 department_at = 0, site_at = 0, county_at = 0;
    for (size_t i = 0; i < systems.size(); ++i) {
        const System& s = systems[i];
        if (s.state >= states.size()) return false;
        const State& st = states[s.state];
        // The link is checked both ways: the system names a state, and that state's span must hold
        // the system.
        if (i < st.system_begin || i >= st.system_end) return false;
        if (!text_inside(*this, s.name) || !text_inside(*this, s.type)) return false;
        // Counties, departments and sites must follow on without a gap, as the states do. A
        // system's entries need only lie within its state's; each entry is checked against its
        // department below.
        if (s.county_begin != county_at ||
            !span_inside(s.county_begin, s.county_end, county_at, system_counties.size()) ||
            s.department_begin != department_at ||
            !span_inside(s.department_begin, s.department_end, department_at, departments.size()) ||
            s.site_begin != site_at ||
            !span_inside(s.site_begin, s.site_end, site_at, sites.size()) ||
            !span_inside(s.entry_begin, s.entry_end, st.entry_begin, st.entry_end))
            return false;
        county_at = s.county_end;
        department_at = s.department_end;
        site_at = s.site_end;
    }
    if (department_at != departments.size() || site_at != sites.size() ||
        county_at != system_counties.size())
        return false;
    for (size_t i = 0; i < departments.size(); ++i) {
        const Department& d = departments[i];
        if (d.system >= systems.size() || !text_inside(*this, d.name)) return false;
        const System& s = systems[d.system];
        if (i < s.department_begin || i >= s.department_end ||
            !span_inside(d.entry_begin, d.entry_end, s.entry_begin, s.entry_end))
            return false;
    }
    for (size_t i = 0; i < sites.size(); ++i) {
        const System* s = sites[i].system < systems.size() ? &systems[sites[i].system] : nullptr;
        if (!s || i < s->site_begin || i >= s->site_end) return false;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.department >= departments.size()) return false;
        const Department& d = departments[e.department];
        // Rules out an entry that lies outside the department it names.
        if (i < d.entry_begin || i >= d.entry_end) return false;
        if (!text_inside(*this, e.name) || !text_inside(*this, e.mode) ||
            !text_inside(*this, e.tone))
            return false;
    }
    return std::all_of(counties.begin(), counties.end(),
                       [&](const County& c) { return text_inside(*this, c.name); });
}
