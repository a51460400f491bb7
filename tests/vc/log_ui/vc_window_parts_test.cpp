// The parts the virtual-control windows are put together from, each on its own: the reply
// panel's setters fill their boxes, the SDS display view draws a decoded screen, and the log,
// recorder and analyse pages say by their signals what the user asks and show what they are
// given.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <memory>

#include "support/test_env.h"
#include "vc/link/sds_display.h"
#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/meter_widgets.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/log_grid_model.h"
#include "vc/log_ui/sds_display_view.h"
#include "vc/log_ui/vc_analyse_page.h"
#include "vc/log_ui/vc_log_page.h"
#include "vc/log_ui/vc_recorder_page.h"
#include "vc/log_ui/vc_reply_panel.h"

namespace {

using ReplySetter = void (VcReplyPanel::*)(const QByteArray&);

// Each pass sends a reply that ends in the case's own name, then looks for that name in the other
// four boxes. A setter wired to the wrong box fails twice: its own box lacks the text and another
// box holds it. A new case needs a name that occurs neither in another case's name nor in the
// common "GLG,Café," prefix.
TEST(VcPartReplyPanelTest, EachReplyHasASetterAndABoxOfItsOwn) {
    VcReplyPanel panel(nullptr);
    EXPECT_EQ(panel.title(), "Communication:");
    const struct {
        const char* name;
        ReplySetter set;
        QLineEdit* box;
    } cases[] = {
        {"poll step", &VcReplyPanel::set_poll_step, panel.Text1},
        {"status", &VcReplyPanel::set_status_reply, panel.Text2},
        {"GID", &VcReplyPanel::set_gid_reply, panel.Text3},
        {"activity", &VcReplyPanel::set_activity_reply, panel.Text4},
        {"service types", &VcReplyPanel::set_service_reply, panel.Text15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scanner's bytes are the program's code page, not UTF-8.
        (panel.*c.set)(QByteArray("GLG,Caf\xe9,") + c.name);
        // Byte 0xE9 must come out as the single character U+00E9. Read as UTF-8, a lone 0xE9
        // before a comma is malformed and would show as a replacement character.
        EXPECT_EQ(c.box->text(), QStringLiteral("GLG,Caf\u00e9,") + QLatin1String(c.name));
        EXPECT_TRUE(c.box->isReadOnly());
        for (const auto& other : cases) {
            if (other.box == c.box) continue;
            // The boxes keep what earlier passes wrote, so the check is for this case's name and
            // not for an empty box.
            EXPECT_FALSE(other.box->text().contains(c.name));
        }
    }
    EXPECT_EQ(panel.Text4->toolTip(), panel.Text4->text()) << "the activity reply is its tip";
    // The bytes shown stand for the box: the same reply again leaves the box alone.
    panel.Text2->setText("typed over");
    // These are byte for byte what the loop sent for the "status" case, so the setter sees no
    // change and the typed text stays. Any difference here would make it write the box and fail
    // the next line.
    panel.set_status_reply("GLG,Caf\xe9,status");
    EXPECT_EQ(panel.Text2->text(), "typed over");
    // An empty reply differs from the bytes kept, so it is written like any other and clears the
    // typed text.
    panel.set_status_reply("");
    EXPECT_EQ(panel.Text2->text(), "");
}

// Every field carries its own index, so a box filled from a neighbour's field shows the wrong
// number. Indexes 0 and 40 are both checked, which needs kViewed to be at least 41.
TEST(VcPartReplyPanelTest, TheStatusFieldsFillTheirBoxesInOrder) {
    VcReplyPanel panel(nullptr);
    std::array<QByteArray, display_field::kViewed> fields;
    for (int i = 0; i < int(fields.size()); ++i) fields[size_t(i)] = "f" + QByteArray::number(i);
    fields[2] = "\x95 Scan";
    panel.set_status_fields(fields);
    EXPECT_EQ(panel.Text6[0]->text(), "f0");
    // Byte 0x95 is the bullet in the Windows code page and has to arrive as U+2022, so the fields
    // go through the same kind of decoding as the replies.
    EXPECT_EQ(panel.Text6[2]->text(), QStringLiteral("\u2022 Scan"));
    EXPECT_EQ(panel.Text6[40]->text(), "f40");
    EXPECT_EQ(panel.Text6[40]->objectName(), "Text6(40)");
    // The second call changes one field only: its box must empty instead of keeping the old "f40",
    // while box 39 keeps its text.
    fields[40].clear();
    panel.set_status_fields(fields);
    EXPECT_EQ(panel.Text6[40]->text(), "");
    EXPECT_EQ(panel.Text6[39]->text(), "f39");
}

// A screen of the drawn form: its labels, the arrow, the CC icon, four signal bars and two
// level bars, laid out in the second layout.
SdsDisplay drawn_screen() {
    SdsDisplay d;
    d.panels.summary = false;
    d.panels.graphic = true;
    d.labels.insert(QStringLiteral("systemname(0)"), "Gulf Coast Marine");
    d.labels.insert(QStringLiteral("option_1"), "\x95");
    d.arrow = "t";
    d.arrow_visible = true;
    d.cc_icon = true;
    // The level is the index of the last lit bar, not a count: level 3 lights bars 0 to 3, which
    // makes four.
    d.smeter_level = 3;
    d.volbar_value[1] = 9;
    d.volbar_visible[1] = true;
    // Deliberately above the bar's maximum, which the test finds to be 16. Bar 3 is given no value
    // or visibility here, so it shows what an unset bar does.
    d.volbar_value[2] = 40;
    d.volbar_visible[2] = true;
    d.layout_requested = 2;
    return d;
}

// The view keeps hold of the caller's layout_shown and writes the applied layout back into it, so
// that variable must outlive the view; here it is declared first. It starts at 0 and the screen
// asks for 2, so the first show has a layout change to make.
TEST(VcPartSdsDisplayViewTest, ShowDrawsTheDrawnFormAndAppliesItsLayout) {
    int layout_shown = 0;
    SdsDisplayView view(layout_shown, nullptr);
    view.show(drawn_screen());
    EXPECT_FALSE(view.Picture1_4->isHidden());
    EXPECT_TRUE(view.dislabel->isHidden());
    EXPECT_TRUE(view.Picture1_2->isHidden());
    EXPECT_EQ(view.display_labels["systemname(0)"]->text(), "Gulf Coast Marine");
    EXPECT_EQ(view.display_labels["option_1"]->text(), display_text("\x95"));
    EXPECT_FALSE(view.Label18->isHidden());
    EXPECT_FALSE(view.Label18->text().isEmpty());
    EXPECT_FALSE(view.Image1->isHidden());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(view.Line2->bar_visible(i), i <= 3) << i;
    EXPECT_EQ(view.volbar[1]->value(), 9);
    EXPECT_EQ(view.volbar[2]->value(), 16) << "a level past the bar's range fills it";
    EXPECT_TRUE(view.volbar[3]->isHidden());
    // The layout the screen asked for is applied and kept where the window's state has it.
    EXPECT_EQ(layout_shown, 2);
    EXPECT_TRUE(view.display_labels["systemname(1)"]->isHidden());
    // The division gives 104, the label's y in pixels under the second layout.
    EXPECT_EQ(view.display_labels["departmentname(0)"]->y(), 1560 / 15);
    // The same layout again moves nothing.
    view.display_labels["departmentname(0)"]->move(0, 7);
    // The label was moved by hand to y 7. Had the second show placed the layout again, it would be
    // back at 104; the 7 that remains shows that labels are placed only when the requested layout
    // differs from the one in layout_shown.
    view.show(drawn_screen());
    EXPECT_EQ(view.display_labels["departmentname(0)"]->y(), 7);
}

// The start value of -1 is no layout the view could apply, so a write of any layout, 0 included,
// would be noticed.
TEST(VcPartSdsDisplayViewTest, ThePlainFormShowsItsLinesAndNoDisplayLeavesNoPlace) {
    int layout_shown = -1;
    SdsDisplayView view(layout_shown, nullptr);
    SdsDisplay d;
    d.panels.text_lines = true;
    d.dislabel_text[0] = "First line";
    d.dislabel_visible[0] = true;
    d.dislabel_text[3] = "Fourth";
    d.dislabel_visible[3] = true;
    d.dislabel_inverted[3] = true;
    view.show(d);
    EXPECT_TRUE(view.Picture1_4->isHidden());
    EXPECT_FALSE(view.dislabel->isHidden());
    EXPECT_EQ(view.dislabel->dislabel[0]->text(), "First line");
    EXPECT_EQ(view.dislabel->dislabel[3]->text(), "Fourth");
    EXPECT_TRUE(view.dislabel->dislabel[1]->isHidden());
    EXPECT_FALSE(view.isHidden());
    EXPECT_EQ(layout_shown, -1) << "a plain screen asks no layout";
    // The same display is used again with its line texts still set, so what hides the whole view
    // is the panel flags and not empty lines. The last show proves that the hidden view comes back
    // once a panel is wanted.
    d.panels.text_lines = false;
    view.show(d);
    EXPECT_TRUE(view.isHidden());
    d.panels.graphic = true;
    view.show(d);
    EXPECT_FALSE(view.isHidden());
    EXPECT_FALSE(view.Picture1_4->isHidden());
}

class VcPartPageTest : public ZormTest {
  protected:
    // A second call destroys the log made before it, so a reference or a page from the earlier
    // call must not be used afterwards.
    VcWindowLog& make_log(VcModel model) {
        log = std::make_unique<VcWindowLog>(
            model == VcModel::Sds ? VcLogPolicy::sds() : VcLogPolicy::bcd(),
            VcLogFolders{tmp_path("data"), tmp_path("work"), tmp_path("rec")}, session);
        return *log;
    }

    // Declared before the log that is built with it, so it is destroyed after the log. The pages
    // are locals of the test bodies and go before both.
    VcLogSession session;
    std::unique_ptr<VcWindowLog> log;
};

TEST_F(VcPartPageTest, TheLogPageAsksForSaveClearAndSearchAtTheCurrentRow) {
    VcWindowLog& l = make_log(VcModel::Sds);
    l.table.add_log_line("LOG,851.0125MHz,,Tag");
    l.table.add_log_line("LOG,,1234,Talkgroup");
    VcLogPage page(l, nullptr);
    QSignalSpy saved(&page, &VcLogPage::save_requested);
    QSignalSpy cleared(&page, &VcLogPage::clear_requested);
    QSignalSpy searched(&page, &VcLogPage::search_requested);
    page.Command2[0]->click();
    page.Command2[1]->click();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(searched.count(), 0);
    // The first click comes before any cell is current and the second after one is chosen, so the
    // two signals can be compared by their row argument.
    page.Command2[2]->click();
    page.loggrid->setCurrentIndex(page.loggrid->model()->index(1, 3));
    page.Command2[2]->click();
    ASSERT_EQ(searched.count(), 2);
    // Row 0 cannot be mistaken for a log line: the grid's first row stands for table row 1, so a
    // chosen cell gives at least 1.
    EXPECT_EQ(searched[0][0].toInt(), 0) << "no current cell";
    EXPECT_EQ(searched[1][0].toInt(), LogGridModel::table_row(1));
    // The clear button was clicked above and the line is still there, because the page only emits
    // the request and leaves the table to whoever receives it. The line added first is in row 2,
    // as a newer line goes in above it.
    EXPECT_EQ(l.table.cell(2, LogColumn::kFrequency), "851.0125MHz") << "the page changed nothing";
    EXPECT_EQ(&page.model(), page.loggrid->model());
}

TEST_F(VcPartPageTest, TheLogPageCopiesTheChosenCells) {
    VcWindowLog& l = make_log(VcModel::Bcd);
    l.table.add_log_line("LOG,851.0125MHz,,Tag");
    l.table.add_log_line("LOG,154.4300,,Fire");
    VcLogPage page(l, nullptr);
    QGuiApplication::clipboard()->setText("before");
    page.mnu_copy_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "nothing chosen";
    // Grid rows 0 to 1 and columns 1 to 3 correspond to table rows 1 to 2 and the same columns,
    // hence the arguments 1, 1, 2, 3 below: rows shift by one, columns do not.
    page.loggrid->selectionModel()->select(
        QItemSelection(page.model().index(0, 1), page.model().index(1, 3)),
        QItemSelectionModel::Select);
    page.mnu_copy_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), log_copy_text(l.table, 1, 1, 2, 3));
    // Comparing with the helper alone would also pass if both texts were empty, so a known
    // frequency is looked for as well.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("154.4300"));
}

