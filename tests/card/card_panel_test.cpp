// The card panel through its setters and signals: the status line, the lamp, the detection's
// wait, what it tells of a card step and its offer of list files no index line names.

#include "card_ui/card_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <optional>

#include "card/card_transfer_step.h"
#include "card_fixture.h"
#include "patrol_fixture.h"

namespace {

// Builds a panel inside a dialog the way a card window does. The plain pointers are not deleted
// here: the panel is a child of the window, which ends with the fixture.
class CardPanelTest : public CardTest {
  protected:
    void SetUp() override {
        CardTest::SetUp();
        panel = new CardPanel(&window);
        detect = panel->add_detect_button("Detect");
        lamp = panel->add_lamp("Lamp");
        // Called after the button and the lamp are in the strip and before the status label is
        // made.
        panel->finish_strip();
        status = panel->make_status_label("Start");
    }

    QDialog window;
    CardPanel* panel = nullptr;
    QPushButton* detect = nullptr;
    QFrame* lamp = nullptr;
    QLabel* status = nullptr;
    // Time for the detection's wait, given to the panel and read by the test, so the wait is
    // measured without the real clock.
    StepClock clock;
};

TEST_F(CardPanelTest, TheButtonAndADoubleClickAreItsSignals) {
    int detects = 0, double_clicks = 0;
    QObject::connect(panel, &CardPanel::detect_clicked, [&] { ++detects; });
    QObject::connect(panel, &CardPanel::double_clicked, [&] { ++double_clicks; });
    detect->click();
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the panel, past the button, so the two counts below show that neither
    // action sets off the other's signal.
    QApplication::sendEvent(panel, &event);
    EXPECT_EQ(detects, 1);
    EXPECT_EQ(double_clicks, 1);
    // The label belongs to the window and not to the panel that made it, so the window can lay it
    // out apart from the strip.
    EXPECT_EQ(status->parentWidget(), &window);
    EXPECT_TRUE(status->wordWrap());
}

TEST_F(CardPanelTest, TheStatusAndTheLamp) {
    EXPECT_EQ(panel->status_text(), "Start");
    panel->set_status("Card found");
    panel->append_status(", 3 lists.");
    EXPECT_EQ(status->text(), "Card found, 3 lists.");
    EXPECT_EQ(status->toolTip(), "Card found, 3 lists.");
    // A mark to tell whether the tooltip is written again. Appending an empty text must leave it,
    // while a real append sets it to the whole line.
    status->setToolTip("kept");
    panel->append_status("");
    EXPECT_EQ(status->toolTip(), "kept");
    EXPECT_FALSE(panel->detected());
    panel->set_detected(true);
    EXPECT_TRUE(panel->detected());
    EXPECT_EQ(lamp->styleSheet(), "background-color: rgb(0, 255, 0)");
    panel->set_detected(false);
    EXPECT_EQ(lamp->styleSheet(), "background-color: rgb(255, 0, 0)");
}

// The status and the message of a report are told independently, and an empty one is left out:
// with no status text the line stays "Before", and with no message nothing is shown.
TEST_F(CardPanelTest, AReportIsToldOnTheStatusLineAndInAMessage) {
    struct Case {
        const char* name;
        CardStepReport report;
        QString status;
        QStringList messages;
    } cases[] = {
        {"done", {}, "Before", {}},
        {"status only", {false, "Error: x", ""}, "Error: x", {}},
        {"message only", {false, "", "No free number"}, "Before", {"No free number"}},
        {"both", {false, "Error: busy", "Another program"}, "Error: busy", {"Another program"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages gather from case to case, so without this the "both" case would also see "No
        // free number".
        prompts.clear();
        panel->set_status("Before");
        panel->tell(c.report);
        EXPECT_EQ(panel->status_text(), c.status);
        EXPECT_EQ(prompts.messages(), c.messages);
    }
}

// Beginning a detection clears what the last one left, the text and the lamp, before the new
// result is known.
TEST_F(CardPanelTest, DetectionWaitsHalfASecondUnderTheWaitCursor) {
    panel->set_status("Old");
    panel->set_detected(true);
    const qint64 before = clock.monotonic_ms();
    // Has to be set before begin_detection, which is where the half second is spent.
    panel->set_pause_clock(&clock);
    ASSERT_TRUE(panel->begin_detection(list_settings()));
    EXPECT_GE(clock.monotonic_ms() - before, 500);
    EXPECT_EQ(panel->status_text(), "");
    EXPECT_FALSE(panel->detected());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // The wait cursor holds for the whole application, so each begin_detection that returns true
    // needs this call, or the cursor would stay on after the detection.
    panel->end_detection();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Yes adds the files and saves the index, No deletes them from the card, and Cancel leaves both
// alone.
TEST_F(CardPanelTest, ListFilesNoIndexLineNamesAreAddedRemovedOrLeft) {
    const QString folder = card("card", kInfo536) + "/BCDx36HP";
    struct Case {
        const char* name;
        MsgAnswer answer;
        // What the save callback returns. It matters only after Yes, where false stands for an
        // index that could not be written.
        bool saved;
        bool added;
        bool file_left;
        // The end of the status line. When the index was not written it stops after the file name,
        // as it does for Cancel, and does not claim the files were added.
        QString ending;
    } cases[] = {
        {"added", MsgAnswer::Yes, true, true, true, " They were added to the index."},
        {"added, index not written", MsgAnswer::Yes, false, true, true, "f_000008.hpd."},
        {"removed", MsgAnswer::No, false, false, false, " They were removed."},
        {"left", MsgAnswer::Cancel, false, false, true, "f_000008.hpd."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, since the "removed" case deletes it.
        put_list(folder, "f_000008.hpd");
        panel->set_status("Read.");
        prompts.answer(c.answer);
        bool added = false;
        panel->offer_unindexed_files(
            {"f_000008.hpd"}, "f_list.cfg", lists(folder), [&] { added = true; },
            [&] { return c.saved; });
        // The rows are added before the outcome of the save counts, so this is true even where the
        // index was not written.
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(QFileInfo::exists(lists(folder) + "/f_000008.hpd"), c.file_left);
        EXPECT_TRUE(panel->status_text().startsWith(
            "Read." + unindexed_files_text({"f_000008.hpd"}, "f_list.cfg")));
        EXPECT_TRUE(panel->status_text().endsWith(c.ending)) << panel->status_text().toStdString();
    }
    prompts.clear();
    panel->set_status("Nothing");
    // With no files there is nothing to offer: the status stays, no question is asked and the
    // empty callbacks are not needed.
    panel->offer_unindexed_files({}, "f_list.cfg", lists(folder), {}, {});
    EXPECT_EQ(panel->status_text(), "Nothing");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
