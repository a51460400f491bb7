// The scanner maker's database through the running window: a state file of every kind of
// record, every field set, taken in by File > Import > Import System(s) from Database and saved
// as a list, field for field; and the same state file changed by BCDx36HP scanner > Manage Full
// Database, which writes back the settings applied to the channels it lists and leaves every
// other field of the file as it was. Each table is printed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>

#include "bulk/database_edit.h"
#include "bulk_ui/frm_dbase_superedit.h"
#include "card_ui/system_importer_window.h"
#include "round_trip_fixture.h"
#include "shell/menus.h"
#include "shell/shell_state.h"

namespace {

constexpr int kTexas = 7;

class DatabaseRoundTripTest : public RoundTripTest {
  protected:
    // The database's folder holding the state list, Texas's state file of bytes and a state
    // file of one system for the other states.
    static void install_database(const QByteArray& state) {
        const QString db = shell().sentinel_db_folder;
        write_bytes(db + "/HPDB.cfg", fixture_bytes("card/sentinel/HPDB.cfg"));
        for (const char* other : {"/s_000001.hpd", "/s_000012.hpd"})
            write_bytes(db + other,
                        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
                        "Conventional\tAgencyId=1\tStateId=1\tOther\tOff\r\n");
        write_bytes(state_path(), state);
    }
    static QString state_path() {
        return shell().sentinel_db_folder +
               QStringLiteral("/s_%1.hpd").arg(kTexas, 6, 10, QChar('0'));
    }
    // A combo box's item chosen as a user chooses it: the arrow keys on the box.
    static void choose_item(QComboBox* box, int index) {
        box->setFocus(Qt::OtherFocusReason);
        while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
        ASSERT_EQ(box->currentIndex(), index);
    }
    static int item_of_state(QComboBox* box) {
        for (int i = 0; i < box->count(); ++i)
            if (box->itemData(i).toInt() == kTexas) return i;
        return -1;
    }

