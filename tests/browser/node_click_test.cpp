/*
 * Clicks nodes of each kind in a small browser tree and compares the labels, list settings, window
 * caption, menu items and hook calls that follow. The store gets two systems, one in list 3 and
 * one in list 0, so a click has to find the list from the node's place in the tree. One table
 * drives the selection test: the state before a click is seeded afresh for a row, so what the
 * click changes can be told from what it keeps. Two further tests cover the painting of nodes and
 * the refusal of nodes that are not in the browser's tree.
 */
#include "browser/node_click.h"

#include <QAction>
#include <QLabel>

#include "browser_fixture.h"
#include "listfiles_ui/program_session.h"

namespace {

class NodeClickTest : public BrowserTest {
  protected:
    void SetUp() override {
        BrowserTest::SetUp();
        // List 3 has a file path, which the window title shows after a click inside that list.
        // SYS-002 below belongs to list 0, where the title falls back to the bare program name.
        open_list(3, "c.hpd", "Cee", "None", "/lists/c.hpd");
        tv().add("", "SYS-001", sin("Motorola", "Metro", "3"));
        tv().add("SYS-001", "SIT-001-002", sif("North"));
        tv().add("SYS-001", "UID-001-001", "UID,UID Editor");
        tv().add("SYS-001", "GRP-999-001-004", gin("Fire"));
        tv().add("", "SYS-002", sin("Conventional", "City", "0"));
        create_browser_tree();
    }
};

struct ClickRow {
    const char* key;
    int edit_system;  // the system the editors hold before the click
    // Labels after the click: 16, 20, 21, 19, 8, 7, 1.
    const char* Label16;
    // Kept as text: a site click leaves the key's own digits, "001", while current_system holds
    // the number 1.
    const char* Label20;
    // Reads "-1" after a click on a system or unit ID node, which drops the department chosen
    // before. List and site clicks keep the earlier 6.
    const char* Label21;
    const char* Label19;
    const char* Label8;
    const char* Label7;
    // Matches edit_site in the rows below. With edit_system 1, equal to the system selected
    // before, a site click takes over the old site 5. With edit_system 7 it stays 0.
    const char* Label1;
    int edit_site;
    int current_system, current_group, current_site, current_fav_list;
    const char* caption;
    const char* lbl_hpd;
    // True for the unit ID node alone. The other kinds must leave both unit ID items disabled.
    bool unit_id_items;
};

// Before every click: system 1, department 6 and site 5 were selected, with list 9.
const ClickRow kRows[] = {
    {"FAV-003", 1, "FAV", "1", "6", "5", "3", "-1", "0", 0, 1, 6, 5, 3,
     "Zorm536PRO - file: /lists/c.hpd", "3: c.hpd", false},
    {"FAV-000", 1, "FAV", "1", "6", "5", "0", "-1", "0", 0, 1, 6, 5, 0, "Zorm536PRO",
     "Unsaved HPD systems", false},
    {"UID-001", 1, "UID", "1", "-1", "5", "3", "6", "0", 0, 1, -1, 5, 3,
     "Zorm536PRO - file: /lists/c.hpd", "3: c.hpd", true},
    {"SYS-001", 1, "SYSTEM", "1", "-1", "5", "3", "6", "0", 0, 1, -1, 5, 3,
     "Zorm536PRO - file: /lists/c.hpd", "3: c.hpd", false},
    {"SYS-002", 1, "SYSTEM", "2", "-1", "5", "0", "6", "0", 0, 2, -1, 5, 0, "Zorm536PRO",
     "Unsaved HPD systems", false},
    {"GRP-999-001-004", 1, "GROUP", "1", "4", "5", "3", "6", "0", 0, 1, 4, 5, 3,
     "Zorm536PRO - file: /lists/c.hpd", "3: c.hpd", false},
    // The site editor holds a site of the system selected before: its site is remembered.
    {"SIT-001-002", 1, "SITE", "001", "6", "2", "3", "6", "5", 5, 1, 6, 2, 3,
     "Zorm536PRO - file: /lists/c.hpd", "3: c.hpd", false},
    {"SIT-001-002", 7, "SITE", "001", "6", "2", "3", "6", "0", 0, 1, 6, 2, 3,
     "Zorm536PRO - file: /lists/c.hpd", "3: c.hpd", false},
    // The sites branch names no object: only its list is taken.
    {"SITELVL-001", 1, "", "1", "6", "5", "3", "-1", "0", 0, 1, 6, 5, 3,
     "Zorm536PRO - file: /lists/c.hpd", "3: c.hpd", false},
};

TEST_F(NodeClickTest, EveryKindOfNodeSetsTheSelection) {
    for (const ClickRow& r : kRows) {
        SCOPED_TRACE(std::string(r.key) + " holding system " + std::to_string(r.edit_system));
        Selection& l = shell().labels;
        // The labels are seeded afresh for each row, so no row depends on the click before it. The
        // list settings are not seeded: the 6 and 5 expected there have to come from these labels
        // through the click.
        l = Selection{};
        l.Label20 = "1";
        l.Label21 = "6";
        l.Label19 = "5";
        l.Label8 = "9";
        l.Label16 = "GROUP";
        shell().edit_system = r.edit_system;
        shell().edit_site = 0;
        window->setWindowTitle("Zorm536PRO");
        window->lbl_hpd->clear();
        // Enabled beforehand so that a row expecting false proves that the click disables the
        // item. The save item is not seeded: it carries over from the unit ID row, and the SYS-001
        // row after it shows it going off.
        window->menu_action("mnu_file", "Open Unit ID file")->setEnabled(true);
        calls.clear();

        click(r.key);

        EXPECT_EQ(l.Label16, QString(r.Label16));
        EXPECT_EQ(l.Label20, QString(r.Label20));
        EXPECT_EQ(l.Label21, QString(r.Label21));
        EXPECT_EQ(l.Label19, QString(r.Label19));
        EXPECT_EQ(l.Label8, QString(r.Label8));
        EXPECT_EQ(l.Label7, QString(r.Label7));
        EXPECT_EQ(l.Label1, QString(r.Label1));
        EXPECT_EQ(shell().edit_site, r.edit_site);
        const ListSettings& p = list_settings();
        EXPECT_EQ(p.current_system, r.current_system);
        EXPECT_EQ(p.current_group, r.current_group);
        EXPECT_EQ(p.current_site, r.current_site);
        EXPECT_EQ(p.current_fav_list, r.current_fav_list);
        EXPECT_EQ(window->windowTitle(), QString(r.caption));
        EXPECT_EQ(window->lbl_hpd->text(), QString(r.lbl_hpd));
        EXPECT_EQ(window->menu_action("mnu_file", "Open Unit ID file")->isEnabled(),
                  r.unit_id_items);
        EXPECT_EQ(window->menu_action("mnu_file", "Save Unit ID file")->isEnabled(),
                  r.unit_id_items);
        EXPECT_EQ(shell().selected_node_key, QString(r.key));
        // The editors are hidden first, then asked to commit and show the new selection.
        EXPECT_EQ(calls, QStringList({"hide_forms", "display_data"}));
    }
}

TEST_F(NodeClickTest, TheClickedNodeAloneIsPainted) {
    // A node other than the clicked one gets odd colours first, so the test also proves that a
    // click puts earlier painting back to black on white.
    browser_tree().set_colors(browser_tree().find("SYS-002"), Qt::red, QColor(0, 255, 0));
    click("GRP-999-001-004");
    browser_tree().for_each([](TreeNode* n) {
        const bool clicked = n->key == QStringLiteral("GRP-999-001-004");
        EXPECT_EQ(n->back, clicked ? QColor(Qt::blue) : QColor(Qt::white)) << n->key.toStdString();
        EXPECT_EQ(n->fore, clicked ? QColor(Qt::white) : QColor(Qt::black)) << n->key.toStdString();
    });
}

TEST_F(NodeClickTest, ANodeOfAnotherTreeIsIgnored) {
    NodeTree other;
    // The key also exists in the browser's own tree, so a click handler that went by the key alone
    // would accept this node.
    TreeNode* foreign = other.add("", "SYS-001", "x");
    shell().labels.Label16 = "GROUP";
    TreeView2_NodeClick(foreign);
    // A null node is ignored in the same way: the label keeps its text and no hook is called.
    TreeView2_NodeClick(nullptr);
    EXPECT_EQ(shell().labels.Label16, QStringLiteral("GROUP"));
    EXPECT_TRUE(calls.isEmpty());
}

}  // namespace
