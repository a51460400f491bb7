#pragma once
// Filling a record list from a reply's array: n items give slots 0 to n - 1 and spare empty
// slots after them; a count never exceeds what a 16-bit count holds.

#include <algorithm>
#include <vector>

#include "rr/client/rr_session.h"
#include "rr/client/soap_exchange.h"

inline constexpr int kRrMaxItems = 32767;

// The items of node, at most kRrMaxItems; nullopt when node is missing, nil or no array.
inline std::optional<std::vector<const XmlNode*>> rr_items(const RrReply& r, const XmlNode* node) {
    auto items = r.items(node);
    if (items && items->size() > size_t(kRrMaxItems)) items->resize(kRrMaxItems);
    return items;
}

// A list made anew from items: fill(item, slot) for each, then spare empty slots.
template <typename T, typename Fill>
std::vector<T> rr_fill_list(const std::vector<const XmlNode*>& items, Fill fill, int spare = 1) {
    std::vector<T> out(items.size() + size_t(spare));
    for (size_t i = 0; i < items.size(); ++i) fill(items[i], out[i]);
    return out;
}

// A wrapper: the exchange, then read(call), the method's reader, on its reply.
template <typename Read>
RrCallResult rr_call(RrSession& rr, RrMethod method, const std::vector<RrParam>& params, Read read,
                     const QString& ns_suffix = QString()) {
    RrCall call(rr, method, ns_suffix);
    if (!call.exchange(params)) return call.result;
    return read(call);
}

// The same reader on a reply's bytes, without the transport.
template <typename Read>
RrCallResult rr_read_bytes(RrSession& rr, RrMethod method, QByteArrayView bytes, Read read) {
    RrCall call(rr, method);
    if (!call.take_reply(bytes)) return call.result;
    return read(call);
}
