/*
 * Turns clicks on the window's buttons and captions into web pages for the county or system now
 * chosen in the cascade. The click's index picks the page and the level to read; a negative item
 * index means nothing is chosen there and nothing opens. The account's captions go to the login
 * strip instead.
 */
#include "rr/import_ui/import_web_pages.h"

#include "core/settings_store.h"
#include "platform/desktop_services.h"
#include "rr/client/rr_client_state.h"
#include "rr/import/import_page_urls.h"
#include "rr/import/import_view_data.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_login_strip.h"

void ImportWebPages::open(RrPage page, qint32 id, bool trunked) const {
    // An address that comes out invalid is dropped without a message.
    const QUrl url = rr_page_url(rr_configured_site(settings_), page, id, trunked);
    if (url.isValid()) url_opener().open_url(url);
}

void ImportWebPages::page_button(int Index) {
    if (Index == 0 || Index == 3) {
        const CascadeItem county = cascade_->item(CascadeLevel::County);
        if (county.index < 0) return;
        open(Index == 0 ? RrPage::CountyUpdates : RrPage::CountyDatabase, county.id);
        return;
    }
    if (Index != 1 && Index != 6) return;
    const CascadeItem item = cascade_->item(CascadeLevel::System);
    if (item.index < 0) return;
    // The view shown decides the trunked flag: view_type 0 asks for the trunked system's page.
    open(Index == 1 ? RrPage::SystemUpdates : RrPage::SystemDatabase, item.id,
         progress_.view_type == 0);
}

void ImportWebPages::caption_double_clicked(int Index) {
    if (Index == 1 || Index == 2) {
        login_->offer_clear();
        return;
    }
    if (Index == 3) {
        const CascadeItem county = cascade_->item(CascadeLevel::County);
        if (county.index < 0) return;
        open(RrPage::CountyModule, county.id);
        return;
    }
    if (Index != 6) return;
    const CascadeItem item = cascade_->item(CascadeLevel::System);
    if (item.index < 0) return;
    open(RrPage::SystemModule, item.id, progress_.view_type == 0);
}

void ImportWebPages::caption_pressed(int, int Button) {
    if (Button == 2) login_->show_debug();
}
