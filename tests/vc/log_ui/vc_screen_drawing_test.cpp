// The virtual-control windows draw the scanner's screens as the scanner does: the BCD536HP's
// channel line in the channel row while it scans, the BCDx36HP font's PRI mark as its glyph in
// every line, and the SDS status row's clock, CC icon, arrow and signal bars apart from each
// other at every width the window takes. Each case links the window to the simulator and looks
// at the window's own widgets, their pixels where the fault is one of drawing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "support/scanner_sim.h"
#include "vc/link/bcd_display.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vc/log_ui/mini_view.h"
#include "vc/log_ui/sds_display_view.h"
#include "vc_window_fixture.h"

namespace {

class VcScreenDrawingTest : public VcWindowFixture {};

QString trimmed_text(const QLabel* label) {
    return label->text().trimmed();
}

// While the BCD536HP scans with no hit, the channel row shows the channel line the scanner
// shows (line 5), the system and department rows lines 3 and 4; the mini view says the same.
// Once the activity reply reports a hit, the rows name what it gives.
TEST_F(VcScreenDrawingTest, TheBcdChannelRowShowsTheScannersChannelLine) {
    struct Case {
        SimScreen screen;
        const char* system;
        const char* channel;
    };
    const Case cases[] = {
        {SimScreen::BcdScanningChannel, "Brevard County", "BCSO Brevard 2 East"},
        {SimScreen::BcdIdScanning, "Brevard County P25", "ID Scanning..."},
        {SimScreen::BcdScanning, "Leon County, FL Public Safety", "Scanning..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
        sim->set_reply("STS", sim_status_reply(c.screen));
        {
            frm_vc536 w(window_sessions());
            w.show();
            start(w);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return trimmed_text(w.name_labels[2]) == QLatin1String(c.channel); }, 10000))
                << trimmed_text(w.name_labels[2]).toStdString();
            EXPECT_FALSE(w.Picture1[0]->isHidden());
            EXPECT_FALSE(w.name_labels[2]->isHidden());
            EXPECT_EQ(trimmed_text(w.name_labels[0]), QLatin1String(c.system));
            MiniView* mini = mini_view_of(w);
            ASSERT_NE(mini, nullptr);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return trimmed_text(mini->Label1[3]) == QLatin1String(c.channel); }, 5000))
                << trimmed_text(mini->Label1[3]).toStdString();
            sim->set_reply("GLG",
                           "GLG,0154.8000,FM,,0,Brevard County,Sheriff,BCSO Dispatch,,0,,,\r");
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w.name_labels[2]->text() == QLatin1String("BCSO Dispatch"); }, 10000))
                << w.name_labels[2]->text().toStdString();
            EXPECT_EQ(w.name_labels[0]->text(), "Brevard County");
        }
        sim.reset();
    }
}

struct Mark {
    double ink_share = 0;  // of the mark's two cells, the share drawn in the text's colour
    int paper = 0;         // pixels of the colour the text stands on, inside the cells
    int ink_at_edge = 0;   // pixels in the text's colour in the cells' first column
};

bool near(QRgb a, const QColor& b) {
    return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue()) < 60;
}

// How a label draws the two cells of the PRI pair whose first byte stands at byte `at` of its
// line: the cells start where the line's text before them ends, and are as wide as two
// characters of its font.
Mark drawn_mark(ScannerLineLabel* label, const QByteArray& line, qsizetype at,
                const QColor& paper) {
    const QImage image = label->grab().toImage();
    const QFontMetrics fm = label->fontMetrics();
    const QRect inside = label->contentsRect();
    const int left = inside.left() + fm.horizontalAdvance(display_text(line.left(at)));
    const int width = 2 * fm.horizontalAdvance(QLatin1Char('M'));
    const int top = inside.top() + (inside.height() - fm.height() + 1) / 2;
    const QColor ink = label->palette().color(label->foregroundRole());
    Mark m;
    int ink_pixels = 0, all = 0;
    for (int y = top; y < top + fm.height() && y < image.height(); ++y) {
        if (left < image.width() && near(image.pixel(left, y), ink)) ++m.ink_at_edge;
        for (int x = left + 1; x < left + width - 1 && x < image.width(); ++x) {
            ++all;
            if (near(image.pixel(x, y), ink)) ++ink_pixels;
            if (near(image.pixel(x, y), paper)) ++m.paper;
        }
    }
    m.ink_share = all > 0 ? double(ink_pixels) / all : 0;
    return m;
}

