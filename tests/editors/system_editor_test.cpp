/*
 * Drives the system editor through its own handlers and checks what ends up in the tree, the
 * system table and the widgets. A test puts a comma-separated system record in the tree and a type
 * code in the table, shows that system, changes widgets or calls a click handler, and reads the
 * result back. A commit through cmd_opslaan_Click writes the record, while choosing a type in the
 * combo updates the table's code without waiting for that commit. Answers to message boxes are
 * queued in prompts before the click that asks, and opened links, beeps and played sounds are
 * recorded rather than watched.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/csv_fields.h"
#include "editors/editor_hooks.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors_fixture.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "store/channel_files.h"
#include "store/record_fields.h"
#include "support/test_env.h"
#include "vocabulary_ui/combo_selection.h"

namespace {

// A record has 24 fields counted from 0, with the name (Metro) at index 4 and the quick key (7) at
// index 13. The tests rely on these values differing from the defaults, so a field that was reset
// can be told from one that was kept.
const QString kMotorola =
    "SIN,Motorola,4321,StateId=6,Metro,0,2024-01-05,Motorola,1,3,5,1,Search,7,12,5,0,Ignore,1,0,"
    "600,Manual,12,002";

class SystemEditorTest : public EditorTest {
  protected:
    frm_mdi_systemedit& ed() { return system_editor(); }
    // The type code is taken from the caller and not derived from the text, so a test can pair a
    // record with a code that its type name would not give. The tree node and the table row must
    // carry the same number s, because the editor works on both.
    void add_system(int s, const QString& text, int code) {
        tv().add(QString(), sys_key(s), text);
        store().system_table.edit(s)->in_use = true;
        store().system_table.edit(s)->type_code = code;
    }
    // Selects the tree node before filling the editor, since handlers such as delete work on the
    // selected system.
    void show(int s) {
        select(s);
        ed().show_system(s);
    }
};

TEST_F(SystemEditorTest, LoadDefaultsThenCommitWritesTheDefaultRecordWithoutFleetMap) {
    add_system(1, kMotorola, 1);
    tv().add(sys_key(1), fleet_map_key(1), "FMP,1,2,0,0,0,0,0,0");
    // The order matters: the stored values have to be in the editor before the defaults replace
    // them, or there would be nothing to keep.
    show(1);
    ed().load_defaults_keeping_type();
    select_combo_text(ed().cmb_systype, "Conventional");  // no channels: the change is free
    ed().cmd_opslaan_Click();
    // StateId=6 and the closing 002 come through from kMotorola, while 4321, Metro and the date
    // are blanked and the quick key goes from 7 to None.
    EXPECT_EQ(record(sys_key(1)),
              "SIN,Conventional,,StateId=6,,0,,Conventional,0,Off,Auto,0,Search,None,Off,0,0,"
              "Analog,0,0,400,Auto,8,002");  // the system stays in its list
    EXPECT_FALSE(tv().contains(fleet_map_key(1)));
    EXPECT_EQ(store().system_table.row(1).type_code, 0);
}

// The rule under test has two halves. A map of zeros is not created where there was none, and one
// that is already stored survives a commit that leaves the blocks alone, but setting the last
// non-zero block to 0 removes the node.
TEST_F(SystemEditorTest, FleetMapIsStoredOnlyWithANonZeroBlockAndAZeroOneAlreadyStoredStays) {
    struct Case {
        const char* name;
        QString stored;  // "" = no node
        int block;
        QString code;      // the block's new code; "" = untouched
        QString expected;  // "" = no node
    };
    // Block numbers start at 0 and follow the FMP tag, so block 3 set to 2 gives
    // FMP,0,0,0,2,0,0,0,0. The short map FMP,0,0 must come back as it was and not be padded to
    // eight blocks.
    const Case cases[] = {
        {"zeros, none stored", "", -1, "", ""},
        {"block 3 set", "", 3, "2", "FMP,0,0,0,2,0,0,0,0"},
        {"zeros stored", "FMP,0,0,0,0,0,0,0,0", -1, "", "FMP,0,0,0,0,0,0,0,0"},
        {"short zero map stored", "FMP,0,0", -1, "", "FMP,0,0"},
        {"cleared by the user", "FMP,4,0,0,0,0,0,0,0", 0, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tv().clear();
        add_system(1, kMotorola, 1);
        if (!c.stored.isEmpty()) tv().add(sys_key(1), fleet_map_key(1), c.stored);
        show(1);
        if (c.block >= 0) select_combo_text(ed().cmb_fl[c.block], c.code);
        ed().cmd_opslaan_Click();
        EXPECT_EQ(record(fleet_map_key(1)), c.expected);
    }
}

TEST_F(SystemEditorTest, ShowAndCommitKeepEveryStoredValue) {
    // The records hold spellings that a tidy rewrite would lose: quoted numbers, "on" in place of
    // a digit, a blank type, and a quick key of Off where the defaults use None. Showing and
    // committing without a change must return the same text and the same type code.
    const struct {
        const char* name;
        QString text;
        int code;
    } records[] = {
        {"trunked with P25 values", kMotorola, 1},
        {"type the list lacks",
         "SIN,Edacs Scat,77,StateId=2,Coast,on,,Scat,1,3,Auto,\"1\",\"2F7\",Off,Off,0,0,Analog,0,"
         "0,300,Auto,8,004",
         3},
        {"trunked without a type, as a list may hold one",
         "SIN,,12,StateId=0,Yard,0,,,1,3,5,1,1A3,2,7,10,1,Analog,1,0,400,Auto,8,001", 1},
        {"conventional, quick key Off",
         "SIN,Conventional,,StateId=0,Town,1,,Conventional,0,Off,"
         "Auto,0,Search,Off,5,2,1,Analog,1,1,500,Default,3,001",
         0},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.name);
        tv().clear();
        add_system(1, r.text, r.code);
        show(1);
        ed().cmd_opslaan_Click();
        EXPECT_EQ(record(sys_key(1)), r.text);
        EXPECT_EQ(store().system_table.row(1).type_code, r.code);
    }
    // The unlisted type is shown as an entry of its own, with the trunked layout; so is a
    // system without a type, which Load Defaults keeps without one.
    tv().clear();
    // Code 3 is also what choosing LTR records, so the editor cannot rebuild this type's name from
    // the code; it has to take the name from the record.
    add_system(1, records[1].text, 3);
    show(1);
    EXPECT_EQ(ed().cmb_systype->currentText(), "Edacs Scat");
    EXPECT_FALSE(ed().layout().conventional);
    tv().clear();
    add_system(1, records[2].text, 1);
    show(1);
    EXPECT_EQ(ed().cmb_systype->currentText(), "(no type)");
    EXPECT_FALSE(ed().layout().conventional);
    // A blank type has to stay blank through defaults and commit. Writing the shown "(no type)"
    // into the record, or falling back to code 0, would turn a trunked system into something else.
    ed().load_defaults_keeping_type();
    ed().cmd_opslaan_Click();
    EXPECT_EQ(csv_field(record(sys_key(1)), system_field::kType), "");
    EXPECT_EQ(store().system_table.row(1).type_code, 1);
}

TEST_F(SystemEditorTest, TypeChoiceLaysOutTheEditorsAndRecordsTheType) {
    struct Row {
        const char* type;
        bool conventional, alert, status_bit, fleet_map, nac, site_nac, lcn, cc, ran;
        const char* tag;
    };
    // The order of the rows is part of the test, because the loop expects the table's type code to
    // equal the row index: Conventional is 0, Motorola 1 and P25 Standard 4. Inserting or moving a
    // row shifts the codes expected after it.
    const Row rows[] = {
        {"Conventional", true, false, false, false, false, false, false, false, false, "[C] "},
        {"Motorola", false, true, true, true, false, false, false, false, false, "[M] "},
        {"Edacs Narrow/Wide", false, true, false, false, false, false, true, false, false, "[E] "},
        {"LTR", false, false, false, false, false, false, true, false, false, "[L] "},
        {"P25 Standard", false, false, false, false, true, true, true, false, false, "[P] "},
        {"P25 One Freq Trunk", false, false, false, false, true, true, false, false, false, "[P] "},
        {"P25 X2 TDMA", false, false, false, false, true, true, false, false, false, "[P] "},
        {"MotoTRBO", false, false, false, false, true, false, true, true, false, "[D] "},
        {"DMR One Frequency", false, true, false, false, true, false, false, true, false, "[D] "},
        {"Nxdn", false, false, false, false, false, false, true, false, true, "[N] "},
        {"Nxdn One Frequency", false, true, false, false, false, false, false, false, true, "[N] "},
    };
    // Being optional, this tells a hook that was not called from one called with false. It is
    // emptied before each choice, so a call left from the previous type cannot satisfy the check.
    std::optional<bool> grids;
    editor_hooks().show_department_grids = [&](bool conventional) { grids = conventional; };
    add_system(1, kMotorola, 1);
    show(1);
    frm_mdi_siteedit& site = site_editor();
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.type);
        grids.reset();
        // Without this stop, a type missing from the list would leave the previous type selected
        // and the checks below would report misleading failures.
        ASSERT_TRUE(select_combo_text(ed().cmb_systype, r.type));
        EXPECT_EQ(grids, std::optional<bool>(r.conventional));
        EXPECT_EQ(store().system_table.row(1).type_code, i);
        EXPECT_EQ(ed().system_type_tag, r.tag);
        // isHidden looks at the widget's own hide state. isVisible would also be false for a shown
        // widget whose window is not on screen.
        EXPECT_EQ(ed().Picture1[2]->isHidden(), r.conventional);
        EXPECT_EQ(ed().caption_systype->isHidden(), r.conventional);
        EXPECT_EQ(ed().p25_rows[0]->isHidden(), !r.conventional);
        EXPECT_EQ(ed().cmb_alert->isHidden(), !r.alert);
        EXPECT_EQ(ed().Command9->isHidden(), !r.alert);
        EXPECT_EQ(ed().chk_statusb->isHidden(), !r.status_bit);
        EXPECT_EQ(ed().Picture1[1]->isHidden(), !r.fleet_map);
        EXPECT_EQ(ed().cmb_nac->isHidden(), !r.nac);
        EXPECT_EQ(site.Frame2->isHidden(), !r.site_nac);
        // The grid drops a column by giving it zero width, so the column numbers stay the same for
        // each type.
        EXPECT_EQ(site.grid().ColWidth(2) > 0, r.lcn);
        EXPECT_EQ(site.grid().ColWidth(3) > 0, r.cc);
        EXPECT_EQ(site.grid().ColWidth(4) > 0, r.ran);
    }
}

// Filling the widgets sets the type combo from code, which must not be mistaken for a choice by
// the user. If it were, merely opening a system could rewrite its type code.
TEST_F(SystemEditorTest, ShowingAndLoadDefaultsLeaveTheSystemTableCode) {
    add_system(1, kMotorola, 1);
    show(1);
    EXPECT_EQ(store().system_table.row(1).type_code, 1);
    ed().cmd_default_Click();
    EXPECT_EQ(store().system_table.row(1).type_code, 1);
    show(1);
    ed().load_defaults_keeping_type();
    EXPECT_EQ(ed().cmb_systype->currentText(), "Motorola");
    EXPECT_EQ(store().system_table.row(1).type_code, 1);
}

TEST_F(SystemEditorTest, ChangeBetweenConventionalAndTrunkedIsRefusedWhileChannelsExist) {
    add_system(1, kMotorola, 1);
    // The channel file alone makes the system count as having channels; no channel node is added
    // to the tree.
    const QString file = group_file_path(1, 2, list_settings().temp_folder);
    write_bytes(file, "1,100,Fire Dispatch,Off,ALL\r\n");
    show(1);
    prompts.answer(MsgAnswer::Ok);
    select_combo_text(ed().cmb_systype, "Conventional");
    // Exactly one message also shows that putting the combo back to Motorola does not ask a second
    // time.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(ed().cmb_systype->currentText(), "Motorola");
    EXPECT_FALSE(ed().layout().conventional);
    EXPECT_EQ(store().system_table.row(1).type_code, 1);
    EXPECT_EQ(read_bytes(file), QByteArray("1,100,Fire Dispatch,Off,ALL\r\n"));

    // Another trunked type keeps the talkgroups' kind, so it is free.
    select_combo_text(ed().cmb_systype, "P25 Standard");
    EXPECT_EQ(store().system_table.row(1).type_code, 4);
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(SystemEditorTest, DeleteSystemOnlyOnYesAndThenMarksTheStoreChanged) {
    for (const MsgAnswer a : {MsgAnswer::No, MsgAnswer::Cancel, MsgAnswer::Yes}) {
        SCOPED_TRACE(int(a));
        tv().clear();
        add_system(1, kMotorola, 1);
        show(1);
        // Cleared in each pass, so that a 1 afterwards can come only from this pass's delete.
        list_settings().unsaved_changes = 0;
        prompts.answer(a);
        ed().Command3_Click();
        EXPECT_EQ(tv().contains(sys_key(1)), a != MsgAnswer::Yes);
        EXPECT_EQ(list_settings().unsaved_changes, a == MsgAnswer::Yes ? 1 : 0);
    }
    EXPECT_EQ(prompts.messages().last(),
              "This will delete the selected System from the browser.\rIf not saved, data is "
              "lost!\rContinue?");
}

TEST_F(SystemEditorTest, FindNextFreeQuickKeyCountsTheEditedSystemToo) {
    int s = 1;
    for (const char* key : {"0", "1", "3"})
        add_system(s++,
                   QString("SIN,Motorola,,,S,0,,Motorola,0,Off,Auto,0,Search,%1,Off,0,0,"
                           "Analog,0,0,400,Auto,8,001")
                       .arg(key),
                   1);
    // The edited system brings key 7, so the keys in use are 0, 1, 3 and 7 and the first gap is 2.
    // On the second click 2 is stored in place of 7, the used keys are 0 to 3, and the next free
    // one is 4.
    add_system(4, kMotorola, 1);
    show(4);
    ed().Command4_Click(0);
    EXPECT_EQ(ed().cmb_qkey->currentText(), "2");
    ed().Command4_Click(0);  // the commit stores "2" for this system first
    EXPECT_EQ(ed().cmb_qkey->currentText(), "4");
}

TEST_F(SystemEditorTest, LinksOpenOnlyForAUsableIdAndThePlayButtonPlaysItsTone) {
    add_system(1, kMotorola, 1);
    show(1);
    // An id of 0 is refused by both link handlers, each with one beep, which makes the two beeps
    // expected below.
    ed().txt_id->setText("0");
    ed().Command2_Click();
    ed().Label1_Click(5);
    EXPECT_TRUE(urls.opened.isEmpty());
    EXPECT_EQ(prompts.beeps(), 2);

    ed().txt_id->setText("12");
    EXPECT_FALSE(ed().Command2->isHidden());
    ed().Command2_Click();
    ed().Label1_Click(5);
    ASSERT_EQ(urls.opened.size(), 2);
    EXPECT_EQ(urls.opened[0].toString(),
              "https://www.radioreference.com/apps/db/?sid=12&tab=history");
    EXPECT_EQ(urls.opened[1].toString(),
              "https://www.radioreference.com/modules.php?name=TRSDB&sid=12");

    // Off names no tone, so the button must stay silent; the choice 3 selects the sound file of
    // the same number.
    select_combo_text(ed().cmb_alert, "Off");
    ed().Command9_Click();
    EXPECT_TRUE(sounds.played.isEmpty());
    select_combo_text(ed().cmb_alert, "3");
    ed().Command9_Click();
    ASSERT_EQ(sounds.played.size(), 1);
    EXPECT_TRUE(sounds.played[0].endsWith("alert3.wav"));
}

TEST_F(SystemEditorTest, CommasAndSemicolonsOfTheNameAreStoredAsTyped) {
    add_system(1, kMotorola, 1);
    show(1);
    ed().txt_sysname->setText("North, South; East");
    ed().cmd_opslaan_Click();
    EXPECT_EQ(ed().txt_sysname->text(), "North, South; East");
    EXPECT_EQ(csv_field(record(sys_key(1)), 4), "North, South; East");
    // A comma in the name must not add a field, or the values behind it would all move up by one.
    EXPECT_EQ(record_values(record(sys_key(1))).size(), system_field::kCount);
    // Showing the system again reads the name from the stored record, where the check just after
    // the commit could still see the typed text.
    show(1);
    EXPECT_EQ(ed().txt_sysname->text(), "North, South; East");
}

}  // namespace
