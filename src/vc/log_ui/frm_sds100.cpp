#include "vc/log_ui/frm_sds100.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "core_ui/widget_helpers.h"
#include "platform/ansi_codec.h"
#include "vc/link/key_tables.h"
#include "vc/link/link_controller.h"
#include "vc/link/meter_geometry.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/key_panel.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log_ui/frm_status.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kLineTwips = 300;

int px(int twips) {
    return twips / kTwipsPerPixel;
}

struct DesignLabel {
    const char* name;
    int left, top, width;
    const char* colour;
};

// The drawn display as designed; the layouts move the name, information and option rows.
constexpr DesignLabel kDesign[] = {
    {"option_1", 60, 30, 1500, "white"},
    {"option_2", 1660, 30, 1500, "white"},
    {"option_3", 3300, 30, 1500, "white"},
    {"option_4", 4900, 30, 1500, "white"},
    {"option_5", 60, 300, 1500, "white"},
    {"option_6", 1660, 300, 1500, "white"},
    {"option_7", 3300, 300, 1500, "white"},
    {"option_8", 4900, 300, 1500, "white"},
    {"infoarea_1", 60, 300, 3200, "cyan"},
    {"infoarea_2", 60, 600, 3200, "cyan"},
    {"infoarea_3", 60, 900, 3200, "cyan"},
    {"option_c_1", 3300, 600, 3000, "cyan"},
    {"option_c_2", 3300, 900, 3000, "cyan"},
    {"systemname(0)", 60, 1140, 6300, "white"},
    {"systemname(1)", 60, 1560, 6300, "white"},
    {"departmentname(0)", 60, 1980, 6300, "yellow"},
    {"departmentname(1)", 60, 2400, 6300, "yellow"},
    {"channelname(0)", 60, 2820, 6300, "lime"},
    {"channelname(1)", 60, 3240, 6300, "lime"},
    {"extrainfo(0)", 60, 2820, 6300, "white"},
    {"extrainfo(1)", 60, 3240, 6300, "white"},
    {"extrainfo(2)", 60, 3660, 6300, "white"},
    {"extrainfo(3)", 60, 2400, 2900, "white"},
    {"extrainfo(4)", 3000, 2400, 3300, "white"},
    {"option_A_1", 60, 3720, 3200, "white"},
    {"option_A_2", 60, 4020, 3200, "white"},
    {"option_A_3", 60, 4320, 3200, "white"},
    {"option_A_4", 60, 4620, 3200, "white"},
    {"option_A_5", 60, 4920, 3200, "white"},
    {"option_B_1", 3300, 3720, 3000, "white"},
    {"option_B_2", 3300, 4020, 3000, "white"},
    {"option_B_3", 3300, 4320, 3000, "white"},
    {"option_B_4", 3300, 4620, 3000, "white"},
    {"option_B_5", 3300, 4920, 3000, "white"},
    {"iconlijn", 60, 5220, 6300, "white"},
    {"soft(1)", 60, 5460, 2000, "white"},
    {"soft(2)", 2200, 5460, 2000, "white"},
    {"soft(3)", 4340, 5460, 2000, "white"},
};

// The first row of a label's ink and the row below its last, in its parent's coordinates: the
// text stands centred in the label, as a QLabel draws it, and its ink is measured in the font
// the label draws in. The font's line box is not used: a font with tall ascents for accents
// (Noto's) has a box reaching into the next line's text, which the rule then avoided by
// jumping below that line.
int baseline(const QLabel* label) {
    const QRect inside = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    return label->y() + inside.top() + (inside.height() - metrics.height() + 1) / 2 +
           metrics.ascent();
}

int text_top(const QLabel* label) {
    return baseline(label) + label->fontMetrics().tightBoundingRect(label->text()).top();
}

int below_text(const QLabel* label) {
    const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
    return baseline(label) + ink.bottom() + 2;
}

