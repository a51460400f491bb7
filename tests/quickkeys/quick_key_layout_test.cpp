/*
 * Tests the quick key layout without a window: how a stored key value maps to a page and list, and
 * how moved entries get back into the store. QuickKeyEditor combines the choices with a layout,
 * whose lists are refilled when a page or choice changes, after pending moves have been written.
 * Only entries whose list differs from the one they were shown in are written, so odd spellings of
 * unmoved keys survive. The tests read the records and change marks in the shared store and
 * settings to confirm this.
 */
#include "quickkeys/quick_key_layout.h"

#include <gtest/gtest.h>

#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "support/test_env.h"

namespace {

// A system record whose quick key (field 13) is key.
QString system_line(const QString& type, const QString& name, const QString& key) {
    // Filled to the full field count, because a record too short to have the key field is treated
    // differently, as a later test shows.
    QStringList f(system_field::kCount, QString());
    f[0] = QStringLiteral("SIN");
    f[1] = type;
    f[system_field::kName] = name;
    f[system_field::kQuickKey] = key;
    return f.join(u',');
}

class QuickKeyLayoutTest : public ZormTest {
  protected:
    // Systems 1 to 6 with the keys 0, 5, 35, "Off", "" and 150; system 7 "None".
    void SetUp() override {
        ZormTest::SetUp();
        const char* keys[] = {"0", "5", "35", "Off", "", "150", "None"};
        for (int s = 1; s <= 7; ++s) {
            const QString type = s == 1 ? QStringLiteral("Conventional") : QStringLiteral("LTR");
            add(QString(), sys_key(s),
                system_line(type, QStringLiteral("S%1").arg(s), keys[s - 1]));
            // The choices take their names from this table, while the layout is built from the
            // tree alone, so the name is set in both places.
            store().system_table.edit(s)->name = QStringLiteral("S%1").arg(s);
        }
    }
    void add(const QString& parent, const QString& key, const QString& text) {
        store().tv_data.add(parent, key, text);
    }
    // The node must exist: the result of find is used unchecked, so this can't be called for a
    // removed key.
    static QString text(const QString& key) { return store().tv_data.find(key)->text; }
    static QString field(const QString& key, int n) { return csv_field(text(key), n); }
    static QStringList keys(const QList<QuickKeyEntry>& list) {
        QStringList out;
        for (const QuickKeyEntry& e : list) out << e.key;
        return out;
    }
};

}  // namespace

