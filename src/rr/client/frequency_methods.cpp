/*
 * Reads the frequency lists of the web service: those of a subcategory, those of a county by tag,
 * and the hits of a state or county search. The rr_get_ and rr_search_ functions make the call and
 * the rr_read_ functions take reply bytes; both pass through the same reader for their method.
 * Each reader hands frequency_list its own vector and count in the session's records, so one
 * method's result does not replace another's. Item readers then fill one slot per XML item, with
 * FrequencyReading choosing what differs between the two plain lists.
 */
#include "rr/client/client_helpers.h"
#include "rr/client/reply_lists.h"
#include "rr/client/rr_methods.h"

namespace {

// How a method reads the frequencies' values.
struct FrequencyReading {
    bool through_val_locale = false;  // "out" and "in" as texts of the service
    bool color_code_and_slot = false;
    bool tag_names = false;
};

// Either reads the number directly or fetches the text and converts it with val_locale. In the
// second case a missing value leaves the field as it was.
void read_mhz(const RrReply& r, const XmlNode* it, const QString& name, double& field,
              bool through_val_locale) {
    if (!through_val_locale) {
        r.read(it, name, field);
        return;
    }
    if (const auto text = r.value(it, name)) field = val_locale(*text);
}

void read_tags(const RrReply& r, const XmlNode* it, std::vector<RrIdName>& tags, qint16& count,
               bool names) {
    // Cleared first, so an item whose tag list is nil ends with count 0.
    count = 0;
    const auto items = rr_items(r, r.child(it, QStringLiteral("tags")));
    if (!items) return;
    count = qint16(items->size());
    tags = rr_fill_list<RrIdName>(*items, [&](const XmlNode* t, RrIdName& e) {
        r.read(t, QStringLiteral("tagId"), e.id);
        // Without names only the ids are read and e.name keeps its default.
        if (names) r.read(t, QStringLiteral("tagDescr"), e.name);
    });
}

void read_frequency(const RrReply& r, const XmlNode* it, RrFrequency& f,
                    const FrequencyReading& how) {
    if (it->children.empty()) return;  // an empty item keeps its slot empty
    r.read(it, QStringLiteral("fid"), f.fid);
    read_mhz(r, it, QStringLiteral("out"), f.out, how.through_val_locale);
    read_mhz(r, it, QStringLiteral("in"), f.in, how.through_val_locale);
    r.read(it, QStringLiteral("callsign"), f.callsign);
    r.read(it, QStringLiteral("enc"), f.enc);
    r.read(it, QStringLiteral("descr"), f.descr);
    r.read(it, QStringLiteral("alpha"), f.alpha);
    r.read(it, QStringLiteral("tone"), f.tone);
    r.read(it, QStringLiteral("mode"), f.mode);
    r.read(it, QStringLiteral("class"), f.class_);
    if (how.color_code_and_slot) {
        r.read(it, QStringLiteral("colorCode"), f.colorCode);
        r.read(it, QStringLiteral("slot"), f.slot);
    }
    r.read(it, QStringLiteral("tg"), f.tg);
    read_tags(r, it, f.tags, f.tagCount, how.tag_names);
    r.read(it, QStringLiteral("sort"), f.sort);
    r.read(it, QStringLiteral("lastUpdated"), f.lastUpdated);
}

// A search hit carries the ids of its subcategory, system, agency and county fields instead of a
// frequency id. As in read_frequency, an empty item leaves its slot at the defaults but still
// counts.
void read_search_frequency(const RrReply& r, const XmlNode* it, RrSearchFrequency& f) {
    if (it->children.empty()) return;
    r.read(it, QStringLiteral("out"), f.out);
    r.read(it, QStringLiteral("in"), f.in);
    r.read(it, QStringLiteral("callsign"), f.callsign);
    r.read(it, QStringLiteral("descr"), f.descr);
    r.read(it, QStringLiteral("alpha"), f.alpha);
    r.read(it, QStringLiteral("tone"), f.tone);
    r.read(it, QStringLiteral("mode"), f.mode);
    r.read(it, QStringLiteral("class"), f.class_);
    r.read(it, QStringLiteral("scid"), f.scid);
    r.read(it, QStringLiteral("sid"), f.sid);
    r.read(it, QStringLiteral("aid"), f.aid);
    r.read(it, QStringLiteral("ctid"), f.ctid);
    read_tags(r, it, f.tags, f.tagCount, false);
}

// The pattern of the four lists: the count is 0 once a reply came; a reply with items makes
// the list anew with spare slots after them.
template <typename T, typename Read>
RrCallResult frequency_list(RrCall& call, std::vector<T>& list, qint16& count, int spare,
                            Read read) {
    // Happens before the reply is checked, so after an unexpected or empty reply the count is 0
    // although the vector still holds its former entries. Code that uses the list has to go by the
    // count.
    count = 0;
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const auto items = rr_items(r, call.return_value());
    if (!items || items->empty()) return call.result;
    list = rr_fill_list<T>(
        *items, [&](const XmlNode* it, T& e) { read(r, it, e); }, spare);
    // The spare slots are left out of the count: three items with spare 1 make four slots and a
    // count of 3. Looping over the vector's full size would take in the blank one.
    count = qint16(items->size());
    return call.result;
}

RrCallResult read_subcat_freqs(RrCall& call) {
    RrRecords& rec = call.session().records;
    return frequency_list(call, rec.rr_subcat_freqs, rec.rr_subcat_freq_count, 1,
                          [](const RrReply& r, const XmlNode* it, RrFrequency& f) {
                              // Frequencies go through val_locale here, and colour code, slot and
                              // tag names are read as well.
                              read_frequency(r, it, f, {true, true, true});
                          });
}

RrCallResult read_county_freqs_by_tag(RrCall& call) {
    RrRecords& rec = call.session().records;
    return frequency_list(call, rec.rr_tag_freqs, rec.rr_tag_freq_count, 1,
                          [](const RrReply& r, const XmlNode* it, RrFrequency& f) {
                              // The by-tag list takes numbers directly and leaves colour code,
                              // slot and tag names at their defaults.
                              read_frequency(r, it, f, {false, false, false});
                          });
}

// State and county hits share the item reader but go to separate vectors, so a search of one kind
// leaves the results of the other in place.
RrCallResult read_search_state_freq(RrCall& call) {
    RrRecords& rec = call.session().records;
    return frequency_list(call, rec.rr_search_freqs, rec.rr_search_freq_count, 1,
                          read_search_frequency);
}

RrCallResult read_search_county_freq(RrCall& call) {
    RrRecords& rec = call.session().records;
    // Exactly one slot per hit: the county search keeps no empty slot after them.
    return frequency_list(call, rec.rr_county_search_freqs, rec.rr_county_search_freq_count, 0,
                          read_search_frequency);
}

}  // namespace

