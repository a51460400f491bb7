// The import window's controls, made frame by frame in the order the tab order and the tests
// rely on; the window connects their signals.

#include "rr/import_ui/import_window_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/numbers.h"
#include "platform_ui/node_tree_model.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_view_data.h"
#include "rr/import_ui/data_list_view.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_controls.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_option_pages.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"

namespace {

// The band plan's table on the page "Trunk Info".
constexpr std::array<DataColumn, 3> kBandPlanColumns = {
    {{"Base", 0.3}, {"OffSet", 0.3}, {"Step", 0.3}}};

// Builds the window in one pass: the steps leave their widgets in c, where later steps find them.
// The object lives just for that pass; the widgets outlast it through their Qt parents.
class Frames {
  public:
    Frames(QWidget* window, QObject* caption_watcher, ImportLists& lists, ImportControls& c)
        : window(window), caption_watcher(caption_watcher), lists(lists), c(c) {}

    // The order follows what the steps need from each other. Labels and the progress bar come
    // before the info page and status bar that take them over, tabs before their contents, panels
    // before the options pages and the lists, and Frame6, made with the options pages, before
    // build_import_options() places it. A step moved ahead of its source would use a pointer not
    // yet set.
    void build() {
        c.steps = new ImportStepGuard(window);
        window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        window->setAutoFillBackground(true);
        QPalette white = window->palette();
        white.setColor(QPalette::Window, QColor(255, 255, 255));
        window->setPalette(white);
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
    }

  private:
    QVBoxLayout* build_header();
    void build_cascade(QVBoxLayout* top);
    QHBoxLayout* build_counters(QVBoxLayout* top);
    void build_tabs();
    void build_tree_strips();
    void build_info_page();
    void build_option_panels();
    void build_import_options();
    void build_page_buttons(QHBoxLayout* counters);
    void build_timers();
    void build_lists();
    void build_status_bar();
    // What each page shows lies in a scrolled box inside its Picture6 panel, so that a small
    // window keeps every control within reach.
    QScrollArea* options_area(int i);
    void build_options_pages();
    void build_filter_pages();
    void build_untagged_choices();

