/*
 * Covers how free system, department and site numbers are found, and what happens to tree, files
 * and tables when systems are moved, deleted or closed with their list. The node tree is the
 * common ground: numbers are searched in it, and removing a system there must also clear its
 * files, table rows and change mark. Later tests check the department table on its own and the
 * value that trunked systems take over from their sites. Each test builds its own small tree
 * first.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <utility>

#include "core/csv_fields.h"
#include "store/free_numbers.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "store/systems.h"
#include "store_fixture.h"

using FreeNumbersTest = StoreDocumentTest;

TEST_F(FreeNumbersTest, LowestFreeNumberOfEachKind) {
    // An empty store: system 1 (marked in use), department 0, site 1, and no message.
    EXPECT_EQ(g_n_i("system", tv(), 0, doc.settings, doc.store.system_table), 1);
    EXPECT_TRUE(doc.store.system_table.row(1).in_use);
    EXPECT_EQ(g_n_i("group", tv(), 0, doc.settings, doc.store.system_table), 0);
    EXPECT_EQ(g_n_i("site", tv(), 0, doc.settings, doc.store.system_table), 1);
    EXPECT_TRUE(prompts.messages().isEmpty());

    add_system(2);
    // Number 1 is handed out a second time because no system node 1 was added in the meantime.
    EXPECT_EQ(g_n_i("SYS", tv(), 0, doc.settings, doc.store.system_table), 1);
    add_system(1);
    add_system(4);
    EXPECT_EQ(g_n_i("sys", tv(), 0, doc.settings, doc.store.system_table), 3);

    add_system(5);
    add_system(6);
    for (int g : {0, 1, 3}) add_group(5, g);
    add_group(6, 2);
    // Departments count from 0 and sites from 1. System 5 holds departments 0, 1 and 3, so 2 is
    // free; system 6 holds just 2, so 0 is.
    EXPECT_EQ(g_n_i("group", tv(), 5, doc.settings, doc.store.system_table), 2);
    EXPECT_EQ(g_n_i("GRP", tv(), 6, doc.settings, doc.store.system_table), 0);
    add_site(5, 1);
    EXPECT_EQ(g_n_i("SITE", tv(), 5, doc.settings, doc.store.system_table), 2);
    EXPECT_EQ(g_n_i("sit", tv(), 6, doc.settings, doc.store.system_table), 1);
    // A gap is reused.
    remove_node(tv(), group_key(5, 1));
    EXPECT_EQ(g_n_i("grp", tv(), 5, doc.settings, doc.store.system_table), 1);

    // A search for a free system number may start further on; none is free past the last.
    EXPECT_EQ(free_system_number(tv(), doc.settings, 0), 3);
    // Systems 1, 2, 4, 5 and 6 exist. Starting at 4, the search passes 4, 5 and 6 and ends at 7;
    // with the limit lowered to 6 nothing is left and it gives -1.
    EXPECT_EQ(free_system_number(tv(), doc.settings, 4), 7);
    doc.settings.max_systems = 6;
    EXPECT_EQ(free_system_number(tv(), doc.settings, 4), -1);
}

TEST_F(FreeNumbersTest, FailuresAndTheirMessages) {
    // One system is enough to make system 0 an error for departments and sites; the empty store
    // above gave numbers for it.
    add_system(1);
    struct Case {
        const char* kind;
        int system;
        const char* message;
    } cases[] = {
        {"System", 0, "error in routine g_n_i"},
        {"group", 0, "error: please click on a system first"},
        {"site", 0, "error: set sys index!"},
    };
    for (const auto& c : cases) {
        prompts.clear();
        EXPECT_EQ(g_n_i(c.kind, tv(), c.system, doc.settings, doc.store.system_table), -1)
            << c.kind;
        EXPECT_EQ(prompts.messages(), QStringList{c.message}) << c.kind;
    }

    prompts.clear();
    // Departments 0 to 399 fill a system, and systems 1 to 999 fill the store. Running out of
    // numbers gives -1 without a message, unlike the errors above.
    for (int g = 0; g <= 399; ++g) add_group(1, g);
    EXPECT_EQ(g_n_i("group", tv(), 1, doc.settings, doc.store.system_table), -1);
    for (int s = 2; s <= 999; ++s) add_system(s);
    EXPECT_EQ(g_n_i("system", tv(), 0, doc.settings, doc.store.system_table), -1);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(FreeNumbersTest, StorageLimit) {
    add_system(1);
    // The node count goes into the key, which keeps the keys distinct while filling the tree up to
    // the limit.
    while (tv().count() < kMaxStoreNodes)
        tv().add(sys_key(1), QStringLiteral("X-%1").arg(tv().count()), "x");
    // Exactly 30000 nodes still get numbers.
    EXPECT_EQ(g_n_i("system", tv(), 0, doc.settings, doc.store.system_table), 2);
    tv().add(sys_key(1), "X-last", "x");
    tv().set_visible(false);
    // The storage check comes before the kind is looked at, so even "nonsense" gets the storage
    // message.
    for (const char* kind : {"system", "group", "nonsense"}) {
        prompts.clear();
        EXPECT_EQ(g_n_i(kind, tv(), 1, doc.settings, doc.store.system_table), -1);
        EXPECT_EQ(prompts.messages(), QStringList{"ERROR: Out of storage space"});
    }
    // The tree was hidden before the calls, so the failing path must have made it visible again.
    EXPECT_TRUE(tv().visible());
}

using SystemsTest = StoreDocumentTest;

TEST_F(SystemsTest, MovingSystemsBetweenLists) {
    add_system(1, "Conventional", 0);
    add_system(2, "Conventional", 2);
    add_system(3, "Motorola", 0);
    move_systems_to_file(tv(), -1, 4);
    // Field 23 holds the number of the list a system belongs to. A source of -1 matches no system,
    // so the old "000" stays.
    EXPECT_EQ(csv_field(get_record(sys_key(1), tv()), 23), QStringLiteral("000"));
    // The new list's number is written as plain decimal text, as a pasted system gets it.
    move_systems_to_file(tv(), 0, 4);
    EXPECT_EQ(csv_field(get_record(sys_key(1), tv()), 23), QStringLiteral("4"));
    EXPECT_EQ(csv_field(get_record(sys_key(2), tv()), 23), QStringLiteral("002"));
    EXPECT_EQ(csv_field(get_record(sys_key(3), tv()), 23), QStringLiteral("4"));
}

TEST_F(SystemsTest, DeletingASystemTakesItsFilesAndTableRows) {
    add_system(12);
    add_group(12, 0);
    // System 120 contains the digits 12, so a delete that matched key or file name loosely would
    // take it along.
    add_system(120);
    for (const char* f : {"GRP-999-012-000.tmp", "GRP-999-012-399.tmp", "GRP-999-120-000.tmp"})
        write_bytes(temp_file(f), "1,154.430000,x\r\n");
    StoreState& s = doc.store;
    s.system_table.edit(12)->in_use = true;
    s.system_table.edit(12)->name = "z";
    s.group_table.set_row(12, 3, {.name = "Fire"});
    doc.settings.system_changed[12] = -1;
    doc.lists.set_system_file(12, "/old/file.hpd");
    int rebuilds = 0;
    // The hook counts how often a rebuild is asked for. Passing true to delete_system holds it
    // back; the call with false at the end triggers it once.
    s.hooks.goto_def = [&] { ++rebuilds; };

    delete_system(12, tv(), true, doc.settings, s, doc.lists);
    EXPECT_FALSE(tv().contains(sys_key(12)));
    EXPECT_FALSE(tv().contains(group_key(12, 0)));
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-012-000.tmp")));
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-012-399.tmp")));
    EXPECT_TRUE(QFile::exists(temp_file("GRP-999-120-000.tmp")));
    EXPECT_FALSE(s.system_table.row(12).in_use);
    EXPECT_EQ(s.system_table.row(12).name, QString());
    EXPECT_EQ(s.group_table.row(12, 3).name, QString());
    EXPECT_EQ(doc.settings.system_changed[12], 0);
    EXPECT_EQ(doc.lists.system_file(12), QString());
    EXPECT_EQ(rebuilds, 0);

    delete_system(120, tv(), false, doc.settings, s, doc.lists);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(SystemsTest, TheDepartmentTableKeepsEachRowItWasGiven) {
    GroupTable& t = doc.store.group_table;
    // 399 is the last department of a system, so this row checks the upper edge.
    t.set_row(7, 399, {.name = "Last"});
    t.set_row(7, 2, {.quick_key = "Key two"});
    t.set_row(8, 0, {.in_use = true});
    t.set_row(9, 5, {});  // an empty row makes no row
    EXPECT_EQ(t.row(7, 399).name, "Last");
    EXPECT_EQ(t.row(7, 2).quick_key, "Key two");
    EXPECT_TRUE(t.row(8, 0).in_use);
    // Rows that were not set, and numbers out of range such as department 400 or system -1, read
    // as an empty row.
    for (const auto& [s, g] :
         {std::pair{7, 0}, {7, 398}, {8, 1}, {8, 399}, {9, 5}, {7, 400}, {-1, 0}, {1000, 0}})
        EXPECT_EQ(t.row(s, g), DepartmentRow{}) << s << " " << g;
    t.set_row(1000, 0, {.in_use = true});  // no such system
    EXPECT_EQ(t.row(1000, 0), DepartmentRow{});
    // Storing an empty row wipes the one that was there.
    t.set_row(7, 399, {});
    EXPECT_EQ(t.row(7, 399), DepartmentRow{});
    t.clear_system(7);
    EXPECT_EQ(t.row(7, 2), DepartmentRow{});
    // Clearing system 7 leaves the row of system 8 as it was.
    EXPECT_TRUE(t.row(8, 0).in_use);
}

TEST_F(SystemsTest, ClosingAListRemovesItsSystemsAndFreesTheEntry) {
    add_system(1, "Conventional", 2);
    add_group(1, 0);
    add_system(2, "Motorola", 1);
    add_system(3, "Motorola", 2);
    add_site(3, 1);
    write_bytes(temp_file("GRP-999-001-000.tmp"), "1,1.0,a\r\n");
    doc.lists.edit_fav(2)->in_use = true;
    doc.lists.edit_fav(2)->path = "/lists/two.hpd";

    close_file_systems(0, tv(), doc.settings, doc.store, doc.lists);
    // No system belongs to list 0, so all five nodes stay: three systems, one department and one
    // site.
    EXPECT_EQ(tv().count(), 5);
    close_file_systems(2, tv(), doc.settings, doc.store, doc.lists);
    // Systems 1 and 3 belong to list 2 and go with their department and site; only system 2 of
    // list 1 is left.
    EXPECT_EQ(tv().count(), 1);
    EXPECT_TRUE(tv().contains(sys_key(2)));
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-001-000.tmp")));
    EXPECT_FALSE(doc.lists.fav(2).in_use);
    EXPECT_EQ(doc.lists.fav(2).path, QString());

    // A list without systems can be closed too, also from an empty store.
    clear_tree(tv());
    doc.lists.edit_fav(5)->in_use = true;
    close_file_systems(5, tv(), doc.settings, doc.store, doc.lists);
    EXPECT_FALSE(doc.lists.list_in_use(5));
}

TEST_F(SystemsTest, SiteValueCarriedUpToTrunkedSystems) {
    struct Case {
        QStringList site_values;
        const char* want;
    } cases[] = {
        {{"7", "12", "None"}, "7"},       {{"12", "7"}, "7"}, {{"", ".", "None"}, ""},
        {{"TrunkId=3", "TrunkId=1"}, ""}, {{"-2", "5"}, "5"}, {{}, ""},
    };
    for (const auto& c : cases) {
        clear_tree(tv());
        add_system(1, "Motorola");
        // A value is put in first, so that an empty result shows the field was really overwritten.
        set_record_field(tv(), sys_key(1), "old", 3);
        int t = 1;
        for (const QString& v : c.site_values) add_site(1, t++, "Off", v);
        // Without sites the system gets a department instead, so it is not left without children.
        if (c.site_values.isEmpty()) add_group(1, 0);
        propagate_site_field(tv());
        EXPECT_EQ(csv_field(get_record(sys_key(1), tv()), 3), QString::fromLatin1(c.want))
            << c.site_values.join('|').toStdString();
    }
    clear_tree(tv());
    // A conventional system keeps its own field 3, since only trunked systems take a value from
    // their sites.
    add_system(1, "Conventional");
    set_record_field(tv(), sys_key(1), "keep", 3);
    add_group(1, 0);
    propagate_site_field(tv());
    EXPECT_EQ(csv_field(get_record(sys_key(1), tv()), 3), QStringLiteral("keep"));
}
