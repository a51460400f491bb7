/*
 * Reads the geocoder's XML in one forward pass and builds the request for it. parse_geocode_reply
 * walks the root's children and hands the first result to the helpers, which collect texts in a
 * FirstResult; the checks come once the pass is over. Each helper consumes its element up to the
 * end tag, by reading or skipping every child, because the caller's loop carries on from there.
 */
#include "gps/geocode_reply.h"

#include <QUrlQuery>
#include <QXmlStreamReader>

#include "core/value_text.h"
#include "platform_net/http_client.h"

namespace {

// The texts of the first result, read in one pass.
struct FirstResult {
    QString status;
    QString lat, lng;
    QString postal_code;
    bool seen_result = false;
};

void read_address_component(QXmlStreamReader& xml, FirstResult& out) {
    QString short_name;
    // The type may stand before or after the short_name, and a component can have several types,
    // so the decision waits for the end of the element.
    bool postal = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("short_name"))
            short_name = xml.readElementText();
        else if (xml.name() == QLatin1String("type"))
            postal = postal || xml.readElementText() == QLatin1String("postal_code");
        else
            xml.skipCurrentElement();
    }
    // The first postal code found is kept.
    if (postal && out.postal_code.isEmpty()) out.postal_code = short_name;
}

void read_geometry(QXmlStreamReader& xml, FirstResult& out) {
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("location")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("lat"))
                out.lat = xml.readElementText();
            else if (xml.name() == QLatin1String("lng"))
                out.lng = xml.readElementText();
            else
                xml.skipCurrentElement();
        }
    }
}

void read_result(QXmlStreamReader& xml, FirstResult& out) {
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("address_component"))
            read_address_component(xml, out);
        else if (xml.name() == QLatin1String("geometry"))
            read_geometry(xml, out);
        else
            xml.skipCurrentElement();
    }
}

}  // namespace

std::optional<GeocodeResult> parse_geocode_reply(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    FirstResult first;
    if (!xml.readNextStartElement()) return std::nullopt;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("status")) {
            first.status = xml.readElementText();
        } else if (xml.name() == QLatin1String("result") && !first.seen_result) {
            // Later results fall through to skipCurrentElement, so they cannot overwrite the first
            // one's position.
            first.seen_result = true;
            read_result(xml, first);
        } else {
            xml.skipCurrentElement();
        }
    }
    // A reply cut off midway leaves a reader error even when its status and position were already
    // read, so it is turned down too.
    if (xml.hasError() || first.status != QLatin1String("OK") || !first.seen_result)
        return std::nullopt;
    const QString lat = first.lat.trimmed();
    const QString lng = first.lng.trimmed();
    if (!decimal_degrees(lat, false) || !decimal_degrees(lng, true)) return std::nullopt;
    return GeocodeResult{lat, lng, first.postal_code.trimmed()};
}

QUrl geocode_request_url(const QString& endpoint, const QString& address, const QString& key) {
    QUrl url(endpoint);
    const QString scheme = url.scheme().toLower();
    const bool loopback = is_loopback_url(url);
    if (!url.isValid() || url.host().isEmpty() ||
        !(scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback)))
        return QUrl();
    QUrlQuery query;
    // The percent sign goes first, so the ones added by the later steps are not encoded again:
    // "A&B" becomes "A%26B", not "A%2526B". A plain plus is encoded because servers commonly read
    // it as a space.
    query.addQueryItem(QStringLiteral("address"),
                       QString(address)
                           .replace(QLatin1Char('%'), QStringLiteral("%25"))
                           .replace(QLatin1Char('&'), QStringLiteral("%26"))
                           .replace(QLatin1Char('='), QStringLiteral("%3D"))
                           .replace(QLatin1Char('#'), QStringLiteral("%23"))
                           .replace(QLatin1Char('+'), QStringLiteral("%2B")));
    query.addQueryItem(QStringLiteral("key"), key);
    // Replaces any query the endpoint already had.
    url.setQuery(query);
    return url;
}
