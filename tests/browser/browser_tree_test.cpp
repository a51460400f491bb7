/*
 * Checks how the browser tree is built from the store: which nodes appear, under which parent, in
 * what order, and with what text and colour. Tests put records into tv() and open lists in the
 * list table, then call create_browser_tree, which also refills the department and system name
 * tables and restores the expanded nodes and the selection. The sort choice in shell().tree_sort,
 * or a mode passed to the call, decides order and labels. Changes to the store are followed by
 * another rebuild, while list captions can be refreshed in place with update_browser_fav.
 */
#include "browser/browser_tree.h"

#include <QFile>
#include <QLabel>

#include "browser/node_click.h"
#include "browser_fixture.h"
#include "listfiles_ui/program_session.h"
#include "platform_ui/node_tree_model.h"
#include "store/node_primitives.h"

namespace {

class BrowserTreeTest : public BrowserTest {};

TEST_F(BrowserTreeTest, EachSystemStandsUnderTheListItsRecordNames) {
    open_list(1, "a.hpd", "Ay", "4");
    open_list(2, "b.hpd", "Bee");
    struct Row {
        const char* list_field;
        const char* parent;  // "" = not in the browser
    };
    // The field is read as a number, so "2" and "002" both mean list 2, and an empty field counts
    // as 0. A system with -1, or with a list that isn't open such as 7, gets no node.
    const Row rows[] = {{"000", "FAV-000"}, {"", "FAV-000"},    {"2", "FAV-002"}, {"-1", ""},
                        {"0", "FAV-000"},   {"002", "FAV-002"}, {"7", ""}};
    int s = 0;
    for (const Row& r : rows) {
        ++s;
        tv().add("", sys_key(s), sin("Conventional", QStringLiteral("S%1").arg(s), r.list_field));
    }
    // A record too short to have the list field belongs to no list.
    tv().add("", sys_key(++s), "SIN,Conventional,,,Short");
    create_browser_tree();

    s = 0;
    for (const Row& r : rows) {
        ++s;
        const TreeNode* n = browser_tree().find(sys_key(s));
        if (QString(r.parent).isEmpty()) {
            // Field 23 is the last field that sin() writes, counting from 0 at "SIN".
            EXPECT_EQ(n, nullptr) << "field 23 " << r.list_field;
            continue;
        }
        ASSERT_NE(n, nullptr) << "field 23 " << r.list_field;
        EXPECT_EQ(n->parent->key, QString(r.parent)) << "field 23 " << r.list_field;
        EXPECT_EQ(n->text, QStringLiteral("S%1").arg(s));
    }
    // The loop leaves s at 7, so s + 1 is the short record added as system 8.
    const TreeNode* short_one = browser_tree().find(sys_key(s + 1));
    ASSERT_NE(short_one, nullptr);
    EXPECT_EQ(short_one->parent->key, QStringLiteral("FAV-000"));

    // The lists come first in number order, an open list without systems included.
    QStringList tops, texts;
    for (const TreeNode* n : browser_tree().roots()) {
        tops << n->key;
        texts << n->text;
    }
    EXPECT_EQ(tops, QStringList({"FAV-000", "FAV-001", "FAV-002"}));
    EXPECT_EQ(texts,
              QStringList({"Unsaved Systems:", "a.hpd / Ay / QK:4", "b.hpd / Bee / QK:None"}));
}

TEST_F(BrowserTreeTest, RebuildRefillsTheDepartmentAndSystemNameTables) {
    StoreState& st = store();
    // Rows for systems that have no record are planted first, to show that the rebuild empties the
    // tables before it fills them.
    st.group_table.set_row(9, 3, {.in_use = true, .name = "stale"});
    st.system_table.edit(8)->name = "gone";
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire", "On", "12"));
    tv().add("SYS-001", "GRP-999-001-005", gin("Police"));
    // List -1 keeps this system out of the browser, yet its name and its department must still
    // reach the tables.
    tv().add("", "SYS-002", sin("Motorola", "Metro", "-1"));
    tv().add("SYS-002", "GRP-999-002-003", gin("Ops", "Off", "7"));
    create_browser_tree();

    struct Row {
        int s, g;
        DepartmentRow row;
    };
    const Row rows[] = {
        {1, 0, {true, "Fire", "On", "12"}},
        {1, 5, {true, "Police", "Off", "Off"}},
        {2, 3, {true, "Ops", "Off", "7"}},  // not in the browser, still in the table
        {9, 3, {}},
        {1, 1, {}}};
    for (const Row& r : rows) {
        const DepartmentRow& got = st.group_table.row(r.s, r.g);
        EXPECT_EQ(got.in_use, r.row.in_use) << r.s << "/" << r.g;
        EXPECT_EQ(got.name, r.row.name) << r.s << "/" << r.g;
        EXPECT_EQ(got.avoid, r.row.avoid) << r.s << "/" << r.g;
        EXPECT_EQ(got.quick_key, r.row.quick_key) << r.s << "/" << r.g;
    }
    EXPECT_EQ(st.system_table.row(1).name, QStringLiteral("City"));
    EXPECT_EQ(st.system_table.row(2).name, QStringLiteral("Metro"));
    EXPECT_EQ(st.system_table.row(8).name, QString());
}

TEST_F(BrowserTreeTest, ExpandedNodesAndTheSelectionSurviveARebuild) {
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    tv().add("SYS-001", "SIT-001-001", sif("North"));
    tv().add("SYS-001", "GRP-999-001-000", gin("Fire"));
    tv().add("", "SYS-002", sin("Conventional", "City", "0"));
    tv().add("SYS-002", "GRP-999-002-000", gin("Water"));
    create_browser_tree();
    // This refers to the tree, not to a node, so it can be used across the rebuild. Nodes are
    // looked up again by key afterwards.
    NodeTree& b = browser_tree();
    b.set_expanded(b.find("FAV-000"), true);
    b.set_expanded(b.find("SYS-001"), true);
    b.set_expanded(b.find("SITELVL-001"), true);
    b.set_selected(b.find("GRP-999-001-000"));
    // Both values are set so that the checks at the end can see the rebuild clear them, even
    // though the selected node itself comes back.
    shell().selected_node_key = "GRP-999-001-000";
    shell().edit_fav_list = 4;
    calls.clear();

    // A new system arrives; the rebuild must not lose what the user opened.
    tv().add("", "SYS-003", sin("Conventional", "Town", "0"));
    create_browser_tree();

    QStringList expanded;
    b.for_each([&](TreeNode* n) {
        if (n->expanded) expanded << n->key;
    });
    // The complete list is compared, so SYS-002 and the newly arrived SYS-003 must stay closed.
    EXPECT_EQ(expanded, QStringList({"FAV-000", "SYS-001", "SITELVL-001"}));
    ASSERT_NE(b.selected(), nullptr);
    EXPECT_EQ(b.selected()->key, QStringLiteral("GRP-999-001-000"));
    // The view shows the same.
    NodeTreeView* view = window->TreeView2();
    EXPECT_TRUE(view->isExpanded(view->node_model()->index_of(b.find("SYS-001"))));
    EXPECT_FALSE(view->isExpanded(view->node_model()->index_of(b.find("SYS-002"))));
    EXPECT_EQ(view->node_model()->node_at(view->currentIndex()), b.find("GRP-999-001-000"));
    // Selected again without a click: nothing was committed or shown.
    EXPECT_FALSE(calls.contains("display_data"));
    EXPECT_EQ(shell().selected_node_key, QString());
    EXPECT_EQ(shell().edit_fav_list, 0);
}

TEST_F(BrowserTreeTest, AnEmptyStoreResetsTheSelection) {
    open_list(1, "a.hpd", "Ay");
    ListSettings& p = list_settings();
    // All of these start out non-empty, since a reset of values that are already zero would prove
    // nothing.
    p.current_system = 5;
    p.current_group = 2;
    shell().edit_system = 5;
    shell().edit_fav_list = 1;
    window->lbl_sys->setText("Metro");
    create_browser_tree();

    EXPECT_EQ(p.current_system, 0);
    EXPECT_EQ(p.current_group, 0);
    EXPECT_EQ(shell().edit_system, 0);
    EXPECT_EQ(shell().edit_fav_list, 0);
    EXPECT_TRUE(calls.contains("hide_forms"));
    EXPECT_EQ(window->lbl_sys->text(), QString());
    // No "Unsaved Systems:" without systems; the open list still shows.
    EXPECT_EQ(browser_tree().find("FAV-000"), nullptr);
    EXPECT_NE(browser_tree().find("FAV-001"), nullptr);
}

TEST_F(BrowserTreeTest, ASystemShowsItsSitesUnitIdsAndDepartments) {
    shell().tree_sort = 0;  // store order, so the built order is what is seen
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    // The records go in out of order on purpose. In the browser the sites branch and the unit IDs
    // come before the departments, departments follow their number (0 before 3), and sites keep
    // store order (002 before 001).
    tv().add("SYS-001", "GRP-999-001-003", gin("Zeta"));
    tv().add("SYS-001", "SIT-001-002", sif("  North  "));
    tv().add("SIT-001-002", "TFQ-001-002-001", "TFQ,851.0125");
    tv().add("SYS-001", "MCP-001-002", "MCP,type");
    tv().add("SYS-001", "GRP-999-001-000", gin("Alpha"));
    tv().add("SYS-001", "SIT-001-001", sif("South"));
    tv().add("SYS-001", "UID-001-001", "UID,UID Editor");
    tv().add("UID-001-001", "UDD-001-00-0001", "UDD,1");
    tv().add("SYS-001", "FMP-001-000", "FMP,0,0,0,0,0,0,0,0");
    tv().add("SYS-001", "TRN-001", "TRN");
    tv().add("SYS-001", "XRC-001-001", "XRC,kept");
    tv().add("", "SYS-002", sin("Conventional", "City", "0"));
    tv().add("SYS-002", "GRP-999-002-000", gin("Fire"));
    create_browser_tree();

    EXPECT_EQ(children_of("SYS-001"),
              QStringList({"SITELVL-001", "UID-001", "GRP-999-001-000", "GRP-999-001-003"}));
    EXPECT_EQ(children_of("SITELVL-001"), QStringList({"SIT-001-002", "SIT-001-001"}));
    EXPECT_EQ(children_of("SIT-001-002"), QStringList());
    EXPECT_EQ(children_of("UID-001"), QStringList());
    // A conventional system without site or unit ID records gets neither branch.
    EXPECT_EQ(children_of("SYS-002"), QStringList({"GRP-999-002-000"}));
    const NodeTree& b = browser_tree();
    EXPECT_EQ(b.find("SITELVL-001")->text, QStringLiteral("Sites"));
    EXPECT_EQ(b.find("UID-001")->text, QStringLiteral("Unit IDs"));
    // The spaces around the stored name are trimmed for display.
    EXPECT_EQ(b.find("SIT-001-002")->text, QStringLiteral("North"));
    EXPECT_EQ(b.find("GRP-999-001-003")->text, QStringLiteral("Zeta"));
    // Band plans, frequencies, unit IDs, fleet maps, trunk settings and kept records get no node.
    EXPECT_EQ(b.count(), 10);
}

TEST_F(BrowserTreeTest, EachSortChoiceOrdersAndLabelsTheSystems) {
    struct System {
        const char* type;
        const char* name;
    };
    const System systems[] = {{"Motorola", "Metro"},
                              {"P25 Standard", "County"},
                              {"Conventional", "Bay"},
                              {"MotoTRBO", "Port"},
                              {"Edacs Scat", "Old"}};
    int s = 0;
    for (const System& sys : systems) {
        ++s;
        tv().add("", sys_key(s), sin(sys.type, sys.name, "0"));
        // Department 1 is stored before department 0, so "A" before "B" below shows number order
        // and not store order.
        tv().add(sys_key(s), group_key(s, 1), gin("B"));
        tv().add(sys_key(s), group_key(s, 0), gin("A"));
    }
    auto shown = [&](const QString& key) {
        QStringList out;
        for (const TreeNode* c : browser_tree().find(key)->children) out << c->text;
        return out;
    };

    shell().tree_sort = 0;
    create_browser_tree();
    EXPECT_EQ(shown("FAV-000"), QStringList({"Metro", "County", "Bay", "Port", "Old"}));
    EXPECT_EQ(shown("SYS-001"), QStringList({"A", "B"}));  // departments in number order
    bool any_sorted = false;
    // With sort choice 0 no node may carry the sorted flag, so that the tree shows the order in
    // which it was built.
    browser_tree().for_each([&](TreeNode* n) { any_sorted = any_sorted || n->sorted; });
    EXPECT_FALSE(any_sorted);

    shell().tree_sort = 1;
    create_browser_tree();
    EXPECT_EQ(shown("FAV-000"), QStringList({"Bay", "County", "Metro", "Old", "Port"}));

    shell().tree_sort = 2;
    create_browser_tree();
    // MotoTRBO is tagged [D], and Edacs Scat gets no tag. "Old" still comes last, which a
    // comparison by raw upper-case codes would not give, because O comes before [.
    EXPECT_EQ(shown("FAV-000"),
              QStringList({"[C] Bay", "[D] Port", "[M] Metro", "[P] County", "Old"}));
}

TEST_F(BrowserTreeTest, QuickKeyDisplayListsByKeyAndLeavesEveryRecordAsItWas) {
    // Conventional systems carry their own key; trunked ones take their sites' smallest.
    tv().add("", "SYS-001", sin("Conventional", "Alpha", "0", "0", "7"));
    // The system's own key 1 must be ignored. Its sites have 12, 3 and Off, so the result is 3;
    // compared as text, "12" would have come out smaller.
    tv().add("", "SYS-002", sin("Motorola", "Bravo", "0", "0", "1"));
    tv().add("SYS-002", "SIT-002-001", sif("North", "12"));
    tv().add("SYS-002", "SIT-002-002", sif("South", "3"));
    tv().add("SYS-002", "SIT-002-003", sif("East", "Off"));
    tv().add("", "SYS-003", sin("Conventional", "Charlie", "0", "0", "None"));
    tv().add("", "SYS-004", sin("Conventional", "Delta", "0", "0", "0"));
    // A trunked system without sites has no key to show, although its own record says 5.
    tv().add("", "SYS-005", sin("LTR", "Echo", "0", "0", "5"));
    tv().add("", "SYS-006", sin("Conventional", "Foxtrot", "0", "0", "."));
    tv().add("", "SYS-007", sin("Conventional", "Golf", "0", "0", ""));
    tv().add("", "SYS-008", sin("Conventional", "Hotel", "0", "0", "99"));
    // Key and text of every store node are saved, because working out the keys for display must
    // not write them into the records.
    QStringList before;
    tv().for_each([&](TreeNode* n) { before << n->key + '=' + n->text; });

    // Systems with a key come first in number order, and 0 is a real key. Those with None, ".", an
    // empty field or no sites follow by name without a tag.
    const QStringList expected{"Delta [Q0]", "Bravo [Q3]", "Alpha [Q7]", "Hotel [Q99]",
                               "Charlie",    "Echo",       "Foxtrot",    "Golf"};
    struct Run {
        int tree_sort;
        const char* mode;
    };
    // The same display is reached in three ways: through sort choice 3, or through mode "qk" or
    // "qku", which override the sort choice set here.
    for (const Run& r : {Run{3, ""}, Run{1, "qk"}, Run{0, "qku"}}) {
        shell().tree_sort = r.tree_sort;
        create_browser_tree(r.mode);
        QStringList shown;
        for (const TreeNode* c : browser_tree().find("FAV-000")->children) shown << c->text;
        EXPECT_EQ(shown, expected) << "mode " << r.mode;
    }
    QStringList after;
    tv().for_each([&](TreeNode* n) { after << n->key + '=' + n->text; });
    EXPECT_EQ(after, before);
}

TEST_F(BrowserTreeTest, ChangedSystemsShowInRed) {
    tv().add("", "SYS-001", sin("Conventional", "Alpha", "0"));
    tv().add("", "SYS-002", sin("Conventional", "Bravo", "0"));
    list_settings().system_changed[2] = -1;
    create_browser_tree();
    NodeTree& browser = browser_tree();
    // An invalid QColor means that the node has been given no colour.
    EXPECT_FALSE(browser.fore_of(*browser.find("SYS-001")).isValid());
    EXPECT_EQ(browser.fore_of(*browser.find("SYS-002")), QColor(Qt::red));

    // The mark is the changed flag's, not a paint: a click's repaint keeps it, a flag set
    // after the rebuild shows at once, a flag cleared takes it off.
    TreeView2_NodeClick(browser.find("SYS-001"));
    EXPECT_EQ(browser.fore_of(*browser.find("SYS-002")), QColor(Qt::red));
    list_settings().system_changed[1] = -1;
    EXPECT_EQ(browser.fore_of(*browser.find("SYS-001")), QColor(Qt::red));
    list_settings().system_changed[2] = 0;
    // With the flag cleared the node reads plain black, not the invalid colour that SYS-001 gave
    // before the click.
    EXPECT_EQ(browser.fore_of(*browser.find("SYS-002")), QColor(Qt::black));
    // Only system nodes carry it.
    EXPECT_NE(browser.fore_of(*browser.find("FAV-000")), QColor(Qt::red));
}

TEST_F(BrowserTreeTest, ANodeThatCannotBeAddedIsLoggedAndTheRebuildGoesOn) {
    // Two keys naming system 1 both want the sites branch "SITELVL-001".
    tv().add("", "SYS-001", sin("Motorola", "Metro", "0"));
    tv().add("SYS-001", "SIT-001-001", sif("North"));
    // "SYS-1" and "SYS-001" differ as store keys but both give system number 1, so the second
    // request for SITELVL-001 collides with the first.
    tv().add("", "SYS-1", sin("Motorola", "Twin", "0"));
    tv().add("SYS-1", "SIT-1-1", sif("South"));
    tv().add("", "SYS-002", sin("Conventional", "City", "0"));
    create_browser_tree();

    EXPECT_NE(browser_tree().find("SYS-002"), nullptr);
    // The first system keeps the branch, and the twin's site is not put into it.
    EXPECT_EQ(children_of("SITELVL-001"), QStringList({"SIT-001-001"}));
    const QByteArray log = read_bytes(QDir(list_settings().data_folder).filePath("tree_error.txt"));
    EXPECT_TRUE(log.contains("/cannot add node SITELVL-001\r\n")) << log.toStdString();
    // One line break means one logged failure: the site that lost its branch adds no line of its
    // own.
    EXPECT_EQ(log.count('\n'), 1);
}

TEST_F(BrowserTreeTest, ListCaptionsFollowTheListTable) {
    update_browser_fav();  // an empty browser: nothing to do
    open_list(1, "a.hpd", "Ay", "2");
    tv().add("", "SYS-001", sin("Conventional", "City", "0"));
    create_browser_tree();
    // The list table is changed without a rebuild. update_browser_fav has to rewrite the caption
    // on the existing node and leave the fixed text of FAV-000 alone.
    list_tables().edit_fav(1)->list_name = "Renamed";
    list_tables().edit_fav(1)->quick_key = "9";
    update_browser_fav();
    EXPECT_EQ(browser_tree().find("FAV-001")->text, QStringLiteral("a.hpd / Renamed / QK:9"));
    EXPECT_EQ(browser_tree().find("FAV-000")->text, QStringLiteral("Unsaved Systems:"));
}

}  // namespace
