#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "listfiles_ui/program_session.h"
#include "platform/settings_backend.h"
#include "platform_serial/serial_control.h"
#include "redraw_log.h"
#include "shell/windows.h"
#include "support/scanner_sim.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vc/link/key_tables.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handlers.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/key_panel.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vc/log_ui/install_vc_log.h"
#include "vc/log_ui/sds_display_view.h"
#include "vc/log_ui/vc_analyse_page.h"
#include "vc/log_ui/vc_reply_panel.h"
#include "vc_window_fixture.h"
#include "vocabulary/service_types.h"

namespace {

class VcWindowTest : public VcWindowFixture {
  protected:
    // Waits until the scanner has received the command (besides the polls).
    bool received(const QByteArray& command, int ms = 5000) {
        return QTest::qWaitFor([&] { return sim->commands().contains(command); }, ms);
    }
    QList<QByteArray> non_polls() const {
        static const QList<QByteArray> polls = {"STS", "GLG", "MDL", "GSI", "SVC", "FQK",
                                                "GID", "VOL", "SQL", "PWR", "WIN"};
        QList<QByteArray> out;
        for (const QByteArray& c : sim->commands())
            if (!polls.contains(c) && !c.isEmpty()) out << c;
        return out;
    }
};

TEST_F(VcWindowTest, SdsLoadFillsTheListsAndRestoresThePortLater) {
    set_extra_ports(tmp_path("nothing-here") + ";" + tmp_path("x"));
    frm_sds100 w(window_sessions());
    EXPECT_EQ(w.Combo2->count(), 30);
    EXPECT_EQ(w.Combo3->count(), 20);
    ASSERT_EQ(w.Combo6->count(), 13);
    EXPECT_EQ(w.Combo6->itemText(6), "WX Mode Same 0");
    EXPECT_EQ(w.Combo6->itemData(0).toInt(), 999);
    EXPECT_EQ(w.Combo1->itemText(0), "select");
    EXPECT_EQ(w.Combo1->count(), SerialControl::port_table({}).size() + 1)
        << "paths that do not exist are not listed";
    EXPECT_EQ(w.command3[1]->text(), service_types()[1]);
    EXPECT_EQ(w.command3[37]->text(), service_types()[37]);
    EXPECT_EQ(w.state().sts_last_field, 40);
    EXPECT_EQ(w.state().line_width, 0);
    EXPECT_EQ(w.state().layout_shown, 0);
    EXPECT_TRUE(w.Picture9_7->scale_built());
    EXPECT_NEAR(w.Picture9_7->smeterline().x1, 384, 1);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(w.Line2->bar_visible(i));
    EXPECT_TRUE(w.keybie->key(14)->isHidden());
    EXPECT_TRUE(w.marker_click->key(7)->isHidden());
    EXPECT_TRUE(w.Check20->isHidden());
    EXPECT_TRUE(w.link().port_restore_pending());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.link().linked());
    EXPECT_FALSE(w.link().port().port_open());
    EXPECT_EQ(w.SSTab2->count(), 6);
    EXPECT_EQ(w.SSTab2->tabText(3), "Service Types:");
    EXPECT_TRUE(w.SSTab2->isTabVisible(4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Command1->isEnabled(); }, 3000));
    EXPECT_EQ(w.Combo1->currentIndex(), 0);
}

TEST_F(VcWindowTest, BcdLoadHidesItsPagesAndKeepsShortLists) {
    frm_vc536 w(window_sessions());
    EXPECT_EQ(w.Combo2->count(), 20);
    EXPECT_EQ(w.Combo3->count(), 20);
    EXPECT_EQ(w.Combo6->count(), 13);
    EXPECT_EQ(w.state().sts_last_field, 28);
    for (int page = 3; page <= 5; ++page) EXPECT_FALSE(w.SSTab2->isTabVisible(page)) << page;
    EXPECT_TRUE(w.SSTab2->isTabVisible(1));
    EXPECT_EQ(w.marker_click->caption(7), "SCAN");
    EXPECT_TRUE(w.marker_click->key(8)->isHidden());
    EXPECT_FALSE(w.keybie->key(14)->isHidden());
    w.Check10->setChecked(true);
    w.Check10_Click();
    EXPECT_TRUE(w.SSTab2->isTabVisible(5));
    w.Check10->setChecked(false);
    w.Check10_Click();
    EXPECT_FALSE(w.SSTab2->isTabVisible(5));
}

TEST_F(VcWindowTest, SdsKeysListsAndBoxesReachTheScannerOnlyFromTheUser) {
    with_scanner(ScannerSim::Model::SDS100, "comport_sds", "vc_sds");
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    // Filling and setting lists by code sends nothing.
    w.Combo2->setCurrentIndex(12);
    w.Combo3->setCurrentIndex(4);
    w.Combo6->setCurrentIndex(3);
    w.keybie->key(5)->click();
    ASSERT_TRUE(received("KEY,5,P"));
    w.key_pad().dokeytimer_Timer();
    // The user's choices.
    w.Combo2->activated(12);
    w.Combo6->activated(3);
    w.marker_click->set_caption(2, "Foo");  // a soft key shows the scanner's text
    w.marker_click->key(2)->click();
    w.key_pad().dokeytimer_Timer();
    w.marker_click->set_caption(4, "");
    w.marker_click->key(4)->click();
    w.key_pad().dokeytimer_Timer();
    ASSERT_TRUE(received("KEY,C,P"));
    w.Text16->setText(QStringLiteral("A\r\n\x01") + "B");
    EXPECT_EQ(w.Text16->text(), "AB") << "a pasted text keeps one line of printable text";
    w.Text16->setText("E");
    w.Text16->returnPressed();
    EXPECT_TRUE(w.Text16->text().isEmpty());
    w.Text14->setText("154.43");
    w.Text14->returnPressed();
    w.Text14->setText("0");
    w.Text14->returnPressed();
    ASSERT_TRUE(received("QSH,1544300,,,,,,,,,,,,"));
    // Mute goes back to the chosen volume while the scanner reports volume 0.
    w.state().xml_text = R"(<ScannerInfo><Property VOL="0" SQL="1" /></ScannerInfo>)";
    w.keybie->key(17)->click();
    w.key_pad().dokeytimer_Timer();
    w.keybie->key(19)->click();  // Moni: squelch 1 is not 0, so it opens
    ASSERT_TRUE(received("SQL,0"));
    EXPECT_EQ(w.Label16->text(), "1");
    QTest::qWait(100);
    EXPECT_EQ(non_polls(),
              (QList<QByteArray>{"KEY,5,P", "VOL,12", "JPM,CC_MODE,", "KEY,A,P", "KEY,C,P",
                                 "KEY,E,P", "QSH,1544300,,,,,,,,,,,,", "VOL,12", "SQL,0"}));
}