// The right end of a label's painted text in its parent's coordinates: its blanks at the end
// paint nothing.
int text_right(const QLabel* label) {
    QString text = label->text();
    while (text.endsWith(u' ')) text.chop(1);
    return label->x() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(text);
}

void set_colour(QLabel* label, const QString& colour) {
    label->setProperty("text_colour", colour);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
}

}  // namespace

frm_sds100::frm_sds100(QWidget* parent) : VcWindow(VcModel::Sds, VcLinkPolicy::sds(), parent) {
    setObjectName(QStringLiteral("frm_sds100"));
    setWindowTitle(QStringLiteral("Virtual Control SDS series"));
    keybie = new KeyPanel(keybie_names(), this, QStringLiteral("keybie"));
    QStringList markers;
    for (int i = 0; i < 9; ++i) markers << marker_key_name(VcModel::Sds, i);
    marker_click = new KeyPanel(markers, this, QStringLiteral("marker_click"));

    auto* top = new QHBoxLayout;
    top->addWidget(build_level_panel());
    auto* centre = new QVBoxLayout;
    build_display();
    auto* display_place = new QGridLayout;
    display_place->addWidget(Picture1[4], 0, 0);
    display_place->addWidget(Picture1[1], 0, 0);  // the plain display lies on the drawn one
    centre->addLayout(display_place);
    centre->addWidget(build_screen_note(this));
    Picture3[3] = new QFrame(this);
    auto* soft = new QHBoxLayout(Picture3[3]);
    soft->setContentsMargins(0, 0, 0, 0);
    for (int i = 2; i <= 4; ++i) soft->addWidget(marker_click->key(i));
    centre->addWidget(Picture3[3]);
    top->addLayout(centre);
    top->addWidget(build_key_panel());
    top->addWidget(build_diagnostics());
    // The information panel lies right of the window's normal area.
    Picture1[0] = new QFrame(this);
    Picture1[0]->setGeometry(px(22920), px(1500), px(9855), px(4215));
    Picture1[0]->setVisible(false);
    Picture1[2] = new QFrame(Picture1[4]);
    Picture1[2]->setVisible(false);
    Picture1[3] = nullptr;

    auto* root = new QVBoxLayout(content());
    root->addLayout(top);
    root->addWidget(build_tabs());

    Check13 = new QCheckBox(QStringLiteral("debug"), Frame1);
    Frame1->layout()->addWidget(Check13);
    for (int i = 0; i < 3; ++i) {
        Command17[i] = new QPushButton(QString::number(i), Frame1);
        Frame1->layout()->addWidget(Command17[i]);
        connect(Command17[i], &QPushButton::clicked, this, [this, i] { indeling(i); });
    }

    connect(keybie, &KeyPanel::clicked, this, [this](int i) { dokey1(keybie_names()[i]); });
    connect(marker_click, &KeyPanel::clicked, this,
            [this](int i) { dokey1(marker_key_name(VcModel::Sds, i)); });
    for (QFrame* panel : {Picture3[0], Picture3[2], Picture3[3]}) panel->installEventFilter(this);
    view_panels_ = {Picture1[4], Picture1[1], Picture3[0], Picture3[2], Picture3[3]};
    for (QWidget* panel : {Picture1[4], Picture1[1]}) panel->installEventFilter(this);
    Image2->installEventFilter(this);

    // The load step, as far as the link goes.
    keybie->key(14)->setVisible(false);  // "RANG" has no key of its own on these scanners
    marker_click->key(7)->setVisible(false);
    marker_click->key(8)->setVisible(false);
    Check20->setVisible(false);
    state_.layout_shown = 0;
    init_smeter();
    load_common(30);
    // The mini view is loaded, not shown.
    load_mini_view<frm_status>(*this);
}

