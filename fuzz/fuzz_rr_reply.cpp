// The SOAP reply reader: any bytes as a reply. Every element of the reply is read as each
// kind of field and as an array, as the method wrappers read them; references never loop.
// Then every method's reader takes the bytes into the records.

#include <QFile>

#include "fuzz_support.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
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

// The methods' readers need the description that names their reply elements.
const WsdlTables& description() {
    static const WsdlTables tables = [] {
        QFile f(QStringLiteral(ZORM_FUZZ_WSDL));
        return parse_wsdl(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }();
    return tables;
}

void read_records(QByteArrayView bytes) {
    RrSession rr;
    rr.client.wsdl = description();
    RrRecords& rec = rr.records;
    rec.rr_tg_cat_count = 1;
    rec.rr_tg_cats.resize(2);
    RrCallResult (*const readers[])(RrSession&, QByteArrayView) = {
        rr_read_trs_talkgroup_cats,
        rr_read_trs_details,
        rr_read_trs_sites,
        rr_read_tag,
        rr_read_mode,
        rr_read_trs_type,
        rr_read_trs_flavor,
        rr_read_trs_voice,
        rr_read_country_info,
        rr_read_state_info,
        rr_read_county_info,
        rr_read_county_summary,
        rr_read_agency_info,
        rr_read_subcat_freqs,
        rr_read_search_county_freq,
        rr_read_search_state_freq,
        rr_read_county_freqs_by_tag,
        rr_read_metro_area,
        rr_read_zipcode_info,
        rr_read_user_data,
    };
    for (auto read : readers) (void)read(rr, bytes);
    (void)rr_read_trs_talkgroups(rr, bytes, 0);
    FUZZ_CHECK(rec.rr_tg_cat_count >= 0);
    FUZZ_CHECK(rec.rr_site_count <= qint16(rec.rr_sites.size()));
    // A frequency without an lcn keeps the 0 it was made with.
    for (const RrSite& site : rec.rr_sites)
        for (const RrSiteFreq& f : site.siteFreqs) FUZZ_CHECK(!f.lcn_missing || f.lcn == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<RrReply> r = read_rr_reply(bytes);
    if (!r) return 0;
    read_records(bytes);
    FUZZ_CHECK(r->first() != nullptr);
    (void)r->is_fault();
    walk(*r, r->first(), 0);
    walk(*r, r->return_value(), 0);
    return 0;
}
