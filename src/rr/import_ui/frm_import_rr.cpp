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

const char* const kTfilterNames[] = {"Analog Talkgroups",          "Digital Talkgroups",
                                     "Mixed Analog/Digital",       "TDMA capable talkgroups",
                                     "Fully Encrypted talkgroups", "Partial Encrypted talkgroups"};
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

void FrmImportRR::build() {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    header_ = new QWidget(this);
    auto* top = new QVBoxLayout(header_);
    top->setContentsMargins(6, 4, 6, 0);
    top->setSpacing(2);
    for (int i = 0; i < int(Label1.size()); ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->installEventFilter(this);
    }
    for (int i = 0; i < int(Label2.size()); ++i) Label2[i] = new QLabel(this);
    Label1[1]->setText(QStringLiteral("UserName:"));
    Label1[2]->setText(QStringLiteral("PassWord:"));
    Label1[3]->setText(QStringLiteral("County:"));
    // Account and status.
    auto* account = new QHBoxLayout;
    UNameTxt = new QLineEdit(this);
    UPassTxt = new QLineEdit(this);
    UPassTxt->setEchoMode(QLineEdit::Password);
    LogInBtn = new QPushButton(QStringLiteral("Connect"), this);
    account->addWidget(Label1[1]);
    account->addWidget(UNameTxt);
    account->addWidget(Label1[2]);
    account->addWidget(UPassTxt);
    account->addWidget(LogInBtn);
    Check10 = new QCheckBox(QStringLiteral("debug"), this);
    Check10->hide();
    account->addWidget(Check10);
    top->addLayout(account);
    auto* status_row = new QHBoxLayout;
    status_row->addStretch(1);
    Label1[17]->setText(QStringLiteral("Subscription expires on:"));
    status_row->addWidget(Label1[17]);
    status_row->addWidget(Label2[12]);
    top->addLayout(status_row);

    // The cascade.
    auto* cascade = new QGridLayout;
    cmb_country = new QComboBox(this);
    CboState = new QComboBox(this);
    CboCounty = new QComboBox(this);
    CboSystem = new QComboBox(this);
    Label1[6]->setText(QStringLiteral("Trunk Systems:"));
    cascade->addWidget(new QLabel(QStringLiteral("Country:"), this), 0, 0);
    cascade->addWidget(cmb_country, 0, 1);
    cascade->addWidget(new QLabel(QStringLiteral("State:"), this), 0, 3);
    cascade->addWidget(CboState, 0, 4);
    cascade->addWidget(Label1[3], 1, 0);
    cascade->addWidget(CboCounty, 1, 1);
    cascade->addWidget(Label1[6], 1, 3);
    cascade->addWidget(CboSystem, 1, 4);
    Picture4 = new QWidget(this);
    Picture4->installEventFilter(this);
    auto* types = new QHBoxLayout(Picture4);
    const char* const type_names[] = {"Trunk Systems", "Conventional Frequencies", "Agencies",
                                      "NationWide"};
    for (int i = 0; i < 4; ++i) {
        TypeOpt[i] = new QRadioButton(QString::fromLatin1(type_names[i]), Picture4);
        types->addWidget(TypeOpt[i]);
        connect(TypeOpt[i], &QRadioButton::clicked, this, [this, i] { TypeOpt_Click(i); });
    }
    cascade->addWidget(Picture4, 2, 0, 1, 6);
    top->addLayout(cascade);
    auto* counters = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("0 / 0"), this);
    Label17 = new QLabel(this);
    FrqChanLbl = new QLabel(QStringLiteral("0"), this);
    SiteChnLbl = new QLabel(QStringLiteral("0"), this);
    GrpIdLbl = new QLabel(QStringLiteral("0"), this);
    ProgressBar2 = new QProgressBar(this);
    for (int i = 0; i < 3; ++i) {
        Label18[i] = new QLabel(QStringLiteral("---"), this);
        Label10[i] = new QLabel(this);
        counters->addWidget(Label18[i]);
    }
    counters->addWidget(Label3);
    counters->addStretch(1);
    top->addLayout(counters);

    // Pages.
    SSTab1 = new QTabWidget(this);
    const char* const pages[] = {"Data",        "Tag Options/Misc", "Trunk Options", "trunk",
                                 "conv",        "Trunk Info",       "ScanLists",     "Service Tags",
                                 "TG Filters:", "Led Colors:",      "Update Info:"};
    std::array<QWidget*, 11> page{};
    for (int i = 0; i < 11; ++i) {
        page[i] = new QWidget(SSTab1);
        SSTab1->addTab(page[i], QString::fromLatin1(pages[i]));
    }
    // The trees and their button strips stand where the layout puts them.
    TV1_view = new NodeTreeView(&TV1, page[0]);
    tv2_view = new NodeTreeView(&tv2, page[0]);
    TV1_view->node_model()->set_checkable(true);
    tv2_view->node_model()->set_checkable(true);
    const char* const tree_buttons[] = {"Select All",   "Unselect All", "Select All",
                                        "Unselect All", "Expand",       "Collapse",
                                        "Exp.",         "Coll.",        "Reset"};
    for (int s = 0; s < 2; ++s) {
        Picture5[s] = new QWidget(page[0]);
        auto* strip = new QHBoxLayout(Picture5[s]);
        strip->setContentsMargins(0, 0, 0, 0);
        // Picture5(0) under TV1, Picture5(1) under tv2.
        for (int i = 0; i < 9; ++i) {
            if ((i == 2 || i == 3 || i >= 6) != (s == 1)) continue;
            Command1[i] = new QPushButton(QString::fromLatin1(tree_buttons[i]), Picture5[s]);
            strip->addWidget(Command1[i]);
        }
        strip->addStretch(1);
    }
    show_tv2(false);
    auto* info = new QVBoxLayout(page[5]);
    Frame1 = new QGroupBox(QStringLiteral("Trunking Information"), page[5]);
    Frame2 = new QGroupBox(QStringLiteral("Conventional / Agency Frequencies"), page[5]);
    auto* f1 = new QGridLayout(Frame1);
    for (int i = 0; i < 17; ++i)
        if (i != 12) f1->addWidget(Label2[i], i / 4, i % 4);
    for (int i = 0; i < 8; ++i) {
        Label24[i] = new QLabel(Frame1);
        f1->addWidget(Label24[i], 5, i);
    }
    Label20 = new QLabel(Frame1);
    f1->addWidget(Label20, 6, 0);
    for (int i = 0; i < 3; ++i) {
        Label21[i] = new QLabel(Frame1);
        Label22[i] = new QLabel(Frame1);
        Label23[i] = new QLabel(Frame1);
        f1->addWidget(Label21[i], 7 + i, 0);
        f1->addWidget(Label22[i], 7 + i, 1);
        f1->addWidget(Label23[i], 7 + i, 2);
    }
    auto* f2 = new QHBoxLayout(Frame2);
    for (QLabel* l : Label10) f2->addWidget(l);
    f2->addWidget(Label17);
    f2->addWidget(FrqChanLbl);
    f2->addWidget(SiteChnLbl);
    f2->addWidget(GrpIdLbl);
    // The frames' own import buttons are never enabled: "Import" below the tabs imports.
    ImportBtn[0] = new QPushButton(QStringLiteral("Import"), Frame1);
    f1->addWidget(ImportBtn[0], 10, 0);
    ImportBtn[1] = new QPushButton(QStringLiteral("Import"), Frame2);
    f2->addWidget(ImportBtn[1]);
    for (QPushButton* b : ImportBtn) b->setEnabled(false);
    info->addWidget(Frame1);
    info->addWidget(Frame2);
    for (int p = 0; p < 7; ++p) {
        // Picture6(i) on its page: 0 "Tag Options/Misc", 1 "Trunk Options", 2 "ScanLists",
        // 3 "Service Tags", 4 "Led Colors:", 5 "Update Info:", 6 "TG Filters:".
        const int on_page[] = {1, 2, 6, 7, 9, 10, 8};
        Picture6[p] = new QWidget(page[on_page[p]]);
        Picture6[p]->setObjectName(QStringLiteral("Picture6_%1").arg(p));
    }
    build_options_pages();
    build_lists();

    // Import options.
    Frame3 = new QWidget(this);
    auto* import_row = new QHBoxLayout(Frame3);
    // The frames fill the block's height, as drawn.
    import_row->setContentsMargins(9, 0, 9, 0);
    const char* const name_options[] = {"Don't change", "Use Agency/County Name", "Custom:"};
    auto* Frame5 = new QGroupBox(QStringLiteral("System Name:"), this);
    auto* f5 = new QHBoxLayout(Frame5);
    for (int i = 0; i < 3; ++i) {
        option1[i] = new QRadioButton(QString::fromLatin1(name_options[i]), Frame5);
        f5->addWidget(option1[i]);
    }
    option1[0]->hide();
    Text10 = new QLineEdit(Frame5);
    Text1 = new QLineEdit(Frame5);
    f5->addWidget(Text10);
    f5->addWidget(Text1);
    import_row->addWidget(Frame5);
    import_row->addWidget(Frame6);
    Command2 = new QPushButton(QStringLiteral("Import"), this);
    import_row->addWidget(Command2);
    const char* const page_buttons[] = {
        "View County Updates", "View Updates", "", "View", "", "", "View"};
    for (int i = 0; i < 7; ++i) {
        Command7[i] = new QPushButton(QString::fromLatin1(page_buttons[i]), this);
        if (!page_buttons[i][0]) {
            Command7[i]->hide();
            continue;
        }
        // The "View" buttons stand beside their combos, the updates buttons above the tabs.
        if (i == 3)
            cascade->addWidget(Command7[i], 1, 2);
        else if (i == 6)
            cascade->addWidget(Command7[i], 1, 5);
        else
            counters->addWidget(Command7[i]);
        connect(Command7[i], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
    }
    build_status_bar();

    // Timers.
    auto timer = [this](bool single) {
        auto* t = new QTimer(this);
        t->setSingleShot(single);
        return t;
    };
    Timer2 = timer(true);
    Timer4 = timer(true);
    Timer5 = timer(true);
    Timer6 = timer(false);
    Timer7 = timer(false);
    connect(Timer2, &QTimer::timeout, this, &FrmImportRR::Timer2_Timer);
    connect(Timer4, &QTimer::timeout, this, &FrmImportRR::Timer4_Timer);
    connect(Timer5, &QTimer::timeout, this, &FrmImportRR::Timer5_Timer);
    connect(Timer6, &QTimer::timeout, this, &FrmImportRR::Timer6_Timer);
    connect(Timer7, &QTimer::timeout, this, &FrmImportRR::Timer7_Timer);

    // Reactions.
    connect(LogInBtn, &QPushButton::clicked, this, &FrmImportRR::LogInBtn_Click);
    connect(UNameTxt, &QLineEdit::textChanged, this, &FrmImportRR::UNameTxt_Change);
    connect(Check10, &QCheckBox::toggled, this, &FrmImportRR::Check10_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmImportRR::Command2_Click);
    for (int i = 0; i < 6; ++i)
        connect(Check12[i], &QCheckBox::toggled, this, [this, i] { Check12_Click(i); });
    connect(Check11, &QCheckBox::toggled, this, &FrmImportRR::check_service_tags);
    for (QCheckBox* b : ser_check)
        connect(b, &QCheckBox::toggled, this, &FrmImportRR::check_service_tags);
    for (int i = 0; i < 3; ++i)
        connect(Command15[i], &QPushButton::clicked, this, [this, i] { Command15_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Command16[i], &QPushButton::clicked, this, [this, i] { Command16_Click(i); });
    for (int i = 0; i < 9; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Re, &QPushButton::clicked, this, [this] { Re_Click(0); });
    connect(cmb_country, &QComboBox::activated, this, &FrmImportRR::cmb_country_Click);
    connect(CboState, &QComboBox::activated, this, &FrmImportRR::CboState_Click);
    connect(CboCounty, &QComboBox::activated, this, &FrmImportRR::CboCounty_Click);
    connect(CboSystem, &QComboBox::activated, this, &FrmImportRR::CboSystem_Click);
    for (QComboBox* box : {CboState, CboCounty, CboSystem})
        connect(box, &QComboBox::currentTextChanged, box, &QWidget::setToolTip);
    connect(TV1_view->node_model(), &NodeTreeModel::node_check_changed, this,
            &FrmImportRR::TV1_NodeCheck);
    connect(tv2_view->node_model(), &NodeTreeModel::node_check_changed, this,
            &FrmImportRR::tv2_NodeCheck);
    for (QWidget* w : {static_cast<QWidget*>(cmb_country), static_cast<QWidget*>(LogInBtn),
                       static_cast<QWidget*>(Command1[8]), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command16[0]), static_cast<QWidget*>(Command16[1])})
        intended_.insert(w, true);
}

