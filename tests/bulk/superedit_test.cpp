/*
 * Checks the bulk edit of group files, first the table that maps setting rows to CSV fields, then
 * bulk_apply on files, then the window that drives it. A key such as FRQ-001-000-0002 leads
 * bulk_apply to system 1, group 0, record 2, and each pair of row number and text says what to
 * write there. Results show in three places: the group files' bytes, the prompts, and the list
 * settings, where system_changed turns to -1 for a system that was written.
 */
#include "bulk/superedit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>

#include "bulk_fixture.h"
#include "bulk_ui/frm_superedit.h"
#include "core/csv_fields.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles_ui/program_session.h"
#include "vocabulary/department_columns.h"
#include "vocabulary/value_tables.h"

namespace {

// Fields count from 0, the record number. The alert light, Magenta, is field 13 here and field 10
// in kTalk, so one setting needs a separate field number for each kind.
const QByteArray kConv =
    "1,154.430000,One,Off,AUTO,All,67.0,Aircraft,On,1,0,Off,Auto,Magenta,On,0,Off\r\n"
    "2,155.100000,Two,Off,AUTO,All,67.0,Aircraft,On,1,0,Off,Auto,Magenta,On,0,Off\r\n"
    "3,460.025000,Three,Off,AUTO,All,67.0,Aircraft,On,1,0,Off,Auto,Magenta,On,0,Off\r\n";
const QByteArray kTalk =
    "1,100,One,Off,All,Aircraft,1,0,Off,Auto,Magenta,On,0,Off,x\r\n"
    "2,200,Two,Off,All,Aircraft,1,0,Off,Auto,Magenta,On,0,Off,x\r\n"
    "3,300,Three,Off,All,Aircraft,1,0,Off,Auto,Magenta,On,0,Off,x\r\n";

// The final line end yields an empty last string, so three records give four entries. Latin-1 maps
// each byte to one character, which makes comparing the strings as strict as comparing the bytes.
QStringList lines_of(const QByteArray& bytes) {
    return QString::fromLatin1(bytes).split("\r\n");
}

QStringList column(QTreeWidget* list, int c) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(c);
    return out;
}

}  // namespace

using SuperEditTest = BulkTest;

// Each setting row writes the field of the department column its option list names (row 4 the
// attenuator, for talkgroups the audio type), whatever the fields' numbers.
TEST(SuperSettingRows, EachRowWritesTheFieldOfItsColumn) {
    for (const SuperSettingRow& row : kSuperSettingRows) {
        const std::string list = *row.list ? row.list : "Attenuator";
        // Field 0 is the record number and has no column, so field n belongs to column n - 1.
        // These asserts stop the test before a bad number could index outside the table.
        ASSERT_GE(row.conv_field, 1) << row.caption;
        ASSERT_LE(row.conv_field, int(std::size(kChannelColumns))) << row.caption;
        EXPECT_EQ(kChannelColumns[row.conv_field - 1].header, list) << row.caption;
        // A negative field marks a setting that talkgroups do not have.
        if (row.tg_field < 0) continue;
        ASSERT_LE(row.tg_field, int(std::size(kTalkgroupColumns))) << row.caption;
        EXPECT_EQ(kTalkgroupColumns[row.tg_field - 1].header, *row.list ? list : "AudioType")
            << row.caption;
    }
}

