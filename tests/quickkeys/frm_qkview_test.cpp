/*
 * Drives the quick key layout window through its widgets and handlers and checks what reaches the
 * store. Ten lists stand for the keys of the chosen page and list 10 for entries without a key. A
 * drop only changes the lists; a page change or OK writes the moves to the store, while Cancel
 * drops those not yet written. The store and settings are shared with the window, so the tests
 * compare them before and after.
 */
#include "quickkeys_ui/frm_qkview.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

class QuickKeyWindowTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        // Systems 1 to 3 keyed 0, 35 and "None"; system 2 has a department keyed 31.
        const char* keys[] = {"0", "35", "None"};
        for (int s = 1; s <= 3; ++s) {
            // Starts with every field present but empty, so the key can be set by index and the
            // joined record has its full length.
            QStringList f(system_field::kCount, QString());
            f[0] = "SIN";
            f[1] = s == 1 ? "Conventional" : "Motorola";
            f[system_field::kName] = QStringLiteral("S%1").arg(s);
            f[system_field::kQuickKey] = keys[s - 1];
            store().tv_data.add(QString(), sys_key(s), f.join(u','));
            store().system_table.edit(s)->name = QStringLiteral("S%1").arg(s);
        }
        // Counted from 0, the key 31 is field 10 of this record; as a child of system 2 it belongs
        // to that system's department view.
        store().tv_data.add(sys_key(2), group_key(2, 1),
                            "GIN,T-Group,,,Dispatch,Off,,,,Circle,31,");
    }
    // The system must exist, as the found node is used without a null check.
    static QString key_of(int s) {
        return csv_field(store().tv_data.find(sys_key(s))->text, system_field::kQuickKey);
    }
    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
        return out;
    }
    // Joins keys and texts in store order, so comparing two results reveals a changed, added,
    // removed or reordered node.
    static QString store_text() {
        QString all;
        store().tv_data.for_each([&](const TreeNode* n) { all += n->key + n->text + "\n"; });
        return all;
    }
    // Drags the rows of list from onto list to, as a drop ends.
    static void drag(frm_qkview& w, int from, const QList<int>& rows, int to) {
        // Clears earlier selections so that exactly the given rows move. The drop handler receives
        // only the target, so the start handler has to run first to make the source known.
        w.ListView1[size_t(from)]->clearSelection();
        for (int r : rows) w.ListView1[size_t(from)]->item(r)->setSelected(true);
        w.ListView1_OLEStartDrag(from);
        w.ListView1_OLEDragDrop(to);
    }
};

}  // namespace

TEST_F(QuickKeyWindowTest, OpensOnEverySystemsFirstPage) {
    frm_qkview w(sessions->list, sessions->settings);
    EXPECT_EQ(w.windowTitle(), "QuickKey Layout Viewer And Editor:");
    // One choice for all systems plus one for each of the three systems, so index 2 is system 2.
    ASSERT_EQ(w.Combo1->count(), 4);
    EXPECT_EQ(w.Combo1->itemText(0), "All Systems QuickKeys");
    EXPECT_EQ(w.Combo1->itemText(2), "S2 Departments/Sites");
    EXPECT_TRUE(w.Option1[0]->isChecked());
    EXPECT_EQ(w.Option1[9]->text(), "90 - 99");
    EXPECT_EQ(w.Label1[4]->text(), "QuickKey: 4");
    EXPECT_EQ(w.Label1[10]->text(), "No Key Assigned:");
    EXPECT_EQ(texts(w.ListView1[0]), QStringList{"[C] S1"});
    // "None" is no number, so S3 stands in list 10, while S2 with key 35 is absent from this first
    // page.
    EXPECT_EQ(texts(w.ListView1[10]), QStringList{"[T] S3"});
    EXPECT_EQ(w.ListView1[3]->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(QuickKeyWindowTest, MovesWrittenAtAPageChangeSurviveCancel) {
    const QString before = store_text();
    {
        frm_qkview w(sessions->list, sessions->settings);
        w.Option1[3]->setChecked(true);
        // The page's first key plus the list's index: 30 + 7 = 37.
        EXPECT_EQ(w.Label1[7]->text(), "QuickKey: 37");
        EXPECT_EQ(texts(w.ListView1[5]), QStringList{"[T] S2"});
        drag(w, 10, {0}, 7);
        drag(w, 5, {0}, 5);  // onto its own list: nothing
        EXPECT_EQ(texts(w.ListView1[7]), QStringList{"[T] S3"});
        EXPECT_EQ(texts(w.ListView1[5]), QStringList{"[T] S2"});
        EXPECT_EQ(store_text(), before);  // a drop alone writes nothing
        // Leaving the page writes the pending move: S3, dropped on list 7 of page 3, gets 37. S2
        // went back to its own list and keeps 35.
        w.Option1[0]->setChecked(true);
        EXPECT_EQ(key_of(3), "37");
        EXPECT_EQ(key_of(2), "35");
        w.ListView1[0]->setCurrentRow(0);
        w.ListView1_Click(0);
        EXPECT_EQ(w.Label4->text(), "[C] S1");
        drag(w, 0, {0}, 10);
        w.Command3_Click();
    }
    EXPECT_EQ(key_of(3), "37");
    EXPECT_EQ(key_of(1), "0");  // moved after the last write-back: dropped by Cancel
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    // A changed system is marked -1 and an untouched one stays 0; the cancelled move of system 1
    // leaves no mark.
    EXPECT_EQ(list_settings().system_changed[3], -1);
    EXPECT_EQ(list_settings().system_changed[1], 0);
}

TEST_F(QuickKeyWindowTest, CancelAtOnceLeavesTheStoreAsItWas) {
    const QString before = store_text();
    int opened_width = 0;
    {
        frm_qkview w(sessions->list, sessions->settings);
        // Taken while the window is open, because the stored size is compared after the window is
        // gone.
        opened_width = w.width();
        w.Command3_Click();
    }
    EXPECT_EQ(store_text(), before);
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    // The size it opened at: as drawn, or wider where the page keys' captions need it.
    EXPECT_EQ(get_setting("qk_width", "nonex", "qkeymanager"),
              QString::number(pixels_to_twips(opened_width)));
    EXPECT_GE(pixels_to_twips(opened_width), 9330);
    EXPECT_EQ(get_setting("qk_height", "nonex", "qkeymanager"), "9780");
}

TEST_F(QuickKeyWindowTest, OkWritesTheDepartmentViewAndKeepsThePage) {
    frm_qkview w(sessions->list, sessions->settings);
    w.Option1[3]->setChecked(true);
    w.Combo1->setCurrentIndex(2);
    // The handler is called by hand after the index is set; page 3 stays chosen, so list 1 now
    // means key 31.
    w.Combo1_Click();
    EXPECT_EQ(w.Label1[1]->text(), "QuickKey: 31");
    EXPECT_EQ(texts(w.ListView1[1]), QStringList{"[DEP]Dispatch"});
    drag(w, 1, {0}, 10);
    w.Command1_Click();
    EXPECT_EQ(csv_field(store().tv_data.find(group_key(2, 1))->text, group_field::kQuickKey),
              "Off");
    // The mark goes to system 2, which owns the moved department.
    EXPECT_EQ(list_settings().system_changed[2], -1);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}
