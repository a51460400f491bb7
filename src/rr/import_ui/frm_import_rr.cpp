#include "rr/import_ui/frm_import_rr.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "core/file_helpers.h"
#include "core/lookup_helpers.h"
#include "core/program.h"
#include "core/settings_store.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/settings_backend.h"
#include "platform_ui/node_tree_model.h"
#include "rr/client/rr_client_state.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_window_hooks.h"
#include "rr/import_ui/data_list_view.h"
#include "vocabulary/service_types.h"
#include "vocabulary_ui/option_combos.h"

namespace {

struct Country {
    const char* name;
    int id;
};
constexpr Country kCountries[] = {
    {"Select", 0},           {"USA", 1},
    {"Canada", 2},           {"Australia", 16},
    {"United Kingdom", 223}, {"Belgium", 22},
    {"Denmark", 57},         {"Finland", 68},
    {"France", 73},          {"Germany", 55},
    {"Italy", 106},          {"Ireland", 99},
    {"Japan", 109},          {"The Netherlands", 159},
    {"New Zealand", 165},    {"Norway", 160},
};

const char* const kTfilterLetters[] = {"A", "D", "M", "T", "FE", "PE"};

const QString kLeaveUntagged = QStringLiteral(" Leave Untagged");

void set_label_color(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    l->setProperty("indicator", c.name());
}

QString flag(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

bool stored_flag(const QString& name, const char* default_value) {
    return get_rr_setting(name, QString::fromLatin1(default_value) + u'x') == u"1";
}

// The screen's size in twips.
QSize screen_twips() {
    const QSize injected = import_surroundings().screen_twips;
    if (injected.isValid()) return injected;
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

// The option boxes of the saved settings, in the order they are restored.
struct SavedFlag {
    const char* name;
    const char* default_value;
    QCheckBox* FrmImportRR::*box;
};

}  // namespace

FrmImportRR::FrmImportRR(QWidget* parent) : QWidget(parent, Qt::Window) {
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
    if (program().tag_width == 0) program().tag_width = 16;
    clear_tags();
    for (int i = 0; i < 40; ++i)
        ser_check[i]->setChecked(stored_flag(QStringLiteral("service%1").arg(i), "0"));
    ser_check[35]->setChecked(false);
    ser_check[36]->setChecked(false);
    fill_service_types();
    restore_placement();
    align();
    // The client's work folder.
    QString app_data = import_surroundings().app_data;
    if (app_data.isEmpty()) app_data = get_special_folder(kFolderAppData);
    const QString soap = QDir(app_data).filePath(QStringLiteral("merrowsoap"));
    const QString work = QDir(soap).filePath(program().edition_name);
    make_folder_tree(work);
    rr_client().rr_work_folder = work;
    // Talkgroup types.
    for (int i = 0; i < 6; ++i)
        Check12[i]->setChecked(
            get_rr_setting(QStringLiteral("tfilter%1").arg(i), QStringLiteral("1x")) != u"0");
    apply_tfilter_letters();
    fill_trunk_type_names();
    layout_.TV1.width = 11195;
    apply_layout();
    {
        const QSignalBlocker block(UNameTxt);
        UNameTxt->setText(get_rr_setting(QStringLiteral("user"), QString()));
    }
    UNameTxt_Change();
    UPassTxt->setText(get_rr_setting(QStringLiteral("pass"), QString()));
    rr_client().rr_base_url = rr_configured_base_url();
    for (int p : {2, 3, 4, 5, 6}) SSTab1->setTabVisible(p, false);
    for (int p : {7, 8, 9}) SSTab1->setTabVisible(p, true);
    if (UNameTxt->text() == u"quellmarinofx")
        for (int p : {2, 3, 4, 5, 7}) SSTab1->setTabVisible(p, true);
    rr_client().rr_user_copy = UNameTxt->text();
    rr_client().rr_password_copy = UPassTxt->text();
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
    Timer7->start(import_timings().blink);
}

void FrmImportRR::restore_placement() {
    const QSize screen = screen_twips();
    // The drawn size, or more where the captions need it in the font in use; the tabs, not all
    // chosen yet, widen the window once it shows.
    const QSize least = least_twips(false);
    QRect g(100, 100, least.width(), least.height());  // twips
    auto number = [](const QString& name, const char* def) -> std::optional<int> {
        const QString text = get_rr_setting(name, QString::fromLatin1(def) + u'x').trimmed();
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok) return std::nullopt;
        return v;
    };
    if (auto v = number(QStringLiteral("window_left"), "100"))
        g.moveLeft(*v > 0 && *v < screen.width() - 500 ? *v : 100);
    if (auto v = number(QStringLiteral("window_top"), "100"))
        g.moveTop(*v > 0 && *v < screen.height() - 500 ? *v : 100);
    if (auto v = number(QStringLiteral("window_height"), "8000"))
        g.setHeight(*v > least.height() && *v < screen.height() ? *v : least.height());
    if (auto v = number(QStringLiteral("window_width"), "11600"))
        g.setWidth(*v > least.width() && *v < screen.width() ? *v : least.width());
    setGeometry(g.left() / kTwipsPerPixel, g.top() / kTwipsPerPixel, g.width() / kTwipsPerPixel,
                g.height() / kTwipsPerPixel);
    placement_twips_ = g;
}

void FrmImportRR::apply_tfilter_letters() {
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        set_label_color(Label13[i],
                        Check12[i]->isChecked() ? QColor(0, 255, 0) : QColor(128, 128, 128));
        any = any || Check12[i]->isChecked();
    }
    if (any) return;
    msg_box(
        QStringLiteral("Warning: your Talkgroup Filter setting are incorrect. Please select "
                       "at least one talkgroup type in the TG Filters tab!"));
    for (int i = 0; i < 6; ++i) set_label_color(Label13[i], QColor(255, 0, 0));
}