    QWidget* window;
    QObject* caption_watcher;
    ImportLists& lists;
    ImportControls& c;
};

// Returns the header's column so that the cascade and the counters can add their rows below. The
// labels start as children of the window; a layout that takes one later reparents it.
QVBoxLayout* Frames::build_header() {
    c.header = new QWidget(window);
    auto* top = new QVBoxLayout(c.header);
    top->setContentsMargins(6, 4, 6, 0);
    top->setSpacing(2);
    // The parts make their captions; the window watches the others.
    for (int i = 0; i < int(c.Label1.size()); ++i) {
        // Slots 1 and 2 are filled from the login strip below, 3 and 6 in build_cascade(); labels
        // made here would stay behind in the window once replaced.
        if (i == 1 || i == 2 || i == 3 || i == 6) continue;
        c.Label1[i] = new QLabel(window);
        c.Label1[i]->installEventFilter(caption_watcher);
    }
    for (int i = 0; i < int(c.Label2.size()); ++i) c.Label2[i] = new QLabel(window);
    c.login = new ImportLoginStrip(top->spacing(), c.header);
    c.Label1[1] = c.login->user_caption();
    c.Label1[2] = c.login->password_caption();
    c.UNameTxt = c.login->user_box();
    c.UPassTxt = c.login->password_box();
    c.LogInBtn = c.login->connect_button();
    c.Check10 = c.login->debug_box();
    top->addWidget(c.login);
    auto* status_row = new QHBoxLayout;
    status_row->addStretch(1);
    c.Label1[17]->setText(QStringLiteral("Subscription expires on:"));
    status_row->addWidget(c.Label1[17]);
    status_row->addWidget(c.Label2[12]);
    top->addLayout(status_row);
    return top;
}

void Frames::build_cascade(QVBoxLayout* top) {
    c.cascade = new ImportCascade(top->spacing(), c.header);
    c.cmb_country = c.cascade->list(CascadeLevel::Country);
    c.CboState = c.cascade->list(CascadeLevel::State);
    c.CboCounty = c.cascade->list(CascadeLevel::County);
    c.CboSystem = c.cascade->list(CascadeLevel::System);
    c.Label1[3] = c.cascade->county_caption();
    c.Label1[6] = c.cascade->system_caption();
    // The loop in build_header() passed these two over, so the watcher is installed here, once
    // they exist.
    for (int i : {3, 6}) c.Label1[i]->installEventFilter(caption_watcher);
    c.Picture4 = c.cascade->views_row();
    for (int i = 0; i < 4; ++i) c.TypeOpt[i] = c.cascade->view_button(i);
    top->addWidget(c.cascade);
}

// Makes more than it places: the row takes Label18 and Label3, while the other labels go into
// Frame2 in build_info_page() and the progress bar goes to the status bar.
QHBoxLayout* Frames::build_counters(QVBoxLayout* top) {
    auto* counters = new QHBoxLayout;
    c.Label3 = new QLabel(QStringLiteral("0 / 0"), window);
    c.Label17 = new QLabel(window);
    c.FrqChanLbl = new QLabel(QStringLiteral("0"), window);
    c.SiteChnLbl = new QLabel(QStringLiteral("0"), window);
    c.GrpIdLbl = new QLabel(QStringLiteral("0"), window);
    c.ProgressBar2 = new QProgressBar(window);
    for (int i = 0; i < 3; ++i) {
        c.Label18[i] = new QLabel(QStringLiteral("---"), window);
        c.Label10[i] = new QLabel(window);
        counters->addWidget(c.Label18[i]);
    }
    counters->addWidget(c.Label3);
    // The updates buttons are added after this stretch, which puts them at the row's right end.
    counters->addStretch(1);
    top->addLayout(counters);
    return counters;
}

void Frames::build_tabs() {
    // Pages.
    c.SSTab1 = new QTabWidget(window);
    // The position in this list is the page number used by widget() calls and by the tables in
    // build_option_panels() and options_area(). A page put in the middle shifts the numbers after
    // it.
    const char* const pages[] = {"Data",        "Tag Options/Misc", "Trunk Options", "trunk",
                                 "conv",        "Trunk Info",       "ScanLists",     "Service Tags",
                                 "TG Filters:", "Led Colors:",      "Update Info:"};
    std::array<QWidget*, 11> page{};
    for (int i = 0; i < 11; ++i) {
        page[i] = new QWidget(c.SSTab1);
        c.SSTab1->addTab(page[i], QString::fromLatin1(pages[i]));
    }
}

void Frames::build_tree_strips() {
    QWidget* data_page = c.SSTab1->widget(0);
    // The trees and their button strips stand where the layout puts them.
    c.TV1_view = new NodeTreeView(&lists.TV1, data_page);
    c.tv2_view = new NodeTreeView(&lists.tv2, data_page);
    c.TV1_view->node_model()->set_checkable(true);
    c.tv2_view->node_model()->set_checkable(true);
    const char* const tree_buttons[] = {"Select All",   "Unselect All", "Select All",
                                        "Unselect All", "Expand",       "Collapse",
                                        "Exp.",         "Coll.",        "Reset"};
    for (int s = 0; s < 2; ++s) {
        c.Picture5[s] = new QWidget(data_page);
        auto* strip = new QHBoxLayout(c.Picture5[s]);
        strip->setContentsMargins(0, 0, 0, 0);
        // Picture5(0) under TV1, Picture5(1) under tv2.
        for (int i = 0; i < 9; ++i) {
            // The bracket is true for the second tree's buttons: 2, 3, 6, 7 and 8. With i = 6 and
            // s = 0 the sides differ and the button is skipped; with s = 1 they match and it is
            // made on Picture5(1).
            if ((i == 2 || i == 3 || i >= 6) != (s == 1)) continue;
            c.Command1[i] = new QPushButton(QString::fromLatin1(tree_buttons[i]), c.Picture5[s]);
            strip->addWidget(c.Command1[i]);
        }
        strip->addStretch(1);
    }
    show_talkgroup_tree(c, false);
}

// Gathers labels made by build_header() and build_counters() into two boxes. build_lists() later
// finds this page's layout again to add the band plan's table.
void Frames::build_info_page() {
    QWidget* info_page = c.SSTab1->widget(5);
    auto* info = new QVBoxLayout(info_page);
    c.Frame1 = new QGroupBox(QStringLiteral("Trunking Information"), info_page);
    c.Frame2 = new QGroupBox(QStringLiteral("Conventional / Agency Frequencies"), info_page);
    auto* f1 = new QGridLayout(c.Frame1);
    // Four labels to a row: 13 goes to row 3, column 1. Number 12 stands in the header's expiry
    // row and would be pulled out of it if added here, so its cell stays empty.
    for (int i = 0; i < 17; ++i)
        if (i != 12) f1->addWidget(c.Label2[i], i / 4, i % 4);
    for (int i = 0; i < 8; ++i) {
        c.Label24[i] = new QLabel(c.Frame1);
        f1->addWidget(c.Label24[i], 5, i);
    }
    c.Label20 = new QLabel(c.Frame1);
    f1->addWidget(c.Label20, 6, 0);
    for (int i = 0; i < 3; ++i) {
        c.Label21[i] = new QLabel(c.Frame1);
        c.Label22[i] = new QLabel(c.Frame1);
        c.Label23[i] = new QLabel(c.Frame1);
        f1->addWidget(c.Label21[i], 7 + i, 0);
        f1->addWidget(c.Label22[i], 7 + i, 1);
        f1->addWidget(c.Label23[i], 7 + i, 2);
    }
    auto* f2 = new QHBoxLayout(c.Frame2);
    for (QLabel* l : c.Label10) f2->addWidget(l);
    f2->addWidget(c.Label17);
    f2->addWidget(c.FrqChanLbl);
    f2->addWidget(c.SiteChnLbl);
    f2->addWidget(c.GrpIdLbl);
    // The frames' own import buttons are never enabled: "Import" below the tabs imports.
    c.ImportBtn[0] = new QPushButton(QStringLiteral("Import"), c.Frame1);
    f1->addWidget(c.ImportBtn[0], 10, 0);
    c.ImportBtn[1] = new QPushButton(QStringLiteral("Import"), c.Frame2);
    f2->addWidget(c.ImportBtn[1]);
    for (QPushButton* b : c.ImportBtn) b->setEnabled(false);
    info->addWidget(c.Frame1);
    info->addWidget(c.Frame2);
}

// The panels are numbered differently from the tabs: panel 6 lies on tab 8. options_area() holds
// the same map the other way round, so the two tables have to change together.
void Frames::build_option_panels() {
    for (int p = 0; p < 7; ++p) {
        // Picture6(i) on its page: 0 "Tag Options/Misc", 1 "Trunk Options", 2 "ScanLists",
        // 3 "Service Tags", 4 "Led Colors:", 5 "Update Info:", 6 "TG Filters:".
        const int on_page[] = {1, 2, 6, 7, 9, 10, 8};
        c.Picture6[p] = new QWidget(c.SSTab1->widget(on_page[p]));
        c.Picture6[p]->setObjectName(QStringLiteral("Picture6_%1").arg(p));
    }
}

void Frames::build_import_options() {
    // Import options.
    c.Frame3 = new QWidget(window);
    auto* import_row = new QHBoxLayout(c.Frame3);
    // The frames fill the block's height, as drawn.
    import_row->setContentsMargins(9, 0, 9, 0);
    const char* const name_options[] = {"Don't change", "Use Agency/County Name", "Custom:"};
    auto* Frame5 = new QGroupBox(QStringLiteral("System Name:"), window);
    auto* f5 = new QHBoxLayout(Frame5);
    for (int i = 0; i < 3; ++i) {
        c.option1[i] = new QRadioButton(QString::fromLatin1(name_options[i]), Frame5);
        f5->addWidget(c.option1[i]);
    }
    // Hidden yet still made, so that the indexes hold: 1 stays the agency or county name and 2 the
    // custom one.
    c.option1[0]->hide();
    c.Text10 = new QLineEdit(Frame5);
    c.Text1 = new QLineEdit(Frame5);
    f5->addWidget(c.Text10);
    f5->addWidget(c.Text1);
    import_row->addWidget(Frame5);
    import_row->addWidget(c.Frame6);
    c.Command2 = new QPushButton(QStringLiteral("Import"), window);
    import_row->addWidget(c.Command2);
}

// The indexes are those ImportWebPages::page_button() answers to: 0, 1, 3 and 6. The counters row
// receives 0 and 1, and the cascade 3 and 6.
void Frames::build_page_buttons(QHBoxLayout* counters) {
    const char* const page_buttons[] = {
        "View County Updates", "View Updates", "", "View", "", "", "View"};
    for (int i = 0; i < 7; ++i) {
        c.Command7[i] = new QPushButton(QString::fromLatin1(page_buttons[i]), window);
        // An empty text marks an index without a visible button (2, 4, 5); it gets a hidden
        // widget, so its slot is not null.
        if (!page_buttons[i][0]) {
            c.Command7[i]->hide();
            continue;
        }
        // The "View" buttons stand beside their lists, the updates buttons above the tabs.
        if (i != 3 && i != 6) counters->addWidget(c.Command7[i]);
    }
    c.cascade->place_page_buttons(c.Command7[3], c.Command7[6]);
}

// The timers are neither started nor given an interval here. Qt's default interval is 0, so a
// plain start() would fire once the event loop is idle.
void Frames::build_timers() {
    auto timer = [this](bool single) {
        auto* t = new QTimer(window);
        t->setSingleShot(single);
        return t;
    };
    c.Timer2 = timer(true);
    c.Timer4 = timer(true);
    c.Timer5 = timer(true);
    c.Timer6 = timer(false);
    c.Timer7 = timer(false);
}

void Frames::build_lists() {
    QWidget* trunk = c.SSTab1->widget(3);
    auto* t = new QGridLayout(trunk);
    c.ListView1_view = new DataListView(&lists.ListView1, lv1::kColumns, trunk);
    c.ListView2_view = new DataListView(&lists.ListView2, lv2::kColumns, trunk);
    c.ListView4_view = new DataListView(&lists.ListView4, lv4::kColumns, trunk);
    c.ListView5_view = new DataListView(&lists.ListView5, lv5::kColumns, trunk);
    t->addWidget(c.ListView1_view, 0, 0);
    t->addWidget(c.ListView5_view, 0, 1);
    t->addWidget(c.ListView4_view, 1, 0);
    t->addWidget(c.ListView2_view, 1, 1);
    t->setColumnStretch(0, 3);
    t->setColumnStretch(1, 1);
    QWidget* conv = c.SSTab1->widget(4);
    auto* column = new QVBoxLayout(conv);
    c.ListView3_view = new DataListView(&lists.ListView3, lv3::kColumns, conv);
    c.ListView7_view = new DataListView(&lists.ListView7, lv7::kColumns, conv);
    // The upper list takes the spare height; ListView7 has no stretch and is held to a fixed
    // height by ImportWindowLayout::apply().
    column->addWidget(c.ListView3_view, 1);
    column->addWidget(c.ListView7_view);
    QWidget* info = c.SSTab1->widget(5);
    c.LV1_view = new DataListView(&lists.LV1, kBandPlanColumns, info);
    // The cast matches the column set in build_info_page(), so the table lands below the two
    // frames; another kind of layout would leave it unplaced.
    if (auto* box = qobject_cast<QBoxLayout*>(info->layout())) box->addWidget(c.LV1_view);
    // The recent updates, on their own page.
    auto* caption = new QLabel(
        QStringLiteral("Frequencies/Talkgroups updated in the last 90 days:"), c.Picture6[5]);
    caption->move(twips_to_pixels(100), twips_to_pixels(150));
    c.ListView6_view = new DataListView(&lists.ListView6, lv6::kColumns, c.Picture6[5]);
}

// The bar is handed the progress bar from build_counters(), so that step has to come first.
void Frames::build_status_bar() {
    c.status_bar = new ImportStatusBar(c.ProgressBar2, window);
    c.Label13 = c.status_bar->letters;
    c.lbl_status = c.status_bar->status_line;
    c.Shape1 = c.status_bar->wait_marker;
}

// Gives a tab's scroll area, making it on first use. The argument is a tab number, turned into a
// panel number: 8 gives panel 6. Tabs 0, 3, 4 and 5 have no panel and must not be asked for.
QScrollArea* Frames::options_area(int i) {
    const int panel[] = {-1, 0, 1, -1, -1, -1, 2, 3, 6, 4, 5};
    QWidget* pic = c.Picture6[panel[i]];
    // A widget takes one layout, so a second call has to return the area already there instead of
    // building another.
    if (auto* area = pic->findChild<QScrollArea*>()) return area;
    auto* area = new QScrollArea(pic);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* fill = new QVBoxLayout(pic);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
    return area;
}

// The pages follow the same steps: get the area, make the part, hand it over with setWidget(),
// which makes the area its owner, then point the names in c at the part's controls.
void Frames::build_options_pages() {
    QScrollArea* area = options_area(1);
    c.tag_options = new ImportTagOptions(area);
    area->setWidget(c.tag_options);
    c.Check3 = c.tag_options->remove_spaces;
    c.Check5 = c.tag_options->short_tags;
    c.Check6 = c.tag_options->keep_short_tags;
    c.Check7 = c.tag_options->upper_case;
    c.Check15 = c.tag_options->skip_encrypted;
    c.Check16 = c.tag_options->skip_telemetry;
    c.Check17 = c.tag_options->expand_frequencies;
    c.Check18 = c.tag_options->expand_talkgroups;
    c.Check19 = c.tag_options->expand_sites;
    c.Check2 = c.tag_options->builder_mark;
    c.Check9 = c.tag_options->edacs_to_afs;
    c.Check20 = c.tag_options->unshown;
    area = options_area(2);
    c.trunk_options = new ImportTrunkOptions(area);
    area->setWidget(c.trunk_options);
    c.check8 = c.trunk_options->boxes;
    build_filter_pages();
    area = options_area(9);
    c.led_rows = new ImportLedRows(area);
    area->setWidget(c.led_rows);
    c.Check13 = c.led_rows->enabled;
    c.Combo3 = c.led_rows->service;
    c.Combo4 = c.led_rows->light;
    c.Combo5 = c.led_rows->pattern;
    build_untagged_choices();
}

// The two pages share button arrays. Command15[0] and Command16[0] belong to the talkgroup kinds;
// Command15[1], Command15[2] and Command16[1] belong to the service tags.
void Frames::build_filter_pages() {
    QScrollArea* area = options_area(7);
    c.service_tags = new ImportServiceTagPage(area);
    area->setWidget(c.service_tags);
    c.ser_check = c.service_tags->tags;
    c.svc_count = c.service_tags->counts;
    c.Line4 = c.service_tags->rules;
    c.Label11 = c.service_tags->total;
    c.Check11 = c.service_tags->filter_switch;
    c.Command15[1] = c.service_tags->all_on_button;
    c.Command15[2] = c.service_tags->all_off_button;
    c.Command16[1] = c.service_tags->apply_button;
    c.Re = c.service_tags->reset_button;
    area = options_area(8);
    c.talkgroup_kinds = new ImportTalkgroupTypePage(area);
    area->setWidget(c.talkgroup_kinds);
    c.Check12 = c.talkgroup_kinds->kind_boxes;
    c.Label12 = c.talkgroup_kinds->kind_counts;
    c.Command15[0] = c.talkgroup_kinds->all_on_button;
    c.Command16[0] = c.talkgroup_kinds->apply_button;
}

// The part is known twice in c: as c.untagged, and as Frame6, the name build_import_options() uses
// to move it from the window into its row.
void Frames::build_untagged_choices() {
    // The c.untagged choices sit in the import panel below the tabs.
    c.untagged = new ImportUntaggedChoices(window);
    c.Frame6 = c.untagged;
    c.Combo2 = c.untagged->lists;
}

}  // namespace

// The five buttons are those build_tree_strips() put on the second strip. A button hidden by its
// own setVisible(false) stays hidden when its strip is shown again, so showing has to go through
// the same list. ImportWindowLayout::resize() also reads the tree's hidden state.
void show_talkgroup_tree(const ImportControls& c, bool on) {
    c.tv2_view->setVisible(on);
    c.Picture5[1]->setVisible(on);
    for (int b : {2, 3, 6, 7, 8}) c.Command1[b]->setVisible(on);
}

void build_import_frames(QWidget* window, QObject* caption_watcher, ImportLists& lists,
                         ImportControls& c) {
    Frames(window, caption_watcher, lists, c).build();
}
