// The web pages opened for the county or the system chosen.

#include "rr/import/import_page_urls.h"

#include <gtest/gtest.h>

namespace {

// Checks the address rr_page_url() builds for each page from a host, an id and the trunked flag.
// Each case uses the id 77, so the cases differ only in the path and in the name the id goes
// under. County pages use ctid, and system pages use sid when trunked and aid when not.
struct PageCase {
    RrPage page;
    bool trunked;
    const char* url;
};

TEST(ImportPageUrlsTest, EachPageOfCountySystemAndAgency) {
    // Each system page is here twice, once for each value of the flag. The two module pages expect
    // http, the others https.
    const PageCase cases[] = {
        {RrPage::CountyUpdates, false, "https://db.example.net/db/browse/ctid/77/updates"},
        {RrPage::CountyDatabase, false, "https://db.example.net/apps/db/?ctid=77"},
        {RrPage::SystemUpdates, true, "https://db.example.net/db/sid/77/updates"},
        {RrPage::SystemUpdates, false, "https://db.example.net/db/aid/77/updates"},
        {RrPage::SystemDatabase, true, "https://db.example.net/apps/db/?sid=77"},
        {RrPage::SystemDatabase, false, "https://db.example.net/apps/db/?aid=77"},
        {RrPage::CountyModule, false, "http://db.example.net/modules.php?name=RR&ctid=77"},
        {RrPage::SystemModule, true, "http://db.example.net/modules.php?name=TRSDB&sid=77"},
        {RrPage::SystemModule, false, "http://db.example.net/modules.php?name=RR&aid=77"},
    };
    for (const PageCase& c : cases) {
        const QUrl url = rr_page_url(QStringLiteral("db.example.net"), c.page, 77, c.trunked);
        EXPECT_TRUE(url.isValid()) << c.url;
        EXPECT_EQ(url.toString(), QString::fromLatin1(c.url));
    }
}

}  // namespace
