#include "rr/search/frequency_search.h"

#include <algorithm>

#include "rr/client/rr_methods.h"
#include "rr/search/search_text.h"

std::vector<RrSearchState> rr_states_to_search(const std::vector<RrSearchState>& chosen) {
    std::vector<RrSearchState> states;
    for (const RrSearchState& s : chosen) {
        const bool asked = std::any_of(states.begin(), states.end(),
                                       [&](const RrSearchState& t) { return t.id == s.id; });
        if (!asked) states.push_back(s);
    }
    return states;
}

RrCallResult RrFrequencySearch::search_state(const RrSearchState& state,
                                             const QString& request_text,
                                             const RrSubtoneFilter& filter, const RowSink& sink) {
    // The web service is never asked to filter by tone: the filter here is exact.
    const RrCallResult result = rr_search_state_freq(rr_, state.id, request_text, QString());
    if (!result.ok()) return result;
    const RrRecords& rec = rr_.records;
    const qsizetype count = std::min<qsizetype>(std::max<qsizetype>(rec.rr_search_freq_count, 0),
                                                qsizetype(rec.rr_search_freqs.size()));
    // A copy: the county lookups below must not meet a list that changes under them.
    const std::vector<RrSearchFrequency> hits(rec.rr_search_freqs.begin(),
                                              rec.rr_search_freqs.begin() + count);
    for (const RrSearchFrequency& hit : hits) {
        if (!filter.keeps(hit.tone)) continue;
        QStringList row = rr_search_row(rr_.tables, hit, state.text, locale_);
        if (hit.ctid > 0) row[rr_search_col::kCounty] = rr_search_cell(county_name(hit.ctid));
        sink(row);
    }
    return result;
}

QString RrFrequencySearch::county_name(qint32 ctid) {
    const auto known = counties_.constFind(ctid);
    if (known != counties_.cend()) return *known;
    // Emptied first: a reply without the county must not leave an earlier county's name.
    rr_.records.rr_county_summary = RrCounty();
    if (!rr_get_county_summary(rr_, ctid).ok()) return QString();
    const QString name = rr_.records.rr_county_summary.countyName;
    if (!name.isEmpty()) counties_.insert(ctid, name);
    return name;
}