void FrmImportRR::build_options_pages() {
    // What each page shows lies in a scrolled box inside its Picture6 panel, so that a small
    // window keeps every control within reach.
    auto page = [this](int i) -> QWidget* {
        const int panel[] = {-1, 0, 1, -1, -1, -1, 2, 3, 6, 4, 5};
        QWidget* pic = Picture6[panel[i]];
        if (auto* area = pic->findChild<QScrollArea*>()) return area->widget();
        auto* area = new QScrollArea(pic);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(new QWidget(area));
        auto* fill = new QVBoxLayout(pic);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(area);
        return area->widget();
    };
    // Tag options and misc.
    auto* tags = new QVBoxLayout(page(1));
    auto box = [](QWidget* parent, QLayout* into, const QString& text) {
        auto* b = new QCheckBox(text, parent);
        into->addWidget(b);
        return b;
    };
    Check3 = box(page(1), tags, QStringLiteral("Automatically Remove Spaces from Tags"));
    Check5 = box(page(1), tags, QStringLiteral("Use short Alpha Tag (if available)"));
    Check6 = box(page(1), tags, QStringLiteral("Do not modify tags smaller than 16 characters"));
    Check7 = box(page(1), tags, QStringLiteral("Convert To Upper Case"));
    Check15 =
        box(page(1), tags, QStringLiteral("Do NOT import encrypted conventional frequencies"));
    Check16 =
        box(page(1), tags, QStringLiteral("Do NOT import Telemetry conventional frequencies"));
    Check17 = box(page(1), tags, QStringLiteral("Auto Expand Frequency list"));
    Check18 = box(page(1), tags, QStringLiteral("Auto Expand Trunk ID list"));
    Check19 = box(page(1), tags, QStringLiteral("Auto Expand Trunk Sites"));
    // Boxes without a visible control keep their values for the import.
    Check2 = new QCheckBox(this);
    Check9 = new QCheckBox(QStringLiteral("Convert Edacs To AFS"), this);
    Check20 = new QCheckBox(this);
    for (QCheckBox* b : {Check2, Check9, Check20}) b->hide();
    // Trunk options.
    auto* trunk = new QVBoxLayout(page(2));
    const char* const cc[] = {"Import Primary Control Channels",
                              "Import Alternate Control Channels",
                              "",
                              "Import All Control Channels",
                              "",
                              "Import GPS data (if available)",
                              "",
                              "",
                              "",
                              ""};
    for (int i = 0; i < 10; ++i) {
        check8[i] = box(page(2), trunk, QString::fromLatin1(cc[i]));
        if (!cc[i][0]) check8[i]->hide();
    }
    // Service tags.
    auto* tags_grid = new QGridLayout(page(7));
    for (int i = 0; i < 40; ++i) {
        ser_check[i] = new QCheckBox(page(7));
        svc_count[i] = new QLabel(QStringLiteral("0"), page(7));
        tags_grid->addWidget(ser_check[i], i % 10, 2 * (i / 10));
        tags_grid->addWidget(svc_count[i], i % 10, 2 * (i / 10) + 1);
    }
    // Talkgroup types.
    auto* tg = new QGridLayout(page(8));
    for (int i = 0; i < 6; ++i) {
        Check12[i] = new QCheckBox(QString::fromLatin1(kTfilterNames[i]), page(8));
        tg->addWidget(Check12[i], i, 0);
    }
    for (int i = 0; i < 6; ++i) {
        Label12[i] = new QLabel(QStringLiteral("0"), page(8));
        tg->addWidget(Label12[i], i, 2);
    }
    for (int i = 0; i < 2; ++i) {
        Line4[i] = new QFrame(page(7));
        Line4[i]->setFrameShape(QFrame::HLine);
        tags_grid->addWidget(Line4[i], i == 0 ? 10 : 12, 0, 1, 8);
    }
    Label11 = new QLabel(QStringLiteral("0"), page(7));
    tags_grid->addWidget(Label11, 13, 0);
    Check11 = new QCheckBox(QStringLiteral("Enable Service Tags Filter:"), page(7));
    tags_grid->addWidget(Check11, 11, 0);
    Command15[0] = new QPushButton(QStringLiteral("All On"), page(8));
    Command15[1] = new QPushButton(QStringLiteral("All On"), page(7));
    Command15[2] = new QPushButton(QStringLiteral("All Off"), page(7));
    Command16[0] = new QPushButton(QStringLiteral("Apply Filter"), page(8));
    Command16[1] = new QPushButton(QStringLiteral("Apply Filter"), page(7));
    Re = new QPushButton(QStringLiteral("Reset All Filters"), page(7));
    tags_grid->addWidget(Command15[1], 11, 1);
    tags_grid->addWidget(Command15[2], 11, 2);
    tags_grid->addWidget(Command16[1], 11, 3);
    tags_grid->addWidget(Re, 11, 4);
    tg->addWidget(Command15[0], 7, 0);
    tg->addWidget(Command16[0], 7, 1);
    // LED rows and the untagged lists.
    auto* led = new QGridLayout(page(9));
    for (int i = 0; i < 20; ++i) {
        Check13[i] = new QCheckBox(page(9));
        Combo3[i] = new QComboBox(page(9));
        Combo4[i] = new QComboBox(page(9));
        Combo5[i] = new QComboBox(page(9));
        led->addWidget(Check13[i], i, 0);
        led->addWidget(Combo3[i], i, 1);
        led->addWidget(Combo4[i], i, 2);
        led->addWidget(Combo5[i], i, 3);
    }
    // The untagged choices sit in the import panel below the tabs.
    Frame6 = new QGroupBox(QStringLiteral("Untagged Data:"), this);
    auto* untagged = new QGridLayout(Frame6);
    for (int i = 0; i < 2; ++i) {
        Combo2[i] = new QComboBox(Frame6);
        untagged->addWidget(
            new QLabel(i == 0 ? QStringLiteral("Conv.:") : QStringLiteral("Talkgroup"), Frame6), i,
            0);
        untagged->addWidget(Combo2[i], i, 1);
    }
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
