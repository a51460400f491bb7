// The import window's layout: the controls follow the window's size, the window is dragged by
// its background, the colour band behind the controls, the data lists' tables, and the pages
// and status bar the parts make put in their places.

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/numbers.h"
#include "platform_ui/node_tree_model.h"
#include "rr/import/import_columns.h"
#include "rr/import_ui/data_list_view.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_login_strip.h"
#include "rr/import_ui/import_option_pages.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_window_state.h"

namespace {

// The band plan's table on the page "Trunk Info".
constexpr std::array<DataColumn, 3> kBandPlanColumns = {
    {{"Base", 0.3}, {"OffSet", 0.3}, {"Step", 0.3}}};

// The shifts dx and dy are twips too and are added before the conversion, so left 300 with dx -100
// converts 200. The size isn't affected by them.
QRect pixels(const TwipRect& r, int dx = 0, int dy = 0) {
    return QRect(twips_to_pixels(r.left + dx), twips_to_pixels(r.top + dy),
                 twips_to_pixels(r.width), twips_to_pixels(r.height));
}

// The mouse buttons as the window's handlers count them: 1 left, 2 right, 4 middle.
int button_code(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

// Each modifier adds its own bit, so Control with Alt gives 6.
int shift_code(Qt::KeyboardModifiers m) {
    int code = 0;
    if (m & Qt::ShiftModifier) code |= 1;
    if (m & Qt::ControlModifier) code |= 2;
    if (m & Qt::AltModifier) code |= 4;
    return code;
}

}  // namespace

// Makes the tables that show the window's data lists. Pages 3 to 5 of the tab control and the
// panel Picture6[5] have to exist before this runs.
void FrmImportRR::build_lists() {
    QWidget* trunk = SSTab1->widget(3);
    auto* t = new QGridLayout(trunk);
    ListView1_view = new DataListView(&ListView1, lv1::kColumns, trunk);
    ListView2_view = new DataListView(&ListView2, lv2::kColumns, trunk);
    ListView4_view = new DataListView(&ListView4, lv4::kColumns, trunk);
    ListView5_view = new DataListView(&ListView5, lv5::kColumns, trunk);
    t->addWidget(ListView1_view, 0, 0);
    t->addWidget(ListView5_view, 0, 1);
    t->addWidget(ListView4_view, 1, 0);
    t->addWidget(ListView2_view, 1, 1);
    t->setColumnStretch(0, 3);
    t->setColumnStretch(1, 1);
    QWidget* conv = SSTab1->widget(4);
    auto* c = new QVBoxLayout(conv);
    ListView3_view = new DataListView(&ListView3, lv3::kColumns, conv);
    ListView7_view = new DataListView(&ListView7, lv7::kColumns, conv);
    c->addWidget(ListView3_view, 1);
    // Added without stretch: apply_layout gives this table a fixed height and ListView3 takes the
    // rest.
    c->addWidget(ListView7_view);
    QWidget* info = SSTab1->widget(5);
    LV1_view = new DataListView(&LV1, kBandPlanColumns, info);
    if (auto* box = qobject_cast<QBoxLayout*>(info->layout())) box->addWidget(LV1_view);
    // The recent updates, on their own page.
    auto* caption = new QLabel(
        QStringLiteral("Frequencies/Talkgroups updated in the last 90 days:"), Picture6[5]);
    caption->move(twips_to_pixels(100), twips_to_pixels(150));
    ListView6_view = new DataListView(&ListView6, lv6::kColumns, Picture6[5]);
    connect(ListView6_view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { ListView6_Click(index.row()); });
    // Header sections count from 0 and the handler's columns from 1, so a click on the first
    // header passes 1. The row above is passed on from 0 unchanged.
    connect(ListView6_view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { ListView6_ColumnClick(section + 1); });
}

// Switches the second tree together with its strip and buttons. It places nothing, so
// TypeOpt_Click sets the tree widths before it and calls apply_layout after it.
void FrmImportRR::show_tv2(bool on) {
    tv2_view->setVisible(on);
    Picture5[1]->setVisible(on);
    for (int b : {2, 3, 6, 7, 8}) Command1[b]->setVisible(on);
}

void FrmImportRR::build_status_bar() {
    // The bar holds these parts and the window's members only point at them, so they can't be used
    // until this has run.
    status_bar = new ImportStatusBar(ProgressBar2, this);
    Label13 = status_bar->letters;
    lbl_status = status_bar->status_line;
    Shape1 = status_bar->wait_marker;
}

// ---- Size and placement ----

void FrmImportRR::take_size() {
    // The size in twips the window has now; a size of our own making keeps its exact twips.
    auto twips = [](int px, int placed) {
        return px == twips_to_pixels(placed) ? placed : pixels_to_twips(px);
    };
    layout_.width = twips(width(), placement_twips_.width());
    layout_.height = twips(height(), placement_twips_.height());
}

// Takes the window's new size, lets form_resize work out the layout and puts it on the widgets. If
// form_resize changes the width, the window is resized to match.
void FrmImportRR::Form_Resize() {
    // The resize call below can lead back here while this call is still at work, and the flag
    // makes the inner call do nothing.
    if (in_resize_) return;
    in_resize_ = true;
    take_size();
    layout_.min_width = least_twips(true).width();
    dock_status_bar(layout_);
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    const int asked = layout_.width;
    // isHidden tells whether tv2 itself was hidden. isVisible would also be false while its tab
    // page isn't the current one.
    form_resize(layout_, IsLoaded, normal, !tv2_view->isHidden());
    if (layout_.width != asked) {
        // The placement takes the greater width, so that the next take_size finds a match and
        // keeps the exact twips.
        if (placement_twips_.width() < layout_.width) placement_twips_.setWidth(layout_.width);
        dock_status_bar(layout_);
        ::align(layout_);
        resize(twips_to_pixels(layout_.width), height());
    }
    apply_layout();
    in_resize_ = false;
}

// Lays the controls out again for the present size and leaves the window's own size alone. The
// leading colons on the call below pick the free function, as plain align would name this method.
void FrmImportRR::align() {
    take_size();
    dock_status_bar(layout_);
    ::align(layout_);
    apply_layout();
}

void FrmImportRR::Picture6_Resize(int) {
    picture6_resize(layout_);
    apply_layout();
}

// The pixels the header rows need beyond the room above the tabs, or 0 when they fit: a hint of 40
// with the tabs at 34 gives 6.
int FrmImportRR::header_lift() const {
    return std::max(0, header_->minimumSizeHint().height() - twips_to_pixels(layout_.SSTab1.top));
}

// The same measure for the import options: the pixels Frame3 needs beyond its height in the
// layout.
int FrmImportRR::options_growth() const {
    return std::max(0, Frame3->minimumSizeHint().height() - twips_to_pixels(layout_.Frame3.height));
}

// The smallest window, in twips, that still holds the header, the options and, if asked, the tabs.
// The widest of them sets the width, but not below kImportMinWidth. The height is 8000 twips plus
// what the header and options need beyond their places.
QSize FrmImportRR::least_twips(bool with_tabs) const {
    // The import options take the window's width less 500 twips, the tabs less 330.
    int tabs = 2 * SSTab1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Hidden tabs are left out. Without with_tabs only the frame's two borders count.
    for (int i = 0; i < SSTab1->count(); ++i)
        if (with_tabs && SSTab1->isTabVisible(i)) tabs += SSTab1->tabBar()->tabRect(i).width();
    const int width = std::max({header_->minimumSizeHint().width(),
                                Frame3->minimumSizeHint().width() + twips_to_pixels(500),
                                tabs + twips_to_pixels(330)});
    const int height = header_lift() + options_growth();
    return {std::max(kImportMinWidth, pixels_to_twips(width)), 8000 + pixels_to_twips(height)};
}

// Puts the twips of layout_ on the widgets as pixels. The extra room for larger fonts is added
// only here and not written back, so repeated calls don't add it up.
void FrmImportRR::apply_layout() {
    if (!SSTab1) return;
    const ImportLayout& l = layout_;
    // Rows that need more room in the font in use push the tab control's top down and its
    // bottom up; the pages' contents shrink with it.
    const int lift = header_lift(), grow = options_growth(), squeeze = lift + grow;
    header_->setGeometry(0, 0, twips_to_pixels(l.width), twips_to_pixels(l.SSTab1.top) + lift);
    // With a lift of 6 and a growth of 10 the tab control starts 6 pixels lower and ends 10
    // higher, so the pages lose 16, which is squeeze.
    SSTab1->setGeometry(pixels(l.SSTab1).adjusted(0, lift, 0, -grow));
    // Controls on the pages stand in the tab control's coordinates; the pages begin below
    // the tabs.
    const int tabs = pixels_to_twips(SSTab1->tabBar()->sizeHint().height() + 2);
    // tabs is in twips because pixels adds it before converting, while squeeze is in pixels and is
    // applied afterwards.
    TV1_view->setGeometry(pixels(l.TV1, 0, -tabs).adjusted(0, 0, 0, -squeeze));
    tv2_view->setGeometry(pixels(l.tv2, 0, -tabs).adjusted(0, 0, 0, -squeeze));
    for (int i = 0; i < 2; ++i) {
        // The strips keep their height, so they move up by squeeze where the trees are shortened
        // by it.
        QRect strip = pixels(l.Picture5[size_t(i)], 0, -tabs).translated(0, -squeeze);
        strip.setWidth(std::max(strip.width(), Picture5[i]->minimumSizeHint().width()));
        Picture5[i]->setGeometry(strip);
    }
    for (int i = 0; i < 7; ++i)
        Picture6[i]->setGeometry(
            pixels(l.Picture6[size_t(i)], 0, -tabs).adjusted(0, 0, 0, -squeeze));
    // This table is a child of Picture6[5], not of a tab page, so the height of the tabs isn't
    // taken off here.
    ListView6_view->setGeometry(pixels(l.ListView6).adjusted(0, 0, 0, -squeeze));
    ListView7_view->setFixedHeight(twips_to_pixels(l.ListView7.height));
    // Only the top edge moves: the frame grows upwards into the room the tab control gave up.
    Frame3->setGeometry(pixels(l.Frame3).adjusted(0, -grow, 0, 0));
    status_bar->setGeometry(pixels(l.StatusBar1));
    // The layout holds the panels in window coordinates but they stand inside the bar, so the
    // bar's position is taken off. The bar has to be placed first.
    for (int i = 0; i < 3; ++i)
        status_bar->panels[size_t(i)]->setGeometry(
            pixels(l.Picture7[size_t(i)]).translated(-status_bar->pos()));
}

void FrmImportRR::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange when the window gains and when it loses activation, and only the
    // gain is wanted here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

// ---- The colour band ----

void FrmImportRR::Form_Activate() {
    band_ = colour_band(placement_twips_.height());
    update();
}

void FrmImportRR::paintEvent(QPaintEvent*) {
    if (band_.empty()) return;
    QPainter p(this);
    // The lines have a fixed length whatever the window's width, and Qt clips what lies outside.
    const double right = twips_to_pixels(32000);
    for (const BandLine& line : band_) {
        p.setPen(QColor(line.red, line.green, line.blue));
        const double y = line.y / kTwipsPerPixel;
        p.drawLine(QLineF(0, y, right, y));
    }
}

// ---- Dragging by the background ----

bool FrmImportRR::on_background(const QPoint& px) const {
    // The parts' own backgrounds between their controls are the window's.
    const QWidget* w = childAt(px);
    // childAt gives null where no child lies. A label or button is a child of its own, so a press
    // on it doesn't start a drag.
    return !w || w == header_ || w == login || w == cascade;
}

void FrmImportRR::Form_MouseDown(int Button, int, float X, float Y) {
    drag_start(drag_, Button, X, Y);
}

// Uses the pointer's position on the screen, because the window moves under the pointer and
// positions within it shift along. The placement is updated together with the window, so the two
// stay in step.
void FrmImportRR::Form_MouseMove(int Button, int, float, float) {
    const auto& cursor = sessions_.state.surroundings.cursor_px;
    const QPoint at = cursor ? cursor() : QCursor::pos();
    int left = 0, top = 0;
    if (!drag_move(drag_, Button, at.x(), at.y(), left, top)) return;
    placement_twips_.moveTop(top);
    placement_twips_.moveLeft(left);
    move(twips_to_pixels(left), twips_to_pixels(top));
}

void FrmImportRR::Form_MouseUp(int, int, float, float) {
    drag_end(drag_);
}

void FrmImportRR::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Ignoring the event passes it on to the parent instead of starting a drag.
    if (!on_background(at)) return event->ignore();
    Form_MouseDown(button_code(event->button()), shift_code(event->modifiers()),
                   float(pixels_to_twips(at.x())), float(pixels_to_twips(at.y())));
}

