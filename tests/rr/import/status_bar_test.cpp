// The status bar on its own: the status line's colours while a step waits, the filter letters'
// colours, the blinking "ST" and what it says of a double click.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "rr/import_ui/import_status_bar.h"
#include "support/test_env.h"

namespace {

using StatusBarTest = ZormTest;

// Checks the status bar by setting its state and reading back colours, texts and signals. The
// status line takes its colours from its text, while the filter letters are coloured by separate
// calls: six kinds together, and "ST" by its own state. Red on "ST" also turns blinking on, so the
// state has to be set before blink() is called.
QString indicator_of(const QLabel* l) {
    return l->property("indicator").toString();
}

TEST_F(StatusBarTest, TheStatusLineIsRedWhileAStepWaits) {
    // Made with new because the bar puts it into its panel 1; as a child of that panel it is
    // deleted along with it.
    auto* progress = new QProgressBar;
    ImportStatusBar bar(progress);
    EXPECT_EQ(progress->parentWidget(), bar.panels[1]);
    QSignalSpy shown(&bar, &ImportStatusBar::status_shown);
    // The waiting case comes first, so the next one has to bring the normal colours back. An empty
    // text counts as not waiting.
    const struct {
        const char* text;
        bool waiting;
        QColor back, fore;
    } cases[] = {
        {"Wait retrieving data from database..", true, QColor(255, 0, 0), QColor(255, 255, 255)},
        {"Done", false, QColor(255, 255, 255), QColor(0, 0, 0)},
        {"", false, QColor(255, 255, 255), QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared in each round, so the size of 1 means one signal for each status set.
        shown.clear();
        bar.set_status(QString::fromLatin1(c.text));
        EXPECT_EQ(bar.status(), c.text);
        EXPECT_EQ(bar.waiting(), c.waiting);
        EXPECT_EQ(bar.status_line->palette().color(QPalette::Window), c.back);
        EXPECT_EQ(bar.status_line->palette().color(QPalette::WindowText), c.fore);
        EXPECT_EQ(bar.wait_marker->isHidden(), !c.waiting);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.at(0).at(0).toBool(), c.waiting);
    }
}

TEST_F(StatusBarTest, TheLettersShowWhatTheFiltersLetThrough) {
    ImportStatusBar bar(new QProgressBar);
    const QString green = QColor(0, 255, 0).name(), grey = QColor(128, 128, 128).name(),
                  red = QColor(255, 0, 0).name();
    const QStringList texts = {"A", "D", "M", "T", "FE", "PE", "ST"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bar.letters[size_t(i)]->text(), texts[i]);
    // The six flags follow the order of the letters: true at 0, 2 and 5 turns "A", "M" and "PE"
    // green.
    bar.show_kinds({true, false, true, false, false, true});
    const QStringList kinds = {green, grey, green, grey, grey, green};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(indicator_of(bar.letters[size_t(i)]), kinds[i]) << i;
    bar.show_no_kind();
    // Red says that no kind at all is let through, while grey marks a single kind that is off
    // beside others that are on.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(indicator_of(bar.letters[size_t(i)]), red) << i;

    QLabel* st = bar.letters[6];
    const struct {
        ImportStatusBar::TagFilter state;
        QString colour;
        bool nothing;
    } filters[] = {{ImportStatusBar::TagFilter::Off, grey, false},
                   {ImportStatusBar::TagFilter::On, green, false},
                   {ImportStatusBar::TagFilter::NothingLetThrough, red, true}};
    for (const auto& f : filters) {
        bar.show_tag_filter(f.state);
        EXPECT_EQ(indicator_of(st), f.colour);
        EXPECT_EQ(bar.nothing_let_through(), f.nothing);
    }
    // A red "ST" blinks and then says why; any other shows steadily.
    bar.blink();
    EXPECT_TRUE(st->isHidden());
    EXPECT_EQ(st->toolTip(), "ERROR: all service tags disabled!");
    bar.blink();
    EXPECT_FALSE(st->isHidden());
    bar.show_tag_filter(ImportStatusBar::TagFilter::On);
    // Two calls cover both halves of a cycle; in the green state the letter must not be left
    // hidden.
    bar.blink();
    bar.blink();
    EXPECT_FALSE(st->isHidden());

    bar.show();
    QSignalSpy clicked(&bar, &ImportStatusBar::letter_double_clicked);
    QTest::mouseDClick(st, Qt::LeftButton);
    // A single press on another letter must not be reported, so the count stays at the one double
    // click.
    QTest::mousePress(bar.letters[2], Qt::LeftButton);
    ASSERT_EQ(clicked.size(), 1);
    // The signal carries the letter's index, 6 for "ST", which lets one receiver serve all
    // letters.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 6);
}

}  // namespace
