// The import window's controls, made frame by frame in the order the tab order and the tests
// rely on, and the connections of their signals.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform_ui/node_tree_model.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"

// The steps depend on each other. build_header makes header_ and the labels that later steps
// place, build_tabs makes the pages that others fetch by number, and build_counters returns the
// row that build_page_buttons extends. connect_reactions comes last because it needs the controls
// of nearly all of them.
void FrmImportRR::build() {
    steps = new ImportStepGuard(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Auto-fill paints the background with the palette's Window colour, so the white set below
    // takes effect only with this on.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    QVBoxLayout* top = build_header();
    build_cascade(top);
    QHBoxLayout* counters = build_counters(top);
    build_tabs();
    build_tree_strips();
    build_info_page();
    build_option_panels();
    build_options_pages();
    build_lists();
    build_import_options();
    build_page_buttons(counters);
    build_status_bar();
    build_timers();
    connect_reactions();
}

// Returns the header's column, to which build_cascade and build_counters append their rows. The
// order of those calls is therefore the order from top to bottom.
QVBoxLayout* FrmImportRR::build_header() {
    header_ = new QWidget(this);
    auto* top = new QVBoxLayout(header_);
    top->setContentsMargins(6, 4, 6, 0);
    top->setSpacing(2);
    // The parts make their captions; the window watches the others.
    for (int i = 0; i < int(Label1.size()); ++i) {
        // Slots 1 and 2 are filled from the login strip below, 3 and 6 by build_cascade. Until
        // then those four pointers must not be used.
        if (i == 1 || i == 2 || i == 3 || i == 6) continue;
        Label1[i] = new QLabel(this);
        Label1[i]->installEventFilter(this);
    }
    // Slot 12 goes into the header row below. The first 17 without it are placed in Frame1 by
    // build_info_page, whose layout then becomes responsible for their place.
    for (int i = 0; i < int(Label2.size()); ++i) Label2[i] = new QLabel(this);
    login = new ImportLoginStrip(top->spacing(), header_);
    // The window's own names for the strip's widgets: both sides point at the same objects, so a
    // change through either shows in both.
    Label1[1] = login->user_caption();
    Label1[2] = login->password_caption();
    UNameTxt = login->user_box();
    UPassTxt = login->password_box();
    LogInBtn = login->connect_button();
    Check10 = login->debug_box();
    top->addWidget(login);
    auto* status_row = new QHBoxLayout;
    status_row->addStretch(1);
    // Slot 17 comes from the loop above, so it must stay out of the skipped indexes.
    Label1[17]->setText(QStringLiteral("Subscription expires on:"));
    status_row->addWidget(Label1[17]);
    status_row->addWidget(Label2[12]);
    top->addLayout(status_row);
    return top;
}

void FrmImportRR::build_cascade(QVBoxLayout* top) {
    cascade = new ImportCascade(top->spacing(), header_);
    cmb_country = cascade->list(CascadeLevel::Country);
    CboState = cascade->list(CascadeLevel::State);
    CboCounty = cascade->list(CascadeLevel::County);
    CboSystem = cascade->list(CascadeLevel::System);
    Label1[3] = cascade->county_caption();
    Label1[6] = cascade->system_caption();
    // These two did not exist when build_header put the event filter on its captions, so they get
    // it here. Without it their clicks would not reach eventFilter.
    for (int c : {3, 6}) Label1[c]->installEventFilter(this);
    Picture4 = cascade->views_row();
    for (int i = 0; i < 4; ++i) TypeOpt[i] = cascade->view_button(i);
    top->addWidget(cascade);
}

// Only the Label18 texts and Label3 are placed in this row. Label10, Label17 and the three "0"
// counters are made here but placed in Frame2 by build_info_page, so this step has to run before
// that one.
QHBoxLayout* FrmImportRR::build_counters(QVBoxLayout* top) {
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
    // The stretch takes the spare width, so the buttons that build_page_buttons adds later end up
    // at the right edge.
    counters->addStretch(1);
    top->addLayout(counters);
    return counters;
}

void FrmImportRR::build_tabs() {
    // Pages.
    SSTab1 = new QTabWidget(this);
    // A caption's position is the page number used elsewhere, as in widget(5) for "Trunk Info" or
    // setTabVisible() in Form_Load. Inserting a page in the middle would shift all numbers after
    // it.
    const char* const pages[] = {"Data",        "Tag Options/Misc", "Trunk Options", "trunk",
                                 "conv",        "Trunk Info",       "ScanLists",     "Service Tags",
                                 "TG Filters:", "Led Colors:",      "Update Info:"};
    std::array<QWidget*, 11> page{};
    for (int i = 0; i < 11; ++i) {
        page[i] = new QWidget(SSTab1);
        SSTab1->addTab(page[i], QString::fromLatin1(pages[i]));
    }
}

void FrmImportRR::build_tree_strips() {
    QWidget* data_page = SSTab1->widget(0);
    // The trees and their button strips stand where the layout puts them.
    TV1_view = new NodeTreeView(&TV1, data_page);
    tv2_view = new NodeTreeView(&tv2, data_page);
    // With boxes on, a tick is reported by the model's node_check_changed, which connect_reactions
    // leads to the matching tree handler.
    TV1_view->node_model()->set_checkable(true);
    tv2_view->node_model()->set_checkable(true);
    const char* const tree_buttons[] = {"Select All",   "Unselect All", "Select All",
                                        "Unselect All", "Expand",       "Collapse",
                                        "Exp.",         "Coll.",        "Reset"};
    for (int s = 0; s < 2; ++s) {
        Picture5[s] = new QWidget(data_page);
        auto* strip = new QHBoxLayout(Picture5[s]);
        strip->setContentsMargins(0, 0, 0, 0);
        // Picture5(0) under TV1, Picture5(1) under tv2.
        for (int i = 0; i < 9; ++i) {
            // The bracket tells whether button i belongs to the second strip, and the button is
            // skipped when that disagrees with s. For i = 4 it is false, so the button goes to
            // strip 0; for i = 6 it is true, so it goes to strip 1. Strip 0 ends up with 0, 1, 4
            // and 5, strip 1 with 2, 3, 6, 7 and 8.
            if ((i == 2 || i == 3 || i >= 6) != (s == 1)) continue;
            Command1[i] = new QPushButton(QString::fromLatin1(tree_buttons[i]), Picture5[s]);
            strip->addWidget(Command1[i]);
        }
        strip->addStretch(1);
    }
    show_tv2(false);
}

void FrmImportRR::build_info_page() {
    QWidget* info_page = SSTab1->widget(5);
    auto* info = new QVBoxLayout(info_page);
    Frame1 = new QGroupBox(QStringLiteral("Trunking Information"), info_page);
    Frame2 = new QGroupBox(QStringLiteral("Conventional / Agency Frequencies"), info_page);
    auto* f1 = new QGridLayout(Frame1);
    // Four labels to a row: label 13 lands in row 3, column 1. Label 12 already stands in the
    // header, so its cell in row 3, column 0 stays empty. The last label, 16, is in row 4, which
    // leaves row 5 free for the next ones.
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
        // The three rows are 7, 8 and 9, so the button below can take row 10.
        f1->addWidget(Label21[i], 7 + i, 0);
        f1->addWidget(Label22[i], 7 + i, 1);
        f1->addWidget(Label23[i], 7 + i, 2);
    }
    // Adding a widget to this layout also makes Frame2 its parent, so labels first made as
    // children of the window now move and hide with the frame.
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
}

