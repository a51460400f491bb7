// The option pages on their own: each box read back from the settings file under its name, its
// default when nothing was saved, and written as it stands.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "rr/import_ui/import_option_pages.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

using OptionPagesTest = ZormTest;

// Takes each option page through a full round: build, restore, change, save, then build a second
// page and see what it reads back. Tables pair a setting's name with its default and its check
// box, so one template can check both check-box pages. The pages with lists have tests of their
// own, because a list has to be filled before a saved choice can be found in it. Pages share
// nothing but the settings store.
struct NamedBox {
    const char* name;
    bool by_default;
    QCheckBox* box;
};

// The boxes belong to the page passed in, so the table is valid only while that page lives and is
// built anew for each one. The names are the keys in the settings file; changing one would lose
// the value users have saved under it.
std::vector<NamedBox> tag_boxes(const ImportTagOptions& p) {
    return {{"useroptc1", false, p.builder_mark},       {"useroptc2", true, p.remove_spaces},
            {"useroptc3", true, p.keep_short_tags},     {"useroptc4", true, p.short_tags},
            {"useroptc5", false, p.upper_case},         {"useroptc6", true, p.edacs_to_afs},
            {"useroptc7", false, p.skip_encrypted},     {"useroptc8", false, p.skip_telemetry},
            {"useroptc9", false, p.expand_frequencies}, {"useroptc10", false, p.expand_talkgroups},
            {"useroptc11", false, p.expand_sites},      {"useroptc12", true, p.unshown}};
}

// These boxes sit in an array, so each name is tied to a position. The number in a name is not
// that position: "ignore_mode1" is box 6.
std::vector<NamedBox> trunk_boxes(const ImportTrunkOptions& p) {
    const struct {
        const char* name;
        bool by_default;
        int index;
    } saved[] = {{"ccpri", true, 0},        {"ccalt", true, 1},        {"sppro96", false, 2},
                 {"ccall", false, 3},       {"renslc", false, 4},      {"imp_gps_site", true, 5},
                 {"ignore_mode1", true, 6}, {"ignore_mode2", true, 7}, {"ignore_mode3", true, 8},
                 {"ignore_mode4", true, 9}};
    std::vector<NamedBox> out;
    for (const auto& s : saved) out.push_back({s.name, s.by_default, p.boxes[size_t(s.index)]});
    return out;
}

// Nothing saved gives the defaults; a saved value is taken, "1" ticking, anything else not;
// and what the boxes show is written back under the same names.
template <typename Page, typename Boxes>
void check_page(Boxes boxes_of) {
    {
        // The store holds nothing for these names yet, so restoring has to fall back to the
        // defaults.
        Page page;
        page.restore(settings_store());
        for (const NamedBox& b : boxes_of(page))
            EXPECT_EQ(b.box->isChecked(), b.by_default) << b.name;
        // Every box is turned away from its default. A box that was not saved, or was saved under
        // another's name, would then show up in the second half.
        for (const NamedBox& b : boxes_of(page)) b.box->setChecked(!b.by_default);
        page.save(settings_store());
    }
    // A new page, so that nothing can be carried over except through the store.
    Page again;
    for (const NamedBox& b : boxes_of(again)) {
        // The saved text is the opposite of the default: "useroptc1" starts clear and is saved as
        // "1", "useroptc2" starts ticked and is saved as "0".
        EXPECT_EQ(get_rr_setting(QString::fromLatin1(b.name), QString()), b.by_default ? "0" : "1")
            << b.name;
        save_rr_setting(QString::fromLatin1(b.name), QStringLiteral("yes"));
    }
    // "yes" is a saved value other than "1", so it clears even the boxes whose default is ticked;
    // the default counts only when nothing is saved.
    again.restore(settings_store());
    for (const NamedBox& b : boxes_of(again)) EXPECT_FALSE(b.box->isChecked()) << b.name;
}

TEST_F(OptionPagesTest, TagAndTrunkOptionsKeepTheirBoxesUnderTheirNames) {
    check_page<ImportTagOptions>(tag_boxes);
    // Both pages use the same store in turn. This works because their setting names do not
    // overlap.
    check_page<ImportTrunkOptions>(trunk_boxes);
    ImportTagOptions tags;
    EXPECT_EQ(tags.edacs_to_afs->text(), "Convert Edacs To AFS");
    // Hidden boxes still load and save, as the round above has shown. isHidden() reads the
    // widget's own flag, so it can be asked though the page is not on screen.
    for (QCheckBox* hidden : {tags.builder_mark, tags.edacs_to_afs, tags.unshown})
        EXPECT_TRUE(hidden->isHidden());
    ImportTrunkOptions trunk;
    for (int i : {2, 4, 6, 7, 8, 9}) EXPECT_TRUE(trunk.boxes[size_t(i)]->isHidden()) << i;
    EXPECT_EQ(trunk.boxes[5]->text(), "Import GPS data (if available)");
}

