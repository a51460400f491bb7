/*
 * Runs the browser's sort and highlight menus and checks what they do to the browser tree. Each
 * test fills the store, builds the tree and runs a command by menu name, caption and index. It
 * then reads node texts, colours or child order, and for the sort menu the check marks as well.
 */
#include <QAction>

#include "browser_fixture.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"

namespace {

class BrowserMenuTest : public BrowserTest {};

TEST_F(BrowserMenuTest, SortBySystemTypeTagsTheSystemsAndTakesTheCheckMark) {
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    tv().add("", "SYS-002", sin("P25 Standard", "County", "0"));
    tv().add("", "SYS-003", sin("Conventional", "Bay", "0"));
    create_browser_tree();
    calls.clear();

    // The index passed is also the value that ends up in tree_sort, here 2.
    ASSERT_TRUE(run_command("mnu_tree_sort", "Sort By SystemType", 2));
    EXPECT_EQ(shell().tree_sort, 2);
    EXPECT_EQ(calls.first(), QStringLiteral("commit"));
    EXPECT_EQ(browser_tree().find("SYS-001")->text, QStringLiteral("[M] Metro"));
    EXPECT_EQ(browser_tree().find("SYS-002")->text, QStringLiteral("[P] County"));
    EXPECT_EQ(browser_tree().find("SYS-003")->text, QStringLiteral("[C] Bay"));
    for (const char* caption :
         {"No Sort", "Sort By Name", "Sort By SystemType", "Sort By QuickKey"})
        EXPECT_EQ(window->menu_action("mnu_tree_sort", caption)->isChecked(),
                  QString(caption) == "Sort By SystemType")
            << caption;

    // Going back to sorting by name must remove the "[M] " tag from the text as well as move the
    // check mark.
    ASSERT_TRUE(run_command("mnu_tree_sort", "Sort By Name", 1));
    EXPECT_EQ(browser_tree().find("SYS-001")->text, QStringLiteral("Metro"));
    EXPECT_TRUE(window->menu_action("mnu_tree_sort", "Sort By Name")->isChecked());
    EXPECT_FALSE(window->menu_action("mnu_tree_sort", "Sort By SystemType")->isChecked());
}

TEST_F(BrowserMenuTest, HighlightPaintsExactlyTheNodesThatMeetTheCriterion) {
    open_list(2, "b.hpd", "Bee");
    // Avoid "1" is what counts as locked out: "0" and "Off" stay unpainted. The systems are spread
    // over lists 0 and 2, so the highlight has to reach beyond one list.
    tv().add("", "SYS-001", sin("Conventional", "Locked", "0", "1"));
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire"));
    tv().add("", "SYS-002", sin("Conventional", "Open", "0", "0"));
    tv().add("", "SYS-003", sin("Conventional", "Off", "2", "Off"));
    tv().add("", "SYS-004", sin("Conventional", "Locked too", "2", "1"));
    list_settings().system_changed[3] = -1;
    const QColor green(0, 255, 0);
    struct Row {
        const char* caption;
        QStringList painted;
    };
    const Row rows[] = {{"LockOut Systems", {"SYS-001", "SYS-004"}},
                        {"Changed Systems", {"SYS-003"}},
                        {"Systems", {"SYS-001", "SYS-002", "SYS-003", "SYS-004"}},
                        {"Groups", {"GRP-999-001-000"}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        create_browser_tree();  // a rebuild clears the paint of the last highlight
        // The index is 0 for each row, so the caption alone selects the criterion.
        ASSERT_TRUE(run_command("mnu_highlight", r.caption, 0));
        QStringList painted;
        browser_tree().for_each([&](TreeNode* n) {
            if (n->back == green) {
                painted << n->key;
                EXPECT_EQ(n->fore, QColor(Qt::black));
            }
        });
        // Comparing the complete list also catches nodes painted by mistake.
        EXPECT_EQ(painted, r.painted);
    }
}

TEST_F(BrowserMenuTest, SortSitesByName) {
    shell().tree_sort = 0;
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    tv().add("SYS-001", "SIT-001-001", sif("Oak"));
    // The lower-case name shows that case is ignored: by character code "elm" would come after
    // "Oak", but the expected order is Birch, elm, Oak.
    tv().add("SYS-001", "SIT-001-002", sif("elm"));
    tv().add("SYS-001", "SIT-001-003", sif("Birch"));
    create_browser_tree();
    ASSERT_TRUE(run_command("mnu_browser", "Sort Sites By Name", 1));
    EXPECT_EQ(children_of("SITELVL-001"),
              QStringList({"SIT-001-003", "SIT-001-002", "SIT-001-001"}));
}

}  // namespace