TEST_F(VcWindowTest, SdsShortcutsActOutsideTheTextBoxesOnly) {
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    frm_sds100 w(window_sessions());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    start(w);
    w.Text14->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.Text14);
    QTest::keyClick(w.Text14, Qt::Key_M);
    QTest::keyClick(w.Text14, Qt::Key_Return);
    w.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &w);
    QTest::keyClick(&w, Qt::Key_M);
    ASSERT_TRUE(received("KEY,M,P"));
    w.key_pad().dokeytimer_Timer();
    QTest::mousePress(w.Image2, Qt::RightButton);
    ASSERT_TRUE(received("KEY,>,P"));
    QTest::qWait(100);
    EXPECT_EQ(non_polls(), (QList<QByteArray>{"KEY,M,P", "KEY,>,P"}));
    EXPECT_EQ(w.Text14->text(), "m");
}

TEST_F(VcWindowTest, LevelLabelsPressOnAClickAndZeroOnADoubleClick) {
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    frm_vc536 w(window_sessions());
    w.show();
    start(w);
    QTest::mouseClick(w.Label5[0], Qt::LeftButton);
    // A double click as the desktop delivers it: press, release, press, double click, release.
    QTest::mousePress(w.Label5[1], Qt::LeftButton);
    QTest::mouseRelease(w.Label5[1], Qt::LeftButton);
    QTest::mousePress(w.Label5[1], Qt::LeftButton);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2),
                    w.Label5[1]->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w.Label5[1], &dbl);
    QTest::mouseRelease(w.Label5[1], Qt::LeftButton);
    ASSERT_TRUE(received("SQL,0"));
    QTest::qWait(100);
    EXPECT_EQ(non_polls(), (QList<QByteArray>{"KEY,V,P", "KEY,Q,P", "SQL,0"}));
}

TEST_F(VcWindowTest, BcdKeysAndTheStopAction) {
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    frm_vc536 w(window_sessions());
    w.show();
    start(w);
    w.keybie->key(13)->click();  // SERV
    w.keybie->key(16)->click();  // F
    w.marker_click->key(2)->click();
    w.keybie->key(17)->click();  // Mute
    ASSERT_TRUE(received("VOL,0"));
    QTest::qWait(100);
    EXPECT_EQ(non_polls(), (QList<QByteArray>{"KEY,T,P", "KEY,^,P", "KEY,A,P", "VOL,0"}));
    w.Picture5_DblClick();
    EXPECT_FALSE(w.link().linked());
    EXPECT_FALSE(w.link().port().port_open());
    EXPECT_FALSE(w.Command1->isHidden());
}

// The simulator's replies drawn from the window's state: the display, the model, the service
// types and the diagnostics.
TEST_F(VcWindowTest, SimulatorRepliesAreDrawnFromTheState) {
    with_scanner(ScannerSim::Model::SDS100, "comport_sds", "vc_sds");
    sim->set_reply("STS", sim_status_reply("1111", {"First line", "Second", "Third", "Fourth"}));
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.Frame1->Text6[0]->text() == "STS" && !w.Frame1->Text15->text().isEmpty(); },
        10000));
    EXPECT_EQ(w.Frame1->Text6[1]->text(), "1111");
    EXPECT_EQ(w.Frame1->Text6[2]->text(), sts_field_view(VcModel::Sds, "First line", 2));
    EXPECT_FALSE(w.Picture1[1]->isHidden());
    EXPECT_TRUE(w.Picture1[4]->isHidden());
    EXPECT_EQ(w.display->dislabel->dislabel[0]->text(), "First line");
    EXPECT_EQ(w.display->dislabel->dislabel[3]->text(), "Fourth");
    EXPECT_FALSE(w.Frame1->Text1->text().isEmpty()) << "the poll step after each poll";
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Label7->text() == "SDS100"; }, 10000));
    EXPECT_EQ(w.state().line_width, 24);
    EXPECT_EQ(w.command3[1]->palette().color(QPalette::Button), QColor(Qt::red));
    EXPECT_EQ(w.command3[2]->palette().color(QPalette::Button), QColor(Qt::white));
    EXPECT_TRUE(w.Frame1->Text2->text().isEmpty())
        << "the SDS window keeps no copy of the reply line";
}

