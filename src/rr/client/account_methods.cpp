/*
 * Reads the metro area, zip code and user account replies of the web service into the session's
 * records. Each method comes as a pair: an rr_get_ function that makes the call and an rr_read_
 * function that takes reply bytes already at hand, both ending in the same reader. The readers
 * leave early on an unexpected or empty reply and hand back the call's result either way.
 */
#include "rr/client/reply_lists.h"
#include "rr/client/rr_methods.h"

namespace {

RrCallResult read_metro_area(RrCall& call) {
    RrRecords& rec = call.session().records;
    // The count drops to 0 before the reply is examined, while the vector keeps its old entries if
    // no items come. The count, not the vector's size, therefore tells how many entries are valid.
    rec.rr_metro_area_count = 0;
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const auto items = rr_items(r, call.return_value());
    if (!items || items->empty()) return call.result;
    rec.rr_metro_areas = rr_fill_list<RrIdName>(*items, [&](const XmlNode* it, RrIdName& e) {
        r.read(it, QStringLiteral("mid"), e.id);
        r.read(it, QStringLiteral("metroName"), e.name);
    });
    rec.rr_metro_area_count = qint16(items->size());
    return call.result;
}

RrCallResult read_zipcode_info(RrCall& call) {
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const XmlNode* v = call.return_value();
    if (!v || v->children.empty()) return call.result;
    // Filled locally and moved in at the end, so a reply without usable content leaves the
    // previous zip record whole.
    RrZipInfo z;
    r.read(v, QStringLiteral("zipCode"), z.zipCode);
    r.read(v, QStringLiteral("lat"), z.lat);
    r.read(v, QStringLiteral("lon"), z.lon);
    r.read(v, QStringLiteral("city"), z.city);
    r.read(v, QStringLiteral("stid"), z.stid);
    r.read(v, QStringLiteral("ctid"), z.ctid);
    call.session().records.rr_zip_info = std::move(z);
    return call.result;
}

// Emptied only once the service answered: a failed call leaves the account data.
RrCallResult read_user_data(RrCall& call) {
    RrRecords& rec = call.session().records;
    rec.rr_user_name.clear();
    rec.rr_subscription_expiry.clear();
    if (call.expected_reply()) {
        if (const XmlNode* v = call.return_value()) {
            call.reply().read(v, QStringLiteral("username"), rec.rr_user_name);
            call.reply().read(v, QStringLiteral("subExpireDate"), rec.rr_subscription_expiry);
        }
    }
    return call.result;
}

}  // namespace

RrCallResult rr_get_metro_area(RrSession& rr, qint32 mid) {
    return rr_call(rr, RrMethod::getMetroArea, {{QStringLiteral("mid"), mid}}, read_metro_area);
}

RrCallResult rr_read_metro_area(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getMetroArea, reply, read_metro_area);
}

RrCallResult rr_get_zipcode_info(RrSession& rr, qint32 zipcode) {
    return rr_call(rr, RrMethod::getZipcodeInfo, {{QStringLiteral("zipcode"), zipcode}},
                   read_zipcode_info);
}

RrCallResult rr_read_zipcode_info(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getZipcodeInfo, reply, read_zipcode_info);
}

// Runs the exchange itself so that the reader, which clears the account data first, is reached
// only after a successful exchange. True means that the exchange succeeded, not that a user name
// came back; an unexpected reply also gives true with both texts empty. result may be null.
bool rr_get_user_data(RrSession& rr, RrCallResult* result) {
    RrCall call(rr, RrMethod::getUserData);
    const bool sent = call.exchange({});
    if (sent) read_user_data(call);
    if (result) *result = call.result;
    return sent;
}

RrCallResult rr_read_user_data(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getUserData, reply, read_user_data);
}
