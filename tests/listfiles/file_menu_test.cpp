/*
 * Drives the File menu's open, save and close commands on temporary list files and checks the
 * bytes on disk, the list and system tables, the prompts shown and the store hooks called. A
 * command asks while it runs, so its answers are queued in prompts beforehand, in the order it
 * will ask for them. current_fav_list picks the list a command works on, 0 meaning none, and
 * unsaved_changes tells whether a save counted as done. Systems get their numbers in the order
 * they are loaded, so the first list's first system is SYS-001 in a fresh document. Each step
 * builds on the state the one before left.
 */
#include "listfiles/file_menu.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <functional>

#include "core/csv_fields.h"
#include "list_file_fixture.h"
#include "listfiles/config_index.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "support/test_env.h"

namespace {

// Replaces the store's hooks with ones that note their names in calls, so a test can check which
// were called and in what order.
class FileMenuTest : public ListFileTest {
  protected:
    void SetUp() override {
        ListFileTest::SetUp();
        StoreHooks& h = doc.store.hooks;
        h.commit = [this] { calls << "commit"; };
        h.goto_def = [this] { calls << "goto_def"; };
        // The argument is joined to the word, so a check for plain "browser" also says that the
        // argument was empty.
        h.create_browser_tree = [this](const QString& m) { calls << "browser" + m; };
        h.show_list_captions = [this] { calls << "captions"; };
        // Besides noting its call this hook empties the tree; otherwise the systems would still be
        // there after the data is reset.
        h.init_all = [this] {
            calls << "init_all";
            clear_tree(tv());
        };
    }

    // Each system is written as three records, a system, a group and a frequency, so a system that
    // does not fit counts as 3 records not loaded. The result is the file's path.
    QString list_with(const QString& name, const QStringList& systems) {
        QStringList lines{"TargetModel\tBCDx36HP", "FormatVersion\t1.00"};
        for (const QString& s : systems) {
            lines << "Conventional\t\t\t" + s +
                         "\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8";
            lines << "C-Group\t\t\tD\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal";
            lines
                << "C-"
                   "Freq\t\t\tCh\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff";
        }
        return list_file(name, lines);
    }

    // Opens each file as File > Open does.
    void open_lists(const QStringList& paths) {
        for (const QString& path : paths) {
            prompts.answer_file(path);
            file_open_list(doc);
        }
    }