// Linked to the simulator as it comes, the window draws the scanner's screen on the graphic
// display, with the scanner's soft keys on its three keys: the reply's last line before its
// status values, an extra line or a comma in a name before it. A soft key presses the key it
// names.
TEST_F(VcWindowTest, SdsDrawsTheDefaultScanScreenWithItsSoftKeys) {
    struct Case {
        ScannerSim::Model model;
        const char* system;
        const char* department;
        const char* channel;
    };
    const Case cases[] = {
        {ScannerSim::Model::SDS100, "Florida Airports", "Panama City, FL - ATC", "Approach East"},
        {ScannerSim::Model::SDS200, "Gulf Coast Marine", "Statewide VHF Mutual", "Scanning..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(scanner_sim_model_name(c.model));
        with_scanner(c.model, "comport_sds", "vc_sds");
        ASSERT_TRUE(sim->reply("STS").endsWith(QByteArray(",") + kSdsStatusValues + "\r"));
        {
            frm_sds100 w(window_sessions());
            w.show();
            start(w);
            // The soft key's own default caption is "SYSTEM" too: the drawn system name tells
            // that the first status reply has been shown.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return w.state().line_width != 0 && w.marker_click->caption(2) == "SYSTEM" &&
                           !w.display->display_labels["systemname(0)"]->text().trimmed().isEmpty();
                },
                10000));
            EXPECT_FALSE(w.Picture1[4]->isHidden());
            EXPECT_TRUE(w.Picture1[1]->isHidden());
            EXPECT_EQ(w.display->display_labels["systemname(0)"]->text(), c.system);
            EXPECT_EQ(w.display->display_labels["departmentname(0)"]->text(), c.department);
            EXPECT_EQ(w.display->display_labels["channelname(0)"]->text(), c.channel);
            EXPECT_EQ(w.marker_click->caption(3).trimmed(), "DEPT");
            EXPECT_EQ(w.marker_click->caption(4).trimmed(), "CHANNEL");
            sim->clear_received();
            w.marker_click->key(3)->click();
            EXPECT_TRUE(received("KEY,B,P"));
        }
        // The next simulator takes the same link: this one must let go of it first.
        sim.reset();
    }
}

// The lowest row of a label's own drawing that holds a pixel of its text, or -1.
int lowest_text_row(QLabel* label) {
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return y;
    return -1;
}

// Every screen the simulator sends, the new shapes of real scanners among them (rule lines in
// the attribute fields, a line without its attribute field, a soft key of glyph bytes), is
// drawn on the graphic display as its reading decodes it: every label, every soft key, and a
// rule under each line the reply marks, below the text of the line's labels. Nothing is counted
// unread and the window says nothing of the screen.
TEST_F(VcWindowTest, SdsDrawsEveryScreenTheSimulatorSends) {
    struct Case {
        SimScreen screen;
        ScannerSim::Model model;
        int rule_rows;  // rules the reply marks, one per marked line
    };
    const Case cases[] = {
        {SimScreen::SdsScanning, ScannerSim::Model::SDS200, 0},
        {SimScreen::SdsHolding, ScannerSim::Model::SDS200, 0},
        {SimScreen::SdsWeatherAlert, ScannerSim::Model::SDS200, 0},
        {SimScreen::SdsWeatherWarning, ScannerSim::Model::SDS200, 0},
        {SimScreen::SdsConventional, ScannerSim::Model::SDS100, 0},
        {SimScreen::SdsRuledConventional, ScannerSim::Model::SDS100, 4},
        {SimScreen::SdsSimpleTrunked, ScannerSim::Model::SDS200, 4},
    };
    for (const Case& c : cases) {
        const QByteArray reply = sim_status_reply(c.screen);
        SCOPED_TRACE(reply.left(40).toStdString());
        with_scanner(c.model, "comport_sds", "vc_sds");
        sim->set_reply("STS", reply);
        SdsDisplay expected;
        StsLineFlags flags;
        ASSERT_EQ(
            decode_display(reply, c.model == ScannerSim::Model::SDS100 ? 24 : 30, flags, expected),
            StatusDecode::Decoded);
        {
            frm_sds100 w(window_sessions());
            w.show();
            start(w);
            const QString system =
                display_text(expected.labels.value(QStringLiteral("systemname(0)")));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return w.state().line_width != 0 &&
                           w.display->display_labels["systemname(0)"]->text() == system;
                },
                10000))
                << w.display->display_labels["systemname(0)"]->text().toStdString();
            EXPECT_FALSE(w.Picture1[4]->isHidden());
            EXPECT_TRUE(w.Picture1[1]->isHidden());
            for (auto it = expected.labels.cbegin(); it != expected.labels.cend(); ++it) {
                const QString shown = w.display->display_labels[it.key()]->text();
                EXPECT_EQ(shown, display_text(it.value())) << it.key().toStdString();
                for (const QChar ch : shown)
                    EXPECT_GE(ch.unicode(), 32) << it.key().toStdString() << " shows a box";
            }
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(w.marker_click->caption(2 + k),
                          display_text(expected.soft_key_captions[size_t(k)]))
                    << k;
            if (c.screen == SimScreen::SdsWeatherAlert ||
                c.screen == SimScreen::SdsWeatherWarning) {
                EXPECT_EQ(w.marker_click->caption(2), "to Scan");
                EXPECT_EQ(w.marker_click->caption(3), "");
                EXPECT_EQ(w.marker_click->caption(4).trimmed(), "RESUME");
            }
            // The rules: those the reply marks instead of the layout's, each right below the
            // text of its line.
            int marked = 0;
            for (QFrame* rule : w.display->marked_rules) marked += !rule->isHidden();
            EXPECT_EQ(marked, c.rule_rows);
            if (c.rule_rows > 0) {
                for (QFrame* line : w.display->Line1) EXPECT_TRUE(line->isHidden());
                QList<int> rows;
                for (const QString& name : expected.ruled_labels) {
                    QLabel* label = w.display->display_labels[name];
                    if (!rows.contains(label->y())) rows << label->y();
                }
                ASSERT_EQ(rows.size(), c.rule_rows);
                for (QFrame* rule : w.display->marked_rules) {
                    if (rule->isHidden()) continue;
                    bool under_a_row = false;
                    for (const int top : rows)
                        under_a_row = under_a_row || (rule->y() > top && rule->y() < top + 24);
                    EXPECT_TRUE(under_a_row) << rule->y();
                }
            }
            EXPECT_EQ(w.analyse_page->unread_replies->text(), "0");
            EXPECT_TRUE(w.screen_note->isHidden());
        }
        sim.reset();
    }
}