TEST_F(VcPartPageTest, TheRecorderPageAsksWhatItsControlsSay) {
    VcWindowLog& l = make_log(VcModel::Sds);
    VcRecorderPage page(nullptr);
    page.show_recorder(l.recorder);
    EXPECT_EQ(page.Command12->text(), "Start Recorder");
    EXPECT_TRUE(page.pic_recena->isHidden());
    EXPECT_TRUE(page.pic_rec->isHidden());
    EXPECT_EQ(page.Label14->text(), "");

    QSignalSpy record(&page, &VcRecorderPage::record_requested);
    QSignalSpy auto_start(&page, &VcRecorderPage::auto_start_clicked);
    QSignalSpy choose(&page, &VcRecorderPage::folder_choice_requested);
    QSignalSpy open(&page, &VcRecorderPage::open_folder_requested);
    QSignalSpy options(&page, &VcRecorderPage::options_changed);
    page.Command12->click();
    ASSERT_EQ(record.count(), 1);
    EXPECT_TRUE(record[0][0].toBool());
    // No recorder is started by the click, as the page only asks, so the test sets the caption a
    // running recorder would have. The next click must then ask for false, a stop.
    page.Command12->setText("Stop Recorder");
    page.Command12->click();
    ASSERT_EQ(record.count(), 2);
    EXPECT_FALSE(record[1][0].toBool());
    page.Check9->setChecked(true);
    EXPECT_EQ(auto_start.count(), 0) << "only the user's click asks";
    // The box was checked by setChecked above, which emits no clicked signal. The click unchecks
    // it, so the signal carries the new state, false.
    page.Check9->click();
    ASSERT_EQ(auto_start.count(), 1);
    EXPECT_FALSE(auto_start[0][0].toBool());
    page.Command9->click();
    page.command13->click();
    EXPECT_EQ(choose.count(), 1);
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(options.count(), 0);
    // Unlike the auto-start box, these four report a change made without a click: toggle() flips
    // the state and each flip counts once.
    for (QCheckBox* box : {page.Check5, page.Check3, page.Check7, page.Check8}) box->toggle();
    EXPECT_EQ(options.count(), 4);
}