TEST_F(OptionPagesTest, LedRowsOfferTheServiceTypesAndKeepTheirChoices) {
    const QStringList types = {"Fire Dispatch", "Law Dispatch", "Multi-Dispatch"};
    {
        ImportLedRows rows;
        // The choice is saved as text, so the list needs its entries before restore() can look for
        // it.
        rows.fill(types);
        rows.restore(settings_store());
        for (size_t i = 0; i < rows.enabled.size(); ++i) {
            EXPECT_FALSE(rows.enabled[i]->isChecked());
            // Adding entries to an empty QComboBox selects the first one, so -1 shows that the
            // page takes that selection away again.
            EXPECT_EQ(rows.service[i]->currentIndex(), -1);
            EXPECT_EQ(rows.service[i]->count(), types.size());
            EXPECT_GT(rows.light[i]->count(), 0);
            EXPECT_GT(rows.pattern[i]->count(), 0);
        }
        // Only row 3 is changed. Row 4 stays as it was and shows below that rows do not write into
        // each other's settings.
        rows.enabled[3]->setChecked(true);
        rows.service[3]->setCurrentIndex(1);
        // The last entry is found by count, so the test holds however many lights are offered.
        rows.light[3]->setCurrentIndex(rows.light[3]->count() - 1);
        rows.pattern[3]->setCurrentIndex(0);
        rows.save(settings_store());
    }
    EXPECT_EQ(get_rr_setting(QStringLiteral("ledenabled3"), QString()), "1");
    // Index 1 is saved by its text, "Law Dispatch", so the choice does not depend on the order of
    // the list.
    EXPECT_EQ(get_rr_setting(QStringLiteral("ledtag3"), QString()), "Law Dispatch");
    EXPECT_EQ(get_rr_setting(QStringLiteral("ledenabled4"), QString()), "0");
    // The fallback "x" tells two cases apart: an empty result means that an empty text was saved,
    // while "x" would mean that nothing was.
    EXPECT_EQ(get_rr_setting(QStringLiteral("ledtag4"), QStringLiteral("x")), "");
    ImportLedRows again;
    again.fill(types);
    again.restore(settings_store());
    EXPECT_TRUE(again.enabled[3]->isChecked());
    EXPECT_EQ(again.service[3]->currentText(), "Law Dispatch");
    EXPECT_EQ(again.light[3]->currentIndex(), again.light[3]->count() - 1);
    EXPECT_EQ(again.pattern[3]->currentIndex(), 0);
    // The empty text saved for this row comes back as no selection, not as the first entry.
    EXPECT_EQ(again.service[4]->currentIndex(), -1);
}

TEST_F(OptionPagesTest, UntaggedListsOfferTheServiceTypesAndNone) {
    {
        ImportUntaggedChoices choices;
        EXPECT_EQ(choices.title(), "Untagged Data:");
        choices.fill();
        QComboBox* conv = choices.lists[0];
        ASSERT_GT(conv->count(), 1);
        EXPECT_EQ(conv->currentIndex(), -1);
        // None sorts first by its leading blank; every other entry carries its service tag.
        EXPECT_EQ(conv->itemText(0), ImportUntaggedChoices::leave_untagged());
        EXPECT_EQ(conv->itemData(0).toInt(), 0);
        // Starts at 2 so that the first pair compared is entries 1 and 2, the first two real
        // service types.
        for (int i = 2; i < conv->count(); ++i)
            EXPECT_LE(
                QString::compare(conv->itemText(i - 1), conv->itemText(i), Qt::CaseInsensitive), 0);
        choices.restore(settings_store());
        // Restoring with nothing saved moves both lists from no selection to the first entry,
        // whose tag is 0.
        EXPECT_EQ(choices.tags(), (std::array<int, 2>{0, 0}));
        EXPECT_EQ(choices.lists[1]->currentText(), ImportUntaggedChoices::leave_untagged());
        choices.lists[1]->setCurrentIndex(2);
        choices.save(settings_store());
    }
    ImportUntaggedChoices again;
    again.fill();
    // Overwrites a saved choice with a text the list does not contain; restoring then falls back
    // to entry 0 rather than to no selection.
    save_rr_setting(QStringLiteral("untag_conv"), QStringLiteral("no such tag"));
    again.restore(settings_store());
    EXPECT_EQ(again.lists[0]->currentIndex(), 0);
    EXPECT_EQ(again.lists[1]->currentIndex(), 2);
    // The tag is the number stored with the entry, not its place in the list.
    EXPECT_EQ(again.tags()[1], again.lists[1]->itemData(2).toInt());
    EXPECT_GT(again.tags()[1], 0);
}

}  // namespace
