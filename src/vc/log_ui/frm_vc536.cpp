/*
 * Builds the BCD window and draws the polled state onto it. The display has two forms that share
 * one grid cell, named fields and plain lines, and the state decides which of them shows. The
 * constructor makes the key panels and the display before the rest, since the later panels and
 * layouts take widgets from them. Key clicks go to dokey1(), a double-click on the port strip goes
 * to the reply handling, and draw_state() refreshes the fields after a status poll.
 */
#include "vc/log_ui/frm_vc536.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core_ui/widget_helpers.h"
#include "vc/link/key_tables.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handling.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/key_panel.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log_ui/frm_form1.h"
#include "vc/log_ui/vc_layout.h"
#include "vc/log_ui/vc_reply_panel.h"

namespace {

constexpr int kTwipsPerPixel = 15;

// Whole-number division drops the remainder: 795 twips give 53 pixels and 495 give 33.
int px(int twips) {
    return twips / kTwipsPerPixel;
}

// A label of the display: a line of the scanner's screen, its marks drawn as the scanner does.
ScannerLineLabel* display_label(QWidget* parent, const QString& name,
                                const char* colour = "white") {
    auto* label = new ScannerLineLabel(parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Lucida Console"));
    // Where the named font is not installed, the hint makes Qt look for another fixed-width one,
    // so that columns of characters still line up.
    font.setStyleHint(QFont::Monospace);
    label->setFont(font);
    // Plain text stops Qt from reading characters such as < in a scanner line as markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return label;
}

}  // namespace

frm_vc536::frm_vc536(const VcWindowSessions& sessions, QWidget* parent)
    : VcWindow(sessions, VcModel::Bcd, VcLinkPolicy::bcd(), parent) {
    setObjectName(QStringLiteral("frm_vc536"));
    setWindowTitle(QStringLiteral("Virtual Control BCDx36HP"));
    keybie = new KeyPanel(keybie_names(), this, QStringLiteral("keybie"));
    QStringList markers;
    // The list position is the index that clicked() reports, and the handler below looks the name
    // up again with the same call, so the order here must match marker_key_name().
    for (int i = 0; i < 9; ++i) markers << marker_key_name(VcModel::Bcd, i);
    marker_click = new KeyPanel(markers, this, QStringLiteral("marker_click"));

    // This must come first: the lines below place Picture1[0] and Picture1[1], which are null
    // until it has run.
    build_display();
    auto* top = new QHBoxLayout;
    // The row is kept in a member because alignview() later shifts its contents by changing the
    // left margin.
    top_row_ = top;
    auto* left = new QVBoxLayout;
    auto* display_place = new QGridLayout;
    display_place->addWidget(Picture1[0], 0, 0);
    display_place->addWidget(Picture1[1], 0, 0);  // the plain lines lie on the named fields
    left->addLayout(display_place);
    left->addWidget(build_screen_note(this));
    left->addWidget(build_port_strip());
    top->addLayout(left);
    top->addWidget(build_key_panel());
    top->addWidget(build_diagnostics());
    auto* root = new QVBoxLayout(content());
    root->addLayout(top);
    root->addWidget(build_tabs());

    connect(keybie, &KeyPanel::clicked, this, [this](int i) { dokey1(keybie_names()[i]); });
    connect(marker_click, &KeyPanel::clicked, this,
            [this](int i) { dokey1(marker_key_name(VcModel::Bcd, i)); });
    // The strip's double-click is handled in this class, whereas the panels in the next lines have
    // no case of their own in eventFilter() and are left to the base class.
    Picture5->installEventFilter(this);
    view_panels_ = {Picture1[0], Picture1[1], Picture3_0};
    for (QWidget* panel : view_panels_) panel->installEventFilter(this);

    // The load step, as far as the link goes.
    marker_click->key(7)->setVisible(false);
    // Keys 7 and 8 are part of the port strip's row but start hidden and take no room in it
    // meanwhile.
    marker_click->key(8)->setVisible(false);
    // Page 5 can come back through Check10_Click(), which sets its visibility from the state.
    for (int page = 3; page <= 5; ++page) SSTab2->setTabVisible(page, false);
    load_common(20);
    // The mini view is loaded, not shown.
    load_mini_view<frm_Form1>(*this, sessions_.settings);
}

// Creates the named fields on a black frame with a four-column grid, then the plain lines as a
// separate widget of the same size. Labels that come and go start hidden, and draw_state() shows
// them when the state says so.
void frm_vc536::build_display() {
    Picture1[0] = new QFrame(this);
    Picture1[0]->setObjectName(QStringLiteral("Picture1(0)"));
    // The size is 657 by 281 pixels and is fixed, so longer texts cannot stretch the display.
    Picture1[0]->setFixedSize(px(9855), px(4215));
    // Without this a child frame does not paint its palette's window colour, and the black
    // background would be missing.
    Picture1[0]->setAutoFillBackground(true);
    QPalette pal = Picture1[0]->palette();
    pal.setColor(QPalette::Window, Qt::black);
    Picture1[0]->setPalette(pal);
    auto* grid = new QGridLayout(Picture1[0]);
    // The four arrays run in parallel: index 0, 1 or 2 picks the name, avoid and hold labels and
    // the colour of one line, and the same index is used in draw_state().
    const char* const names[] = {"Labels(0)", "Labelg(0)", "Labelc(0)"};
    const char* const avoid[] = {"labelsa", "labelga", "labelca"};
    const char* const hold[] = {"Labelsh", "labelgh", "labelch"};
    const char* const colours[] = {"white", "yellow", "lime"};
    lbl_service = display_label(Picture1[0], QStringLiteral("lbl_service"), "cyan");
    lbl_fav = display_label(Picture1[0], QStringLiteral("lbl_fav"), "cyan");
    grid->addWidget(lbl_service, 0, 0, 1, 2);
    grid->addWidget(lbl_fav, 0, 2, 1, 2);
    for (int i = 0; i < 3; ++i) {
        avoid_labels[i] = display_label(Picture1[0], QString::fromLatin1(avoid[i]), "red");
        avoid_labels[i]->setText(QStringLiteral("Avoid"));
        avoid_labels[i]->setVisible(false);
        hold_labels[i] = display_label(Picture1[0], QString::fromLatin1(hold[i]), "orange");
        hold_labels[i]->setText(QStringLiteral("HOLD"));
        hold_labels[i]->setVisible(false);
        name_labels[i] = display_label(Picture1[0], QString::fromLatin1(names[i]), colours[i]);
        // The name takes columns 0 and 1, with the hold mark in column 2 and the avoid mark in
        // column 3 of the same row.
        grid->addWidget(name_labels[i], 1 + i, 0, 1, 2);
        grid->addWidget(hold_labels[i], 1 + i, 2);
        grid->addWidget(avoid_labels[i], 1 + i, 3);
    }
    for (int i = 0; i < 4; ++i) {
        Labelfq[i] = display_label(Picture1[0], QStringLiteral("Labelfq(%1)").arg(i), "cyan");
        // Two fields to a row, each two columns wide: i = 1 goes to row 4, column 2, and i = 2 to
        // row 5, column 0.
        grid->addWidget(Labelfq[i], 4 + i / 2, (i % 2) * 2, 1, 2);
    }
    Label3 = display_label(Picture1[0], QStringLiteral("Label3"));
    pic_f = display_label(Picture1[0], QStringLiteral("pic_f"), "yellow");
    pic_f->setText(QStringLiteral("F"));
    pic_f->setVisible(false);
    Image1 = display_label(Picture1[0], QStringLiteral("Image1"), "yellow");
    Image1->setText(QStringLiteral("CC"));
    Image1->setVisible(false);
    Line2 = new SignalBars(Picture1[0]);
    auto* icons = new QHBoxLayout;
    icons->addWidget(Label3);
    icons->addWidget(pic_f);
    icons->addWidget(Image1);
    icons->addWidget(Line2);
    icons->addStretch();
    grid->addLayout(icons, 6, 0, 1, 4);
    Picture1[2] = new QFrame(Picture1[0]);
    Picture1[2]->setVisible(false);

    dislabel = new DisplayLines(this, true);
    // The size is copied from the frame, which must therefore have its fixed size already, so that
    // the two forms cover each other exactly.
    dislabel->setFixedSize(Picture1[0]->size());
    dislabel->setVisible(false);
    // Picture1[1] and dislabel are one widget under two names, so hiding either hides both.
    Picture1[1] = dislabel;
}

// Lays the keys out in four columns: the side keys in column 0, the digits in columns 1 to 3 and
// the level controls and boxes across the full width below. The keys come from keybie, and their
// clicks still arrive through its signal.
QFrame* frm_vc536::build_key_panel() {
    Picture3_0 = new QFrame(this);
    Picture3_0->setObjectName(QStringLiteral("Picture3(0)"));
    auto* grid = new QGridLayout(Picture3_0);
    const int side[] = {12, 13, 14, 15};  // ZIP, SERV, RANG, MENU
    for (int r = 0; r < 4; ++r) grid->addWidget(keybie->key(side[r]), r, 0);
    // Key numbers in reading order. The fourth row holds 11, 0 and 10, so key 0 is in the middle.
    const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0, 10};
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = keybie->key(order[i]);
        b->setFixedSize(px(795), px(495));
        // The 1 skips the side-key column: i = 11 puts key 10 in row 3, column 3.
        grid->addWidget(b, i / 3, 1 + i % 3);
    }
    grid->addWidget(keybie->key(18), 4, 1);  // SQL
    grid->addWidget(keybie->key(19), 4, 2);  // Moni
    grid->addWidget(keybie->key(16), 4, 3);  // F
    grid->addWidget(keybie->key(20), 5, 1);  // VOL
    grid->addWidget(keybie->key(17), 5, 2);  // Mute
    grid->addWidget(build_level_controls(Picture3_0), 6, 0, 1, 4);
    grid->addWidget(build_boxes(Picture3_0), 7, 0, 1, 4);
    // Row 8 is empty and takes up the spare height, which keeps the rows above it together.
    grid->setRowStretch(8, 1);
    return Picture3_0;
}

