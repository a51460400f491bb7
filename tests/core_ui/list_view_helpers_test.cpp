/*
 * Exercises helpers that treat a QTreeWidget as a keyed, checkable list, using three rows in three
 * columns set up afresh for each test. Rows are added under a key, found or ticked through it, and
 * copied out as text. The lookup counts rows from 1 while topLevelItem() counts from 0, so both
 * numberings occur here.
 */
#include "core_ui/list_view_helpers.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTreeWidget>

#include "support/test_env.h"

namespace {

QStringList checked_keys(QTreeWidget& list) {
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->checkState(0) == Qt::Checked)
            out << listitem_key(list.topLevelItem(i));
    return out;
}

}  // namespace

class ListViewHelpersTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        list.setColumnCount(3);
        add_listitem(&list, "SITE-1", {"a", "b", "c"});
        add_listitem(&list, "SITE-2", {"d", "e", "f"});
        add_listitem(&list, "TGRP-1", {"g", "", "i"});
    }
    QTreeWidget list;
};

TEST_F(ListViewHelpersTest, ItemsByKey) {
    // Counting from 1 leaves 0 free to mean not found, which a wrong-case key, an empty key and a
    // null list also give.
    EXPECT_EQ(find_listitem_index(&list, "TGRP-1"), 3);
    EXPECT_EQ(find_listitem_index(&list, "SITE-1"), 1);
    EXPECT_EQ(find_listitem_index(&list, "site-1"), 0);
    EXPECT_EQ(find_listitem_index(&list, "missing"), 0);
    EXPECT_EQ(find_listitem_index(&list, ""), 0);
    EXPECT_EQ(find_listitem_index(nullptr, "SITE-1"), 0);

    // A key already present gives null and adds no row. Empty keys are exempt, so two more rows go
    // in and the count rises from 3 to 5.
    EXPECT_EQ(add_listitem(&list, "SITE-2", {"dup"}), nullptr);
    EXPECT_EQ(list.topLevelItemCount(), 3);
    EXPECT_NE(add_listitem(&list, "", {"x"}), nullptr);
    EXPECT_NE(add_listitem(&list, "", {"y"}), nullptr);
    EXPECT_EQ(list.topLevelItemCount(), 5);
    EXPECT_TRUE(list.topLevelItem(0)->flags().testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(ListViewHelpersTest, ItemsAddedInOneGoAreLikeSingleOnes) {
    add_listitems(&list, {{"TGRP-2", {"j", "k", "l"}}, {"SITE-3", {"m"}}});
    add_listitems(&list, {});
    ASSERT_EQ(list.topLevelItemCount(), 5);
    EXPECT_EQ(find_listitem_index(&list, "SITE-3"), 5);
    EXPECT_EQ(list.topLevelItem(3)->text(2), "l");
    EXPECT_EQ(list.topLevelItem(4)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(list.topLevelItem(4)->flags().testFlag(Qt::ItemIsUserCheckable));
    check_listitems_by_prefix(&list, "TGRP");
    EXPECT_EQ(checked_keys(list), QStringList({"TGRP-1", "TGRP-2"}));
}

TEST_F(ListViewHelpersTest, Checks) {
    EXPECT_EQ(count_checked_listitems(&list), 0);
    check_listitem(&list, "SITE-2");
    check_listitem(&list, "missing");
    EXPECT_EQ(checked_keys(list), QStringList({"SITE-2"}));

    uncheck_all_listitems(&list);
    check_listitems_by_prefix(&list, "TGRP");
    EXPECT_EQ(checked_keys(list), QStringList({"TGRP-1"}));
    check_listitems_by_prefix(&list, "site");  // exact: checks nothing more
    EXPECT_EQ(checked_keys(list), QStringList({"TGRP-1"}));

    // Only the four-character prefixes above select rows; these, of 0, 3 and 5 characters, tick
    // every row, TGRP-1 included.
    const struct { const char* prefix; } check_all[] = {{""}, {"SIT"}, {"SITE-"}};
    for (const auto& c : check_all) {
        uncheck_all_listitems(&list);
        EXPECT_EQ(count_checked_listitems(&list), 0);
        check_listitems_by_prefix(&list, c.prefix);
        EXPECT_EQ(count_checked_listitems(&list), list.topLevelItemCount()) << c.prefix;
    }
}

TEST_F(ListViewHelpersTest, CopyToClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    // takeTopLevelItem() hands the item over to the caller, hence the delete. Two rows remain.
    delete list.takeTopLevelItem(2);

    const struct {
        // The first 4 - n columns are copied: n = 2 gives "a" and "b". With 5 no column is left,
        // yet each row still ends its line.
        int n;
        const char* text;
    } cases[] = {
        {1, "a\tb\tc\t\r\nd\te\tf\t\r\n"},
        {2, "a\tb\t\r\nd\te\t\r\n"},
        {3, "a\t\r\nd\t\r\n"},
        {5, "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        copy_listview_to_clipboard(&list, c.n);
        EXPECT_EQ(clipboard->text(), QString::fromLatin1(c.text)) << c.n;
    }

    // An empty list must leave the earlier clipboard text in place.
    clipboard->setText("previous");
    QTreeWidget empty;
    empty.setColumnCount(3);
    copy_listview_to_clipboard(&empty, 1);
    EXPECT_EQ(clipboard->text(), QStringLiteral("previous"));
}
