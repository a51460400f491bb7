// The filter pages on their own: the service tags and the talkgroup kinds as saved and as the
// views read them, the counts they show, and what they say when the user acts.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "rr/import_ui/import_filter_pages.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

using FilterPagesTest = ZormTest;

// Drives the two filter pages without the import window, through their boxes, buttons, signals and
// the settings store. A page is saved, and a second page restored from the same store must read
// back what the first one held, so the order of saving, overwriting and restoring matters. The
// pages announce clicks as signals and change their boxes through separate calls such as all_on().
// fore_of() gives a label's text colour as a name that can be compared with QColor::name().
QString fore_of(const QLabel* l) {
    return l->palette().color(QPalette::WindowText).name();
}

TEST_F(FilterPagesTest, ServiceTagsAreSavedReadAndCountedAsTheViewsNeedThem) {
    {
        ImportServiceTagPage page;
        page.restore(settings_store());
        // With nothing saved, the tags start off, unlike the talkgroup kinds in the next test,
        // which start on.
        EXPECT_FALSE(page.any_tag());
        EXPECT_FALSE(page.filter_on());
        QSignalSpy changed(&page, &ImportServiceTagPage::filter_changed);
        // Every box that turns on says so, and the two turned off again say so once more.
        page.all_on();
        // All boxes were off, so each one emits once when it turns on. Boxes 35 and 36 then emit a
        // second time as they go off, which gives the 2.
        EXPECT_EQ(changed.size(), kServiceBoxes + 2);
        for (int i = 0; i < kServiceBoxes; ++i)
            EXPECT_EQ(page.tags[size_t(i)]->isChecked(), i != 35 && i != 36) << i;
        page.set_filter(true);
        // Switching the filter itself is one more change on top of the boxes.
        EXPECT_EQ(changed.size(), kServiceBoxes + 3);
        page.tags[3]->setChecked(false);
        const FrequencyFilter f = page.filter();
        EXPECT_TRUE(f.service_filter);
        EXPECT_FALSE(f.service_on[3]);
        EXPECT_TRUE(f.service_on[4]);
        page.save(settings_store());
    }
    EXPECT_EQ(get_rr_setting(QStringLiteral("servicefilter"), QString()), "1");
    EXPECT_EQ(get_rr_setting(QStringLiteral("service3"), QString()), "0");
    EXPECT_EQ(get_rr_setting(QStringLiteral("service4"), QString()), "1");
    // The two tags the service never sends stay off whatever was saved.
    save_rr_setting(QStringLiteral("service35"), QStringLiteral("1"));
    ImportServiceTagPage again;
    again.restore(settings_store());
    EXPECT_TRUE(again.filter_on());
    EXPECT_FALSE(again.tags[3]->isChecked());
    EXPECT_TRUE(again.tags[4]->isChecked());
    EXPECT_FALSE(again.tags[35]->isChecked());
    again.all_off();
    EXPECT_FALSE(again.any_tag());

    // The braces set every count to 0, so only tags 2 and 30 have something to show.
    std::array<int, kServiceBoxes> found{};
    found[2] = 7;
    found[30] = 1;
    again.show_counts(found);
    again.show_total(8);
    EXPECT_EQ(again.counts[2]->text(), "7");
    // A tag with a count above 0 is shown in this brighter colour; clear_counts() takes it back to
    // grey.
    EXPECT_EQ(fore_of(again.counts[2]), QColor(0, 255, 255).name());
    EXPECT_EQ(again.counts[30]->text(), "1");
    EXPECT_EQ(again.total->text(), "8");
    again.clear_counts();
    // Label 2 held 7 and label 5 held 0, so both a used and an unused label must end the same.
    for (QLabel* l : {again.counts[2], again.counts[5]}) {
        EXPECT_EQ(l->text(), "0");
        EXPECT_EQ(fore_of(l), QColor(192, 192, 192).name());
    }
    again.name_tags();
    EXPECT_FALSE(again.tags[1]->text().isEmpty());
}

TEST_F(FilterPagesTest, TheButtonsAndKindsSayWhatTheUserDid) {
    ImportServiceTagPage tags;
    // Each row ties a button to its caption and to the one signal its click must emit, so a button
    // wired to another's signal fails here.
    const struct {
        QPushButton* button;
        const char* caption;
        void (ImportServiceTagPage::*said)();
    } buttons[] = {{tags.all_on_button, "All On", &ImportServiceTagPage::all_on_clicked},
                   {tags.all_off_button, "All Off", &ImportServiceTagPage::all_off_clicked},
                   {tags.apply_button, "Apply Filter", &ImportServiceTagPage::apply_clicked},
                   {tags.reset_button, "Reset All Filters", &ImportServiceTagPage::reset_clicked}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        QSignalSpy said(&tags, b.said);
        EXPECT_EQ(b.button->text(), b.caption);
        b.button->click();
        EXPECT_EQ(said.size(), 1);
        // A button alone changes no box: the window decides what it does.
        EXPECT_FALSE(tags.any_tag());
    }

    ImportTalkgroupTypePage kinds;
    // No kind has been saved yet, and a missing setting counts as on.
    kinds.restore(settings_store());
    EXPECT_TRUE(kinds.any_kind());
    for (bool on : kinds.kinds()) EXPECT_TRUE(on);
    // The spy is made after restore(), so it counts only the switch made below.
    QSignalSpy switched(&kinds, &ImportTalkgroupTypePage::kind_switched);
    kinds.kind_boxes[4]->setChecked(false);
    ASSERT_EQ(switched.size(), 1);
    // The signal's first argument is the index of the box that was switched.
    EXPECT_EQ(switched.at(0).at(0).toInt(), 4);
    EXPECT_EQ(kinds.kind_boxes[4]->text(), "Fully Encrypted talkgroups");
    kinds.save(settings_store());
    EXPECT_EQ(get_rr_setting(QStringLiteral("tfilter4"), QString()), "0");
    EXPECT_EQ(get_rr_setting(QStringLiteral("tfilter0"), QString()), "1");
    // Only "0" turns a kind off.
    save_rr_setting(QStringLiteral("tfilter0"), QStringLiteral("no"));
    ImportTalkgroupTypePage read;
    read.restore(settings_store());
    // Kind 0 is on although "no" was saved for it, and kind 4 is off because of the "0" saved
    // above.
    EXPECT_EQ(read.kinds(), (std::array<bool, 6>{true, true, true, true, false, true}));
    for (QCheckBox* b : read.kind_boxes) b->setChecked(false);
    EXPECT_FALSE(read.any_kind());
    QSignalSpy all_on(&read, &ImportTalkgroupTypePage::all_on_clicked);
    QSignalSpy apply(&read, &ImportTalkgroupTypePage::apply_clicked);
    read.all_on_button->click();
    read.apply_button->click();
    EXPECT_EQ(all_on.size(), 1);
    EXPECT_EQ(apply.size(), 1);
    // The click on All On above only emitted its signal; this call is what turns the boxes on.
    read.all_on();
    EXPECT_TRUE(read.any_kind());
    // The counts go by kind index. A count of 0 is written as "0", not left blank.
    read.show_counts({1, 2, 3, 0, 0, 9});
    EXPECT_EQ(read.kind_counts[5]->text(), "9");
    EXPECT_EQ(read.kind_counts[3]->text(), "0");
}

}  // namespace
