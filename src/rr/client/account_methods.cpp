#include "rr/client/reply_lists.h"
#include "rr/client/rr_methods.h"

RrCallResult rr_get_metro_area(qint32 mid) {
    RrCall call(RrMethod::getMetroArea);
    if (!call.exchange({{QStringLiteral("mid"), mid}})) return call.result;
    RrRecords& rec = rr_records();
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

RrCallResult rr_get_zipcode_info(qint32 zipcode) {
    RrCall call(RrMethod::getZipcodeInfo);
    if (!call.exchange({{QStringLiteral("zipcode"), zipcode}}) || !call.expected_reply())
        return call.result;
    const RrReply& r = call.reply();
    const XmlNode* v = call.return_value();
    if (!v || v->children.empty()) return call.result;
    RrZipInfo z;
    r.read(v, QStringLiteral("zipCode"), z.zipCode);
    r.read(v, QStringLiteral("lat"), z.lat);
    r.read(v, QStringLiteral("lon"), z.lon);
    r.read(v, QStringLiteral("city"), z.city);
    r.read(v, QStringLiteral("stid"), z.stid);
    r.read(v, QStringLiteral("ctid"), z.ctid);
    rr_records().rr_zip_info = std::move(z);
    return call.result;
}

bool rr_get_user_data(RrCallResult* result) {
    RrCall call(RrMethod::getUserData);
    const bool sent = call.exchange({});
    if (sent) {
        // Emptied only once the service answered: a failed call leaves the account data.
        RrRecords& rec = rr_records();
        rec.rr_user_name.clear();
        rec.rr_subscription_expiry.clear();
        if (call.expected_reply()) {
            if (const XmlNode* v = call.return_value()) {
                call.reply().read(v, QStringLiteral("username"), rec.rr_user_name);
                call.reply().read(v, QStringLiteral("subExpireDate"), rec.rr_subscription_expiry);
            }
        }
    }
    if (result) *result = call.result;
    return sent;
}