    QStringList calls;
};

// The set drops duplicates, so equal sizes mean that no two commands share a caption.
TEST_F(FileMenuTest, CaptionTable) {
    EXPECT_EQ(file_menu_caption(FileCommand::SaveAll), "Save All HPD Files");
    EXPECT_EQ(file_menu_caption(FileCommand::CloseAll), "Close All");
    EXPECT_EQ(file_menu_caption(FileCommand::CloseSystem), "Close System");
    EXPECT_EQ(file_menu_caption(FileCommand::OpenUnitIds), "Open Unit ID file");
    EXPECT_EQ(file_menu_caption(FileCommand::QuickSave), "Quick Save All Systems");
    QStringList captions;
    for (const FileMenuItem& i : file_menu_items()) captions << i.caption;
    EXPECT_EQ(captions.size(), QSet<QString>(captions.begin(), captions.end()).size());
    EXPECT_FALSE(captions.contains(""));
}

// Open keeps the lists already open, as Add does: one system from a.hpd and two from b.hpd make
// three roots.
TEST_F(FileMenuTest, OpenAddsAList) {
    const QString a = list_with("a.hpd", {"A"});
    const QString b = list_with("b.hpd", {"B1", "B2"});
    prompts.answer_file(a);
    file_open_list(doc);
    prompts.answer_file(b);
    file_add_list(doc);
    EXPECT_EQ(tv().roots().size(), 3u);
    EXPECT_EQ(doc.lists.fav(2).path, b);
    EXPECT_EQ(doc.lists.last_list_path, b);
    EXPECT_EQ(sink.files, (QStringList{a, b}));
    EXPECT_EQ(sink.caption.last(), "Zorm536PRO - file: " + b);
    // Each command commits pending edits before it loads and builds the browser tree after.
    EXPECT_EQ(calls, (QStringList{"commit", "browser", "commit", "browser"}));
    EXPECT_EQ(prompts.shown[0].file.filters.value(0).second, "*.hpd");
}

// List 1 holds SYS-001, list 2 holds SYS-002 and SYS-003. Closing list 2 has to leave one root and
// free its system rows, its temporary files and its entry.
TEST_F(FileMenuTest, CloseListRemovesItsSystemsAndFreesTheSlot) {
    prompts.answer_file(list_with("a.hpd", {"A"}));
    file_open_list(doc);
    prompts.answer_file(list_with("b.hpd", {"B1", "B2"}));
    file_open_list(doc);
    // Loading made this temporary file; it is checked here so that its absence after the close
    // means something.
    const QString b_file = temp_file(group_file_name(2, 0));
    ASSERT_TRUE(QFile::exists(b_file));
    doc.settings.current_fav_list = 2;
    doc.settings.unsaved_changes = 1;
    calls.clear();

    prompts.answer(MsgAnswer::No);
    file_close_list(doc);
    EXPECT_EQ(tv().roots().size(), 3u);
    // Pending edits are committed even when the answer is No, and the browser is not built again.
    EXPECT_EQ(calls, (QStringList{"commit", "goto_def"}));
    EXPECT_EQ(prompts.shown.back().title, "Warning");
    EXPECT_EQ(prompts.shown.back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(
        prompts.messages().last(),
        "This will close the selected favorites list.\rIf not saved, data is lost!\rContinue?");

    prompts.answer(MsgAnswer::Yes);
    file_close_list(doc);
    EXPECT_EQ(tv().roots().size(), 1u);
    EXPECT_FALSE(tv().contains("SYS-002"));
    EXPECT_FALSE(QFile::exists(b_file));
    EXPECT_FALSE(doc.store.system_table.row(2).in_use);
    EXPECT_EQ(doc.lists.fav(2), FavListEntry{});
    // List 1 is still open, with whatever it holds unsaved.
    EXPECT_EQ(doc.settings.unsaved_changes, 1);

    // The next list takes the freed slot.
    prompts.answer_file(list_with("c.hpd", {"C"}));
    file_open_list(doc);
    EXPECT_EQ(doc.lists.fav(2).path, tmp_path("lists/c.hpd"));

    // With both lists closed no system is left, so there is nothing unsaved any more. After the
    // first close the mark had to stay, because list 1 was still open.
    doc.settings.current_fav_list = 1;
    prompts.answer(MsgAnswer::Yes);
    file_close_list(doc);
    doc.settings.current_fav_list = 2;
    prompts.answer(MsgAnswer::Yes);
    file_close_list(doc);
    EXPECT_TRUE(tv().empty());
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
}

// Two open lists sharing one file would overwrite each other, so Save As refuses the path and
// leaves the entry, the file and the unsaved mark as they were.
TEST_F(FileMenuTest, SaveAsOntoTheFileOfAnotherOpenListIsRefused) {
    const QString a = list_with("a.hpd", {"A"});
    const QString b = list_with("b.hpd", {"B"});
    open_lists({a, b});
    // A change in list 1 that the refusals must not lose: Save All at the end has to bring it to
    // a.hpd.
    set_record_field(tv(), "SYS-001", "A2", 4);
    doc.settings.current_fav_list = 1;
    doc.settings.unsaved_changes = 1;
    const QByteArray b_bytes = read_bytes(b);

    // The same file under another spelling is the same file.
    for (const QString& path : {b, tmp_path("lists/../lists/b.hpd")}) {
        prompts.answer_file(path);
        EXPECT_FALSE(file_save_list_as(doc)) << path.toStdString();
        EXPECT_EQ(prompts.messages().last(), "Error, this filename is already in use in browser!");
    }
    EXPECT_EQ(read_bytes(b), b_bytes);
    EXPECT_EQ(doc.lists.fav(1).path, a);
    EXPECT_EQ(doc.lists.fav(1).file_name, "a.hpd");
    EXPECT_EQ(doc.settings.unsaved_changes, 1);

    // Each list still goes to its own file.
    EXPECT_TRUE(file_save_all(doc));
    EXPECT_TRUE(read_bytes(a).contains("\tA2\t"));
    EXPECT_EQ(read_bytes(b), b_bytes);
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
}

// A list made by alloc_fav_list with an empty path has no file to go to, so Save All asks for one.
TEST_F(FileMenuTest, SaveAllAsksForTheFileOfANewListAndFailsWithoutOne) {
    const QString a = list_with("a.hpd", {"A"});
    prompts.answer_file(a);
    file_open_list(doc);
    const int fresh = alloc_fav_list(doc, QString());
    ASSERT_EQ(fresh, 2);
    doc.lists.edit_fav(fresh)->list_name = "New list";
    add_system(5, "Conventional", fresh, "Fresh");
    doc.settings.unsaved_changes = 1;

    // An empty file answer is a cancelled dialog. The save then fails as a whole and the unsaved
    // mark stays, even though list 1 has its file.
    prompts.answer_file("");
    EXPECT_FALSE(file_save_all(doc));
    EXPECT_EQ(prompts.messages().last(),
              "The favorites list \"New list\" has no file yet and was not saved.");
    EXPECT_EQ(doc.settings.unsaved_changes, 1);

    const QString path = tmp_path("lists/new.hpd");
    prompts.answer_file(path);
    EXPECT_TRUE(file_save_all(doc));
    EXPECT_TRUE(read_bytes(path).contains("\tFresh\t"));
    EXPECT_FALSE(read_bytes(a).contains("Fresh"));
    EXPECT_EQ(doc.lists.fav(fresh).path, path);
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
}

// Loose systems are those with list number 0. Save All writes list 1 to its own file, then puts
// the loose ones together into a new list with the file it asked for.
TEST_F(FileMenuTest, SaveAllWritesEveryListAndGivesLooseSystemsAFile) {
    const QString a = list_with("a.hpd", {"A"});
    prompts.answer_file(a);
    file_open_list(doc);
    add_system(5, "Conventional", 0, "Loose one");
    add_system(6, "Conventional", 0, "Loose two");
    set_record_field(tv(), "SYS-001", "Renamed", 4);
    doc.settings.unsaved_changes = 1;
    calls.clear();

    const QString loose = tmp_path("lists/loose.hpd");
    prompts.answer_file(loose);
    EXPECT_TRUE(file_save_all(doc));
    EXPECT_TRUE(read_bytes(a).contains("\tRenamed\t"));
    const QByteArray written = read_bytes(loose);
    EXPECT_TRUE(written.contains("\tLoose one\t"));
    EXPECT_TRUE(written.contains("\tLoose two\t"));
    EXPECT_FALSE(written.contains("Renamed"));
    // Field 23 of a system's record holds its list number. Both loose systems had none; the new
    // list took slot 2, the first free one.
    EXPECT_EQ(csv_field(get_record("SYS-005", tv()), 23), "2");
    EXPECT_EQ(doc.lists.fav(2).path, loose);
    // The new list is named after its file, without the extension.
    EXPECT_EQ(doc.lists.fav(2).list_name, "loose");
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
    // Systems moved to another list, so the browser tree is built again instead of only its
    // captions being shown anew.
    EXPECT_EQ(calls, (QStringList{"commit", "browser"}));

    // Cancelling the file for loose systems leaves them unsaved.
    add_system(7, "Conventional", 0, "Later");
    doc.settings.unsaved_changes = 1;
    prompts.answer_file("");
    EXPECT_FALSE(file_save_all(doc));
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
    // Still the stored form of "no list": a cancelled dialog must not assign the system to a list
    // that was never made.
    EXPECT_EQ(csv_field(get_record("SYS-007", tv()), 23), "000");
}

// Walks one document through Save with a file, Save As, Save As without an extension, and Save
// with no list selected. Each step starts from the path the step before gave the list.
TEST_F(FileMenuTest, SaveWritesTheSelectedListOrAsksForAFile) {
    const QString a = list_with("a.hpd", {"A"});
    prompts.answer_file(a);
    file_open_list(doc);
    set_record_field(tv(), "SYS-001", "Changed", 4);
    doc.settings.current_fav_list = 1;
    const size_t asked = prompts.shown.size();
    calls.clear();
    EXPECT_TRUE(file_save_list(doc));
    EXPECT_EQ(prompts.shown.size(), asked);  // the list has its file
    EXPECT_TRUE(read_bytes(a).contains("\tChanged\t"));
    // No system changed its list: the browser is not built again, its captions are shown anew.
    EXPECT_EQ(calls, (QStringList{"commit", "captions"}));

    // Save As: the list now lives in the new file.
    const QString copy = tmp_path("lists/copy.hpd");
    prompts.answer_file(copy);
    calls.clear();
    EXPECT_TRUE(file_save_list_as(doc));
    EXPECT_EQ(doc.lists.fav(1).path, copy);
    EXPECT_EQ(doc.lists.fav(1).file_name, "copy.hpd");
    EXPECT_EQ(calls, (QStringList{"commit", "captions"}));

    // A name typed without an extension is saved with the list's, beside its companion.
    prompts.answer_file(tmp_path("lists/home"));
    EXPECT_TRUE(file_save_list_as(doc));
    EXPECT_EQ(doc.lists.fav(1).path, tmp_path("lists/home.hpd"));
    EXPECT_TRUE(QFile::exists(tmp_path("lists/home.hpd")));
    EXPECT_TRUE(QFile::exists(tmp_path("lists/home.hpi")));
    EXPECT_FALSE(QFile::exists(tmp_path("lists/home")));

    // No list selected: the loose systems become a new list.
    add_system(4, "Conventional", 0, "Loose");
    doc.settings.current_fav_list = 0;
    const QString loose = tmp_path("lists/new.hpd");
    prompts.answer_file(loose);
    calls.clear();
    EXPECT_TRUE(file_save_list(doc));
    // List 1 is still open, so the loose system's new list is number 2. The file gets that system
    // alone, without list 1's "Changed".
    EXPECT_EQ(csv_field(get_record("SYS-004", tv()), 23), "2");
    EXPECT_FALSE(read_bytes(loose).contains("Changed"));
    EXPECT_EQ(calls, (QStringList{"commit", "browser"}));
}

// A list with systems left out must not be written back, since the file would lose what was never
// loaded. The mark for this is the entry's load gap, which all the save commands look at.
TEST_F(FileMenuTest, AListReadIncompleteIsNotSavedOverAnyFile) {
    // One free system number: the list's second system finds none.
    for (int s = 1; s < doc.settings.max_systems; ++s) add_system(s);
    const QString a = list_with("a.hpd", {"A", "B"});
    const QByteArray before = read_bytes(a);
    prompts.answer_file(a);
    file_open_list(doc);
    EXPECT_EQ(sink.panel.last(), "Load incomplete: 3 records not loaded.");
    EXPECT_EQ(sink.status.last(), "Load incomplete: 3 records not loaded.");
    // System A took the one free number. B was left out with its group and its frequency: 1
    // system, 3 records.
    EXPECT_EQ(doc.lists.load_gap(1).systems, 1);
    EXPECT_EQ(doc.lists.load_gap(1).records, 3);

    const QString why =
        "\"a.hpd\" was read incomplete: 1 system was not loaded; saving it would "
        "remove it from the file.";
    doc.settings.current_fav_list = 1;
    doc.settings.unsaved_changes = 1;
    EXPECT_FALSE(file_save_list(doc));
    EXPECT_EQ(prompts.messages().last(), why);
    // Save As says so before asking for a file.
    const size_t asked = prompts.shown.size();
    EXPECT_FALSE(file_save_list_as(doc));
    // Exactly one more prompt, the refusal itself; a file dialog before it would make two.
    ASSERT_EQ(prompts.shown.size(), asked + 1);
    EXPECT_EQ(prompts.messages().last(), why);
    EXPECT_FALSE(file_save_all(doc));
    EXPECT_EQ(read_bytes(a), before);
    EXPECT_EQ(doc.lists.fav(1).path, a);
    EXPECT_EQ(doc.lists.fav(1).file_name, "a.hpd");
    EXPECT_EQ(doc.settings.unsaved_changes, 1);

    // The mark goes with the list: read again whole, it saves.
    prompts.answer(MsgAnswer::Yes);
    file_close_list(doc);
    // The systems added at the start go as well, so this time there is room for both A and B.
    clear_tree(tv());
    prompts.answer_file(a);
    file_open_list(doc);
    EXPECT_EQ(sink.panel.last(), "Load Ok.");
    doc.settings.current_fav_list = 1;
    EXPECT_TRUE(file_save_list(doc));
    // Unchanged systems are written back byte for byte, which is why the file can be compared with
    // what it was before.
    EXPECT_EQ(read_bytes(a), before);
}

// The scanner's limit of systems, and one more in one list.
QStringList system_names(int count) {
    QStringList names;
    for (int s = 1; s <= count; ++s) names << QStringLiteral("S%1").arg(s);
    return names;
}

TEST_F(FileMenuTest, EveryWayToSaveRefusesAListReadIncomplete) {
    // One system more than the store takes, so exactly one stays out whatever the limit is.
    const QString big = list_with("big.hpd", system_names(doc.settings.max_systems + 1));
    const QByteArray before = read_bytes(big);
    prompts.answer_file(big);
    file_open_list(doc);
    ASSERT_EQ(doc.lists.load_gap(1).systems, 1);
    const QString why =
        "\"big.hpd\" was read incomplete: 1 system was not loaded; saving it would "
        "remove it from the file.";

    struct Case {
        const char* name;
        int selected;  // 0: nothing selected, right after the open
        std::function<bool(ListDocument)> save;
    };
    // With nothing selected there are no loose systems here, so Save means every system of the
    // store, and that includes the incomplete list.
    const std::vector<Case> cases{
        {"Save, list selected", 1, file_save_list},
        {"Save, nothing selected", 0, file_save_list},
        {"Save As, list selected", 1, file_save_list_as},
        {"Save As, nothing selected", 0, file_save_list_as},
        {"Save All", 0, file_save_all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.settings.current_fav_list = c.selected;
        // Set again for each case: the check after it is that a refused save does not clear the
        // mark.
        doc.settings.unsaved_changes = 1;
        const size_t shown = prompts.shown.size();
        EXPECT_FALSE(c.save(doc));
        // The refusal, before any file dialog.
        ASSERT_EQ(prompts.shown.size(), shown + 1);
        EXPECT_EQ(prompts.shown.back().kind, PromptRecord::Kind::Message);
        EXPECT_EQ(prompts.shown.back().text, why);
        EXPECT_EQ(read_bytes(big), before);
        EXPECT_EQ(doc.settings.unsaved_changes, 1);
    }
    // The writer itself refuses every system of the store onto the list's own file.
    EXPECT_FALSE(write_hpd_file(doc, big, tv(), {.list_no = 0}).ok);
    EXPECT_EQ(prompts.messages().last(), why);
    EXPECT_EQ(read_bytes(big), before);
}

// No list is selected and no system is loose, so Save gathers the systems of all open lists. The
// file chosen belongs to list 1, and writing there would mix list 2's system into it, hence the
// question.
TEST_F(FileMenuTest, EveryListOntoTheFileOfAnOpenListIsWrittenOnlyOnYes) {
    const QString a = list_with("a.hpd", {"A"});
    const QString b = list_with("b.hpd", {"B"});
    prompts.answer_file(a);
    file_open_list(doc);
    doc.lists.edit_fav(1)->list_name = "Alpha";
    // Opening made no settings file; one is written here so that both answers can be checked
    // against its bytes.
    ASSERT_TRUE(write_hpi_file(doc.lists.fav(1), a));
    prompts.answer_file(b);
    file_open_list(doc);
    const QByteArray a_bytes = read_bytes(a);
    const QByteArray a_settings = read_bytes(hpi_path(a));
    doc.settings.current_fav_list = 0;
    doc.settings.unsaved_changes = 1;

    // The command asks twice: first for the file, then whether to go on. The answers are queued in
    // that order.
    prompts.answer_file(a);
    prompts.answer(MsgAnswer::No);
    EXPECT_FALSE(file_save_list(doc));
    EXPECT_EQ(prompts.shown.back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompts.messages().last(),
              "The file \"" + a +
                  "\" is the file of the open list \"Alpha\". Saved there, it will hold the "
                  "systems of every open list.\rContinue?");
    EXPECT_EQ(read_bytes(a), a_bytes);
    EXPECT_EQ(read_bytes(hpi_path(a)), a_settings);
    EXPECT_EQ(doc.settings.unsaved_changes, 1);

    prompts.answer_file(a);
    prompts.answer(MsgAnswer::Yes);
    EXPECT_TRUE(file_save_list(doc));
    EXPECT_TRUE(read_bytes(a).contains("\tA\t"));
    EXPECT_TRUE(read_bytes(a).contains("\tB\t"));
    // The file is still list 1's: its settings stay that list's.
    EXPECT_EQ(read_bytes(hpi_path(a)), a_settings);
    // No queued answer is left over, so each question expected was really asked.
    EXPECT_EQ(prompts.pending(), 0u);
}

// With one list open, "every system" and "the systems of list 1" are the same. Choosing that
// list's file then has to act as its ordinary save, which also keeps its leading records and
// writes its settings.
TEST_F(FileMenuTest, EverySystemOntoTheFileOfTheOneListHoldingThemSavesThatList) {
    const QString a = list_with("a.hpd", {"A", "B"});
    QByteArray bytes = read_bytes(a);
    // A record ahead of the first system belongs to the file and not to any system, so a save that
    // wrote just the systems would drop it.
    bytes.insert(bytes.indexOf("Conventional"), "AreaState\t\t5\r\n");
    write_bytes(a, bytes);
    prompts.answer_file(a);
    file_open_list(doc);
    doc.lists.edit_fav(1)->list_name = "Alpha";
    doc.lists.edit_fav(1)->quick_key = "3";
    doc.settings.current_fav_list = 0;
    doc.settings.unsaved_changes = 1;

    prompts.answer_file(a);
    EXPECT_TRUE(file_save_list(doc));
    EXPECT_EQ(prompts.messages(), QStringList{});  // no question: it is that list's own save
    EXPECT_EQ(read_bytes(a), bytes);               // its records before the first system kept
    const QStringList settings = QString::fromLatin1(read_bytes(hpi_path(a))).split("\r\n");
    EXPECT_EQ(settings.value(1 + 2), "Alpha");
    EXPECT_EQ(settings.value(1 + 6), "3");
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
}

TEST_F(FileMenuTest, AListChangedOnDiskSinceItWasReadIsOverwrittenOnlyOnYes) {
    const QString a = list_with("a.hpd", {"Ours"});
    prompts.answer_file(a);
    file_open_list(doc);
    doc.settings.current_fav_list = 1;
    // Another session of the program saves the same list, of the same size, in the same
    // second.
    QByteArray theirs = read_bytes(a);
    // "Theirs" is two characters longer than "Ours"; "On" and, below, "Of" are each one shorter
    // than "Off", so the size comes out the same.
    theirs.replace("\tOurs\t", "\tTheirs\t").replace("\tOff\t154430000", "\tOn\t154430000");
    theirs.replace("Conventional\t\t\tTheirs\tOff", "Conventional\t\t\tTheirs\tOf");
    ASSERT_EQ(theirs.size(), read_bytes(a).size());
    const QDateTime when = QFileInfo(a).lastModified();
    ASSERT_TRUE(write_file_bytes(FileKind::Kept, a, theirs));
    {
        // Puts the old modification time back, so that neither size nor time gives the change
        // away. The block closes the file before the saves begin.
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    struct Case {
        const char* name;
        std::function<bool(ListDocument)> save;
    };
    // Save All has to ask again after Save was refused: a No must not make the file on disk count
    // as the one last seen.
    for (const Case& c : {Case{"Save", file_save_list}, Case{"Save All", file_save_all}}) {
        SCOPED_TRACE(c.name);
        set_record_field(tv(), "SYS-001", "Ours2", 4);
        doc.settings.unsaved_changes = 1;
        prompts.answer(MsgAnswer::No);
        EXPECT_FALSE(c.save(doc));
        EXPECT_EQ(prompts.shown.back().buttons, MsgButtons::YesNo);
        EXPECT_EQ(prompts.messages().last(),
                  "The file \"" + a +
                      "\" was changed on disk since it was opened or saved here.\r"
                      "Overwrite it?");
        EXPECT_EQ(read_bytes(a), theirs);
        EXPECT_EQ(doc.settings.unsaved_changes, 1);
    }

    prompts.answer(MsgAnswer::Yes);
    EXPECT_TRUE(file_save_list(doc));
    EXPECT_TRUE(read_bytes(a).contains("\tOurs2\t"));
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
    // Its own save is what it saw last: the next save asks nothing.
    const size_t shown = prompts.shown.size();
    set_record_field(tv(), "SYS-001", "Ours3", 4);
    EXPECT_TRUE(file_save_list(doc));
    EXPECT_EQ(prompts.shown.size(), shown);
    EXPECT_TRUE(read_bytes(a).contains("\tOurs3\t"));
}

// The folder is there before the save begins, so the failure comes before the list file is
// replaced. The list keeps its old bytes and the change stays unsaved.
TEST_F(FileMenuTest, ASaveWhoseSettingsFileCannotBeWrittenIsNotDone) {
    const QString a = list_with("a.hpd", {"A"});
    prompts.answer_file(a);
    file_open_list(doc);
    doc.settings.current_fav_list = 1;
    const QByteArray before = read_bytes(a);
    // A folder in the settings file's place cannot be replaced, by any user.
    ASSERT_TRUE(QDir().mkpath(hpi_path(a)));
    set_record_field(tv(), "SYS-001", "Changed", 4);
    doc.settings.unsaved_changes = 1;
    EXPECT_FALSE(file_save_list(doc));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("There was an error saving this file: "))
        << prompts.messages()[0].toStdString();
    EXPECT_NE(sink.status.value(sink.status.size() - 1), "Done Saving.");
    EXPECT_EQ(read_bytes(a), before);
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
}

TEST_F(FileMenuTest, CloseSystemAndCloseAll) {
    prompts.answer_file(list_with("a.hpd", {"A", "B"}));
    file_open_list(doc);
    doc.settings.current_system = 2;
    // Cleared first, so that the 1 found after closing the system comes from that close: the list
    // now differs from its file.
    doc.settings.unsaved_changes = 0;
    // Cancel leaves both systems in place, as the root count shows.
    prompts.answer(MsgAnswer::Cancel);
    file_close_system(doc);
    EXPECT_EQ(tv().roots().size(), 2u);
    prompts.answer(MsgAnswer::Yes);
    file_close_system(doc);
    EXPECT_FALSE(tv().contains("SYS-002"));
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
    EXPECT_EQ(prompts.shown.back().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages().last(),
              "This will delete the selected System from the browser.\r"
              "If not saved, data is lost!\rContinue?");

    calls.clear();
    prompts.answer(MsgAnswer::No);
    file_close_all(doc);
    // On No the pending edits are committed and nothing else happens; init_all is not called.
    EXPECT_EQ(calls, QStringList{"commit"});
    EXPECT_EQ(prompts.messages().last(),
              "This will delete all existing data.\rIf not saved, data is lost!\r"
              "Continue without saving?");
    prompts.answer(MsgAnswer::Yes);
    file_close_all(doc);
    EXPECT_TRUE(tv().empty());
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
    // Nothing unsaved: no question.
    const size_t shown = prompts.shown.size();
    file_close_all(doc);
    EXPECT_EQ(prompts.shown.size(), shown);
}

// Opens an index of lists. Of its five F-lines two are taken: a name leading out of the folder, an
// absolute path and a line with another record name are passed over and use up no slot.
TEST_F(FileMenuTest, ConfigIndexOpensTheListsItNames) {
    list_with("f_000001.hpd", {"One"});
    list_with("f_000002.hpd", {"Two"});
    QByteArray cfg = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    QByteArray keys;
    // Ten startup keys with the first on, then a hundred quick keys with the first two off. As
    // digits these read 1 and nine 0s, then 00 and ninety-eight 1s.
    for (int i = 0; i < 10; ++i) keys += i == 0 ? "On\t" : "Off\t";
    for (int i = 0; i < 100; ++i) keys += i < 2 ? "Off\t" : "On\t";
    cfg += "F-List\tFirst, list\tf_000001.hpd\tOn\tOff\t5\t12\t" + keys + "\r\n";
    cfg += "F-List\tOutside\t../f_000002.hpd\tOn\tOn\t1\t1\t\r\n";
    // This path names a file that exists, so the line is passed over for being absolute and not
    // because the file is missing.
    cfg +=
        "F-List\tAbsolute\t" + tmp_path("lists/f_000002.hpd").toLatin1() + "\tOn\tOn\t1\t1\t\r\n";
    cfg += "F-1ist\tNot ours\tf_000002.hpd\tOn\tOn\t1\t1\t\r\n";
    cfg += "F-List\tSecond\tf_000002.hpd\tOff\tOn\tOff\tOff\t\r\n";
    const QString path = tmp_path("lists/f_list.cfg");
    write_bytes(path, cfg);
    prompts.answer_file(path);
    file_open_config(doc);
    EXPECT_EQ(prompts.shown[0].file.filters.value(0).second, "*.cfg");
    const ListTables& t = doc.lists;
    EXPECT_EQ(t.fav(1).list_name, "First, list");  // index lines split at TAB only
    EXPECT_EQ(t.fav(1).path, tmp_path("lists/f_000001.hpd"));
    // In an index line location comes before monitor: "On", "Off" means location on, monitor off.
    // In the settings file monitor comes first.
    EXPECT_EQ(t.fav(1).monitor, false);
    EXPECT_EQ(t.fav(1).location, true);
    EXPECT_EQ(t.fav(1).quick_key, "5");
    EXPECT_EQ(t.fav(1).number_tag, "12");
    EXPECT_EQ(t.fav(1).startup_keys.to_digits(), "1000000000");
    EXPECT_EQ(t.fav(1).quick_keys.to_digits(), "00" + QString(98, u'1'));
    EXPECT_EQ(t.fav(2).list_name, "Second");
    EXPECT_EQ(t.fav(2).monitor, true);
    EXPECT_EQ(t.fav(2).location, false);
    // Slot 3 stays free, so the lines passed over left no entry behind.
    EXPECT_FALSE(t.list_in_use(3));
    EXPECT_EQ(tv().roots().size(), 2u);
    EXPECT_EQ(calls.last(), "browser");
}

TEST_F(FileMenuTest, AFailedSaveIsToldOnceNamingTheListAndWhatTheDiskHolds) {
    const QString a = list_with("a.hpd", {"A"});
    const QString b = list_with("b.hpd", {"B"});
    open_lists({a, b});
    doc.lists.edit_fav(1)->list_name = "Alpha";
    doc.lists.edit_fav(2)->list_name = "Beta";
    const QByteArray a_before = read_bytes(a);
    const QByteArray b_before = read_bytes(b);
    // Builds the message expected for one list. It names both files, since a save writes the list
    // and its settings as a pair.
    const auto not_saved = [](const QString& list, const QString& path) {
        return "There was an error saving this file: 2 / File too large\rFile: \"" + path +
               "\"\rThe favorites list \"" + list + "\" was not saved: \"" + path +
               "\" is as it was; \"" + hpi_path(path) + "\" was not written.";
    };
    struct Case {
        const char* name;
        std::function<bool(ListDocument)> save;
        QString told;
    };
    // Save All goes on to the second list after the first failed and tells both failures in one
    // message, parted by an empty line.
    const Case cases[] = {
        {"Save", file_save_list, not_saved("Alpha", a)},
        {"Save All", file_save_all, not_saved("Alpha", a) + "\r\r" + not_saved("Beta", b)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.settings.current_fav_list = 1;
        prompts.clear();
        // Declared outside the block because the size limit ends with the block; the result is
        // still needed once files can be written normally again.
        bool saved = true;
        {
            // Every file stops growing before its end, as on a full disk.
            FileSizeLimit full(100);
            saved = c.save(doc);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(prompts.messages(), QStringList{c.told});
        EXPECT_EQ(read_bytes(a), a_before);
        EXPECT_EQ(read_bytes(b), b_before);
        // The settings file did not exist before, and a failed save must not leave a part of one
        // behind.
        EXPECT_FALSE(QFile::exists(hpi_path(a)));
    }
}

// block_the_settings is a plain function and can capture nothing, so the test hands it the path
// through this variable before setting the watch.
QString settings_in_the_way;

// Puts a folder in the settings file's place once the list took its own.
void block_the_settings(qsizetype placed) {
    // At a count of 1 the list file is in place and the settings file is not yet, which is the
    // moment this test needs. Other counts do nothing.
    if (placed == 1) QDir().mkpath(settings_in_the_way + "/in the way");
}

// Unlike a folder that is there from the start, this one appears after the list was replaced. The
// list's data is on disk by then, so the save counts as done and the unsaved mark is cleared, with
// one message about the settings.
TEST_F(FileMenuTest, ASaveWhoseSettingsCannotTakeTheirPlaceAfterTheListSaysTheListIsSaved) {
    const QString a = list_with("a.hpd", {"A"});
    prompts.answer_file(a);
    file_open_list(doc);
    doc.settings.current_fav_list = 1;
    doc.lists.edit_fav(1)->list_name = "Alpha";
    set_record_field(tv(), "SYS-001", "Changed", 4);
    doc.settings.unsaved_changes = 1;
    settings_in_the_way = hpi_path(a);
    set_kept_files_watch(block_the_settings);
    const bool saved = file_save_list(doc);
    // Removed before the checks, so that no later save in this process runs into it.
    set_kept_files_watch(nullptr);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(read_bytes(a).contains("\tChanged\t"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0], "The favorites list \"Alpha\" was saved to \"" + a +
                                         "\", but its settings file \"" + hpi_path(a) +
                                         "\" could not be put in place: Is a directory\rThe "
                                         "settings file holds the settings of the save before.");
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
    // Nothing staged is left beside them.
    EXPECT_EQ(QDir(tmp_path("lists")).entryList(QDir::Files), (QStringList{"a.hpd"}));
}

TEST_F(FileMenuTest, SaveAndSaveAllAskBeforeWritingWhereALinkLeadsNow) {
    // A list opened through a folder link, and a second list whose settings file another
    // program replaced with a link to a third file.
    const QString folder_a = tmp_path("lists/a");
    const QString folder_b = tmp_path("lists/b");
    QDir().mkpath(folder_a);
    QDir().mkpath(folder_b);
    const QString in_a = list_with("a/list.hpd", {"A"});
    write_bytes(folder_b + "/list.hpd", "the other folder's list\r\n");
    const QString current = tmp_path("lists/current");
    ASSERT_TRUE(QFile::link(folder_a, current));
    const QString second = list_with("second.hpd", {"S"});
    const QString third = tmp_path("lists/third.txt");
    write_bytes(third, "a file of its own\r\n");
    open_lists({current + "/list.hpd", second});
    // Removes the link, not the folder it leads to. The path the list was opened by now reaches
    // the file of the same name in folder b.
    QFile::remove(current);
    ASSERT_TRUE(QFile::link(folder_b, current));
    ASSERT_TRUE(QFile::link(third, hpi_path(second)));
    const QString moved = "The file \"" + current + "/list.hpd\" now leads to \"" + folder_b +
                          "/list.hpd\", not to \"" + in_a +
                          "\", the file opened or saved here: a folder link on the way was "
                          "changed.\rSave the list to \"" +
                          folder_b + "/list.hpd\"?";
    const QString linked = "The file \"" + hpi_path(second) + "\" is now a link to \"" + third +
                           "\", not the file opened or saved here.\rReplace the link with the "
                           "list's settings? \"" +
                           third + "\" stays as it is.";
    struct Case {
        const char* name;
        std::function<bool(ListDocument)> save;
        int list;
        QStringList asked;
    };
    // Save asks about the selected list alone. Save All asks about both, and a No for the first
    // does not keep it from asking about the second.
    const Case cases[] = {
        {"Save", file_save_list, 1, {moved}},
        {"Save of the second list", file_save_list, 2, {linked}},
        {"Save All", file_save_all, 1, {moved, linked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.settings.current_fav_list = c.list;
        prompts.clear();
        // Two answers are queued for every case because Save All needs two; Save uses one.
        prompts.answer(MsgAnswer::No);
        prompts.answer(MsgAnswer::No);
        EXPECT_FALSE(c.save(doc));
        EXPECT_EQ(prompts.messages(), c.asked);
        // After a No neither the other folder's list nor the file behind the settings link may
        // have been written through the links.
        EXPECT_EQ(read_bytes(folder_b + "/list.hpd"), "the other folder's list\r\n");
        EXPECT_EQ(read_bytes(third), "a file of its own\r\n");
    }
}

}  // namespace
