/*
 * Checks how systems, departments and sites are copied within the data tree, and how quick keys
 * are shown in names, counted and coloured. A paste takes the source numbers, finds a free number
 * in the target, re-keys the copied nodes and copies the channel files that stand beside the tree;
 * it returns the new number, or -1 when refused. The quick-key functions read the same records by
 * field position. Both suites share one fixture, so tree, system table, settings and prompts all
 * belong to the test's own document.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "core/csv_fields.h"
#include "store/copy_paste.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "store/quick_keys.h"
#include "store_fixture.h"

using PasteTest = StoreDocumentTest;

namespace {

// A trunked system 3 with one node of each kind a paste must deal with. Departments 0 and 2 leave
// number 1 free, so a paste that takes the lowest gap can be told from one that appends. Field 23
// of the system record, 002 here, is the owning list. Only tree nodes are made: table rows and
// channel files are up to each test.
void build_trunked(NodeTree& t) {
    t.add("", "SYS-003", "SIN,Motorola,,,Metro,0,,,,,,,,5,,,,,,,,,,002");
    t.add("SYS-003", "SIT-003-001", "SIF,Site,SiteId=1,TrunkId=3,North,Off");
    t.add("SIT-003-001", "TFQ-003-001-001", "TFQ,851.0125,0");
    t.add("SIT-003-001", "TFQ-003-001-002", "TFQ,851.5125,0");
    t.add("SYS-003", "MCP-003-001", "MCP,Custom");
    t.add("SYS-003", "GRP-999-003-000", "GIN,T-Group,TGroupId=1,AgencyId=0,Fire,Off");
    t.add("SYS-003", "GRP-999-003-002", "GIN,T-Group,TGroupId=2,AgencyId=0,EMS,Off");
    t.add("SYS-003", "FMP-003-000", "FMP,1,0,0,0,0,0,0,0");
    t.add("SYS-003", "TRN-003", "TRN,x");
    t.add("SYS-003", "UID-003-001", "UIDLIST");
    t.add("UID-003-001", "UDD-003-00-0001", "UID,123,Chief");
}

}  // namespace

TEST_F(PasteTest, SystemPasteCopiesEveryNodeButTheFleetMap) {
    add_system(1);
    build_trunked(tv());
    write_bytes(temp_file("GRP-999-003-000.tmp"), "1,100,Dispatch\r\n");
    // The byte E9 is not ASCII; it shows that the channel file is copied byte for byte and not
    // passed through a text conversion.
    write_bytes(temp_file("GRP-999-003-002.tmp"), QByteArray("1,200,\xE9x\r\n"));
    doc.lists.edit_fav(4)->in_use = true;
    doc.store.system_table.edit(3)->name = "Metro";
    doc.store.system_table.edit(3)->type_code = 2;
    doc.store.TreeView1.add("", "FRQ-001-000-0001", "x");

    // Copies system 3 into list 4. System 1 exists, so the lowest free number is 2. List 4 was
    // marked in use above; without that the copy would get list 0, as the later calls show.
    EXPECT_EQ(paste_system(tv(), 3, 4, doc.settings, doc.store, doc.lists), 2);
    ASSERT_TRUE(tv().contains("SYS-002"));
    const TreeNode* sys = tv().find("SYS-002");
    QStringList kids;
    for (const TreeNode* c : sys->children) kids << c->key;
    EXPECT_EQ(kids, (QStringList{"SIT-002-001", "MCP-002-001", "GRP-999-002-000", "GRP-999-002-002",
                                 "TRN-002", "UID-002-001"}));
    EXPECT_EQ(get_record("TFQ-002-001-002", tv()), QStringLiteral("TFQ,851.5125,0"));
    EXPECT_EQ(tv().find("TFQ-002-001-002")->parent->key, QStringLiteral("SIT-002-001"));
    EXPECT_EQ(tv().find("UDD-002-00-0001")->parent->key, QStringLiteral("UID-002-001"));
    EXPECT_FALSE(tv().contains("FMP-002-000"));
    // Every text is the source's, but for the owning list.
    QString src = get_record("SYS-003", tv());
    QString copy = get_record("SYS-002", tv());
    EXPECT_EQ(csv_field(copy, 23), QStringLiteral("4"));
    // The owning list is the one field meant to differ, so it is set to the same value in the
    // source text and then the two whole records are compared.
    set_csv_field(src, "4", 23);
    EXPECT_EQ(copy, src);
    EXPECT_EQ(get_record("GRP-999-002-002", tv()), get_record("GRP-999-003-002", tv()));
    EXPECT_EQ(read_bytes(temp_file("GRP-999-002-002.tmp")),
              read_bytes(temp_file("GRP-999-003-002.tmp")));
    EXPECT_TRUE(doc.store.system_table.row(2).in_use);
    EXPECT_EQ(doc.store.system_table.row(2).name, QStringLiteral("Metro"));
    EXPECT_EQ(doc.store.system_table.row(2).type_code, 2);
    // The channel node put in TreeView1 before the paste is gone: a system paste leaves that tree
    // empty.
    EXPECT_EQ(doc.store.TreeView1.count(), 0);

    // A list that is not open, or no list selected, means the systems of no list.
    paste_system(tv(), 3, -1, doc.settings, doc.store, doc.lists);
    EXPECT_EQ(csv_field(get_record("SYS-004", tv()), 23), QStringLiteral("0"));
    paste_system(tv(), 3, 7, doc.settings, doc.store, doc.lists);
    EXPECT_EQ(csv_field(get_record("SYS-005", tv()), 23), QStringLiteral("0"));

    const int before = tv().count();
    EXPECT_EQ(paste_system(tv(), 0, 4, doc.settings, doc.store, doc.lists), -1);
    EXPECT_EQ(prompts.beeps(), 1);
    // The copied system is gone: nothing added.
    EXPECT_EQ(paste_system(tv(), 77, 4, doc.settings, doc.store, doc.lists), -1);
    EXPECT_EQ(tv().count(), before);
    // Systems 1 to 5 are taken by now, so 6 is the number the refused pastes would have used. A
    // refusal must not leave its table row marked in use.
    EXPECT_FALSE(doc.store.system_table.row(6).in_use);
}

TEST_F(PasteTest, DepartmentAndSitePaste) {
    build_trunked(tv());
    add_system(1);
    add_group(1, 0);
    write_bytes(temp_file("GRP-999-003-002.tmp"), "1,200,EMS\r\n");
    int loaded = -1;
    doc.store.hooks.load_group_controls = [&](int g) { loaded = g; };

    // Into its own system: the lowest free number, 1.
    EXPECT_EQ(paste_group(tv(), 3, 3, 2, doc.settings, doc.store), 1);
    EXPECT_EQ(get_record("GRP-999-003-001", tv()), get_record("GRP-999-003-002", tv()));
    EXPECT_EQ(read_bytes(temp_file("GRP-999-003-001.tmp")), QByteArray("1,200,EMS\r\n"));
    // No channel file: a department without channels.
    paste_group(tv(), 3, 1, 0, doc.settings, doc.store);
    EXPECT_TRUE(tv().contains("GRP-999-001-001"));
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-001-001.tmp")));
    EXPECT_EQ(loaded, -1);

    // The load hook stayed silent through the pastes above. With max_loaded_group at 0, the new
    // department 2 is handed to the hook and the mark rises to 2, so the loaded range takes in the
    // pasted department.
    doc.store.max_loaded_group = 0;
    paste_group(tv(), 3, 1, 0, doc.settings, doc.store);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(doc.store.max_loaded_group, 2);

    const int before = tv().count();
    // No such department, no such site, no site number: nothing added, and each says so.
    EXPECT_EQ(paste_group(tv(), 3, 1, 9, doc.settings, doc.store), -1);
    EXPECT_EQ(paste_site(tv(), 3, 1, 9, doc.settings, doc.store.system_table), -1);
    EXPECT_EQ(paste_site(tv(), 3, 1, 0, doc.settings, doc.store.system_table), -1);
    EXPECT_EQ(tv().count(), before);

    EXPECT_EQ(paste_site(tv(), 3, 1, 1, doc.settings, doc.store.system_table), 1);
    ASSERT_TRUE(tv().contains("SIT-001-001"));
    EXPECT_EQ(get_record("TFQ-001-001-002", tv()), QStringLiteral("TFQ,851.5125,0"));
    // The MCP node hangs under the system and not under the site, so a site paste does not bring
    // it along.
    EXPECT_FALSE(tv().contains("MCP-001-001"));
    // Pasting into the source's own system: site 1 is taken, so the copy becomes site 2 and its
    // frequencies are re-keyed to TFQ-003-002.
    paste_site(tv(), 3, 3, 1, doc.settings, doc.store.system_table);
    EXPECT_TRUE(tv().contains("TFQ-003-002-001"));
}

TEST_F(PasteTest, ADepartmentOrSiteOfTheOtherKindIsRefusedAndNothingIsAdded) {
    build_trunked(tv());
    add_system(1);
    add_group(1, 0);
    // The kind comes from type_code in the system table and not from the record text. The test
    // before this one pastes between the same two records without setting the codes, and there
    // nothing is refused.
    doc.store.system_table.edit(1)->type_code = 0;  // system 1 is conventional
    doc.store.system_table.edit(3)->type_code = 2;
    write_bytes(temp_file("GRP-999-003-000.tmp"), "1,100,Dispatch\r\n");
    const int before = tv().count();

    EXPECT_EQ(paste_group(tv(), 3, 1, 0, doc.settings, doc.store), -1);
    EXPECT_EQ(paste_group(tv(), 1, 3, 0, doc.settings, doc.store), -1);
    EXPECT_EQ(paste_site(tv(), 3, 1, 1, doc.settings, doc.store.system_table), -1);
    EXPECT_EQ(tv().count(), before);
    // The source department does have a channel file, so this shows that the refusal comes before
    // the file copy as well as before the tree change.
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-001-001.tmp")));
    EXPECT_EQ(
        prompts.messages(),
        (QStringList{"error, a trunk department can not be pasted into a conventional system.",
                     "error, a conventional department can not be pasted into a trunk system.",
                     "error, not a trunk system: a site can not be pasted into a conventional "
                     "system."}));
}

using QuickKeysTest = StoreDocumentTest;

// The key is read from a different field for each kind of record: 13 for a system, 17 for a site,
// 10 for a department. The prefix letters are S, T and D in the same order, and the name is field
// 4.
TEST_F(QuickKeysTest, PrefixesOnAndOff) {
    NodeTree& t = tv();
    t.add("", "SYS-001", "SIN,Conventional,,,Metro,0,,,,,,,,5");
    t.add("", "SYS-002", "SIN,Conventional,,,[S5] Metro,0,,,,,,,,Off");
    t.add("", "SYS-003", "SIN,Conventional,,,Plain,0,,,,,,,,.");
    t.add("", "SYS-004", "SIN,Conventional,,,[S123]Metro,0,,,,,,,,None");
    t.add("", "SYS-005", "SIN,Conventional,,,[]Metro,0,,,,,,,,None");
    t.add("SYS-001", "SIT-001-001", "SIF,Site,,,North,Off,,,,,,,,,,,,12");
    t.add("SYS-001", "GRP-999-001-000", "GIN,C-Group,,,[S5]Fire,Off,,,,,7");
    t.add("SYS-001", "GRP-999-001-001", "GIN,C-Group,,,Short");
    t.add("", "SYS-006", "SIN,Conventional,,,Six,0,,,,,,,,Off");
    t.add("SYS-006", "GRP-999-006-000", "GIN,C-Group,,,Ems,Off,,,,,7");

    // Each gives the systems whose records it changed, a department's for its system. A key
    // that cannot stand in a prefix (".", "Off", "None") puts none on.
    EXPECT_EQ(add_qkey_prefixes(t), (QList<int>{1, 6}));
    EXPECT_EQ(add_qkey_prefixes(t), QList<int>{});
    auto name = [&](const char* k) { return csv_field(get_record(k, t), 4); };
    EXPECT_EQ(name("SYS-001"), QStringLiteral("[S5]Metro"));
    EXPECT_EQ(name("SYS-003"), QStringLiteral("Plain"));
    EXPECT_EQ(name("SIT-001-001"), QStringLiteral("[T12]North"));
    // "[S5]" is no department's prefix: the department's own goes in front of it.
    EXPECT_EQ(name("GRP-999-001-000"), QStringLiteral("[D7][S5]Fire"));
    // This record ends at its name and has no key field at all; it must be left as it is.
    EXPECT_EQ(name("GRP-999-001-001"), QStringLiteral("Short"));

    // System 2 is listed now although adding skipped it: a prefix is taken off whatever the key
    // says, together with the space after it. Three digits, as in [S123], or none, as in [], do
    // not make a prefix.
    EXPECT_EQ(remove_qkey_prefixes(t), (QList<int>{1, 2, 6}));
    EXPECT_EQ(name("SYS-001"), QStringLiteral("Metro"));
    EXPECT_EQ(name("SYS-002"), QStringLiteral("Metro"));
    EXPECT_EQ(name("SYS-003"), QStringLiteral("Plain"));
    EXPECT_EQ(name("SYS-004"), QStringLiteral("[S123]Metro"));
    EXPECT_EQ(name("SYS-005"), QStringLiteral("[]Metro"));
    EXPECT_EQ(name("SIT-001-001"), QStringLiteral("North"));
    EXPECT_EQ(name("GRP-999-001-000"), QStringLiteral("[S5]Fire"));
    EXPECT_EQ(name("GRP-999-006-000"), QStringLiteral("Ems"));
    EXPECT_EQ(remove_qkey_prefixes(t), QList<int>{});
}

// Names that begin with a bracket of their own are no prefix of any kind: removing leaves them
// whole, and adding puts the key in front of them.
TEST_F(QuickKeysTest, BracketedNamesThatAreNoPrefixKeepTheirStart) {
    // Each name opens with a bracket that nearly fits: the right letter without digits, or digits
    // followed by another letter. Only system 2 and its department have keys, so adding must
    // report system 2 alone.
    NodeTree& t = tv();
    t.add("", "SYS-001", "SIN,Motorola,,,[SW] Southwest Fire,0,,,,,,,,Off");
    t.add("SYS-001", "SIT-001-001", "SIF,Site,,,[T] North,Off,,,,,,,,,,,,Off");
    t.add("SYS-001", "GRP-999-001-000", "GIN,T-Group,,,[DA] Dispatch A,Off,,,,,Off");
    t.add("", "SYS-002", "SIN,Conventional,,,[S] Metro,0,,,,,,,,4");
    t.add("SYS-002", "GRP-999-002-000", "GIN,C-Group,,,[D12A]Fire,Off,,,,,12");
    auto name = [&](const char* k) { return csv_field(get_record(k, t), 4); };
    const std::map<QString, QString> before{{"SYS-001", "[SW] Southwest Fire"},
                                            {"SIT-001-001", "[T] North"},
                                            {"GRP-999-001-000", "[DA] Dispatch A"},
                                            {"SYS-002", "[S] Metro"},
                                            {"GRP-999-002-000", "[D12A]Fire"}};

    EXPECT_EQ(remove_qkey_prefixes(t), QList<int>{});
    for (const auto& [key, text] : before)
        EXPECT_EQ(name(key.toLatin1()), text) << key.toStdString();

    EXPECT_EQ(add_qkey_prefixes(t), QList<int>{2});
    EXPECT_EQ(name("SYS-002"), QStringLiteral("[S4][S] Metro"));
    EXPECT_EQ(name("GRP-999-002-000"), QStringLiteral("[D12][D12A]Fire"));
    // Only the bracket put on by the add comes off, so adding and then removing gives back the
    // starting names exactly.
    EXPECT_EQ(remove_qkey_prefixes(t), QList<int>{2});
    for (const auto& [key, text] : before)
        EXPECT_EQ(name(key.toLatin1()), text) << key.toStdString();
}

TEST_F(QuickKeysTest, UsageCountsIgnoreValuesWithoutACounter) {
    NodeTree& t = tv();
    t.add("", "SYS-001", "SIN,Motorola,,,A,0,,,,,,,,7");
    t.add("", "SYS-002", "SIN,Motorola,,,B,0,,,,,,,,7");
    t.add("", "SYS-003", "SIN,Motorola,,,C,0,,,,,,,,Off");
    t.add("", "SYS-004", "SIN,Motorola,,,D,0,,,,,,,,150");
    t.add("", "SYS-005", "SIN,Motorola,,,E,0,,,,,,,,-3");
    count_system_qkeys(t, doc.store);
    StoreState& s = doc.store;
    EXPECT_EQ(s.qkey_usage[7], 2);
    EXPECT_EQ(s.system_table.row(1).quick_key, QStringLiteral("7"));
    EXPECT_EQ(s.system_table.row(3).quick_key, QString());
    // 150 has no counter, yet the row keeps it as text, while Off is stored as an empty text.
    EXPECT_EQ(s.system_table.row(4).quick_key, QStringLiteral("150"));
    EXPECT_EQ(s.system_table.row(4).name, QStringLiteral("D"));
    // The sum over all counters shows that 150 and -3 were not counted under some other key
    // either: only the two systems on key 7 add up.
    int total = 0;
    for (int v : s.qkey_usage) total += v;
    EXPECT_EQ(total, 2);

    clear_tree(t);
    t.add("", "SYS-001", "SIN,Motorola,,,T,0,,,,,,,,9");
    t.add("SYS-001", "SIT-001-001", "SIF,Site,,,a,Off,,,,,,,,,,,,3");
    t.add("SYS-001", "SIT-001-002", "SIF,Site,,,b,Off,,,,,,,,,,,,3");
    t.add("SYS-001", "SIT-001-003", "SIF,Site,,,c,Off,,,,,,,,,,,,Off");
    t.add("", "SYS-002", "SIN,Conventional,,,C,0,,,,,,,,4");
    s.system_table.edit(1)->quick_key = "keep";
    // Here a trunked system counts through its sites and a conventional one through its own key.
    // So key 3 is used twice, key 4 once, and the trunked system's own 9 not at all. Only the
    // conventional system's table row is rewritten, which is why the text keep survives.
    count_site_qkeys(t, s);
    EXPECT_EQ(s.qkey_usage[3], 2);
    EXPECT_EQ(s.qkey_usage[4], 1);
    EXPECT_EQ(s.qkey_usage[9], 0);
    EXPECT_EQ(s.system_table.row(1).quick_key, QStringLiteral("keep"));
    EXPECT_EQ(s.system_table.row(2).quick_key, QStringLiteral("4"));
}

TEST_F(QuickKeysTest, HighlightingAndColours) {
    tv().add("", "SYS-001", "SIN,Conventional,,,A,1");
    tv().add("", "SYS-002", "SIN,Conventional,,,B,Off");
    NodeTree browser;
    browser.add("", "SYS-001", "A");
    browser.add("", "SYS-002", "B");
    browser.add("SYS-001", "GRP-999-001-000", "G");
    // Two trees are involved: the nodes coloured are the browser's, while what decides the colour
    // comes from the store. The two system records differ in field 5, 1 against Off, and only the
    // first turns green.
    highlight_nodes(browser, "lsystem", doc.settings, doc.store);
    EXPECT_EQ(browser.find("SYS-001")->back, QColor(0, 255, 0));
    EXPECT_FALSE(browser.find("SYS-002")->back.isValid());
    // For cSystem the mark comes from the settings' changed flags, indexed by system number, so
    // system 2 turns green although its record still says Off.
    doc.settings.system_changed[2] = -1;
    highlight_nodes(browser, "cSystem", doc.settings, doc.store);
    EXPECT_EQ(browser.find("SYS-002")->back, QColor(0, 255, 0));
    highlight_nodes(browser, "Groups", doc.settings, doc.store);
    EXPECT_EQ(browser.find("GRP-999-001-000")->fore, QColor(Qt::black));

    // The colour is one decimal number with red in the lowest byte and green in the next: 255 +
    // 256 * 128 gives red 255, green 128, blue 0.
    set_node_colors(browser, "SYS-002", QString::number(255 + 256 * 128));
    EXPECT_EQ(browser.find("SYS-002")->back, QColor(255, 128, 0));
    // No node has this key; the call has to return without doing anything.
    set_node_colors(browser, "NONE", "0");
}