    // File > Import > Import System(s) from Database: Texas chosen, every system checked with
    // the "All On" buttons and imported, the window closed. What the program said besides the
    // count of the systems it added, which ends what it says.
    static int store_system_count() {
        int n = 0;
        for (const TreeNode* node : store().tv_data.roots()) n += node->key.startsWith("SYS-");
        return n;
    }
    QStringList import_every_system() {
        prompts.clear();
        const int systems_before = store_system_count();
        trigger("mnu_ex_csv", QStringLiteral("Import System(s) from Database"));
        frm_system_importer* w = sessions->card_windows.importer.data();
        if (!w) {
            ADD_FAILURE() << "no importer window";
            return {};
        }
        run_events_until([w] { return w->Combo1->count() > 1; }, 5000);
        choose_item(w->Combo1, item_of_state(w->Combo1));
        QTest::mouseClick(w->Command5[0], Qt::LeftButton);
        QTest::mouseClick(w->Command5[3], Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QStringList said = prompts.messages();
        const QString added = QString::number(store_system_count() - systems_before) +
                              QStringLiteral(" systems added under Unsaved Systems.");
        EXPECT_FALSE(said.isEmpty());
        if (!said.isEmpty()) {
            EXPECT_EQ(said.takeLast(), added);
        }
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return said;
    }
};

// The records of a state file that its systems carry, as a list file holds them: the systems'
// records only (the header records are the list's).
Records state_system_records(const QByteArray& state) {
    return system_records(state);
}

// The records but a system's "AreaState" and "AreaCounty", which tie it to the database's own
// state and county numbers: the import leaves them out of the list by its rule, and a table
// counts their fields that hold something among the failed, told apart on a line of their own.
Records without_area_records(const Records& records) {
    Records out;
    for (const QStringList& r : records)
        if (r.value(0) != u"AreaState" && r.value(0) != u"AreaCounty") out << r;
    return out;
}
int area_fields(const Records& records) {
    int n = 0;
    for (const QStringList& r : records)
        if (r.value(0) == u"AreaState" || r.value(0) == u"AreaCounty")
            n += int(
                std::count_if(r.begin(), r.end(), [](const QString& f) { return !f.isEmpty(); }));
    return n;
}
void print_area_rule(int fields) {
    std::printf("  of the failed, the area records the import leaves out by its rule: %d\n",
                fields);
    std::fflush(stdout);
}

// every_record.hpd as Texas's state file, each system imported and the systems saved as a
// list: every field of every record kept. (A list's records before the first system are the
// list's, not a system's: a state file has none.)
TEST_F(DatabaseRoundTripTest, ImportSystemsFromDatabaseKeepsEveryFieldOfEveryRecord) {
    install_database(fixture_bytes("transfer/every_record.hpd"));
    const Records before = state_system_records(read_bytes(state_path()));
    EXPECT_EQ(fields_left_at_default(before), QStringList());
    const QStringList said = import_every_system();
    const Records after = system_records(save_as("imported.hpd"));
    const Records expected = as_written(without_area_records(before));
    const FieldTable table = field_table(before, after, said);
    print_table("Import System(s) from Database, then Save HPD File As: every_record.hpd", table);
    const int by_rules = fields_differing(without_area_records(before), expected);
    print_writer_rules(by_rules);
    print_area_rule(area_fields(before));
    EXPECT_EQ(after, expected) << failed_fields(expected, after, said).join('\n').toStdString();
    EXPECT_EQ(table_total(table).failed, by_rules + area_fields(before));
    EXPECT_EQ(table_total(table).named, 0);
    EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
}

// The database's own shape (its records' numbers, a record of a tag no list knows, a band plan
// of the database's short form): what it holds comes back in the list.
TEST_F(DatabaseRoundTripTest, ImportSystemsFromDatabaseKeepsTheDatabasesOwnRecords) {
    install_database(fixture_bytes("card/sentinel/s_000007.hpd"));
    const Records before = state_system_records(read_bytes(state_path()));
    const QStringList said = import_every_system();
    const Records after = system_records(save_as("imported.hpd"));
    const Records expected = as_written(without_area_records(before));
    const FieldTable table = field_table(before, after, said);
    print_table(
        "Import System(s) from Database, then Save HPD File As: the database's s_000007.hpd",
        table);
    print_writer_rules(fields_differing(without_area_records(before), expected));
    print_area_rule(area_fields(before));
    EXPECT_EQ(after, expected) << failed_fields(expected, after, said).join('\n').toStdString();
}

// BCDx36HP scanner > Manage Full Database over every_record.hpd as Texas's state file: every
// channel and talkgroup listed and selected, each of the six settings set to a value the file
// does not hold, applied: the state file holds the settings applied and every other field as
// it was.
TEST_F(DatabaseRoundTripTest, ManageFullDatabaseWritesBackOnlyTheSettingsApplied) {
    install_database(fixture_bytes("transfer/every_record.hpd"));
    const QByteArray original = read_bytes(state_path());
    // The Sentinel database chosen the last time.
    save_setting("dbase", "True", "bulkedit");
    QStringList values;
    const QString menu = QStringLiteral("mnu_scanner_misc");
    const QString item = QStringLiteral("Manage Full Database");
    QStringList said;
    const bool played = play_modal<frm_dbase_superedit>(
        [&] { run_command(menu, item, menu_index(menu, item)); },
        [](frm_dbase_superedit& w) { return w.Combo1->count() > 1; },
        [&](frm_dbase_superedit& w) {
            choose_item(w.Combo1, item_of_state(w.Combo1));
            QTest::mouseClick(w.Command8[0], Qt::LeftButton);
            QTest::mouseClick(w.Command2[0], Qt::LeftButton);
            // Each setting's last choice: none of them is the fixture's.
            for (size_t p = 0; p < 6; ++p) {
                if (!w.check1[p]->isChecked()) QTest::mouseClick(w.check1[p], Qt::LeftButton);
                EXPECT_TRUE(w.check1[p]->isChecked());
                choose_item(w.cmb_s[p], w.cmb_s[p]->count() - 1);
                values << w.cmb_s[p]->currentText();
            }
            prompts.clear();
            QTest::mouseClick(w.Command3, Qt::LeftButton);
            said = prompts.messages();
            QTest::mouseClick(w.Command4, Qt::LeftButton);
        });
    ASSERT_TRUE(played) << "Manage Full Database showed no window listing the database";
    ASSERT_EQ(values.size(), 6);

    // What the apply is to write: each setting in its field of every channel and talkgroup.
    Records expected = list_records(original);
    int applied = 0;
    for (QStringList& r : expected) {
        const bool freq = r.value(0) == u"C-Freq";
        if (!freq && r.value(0) != u"TGID") continue;
        for (size_t p = 0; p < 6; ++p) {
            const int field = freq ? kDbFreqFields[p] : kDbTgidFields[p];
            if (field < 0) continue;
            applied += r[field] != values[int(p)];
            r[field] = values[int(p)];
        }
    }
    const Records after = list_records(read_bytes(state_path()));
    const FieldTable table = field_table(expected, after, said);
    print_table("Manage Full Database, six settings applied to every channel: the state file",
                table);
    std::printf("  fields the apply changed: %d\n", applied);
    std::fflush(stdout);
    EXPECT_GT(applied, 40);
    EXPECT_EQ(after, expected) << failed_fields(expected, after, said).join('\n').toStdString();
    EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
}

}  // namespace