TEST_F(VcPartPageTest, TheRecorderPageShowsAndGivesBackItsSettings) {
    VcSettings given;
    given.folders.use_custom_path = true;
    given.folders.custom_path = tmp_path("a long custom folder");
    given.auto_start = true;
    given.folders.per_system = true;
    given.folders.per_day = false;
    given.folders.per_hour = true;
    VcRecorderPage page(nullptr);
    page.show_settings(given);
    EXPECT_EQ(page.Label12->toolTip(), given.folders.custom_path) << "a cut path is its tip";
    VcSettings taken;
    // The path taken must be the full one, even where the label shows it cut. per_day is the only
    // false flag among the three folder flags, so mixing it up with either of the others is
    // caught.
    page.take_settings(taken);
    EXPECT_EQ(taken.folders.use_custom_path, true);
    EXPECT_EQ(taken.folders.custom_path, given.folders.custom_path);
    EXPECT_EQ(taken.auto_start, true);
    EXPECT_EQ(taken.folders.per_system, true);
    EXPECT_EQ(taken.folders.per_day, false);
    EXPECT_EQ(taken.folders.per_hour, true);
    page.set_custom_path(tmp_path("other"));
    page.take_settings(taken);
    EXPECT_EQ(taken.folders.custom_path, tmp_path("other"));
    EXPECT_EQ(page.Label12->toolTip(), tmp_path("other"));
}

