/*
 * Reads countries, states, counties and agencies from the web service into the session's records
 * and looks up names in what was read. State, county and agency replies are built in a local
 * record and moved in whole, so a reply that is turned down leaves the former record intact. The
 * country's two lists are filled in place instead, with their counts reset first. Nested systems,
 * agencies and categories go through shared readers based on nested_list. The name lookups make no
 * call, so the country or state has to be read beforehand.
 */
#include "rr/client/client_helpers.h"
#include "rr/client/reply_lists.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_methods.h"

namespace {

// A nested list made anew also when it has no items; skipped (count 0) when nil.
template <typename T, typename Fill>
void nested_list(const RrReply& r, const XmlNode* parent, const QString& name, std::vector<T>& list,
                 qint16& count, Fill fill) {
    // With a nil list the count becomes 0 but the vector is not touched. The callers pass lists of
    // a freshly made record, so nothing old can remain there.
    count = 0;
    const auto items = rr_items(r, r.child(parent, name));
    if (!items) return;
    count = qint16(items->size());
    list = rr_fill_list<T>(*items, [&](const XmlNode* it, T& e) { fill(it, e); });
}

void read_trs_list(const RrReply& r, const XmlNode* v, std::vector<RrTrsRef>& list, qint16& count) {
    nested_list(r, v, QStringLiteral("trsList"), list, count, [&](const XmlNode* it, RrTrsRef& e) {
        r.read(it, QStringLiteral("sid"), e.sid);
        r.read(it, QStringLiteral("sName"), e.sName);
        r.read(it, QStringLiteral("sType"), e.sType);
        r.read(it, QStringLiteral("sFlavor"), e.sFlavor);
        r.read(it, QStringLiteral("sVoice"), e.sVoice);
        r.read(it, QStringLiteral("sCity"), e.sCity);
        r.read(it, QStringLiteral("lastUpdated"), e.lastUpdated);
    });
}

void read_agency_list(const RrReply& r, const XmlNode* v, std::vector<RrAgencyRef>& list,
                      qint16& count) {
    nested_list(r, v, QStringLiteral("agencyList"), list, count,
                [&](const XmlNode* it, RrAgencyRef& e) {
                    r.read(it, QStringLiteral("aid"), e.aid);
                    r.read(it, QStringLiteral("aName"), e.aName);
                    r.read(it, QStringLiteral("aType"), e.aType);  // "Null" is no number
                });
}

// Categories with their subcategories, their names as the service sent them.
void read_categories(const RrReply& r, const XmlNode* v, std::vector<RrCategory>& cats,
                     qint16& count) {
    nested_list(r, v, QStringLiteral("cats"), cats, count, [&](const XmlNode* it, RrCategory& c) {
        r.read(it, QStringLiteral("cid"), c.cid);
        r.read(it, QStringLiteral("cName"), c.cName);
        // The inner list belongs to the category being filled, so each category has its own
        // subcategories and count.
        nested_list(r, it, QStringLiteral("subcats"), c.subcats, c.subcatCount,
                    [&](const XmlNode* s, RrSubcategory& sc) {
                        r.read(s, QStringLiteral("scid"), sc.scid);
                        r.read(s, QStringLiteral("scName"), sc.scName);
                        r.read(s, QStringLiteral("lat"), sc.lat);
                        r.read(s, QStringLiteral("lon"), sc.lon);
                        r.read(s, QStringLiteral("range"), sc.range);
                    });
    });
}

// Holds the fields that the full county and the summary have in common; a field added here reaches
// both records.
void read_county_head(const RrReply& r, const XmlNode* v, RrCounty& c) {
    r.read(v, QStringLiteral("ctid"), c.ctid);
    r.read(v, QStringLiteral("countyName"), c.countyName);
    r.read(v, QStringLiteral("countyHeader"), c.countyHeader);
    r.read(v, QStringLiteral("stid"), c.stid);
    r.read(v, QStringLiteral("lat"), c.lat);
    r.read(v, QStringLiteral("lon"), c.lon);
    r.read(v, QStringLiteral("range"), c.range);
    r.read(v, QStringLiteral("lastUpdated"), c.lastUpdated);
}

// A struct value: nil, missing or a plain text is none.
const XmlNode* struct_value(const RrCall& call) {
    const XmlNode* v = call.return_value();
    // An element with neither children nor text passes this test. The county read from it then
    // replaces the former one, though it holds no field to read.
    if (!v || (v->children.empty() && !v->text.trimmed().isEmpty())) return nullptr;
    return v;
}

// The states or agencies of a country; made anew only when the reply has items.
void read_country_list(const RrReply& r, const XmlNode* v, const QString& name,
                       const QString& id_name, const QString& name_name, bool with_code,
                       std::vector<RrStateRef>& list, qint16& count) {
    const auto items = rr_items(r, r.child(v, name));
    // Returns without setting the count, which is right only because read_country_info has already
    // set it to 0.
    if (!items || items->empty()) return;
    // Both lists use RrStateRef: for agencies the aid lands in stid and the aName in stateName,
    // and stateCode is not read. An empty item keeps a slot at its defaults and is still counted.
    list = rr_fill_list<RrStateRef>(*items, [&](const XmlNode* it, RrStateRef& e) {
        if (it->children.empty()) return;
        r.read(it, id_name, e.stid);
        if (with_code) r.read(it, QStringLiteral("stateCode"), e.stateCode);
        r.read(it, name_name, e.stateName);
    });
    count = qint16(items->size());
}

// The first entry with the id wins, and "Unknown" is returned if there is none. The loop may look
// at the slot just after the counted items; the test against the list's size keeps it in bounds
// when no such slot exists, as with an empty list.
QString lookup_name(int count, auto const& list, auto id_of, auto name_of, qint32 id) {
    for (int i = 0; i <= count && i < int(list.size()); ++i)
        if (id_of(list[size_t(i)]) == id) return name_of(list[size_t(i)]);
    return QStringLiteral("Unknown");
}

RrCallResult read_country_info(RrCall& call) {
    RrRecords& rec = call.session().records;
    // Both counts are cleared before the reply is checked, so a failed call does not leave the
    // previous country's entries counted. The vectors themselves change only when items arrive.
    rec.rr_state_count = 0;
    rec.rr_country_agency_count = 0;
    if (!call.expected_reply(false)) return call.result;
    const RrReply& r = call.reply();
    const XmlNode* v = call.return_value();
    if (!v) return call.result;
    // The two lists are independent: a country with states but no agencies gets a new state list
    // and an agency count of 0.
    read_country_list(r, v, QStringLiteral("stateList"), QStringLiteral("stid"),
                      QStringLiteral("stateName"), true, rec.rr_state_list, rec.rr_state_count);
    read_country_list(r, v, QStringLiteral("agencyList"), QStringLiteral("aid"),
                      QStringLiteral("aName"), false, rec.rr_country_agencies,
                      rec.rr_country_agency_count);
    return call.result;
}

RrCallResult read_state_info(RrCall& call) {
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const XmlNode* v = call.return_value();
    // An element without children is refused here, so an empty reply does not blank the stored
    // state.
    if (!v || v->children.empty()) return call.result;
    RrState s;
    r.read(v, QStringLiteral("stid"), s.stid);
    r.read(v, QStringLiteral("stateName"), s.stateName);
    r.read(v, QStringLiteral("stateEntityType"), s.stateEntityType);
    read_trs_list(r, v, s.trsList, s.trsCount);
    read_agency_list(r, v, s.agencyList, s.agencyCount);
    nested_list(r, v, QStringLiteral("countyList"), s.countyList, s.countyCount,
                [&](const XmlNode* it, RrCountyRef& e) {
                    r.read(it, QStringLiteral("ctid"), e.ctid);
                    r.read(it, QStringLiteral("countyName"), e.countyName);
                    r.read(it, QStringLiteral("countyHeader"), e.countyHeader);
                });
    // This also replaces the county list that rr_lookup_county_name searches, so names can be
    // found only for the state read last.
    call.session().records.rr_state = std::move(s);
    return call.result;
}

RrCallResult read_county_info(RrCall& call) {
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const XmlNode* v = struct_value(call);
    if (!v) return call.result;
    RrCounty c;
    read_county_head(r, v, c);
    read_categories(r, v, c.cats, c.catCount);
    read_trs_list(r, v, c.trsList, c.trsCount);
    read_agency_list(r, v, c.agencyList, c.agencyCount);
    RrSession& rr = call.session();
    rr.records.rr_county = std::move(c);
    // Reads the date from the stored record because c has been moved from. Caption 1 belongs to
    // the county and 2 to the agency; both calls also set caption 0, which thus shows whichever
    // was read last.
    rr_set_update_captions(rr.client.hooks, 1, rr.records.rr_county.lastUpdated);
    return call.result;
}

// Takes only the head of the same reply that read_county_info reads in full. It goes to its own
// record, so the loaded county with its categories and the captions stay as they are.
RrCallResult read_county_summary(RrCall& call) {
    if (!call.expected_reply()) return call.result;
    const XmlNode* v = struct_value(call);
    if (!v) return call.result;
    RrCounty c;
    read_county_head(call.reply(), v, c);
    call.session().records.rr_county_summary = std::move(c);
    return call.result;
}

RrCallResult read_agency_info(RrCall& call) {
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const XmlNode* v = call.return_value();
    // Only a missing value is refused here; unlike the county readers, this one does not look for
    // children or plain text.
    if (!v) return call.result;
    RrAgency a;
    r.read(v, QStringLiteral("aid"), a.aid);
    r.read(v, QStringLiteral("agencyName"), a.agencyName);
    r.read(v, QStringLiteral("agencyType"), a.agencyType);
    r.read(v, QStringLiteral("ctid"), a.ctid);
    r.read(v, QStringLiteral("stid"), a.stid);
    r.read(v, QStringLiteral("lat"), a.lat);
    r.read(v, QStringLiteral("lon"), a.lon);
    r.read(v, QStringLiteral("range"), a.range);
    r.read(v, QStringLiteral("lastUpdated"), a.lastUpdated);
    read_categories(r, v, a.cats, a.catCount);
    RrSession& rr = call.session();
    rr.records.rr_agency = std::move(a);
    rr_set_update_captions(rr.client.hooks, 2, rr.records.rr_agency.lastUpdated);
    return call.result;
}

}  // namespace