// An empty optional means the value is in no list of that page. "35" gives 35 - 30 = 5 on page 3
// but nothing on page 0, and "7.0" counts as 7 while "7.5" fits nowhere. "100" on page 9 is the
// trap: 100 - 90 = 10 would land in the no-key list, so the range up to 99 has to be checked
// before the subtraction is trusted.
TEST(QuickKeyValue, StandsInTheListOfItsKeyOnItsPage) {
    struct Case {
        const char* value;
        int page;
        std::optional<int> list;
    };
    const Case cases[] = {
        {"0", 0, 0},   {"5", 0, 5},    {"05", 0, 5},    {"35", 3, 5},    {"35", 0, {}},
        {"99", 9, 9},  {"Off", 4, 10}, {"off", 0, 10},  {"NONE", 0, 10}, {"None", 2, 10},
        {"", 0, 10},   {".", 7, 10},   {"Auto", 0, 10}, {"150", 0, {}},  {"150", 9, {}},
        {"-1", 0, {}}, {"7.5", 0, {}}, {"7.0", 0, 7},   {"100", 9, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quick_key_list(QString::fromLatin1(c.value), c.page), c.list)
            << c.value << " on page " << c.page;
}

TEST_F(QuickKeyLayoutTest, PagesListTheKeysOfTheirTenKeys) {
    QuickKeyEditor e(store().tv_data, store().system_table, list_settings());
    ASSERT_EQ(e.choices.size(), 8);
    EXPECT_EQ(e.choices[0].text, QStringLiteral("All Systems QuickKeys"));
    EXPECT_EQ(e.choices[3].text, QStringLiteral("S3 Departments/Sites"));
    // A reference, so the checks after choose_page see the refilled lists.
    const auto& lists = e.layout.lists;
    EXPECT_EQ(keys(lists[0]), QStringList{sys_key(1)});
    EXPECT_EQ(lists[0][0].text, QStringLiteral("[C] S1"));
    EXPECT_EQ(keys(lists[5]), QStringList{sys_key(2)});
    EXPECT_EQ(lists[5][0].text, QStringLiteral("[T] S2"));
    // "Off", the empty key and "None" all count as no key. S6 with 150 is missing here, as it is
    // neither a usable key nor keyless.
    EXPECT_EQ(keys(lists[10]), (QStringList{sys_key(4), sys_key(5), sys_key(7)}));
    e.choose_page(3);
    EXPECT_EQ(e.list_key(5), 35);
    EXPECT_EQ(keys(lists[5]), QStringList{sys_key(3)});
    EXPECT_TRUE(lists[0].isEmpty());
    EXPECT_EQ(keys(lists[10]), (QStringList{sys_key(4), sys_key(5), sys_key(7)}));
    // Nothing moved: nothing written, nothing marked.
    EXPECT_EQ(field(sys_key(7), system_field::kQuickKey), QStringLiteral("None"));
    EXPECT_EQ(field(sys_key(5), system_field::kQuickKey), QString());
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    EXPECT_EQ(list_settings().system_changed[7], 0);
}

TEST_F(QuickKeyLayoutTest, MovedEntriesAloneAreWrittenAtTheNextWriteBack) {
    QuickKeyEditor e(store().tv_data, store().system_table, list_settings());
    e.choose_page(3);
    // Rows are positions in the source list at the time of the call: list 10 holds S4, S5 and S7,
    // so row 0 is S4.
    e.layout.move_entries(10, 7, {0});  // S4 ("Off") to key 37
    e.layout.move_entries(5, 10, {0});  // S3 (35) to no key
    EXPECT_EQ(field(sys_key(4), system_field::kQuickKey), QStringLiteral("Off"));  // not yet
    e.choose_page(0);
    EXPECT_EQ(field(sys_key(4), system_field::kQuickKey), QStringLiteral("37"));
    EXPECT_EQ(field(sys_key(3), system_field::kQuickKey), QStringLiteral("Off"));
    EXPECT_EQ(field(sys_key(7), system_field::kQuickKey), QStringLiteral("None"));
    // S6 was in no list, so the write-back must not touch its out-of-range key.
    EXPECT_EQ(field(sys_key(6), system_field::kQuickKey), QStringLiteral("150"));
    // Two systems changed, yet the value is 1: it is a flag here, not a count.
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[3], -1);
    EXPECT_EQ(list_settings().system_changed[4], -1);
    EXPECT_EQ(list_settings().system_changed[7], 0);
    EXPECT_EQ(list_settings().system_changed[1], 0);
}

TEST_F(QuickKeyLayoutTest, ADropMovesTheSelectedEntriesInReverseOrder) {
    QuickKeyLayout l(store().tv_data, list_settings());
    // A layout used without the editor has to be filled by this call before entries can be moved.
    l.show_datas();
    // Dropping on the source list changes nothing, not even the order.
    l.move_entries(10, 10, {0, 1});
    EXPECT_EQ(keys(l.lists[10]), (QStringList{sys_key(4), sys_key(5), sys_key(7)}));
    // Rows 0 and 2 are S4 and S7. They arrive last row first, so S7 precedes S4 in list 2. Working
    // from the highest row down also keeps the lower row numbers valid while entries are taken
    // out.
    l.move_entries(10, 2, {0, 2});
    EXPECT_EQ(keys(l.lists[2]), (QStringList{sys_key(7), sys_key(4)}));
    EXPECT_EQ(keys(l.lists[10]), QStringList{sys_key(5)});
    // Back where it was shown: nothing to write.
    l.move_entries(2, 10, {1});
    l.process_new_keys();
    EXPECT_EQ(field(sys_key(4), system_field::kQuickKey), QStringLiteral("Off"));
    // S7 stayed in list 2 of page 0, so its new key is 0 + 2 = 2.
    EXPECT_EQ(field(sys_key(7), system_field::kQuickKey), QStringLiteral("2"));
    EXPECT_EQ(list_settings().system_changed[4], 0);
}

TEST_F(QuickKeyLayoutTest, OkMarksTheStoreUnsavedEvenWhenNothingMoved) {
    QuickKeyEditor e(store().tv_data, store().system_table, list_settings());
    // Unlike a page change without moves, which leaves the flag at 0, OK sets it in any case. The
    // empty key is still not rewritten as "Off".
    e.ok();
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(field(sys_key(5), system_field::kQuickKey), QString());
}