void FrmImportRR::fill_fixed_lists() {
    QStringList names;
    for (int id = 1; id <= 37; ++id)
        if (!service_types().value(id).isEmpty()) names << service_types().value(id);
    QList<QPair<QString, int>> tagged;
    for (int id = 1; id <= 37; ++id)
        if (!service_types().value(id).isEmpty()) tagged.append({service_types().value(id), id});
    tagged.append({kLeaveUntagged, 0});
    std::stable_sort(tagged.begin(), tagged.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    names.sort(Qt::CaseInsensitive);
    for (QComboBox* b : Combo2) {
        const QSignalBlocker block(b);
        b->clear();
        for (const auto& [name, id] : tagged) b->addItem(name, id);
        b->setCurrentIndex(-1);
    }
    for (int i = 0; i < 20; ++i) {
        const QSignalBlocker b3(Combo3[i]), b4(Combo4[i]), b5(Combo5[i]);
        Combo3[i]->clear();
        Combo3[i]->addItems(names);
        Combo3[i]->setCurrentIndex(-1);
        fill_option_list(Combo4[i], QStringLiteral("Alert Light"), 1, 0);
        fill_option_list(Combo5[i], QStringLiteral("Alert Pattern"), 1, 0);
    }
    const QSignalBlocker block(cmb_country);
    cmb_country->clear();
    for (const Country& c : kCountries)
        cmb_country->addItem(QString::fromLatin1(c.name),
                             QVariant::fromValue(CascadeItem{-1, c.id, RrSource::Country}));
    cmb_country->setCurrentIndex(-1);
}

namespace {

const SavedFlag kSavedFlags[] = {
    {"useroptc1", "0", &FrmImportRR::Check2},   {"useroptc2", "1", &FrmImportRR::Check3},
    {"useroptc3", "1", &FrmImportRR::Check6},   {"useroptc4", "1", &FrmImportRR::Check5},
    {"useroptc5", "0", &FrmImportRR::Check7},   {"servicefilter", "0", &FrmImportRR::Check11},
    {"useroptc7", "0", &FrmImportRR::Check15},  {"useroptc8", "0", &FrmImportRR::Check16},
    {"useroptc9", "0", &FrmImportRR::Check17},  {"useroptc10", "0", &FrmImportRR::Check18},
    {"useroptc11", "0", &FrmImportRR::Check19}, {"useroptc12", "1", &FrmImportRR::Check20},
    {"useroptc6", "1", &FrmImportRR::Check9},
};

struct SavedCheck8 {
    const char* name;
    const char* default_value;
    int index;
};
const SavedCheck8 kSavedCheck8[] = {
    {"ccpri", "1", 0},        {"ccalt", "1", 1},        {"ccall", "0", 3},
    {"sppro96", "0", 2},      {"renslc", "0", 4},       {"imp_gps_site", "1", 5},
    {"ignore_mode1", "1", 6}, {"ignore_mode2", "1", 7}, {"ignore_mode3", "1", 8},
    {"ignore_mode4", "1", 9},
};

void select_text(QComboBox* box, const QString& text) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
}

}  // namespace