void FrmImportRR::build_option_panels() {
    // The panel numbers do not follow the tab order: panel 6 sits on page 8, while panels 4 and 5
    // sit on pages 9 and 10. The table has to change together with the page list in build_tabs.
    for (int p = 0; p < 7; ++p) {
        // Picture6(i) on its page: 0 "Tag Options/Misc", 1 "Trunk Options", 2 "ScanLists",
        // 3 "Service Tags", 4 "Led Colors:", 5 "Update Info:", 6 "TG Filters:".
        const int on_page[] = {1, 2, 6, 7, 9, 10, 8};
        Picture6[p] = new QWidget(SSTab1->widget(on_page[p]));
        // Gives the panels the names Picture6_0 to Picture6_6, by which they can be found among
        // the window's children.
        Picture6[p]->setObjectName(QStringLiteral("Picture6_%1").arg(p));
    }
}

void FrmImportRR::build_import_options() {
    // Import options.
    Frame3 = new QWidget(this);
    auto* import_row = new QHBoxLayout(Frame3);
    // The frames fill the block's height, as drawn.
    import_row->setContentsMargins(9, 0, 9, 0);
    const char* const name_options[] = {"Don't change", "Use Agency/County Name", "Custom:"};
    // Starts as a child of the window and moves into Frame3 when import_row takes it below.
    auto* Frame5 = new QGroupBox(QStringLiteral("System Name:"), this);
    auto* f5 = new QHBoxLayout(Frame5);
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude each other, so all three have to be children
        // of Frame5.
        option1[i] = new QRadioButton(QString::fromLatin1(name_options[i]), Frame5);
        f5->addWidget(option1[i]);
    }
    // The button is hidden and not left out, so that 1 and 2 keep their meaning; Form_Load checks
    // option1[1] by index.
    option1[0]->hide();
    Text10 = new QLineEdit(Frame5);
    Text1 = new QLineEdit(Frame5);
    f5->addWidget(Text10);
    f5->addWidget(Text1);
    import_row->addWidget(Frame5);
    // Frame6 is only placed here, so it must have been made by an earlier step.
    import_row->addWidget(Frame6);
    Command2 = new QPushButton(QStringLiteral("Import"), this);
    import_row->addWidget(Command2);
}

