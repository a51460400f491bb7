/*
 * Builds the web address of a county's or system's page from a site, a page kind and an id.
 * rr_page_url picks scheme, path and query by the page kind and hands them to page(), which sets
 * them on a QUrl part by part.
 */
#include "rr/import/import_page_urls.h"

namespace {

QUrl page(const QString& scheme, const QString& site, const QString& path,
          const QString& query = QString()) {
    QUrl url;
    url.setScheme(scheme);
    url.setHost(site);
    url.setPath(path);
    // Skipped for pages addressed by path alone, so that no query is set on them.
    if (!query.isEmpty()) url.setQuery(query);
    return url;
}

}  // namespace

QUrl rr_page_url(const QString& site, RrPage which, qint32 id, bool trunked) {
    const QString https = QStringLiteral("https"), http = QStringLiteral("http");
    const QString n = QString::number(id);
    // Tells a trunked system's id from an agency's: id 7 gives "/db/sid/7/updates" when trunked,
    // else "/db/aid/7/updates". The county pages ignore it.
    const QString kind = trunked ? QStringLiteral("sid") : QStringLiteral("aid");
    switch (which) {
        case RrPage::CountyUpdates:
            return page(https, site,
                        QStringLiteral("/db/browse/ctid/") + n + QStringLiteral("/updates"));
        case RrPage::CountyDatabase:
            return page(https, site, QStringLiteral("/apps/db/"), QStringLiteral("ctid=") + n);
        case RrPage::SystemUpdates:
            return page(https, site,
                        QStringLiteral("/db/") + kind + u'/' + n + QStringLiteral("/updates"));
        case RrPage::SystemDatabase:
            return page(https, site, QStringLiteral("/apps/db/"), kind + u'=' + n);
        case RrPage::CountyModule:
            return page(http, site, QStringLiteral("/modules.php"),
                        QStringLiteral("name=RR&ctid=") + n);
        case RrPage::SystemModule:
            return page(
                http, site, QStringLiteral("/modules.php"),
                (trunked ? QStringLiteral("name=TRSDB&sid=") : QStringLiteral("name=RR&aid=")) + n);
    }
    // Reached for a value outside the enumeration; the caller gets an empty QUrl.
    return {};
}