RrCallResult rr_get_country_info(RrSession& rr, qint32 coid) {
    return rr_call(rr, RrMethod::getCountryInfo, {{QStringLiteral("coid"), coid}},
                   read_country_info);
}

RrCallResult rr_read_country_info(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getCountryInfo, reply, read_country_info);
}

RrCallResult rr_get_state_info(RrSession& rr, qint32 stid) {
    return rr_call(rr, RrMethod::getStateInfo, {{QStringLiteral("stid"), stid}}, read_state_info);
}

RrCallResult rr_read_state_info(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getStateInfo, reply, read_state_info);
}

// The county's method element lies in the target namespace followed by "/".
RrCallResult rr_get_county_info(RrSession& rr, qint32 ctid) {
    return rr_call(rr, RrMethod::getCountyInfo, {{QStringLiteral("ctid"), ctid}}, read_county_info,
                   QStringLiteral("/"));
}

RrCallResult rr_read_county_info(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getCountyInfo, reply, read_county_info);
}

RrCallResult rr_get_county_summary(RrSession& rr, qint32 ctid) {
    // Calls the same service method as rr_get_county_info and so passes the same "/" suffix; only
    // the reader differs.
    return rr_call(rr, RrMethod::getCountyInfo, {{QStringLiteral("ctid"), ctid}},
                   read_county_summary, QStringLiteral("/"));
}

RrCallResult rr_read_county_summary(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getCountyInfo, reply, read_county_summary);
}

RrCallResult rr_get_agency_info(RrSession& rr, qint32 aid) {
    return rr_call(rr, RrMethod::getAgencyInfo, {{QStringLiteral("aid"), aid}}, read_agency_info);
}

RrCallResult rr_read_agency_info(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getAgencyInfo, reply, read_agency_info);
}

// Searches the list of the country read last. Country agencies are kept in a separate list and are
// not found here.
QString rr_lookup_state_name(const RrRecords& rec, qint32 stid) {
    return lookup_name(
        rec.rr_state_count, rec.rr_state_list, [](const RrStateRef& s) { return s.stid; },
        [](const RrStateRef& s) { return s.stateName; }, stid);
}

// Depends on rr_get_state_info or rr_read_state_info having filled rr_state. A county of another
// state gives "Unknown", even if that county itself has been loaded.
QString rr_lookup_county_name(const RrRecords& rec, qint32 ctid) {
    const RrState& s = rec.rr_state;
    return lookup_name(
        s.countyCount, s.countyList, [](const RrCountyRef& c) { return c.ctid; },
        [](const RrCountyRef& c) { return c.countyName; }, ctid);
}
