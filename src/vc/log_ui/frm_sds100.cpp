/*
 * Builds the SDS window from panels, wires their keys to dokey1() and draws the polled state onto
 * them. The constructor creates the key panels first, because the build methods take single keys
 * out of them and place them in their own layouts. After that the window is driven from two sides:
 * clicks and filtered mouse events send keys, while draw_state() copies state_ to the widgets, a
 * different part of it for each kind of poll.
 */
#include "vc/log_ui/frm_sds100.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core_ui/widget_helpers.h"
#include "platform/ansi_codec.h"
#include "vc/link/key_tables.h"
#include "vc/link/link_controller.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/key_panel.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log_ui/frm_status.h"
#include "vc/log_ui/sds_display_view.h"
#include "vc/log_ui/vc_reply_panel.h"

namespace {

constexpr int kTwipsPerPixel = 15;

// Whole-number division drops the remainder: 915 twips give 61 pixels and 495 give 33.
int px(int twips) {
    return twips / kTwipsPerPixel;
}

}  // namespace

frm_sds100::frm_sds100(const VcWindowSessions& sessions, QWidget* parent)
    : VcWindow(sessions, VcModel::Sds, VcLinkPolicy::sds(), parent) {
    setObjectName(QStringLiteral("frm_sds100"));
    setWindowTitle(QStringLiteral("Virtual Control SDS series"));
    keybie = new KeyPanel(keybie_names(), this, QStringLiteral("keybie"));
    QStringList markers;
    // The position in this list is the index that clicked() later reports, and the handler below
    // turns it back into a name with the same marker_key_name() call. Both must keep the same
    // order.
    for (int i = 0; i < 9; ++i) markers << marker_key_name(VcModel::Sds, i);
    marker_click = new KeyPanel(markers, this, QStringLiteral("marker_click"));

    auto* top = new QHBoxLayout;
    top->addWidget(build_level_panel());
    auto* centre = new QVBoxLayout;
    display = new SdsDisplayView(state_.layout_shown, this);
    // These entries are second names for widgets that the display view made, so the base class and
    // the code here can reach them by index. They are valid from this point on, not before.
    Picture1[1] = display->dislabel;
    Picture1[2] = display->Picture1_2;
    Picture1[4] = display->Picture1_4;
    Line2 = display->Line2;
    centre->addWidget(display);
    centre->addWidget(build_screen_note(this));
    Picture3[3] = new QFrame(this);
    auto* soft = new QHBoxLayout(Picture3[3]);
    soft->setContentsMargins(0, 0, 0, 0);
    // Keys 2 to 4 sit directly under the display, and draw_state() captions these same three.
    for (int i = 2; i <= 4; ++i) soft->addWidget(marker_click->key(i));
    centre->addWidget(Picture3[3]);
    top->addLayout(centre);
    top->addWidget(build_key_panel());
    top->addWidget(build_diagnostics());
    // The information panel lies right of the window's normal area.
    Picture1[0] = new QFrame(this);
    // No layout manages this panel, so it is placed by hand: x 1528, y 100, 657 wide and 281 high
    // in pixels.
    Picture1[0]->setGeometry(px(22920), px(1500), px(9855), px(4215));
    Picture1[0]->setVisible(false);
    Picture1[3] = nullptr;

    auto* root = new QVBoxLayout(content());
    root->addLayout(top);
    root->addWidget(build_tabs());

    // Frame1 and its layout must exist by now, which is why these controls are added after the
    // panels and tabs are built.
    Check13 = new QCheckBox(QStringLiteral("debug"), Frame1);
    Frame1->layout()->addWidget(Check13);
    for (int i = 0; i < 3; ++i) {
        Command17[i] = new QPushButton(QString::number(i), Frame1);
        Frame1->layout()->addWidget(Command17[i]);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(Command17[i], &QPushButton::clicked, this, [this, i] { indeling(i); });
    }

    connect(keybie, &KeyPanel::clicked, this, [this](int i) { dokey1(keybie_names()[i]); });
    connect(marker_click, &KeyPanel::clicked, this,
            [this](int i) { dokey1(marker_key_name(VcModel::Sds, i)); });
    // The panels are listed one by one because Picture3[1] and Picture3[4] are never set in this
    // class and stay null. These three react to a double-click in eventFilter().
    for (QFrame* panel : {Picture3[0], Picture3[2], Picture3[3]}) panel->installEventFilter(this);
    view_panels_ = {Picture1[4], Picture1[1], Picture3[0], Picture3[2], Picture3[3]};
    // The override below has no case for these two panels; their events go straight on to
    // VcWindow::eventFilter().
    for (QWidget* panel : {Picture1[4], Picture1[1]}) panel->installEventFilter(this);
    Image2->installEventFilter(this);

    // The load step, as far as the link goes.
    keybie->key(14)->setVisible(false);  // "RANG" has no key of its own on these scanners
    // Keys 7 and 8 were placed in the key panel's grid by build_key_panel(), and hidden widgets
    // take no room there.
    marker_click->key(7)->setVisible(false);
    marker_click->key(8)->setVisible(false);
    Check20->setVisible(false);
    state_.layout_shown = 0;
    // The meter is set up before load_common() runs, so that it is ready before the common load
    // step begins.
    init_smeter();
    load_common(30);
    // The mini view is loaded, not shown.
    load_mini_view<frm_status>(*this, sessions_.settings);
}

