// The search and the result list's commands.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

#include "core/settings_store.h"
#include "core_ui/list_view_helpers.h"
#include "platform/desktop_services.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/client/rr_session.h"
#include "rr/search/frequency_search.h"
#include "rr/search/search_text.h"
#include "rr/search_ui/frm_rr_search.h"
#include "rr/search_ui/search_busy.h"

namespace {

// A state box's chosen entry; id 0 for none or the prompt entry.
RrSearchState chosen_state(const QComboBox* box) {
    if (box->currentIndex() < 1) return {};
    return {box->currentData().toInt(), box->currentText()};
}

}  // namespace

void frm_rr_search::Command2_Click() {
    // Another search, or the login, already waits for the service.
    if (busy()) return;
    const QString prepared = rr_search_request_text(Text1->text());
    Text2->setText(prepared);
    if (rr_search_frequency_missing(Text1->text())) {
        msg_box(QStringLiteral("Please enter a frequency"));
        return;
    }
    ListView2->clear();
    if (CboState->currentIndex() < 1) {
        msg_box(QStringLiteral("Please select a State"));
        return;
    }
    std::vector<RrSearchState> chosen = {chosen_state(CboState)};
    for (const QComboBox* box : {cbostate1, cbostate2})
        if (box->currentIndex() >= 1) chosen.push_back(chosen_state(box));
    const RrSubtoneFilter filter{Combo2->currentIndex(), Combo2->currentText()};
    const SearchBusy busy(this);
    const WaitCursor wait;
    RrFrequencySearch search(s_.rr);
    for (const RrSearchState& state : rr_states_to_search(chosen)) {
        // Closed meanwhile: the rest is not asked for.
        if (unload_pending_) break;
        search.search_state(state, prepared, filter,
                            [this](const QStringList& row) { add_row(row); });
    }
}

void frm_rr_search::add_row(const QStringList& row) {
    ListView2->addTopLevelItem(new QTreeWidgetItem(row));
    // Shown at once, while later requests still run.
    ListView2->viewport()->repaint();
}

// ---- Result list commands ----

void frm_rr_search::ListView2_Click() {
    if (ListView2->topLevelItemCount() == 0 || ListView2->selectedItems().isEmpty()) return;
    for (int i = 0; i < 4; ++i) set_page_button(i, false);
    const QTreeWidgetItem* row = ListView2->selectedItems().front();
    auto above_zero = [row](int column) { return val(row->text(column)) > 0; };
    if (above_zero(rr_search_col::kSid)) set_page_button(1, true);
    if (above_zero(rr_search_col::kAid)) set_page_button(2, true);
    if (above_zero(rr_search_col::kCtid)) set_page_button(0, true);
}

qint64 frm_rr_search::selected_id(int column) const {
    const QList<QTreeWidgetItem*> rows = ListView2->selectedItems();
    if (rows.isEmpty()) return 0;
    bool whole = false;
    const qint64 id = rows.front()->text(column).toLongLong(&whole);
    return whole && id > 0 ? id : 0;
}

void frm_rr_search::Command3_Click(int Index) {
    if (!page_button_on(Index)) return;
    struct Page {
        int column;
        const char* path;
        const char* query;
    };
    static const Page pages[3] = {
        {rr_search_col::kCtid, "/modules.php", "name=RR&ctid="},
        {rr_search_col::kSid, "/apps/db/", "sid="},
        {rr_search_col::kAid, "/modules.php", "name=RR&aid="},
    };
    if (Index < 0 || Index > 2) return;
    const Page& page = pages[Index];
    // Only a row that names the item opens its page: no address with an empty or odd id.
    const qint64 id = selected_id(page.column);
    if (id <= 0) return;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(rr_configured_site(s_.settings));
    url.setPath(QLatin1String(page.path));
    url.setQuery(QLatin1String(page.query) + QString::number(id));
    if (url.isValid()) url_opener().open_url(url);
}

void frm_rr_search::Command4_Click() {
    copy_listview_to_clipboard(ListView2, rr_search_col::kCount - rr_search_col::kShown + 1);
}

void frm_rr_search::Command1_Click() {
    // The county-by-tag search needs a county and a tag chosen, and nothing fills those lists:
    // there is never anything to search.
}