TEST(VcPartAnalysePageTest, StartStopAndOpenFolderAreAskedWithTheSiteAndMode) {
    VcAnalysePage page(VcModel::Sds, nullptr);
    EXPECT_EQ(page.Combo4->count(), activity_mode_items(VcModel::Sds).size());
    QSignalSpy start(&page, &VcAnalysePage::logging_start_requested);
    QSignalSpy stop(&page, &VcAnalysePage::logging_stop_requested);
    QSignalSpy open(&page, &VcAnalysePage::open_folder_requested);
    // Only digits of the typed site are kept, so "12a3" gives "123", and nothing typed gives "0".
    // Leading zeros survive in "0042", so the site travels as text and not as a number.
    const struct {
        const char* typed;
        int mode;
        const char* site;
    } cases[] = {{"12a3", 2, "123"}, {"", 0, "0"}, {"0042", 1, "0042"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied on each pass so that the count of 1 and start[0] belong to this click alone.
        start.clear();
        page.Label15->setText(QString::fromLatin1(c.typed));
        page.Combo4->setCurrentIndex(c.mode);
        page.Command14->click();
        ASSERT_EQ(start.count(), 1);
        EXPECT_EQ(start[0][0].toString(), site_index_text(QString::fromLatin1(c.typed)));
        EXPECT_EQ(start[0][0].toString(), QLatin1String(c.site));
        EXPECT_EQ(start[0][1].toInt(), c.mode);
    }
    page.Command15->click();
    page.Command16->click();
    EXPECT_EQ(stop.count(), 1);
    EXPECT_EQ(open.count(), 1);
}

TEST(VcPartAnalysePageTest, TheSettersShowTheSiteTheLastLineAndTheUnreadCount) {
    VcAnalysePage page(VcModel::Bcd, nullptr);
    EXPECT_EQ(page.unread_replies->text(), "0");
    page.set_unread_replies(3);
    EXPECT_EQ(page.unread_replies->text(), "3");
    page.set_site_index("17");
    EXPECT_EQ(page.Label15->text(), "17");
    page.show_activity_line("03:04:05 site 17");
    EXPECT_EQ(page.Text20->text(), "03:04:05 site 17");
    EXPECT_TRUE(page.Text20->isReadOnly());
    // An empty line is shown as given and so clears the box; the last activity does not linger.
    page.show_activity_line("");
    EXPECT_EQ(page.Text20->text(), "");
}

}  // namespace