QFrame* frm_vc536::build_port_strip() {
    Picture5 = new QFrame(this);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    auto* v = new QVBoxLayout(Picture5);
    auto* keys = new QHBoxLayout;
    // Running, the scanner's two more keys join the row: each key as wide as its caption needs
    // (not the style's least width of a button), so that the row stays within the display's
    // width above it instead of widening the window's content past the window.
    for (int i : {0, 1, 2, 3, 4, 7, 8, 6, 5}) {
        QPushButton* key = marker_click->key(i);
        key->setMinimumWidth(caption_width(key));
        keys->addWidget(key);
    }
    v->addLayout(keys);
    v->addWidget(build_port_controls(Picture5));
    return Picture5;
}

// The window changes nothing itself here; the reply handling carries out the action on its side.
void frm_vc536::Picture5_DblClick() {
    handling_->Picture5_DblClick();
}

void frm_vc536::Check10_Click() {
    VcWindow::Check10_Click();
    // The flag is read after the base class has handled the click, so the page follows the state
    // as that handler leaves it.
    SSTab2->setTabVisible(5, state_.analyze_page_visible);
}

// The event also goes on to the base class after a double-click on the strip, so handling it here
// does not consume it.
bool frm_vc536::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture5 && event->type() == QEvent::MouseButtonDblClick) Picture5_DblClick();
    return VcWindow::eventFilter(watched, event);
}

