#include "rr/import_ui/frm_import_rr.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include "core/file_helpers.h"
#include "core/list_settings.h"
#include "core/settings_store.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform_ui/node_tree_model.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_session.h"
#include "rr/import/import_columns.h"
#include "rr/import_ui/data_list_view.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_option_pages.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "vocabulary/service_types.h"

namespace {

const char* const kTfilterLetters[] = {"A", "D", "M", "T", "FE", "PE"};

}  // namespace

FrmImportRR::FrmImportRR(const ImportSessions& s, QWidget* parent)
    : QWidget(parent, Qt::Window), sessions_(s) {
    setObjectName(QStringLiteral("FrmImportRR"));
    setWindowTitle(QStringLiteral("RadioReference Import"));
    build();
    Form_Load();
}

FrmImportRR::~FrmImportRR() {
    for (QTimer* t : {Timer2, Timer4, Timer5, Timer6, Timer7})
        if (t) t->stop();
    // The lists go before the tables that show them.
    for (DataListView* v : {ListView1_view, ListView2_view, ListView3_view, ListView4_view,
                            ListView5_view, ListView6_view, ListView7_view, LV1_view})
        if (v) v->list_model()->detach();
}

// ---- Load ----

void FrmImportRR::Form_Load() {
    IsLoading = true;
    IsLoaded = false;
    logged_in = false;
    retry_count = 0;
    if (sessions_.list_settings.tag_width == 0) sessions_.list_settings.tag_width = 16;
    clear_tags();
    fill_service_types();
    restore_placement();
    align();
    // The client's work folder.
    QString app_data = sessions_.state.surroundings.app_data;
    if (app_data.isEmpty()) app_data = get_special_folder(kFolderAppData);
    const QString soap = QDir(app_data).filePath(QStringLiteral("merrowsoap"));
    const QString work = QDir(soap).filePath(sessions_.list_settings.edition_name);
    make_folder_tree(work);
    sessions_.rr.client.rr_work_folder = work;
    // Talkgroup types.
    talkgroup_kinds->restore(sessions_.settings);
    apply_tfilter_letters();
    fill_trunk_type_names(sessions_.rr.lookup);
    layout_.TV1.width = 11195;
    apply_layout();
    login->set_account(sessions_.settings.get_rr_setting(QStringLiteral("user"), QString()),
                       sessions_.settings.get_rr_setting(QStringLiteral("pass"), QString()));
    sessions_.rr.client.rr_base_url = rr_configured_base_url(sessions_.settings);
    for (int p : {2, 3, 4, 5, 6}) SSTab1->setTabVisible(p, false);
    for (int p : {7, 8, 9}) SSTab1->setTabVisible(p, true);
    if (login->user() == u"quellmarinofx")
        for (int p : {2, 3, 4, 5, 7}) SSTab1->setTabVisible(p, true);
    sessions_.rr.client.rr_user_copy = login->user();
    sessions_.rr.client.rr_password_copy = login->password();
    ResetControls();
    IsLoaded = true;
    TypeOpt[0]->show();
    SSTab1->setTabVisible(2, true);
    option1[1]->setChecked(true);
    check8[5]->show();
    fill_fixed_lists();
    // The lists' columns take their shares of the lists' widths as they are now.
    const int list_width = layout_.SSTab1.width - 200;
    for (DataListView* v : {ListView1_view, ListView2_view, ListView4_view, ListView3_view,
                            ListView7_view, ListView5_view, LV1_view})
        v->set_column_widths(list_width);
    ListView6_view->set_column_widths(layout_.ListView6.width);
    restore_settings();
    Timer7->start(sessions_.state.timings.blink);
}

void FrmImportRR::apply_tfilter_letters() {
    status_bar->show_kinds(talkgroup_kinds->kinds());
    if (talkgroup_kinds->any_kind()) return;
    msg_box(
        QStringLiteral("Warning: your Talkgroup Filter setting are incorrect. Please select "
                       "at least one talkgroup type in the TG Filters tab!"));
    status_bar->show_no_kind();
}

void FrmImportRR::fill_fixed_lists() {
    QStringList names;
    for (int id = 1; id <= 37; ++id)
        if (!service_types().value(id).isEmpty()) names << service_types().value(id);
    names.sort(Qt::CaseInsensitive);
    untagged->fill();
    led_rows->fill(names);
    cascade->fill_countries();
}

void FrmImportRR::moveEvent(QMoveEvent* event) {
    if (event->spontaneous()) placement_twips_.moveTopLeft(pos() * kTwipsPerPixel);
}

void FrmImportRR::resizeEvent(QResizeEvent* event) {
    if (event->spontaneous()) placement_twips_.setSize(size() * kTwipsPerPixel);
    Form_Resize();
}

void FrmImportRR::closeEvent(QCloseEvent* event) {
    Form_QueryUnload();
    event->accept();
}

void FrmImportRR::mouseDoubleClickEvent(QMouseEvent*) {
    Form_DblClick();
}

void FrmImportRR::Form_DblClick() {
    Timer6->start(sessions_.state.timings.refresh_first);
}

void FrmImportRR::ResetControls() {
    clear_view_choice();
    for (QComboBox* b : {CboState, CboCounty, CboSystem}) {
        const QSignalBlocker block(b);
        b->clear();
        set_combo_enabled(b, false);
        b->setToolTip(QString());
    }
    for (int i = 0; i <= 15; ++i) Label2[i]->clear();
    LV1.clear();
    reset_selection();
    Text1->clear();
    ProgressBar2->setValue(0);
    RrCounty& county = sessions_.rr.records.rr_county;
    county = RrCounty{};
    county.countyHeader = QStringLiteral("0");
    county.agencyList.assign(1, RrAgencyRef{});
    county.trsList.assign(1, RrTrsRef{});
    county.cats.assign(1, RrCategory{});
    steps->enable(Command7[3], false);
    steps->enable(Command7[6], false);
}

void FrmImportRR::clear_tags() {
    service_tags->name_tags();
}
