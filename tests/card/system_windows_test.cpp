// The system saver and the system remover over a store read from a small list file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "card/card_locator.h"
#include "card/store_systems.h"
#include "card_ui/frm_system_saver.h"
#include "card_ui/frm_system_selector.h"
#include "card_ui/install_card.h"
#include "core/csv_fields.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "shell/windows.h"
#include "store/node_keys.h"

namespace {

class SystemWindowsTest : public PatrolTest {
  protected:
    void SetUp() override {
        PatrolTest::SetUp();
        list = open_list("card/systems.hpd", "Systems");
        list_settings().unsaved_changes = 0;
        // The lambda reads the member when it is called, so a test could move the time by
        // assigning now. It captures this, which is why TearDown must drop it.
        sessions->card.clock = [this] { return now; };
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that nothing can call a lambda holding a
        // pointer to a fixture that is going away.
        sessions->card.clock = nullptr;
        PatrolTest::TearDown();
    }

    // The system keys of the store, in order.
    static QStringList system_keys() {
        QStringList keys;
        for (const StoreSystemRow& r : store_system_rows(store().tv_data)) keys << r.key;
        return keys;
    }
    static QStringList column(QTreeWidget* view, int c) {
        QStringList out;
        for (int i = 0; i < view->topLevelItemCount(); ++i) out << view->topLevelItem(i)->text(c);
        return out;
    }
    // Matches the whole name in column 1, so "Fire" does not tick "Fire?" or "Co. Fire". A name
    // that is not listed ticks nothing and raises no failure here.
    static void tick(QTreeWidget* view, const QString& name) {
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            if (view->topLevelItem(i)->text(1) == name)
                view->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    // One "key=text" entry per node in the order of the walk. Comparing two snapshots finds nodes
    // added, removed, renamed or reordered, but not changes to other data of a node.
    static QStringList store_snapshot() {
        QStringList out;
        store().tv_data.for_each([&](const TreeNode* n) { out << n->key + '=' + n->text; });
        return out;
    }

    int list = 0;
    // Six in the morning is a quarter of the day, 0.25 * 100000 = 25000, which gives the stamp
    // 12122026_25000 expected in the folder names below.
    QDateTime now{QDate(2026, 12, 12), QTime(6, 0)};
};

TEST_F(SystemWindowsTest, InstallRegistersBothWindows) {
    install_card(card_sessions_of(*sessions), sessions->card_windows);
    EXPECT_TRUE(window_registered("frm_system_saver"));
    EXPECT_TRUE(window_registered("frm_system_selector"));
}

// The sessions given to install_card name the open window: an opening makes a new one, a child
// of the main window, in place of the one open, and unloading closes it.
TEST_F(SystemWindowsTest, TheSessionsNameTheOpenWindow) {
    // Registration has to come first, because show_window finds the window by its registered name.
    install_card(card_sessions_of(*sessions), sessions->card_windows);
    EXPECT_EQ(sessions->card_windows.saver, nullptr);
    ASSERT_TRUE(show_window("frm_system_saver", false));
    // A QPointer turns null when its object is destroyed, so the check after the second opening
    // proves that the first window is gone and not merely hidden.
    const QPointer<frm_system_saver> first = sessions->card_windows.saver.data();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parent(), main);
    // It lists the systems of the list session it was given.
    QStringList shown = column(first->ListView1, 3);
    QStringList keys = system_keys();
    // Both lists are sorted because only the set of keys matters here. The check for emptiness
    // keeps two empty lists from passing as equal.
    shown.sort();
    keys.sort();
    EXPECT_FALSE(keys.isEmpty());
    EXPECT_EQ(shown, keys);
    ASSERT_TRUE(show_window("frm_system_saver", false));
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(sessions->card_windows.saver, nullptr);
    EXPECT_TRUE(sessions->card_windows.saver->isVisible());
    EXPECT_EQ(sessions->card_windows.selector, nullptr);
    unload_window("frm_system_saver");
    EXPECT_EQ(sessions->card_windows.saver, nullptr);
}

// The date is written month, day, year. One hundred-thousandth of a day is 864 ms, so 432 ms is
// exactly 0.5, 1296 ms is 1.5 and 2160 ms is 2.5. Exact halves go to the even neighbour, and one
// millisecond more, 2161 ms, tips over to 3. The last millisecond of the day rounds up to 100000,
// so the number can have six digits and the date does not move on.
TEST(RunStampTest, DateThenRoundedHundredThousandthsOfTheDay) {
    const struct {
        QDate date;
        QTime time;
        const char* stamp;
    } cases[] = {
        {QDate(2026, 12, 12), QTime(6, 0), "12122026_25000"},
        {QDate(2026, 1, 2), QTime(0, 0), "01022026_0"},
        {QDate(2026, 1, 2), QTime(0, 0, 0, 432), "01022026_0"},  // 0.5 goes to 0
        {QDate(2026, 1, 2), QTime(0, 0, 1, 296), "01022026_2"},  // 1.5 goes to 2
        {QDate(2026, 1, 2), QTime(0, 0, 2, 160), "01022026_2"},  // 2.5 goes to 2
        {QDate(2026, 1, 2), QTime(0, 0, 2, 161), "01022026_3"},
        {QDate(2026, 1, 2), QTime(23, 59, 59, 999), "01022026_100000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run_stamp(QDateTime(c.date, c.time)), QString::fromLatin1(c.stamp)) << c.stamp;
}

// Characters such as "?" and "/" are dropped, while a dot becomes an underscore: "a/../b" loses
// two slashes and turns two dots into "__". When nothing is left of the name, the number from the
// system's key stands in for it.
TEST(SavedFileNameTest, NamesMadeFitForFiles) {
    EXPECT_EQ(saved_system_file_name("Fire", "SYS-001"), "Fire.hpd");
    EXPECT_EQ(saved_system_file_name("Fire?", "SYS-001"), "Fire.hpd");
    EXPECT_EQ(saved_system_file_name("Co. Fire", "SYS-001"), "Co_ Fire.hpd");
    EXPECT_EQ(saved_system_file_name("???", "SYS-002"), "System_002.hpd");
    EXPECT_EQ(saved_system_file_name("", "SYS-014"), "System_014.hpd");
    EXPECT_EQ(saved_system_file_name("a/../b", "SYS-001"), "a__b.hpd");
    // No longer than one file name may be.
    EXPECT_EQ(saved_system_file_name(QString(300, u'a'), "SYS-001"), QString(251, u'a') + ".hpd");
}

// --- the saver ---

TEST_F(SystemWindowsTest, SaverListsEverySystemWithTypeAndHiddenKey) {
    // This option supplies the base folder that the saver shows when it is built, so it must be
    // set before the window is constructed.
    list_settings().options[2] = tmp_path("base");
    frm_system_saver w(sessions->list, sessions->card);
    EXPECT_EQ(w.windowTitle(), "System Super Saver:");
    EXPECT_EQ(column(w.ListView1, 1), QStringList({"Fire", "Co. Fire", "Fire?", "???"}));
    EXPECT_EQ(column(w.ListView1, 2),
              QStringList({"Conventional", "Motorola", "Conventional", "Conventional"}));
    EXPECT_EQ(column(w.ListView1, 3), system_keys());
    EXPECT_TRUE(w.ListView1->isColumnHidden(3));
    EXPECT_EQ(w.Label6[0]->text(), tmp_path("base"));
}

TEST_F(SystemWindowsTest, SaverWritesEachTickedSystemIntoOneRunFolder) {
    list_settings().options[2] = tmp_path("base");
    // The saver must leave the open list as it was, so the paths of entry 0 and the whole store
    // are recorded first and compared after the run.
    const QString entry0_path = list_tables().fav(0).path;
    const QString entry0_card = list_tables().fav(0).card_path;
    const QStringList before = store_snapshot();
    frm_system_saver w(sessions->list, sessions->card);
    w.show();
    // Index 0 ticks every row and index 1 clears them again.
    w.Command3_Click(0);
    w.Command1_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();

    const QDir run(tmp_path("base/Saved12122026_25000"));
    ASSERT_TRUE(run.exists());
    const QString unnamed = saved_system_file_name("???", system_keys()[3]);
    // "Fire" and "Fire?" both reduce to Fire.hpd, so the later one gets an underscore and neither
    // overwrites the other.
    EXPECT_EQ(run.entryList(QDir::Files, QDir::Name),
              QStringList({"Co_ Fire.hpd", "Fire.hpd", "Fire_.hpd", unnamed}));
    const QByteArray fire = read_bytes(run.filePath("Fire.hpd"));
    // The tabs on both sides demand a whole field. A search for the bare word would also succeed
    // on "Co. Fire" or "Fire?".
    EXPECT_TRUE(fire.contains("\tFire\t"));
    EXPECT_FALSE(fire.contains("Co. Fire"));
    EXPECT_TRUE(read_bytes(run.filePath("Fire_.hpd")).contains("\tFire?\t"));
    const QByteArray trunk = read_bytes(run.filePath("Co_ Fire.hpd"));
    EXPECT_TRUE(trunk.contains("North Tower") && trunk.contains("PD Main"));
    EXPECT_TRUE(read_bytes(run.filePath(unnamed)).contains("Water Main"));

    EXPECT_EQ(store_snapshot(), before);
    EXPECT_EQ(list_tables().fav(0).path, entry0_path);
    EXPECT_EQ(list_tables().fav(0).card_path, entry0_card);
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

// The pinned clock sends both runs to the same folder. The second run finds Fire.hpd taken and
// writes Fire_.hpd, by the same rule that parts two like names within one run.
TEST_F(SystemWindowsTest, SecondRunInTheSameStampKeepsTheFirstRunsFiles) {
    list_settings().options[2] = tmp_path("base");
    for (int run = 0; run < 2; ++run) {
        frm_system_saver w(sessions->list, sessions->card);
        tick(w.ListView1, "Fire");
        w.Command1_Click();
    }
    EXPECT_EQ(QDir(tmp_path("base/Saved12122026_25000")).entryList(QDir::Files, QDir::Name),
              QStringList({"Fire.hpd", "Fire_.hpd"}));
}

TEST_F(SystemWindowsTest, SaverBaseFolderChoices) {
    list_settings().options[2] = QString();
    frm_system_saver w(sessions->list, sessions->card);
    prompts.answer_folder(tmp_path("chosen"));
    w.Command5_Click(0);
    EXPECT_EQ(w.Label6[0]->text(), tmp_path("chosen"));
    // An empty answer stands for a dialog closed without a choice. The label then goes to the data
    // folder and does not keep the earlier choice.
    prompts.answer_folder(QString());
    w.Command5_Click(0);
    EXPECT_EQ(w.Label6[0]->text(), list_settings().data_folder);
    EXPECT_EQ(prompts.shown.back().text, "Choose a folder:");

    // An empty base folder saves below the data folder, never at the file system's root.
    w.Label6[0]->clear();
    tick(w.ListView1, "Fire");
    w.Command1_Click();
    EXPECT_TRUE(QFile::exists(list_settings().data_folder + "/Saved12122026_25000/Fire.hpd"));
}

TEST_F(SystemWindowsTest, SaverBadInput) {
    // Nothing ticked.
    {
        frm_system_saver w(sessions->list, sessions->card);
        w.Command1_Click();
        EXPECT_EQ(prompts.messages(), QStringList({"Please select one or more systems."}));
        EXPECT_TRUE(w.Command1->isEnabled());
    }
    // A base folder that cannot hold folders: the writer names each system's failure.
    prompts.clear();
    // An ordinary file sits where the base folder should be, so no run folder can be created below
    // it.
    write_bytes(tmp_path("plainfile"), "x");
    list_settings().options[2] = tmp_path("plainfile");
    {
        frm_system_saver w(sessions->list, sessions->card);
        tick(w.ListView1, "Fire");
        tick(w.ListView1, "Co. Fire");
        w.Command1_Click();
        // Two ticked systems give two messages, so the first failure does not end the run.
        ASSERT_EQ(prompts.messages().size(), 2);
        for (const QString& m : prompts.messages())
            EXPECT_TRUE(m.startsWith("There was an error saving this file: ")) << m.toStdString();
    }
    EXPECT_EQ(read_bytes(tmp_path("plainfile")), "x");
    // An empty store lists nothing.
    prompts.clear();
    store().tv_data.clear();
    frm_system_saver w(sessions->list, sessions->card);
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    // Selecting all in an empty list ticks nothing, so the save ends in the same refusal as
    // before.
    w.Command3_Click(0);
    w.Command1_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"Please select one or more systems."}));
}

TEST_F(SystemWindowsTest, EverySortingClickReversesTheOneDirection) {
    frm_system_saver w(sessions->list, sessions->card);
    w.ListView1_ColumnClick(0);  // "#" does not sort
    EXPECT_EQ(column(w.ListView1, 1), QStringList({"Fire", "Co. Fire", "Fire?", "???"}));
    // The ignored click on column 0 did not use up a turn: the first real sort is ascending, with
    // "?" before the letters and "Fire" before the longer "Fire?".
    w.ListView1_ColumnClick(1);
    EXPECT_EQ(column(w.ListView1, 1), QStringList({"???", "Co. Fire", "Fire", "Fire?"}));
    w.ListView1_ColumnClick(1);
    EXPECT_EQ(column(w.ListView1, 1), QStringList({"Fire?", "Fire", "Co. Fire", "???"}));
    // The third sorting click is ascending again, although it falls on another column.
    w.ListView1_ColumnClick(2);
    EXPECT_EQ(w.sort_order(), Qt::AscendingOrder);
    // Three systems share the type "Conventional", so only the two ends are checked and the order
    // among equals stays open.
    EXPECT_EQ(column(w.ListView1, 2).first(), "Conventional");
    EXPECT_EQ(column(w.ListView1, 2).last(), "Motorola");
    w.Command3_Click(0);
    w.Command3_Click(1);
    EXPECT_EQ(count_checked_listitems(w.ListView1), 0);
}

// --- the remover ---

TEST_F(SystemWindowsTest, RemoverShowsTheFirstNamedDepartment) {
    frm_system_selector w(sessions->list);
    EXPECT_EQ(w.windowTitle(), "System Selector:");
    EXPECT_EQ(column(w.ListView1, 1), QStringList({"Fire", "Co. Fire", "Fire?", "???"}));
    // Co. Fire: a site, then a department without a name, then "Police".
    EXPECT_EQ(column(w.ListView1, 2), QStringList({"Dispatch", "Police", "", "Water"}));
    EXPECT_EQ(column(w.ListView1, 3).at(1), "Motorola");
    EXPECT_TRUE(w.ListView1->isColumnHidden(4));
    w.ListView1_ColumnClick(2);
    EXPECT_EQ(column(w.ListView1, 2), QStringList({"", "Dispatch", "Police", "Water"}));
}

TEST_F(SystemWindowsTest, RemovingASystemTakesEverythingOfIt) {
    int rebuilds = 0, resets = 0;
    // The original hook is kept and called from the counting one, so the browser is still really
    // rebuilt when the window closes.
    auto rebuild = store().hooks.create_browser_tree;
    store().hooks.create_browser_tree = [&](const QString& mode) {
        ++rebuilds;
        rebuild(mode);
    };
    store().hooks.goto_def = [&] { ++resets; };
    const QString key = system_keys().at(1);
    // The number within the key picks the row in the system table and forms the names of the
    // temporary group files.
    const int sys = key_number(key, 5, 3);
    QStringList below;
    // The keys of all nodes under this system are gathered now, because once it is removed its
    // descendants can no longer be traced to their root.
    store().tv_data.for_each([&](const TreeNode* n) {
        if (n->key != key && store().tv_data.root_of(const_cast<TreeNode*>(n))->key == key)
            below << n->key;
    });
    ASSERT_GE(below.size(), 4);  // site, its frequency, two departments and their channels
    QStringList tmp_files;
    for (int g = 0; g <= list_settings().max_groups; ++g) {
        const QString f = QDir(list_settings().temp_folder).filePath(group_file_name(sys, g));
        if (QFile::exists(f)) tmp_files << f;
    }
    // Without at least one existing file the later check that they are gone would pass without
    // testing anything.
    ASSERT_FALSE(tmp_files.isEmpty());

    frm_system_selector w(sessions->list);
    w.show();
    tick(w.ListView1, "Co. Fire");
    prompts.answer(MsgAnswer::Yes);
    w.Command1_Click();
    EXPECT_EQ(prompts.messages(),
              QStringList({"Warning: data from selected systems will be lost. Continue?"}));
    EXPECT_TRUE(w.systems_removed);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(column(w.ListView1, 1), QStringList({"Fire", "Fire?", "???"}));
    EXPECT_FALSE(store().tv_data.contains(key));
    for (const QString& k : below) EXPECT_FALSE(store().tv_data.contains(k)) << k.toStdString();
    for (const QString& f : tmp_files) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    EXPECT_FALSE(store().system_table.row(sys).in_use);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    // Removal leaves the browser tree alone. The rebuild waits for the window to close, so several
    // removals in a row cost one rebuild.
    EXPECT_EQ(rebuilds, 0);

    // The close box rebuilds the browser as "Close" does, once.
    w.close();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(resets, 1);
    // Ending the dialog a second time must not run the closing work again.
    w.done(0);
    EXPECT_EQ(rebuilds, 1);
}

// Covers a click with nothing ticked and a "No" to the warning. Since systems_removed stays false
// in both cases, closing the window skips the rebuild.
TEST_F(SystemWindowsTest, RemoverRefusalsChangeNothing) {
    int rebuilds = 0;
    store().hooks.create_browser_tree = [&](const QString&) { ++rebuilds; };
    const QStringList before = store_snapshot();
    frm_system_selector w(sessions->list);
    w.Command1_Click();
    EXPECT_EQ(prompts.messages(), QStringList({"Please select one or more systems"}));
    w.Command3_Click(0);
    prompts.answer(MsgAnswer::No);
    w.Command1_Click();
    EXPECT_FALSE(w.systems_removed);
    EXPECT_EQ(store_snapshot(), before);
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    w.Command2_Click();
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(SystemWindowsTest, SelectAllAndRemoveEmptiesTheStore) {
    frm_system_selector w(sessions->list);
    w.Command3_Click(0);
    prompts.answer(MsgAnswer::Yes);
    w.Command1_Click();
    EXPECT_TRUE(system_keys().isEmpty());
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    // Closing after a removal rebuilds the browser, here from a store with no systems left, and
    // that has to work too.
    w.Command2_Click();
}

}  // namespace