void frm_vc536::draw_state(int poll_step) {
    VcWindow::draw_state(poll_step);
    // The fields below mirror the scanner's screen and are refreshed by a status poll alone; the
    // base class has already drawn its part for any poll.
    if (poll_step != poll_step::kStatus) return;
    const BcdDisplay& d = state_.bcd;
    Picture1[0]->setVisible(d.panels.display);
    Picture1[1]->setVisible(d.panels.plain);
    Picture1[2]->setVisible(d.panels.icons);
    dislabel->show_lines(d.dislabel_text, d.dislabel_inverted, d.dislabel_visible);
    int level = d.smeter_level;
    // The bars get a local copy, so the level held in the state cannot be changed by the call.
    Line2->smeter(level);
    pic_f->setVisible(d.pic_f);
    Image1->setVisible(d.image1);
    for (int i = 0; i < 3; ++i) {
        // The words on these marks were set once in build_display(), so just their visibility
        // changes here.
        avoid_labels[i]->setVisible(d.avoid_shown[i]);
        hold_labels[i]->setVisible(d.hold_shown[i]);
        name_labels[i]->set_scanner_line(d.name_labels[i]);
    }
    Label3->setText(key_caption(QString::fromLatin1(d.direction)));
    lbl_service->set_scanner_line(d.lbl_service);
    lbl_fav->set_scanner_line(d.lbl_fav);
    // The tip is read back from the label, so this has to follow the line that sets it.
    set_tool_tip(lbl_fav, lbl_fav->text());
    for (int i = 0; i < 4; ++i) Labelfq[i]->set_scanner_line(d.labelfq[i]);
    // Fields 2 and 3 form the second frequency row of the grid and are shown or hidden together.
    Labelfq[2]->setVisible(d.panels.frequency_rows);
    Labelfq[3]->setVisible(d.panels.frequency_rows);
    show_screen_note(d.note);
}

void frm_vc536::alignview(int alignment) {
    // The places are worked out in twips, so the width is converted first: 1000 pixels become
    // 15000 twips. An empty result leaves the layout and display_left as they were.
    const std::optional<VcAlignPlaces> places =
        alignview_places(alignment, width() * kTwipsPerPixel);
    if (!places) return;
    // The display, the port strip and the key panel move together: the layout keeps the key
    // panel's offset from the display.
    display_left = places->display_left;
    const QMargins m = top_row_->contentsMargins();
    // 60 twips is the starting position and means no margin. A display_left of 660 gives 600 / 15
    // = 40 pixels, and the other three margins keep their values.
    top_row_->setContentsMargins(px(display_left - 60), m.top(), m.right(), m.bottom());
}
