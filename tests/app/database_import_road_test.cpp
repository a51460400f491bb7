// Import System(s) from Database in the running program, as a user on this desktop meets it:
// without a database the window says where it looked and what to copy there; with one, the
// systems imported are counted in a message and shown in the browser's open branch.

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include "app_fixture.h"
#include "card_ui/system_importer_window.h"
#include "store/node_keys.h"
#include "support/test_sessions_shell.h"

namespace {

class DatabaseImportRoadTest : public AppTest {
  protected:
    // The window as the Import menu opens it, once its state list has loaded.
    frm_system_importer* open_importer() {
        EXPECT_TRUE(run_command(QStringLiteral("mnu_ex_csv"),
                                QStringLiteral("Import System(s) from Database")));
        auto* w = window->findChild<frm_system_importer*>();
        if (!w) return nullptr;
        run_events_until([&] { return !w->Timer1->isActive(); }, 5000);
        return w;
    }
};

TEST_F(DatabaseImportRoadTest, WithoutADatabaseTheWindowSaysWhereItLookedAndWhatToCopyThere) {
    frm_system_importer* w = open_importer();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(prompts.messages().size(), 1);
    const QString said = prompts.messages()[0];
    EXPECT_TRUE(said.startsWith("No database was found in " + shell().sentinel_db_folder + "\n"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("BCDx36HP/HPDB on the scanner's card")) << said.toStdString();
    EXPECT_TRUE(said.contains("Browse")) << said.toStdString();
    EXPECT_FALSE(said.contains("Sentinel software")) << said.toStdString();
    w->close();
}

TEST_F(DatabaseImportRoadTest, ImportedSystemsAreCountedAndShownUnderUnsavedSystems) {
    open_fixture_list();
    const QString db = shell().sentinel_db_folder;
    copy_fixture(QStringLiteral("card/sentinel/HPDB.cfg"), db);
    copy_fixture(QStringLiteral("card/sentinel/s_000007.hpd"), db);
    frm_system_importer* w = open_importer();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Texas, chosen by its first letter, and every system checked with the buttons.
    w->Combo1->setFocus();
    QTest::keyClicks(w->Combo1, QStringLiteral("T"));
    ASSERT_EQ(w->Combo1->currentText(), "Texas : s_000007.hpd");
    ASSERT_EQ(w->ListView3[0]->topLevelItemCount(), 2);
    ASSERT_EQ(w->ListView3[1]->topLevelItemCount(), 1);
    QTest::mouseClick(w->Command5[0], Qt::LeftButton);
    QTest::mouseClick(w->Command5[3], Qt::LeftButton);
    QTest::mouseClick(w->Command1, Qt::LeftButton);

    EXPECT_EQ(prompts.messages(), QStringList{"3 systems added under Unsaved Systems."});
    NodeTreeView* view = browser_view();
    TreeNode* unsaved = shell().TreeView2.find(fav_key(0));
    ASSERT_NE(unsaved, nullptr);
    ASSERT_EQ(unsaved->children.size(), 3u);
    EXPECT_TRUE(view->isExpanded(view->node_model()->index_of(unsaved)));
    // The rows of the systems added are on the browser's screen.
    const QRect shown = view->viewport()->rect();
    for (TreeNode* sys : unsaved->children) {
        const QRect row = view->visualRect(view->node_model()->index_of(sys));
        EXPECT_TRUE(shown.intersects(row)) << sys->text.toStdString();
    }

    // Again: three more, each import counted on its own.
    prompts.clear();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"3 systems added under Unsaved Systems."});
    unsaved = shell().TreeView2.find(fav_key(0));
    ASSERT_NE(unsaved, nullptr);
    EXPECT_EQ(unsaved->children.size(), 6u);
    w->close();
}

}  // namespace
