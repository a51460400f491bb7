// The geocoding reply reader and the request address.

#include "gps/geocode_reply.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "gps/county_centres.h"
#include "gps/geocode_settings.h"
#include "support/memory_settings.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

// Builds a reply with one result. The locality component stands before the postal code, and the
// viewport carries a second lat and lng pair, so a reader that takes the first component or the
// last position gives a wrong answer. The text in more goes after that result, still inside the
// root element.
QByteArray reply(const QByteArray& status, const QByteArray& lat, const QByteArray& lng,
                 const QByteArray& more = QByteArray()) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>" + status +
           "</status>\n <result>\n  <type>street_address</type>\n"
           "  <address_component><long_name>Springfield</long_name>"
           "<short_name>Springfield</short_name><type>locality</type></address_component>\n"
           "  <address_component><long_name>62701</long_name><short_name>62701</short_name>"
           "<type>postal_code</type></address_component>\n"
           "  <geometry><location><lat>" +
           lat + "</lat><lng>" + lng +
           "</lng></location><viewport><southwest><lat>1</lat><lng>2</lng></southwest>"
           "</viewport></geometry>\n </result>\n" +
           more + "</GeocodeResponse>\n";
}

TEST(GeocodeReply, TheFirstResultWholeOrNothing) {
    // The position comes back as the reply's own text, so its digits are not rounded by a trip
    // through a number.
    const auto ok = parse_geocode_reply(reply("OK", "40.7127753", "-74.0059728"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->latitude, "40.7127753");
    EXPECT_EQ(ok->longitude, "-74.0059728");
    EXPECT_EQ(ok->postal_code, "62701");

    // A later result gives neither position nor postal code.
    const QByteArray second =
        " <result><address_component><short_name>99999</short_name><type>postal_code</type>"
        "</address_component><geometry><location><lat>1</lat><lng>1</lng></location>"
        "</geometry></result>\n";
    // The second result is complete, with position 1,1 and code 99999, so a reader that lets later
    // elements overwrite earlier ones would fail here.
    const auto first = parse_geocode_reply(reply("OK", "39.5", "-89.25", second));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->latitude, "39.5");
    EXPECT_EQ(first->postal_code, "62701");

    // The status is read as XML, not matched as text.
    for (const char* status :
         {"<status>OK</status >", "<status>O&#75;</status>", "<status><![CDATA[OK]]></status>"})
        EXPECT_TRUE(
            parse_geocode_reply(reply("OK", "40.5", "-74").replace("<status>OK</status>", status)))
            << status;

    // Each body breaks one condition: the status, the limits of 90 and 180 degrees, a position
    // that is a number, the presence of a result, or well-formed XML. The cut at 200 bytes falls
    // inside the first component, after the OK status and before any position, so a good status
    // alone must not be enough.
    const std::pair<const char*, QByteArray> refused[] = {
        {"zero results", reply("ZERO_RESULTS", "40.5", "-74")},
        {"latitude 95.5", reply("OK", "95.5", "-74")},
        {"latitude abc", reply("OK", "abc", "-74")},
        {"longitude -181", reply("OK", "40", "-181")},
        {"no geometry",
         "<GeocodeResponse><status>OK</status><result><type>x</type></result>"
         "</GeocodeResponse>"},
        {"no result", "<GeocodeResponse><status>OK</status></GeocodeResponse>"},
        {"not XML", "<html><body>500</body>"},
        {"empty", ""},
        {"cut short", reply("OK", "40.5", "-74").left(200)},
    };
    for (const auto& [name, body] : refused) EXPECT_FALSE(parse_geocode_reply(body)) << name;
}