// On the SDS200's detailed screen the rule under the information area lies below the fourth
// line's text ("D3:...", "Tag:..."), not over its bottom row of pixels, whichever font the
// display draws in.
TEST_F(VcWindowTest, TheRuleUnderTheInformationAreaLiesBelowItsText) {
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.display->display_labels["infoarea_3"]->text().startsWith("D3:"); }, 10000));
    QFrame* rule = w.display->Line1[3];
    ASSERT_FALSE(rule->isHidden());
    QFont small = w.display->display_labels["infoarea_3"]->font();
    QFont big = small;
    big.setFamily(QStringLiteral("DejaVu Sans Mono"));
    big.setPointSizeF(small.pointSizeF() > 0 ? small.pointSizeF() * 1.3 : 12);
    for (const QFont& font : {small, big}) {
        SCOPED_TRACE(font.toString().toStdString());
        for (const char* name : {"infoarea_3", "option_c_2"})
            w.display->display_labels[name]->setFont(font);
        w.display->place_rules();
        for (const char* name : {"infoarea_3", "option_c_2"}) {
            QLabel* label = w.display->display_labels[name];
            const int lowest = lowest_text_row(label);
            ASSERT_GE(lowest, 0) << name;
            EXPECT_GT(rule->y(), label->y() + lowest) << name;
        }
        // And above the system name's text below it.
        QLabel* system = w.display->display_labels["systemname(0)"];
        const QImage below = system->grab().toImage();
        int first = -1;
        const QRgb bg = below.pixel(below.width() - 1, 0);
        for (int y = 0; y < below.height() && first < 0; ++y)
            for (int x = 0; x < below.width(); ++x)
                if (below.pixel(x, y) != bg) {
                    first = y;
                    break;
                }
        if (font == small) {
            EXPECT_LT(rule->y(), system->y() + first);
        }
    }
}

// A status reply that cannot be placed (here one cut before its status values) does not leave
// the last screen looking current: its texts are drawn as plain lines, the window says the
// screen was not recognised, and the analyse logger's page counts it. A reply without any text
// keeps the last screen, said to be old; the next screen read is drawn as ever.
TEST_F(VcWindowTest, AStatusReplyThatCannotBeReadIsDrawnAsLinesSaidAndCounted) {
    for (const ScannerSim::Model model : {ScannerSim::Model::SDS200, ScannerSim::Model::BCD536HP}) {
        SCOPED_TRACE(scanner_sim_model_name(model));
        const bool sds = model != ScannerSim::Model::BCD536HP;
        with_scanner(model, sds ? "comport_sds" : "comport", sds ? "vc_sds" : "vc");
        {
            std::unique_ptr<frm_sds100> sds_window;
            std::unique_ptr<frm_vc536> bcd_window;
            VcWindow* w = nullptr;
            if (sds)
                w = (sds_window = std::make_unique<frm_sds100>(window_sessions())).get();
            else
                w = (bcd_window = std::make_unique<frm_vc536>(window_sessions())).get();
            w->show();
            start(*w);
            const auto name = [&] {
                return sds ? sds_window->display->display_labels["systemname(0)"]->text()
                           : bcd_window->name_labels[0]->text().trimmed();
            };
            QFrame* screen = sds ? sds_window->Picture1[4] : bcd_window->Picture1[0];
            QFrame* plain = sds ? sds_window->Picture1[1] : bcd_window->Picture1[1];
            DisplayLines* lines = sds ? sds_window->display->dislabel : bcd_window->dislabel;
            const QString shown = sds ? "Gulf Coast Marine" : "Leon County, FL Public Safety";
            ASSERT_TRUE(QTest::qWaitFor([&] { return name() == shown; }, 10000))
                << name().toStdString();
            EXPECT_TRUE(w->screen_note->isHidden());
            const QByteArray good =
                sim_status_reply(sds ? SimScreen::SdsHolding : SimScreen::BcdScanning);

            // No text at all: the screen stays, said to be old.
            sim->set_reply("STS", sds ? "STS,00001010100000000,   ,   \r" : "STS,0000100,,,\r");
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w->analyse_page->unread_replies->text() != "0"; }, 10000));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w->screen_note->isHidden(); }, 5000));
            EXPECT_TRUE(w->screen_note->text().contains("not recognised"));
            EXPECT_TRUE(w->screen_note->text().contains("last one read"));
            EXPECT_FALSE(screen->isHidden());
            EXPECT_EQ(name(), shown);

            // Texts: drawn as plain lines.
            QByteArray cut = good;
            cut.truncate(cut.lastIndexOf(sds ? kSdsStatusValues : kBcdStatusValues) - 1);
            sim->set_reply("STS", cut + '\r');
            ASSERT_TRUE(QTest::qWaitFor([&] { return !plain->isHidden(); }, 10000));
            EXPECT_TRUE(screen->isHidden());
            EXPECT_TRUE(w->screen_note->text().contains("texts are shown as lines"));
            // The BCDx36HP's lines are drawn in its font's glyphs: its meter glyph is no letter.
            const QString first = sds ? "  HOLD  P25   ATT   " + display_text("\xA8")
                                      : display_text(QByteArray("    SCAN").leftJustified(36));
            EXPECT_EQ(lines->dislabel[0]->text(), first);
            EXPECT_FALSE(lines->dislabel[0]->isHidden());
            EXPECT_NE(w->analyse_page->unread_replies->text(), "1");

            sim->set_reply("STS", good);
            ASSERT_TRUE(QTest::qWaitFor([&] { return plain->isHidden(); }, 10000));
            EXPECT_FALSE(screen->isHidden());
            EXPECT_TRUE(w->screen_note->isHidden());
            if (sds) {
                EXPECT_EQ(w->marker_click->caption(2), "SYSTEM");
            }
        }
        sim.reset();
    }
}

