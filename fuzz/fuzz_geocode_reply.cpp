// The geocoding reply reader: any bytes as a reply. A reply taken gives a position of two
// decimal numbers in range, and its root's status reads "OK" however the XML spells it
// (spaces inside the tags, character references, CDATA).

#include <QString>
#include <QXmlStreamReader>

#include "core/value_text.h"
#include "fuzz_support.h"
#include "gps/geocode_reply.h"

namespace {

// The text of the root element's last "status" child, gathered token by token up to the
// root's end tag; whatever follows the root is not read.
QString root_status(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    QString status, text;
    int depth = 0;
    bool in_status = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth == 2 && xml.name() == QLatin1String("status")) {
                    in_status = true;
                    text.clear();
                }
                break;
            case QXmlStreamReader::EndElement:
                if (depth == 2 && in_status) {
                    status = text;
                    in_status = false;
                }
                if (--depth == 0) return status;
                break;
            case QXmlStreamReader::Characters:
                if (in_status) text += xml.text();
                break;
            default:
                break;
        }
    }
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto r = parse_geocode_reply(bytes)) {
        FUZZ_CHECK(decimal_degrees(r->latitude, false).has_value());
        FUZZ_CHECK(decimal_degrees(r->longitude, true).has_value());
        FUZZ_CHECK(root_status(bytes) == QLatin1String("OK"));
    }
    return 0;
}