// Stacks the meter, the light with its value, the knob, the level controls and four keys. The keys
// belong to keybie, and adding them to this layout moves them into the panel while their clicks
// still arrive through keybie's signal.
QFrame* frm_sds100::build_level_panel() {
    Picture3[2] = new QFrame(this);
    Picture3[2]->setObjectName(QStringLiteral("Picture3(2)"));
    auto* v = new QVBoxLayout(Picture3[2]);
    Picture9_7 = new SMeterWidget(Picture3[2]);
    v->addWidget(Picture9_7);
    auto* signal = new QHBoxLayout;
    Shape1 = new QFrame(Picture3[2]);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The frame has no content to give it a size, so a fixed one keeps the light visible.
    Shape1->setFixedSize(12, 12);
    Label20 = new QLabel(Picture3[2]);
    signal->addWidget(Shape1);
    signal->addWidget(Label20);
    signal->addStretch();
    v->addLayout(signal);
    // A plain label has no click signal, so the knob's presses are picked up in eventFilter().
    Image2 = new QLabel(QStringLiteral("\u25CE"), Picture3[2]);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setToolTip(QStringLiteral("right mouse > tune up  left mouse > tune down"));
    QFont knob = Image2->font();
    knob.setPointSize(28);
    Image2->setFont(knob);
    v->addWidget(Image2);
    v->addWidget(build_level_controls(Picture3[2]));
    auto* keys = new QGridLayout;
    keys->addWidget(keybie->key(18), 0, 0);  // SQL
    keys->addWidget(keybie->key(19), 0, 1);  // Moni
    keys->addWidget(keybie->key(20), 1, 0);  // VOL
    keys->addWidget(keybie->key(17), 1, 1);  // Mute
    v->addLayout(keys);
    v->addStretch();
    return Picture3[2];
}