// The SDS window's scanner unplugged and a BCDx36HP given its device's name (the second
// simulator takes the first's path): each restart of the watchdog sends that scanner the model
// poll alone and lets it go again, without a message, and the window stays. Once the SDS has
// its name back, the window polls it from the model poll on.
TEST_F(VcWindowTest, TheSdsWindowWaitsForItsScannerWhileAnotherHasItsName) {
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.state().model_name == "SDS200"; }, 10000));
    sim->vanish();
    auto other = std::make_unique<ScannerSim>(ScannerSim::Model::BCD536HP, tmp_path("scanner"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->commands().size() >= 2; }, 15000))
        << other->commands().size() << " commands";
    EXPECT_EQ(other->commands(), QList<QByteArray>(other->commands().size(), "MDL"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.state().model_refused);
    EXPECT_EQ(w.state().model_name, "SDS200");

    other.reset();
    sim->clear_received();
    ASSERT_TRUE(sim->come_back());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim->commands().contains("STS"); }, 15000));
    EXPECT_EQ(sim->commands().first(), "MDL");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_TRUE(w.isVisible());
}

// While the scanner receives, the scanner-information document lights the LED, moves the
// needle and fills the XML page; the ticked "debug" writes the status replies to the data folder.
TEST_F(VcWindowTest, SdsInformationDrawsTheLedMeterAndDocument) {
    list_settings().data_folder = tmp_path("data");
    QDir().mkpath(list_settings().data_folder);
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    sim->set_reply("GLG", "GLG,0460.8750,NFM,,,,,,,0,,,\r");
    sim->set_reply("GSI",
                   "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
                   "<ScannerInfo Mode=\"Scan Mode\" V_Screen=\"conventional_scan\">\r"
                   "  <Property VOL=\"10\" SQL=\"3\" A_Led=\"Red\" Rssi=\"-60\" />\r"
                   "</ScannerInfo>\r");
    frm_sds100 w(window_sessions());
    w.show();
    w.Frame1->Check4->setChecked(true);
    start(w);
    // What the window showed and what the scanner was asked last, for a failure to tell.
    const auto seen = [&] {
        QByteArray asked = sim->received().right(120);
        asked.replace('\r', ' ');
        return "signal label \"" + w.Label20->text().toStdString() + "\", status box \"" +
               w.Frame1->Text6[0]->text().toStdString() + "\", busy " +
               (w.state().busy ? "yes" : "no") + ", last asked: " + asked.toStdString();
    };
    // A reply that comes after the next poll is dropped, so under load the document can be drawn
    // before any status reply was: the debug log holds one once the status box shows it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.Label20->text() == "81" && w.Frame1->Text6[0]->text() == "STS"; }, 10000))
        << seen();
    EXPECT_TRUE(w.Shape1->styleSheet().contains(QColor(Qt::red).name()))
        << "LED style sheet: " << w.Shape1->styleSheet().toStdString();
    EXPECT_EQ(w.Picture9_7->toolTip(), "Rssi=-60");
    SMeterWidget expected;
    expected.init_smeter();
    expected.setameter(81);
    EXPECT_EQ(w.Picture9_7->smeterline().x1, expected.smeterline().x1);
    EXPECT_EQ(w.Picture9_7->smeterline().y1, expected.smeterline().y1);
    EXPECT_TRUE(w.Text10->toPlainText().contains("A_Led=\"Red\""))
        << "XML page: " << w.Text10->toPlainText().toStdString();
    w.Command6->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), w.state().xml_text.toStdString());
    const std::string before_close = seen();
    w.close();
    const QByteArray datalog = read_bytes(tmp_path("data/datalog.txt"));
    EXPECT_TRUE(datalog.startsWith("STS,"))
        << "datalog.txt: \"" << datalog.left(80).toStdString() << "\"; " << before_close;
}

// The needle, its level and its tip follow the signal of every information document that
// carries one, while the scanner scans as while it receives; a document without one leaves
// them standing, not thrown to the end of the scale.
TEST_F(VcWindowTest, SdsNeedleFollowsTheDocumentsSignalAlsoWhileScanning) {
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    const QByteArray idle = "GLG,,,,,,,,,,,,\r";
    const QByteArray receiving = "GLG,0460.8750,NFM,,,,,,,0,,,\r";
    struct Step {
        const char* what;
        QByteArray glg;
        QByteArray property;  // the attributes of the document's Property element
        QString label, tip;
        int needle;
    };
    // Each document's VOL tells it from the one before on the XML page.
    const Step steps[] = {
        {"scanning, a strong signal", idle, "VOL=\"1\" A_Led=\"Off\" Rssi=\"-65\"", "75",
         "Rssi=-65", 75},
        {"scanning, the noise floor", idle, "VOL=\"2\" A_Led=\"Off\" Rssi=\"-132\"", "-9",
         "Rssi=-132", 0},
        {"scanning, a middling signal", idle, "VOL=\"3\" A_Led=\"Off\" Rssi=\"-94\"", "39",
         "Rssi=-94", 39},
        {"scanning, no signal given", idle, "VOL=\"4\" A_Led=\"Off\"", "39", "Rssi=-94", 39},
        {"scanning, an empty signal", idle, "VOL=\"5\" A_Led=\"Off\" Rssi=\"\"", "39", "Rssi=-94",
         39},
        {"receiving", receiving, "VOL=\"6\" A_Led=\"Red\" Rssi=\"-71\"", "68", "Rssi=-71", 68},
        {"receiving, no signal given", receiving, "VOL=\"7\" A_Led=\"Red\"", "68", "Rssi=-71", 68},
        {"scanning again", idle, "VOL=\"8\" A_Led=\"Off\" Rssi=\"-118\"", "9", "Rssi=-118", 9},
        {"idle, the scanner's no signal", idle, "VOL=\"9\" A_Led=\"Off\" Rssi=\"-999\"", "0",
         "Rssi=-999", 0},
    };
    frm_sds100 w(window_sessions());
    w.show();
    start(w);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        sim->set_reply("GLG", step.glg);
        sim->set_reply("GSI",
                       "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
                       "<ScannerInfo Mode=\"Trunk Scan\" V_Screen=\"trunk_scan\">\r"
                       "  <Property " +
                           step.property +
                           " />\r"
                           "</ScannerInfo>\r");
        const QString marker = QString::fromLatin1(step.property.left(step.property.indexOf(' ')));
        const bool busy = step.glg != idle;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return w.Text10->toPlainText().contains(marker) && w.state().busy == busy &&
                       w.Label20->text() == step.label;
            },
            10000))
            << "signal label \"" << w.Label20->text().toStdString() << "\", XML page "
            << w.Text10->toPlainText().right(120).toStdString();
        EXPECT_EQ(w.Picture9_7->toolTip(), step.tip);
        SMeterWidget expected;
        expected.init_smeter();
        expected.setameter(step.needle);
        EXPECT_EQ(w.Picture9_7->smeterline().x1, expected.smeterline().x1);
        EXPECT_EQ(w.Picture9_7->smeterline().y1, expected.smeterline().y1);
    }
    w.close();
}

