// The SOAP reply reader: any bytes as a reply. Every element of the reply is read as each
// kind of field and as an array, as the method wrappers read them; references never loop.

#include "fuzz_support.h"
#include "rr/client/soap_exchange.h"

namespace {

void walk(const RrReply& r, const XmlNode* n, int depth) {
    if (!n || depth > kXmlMaxDepth + 2) return;
    for (const XmlNode& c : n->children) {
        const QString name = c.local_name();
        qint16 small = 0;
        qint32 big = 0;
        double d = 0;
        bool b = false;
        QString t;
        r.read(n, name, small);
        r.read(n, name, big);
        r.read(n, name, d);
        r.read(n, name, b);
        r.read(n, name, t);
        FUZZ_CHECK(d == d);  // never NaN
        if (const auto items = r.items(r.child(n, name)))
            for (const XmlNode* it : *items) FUZZ_CHECK(it != nullptr);
        walk(r, r.deref(&c), depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const std::optional<RrReply> r =
        read_rr_reply(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!r) return 0;
    FUZZ_CHECK(r->first() != nullptr);
    (void)r->is_fault();
    walk(*r, r->first(), 0);
    walk(*r, r->return_value(), 0);
    return 0;
}