// Only the scid of the subcategory is sent; its other fields play no part in the call.
RrCallResult rr_get_subcat_freqs(RrSession& rr, const RrSubcategory& subcat) {
    return rr_call(rr, RrMethod::getSubcatFreqs, {{QStringLiteral("scid"), subcat.scid}},
                   read_subcat_freqs);
}

RrCallResult rr_read_subcat_freqs(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getSubcatFreqs, reply, read_subcat_freqs);
}

// Both ids go out as parameters, and the result replaces the previous by-tag list whatever county
// or tag that one was for.
RrCallResult rr_get_county_freqs_by_tag(RrSession& rr, qint32 ctid, qint32 tag) {
    return rr_call(rr, RrMethod::getCountyFreqsByTag,
                   {{QStringLiteral("ctid"), ctid}, {QStringLiteral("tag"), tag}},
                   read_county_freqs_by_tag);
}

RrCallResult rr_read_county_freqs_by_tag(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getCountyFreqsByTag, reply, read_county_freqs_by_tag);
}

// The frequency is sent as text here, whereas rr_search_county_freq sends a 32-bit integer. The
// tone is text in both.
RrCallResult rr_search_state_freq(RrSession& rr, qint32 stid, const QString& freq,
                                  const QString& tone) {
    return rr_call(rr, RrMethod::searchStateFreq,
                   {{QStringLiteral("stid"), stid},
                    {QStringLiteral("freq"), freq},
                    {QStringLiteral("tone"), tone}},
                   read_search_state_freq);
}

RrCallResult rr_read_search_state_freq(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::searchStateFreq, reply, read_search_state_freq);
}

RrCallResult rr_search_county_freq(RrSession& rr, qint32 ctid, qint32 freq, const QString& tone) {
    return rr_call(rr, RrMethod::searchCountyFreq,
                   {{QStringLiteral("ctid"), ctid},
                    {QStringLiteral("freq"), freq},
                    {QStringLiteral("tone"), tone}},
                   read_search_county_freq);
}

RrCallResult rr_read_search_county_freq(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::searchCountyFreq, reply, read_search_county_freq);
}