// The BCD536HP's service field shows line 6 up to the talkgroup the scanner puts beside the
// service from the 15th column, never a letter of it; without a talkgroup it keeps its 15
// columns. The line itself, talkgroup and all, still stands in the display's own row.
TEST_F(VcWindowTest, BcdServiceFieldEndsWhereTheTalkgroupBegins) {
    const QByteArray pri = "\x91\x92";
    struct Case {
        QByteArray line6;
        QString field;
    };
    const Case cases[] = {
        {" Law Dispatch TGID:138", " Law Dispatch "},
        {" Fire Tac     TGID:2201", " Fire Tac     "},
        {" Public Works TGID:65001", " Public Works "},
        {"Law Dispatch" + pri + "TGID:4501", "Law DispatchPRI "},
        {"Law Dispatch" + pri, "Law DispatchPRI  "},
        {"Interop Dispatch", "Interop Dispatc"},
        {"TGID:138", ""},
    };
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    frm_vc536 w(window_sessions());
    w.show();
    start(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line6.toStdString());
        const QList<QByteArray> texts = {"  \xA6 HOLD",
                                         "Scan Mode",
                                         "Leon County Simulcast",
                                         "Sheriff",
                                         "Dispatch",
                                         c.line6,
                                         QByteArray(20, ' ') + "Favorites 1"};
        QList<QByteArray> padded;
        for (const QByteArray& t : texts) padded << t.leftJustified(36, ' ');
        sim->set_reply("STS",
                       sim_status_reply("0000100", padded, QList<QByteArray>(padded.size(), ""),
                                        kBcdStatusValues));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.lbl_service->text() == c.field; }, 10000))
            << "service field \"" << w.lbl_service->text().toStdString() << "\"";
        EXPECT_TRUE(w.Labelfq[2]->text().contains(QLatin1String("TGID:")) ==
                    c.line6.contains("TGID:"))
            << w.Labelfq[2]->text().toStdString();
    }
    w.close();
}

// "Auto Hide USB port setup" reaches the state when it is ticked: the model reply hides the
// port controls and shows the scan keys instead; the BCD stop action brings them back.
TEST_F(VcWindowTest, TickedOptionsReachTheReplyHandling) {
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    save_setting("VC_option15", "0", "vc");  // first use ticks it
    frm_vc536 w(window_sessions());
    w.show();
    EXPECT_FALSE(w.state().options.auto_hide_port);
    w.Check2->setChecked(true);
    w.Frame1->Check4->setChecked(true);
    EXPECT_TRUE(w.state().options.auto_hide_port);
    EXPECT_TRUE(w.state().options.debug_log);
    w.Option2[1]->setChecked(true);
    w.Combo5->setCurrentIndex(3);
    EXPECT_TRUE(w.state().options.log_and_resume_after);
    EXPECT_EQ(w.state().options.resume_delay_index, 3);
    EXPECT_EQ(w.state().options.data_folder, list_settings().data_folder);
    start(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Combo1->isHidden(); }, 10000));
    EXPECT_TRUE(w.Command1->isHidden());
    EXPECT_TRUE(w.Label5[2]->isHidden());
    EXPECT_FALSE(w.marker_click->key(7)->isHidden());
    EXPECT_EQ(w.Label7->text(), "BCD536HP");
    w.Picture5_DblClick();
    EXPECT_FALSE(w.Combo1->isHidden());
    EXPECT_FALSE(w.Command1->isHidden());
    EXPECT_TRUE(w.marker_click->key(7)->isHidden());
    EXPECT_FALSE(w.link().linked());
}

// The window's content stays within its width, stopped and running (when the scanner's two
// more soft keys join their row), in the default font and in 12 pt: no scroll bar at its foot,
// nothing cut at its right.
TEST_F(VcWindowTest, TheBcdWindowKeepsItsContentWithinItsWidth) {
    const QFont default_font = QApplication::font();
    for (const int points : {0, 12}) {
        SCOPED_TRACE(points);
        if (points > 0) {
            QFont font = default_font;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
        {
            frm_vc536 w(window_sessions());
            w.show();
            auto* area = w.findChild<QScrollArea*>();
            ASSERT_NE(area, nullptr);
            const auto within = [&](const char* when) {
                QApplication::processEvents();
                EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width())
                    << when;
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << when;
            };
            within("stopped");
            start(w);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !w.marker_click->key(7)->isHidden(); }, 10000));
            QTest::qWait(300);
            within("running");
            w.Picture5_DblClick();
            within("stopped again");
        }
        sim.reset();
        QApplication::setFont(default_font);
    }
}

