/*
 * Runs the duplicate find window end to end: channel files are written to the session folder,
 * loaded into the index, searched by the window's timer handler and listed as rows with a
 * checkbox. Ticked rows can be copied past or deleted, and a delete takes the lines out of the
 * same files, so the tests check the files as well as the list. The mode and current system are
 * shared state that must be set before the search starts. Prompts are answered from a queue filled
 * beforehand.
 */
#include "find_ui/frm_find_enh.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>

#include "core_ui/list_view_helpers.h"
#include "find_fixture.h"
#include "find_ui/find_windows.h"
#include "listfiles_ui/program_session.h"
#include "shell/shell_state.h"
#include "store/channel_files.h"

namespace {

// Channels 1 and 3 are the same frequency in different spellings, and both also match channel 1 of
// the other group; channel 2 matches that group's channel 2. That gives one set of two and one of
// three.
const QByteArray kGroup1 =
    "1,460.025000,Alpha,Off,AUTO,All,67.0\r\n"
    "2,154.430000,Beta,Off,AUTO,All,\r\n"
    "3,0460.0250,Gamma,Off,AUTO,All,\r\n";
const QByteArray kGroup2 =
    "1,460.025,Delta,Off,AUTO,All,\r\n"
    "2,154.4300,Epsilon,Off,AUTO,All,\r\n";

QStringList column(QTreeWidget* list, int c) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(c);
    return out;
}

// Returns the keys of the ticked rows in list order, which are what a delete acts on.
QStringList checked(QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            out << listitem_key(list->topLevelItem(i));
    return out;
}

}  // namespace

class EnhancedFindTest : public FindTest {
  protected:
    void SetUp() override {
        FindTest::SetUp();
        name_system(1, "City");
        name_system(2, "County");
        name_group(1, 0, "Police");
        name_group(2, 5, "Fire");
        write_group(1, 0, kGroup1);
        write_group(2, 5, kGroup2);
    }
    // Opens the window as the Options menu leaves things, and runs its timer's search.
    std::unique_ptr<frm_find_enh> open(int mode, int system = 0) {
        // Mode and system go in first, because the window is built and searched on the strength of
        // them.
        shell().find_mode = mode;
        list_settings().current_system = system;
        // Modes 10 and 12 look at frequencies, 11 and 13 at talkgroups. Below 12 the index is
        // loaded for the given system; from 12 on a 0 is passed, which brings in both systems.
        laad_van_tempie(mode == 11 || mode == 13 ? "TID-" : "FRQ-", mode < 12 ? system : 0, store(),
                        list_settings().temp_folder);
        auto w =
            std::make_unique<frm_find_enh>(sessions->list, sessions->shell, sessions->find.state);
        // Called directly, so the search has finished when open returns and no test has to wait
        // for a timer.
        w->Timer1_Timer();
        return w;
    }
};

TEST_F(EnhancedFindTest, AllSystemsSelectDupsAndDeleteKeepsOneOfEachSet) {
    auto w = open(12);
    EXPECT_EQ(w->windowTitle(), "Find: 12");
    EXPECT_EQ(column(w->ListView1, 1), (QStringList{"0154.4300", "DUP: 0154.4300", "0460.0250",
                                                    "DUP: 0460.0250", "DUP: 0460.0250"}));
    EXPECT_EQ(column(w->ListView1, 4), (QStringList{"City", "County", "City", "City", "County"}));
    EXPECT_TRUE(w->ProgressBar1->isHidden());

    // A tick by hand goes when the duplicates are selected.
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->Command6_Click();
    // The row ticked by hand was the first of its set. Its tick must go, or deleting would remove
    // both copies of 154.43 and leave none.
    EXPECT_EQ(checked(w->ListView1),
              (QStringList{"FRQ-002-005-0002", "FRQ-001-000-0003", "FRQ-002-005-0001"}));

    prompts.answer(MsgAnswer::No);
    w->Command3_Click();
    EXPECT_EQ(group_bytes(1, 0), kGroup1);
    EXPECT_EQ(list_settings().unsaved_changes, 0);

    prompts.answer(MsgAnswer::Yes);
    w->Command3_Click();
    EXPECT_EQ(prompts.messages().last(),
              "Warning: data will be lost!\r\nAre you sure you want to delete this data?");
    for (const PromptRecord& r : prompts.shown)
        if (r.kind == PromptRecord::Kind::Message) {
            EXPECT_EQ(r.title, "Warning");
        }
    // Gamma goes as a duplicate of Alpha, and both lines of the second group go as duplicates of
    // lines here, which leaves that group's file without content.
    EXPECT_EQ(group_bytes(1, 0), QByteArray("1,460.025000,Alpha,Off,AUTO,All,67.0\r\n"
                                            "2,154.430000,Beta,Off,AUTO,All,\r\n"));
    EXPECT_EQ(group_bytes(2, 5), QByteArray());
    // One confirmed delete gives three beeps, so the refused one before it was silent.
    EXPECT_EQ(prompts.beeps(), 3);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[1], -1);
    EXPECT_EQ(list_settings().system_changed[2], -1);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 5);  // rows stay

    // A second search finds no duplicates left.
    EXPECT_EQ(open(12)->ListView1->topLevelItemCount(), 0);
}