void frm_sds100::build_display() {
    Picture1[4] = new QFrame(this);
    Picture1[4]->setObjectName(QStringLiteral("Picture1(4)"));
    Picture1[4]->setFixedSize(px(6495), px(5775));
    Picture1[4]->setAutoFillBackground(true);
    QPalette pal = Picture1[4]->palette();
    pal.setColor(QPalette::Window, Qt::black);
    Picture1[4]->setPalette(pal);
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    for (const DesignLabel& d : kDesign) {
        auto* label = new QLabel(Picture1[4]);
        label->setObjectName(QString::fromLatin1(d.name));
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(px(d.left), px(d.top), px(d.width), px(kLineTwips));
        set_colour(label, QString::fromLatin1(d.colour));
        display_labels.insert(QString::fromLatin1(d.name), label);
    }
    for (int i = 0; i < 5; ++i) {
        Line1[i] = new QFrame(Picture1[4]);
        Line1[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setStyleSheet(QStringLiteral("color: gray;"));
        Line1[i]->setGeometry(px(60), px(i == 3 ? 1080 : 3660), px(6300), 2);
        Line1[i]->setVisible(i >= 3);
        layout_shows_line_[size_t(i)] = i >= 3;
    }
    for (int k = 0; k < 11; ++k) {
        volbar[k] = new QProgressBar(Picture1[4]);
        volbar[k]->setObjectName(QStringLiteral("volbar(%1)").arg(k));
        volbar[k]->setRange(0, 16);
        volbar[k]->setTextVisible(false);
        volbar[k]->setVisible(false);
    }
    volbar[0]->setGeometry(px(60), px(5700), px(6300), 4);
    place_volbars();
    Line2 = new SignalBars(Picture1[4]);
    Line2->move(px(5900), px(20));
    Label18 = new QLabel(Picture1[4]);
    Label18->setGeometry(px(5500), px(20), px(300), px(kLineTwips));
    set_colour(Label18, QStringLiteral("white"));
    Image1 = new QLabel(QStringLiteral("CC"), Picture1[4]);
    Image1->setGeometry(px(5100), px(20), px(400), px(kLineTwips));
    set_colour(Image1, QStringLiteral("yellow"));
    Image1->setVisible(false);
    place_icon_row();

    dislabel = new DisplayLines(this);
    dislabel->setFixedSize(Picture1[4]->size());
    dislabel->setVisible(false);
    Picture1[1] = dislabel;
}

void frm_sds100::place_icon_row() {
    // From the display's right edge leftwards: the signal bars, the arrow and the CC icon, each
    // in a place as wide as the widest text it shows (so that nothing moves when one comes or
    // goes), a gap between them; the clock, option_4, ends a gap before the icon, moved left
    // when its text needs it, but never onto the text of the cell before it.
    const int gap = qMax(3, Image1->fontMetrics().averageCharWidth() / 2);
    const int right = Picture1[4]->width() - px(60);
    Line2->move(right - Line2->width(), Line2->y());
    const QFontMetrics arrow = Label18->fontMetrics();
    const int arrow_width = qMax(arrow.horizontalAdvance(key_caption(QStringLiteral("t"))),
                                 arrow.horizontalAdvance(key_caption(QStringLiteral("u")))) +
                            1;
    const int row_height = qMax(px(kLineTwips), arrow.height());
    Label18->setGeometry(Line2->x() - gap - arrow_width, px(20), arrow_width, row_height);
    const QFontMetrics cc = Image1->fontMetrics();
    const int cc_width = cc.horizontalAdvance(Image1->text()) + 1;
    Image1->setGeometry(Label18->x() - gap - cc_width, px(20), cc_width,
                        qMax(px(kLineTwips), cc.height()));
    QLabel* clock = display_labels.value(QStringLiteral("option_4"));
    const QLabel* before = display_labels.value(QStringLiteral("option_3"));
    if (!clock || !before) return;
    const int end = Image1->x() - gap;
    const int needs = text_right(clock) - clock->x();
    int left = px(4900);
    if (left + needs > end) left = qMax(end - needs, text_right(before) + gap);
    clock->setGeometry(left, clock->y(), qMax(0, end - left), clock->height());
}

void frm_sds100::place_volbars() {
    // The level bars sit at the bottom of the option rows whose left edges they take.
    for (int k = 1; k <= 10; ++k) {
        const QString row = k <= 5 ? QStringLiteral("option_A_%1").arg(k)
                                   : QStringLiteral("option_B_%1").arg(k - 5);
        const QLabel* label = display_labels.value(row);
        if (!label) continue;
        volbar[k]->setGeometry(label->x(), label->y() + label->height() - 4, label->width(), 4);
    }
}

QFrame* frm_sds100::build_level_panel() {
    Picture3[2] = new QFrame(this);
    Picture3[2]->setObjectName(QStringLiteral("Picture3(2)"));
    auto* v = new QVBoxLayout(Picture3[2]);
    Picture9_7 = new SMeterWidget(Picture3[2]);
    v->addWidget(Picture9_7);
    auto* signal = new QHBoxLayout;
    Shape1 = new QFrame(Picture3[2]);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedSize(12, 12);
    Label20 = new QLabel(Picture3[2]);
    signal->addWidget(Shape1);
    signal->addWidget(Label20);
    signal->addStretch();
    v->addLayout(signal);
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
    const QLabel* option_3 = display_labels.value(QStringLiteral("option_3"));
    const auto change =
        ::indeling(mode, state_.layout_shown, option_3 ? option_3->x() * kTwipsPerPixel : 0);
    if (!change) return;
    for (const LayoutPlace& p : change->places) {
        QWidget* w = display_labels.value(p.control);
        for (int i = 0; i < 5 && !w; ++i)
            if (p.control == Line1[i]->objectName()) w = Line1[i];
        if (!w) continue;
        if (p.top) w->move(w->x(), px(*p.top));
        if (p.left) w->move(px(*p.left), w->y());
        if (p.line_y) w->setGeometry(px(60), px(*p.line_y), px(6300), 2);
        if (p.visible) w->setVisible(*p.visible);
    }
    const char* const info[] = {"infoarea_1", "infoarea_2", "infoarea_3"};
    const char* const names[] = {"systemname(0)", "departmentname(0)", "channelname(0)"};
    for (int i = 0; i < 3; ++i) {
        QLabel* line = display_labels.value(QString::fromLatin1(info[i]));
        if (change->info_colour == InfoColour::Cyan) set_colour(line, QStringLiteral("cyan"));
        if (change->info_colour == InfoColour::FromNameLines)
            set_colour(line, display_labels.value(QString::fromLatin1(names[i]))
                                 ->property("text_colour")
                                 .toString());
    }
    for (int i = 0; i < 5; ++i) layout_shows_line_[size_t(i)] = !Line1[i]->isHidden();
    place_volbars();
    draw_marked_rules(ruled_labels_);
}

void frm_sds100::draw_marked_rules(const QStringList& ruled_labels) {
    ruled_labels_ = ruled_labels;
    // A reply that marks its rules draws them where the scanner does, and only them; one that
    // marks none shows the layout's.
    const bool marked = !ruled_labels.isEmpty();
    for (int i = 0; i < 5; ++i) Line1[i]->setVisible(!marked && layout_shows_line_[size_t(i)]);
    int used = 0;
    QList<int> rows;  // one rule per row, however many labels its line has
    for (const QString& name : ruled_labels) {
        const QLabel* label = display_labels.value(name);
        if (!label || label->isHidden() || rows.contains(label->y())) continue;
        rows << label->y();
        if (used == marked_rules.size()) {
            auto* rule = new QFrame(Picture1[4]);
            rule->setObjectName(QStringLiteral("marked_rule(%1)").arg(used));
            rule->setFrameShape(QFrame::HLine);
            rule->setStyleSheet(QStringLiteral("color: gray;"));
            marked_rules << rule;
        }
        QFrame* rule = marked_rules[used++];
        rule->setGeometry(px(60), below_text(label), px(6300), 2);
        rule->setVisible(true);
    }
    for (int i = used; i < marked_rules.size(); ++i) marked_rules[i]->setVisible(false);
    place_rules();
}

void frm_sds100::place_rules() {
    QList<QFrame*> rules(Line1.begin(), Line1.end());
    rules << marked_rules;
    for (QFrame* rule : rules) {
        if (rule->isHidden()) continue;
        // The rule lies below the text of every shown label whose row it crosses, never over
        // its bottom row of pixels.
        int y = rule->y();
        for (const QLabel* label : std::as_const(display_labels)) {
            if (label->isHidden() || label->text().isEmpty()) continue;
            if (y >= text_top(label) && y < below_text(label)) y = below_text(label);
        }
        if (y != rule->y()) rule->move(rule->x(), y);
    }
}

void frm_sds100::Image2_MouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton) dokey1(QStringLiteral("t"));
    if (button == Qt::LeftButton) dokey1(QStringLiteral("u"));
}