// A scanner of the other window's kind: one message through the prompter, the link stopped,
// the window closed.
TEST_F(VcWindowTest, TheOtherModelIsRefusedOnceAndTheWindowCloses) {
    struct Case {
        ScannerSim::Model scanner;
        bool sds_window;
        QString message;
    };
    const QList<Case> cases = {
        {ScannerSim::Model::BCD536HP, true,
         "Scanner model 436/536 model detected, please select BCD VC for correct interface"},
        {ScannerSim::Model::SDS200, false,
         "New sds model detected, please select SDS VC for correct interface"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        with_scanner(c.scanner, c.sds_window ? "comport_sds" : "comport",
                     c.sds_window ? "vc_sds" : "vc");
        std::unique_ptr<VcWindow> w;
        if (c.sds_window)
            w = std::make_unique<frm_sds100>(window_sessions());
        else
            w = std::make_unique<frm_vc536>(window_sessions());
        w->show();
        start(*w);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 10000))
            << c.message.toStdString();
        EXPECT_FALSE(w->link().linked());
        EXPECT_FALSE(w->link().port().port_open());
        EXPECT_EQ(w->closing, 1);
        QTest::qWait(300);
        EXPECT_EQ(prompts.messages(), QStringList{c.message});
        EXPECT_FALSE(w->link().linked()) << "nothing restarts the link";
        w.reset();
        sim.reset();
    }
}

// The port list is the controller's: the paths of "extra_ports" that exist, the stored one
// chosen by the restore, a refresh by a double click on "USB port:", the choice stored at close.
TEST_F(VcWindowTest, PortListComesFromExtraPorts) {
    with_scanner(ScannerSim::Model::SDS100, "comport_sds", "vc_sds");
    write_bytes(tmp_path("other"), {});
    set_extra_ports(tmp_path("other") + ";" + tmp_path("gone") + ";" + sim->port_path());
    const QStringList system = SerialControl::port_table({});
    frm_sds100 w(window_sessions());
    QStringList listed;
    for (int i = 0; i < w.Combo1->count(); ++i) listed << w.Combo1->itemText(i);
    const QStringList expected =
        QStringList{"select"} + system + QStringList{tmp_path("other"), sim->port_path()};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(w.Combo1->currentIndex(), 0);
    EXPECT_FALSE(w.Command1->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Command1->isEnabled(); }, 5000));
    EXPECT_EQ(w.Combo1->currentText(), sim->port_path());
    EXPECT_EQ(w.link().chosen_port(), w.Combo1->currentData().toInt());

    // The user chooses another entry; the refresh lists what is there and restores the stored.
    w.Combo1->setCurrentIndex(w.Combo1->findText(tmp_path("other")));
    w.Combo1->activated(w.Combo1->currentIndex());
    EXPECT_EQ(w.link().port_list_index(), w.Combo1->currentIndex());
    w.Label5_DblClick(2);
    EXPECT_EQ(w.Combo1->itemText(0), "select");
    EXPECT_NE(w.Combo1->findText(sim->port_path()), -1);
    EXPECT_EQ(w.Combo1->currentText(), sim->port_path());
    EXPECT_TRUE(w.Command1->isEnabled());

    w.Combo1->setCurrentIndex(w.Combo1->findText(tmp_path("other")));
    w.Combo1->activated(w.Combo1->currentIndex());
    w.close();
    EXPECT_EQ(get_setting("comport_sds", "", "vc_sds"), tmp_path("other"));
}

// A window linked to a scanner that shows the same screen reply after reply draws nothing
// again: an unchanged reply repaints and re-lays out no widget. The poll step box, which
// changes with every poll of the SDS window, is hidden.
class VcIdleWindowTest : public VcWindowTest {
  protected:
    void expect_no_redraw(VcWindow& w) {
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);  // no blinking caret in the boxes
        w.Frame1->Text1->hide();
        w.show();
        start(w);
        // Two whole cycles draw the screen, the model and the information document once.
        QTest::qWait(1500);
        {
            RedrawLog log(&w);
            QTest::qWait(1200);
            EXPECT_TRUE(log.widgets.isEmpty()) << log.names().toStdString();
        }
        QApplication::setCursorFlashTime(flash);
    }
};

TEST_F(VcIdleWindowTest, SdsRepliesThatChangeNothingRedrawNothing) {
    with_scanner(ScannerSim::Model::SDS200, "comport_sds", "vc_sds");
    frm_sds100 w(window_sessions());
    expect_no_redraw(w);
}

TEST_F(VcIdleWindowTest, BcdRepliesThatChangeNothingRedrawNothing) {
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    frm_vc536 w(window_sessions());
    expect_no_redraw(w);
}

// The status replies the link hands over, drawn by the window.
TEST_F(VcWindowTest, SdsStatusFormsChooseTheDrawnOrThePlainDisplay) {
    frm_sds100 w(window_sessions());
    QList<QByteArray> texts;
    for (int line = 1; line <= 17; ++line) {
        QByteArray text = "line " + QByteArray::number(line);
        if (line == 5) text = "Metro Police";
        if (line == 17) text = "Soft One  Soft Two   Third";
        texts << text;
    }
    Q_EMIT w.link().reply_received(1, sim_status_reply("00001010100000000", texts).chopped(1));
    EXPECT_FALSE(w.Picture1[4]->isHidden());
    EXPECT_TRUE(w.Picture1[1]->isHidden());
    EXPECT_EQ(w.display->display_labels["systemname(0)"]->text(), "Metro Police");
    EXPECT_EQ(w.marker_click->caption(2), "Soft One");
    EXPECT_EQ(w.Frame1->Text6[1]->text(), "00001010100000000");
    EXPECT_EQ(w.state().swap_knob_keys(), 0);

    Q_EMIT w.link().reply_received(
        1, sim_status_reply("1111", {"First", "Second", "Third", "Fourth"}, {"", "**************"})
               .chopped(1));
    EXPECT_TRUE(w.Picture1[4]->isHidden());
    EXPECT_FALSE(w.Picture1[1]->isHidden());
    EXPECT_EQ(w.display->dislabel->dislabel[0]->text(), "First");
    EXPECT_FALSE(w.display->dislabel->dislabel[3]->isHidden());
    EXPECT_TRUE(w.display->dislabel->dislabel[4]->isHidden());
    EXPECT_EQ(w.state().swap_knob_keys(), 1);
    EXPECT_EQ(w.state().sts_line_flags[5], "1") << "read by the next reply";

    // An acknowledgement in the status slot is shown in the fields and not drawn.
    Q_EMIT w.link().reply_received(1, "KEY,OK");
    EXPECT_EQ(w.Frame1->Text6[0]->text(), "KEY");
    EXPECT_EQ(w.Frame1->Text6[1]->text(), "OK");
    EXPECT_EQ(w.display->dislabel->dislabel[0]->text(), "First");
    EXPECT_EQ(w.state().swap_knob_keys(), 1);
    // An activity reply has its own box and leaves the status fields alone.
    Q_EMIT w.link().reply_received(5, "GLG,0460.8750,NFM,,,,,,,,,,");
    EXPECT_EQ(w.Frame1->Text4->text(), "GLG,0460.8750,NFM,,,,,,,,,,");
    EXPECT_EQ(w.Frame1->Text6[1]->text(), "OK");
}