// The BCDx36HP's PRI mark (the bytes 0x91 0x92) is drawn as the scanner's glyph, not as the
// code page's quote marks, in every line that shows it: the service line at the top and the
// line at the bottom of the named display, the plain lines, an inverted one among them. Its
// two cells are a light box with the letters in it, right where the bytes stand, a dark
// column between it and the text before it.
TEST_F(VcScreenDrawingTest, ThePriMarkIsDrawnAsTheScannersGlyphInEveryLine) {
    const QByteArray pri = "\x91\x92";
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    sim->set_reply("STS", sim_status_reply(SimScreen::BcdScanningChannel));
    frm_vc536 w(window_sessions());
    w.show();
    start(w);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.lbl_service->text().startsWith(QLatin1String("Law Dispatch")); }, 10000));
    struct Shown {
        const char* name;
        ScannerLineLabel* label;
        QColor paper;
    };
    const QColor black(Qt::black), light(192, 255, 255);
    const auto check = [&](const Shown& s, const QByteArray& line) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.label->isHidden());
        const QString text = s.label->text();
        EXPECT_FALSE(text.contains(QChar(0x2018)) || text.contains(QChar(0x2019)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("PRI"))) << text.toStdString();
        ASSERT_EQ(s.label->mark_boxes().size(), 1);
        const Mark m = drawn_mark(s.label, line, line.indexOf(pri), s.paper);
        EXPECT_GT(m.ink_share, 0.4) << "a box, not two quote marks";
        EXPECT_GT(m.paper, 3) << "the letters in the box";
        EXPECT_EQ(m.ink_at_edge, 0) << "the text before it runs into it";
    };
    check({"lbl_service", w.lbl_service, black}, "Law Dispatch" + pri + " ");
    check({"Labelfq(2)", w.Labelfq[2], black}, "Law Dispatch" + pri);

    // The plain lines: the mark at a line's end, at its start, on an inverted line.
    const QList<QByteArray> texts = {"  SCAN", "Law Dispatch" + pri, pri + " Fire Tac",
                                     "Sheriff" + pri};
    const QList<QByteArray> attributes = {"", "", "", QByteArray(36, '*')};
    sim->set_reply("STS", sim_status_reply("1111111111", texts, attributes, kBcdStatusValues));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !w.Picture1[1]->isHidden() &&
                   w.dislabel->dislabel[3]->styleSheet().startsWith(QLatin1String("color: black"));
        },
        10000));
    for (int i = 1; i <= 3; ++i)
        check({i == 3 ? "inverted line" : "plain line", w.dislabel->dislabel[i],
               i == 3 ? light : black},
              texts[i]);
}

// The painted box of a widget in its parent's coordinates: the pixels of its own drawing that
// differ from its bottom right corner.
QRect painted_box(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box.isNull() ? box : box.translated(widget->pos());
}

// The status row's right end painted apart: the clock, the CC icon and the arrow when shown,
// the signal bars when lit, each within the display, and the clock off the cell before it.
void expect_apart(frm_sds100& w, bool cc, bool arrow) {
    QList<std::pair<const char*, QRect>> boxes = {
        {"clock", painted_box(w.display->display_labels["option_4"])}};
    // The weather screen's third cell is blank.
    if (const QRect before = painted_box(w.display->display_labels["option_3"]); !before.isNull())
        boxes.append({"cell before the clock", before});
    if (cc) boxes.append({"CC", painted_box(w.display->Image1)});
    if (arrow) boxes.append({"arrow", painted_box(w.display->Label18)});
    // The weather screens light no bar.
    if (const QRect bars = painted_box(w.Line2); !bars.isNull()) boxes.append({"bars", bars});
    const QRect display = w.Picture1[4]->rect();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        ASSERT_FALSE(boxes[i].second.isNull()) << boxes[i].first << " is not drawn";
        EXPECT_TRUE(display.contains(boxes[i].second)) << boxes[i].first;
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].second.adjusted(-1, 0, 1, 0).intersects(boxes[j].second))
                << boxes[i].first << " touches " << boxes[j].first;
    }
}

// The SDS status row's right end on the screens that fill it: the clock (the fourth status
// cell), the CC icon, the arrow and the signal bars are painted apart, with a column between
// each two, and within the display, at every width the window takes, from its least to a wide
// screen's.
TEST_F(VcScreenDrawingTest, TheSdsStatusRowKeepsItsIconsApartAtEveryWidth) {
    struct Case {
        ScannerSim::Model model;
        SimScreen screen;
        const char* clock;
        bool cc;
        bool arrow;
    };
    const Case cases[] = {
        {ScannerSim::Model::SDS100, SimScreen::SdsConventionalCloseCall, "12:42", true, true},
        {ScannerSim::Model::SDS200, SimScreen::SdsWeatherHold, "09:41", false, true},
        {ScannerSim::Model::SDS200, SimScreen::SdsScanning, "09:41", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock + std::string(c.cc ? " CC" : "") + (c.arrow ? " arrow" : ""));
        with_scanner(c.model, "comport_sds", "vc_sds");
        sim->set_reply("STS", sim_status_reply(c.screen));
        {
            frm_sds100 w(window_sessions());
            w.show();
            start(w);
            QLabel* clock = w.display->display_labels["option_4"];
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return trimmed_text(clock) == QLatin1String(c.clock) &&
                           !w.display->Image1->isHidden() == c.cc &&
                           !w.display->Label18->isHidden() == c.arrow;
                },
                10000))
                << trimmed_text(clock).toStdString();
            const int least = qMax(w.minimumSizeHint().width(), w.minimumWidth());
            // In the display's font and in a wider one, as another desktop's font draws it.
            QFont wide = clock->font();
            wide.setFamily(QStringLiteral("DejaVu Sans Mono"));
            wide.setPointSizeF(wide.pointSizeF() > 0 ? wide.pointSizeF() * 1.3 : 12);
            for (const bool wider : {false, true}) {
                SCOPED_TRACE(wider ? "wider font" : "display font");
                if (wider) {
                    for (const char* name : {"option_1", "option_2", "option_3", "option_4"})
                        w.display->display_labels[name]->setFont(wide);
                    w.display->Image1->setFont(wide);
                    w.display->Label18->setFont(wide);
                    w.display->place_icon_row();
                }
                for (const int width : {least, 1024, 1366, 2560}) {
                    SCOPED_TRACE(width);
                    w.resize(width, w.height());
                    QApplication::processEvents();
                    expect_apart(w, c.cc, c.arrow);
                }
            }
        }
        sim.reset();
    }
}

}  // namespace
