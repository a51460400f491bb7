// The web pages of the chosen county, system or agency, the label shortcuts and the reset of
// all filters.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QUrl>
#include <QUrlQuery>

#include "core/settings_store.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "rr/import_ui/frm_import_rr.h"

namespace {

// The web site's host: setting "rr_site" of section "rr".
QString rr_site() {
    return get_setting(QStringLiteral("rr_site"), QStringLiteral("www.radioreference.comx"),
                       QStringLiteral("rr"));
}

void open_page(const QString& scheme, const QString& path, const QString& query = QString()) {
    QUrl url;
    url.setScheme(scheme);
    url.setHost(rr_site());
    url.setPath(path);
    if (!query.isEmpty()) url.setQuery(query);
    if (url.isValid()) url_opener().open_url(url);
}

}  // namespace

void FrmImportRR::Command7_Click(int Index) {
    const QString https = QStringLiteral("https");
    if (Index == 0 || Index == 3) {
        const CascadeItem county = cascade_item(CboCounty);
        if (county.index < 0) return;
        const QString id = QString::number(county.id);
        if (Index == 0)
            open_page(https, QStringLiteral("/db/browse/ctid/") + id + QStringLiteral("/updates"));
        else
            open_page(https, QStringLiteral("/apps/db/"), QStringLiteral("ctid=") + id);
        return;
    }
    if (Index != 1 && Index != 6) return;
    const CascadeItem item = cascade_item(CboSystem);
    if (item.index < 0) return;
    const QString id = QString::number(item.id);
    const QString kind = view_type == 0 ? QStringLiteral("sid") : QStringLiteral("aid");
    if (Index == 1)
        open_page(https, QStringLiteral("/db/") + kind + u'/' + id + QStringLiteral("/updates"));
    else
        open_page(https, QStringLiteral("/apps/db/"), kind + u'=' + id);
}

void FrmImportRR::Label1_DblClick(int Index) {
    const QString http = QStringLiteral("http");
    if (Index == 1 || Index == 2) {
        if (msg_box(QStringLiteral("Clear data?"), MsgButtons::YesNo) == MsgAnswer::Yes) {
            UNameTxt->clear();
            UPassTxt->clear();
        }
        return;
    }
    if (Index == 3) {
        const CascadeItem county = cascade_item(CboCounty);
        if (county.index < 0) return;
        open_page(http, QStringLiteral("/modules.php"),
                  QStringLiteral("name=RR&ctid=") + QString::number(county.id));
        return;
    }
    if (Index != 6) return;
    const CascadeItem item = cascade_item(CboSystem);
    if (item.index < 0) return;
    open_page(
        http, QStringLiteral("/modules.php"),
        (view_type == 0 ? QStringLiteral("name=TRSDB&sid=") : QStringLiteral("name=RR&aid=")) +
            QString::number(item.id));
}

void FrmImportRR::Label1_MouseDown(int, int Button) {
    if (Button == 2) Check10->show();
}

void FrmImportRR::Re_Click(int) {
    for (QCheckBox* b : Check12) b->setChecked(true);
    Check11->setChecked(false);
    for (QCheckBox* b : ser_check) b->setChecked(true);
    ser_check[35]->setChecked(false);
    ser_check[36]->setChecked(false);
}