// The poll step box shows the step of the poll just sent, not the one before it.
TEST_F(VcWindowTest, SdsPollStepBoxShowsThePollJustSent) {
    frm_sds100 w(window_sessions());
    for (const int step : {poll_step::kStatus, poll_step::kInformation, poll_step::kSdsActivity,
                           poll_step::kModel}) {
        Q_EMIT w.link().poll_sent(step);
        EXPECT_EQ(w.Frame1->Text1->text(), QString::number(step));
    }
}

TEST_F(VcWindowTest, BcdStatusShowsThePlainLinesAndPressesEOnCloseCallFound) {
    with_scanner(ScannerSim::Model::BCD536HP, "comport", "vc");
    frm_vc536 w(window_sessions());
    w.show();
    start(w);
    Q_EMIT w.link().reply_received(
        1, sim_status_reply("1111", {"CC Found!", "two", "three", "four"}, {}, kBcdStatusValues)
               .chopped(1));
    EXPECT_FALSE(w.Picture1[1]->isHidden());
    EXPECT_EQ(w.dislabel->dislabel[0]->text(), "CC Found!");
    EXPECT_EQ(w.Frame1->Text6[2]->text(), sts_field_view(VcModel::Bcd, "CC Found!", 2));
    ASSERT_TRUE(received("KEY,E,P"));
    Q_EMIT w.link().reply_received(1, "KEY,OK");
    EXPECT_EQ(w.dislabel->dislabel[0]->text(), "CC Found!");
}

TEST_F(VcWindowTest, CloseStoresTheChosenPortAndStopsTheLink) {
    with_scanner(ScannerSim::Model::SDS100, "comport_sds", "vc_sds");
    save_setting("comport_sds", "usb/com99", "vc_sds");
    {
        frm_sds100 w(window_sessions());
        w.link().Timer9_Timer();
        EXPECT_EQ(w.Combo1->currentIndex(), 0) << "no such port: select stays";
        w.close();
        EXPECT_EQ(get_setting("comport_sds", "", "vc_sds"), "usb/com99")
            << "closing on select keeps the stored port";
    }
    save_setting("comport_sds", sim->port_path(), "vc_sds");
    {
        frm_sds100 w(window_sessions());
        w.show();
        start(w);
        save_setting("comport_sds", "", "vc_sds");
        w.close();
        EXPECT_EQ(w.closing, 1);
        EXPECT_FALSE(w.link().linked());
        EXPECT_FALSE(w.link().port().port_open());
        EXPECT_FALSE(w.link().port_restore_pending());
        EXPECT_EQ(get_setting("comport_sds", "", "vc_sds"), sim->port_path());
    }
}

TEST_F(VcWindowTest, ClipcopyAndDisplayLayoutButtons) {
    frm_sds100 w(window_sessions());
    w.state().xml_text = "<ScannerInfo/>";
    w.Command6->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<ScannerInfo/>");
    w.Command17[2]->click();
    EXPECT_EQ(w.state().layout_shown, 2);
    EXPECT_FALSE(w.display->display_labels["extrainfo(0)"]->isHidden());
    EXPECT_EQ(w.display->display_labels["option_c_1"]->x(), 3300 / 15);
    w.Command17[0]->click();
    EXPECT_TRUE(w.display->display_labels["extrainfo(0)"]->isHidden());
    EXPECT_EQ(w.display->display_labels["option_c_1"]->x(),
              w.display->display_labels["option_3"]->x());
    w.Picture3_DblClick(0);
    EXPECT_FALSE(w.Check20->isHidden());
    w.Picture3_DblClick(3);
    EXPECT_TRUE(w.Check20->isHidden());
}

TEST_F(VcWindowTest, BothNamesOpenTheirWindows) {
    install_vc_log(window_sessions(), sessions->windows, sessions->vc_windows);
    ASSERT_TRUE(show_window("frm_sds100", false));
    ASSERT_TRUE(show_window("frm_vc536", false));
    ASSERT_NE(sessions->vc_windows.sds.data(), nullptr);
    ASSERT_NE(sessions->vc_windows.vc536.data(), nullptr);
    frm_sds100* first = sessions->vc_windows.sds.data();
    ASSERT_TRUE(show_window("frm_sds100", false));
    EXPECT_EQ(sessions->vc_windows.sds.data(), first) << "a loaded window is shown again";
    unload_window("frm_sds100");
    unload_window("frm_vc536");
    EXPECT_EQ(sessions->vc_windows.sds.data(), nullptr);
    EXPECT_EQ(sessions->vc_windows.vc536.data(), nullptr);
}

}  // namespace