QFrame* frm_sds100::build_key_panel() {
    Picture3[0] = new QFrame(this);
    Picture3[0]->setObjectName(QStringLiteral("Picture3(0)"));
    auto* v = new QVBoxLayout(Picture3[0]);
    auto* digits = new QGridLayout;
    // Key numbers in reading order, three to a row. The last row holds 11, 0 and 10, so key 0
    // lands in the middle: i = 10 gives row 3, column 1.
    const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0, 10};
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = keybie->key(order[i]);
        b->setFixedSize(px(915), px(495));
        digits->addWidget(b, i / 3, i % 3);
    }
    v->addLayout(digits);
    auto* rows = new QGridLayout;
    rows->addWidget(marker_click->key(6), 0, 0);  // u
    rows->addWidget(marker_click->key(5), 0, 1);  // t
    rows->addWidget(keybie->key(16), 0, 2);       // F
    rows->addWidget(marker_click->key(7), 1, 0);  // Scan
    rows->addWidget(marker_click->key(8), 1, 1);  // Search
    rows->addWidget(marker_click->key(0), 2, 0);  // AVOID
    rows->addWidget(marker_click->key(1), 2, 1);  // REPLAY
    rows->addWidget(keybie->key(15), 3, 0);       // MENU
    rows->addWidget(keybie->key(12), 3, 1);       // ZIP
    rows->addWidget(keybie->key(13), 3, 2);       // SERV
    rows->addWidget(keybie->key(14), 4, 0);       // RANG, hidden
    v->addLayout(rows);
    v->addWidget(build_port_controls(Picture3[0]));
    Check20 = new QCheckBox(QStringLiteral("Use GPS port"), Picture3[0]);
    v->addWidget(Check20);
    v->addWidget(build_boxes(Picture3[0]));
    v->addStretch();
    return Picture3[0];
}

void frm_sds100::init_smeter() {
    Picture9_7->init_smeter();
}

void frm_sds100::setameter(int value) {
    Picture9_7->setameter(value);
}

void frm_sds100::indeling(int mode) {
    display->indeling(mode);
}

// The two tests exclude each other, and other mouse buttons send nothing.
void frm_sds100::Image2_MouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton) dokey1(QStringLiteral("t"));
    if (button == Qt::LeftButton) dokey1(QStringLiteral("u"));
}

void frm_sds100::Picture3_DblClick(int) {
    // isHidden() reports the box's own setting. isVisible() would also be false while a parent is
    // hidden, and the toggle would then go wrong. The panel index makes no difference.
    Check20->setVisible(Check20->isHidden());
}

// Acts on the event and then passes it to the base class in every case, so nothing is swallowed
// here and the base class can handle the same panels.
bool frm_sds100::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image2 && event->type() == QEvent::MouseButtonPress)
        Image2_MouseDown(static_cast<QMouseEvent*>(event)->button());
    for (int i : {0, 2, 3})
        if (watched == Picture3[i] && event->type() == QEvent::MouseButtonDblClick)
            Picture3_DblClick(i);
    return VcWindow::eventFilter(watched, event);
}

// Draws in three parts: the light, signal text and tool tip at each call, the looked-up value and
// needle after an information poll, and the display after a status poll. Although the parameter is
// also called poll_step, the name before :: still finds the scope, because that lookup ignores
// variables.
void frm_sds100::draw_state(int poll_step) {
    VcWindow::draw_state(poll_step);
    const VcWindowState& s = state_;
    // A style sheet set again repolishes and repaints the light: only a new colour is set.
    const QString led = s.led_colour.isValid()
                            ? QStringLiteral("background: %1;").arg(s.led_colour.name())
                            : QString();
    // With no valid colour the string is empty and the light keeps the colour it had.
    if (!led.isEmpty() && Shape1->styleSheet() != led) Shape1->setStyleSheet(led);
    Label20->setText(decode_ansi(s.signal_text));
    set_tool_tip(Picture9_7, decode_ansi(s.meter_tool_tip));
    // Label16 also shows the level a Mute or Moni toggle read: only a document rewrites it.
    if (poll_step == poll_step::kInformation) Label16->setText(decode_ansi(s.looked_up_value));
    // A negative level means there is no reading to show, so the needle stays where it is.
    if (poll_step == poll_step::kInformation && s.meter_level >= 0) setameter(s.meter_level);
    // What follows comes from the mirrored screen, so other polls leave it untouched.
    if (poll_step != poll_step::kStatus) return;
    const SdsDisplay& d = s.sds;
    Picture1[0]->setVisible(d.panels.summary);
    display->show(d);
    show_screen_note(d.note);
    // The soft keys show the scanner's own texts; a click still presses the key of its place.
    for (int i = 0; i < 3; ++i)
        marker_click->set_caption(2 + i, display_text(d.soft_key_captions[i]));
}