void FrmImportRR::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A move event needs buttons, the ones held down. Qt's button is NoButton for moves and would
    // give code 0.
    Form_MouseMove(button_code(event->buttons()), shift_code(event->modifiers()),
                   float(pixels_to_twips(at.x())), float(pixels_to_twips(at.y())));
}

void FrmImportRR::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Form_MouseUp(button_code(event->button()), shift_code(event->modifiers()),
                 float(pixels_to_twips(at.x())), float(pixels_to_twips(at.y())));
}

// ---- Small handlers ----

void FrmImportRR::Picture4_Click() {
    // View 3 lists the country's agencies. The state and county steps don't switch this option, so
    // it stays on once enabled here.
    steps->enable(TypeOpt[3], true);
}

// Turns presses and double clicks on the Label1 captions into handler calls with the caption's
// index. It returns false for them, so the label still gets the event.
bool FrmImportRR::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (int i = 0; i < int(Label1.size()); ++i) {
        if (watched != Label1[i]) continue;
        if (type == QEvent::MouseButtonPress) Label1_MouseDown(i, button_code(mouse->button()));
        if (type == QEvent::MouseButtonDblClick) Label1_DblClick(i);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// What each page shows lies in a scrolled box inside its Picture6 panel, so that a small window
// keeps every control within reach.
QScrollArea* FrmImportRR::options_area(int i) {
    // Maps a page number to its panel: 8 gives Picture6[6] and 9 gives Picture6[4]. The entries of
    // -1 have no panel, so i has to be 1, 2 or 6 to 10.
    const int panel[] = {-1, 0, 1, -1, -1, -1, 2, 3, 6, 4, 5};
    QWidget* pic = Picture6[panel[i]];
    // A later call for the same page finds the area made before, so a panel doesn't get a second
    // one.
    if (auto* area = pic->findChild<QScrollArea*>()) return area;
    auto* area = new QScrollArea(pic);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* fill = new QVBoxLayout(pic);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
    return area;
}

// Gives the page's content widget and makes an empty one if none is set. A page that
// build_options_pages has filled comes back as it is.
QWidget* FrmImportRR::options_page(int i) {
    QScrollArea* area = options_area(i);
    if (!area->widget()) area->setWidget(new QWidget(area));
    return area->widget();
}

void FrmImportRR::build_options_pages() {
    QScrollArea* area = options_area(1);
    tag_options = new ImportTagOptions(area);
    // setWidget takes ownership and deletes a widget set earlier, so controls put on this page
    // through options_page before this point would be lost.
    area->setWidget(tag_options);
    Check3 = tag_options->remove_spaces;
    Check5 = tag_options->short_tags;
    Check6 = tag_options->keep_short_tags;
    Check7 = tag_options->upper_case;
    Check15 = tag_options->skip_encrypted;
    Check16 = tag_options->skip_telemetry;
    Check17 = tag_options->expand_frequencies;
    Check18 = tag_options->expand_talkgroups;
    Check19 = tag_options->expand_sites;
    Check2 = tag_options->builder_mark;
    Check9 = tag_options->edacs_to_afs;
    Check20 = tag_options->unshown;
    area = options_area(2);
    trunk_options = new ImportTrunkOptions(area);
    area->setWidget(trunk_options);
    check8 = trunk_options->boxes;
    build_filter_pages();
    area = options_area(9);
    led_rows = new ImportLedRows(area);
    area->setWidget(led_rows);
    Check13 = led_rows->enabled;
    Combo3 = led_rows->service;
    Combo4 = led_rows->light;
    Combo5 = led_rows->pattern;
    build_untagged_choices();
}

// The two pages share the button arrays: index 0 belongs to the talkgroup page, the others to the
// service tags. import_selection asks talkgroup_kinds for its kinds, so this has to run before an
// import.
void FrmImportRR::build_filter_pages() {
    QScrollArea* area = options_area(7);
    service_tags = new ImportServiceTagPage(area);
    area->setWidget(service_tags);
    ser_check = service_tags->tags;
    svc_count = service_tags->counts;
    Line4 = service_tags->rules;
    Label11 = service_tags->total;
    Check11 = service_tags->filter_switch;
    Command15[1] = service_tags->all_on_button;
    Command15[2] = service_tags->all_off_button;
    Command16[1] = service_tags->apply_button;
    Re = service_tags->reset_button;
    area = options_area(8);
    talkgroup_kinds = new ImportTalkgroupTypePage(area);
    area->setWidget(talkgroup_kinds);
    Check12 = talkgroup_kinds->kind_boxes;
    Label12 = talkgroup_kinds->kind_counts;
    Command15[0] = talkgroup_kinds->all_on_button;
    Command16[0] = talkgroup_kinds->apply_button;
}

void FrmImportRR::build_untagged_choices() {
    // The untagged choices sit in the import panel below the tabs.
    untagged = new ImportUntaggedChoices(this);
    // import_selection reads the tags through untagged, while Frame6 and Combo2 give the window's
    // other code the same widget and its lists.
    Frame6 = untagged;
    Combo2 = untagged->lists;
}