// Every setting row writes its one field of a ticked line, for each kind; the other lines and
// fields keep their bytes.
TEST_F(SuperEditTest, EachRowWritesItsFieldOfTheTickedLinesOnly) {
    for (const SuperSettingRow& row : kSuperSettingRows) {
        for (const bool talk : {false, true}) {
            const QByteArray original = talk ? kTalk : kConv;
            // The file and the flag are set afresh for each kind and row, since the pass before
            // has changed both.
            write_group(1, 0, original);
            list_settings().system_changed[1] = 0;
            prompts.clear();
            bulk_apply(talk, {talk ? "TID-001-000-0002" : "FRQ-001-000-0002"}, {{row.k, "NEW"}},
                       list_settings());
            const int field = talk ? row.tg_field : row.conv_field;
            const QStringList before = lines_of(original);
            const QStringList after = lines_of(group_bytes(1, 0));
            // When the only setting chosen has no field for this kind, the edit is refused as if
            // nothing had been chosen, and the file stays as it was.
            if (field < 0) {
                EXPECT_EQ(prompts.messages(), QStringList{"Please select which item to change."})
                    << row.caption;
                EXPECT_EQ(group_bytes(1, 0), original);
                continue;
            }
            EXPECT_TRUE(prompts.messages().isEmpty()) << row.caption;
            ASSERT_EQ(after.size(), before.size());
            EXPECT_EQ(after[0], before[0]);
            EXPECT_EQ(after[2], before[2]);
            // The expected line is the original with one field replaced, so a change to its
            // separators or its other fields would fail the comparison.
            QString expected = before[1];
            ASSERT_TRUE(set_csv_field(expected, "NEW", field));
            EXPECT_EQ(after[1], expected) << row.caption << " talkgroups " << talk;
            EXPECT_EQ(list_settings().system_changed[1], -1);
        }
    }
}

// A refusal sets unsaved_changes, the mark for the data as a whole, but leaves the system's own
// mark at 0 because no group was written.
TEST_F(SuperEditTest, RefusalsStillMarkTheDataChanged) {
    write_group(1, 0, kConv);
    bulk_apply(false, {}, {{19, "Red"}}, list_settings());
    EXPECT_EQ(prompts.messages(), QStringList{"Please select one or more channels"});
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    list_settings().unsaved_changes = 0;
    // Rows 1 and 2 have no field in a talkgroup record, so two chosen settings still amount to
    // none.
    bulk_apply(true, {"TID-001-000-0001"}, {{1, "AM"}, {2, "DCS"}}, list_settings());
    EXPECT_EQ(prompts.messages().last(), "Please select which item to change.");
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(group_bytes(1, 0), kConv);
    EXPECT_EQ(list_settings().system_changed[1], 0);
}

TEST_F(SuperEditTest, AFailedWriteChangesNoFile) {
    QByteArray big;
    for (int i = 1; i <= 100; ++i)
        big += QByteArray::number(i) +
               ",154.430000,Big,Off,AUTO,All,67.0,Aircraft,On,1,0,Off,Auto,Magenta,On,0,Off\r\n";
    write_group(1, 0, kConv);
    write_group(2, 0, kConv);
    write_group(3, 0, big);
    {
        // The limit lets the small files through and stops the large one: kConv has 236 bytes, big
        // has 7892, and the limit is 3946. Groups 1 and 2 must stay unchanged although their own
        // new contents would fit, so no group may be replaced before the last one has been written
        // out.
        FileSizeLimit limit(big.size() / 2);
        bulk_apply(false, {"FRQ-001-000-0001", "FRQ-002-000-0001", "FRQ-003-000-0001"},
                   {{19, "Red"}}, list_settings());
    }
    EXPECT_EQ(group_bytes(1, 0), kConv);
    EXPECT_EQ(group_bytes(2, 0), kConv);
    EXPECT_EQ(group_bytes(3, 0), big);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Could not write GRP-999-003-000.tmp; nothing was changed."});
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(list_settings().system_changed[s], 0);
}

TEST_F(SuperEditTest, ChooserOffersTheSystemsOfTheKind) {
    add_system(1, "Conventional", "zeta");
    add_system(2, "Motorola", "Beta");
    add_system(3, "P25 X2 TDMA", "Gamma");
    add_system(4, " Conventional ", "Alpha");
    add_system(5, "LTR", "Delta");
    auto texts = [](const std::vector<ChooserEntry>& e) {
        QStringList out;
        for (const auto& x : e) out << x.text + "=" + QString::number(x.data);
        return out;
    };
    // Entries are ordered by text, not by system number, and carry the number as data, with 9999
    // for all systems. The spaces around the type of system 4 are ignored when its kind is
    // decided.
    EXPECT_EQ(texts(system_chooser_entries(store().tv_data, false)),
              (QStringList{"   < All Systems >=9999", " Alpha / Conventional=4",
                           " zeta / Conventional=1"}));
    // Gamma is missing from both lists: its type, P25 X2 TDMA, is not conventional, and the
    // talkgroup list does not offer it either.
    EXPECT_EQ(texts(system_chooser_entries(store().tv_data, true)),
              (QStringList{"   < All Systems >=9999", " Beta / Motorola=2", " Delta / LTR=5"}));
}