void FrmImportRR::restore_settings() {
    for (int i = 0; i < 20; ++i) {
        Check13[i]->setChecked(stored_flag(QStringLiteral("ledenabled%1").arg(i), "0"));
        select_text(Combo3[i], get_rr_setting(QStringLiteral("ledtag%1").arg(i), QString()));
        select_text(Combo4[i], get_rr_setting(QStringLiteral("ledcolor%1").arg(i), QString()));
        select_text(Combo5[i], get_rr_setting(QStringLiteral("ledpattern%1").arg(i), QString()));
    }
    for (const SavedFlag& f : kSavedFlags)
        (this->*f.box)->setChecked(stored_flag(QString::fromLatin1(f.name), f.default_value));
    for (const SavedCheck8& f : kSavedCheck8)
        check8[f.index]->setChecked(stored_flag(QString::fromLatin1(f.name), f.default_value));
    check_service_tags();
    if (Check11->isChecked() && !any_service_tag()) {
        if (msg_box(QStringLiteral("Warning: Please check your Service Tag filter settings. Please "
                                   "enable at least one service tag for import. Do you want to "
                                   "clear all the filters?"),
                    MsgButtons::YesNo) == MsgAnswer::Yes)
            Re_Click(0);
    }
    if (stored_flag(QStringLiteral("debug"), "0")) {
        Check10->show();
        const QSignalBlocker block(Check10);
        Check10->setChecked(true);
        msg_box(QStringLiteral("Warning running debug mode!"));
    }
    // A stored id is taken when an entry carries it; anything else is the USA.
    const int stored = int(val(get_rr_setting(QStringLiteral("country"), QStringLiteral("1x"))));
    int entry = 1;
    for (int i = 1; i < cmb_country->count(); ++i)
        if (cmb_country->itemData(i).value<CascadeItem>().id == stored) entry = i;
    {
        const QSignalBlocker block(cmb_country);
        cmb_country->setCurrentIndex(0);
        cmb_country->setCurrentIndex(entry);
    }
    IsLoading = false;
    if (!UNameTxt->text().isEmpty() && !UPassTxt->text().isEmpty())
        Timer2->start(import_timings().auto_connect);
    select_text(Combo2[0], get_rr_setting(QStringLiteral("untag_conv"), kLeaveUntagged + u'x'));
    select_text(Combo2[1], get_rr_setting(QStringLiteral("untag_trunk"), kLeaveUntagged + u'x'));
    for (QComboBox* b : Combo2)
        if (b->currentIndex() < 0) select_text(b, b->itemText(0));
}

// ---- Close ----

void FrmImportRR::Form_QueryUnload() {
    if (closed_) return;
    closed_ = true;
    IsLoaded = false;
    const settings_backend::DeferredSync one_write;
    save_rr_setting(QStringLiteral("user"), UNameTxt->text());
    save_rr_setting(QStringLiteral("pass"), UPassTxt->text());
    save_rr_setting(QStringLiteral("country"), QString::number(cascade_item(cmb_country).id));
    for (QTimer* t : {Timer2, Timer4, Timer5, Timer6, Timer7}) t->stop();
    for (int n = 1; n <= 20; ++n)
        save_rr_setting(QStringLiteral("userscanlist%1").arg(n),
                        n == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    for (const SavedFlag& f : kSavedFlags)
        if (QString::fromLatin1(f.name).startsWith(u"useroptc"))
            save_rr_setting(QString::fromLatin1(f.name), flag(this->*f.box));
    save_rr_setting(QStringLiteral("debug"), flag(Check10));
    for (const SavedCheck8& f : kSavedCheck8)
        save_rr_setting(QString::fromLatin1(f.name), flag(check8[f.index]));
    const QRect g = placement_twips();
    save_rr_setting(QStringLiteral("window_left"), QString::number(g.left()));
    save_rr_setting(QStringLiteral("window_top"), QString::number(g.top()));
    save_rr_setting(QStringLiteral("window_width"), QString::number(g.width()));
    save_rr_setting(QStringLiteral("window_height"), QString::number(g.height()));
    save_rr_setting(QStringLiteral("untag_conv"), Combo2[0]->currentText());
    save_rr_setting(QStringLiteral("untag_trunk"), Combo2[1]->currentText());
    for (int i = 0; i < 20; ++i) {
        save_rr_setting(QStringLiteral("ledenabled%1").arg(i), flag(Check13[i]));
        save_rr_setting(QStringLiteral("ledtag%1").arg(i), Combo3[i]->currentText());
        save_rr_setting(QStringLiteral("ledcolor%1").arg(i), Combo4[i]->currentText());
        save_rr_setting(QStringLiteral("ledpattern%1").arg(i), Combo5[i]->currentText());
    }
    save_rr_setting(QStringLiteral("servicefilter"), flag(Check11));
    for (int i = 0; i < 6; ++i)
        save_rr_setting(QStringLiteral("tfilter%1").arg(i), flag(Check12[i]));
    for (int i = 0; i < 40; ++i)
        save_rr_setting(QStringLiteral("service%1").arg(i), flag(ser_check[i]));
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
    Timer6->start(import_timings().refresh_first);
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
    RrCounty& county = rr_records().rr_county;
    county = RrCounty{};
    county.countyHeader = QStringLiteral("0");
    county.agencyList.assign(1, RrAgencyRef{});
    county.trsList.assign(1, RrTrsRef{});
    county.cats.assign(1, RrCategory{});
    enable(Command7[3], false);
    enable(Command7[6], false);
}

void FrmImportRR::clear_tags() {
    for (int i = 0; i < 40; ++i) {
        const QString name = service_types().value(i);
        ser_check[i]->setText(name.isEmpty() ? QString::number(i) : name);
    }
}