TEST(GeocodeReply, TheAddressStaysOneQueryValue) {
    // A bare ampersand would end the address value and start another query item, so the address
    // must be percent-encoded before it joins the URL.
    const QString address = QStringLiteral("1 Main St & Co, Springfield, IL");
    const QUrl url =
        geocode_request_url(QStringLiteral("http://127.0.0.1:8080/maps/api/geocode/xml"), address,
                            QStringLiteral("K3y"));
    ASSERT_TRUE(url.isValid());
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue("address", QUrl::FullyDecoded), address);
    EXPECT_EQ(q.queryItemValue("key", QUrl::FullyDecoded), "K3y");
    // These texts hold characters with a meaning in a URL: an unescaped # would start the
    // fragment, and a literal %20 must not come back as a space. The second would add another key
    // item if it were pasted in as it stands, hence the count of one.
    for (const QString& odd : {QStringLiteral("a=b#c+d%20"), QStringLiteral("x&key=y")}) {
        const QUrlQuery o(geocode_request_url("https://geo.example/xml", odd, "k"));
        EXPECT_EQ(o.queryItemValue("address", QUrl::FullyDecoded), odd);
        EXPECT_EQ(o.allQueryItemValues("key").size(), 1);
    }
    // https anywhere, http only to this computer.
    const std::pair<const char*, bool> endpoints[] = {
        {"https://geo.example/xml", true}, {"http://localhost:9/x", true},
        {"http://[::1]:9/x", true},        {"http://geo.example/xml", false},
        {"ftp://127.0.0.1/x", false},      {"", false},
        {"file:///etc/passwd", false},
    };
    // A refused endpoint is reported as an invalid URL, so callers have to check isValid() before
    // sending. The ftp case shows that a local host does not make up for another scheme.
    for (const auto& [endpoint, allowed] : endpoints)
        EXPECT_EQ(geocode_request_url(endpoint, "a", "k").isValid(), allowed) << endpoint;
}

class GeocodeSettingsTest : public ZormTest {};

TEST_F(GeocodeSettingsTest, EndpointAndKeyComeFromSectionGps) {
    EXPECT_EQ(geocode_endpoint(settings_store()),
              "https://maps.googleapis.com/maps/api/geocode/xml");
    EXPECT_EQ(geocode_key(settings_store()), "");  // no key given at build time
    // Stored values take the place of the built-in endpoint and the empty key at the next read.
    save_setting("geocode_url", "http://127.0.0.1:1234/geo", "gps");
    save_setting("geocode_key", "abc123", "gps");
    EXPECT_EQ(geocode_endpoint(settings_store()), "http://127.0.0.1:1234/geo");
    EXPECT_EQ(geocode_key(settings_store()), "abc123");
}

// The program's store and another: each answers with its own values.
TEST_F(GeocodeSettingsTest, EachStoreAnswersWithItsOwnValues) {
    save_setting("geocode_url", "http://127.0.0.1:1234/program", "gps");
    save_setting("gpsstate", "16", "gps");
    // The new store starts empty although the program's store already holds an endpoint and a
    // state. It must therefore answer with the defaults, index 1 for the state and not the
    // program's 16.
    MemorySettings given;
    EXPECT_EQ(geocode_endpoint(given), "https://maps.googleapis.com/maps/api/geocode/xml");
    EXPECT_EQ(stored_state_index(given), 1);
    given.save_setting("geocode_url", "http://127.0.0.1:1234/given", "gps");
    given.save_setting("geocode_key", "given-key", "gps");
    store_state_index(given, 42);
    EXPECT_EQ(geocode_endpoint(given), "http://127.0.0.1:1234/given");
    EXPECT_EQ(geocode_key(given), "given-key");
    EXPECT_EQ(stored_state_index(given), 42);
    // Writing to the second store must not leak back: the program's state is still 16, and its key
    // is still empty because none was saved there.
    EXPECT_EQ(geocode_endpoint(settings_store()), "http://127.0.0.1:1234/program");
    EXPECT_EQ(geocode_key(settings_store()), "");
    EXPECT_EQ(stored_state_index(settings_store()), 16);
}

}  // namespace