TEST_F(EnhancedFindTest, CurrentSystemRowsAndCopiedText) {
    auto w = open(10, 1);
    EXPECT_EQ(column(w->ListView1, 0), (QStringList{"0", "1"}));
    EXPECT_EQ(column(w->ListView1, 1), (QStringList{"ORG:460.025", "DUP:460.025"}));
    QGuiApplication::clipboard()->setText("before");
    w->Command2_Click();
    // Each of the seven columns is followed by a tab, the last one included, which is why a line
    // ends in two tabs. The row's key is not copied; clicking a row shows it in the title instead.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "0\tORG:460.025\t67.0\tAlpha\tCity\tPolice\t\t\r\n"
              "1\tDUP:460.025\t\tGamma\tCity\tPolice\t\t\r\n");
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
    w->ListView1_Click();
    EXPECT_EQ(w->windowTitle(), "FRQ-001-000-0003");

    // Compared as text, no two of the five stored values are alike, so this window has no rows.
    // Copying must then leave the clipboard alone, and deleting asks for a selection.
    auto none = open(13);
    QGuiApplication::clipboard()->setText("kept");
    none->Command2_Click();
    none->Command6_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    none->Command3_Click();
    EXPECT_EQ(prompts.messages().last(), "Please select at least one duplicate.");
}

TEST_F(EnhancedFindTest, OnlyChannelKeysAreDeleted) {
    write_group(3, 0, "1,100,A\r\n2,200,B\r\n");
    write_group(0, 4, "1,100,A\r\n");
    auto w = std::make_unique<frm_find_enh>(sessions->list, sessions->shell, sessions->find.state);
    add_listitems(w->ListView1, {{"TID-003-000-0001", {"0"}},
                                 {"TID-000-004-0001", {"1"}},  // system 0
                                 {"TID-003-000-0000", {"2"}},  // channel 0
                                 {"not a key", {"3"}}});
    // The empty prefix matches each key, so all four rows are ticked, the unusable ones too.
    check_listitems_by_prefix(w->ListView1, "");
    prompts.answer(MsgAnswer::Yes);
    w->Command3_Click();
    EXPECT_EQ(group_bytes(3, 0), QByteArray("2,200,B\r\n"));
    EXPECT_EQ(group_bytes(0, 4), QByteArray("1,100,A\r\n"));

    // Keys that name no channel: nothing deleted, still marked changed, three beeps.
    list_settings().unsaved_changes = 0;
    auto v = std::make_unique<frm_find_enh>(sessions->list, sessions->shell, sessions->find.state);
    add_listitems(v->ListView1, {{"SITE-1", {"0"}}});
    check_listitems_by_prefix(v->ListView1, "");
    prompts.clear();
    prompts.answer(MsgAnswer::Yes);
    v->Command3_Click();
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(prompts.beeps(), 3);
}

TEST_F(EnhancedFindTest, DoneStopsARunningSearch) {
    QByteArray many;
    // The line count has to be high enough for the search to report progress before it ends, since
    // that is where a stop can take effect.
    for (int i = 1; i <= 3000; ++i)
        many += QByteArray::number(i) + ",460.0" + QByteArray::number(i % 3) + ",x\r\n";
    write_group(1, 1, many);
    shell().find_mode = 10;
    list_settings().current_system = 1;
    laad_van_tempie("FRQ-", 1, store(), list_settings().temp_folder);
    frm_find_enh w(sessions->list, sessions->shell, sessions->find.state);
    w.show();
    // Queued before the search because Timer1_Timer does not return until the search is over. The
    // click is delivered when the running search lets events through.
    QTimer::singleShot(0, &w, [&] { w.Command4_Click(); });
    w.Timer1_Timer();
    EXPECT_EQ(sessions->find.state.find_stop, -1);
    // A stopped search leaves no partial rows.
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(w.isVisible());
}
