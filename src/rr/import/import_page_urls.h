#pragma once
// The web pages the import window opens for the county or the system chosen.

#include <QString>
#include <QUrl>

enum class RrPage {
    CountyUpdates,   // "View County Updates"
    CountyDatabase,  // "View" beside the counties
    SystemUpdates,   // "View Updates"
    SystemDatabase,  // "View" beside the systems
    CountyModule,    // the county's caption double-clicked
    SystemModule,    // the system's caption double-clicked
};

// The page on the service's site of the county, or of the trunked system (trunked) or agency
// with that id.
QUrl rr_page_url(const QString& site, RrPage page, qint32 id, bool trunked = false);