void frm_sds100::Picture3_DblClick(int) {
    Check20->setVisible(Check20->isHidden());
}

bool frm_sds100::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image2 && event->type() == QEvent::MouseButtonPress)
        Image2_MouseDown(static_cast<QMouseEvent*>(event)->button());
    for (int i : {0, 2, 3})
        if (watched == Picture3[i] && event->type() == QEvent::MouseButtonDblClick)
            Picture3_DblClick(i);
    return VcWindow::eventFilter(watched, event);
}

void frm_sds100::draw_state(int poll_step) {
    VcWindow::draw_state(poll_step);
    const VcWindowState& s = state_;
    // A style sheet set again repolishes and repaints the light: only a new colour is set.
    const QString led = s.led_colour.isValid()
                            ? QStringLiteral("background: %1;").arg(s.led_colour.name())
                            : QString();
    if (!led.isEmpty() && Shape1->styleSheet() != led) Shape1->setStyleSheet(led);
    Label20->setText(decode_ansi(s.label20));
    set_tool_tip(Picture9_7, decode_ansi(s.meter_tool_tip));
    // Label16 also shows the level a Mute or Moni toggle read: only a document rewrites it.
    if (poll_step == poll_step::kInformation) Label16->setText(decode_ansi(s.label16));
    if (poll_step == poll_step::kInformation && s.meter_level >= 0) setameter(s.meter_level);
    if (poll_step != poll_step::kStatus) return;
    const SdsDisplay& d = s.sds;
    Picture1[0]->setVisible(d.panels.summary);
    Picture1[1]->setVisible(d.panels.text_lines);
    Picture1[2]->setVisible(d.panels.indicators);
    Picture1[4]->setVisible(d.panels.graphic);
    dislabel->show_lines(d.dislabel_text, d.dislabel_inverted, d.dislabel_visible);
    for (auto it = d.labels.cbegin(); it != d.labels.cend(); ++it)
        if (QLabel* label = display_labels.value(it.key()))
            label->setText(display_text(it.value()));
    if (d.layout_requested >= 0) indeling(d.layout_requested);
    draw_marked_rules(d.ruled_labels);
    show_screen_note(d.note);
    int level = d.smeter_level;
    Line2->smeter(level);
    Label18->setText(key_caption(QString::fromLatin1(d.arrow)));
    Label18->setVisible(d.arrow_visible);
    Image1->setVisible(d.cc_icon);
    place_icon_row();
    for (int k = 0; k < 11; ++k) {
        volbar[k]->setValue(qBound(0, d.volbar_value[k], 16));
        volbar[k]->setVisible(d.volbar_visible[k]);
    }
    // The soft keys show the scanner's own texts; a click still presses the key of its place.
    for (int i = 0; i < 3; ++i)
        marker_click->set_caption(2 + i, display_text(d.soft_key_captions[i]));
}