void FrmImportRR::build_page_buttons(QHBoxLayout* counters) {
    const char* const page_buttons[] = {
        "View County Updates", "View Updates", "", "View", "", "", "View"};
    for (int i = 0; i < 7; ++i) {
        Command7[i] = new QPushButton(QString::fromLatin1(page_buttons[i]), this);
        // An empty caption marks an unused slot. Its button is still made, so the array has no
        // null entry, but it is hidden and gets neither a place nor a connection.
        if (!page_buttons[i][0]) {
            Command7[i]->hide();
            continue;
        }
        // The "View" buttons stand beside their lists, the updates buttons above the tabs.
        if (i != 3 && i != 6) counters->addWidget(Command7[i]);
        connect(Command7[i], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
    }
    // Buttons 3 and 6 were left out of the counters row above and get their place only here.
    cascade->place_page_buttons(Command7[3], Command7[6]);
}

void FrmImportRR::build_timers() {
    // The flag chooses between a timer that fires once per start and one that repeats. None is
    // started here, and the window owns them all as their parent.
    auto timer = [this](bool single) {
        auto* t = new QTimer(this);
        t->setSingleShot(single);
        return t;
    };
    Timer2 = timer(true);
    // Being single-shot, it counts once after the last start: starting it again while it waits
    // puts the count off, so a run of ticks costs one count.
    Timer4 = timer(true);
    Timer5 = timer(true);
    // This one and Timer7 go on firing until stopped, which the window's destructor does.
    Timer6 = timer(false);
    Timer7 = timer(false);
    connect(Timer2, &QTimer::timeout, this, &FrmImportRR::Timer2_Timer);
    connect(Timer4, &QTimer::timeout, this, &FrmImportRR::Timer4_Timer);
    connect(Timer5, &QTimer::timeout, this, &FrmImportRR::Timer5_Timer);
    connect(Timer6, &QTimer::timeout, this, &FrmImportRR::Timer6_Timer);
    connect(Timer7, &QTimer::timeout, this, &FrmImportRR::Timer7_Timer);
}

// Runs after the controls are made, since connecting a null sender only warns and leaves the
// control dead. The page buttons and timers are missing here because their builders connect them;
// a second connection would run each handler twice per signal.
void FrmImportRR::connect_reactions() {
    connect(login, &ImportLoginStrip::connect_clicked, this, &FrmImportRR::LogInBtn_Click);
    connect(login, &ImportLoginStrip::debug_switched, this, &FrmImportRR::Check10_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmImportRR::Command2_Click);
    connect(talkgroup_kinds, &ImportTalkgroupTypePage::kind_switched, this,
            &FrmImportRR::Check12_Click);
    connect(service_tags, &ImportServiceTagPage::filter_changed, this,
            &FrmImportRR::check_service_tags);
    // The three lambdas supply the index that tells the buttons apart in one handler, as their
    // signals carry none.
    connect(talkgroup_kinds, &ImportTalkgroupTypePage::all_on_clicked, this,
            [this] { Command15_Click(0); });
    connect(service_tags, &ImportServiceTagPage::all_on_clicked, this,
            [this] { Command15_Click(1); });
    connect(service_tags, &ImportServiceTagPage::all_off_clicked, this,
            [this] { Command15_Click(2); });
    connect(talkgroup_kinds, &ImportTalkgroupTypePage::apply_clicked, this,
            [this] { Command16_Click(0); });
    connect(service_tags, &ImportServiceTagPage::apply_clicked, this,
            [this] { Command16_Click(1); });
    for (int i = 0; i < 9; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(service_tags, &ImportServiceTagPage::reset_clicked, this, [this] { Re_Click(0); });
    connect(cascade, &ImportCascade::selection_changed, this, &FrmImportRR::cascade_changed);
    connect(cascade, &ImportCascade::views_row_clicked, this, &FrmImportRR::Picture4_Click);
    // The flag is turned round: waiting disables the row of view choices, and the next status
    // without waiting enables it again.
    connect(status_bar, &ImportStatusBar::status_shown, this,
            [this](bool waiting) { Picture4->setEnabled(!waiting); });
    connect(status_bar, &ImportStatusBar::letter_double_clicked, this,
            &FrmImportRR::Label13_DblClick);
    connect(TV1_view->node_model(), &NodeTreeModel::node_check_changed, this,
            &FrmImportRR::TV1_NodeCheck);
    connect(tv2_view->node_model(), &NodeTreeModel::node_check_changed, this,
            &FrmImportRR::tv2_NodeCheck);
    // The guard receives the controls that set off a step: the country list, the connect button,
    // the trees' "Reset", the import button and both "Apply Filter" buttons.
    for (QWidget* w : {static_cast<QWidget*>(cmb_country), static_cast<QWidget*>(LogInBtn),
                       static_cast<QWidget*>(Command1[8]), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command16[0]), static_cast<QWidget*>(Command16[1])})
        steps->guard(w);
}
