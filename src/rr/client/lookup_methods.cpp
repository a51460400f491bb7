/*
 * Fetches five lookup lists of the web service and parses them into the session's records. A get
 * function runs the exchange and a read function takes the bytes of a reply, but both hand the
 * same reader to the shared templates, so both ways fill the records alike. A reader picks the
 * list, its count, the reset value and the elements of an item; lookup_list does the common work.
 * The flavor reader then also copies its names into the session's lookup table.
 */
#include "rr/client/reply_lists.h"
#include "rr/client/rr_methods.h"

namespace {

// The pattern of the five lookup lists: the count is reset once a reply came, and a reply with
// items makes the list anew.
template <typename T, typename Fill>
RrCallResult lookup_list(RrCall& call, std::vector<T>& list, qint16& count, qint16 reset_count,
                         Fill fill) {
    // Readers run only after the exchange or take_reply succeeded, so a call that failed there
    // keeps its old count. From here on, an early return leaves the reset count beside the old
    // list, so the list's size says nothing about the last reply.
    count = reset_count;
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const auto items = rr_items(r, call.return_value());
    if (!items) return call.result;
    // The cast cannot overflow, because rr_items cuts the array to 32767 items.
    count = qint16(items->size());
    // An empty array gives count 0, even where the reset value is -1, and the old elements stay in
    // the list.
    if (items->empty()) return call.result;
    list = rr_fill_list<T>(*items, [&](const XmlNode* it, T& e) { fill(r, it, e); });
    return call.result;
}

RrCallResult read_tag(RrCall& call) {
    RrRecords& rec = call.session().records;
    return lookup_list(call, rec.rr_tags, rec.rr_tag_count, 0,
                       [](const RrReply& r, const XmlNode* it, RrIdName& e) {
                           r.read(it, QStringLiteral("tagId"), e.id);
                           r.read(it, QStringLiteral("tagDescr"), e.name);
                       });
}

RrCallResult read_mode(RrCall& call) {
    RrRecords& rec = call.session().records;
    return lookup_list(call, rec.rr_modes, rec.rr_mode_count, 0,
                       [](const RrReply& r, const XmlNode* it, RrTypeName& e) {
                           r.read(it, QStringLiteral("mode"), e.id);
                           r.read(it, QStringLiteral("modeName"), e.name);
                       });
}

RrCallResult read_trs_type(RrCall& call) {
    RrRecords& rec = call.session().records;
    // With -1 as the reset value, a reply without an item array can be told from an empty array,
    // which gives 0.
    return lookup_list(call, rec.rr_types, rec.rr_type_count, -1,
                       [](const RrReply& r, const XmlNode* it, RrTypeName& e) {
                           r.read(it, QStringLiteral("sType"), e.id);
                           r.read(it, QStringLiteral("sTypeDescr"), e.name);
                       });
}

RrCallResult read_trs_flavor(RrCall& call) {
    RrRecords& rec = call.session().records;
    const RrCallResult result =
        lookup_list(call, rec.rr_flavors, rec.rr_flavor_count, 0,
                    [](const RrReply& r, const XmlNode* it, RrSubtypeName& e) {
                        r.read(it, QStringLiteral("sType"), e.type);
                        r.read(it, QStringLiteral("sFlavor"), e.sub_id);
                        r.read(it, QStringLiteral("sFlavorDescr"), e.name);
                    });
    // A good result can still come with count 0; the flavor names gathered earlier then stay.
    if (!result.ok() || rec.rr_flavor_count < 1) return result;
    // Named by flavor number alone: a later flavor of another type takes the slot.
    QStringList& names = call.session().lookup.rr_trunk_flavors;
    // Names are only overwritten, not cleared first, so a flavor number absent from this reply
    // keeps its earlier name.
    for (int i = 0; i < rec.rr_flavor_count && size_t(i) < rec.rr_flavors.size(); ++i) {
        const RrSubtypeName& f = rec.rr_flavors[size_t(i)];
        // The number comes from the reply and is signed, so both ends are checked before it serves
        // as an index: 99 is stored, while -1 and 100 are passed over. The size test also covers a
        // name list shorter than the constant.
        if (f.sub_id >= 0 && f.sub_id < RrLookupTables::kTrunkFlavorCount &&
            f.sub_id < names.size())
            names[f.sub_id] = f.name;
    }
    return result;
}

RrCallResult read_trs_voice(RrCall& call) {
    RrRecords& rec = call.session().records;
    return lookup_list(call, rec.rr_voices, rec.rr_voice_count, 0,
                       [](const RrReply& r, const XmlNode* it, RrSubtypeName& e) {
                           r.read(it, QStringLiteral("sType"), e.type);
                           r.read(it, QStringLiteral("sVoice"), e.sub_id);
                           r.read(it, QStringLiteral("sVoiceDescr"), e.name);
                       });
}

}  // namespace

RrCallResult rr_get_tag(RrSession& rr, qint32 id) {
    return rr_call(rr, RrMethod::getTag, {{QStringLiteral("id"), id}}, read_tag);
}

RrCallResult rr_read_tag(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getTag, reply, read_tag);
}

RrCallResult rr_get_mode(RrSession& rr, qint32 mode) {
    // This parameter is called "mode"; the other four requests here send "id".
    return rr_call(rr, RrMethod::getMode, {{QStringLiteral("mode"), mode}}, read_mode);
}

RrCallResult rr_read_mode(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getMode, reply, read_mode);
}

RrCallResult rr_get_trs_type(RrSession& rr, qint32 id) {
    return rr_call(rr, RrMethod::getTrsType, {{QStringLiteral("id"), id}}, read_trs_type);
}

RrCallResult rr_read_trs_type(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getTrsType, reply, read_trs_type);
}

RrCallResult rr_get_trs_flavor(RrSession& rr, qint32 id) {
    return rr_call(rr, RrMethod::getTrsFlavor, {{QStringLiteral("id"), id}}, read_trs_flavor);
}

RrCallResult rr_read_trs_flavor(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getTrsFlavor, reply, read_trs_flavor);
}

RrCallResult rr_get_trs_voice(RrSession& rr, qint32 id) {
    return rr_call(rr, RrMethod::getTrsVoice, {{QStringLiteral("id"), id}}, read_trs_voice);
}

RrCallResult rr_read_trs_voice(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getTrsVoice, reply, read_trs_voice);
}
