#include "vc/log_ui/sds_display_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <utility>

#include "vc/link/key_tables.h"
#include "vc/link/meter_geometry.h"
#include "vc/link/sds_display.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/meter_widgets.h"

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

SdsDisplayView::SdsDisplayView(int& layout_shown, QWidget* parent)
    : QWidget(parent), layout_shown_(layout_shown) {
    setObjectName(QStringLiteral("display"));
    Picture1_4 = new QFrame(this);
    Picture1_4->setObjectName(QStringLiteral("Picture1(4)"));
    Picture1_4->setFixedSize(px(6495), px(5775));
    Picture1_4->setAutoFillBackground(true);
    QPalette pal = Picture1_4->palette();
    pal.setColor(QPalette::Window, Qt::black);
    Picture1_4->setPalette(pal);
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    for (const DesignLabel& d : kDesign) {
        auto* label = new QLabel(Picture1_4);
        label->setObjectName(QString::fromLatin1(d.name));
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(px(d.left), px(d.top), px(d.width), px(kLineTwips));
        set_colour(label, QString::fromLatin1(d.colour));
        display_labels.insert(QString::fromLatin1(d.name), label);
    }
    for (int i = 0; i < 5; ++i) {
        Line1[i] = new QFrame(Picture1_4);
        Line1[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setStyleSheet(QStringLiteral("color: gray;"));
        Line1[i]->setGeometry(px(60), px(i == 3 ? 1080 : 3660), px(6300), 2);
        Line1[i]->setVisible(i >= 3);
        layout_shows_line_[size_t(i)] = i >= 3;
    }
    for (int k = 0; k < 11; ++k) {
        volbar[k] = new QProgressBar(Picture1_4);
        volbar[k]->setObjectName(QStringLiteral("volbar(%1)").arg(k));
        volbar[k]->setRange(0, 16);
        volbar[k]->setTextVisible(false);
        volbar[k]->setVisible(false);
    }
    volbar[0]->setGeometry(px(60), px(5700), px(6300), 4);
    place_volbars();
    Line2 = new SignalBars(Picture1_4);
    Line2->move(px(5900), px(20));
    Label18 = new QLabel(Picture1_4);
    Label18->setGeometry(px(5500), px(20), px(300), px(kLineTwips));
    set_colour(Label18, QStringLiteral("white"));
    Image1 = new QLabel(QStringLiteral("CC"), Picture1_4);
    Image1->setGeometry(px(5100), px(20), px(400), px(kLineTwips));
    set_colour(Image1, QStringLiteral("yellow"));
    Image1->setVisible(false);
    place_icon_row();

    dislabel = new DisplayLines(this);
    dislabel->setFixedSize(Picture1_4->size());
    dislabel->setVisible(false);
    Picture1_2 = new QFrame(Picture1_4);
    Picture1_2->setVisible(false);
    // Both displays have the same fixed size, in the same place: the plain lines lie on the
    // drawn display.
    auto* place = new QGridLayout(this);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(Picture1_4, 0, 0);
    place->addWidget(dislabel, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SdsDisplayView::place_icon_row() {
    // From the display's right edge leftwards: the signal bars, the arrow and the CC icon, each
    // in a place as wide as the widest text it shows (so that nothing moves when one comes or
    // goes), a gap between them; the clock, option_4, ends a gap before the icon, moved left
    // when its text needs it, but never onto the text of the cell before it.
    const int gap = qMax(3, Image1->fontMetrics().averageCharWidth() / 2);
    const int right = Picture1_4->width() - px(60);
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

void SdsDisplayView::place_volbars() {
    // The level bars sit at the bottom of the option rows whose left edges they take.
    for (int k = 1; k <= 10; ++k) {
        const QString row = k <= 5 ? QStringLiteral("option_A_%1").arg(k)
                                   : QStringLiteral("option_B_%1").arg(k - 5);
        const QLabel* label = display_labels.value(row);
        if (!label) continue;
        volbar[k]->setGeometry(label->x(), label->y() + label->height() - 4, label->width(), 4);
    }
}

void SdsDisplayView::indeling(int mode) {
    const QLabel* option_3 = display_labels.value(QStringLiteral("option_3"));
    const auto change =
        ::indeling(mode, layout_shown_, option_3 ? option_3->x() * kTwipsPerPixel : 0);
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

void SdsDisplayView::draw_marked_rules(const QStringList& ruled_labels) {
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
            auto* rule = new QFrame(Picture1_4);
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

void SdsDisplayView::place_rules() {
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

void SdsDisplayView::show(const SdsDisplay& d) {
    Picture1_2->setVisible(d.panels.indicators);
    dislabel->setVisible(d.panels.text_lines);
    Picture1_4->setVisible(d.panels.graphic);
    show_while_a_display_is();
    dislabel->show_lines(d.dislabel_text, d.dislabel_inverted, d.dislabel_visible);
    for (auto it = d.labels.cbegin(); it != d.labels.cend(); ++it)
        if (QLabel* label = display_labels.value(it.key()))
            label->setText(display_text(it.value()));
    if (d.layout_requested >= 0) indeling(d.layout_requested);
    draw_marked_rules(d.ruled_labels);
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
}

void SdsDisplayView::show_while_a_display_is() {
    // Hidden, the displays would leave the view an empty place in the window's column that
    // still took the column's spacing.
    const bool any = !Picture1_4->isHidden() || !dislabel->isHidden();
    if (isHidden() == any) setVisible(any);
}
