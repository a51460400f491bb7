// The web pages of the chosen county, system or agency, the label shortcuts and the reset of
// all filters.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

#include "core/settings_store.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "rr/client/rr_client_state.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_status_bar.h"
#include "store/node_primitives.h"

namespace {

// Opens service pages in the browser and carries out the filter buttons and label shortcuts. The
// page handlers turn the cascade's chosen county or system into a path and query, and open_page
// adds the configured host. The filter handlers change the tag and kind pages, let
// check_service_tags bring the status bar into line, and reload the view where the button asks for
// it. Tree buttons change only the trees and then schedule a new count through Timer4.
void open_page(const SettingsStore& settings, const QString& scheme, const QString& path,
               const QString& query = QString()) {
    QUrl url;
    url.setScheme(scheme);
    url.setHost(rr_configured_site(settings));
    url.setPath(path);
    // Setting an empty but non-null query would leave a bare "?" at the end of the address.
    if (!query.isEmpty()) url.setQuery(query);
    if (url.isValid()) url_opener().open_url(url);
}

}  // namespace

// Buttons 0 and 3 need a county, 1 and 6 a system or agency; other indexes do nothing. With county
// id 57, button 0 opens /db/browse/ctid/57/updates and button 3 opens /apps/db/?ctid=57.
void FrmImportRR::Command7_Click(int Index) {
    const QString https = QStringLiteral("https");
    if (Index == 0 || Index == 3) {
        const CascadeItem county = cascade->item(CascadeLevel::County);
        // A negative index means nothing is chosen, so there is no id to build a page from.
        if (county.index < 0) return;
        const QString id = QString::number(county.id);
        if (Index == 0)
            open_page(sessions_.settings, https,
                      QStringLiteral("/db/browse/ctid/") + id + QStringLiteral("/updates"));
        else
            open_page(sessions_.settings, https, QStringLiteral("/apps/db/"),
                      QStringLiteral("ctid=") + id);
        return;
    }
    if (Index != 1 && Index != 6) return;
    const CascadeItem item = cascade->item(CascadeLevel::System);
    if (item.index < 0) return;
    const QString id = QString::number(item.id);
    // The System level carries trunked systems and agencies alike; view_type tells which kind of
    // id it holds. Id 12 becomes sid=12 in view 0 and aid=12 in the others.
    const QString kind = view_type == 0 ? QStringLiteral("sid") : QStringLiteral("aid");
    if (Index == 1)
        open_page(sessions_.settings, https,
                  QStringLiteral("/db/") + kind + u'/' + id + QStringLiteral("/updates"));
    else
        open_page(sessions_.settings, https, QStringLiteral("/apps/db/"), kind + u'=' + id);
}

// Labels 1 and 2 offer to clear the account, while 3 and 6 open the county's and the system's
// page. For system 12 in view 0 that is /modules.php?name=TRSDB&sid=12.
void FrmImportRR::Label1_DblClick(int Index) {
    const QString http = QStringLiteral("http");
    if (Index == 1 || Index == 2) {
        login->offer_clear();
        return;
    }
    if (Index == 3) {
        const CascadeItem county = cascade->item(CascadeLevel::County);
        if (county.index < 0) return;
        open_page(sessions_.settings, http, QStringLiteral("/modules.php"),
                  QStringLiteral("name=RR&ctid=") + QString::number(county.id));
        return;
    }
    if (Index != 6) return;
    const CascadeItem item = cascade->item(CascadeLevel::System);
    if (item.index < 0) return;
    open_page(
        sessions_.settings, http, QStringLiteral("/modules.php"),
        (view_type == 0 ? QStringLiteral("name=TRSDB&sid=") : QStringLiteral("name=RR&aid=")) +
            QString::number(item.id));
}

void FrmImportRR::Label1_MouseDown(int, int Button) {
    if (Button == 2) login->show_debug();
}

void FrmImportRR::Label13_DblClick(int Index) {
    // A red "ST" (filter on, every tag off) switches the filter off.
    if (Index == 6 && status_bar->nothing_let_through()) service_tags->set_filter(false);
    // Runs for every index, so a double click on another label still refreshes the filter display.
    check_service_tags();
}

void FrmImportRR::Re_Click(int) {
    talkgroup_kinds->all_on();
    service_tags->set_filter(false);
    service_tags->all_on();
}

// Shows one of three states: off, on, or on with no tag chosen. Plain on or off is shown first and
// the status text emptied; the third state then overrides both. Call it after a change to the tags
// or the filter, since Label13_DblClick relies on the state shown here.
void FrmImportRR::check_service_tags() {
    status_bar->show_tag_filter(service_tags->filter_on() ? ImportStatusBar::TagFilter::On
                                                          : ImportStatusBar::TagFilter::Off);
    set_status(QString());
    if (service_tags->filter_on() && !service_tags->any_tag()) {
        beep();
        status_bar->show_tag_filter(ImportStatusBar::TagFilter::NothingLetThrough);
        set_status(
            QStringLiteral("ERROR: All service tags are disabled! Click Service Tags tab "
                           "to check your settings or disable the filter."));
    }
}

void FrmImportRR::Check12_Click(int) {
    status_bar->show_kinds(talkgroup_kinds->kinds());
    // Must follow show_kinds, whose display it replaces when no kind is left.
    if (!talkgroup_kinds->any_kind()) status_bar->show_no_kind();
}

void FrmImportRR::Command15_Click(int index) {
    if (index == 0) talkgroup_kinds->all_on();
    if (index == 1) service_tags->all_on();
    if (index == 2) service_tags->all_off();
    check_service_tags();
}

void FrmImportRR::Command16_Click(int index) {
    if (busy()) return;
    if (index == 0) {
        if (cascade->view_checked(0)) CboSystem_Click();
        check_service_tags();
        return;
    }
    const bool any = service_tags->any_tag();
    check_service_tags();
    // With the filter on and no tag chosen nothing could pass, so the view is left as it is
    // instead of being rebuilt empty.
    if (service_tags->filter_on() && !any) {
        msg_box(QStringLiteral("Please select at least one service tag."));
        return;
    }
    // The conventional view is rebuilt from the county's record; once its frequencies are loaded,
    // a new filter needs no further requests.
    if (cascade->view_checked(1)) ShowConv();
    if (cascade->view_checked(0) || cascade->view_checked(2) || cascade->view_checked(3))
        CboSystem_Click();
    check_service_tags();
}

void FrmImportRR::Command1_Click(int index) {
    // Only button 8 can reload a view, so the tree buttons stay usable during a step.
    if (index == 8 && busy()) return;
    switch (index) {
        case 0:
            check_all_nodes(TV1, true);
            break;
        case 1:
            check_all_nodes(TV1, false);
            break;
        case 2:
            check_all_nodes(tv2, true);
            break;
        case 3:
            check_all_nodes(tv2, false);
            break;
        case 4:
            expand_all(TV1);
            break;
        case 5:
            collapse_all(TV1);
            break;
        case 6:
            expand_all(tv2);
            break;
        case 7:
            collapse_all(tv2);
            break;
        case 8:
            // Switched off before Command15_Click, which ends in check_service_tags and so shows
            // the final state.
            service_tags->set_filter(false);
            Command15_Click(0);
            if (cascade->view_checked(0) || cascade->view_checked(2) || cascade->view_checked(3))
                CboSystem_Click();
            break;
        default:
            // An unknown index changes no tree, so no count is scheduled.
            return;
    }
    // Restarting the delay makes several quick clicks end in a single count.
    Timer4->stop();
    Timer4->start(sessions_.state.timings.count_delay);
}