TEST_F(SuperEditTest, WindowAppliesAlertLightToAllConventionalChannels) {
    build_value_tables();
    add_system(1, "Conventional", "City");
    add_group(1, 0, "Police");
    add_system(2, "P25 X2 TDMA", "Region");
    add_group(2, 3, "Fire");
    add_system(7, "Conventional", "Empty");
    write_group(1, 0, kConv);
    write_group(2, 3, kTalk);

    frm_superedit w(sessions->list);
    EXPECT_EQ(w.ListView3->headerItem()->text(3), "Group/Department:");
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    EXPECT_EQ(w.cmb_s[15]->currentText(), "1");
    EXPECT_EQ(w.cmb_s[19]->currentText(), "Magenta");
    EXPECT_EQ(w.cmb_s[4]->currentText(), "On");

    // A system without groups gives an empty list, not an error.
    w.Combo1->setCurrentIndex(w.Combo1->findText(" Empty / Conventional"));
    w.Combo1_Click();
    EXPECT_EQ(w.ListView3->topLevelItemCount(), 0);

    w.Combo1->setCurrentIndex(0);
    w.Combo1_Click();
    EXPECT_EQ(column(w.ListView3, 0), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(column(w.ListView3, 3),
              (QStringList{"Police / City", "Police / City", "Police / City"}));
    // Argument 0 ticks all rows and 1 unticks them. An edit needs ticked rows here and a ticked
    // setting box below.
    w.Command2_Click(0);
    w.check1[19]->setChecked(true);
    w.cmb_s[19]->setCurrentIndex(w.cmb_s[19]->findText("Red"));
    w.Command3_Click();
    for (const QString& line : lines_of(group_bytes(1, 0)))
        if (!line.isEmpty()) {
            EXPECT_EQ(csv_field(line, 13), "Red");
        }
    EXPECT_EQ(group_bytes(2, 3), kTalk);
    EXPECT_EQ(list_settings().system_changed[1], -1);
    EXPECT_EQ(list_settings().system_changed[2], 0);

    // Talkgroups: the other trunked types are reached through all systems only.
    w.check1[1]->setChecked(true);
    w.Option2_Click(1);
    EXPECT_EQ(w.check1[4]->text(), "AudioType:");
    EXPECT_EQ(w.cmb_s[4]->currentText(), "All");
    EXPECT_TRUE(w.check1[1]->isHidden());
    EXPECT_TRUE(w.check1[1]->isChecked());
    // The only trunked system is of a type the chooser leaves out, so just the entry for all
    // systems remains, and through it the three talkgroups are still listed.
    EXPECT_EQ(w.Combo1->count(), 1);
    EXPECT_EQ(w.ListView3->headerItem()->text(1), "Talkgroup:");
    w.Combo1->setCurrentIndex(0);
    w.Combo1_Click();
    EXPECT_EQ(column(w.ListView3, 1), (QStringList{"100", "200", "300"}));
    EXPECT_EQ(column(w.ListView3, 3).first(), "Fire / Region");
    w.Command2_Click(0);
    w.Command2_Click(1);
    EXPECT_EQ(count_checked_listitems(w.ListView3), 0);
    // Going back must restore both the caption and the choice of row 4, which serves the
    // attenuator for one kind and the audio type for the other.
    w.Option2_Click(0);
    EXPECT_EQ(w.check1[4]->text(), "Attenuator:");
    EXPECT_EQ(w.cmb_s[4]->currentText(), "On");
}

TEST_F(SuperEditTest, TheListShowsRowNumbersAndFrequenciesWhole) {
    frm_superedit w(sessions->list);
    w.show();
    expect_numbers_and_frequencies_whole(w.ListView3);
    // The widths must also hold after the kind was switched there and back and the list emptied,
    // not only in a window just shown.
    w.Option2_Click(1);
    w.Option2_Click(0);
    w.ListView3->clear();
    expect_numbers_and_frequencies_whole(w.ListView3);
}
