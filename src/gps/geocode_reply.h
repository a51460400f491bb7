#pragma once
// The geocoding service as the lookup window uses it: the request address built from
// checked parts, and the XML reply read into a position and a postal code.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

struct GeocodeResult {
    QString latitude;  // decimal degrees as the reply gives them, whole
    QString longitude;
    QString postal_code;  // of the first result; empty when it names none
};

// The first result of a reply whose status is "OK" and whose first result has a position
// of two decimal numbers in range; nullopt for anything else (no XML, another status, no
// result, no geometry, a position out of range).
std::optional<GeocodeResult> parse_geocode_reply(const QByteArray& xml);

// The request: endpoint with "address" and "key" as query values, so "&", "=" or "#" in
// the address stay inside its value. An invalid URL unless the endpoint is https, or http
// to this computer.
QUrl geocode_request_url(const QString& endpoint, const QString& address, const QString& key);
