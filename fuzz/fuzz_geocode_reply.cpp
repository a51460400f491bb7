// The geocoding reply reader: any bytes as a reply. A reply taken gives a position of two
// decimal numbers in range.

#include "core/value_text.h"
#include "fuzz_support.h"
#include "gps/geocode_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto r = parse_geocode_reply(bytes)) {
        FUZZ_CHECK(decimal_degrees(r->latitude, false).has_value());
        FUZZ_CHECK(decimal_degrees(r->longitude, true).has_value());
        FUZZ_CHECK(bytes.contains("<status>OK</status>"));
    }
    return 0;
}