TEST_F(QuickKeyLayoutTest, AShortRecordOrAGoneNodeIsLeftAlone) {
    // Six fields only, so there is no quick key field to read and the entry counts as keyless.
    add(QString(), sys_key(9), QStringLiteral("SIN,LTR,,,Short,Off"));
    QuickKeyEditor e(store().tv_data, store().system_table, list_settings());
    ASSERT_EQ(keys(e.layout.lists[10]).last(), sys_key(9));
    // List 10 holds S4, S5, S7 and S9, so rows 0 and 3 are S4 and the short record.
    e.layout.move_entries(10, 1, {0, 3});
    // Removed after the move, so the layout still holds an entry whose node can no longer be found
    // at write-back.
    store().tv_data.remove(sys_key(4));
    e.ok();
    EXPECT_EQ(text(sys_key(9)), QStringLiteral("SIN,LTR,,,Short,Off"));
    EXPECT_EQ(list_settings().system_changed[9], 0);
    EXPECT_EQ(list_settings().system_changed[4], 0);
}

TEST_F(QuickKeyLayoutTest, DepartmentsAndSitesOfTheChosenSystemKeepThePage) {
    // System 3 holds, in creation order, a site keyed 32, a department keyed "None" and a
    // department keyed 2; system 2's department must not show.
    add(sys_key(3), site_key(3, 1), QStringLiteral("SIF,Site,1,1,North,,,,,,,,,,,,,32,,"));
    add(sys_key(3), group_key(3, 1), QStringLiteral("GIN,C-Group,,,Fire,Off,,,,Circle,None,"));
    add(sys_key(3), group_key(3, 2), QStringLiteral("GIN,C-Group,,,EMS,Off,,,,Circle,2,"));
    // Has the same key 32 as the site of system 3, so it would show up in list 2 if entries were
    // not limited to the chosen system.
    add(sys_key(2), group_key(2, 1), QStringLiteral("GIN,C-Group,,,Other,Off,,,,Circle,32,"));
    QuickKeyEditor e(store().tv_data, store().system_table, list_settings());
    e.choose_page(3);
    e.choose(3);
    const auto& lists = e.layout.lists;
    // On page 3 the site's key 32 falls in list 2. The department keyed 2 belongs to page 0 and is
    // not shown.
    EXPECT_EQ(keys(lists[2]), QStringList{site_key(3, 1)});
    EXPECT_EQ(lists[2][0].text, QStringLiteral("[SITE]North"));
    EXPECT_EQ(keys(lists[10]), QStringList{group_key(3, 1)});
    EXPECT_EQ(lists[10][0].text, QStringLiteral("[DEP]Fire"));
    e.layout.move_entries(10, 4, {0});
    e.layout.move_entries(2, 10, {0});
    e.choose(0);  // back to the systems: the departments' view is written first
    // List 4 on page 3 gives 30 + 4 = 34.
    EXPECT_EQ(field(group_key(3, 1), group_field::kQuickKey), QStringLiteral("34"));
    EXPECT_EQ(field(site_key(3, 1), site_field::kQuickKey), QStringLiteral("Off"));
    EXPECT_EQ(field(group_key(3, 2), group_field::kQuickKey), QStringLiteral("2"));
    // Changes to departments and sites mark the system that owns them, here 3.
    EXPECT_EQ(list_settings().system_changed[3], -1);
    EXPECT_EQ(list_settings().system_changed[2], 0);
    EXPECT_EQ(e.layout.current_page, 3);
    EXPECT_EQ(keys(lists[5]), QStringList{sys_key(3)});
}

TEST_F(QuickKeyLayoutTest, ChoicesFollowTheSystemNumbersWithGaps) {
    // The tree still holds systems 1 to 7, but choices come from the table alone.
    store().system_table.clear();
    store().system_table.edit(6)->name = QStringLiteral("Six");
    store().system_table.edit(9)->name = QStringLiteral("Nine");
    const QList<QuickKeyChoice> c = quick_key_choices(store().system_table);
    ASSERT_EQ(c.size(), 3);
    // Position and system number differ once there are gaps, so callers need the system field
    // rather than the index.
    EXPECT_EQ(c[1].system, 6);
    EXPECT_EQ(c[2].text, QStringLiteral("Nine Departments/Sites"));
    EXPECT_EQ(c[2].system, 9);
}
