// File > Quick Save All Systems, then each file it wrote through File > Import > Import Zorm XT
// File, all through the running window: every record of every system a list holds comes back
// with every field, in its place. Each list is saved through File > Save HPD File As before and
// after, and the two are compared record by record and field by field.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <cstdio>

#include "editors/frm_mdi_systemedit.h"
#include "list_generator.h"
#include "listfiles/record_codec.h"
#include "round_trip_fixture.h"
#include "store/node_keys.h"

namespace {

class QuickSaveRoundTripTest : public RoundTripTest {
  protected:
    // The open list through Quick Save, Close All and the import of each file written; what
    // the program said on the way goes to said.
    void quick_save_close_and_import(QStringList& said) {
        prompts.clear();
        trigger("mnu_file", QStringLiteral("Quick Save All Systems"));
        const QStringList files = quick_save_paths();
        said << prompts.messages();
        close_all();
        prompts.clear();
        for (const QString& f : files) {
            prompts.answer_file(f);
            trigger("mnu_ex_csv", QStringLiteral("Import Zorm XT File"));
        }
        said << prompts.messages();
    }
};

// Every kind of record a list file holds, each field with a value other than the scanner's
// default (the records the program keeps as read, the fields past those it models, the kinds of
// system it has no name for among them), and one value typed into the system editor.
TEST_F(QuickSaveRoundTripTest, EveryFieldOfEveryKindOfRecordComesBack) {
    const QString list = copy_fixture("transfer/every_record.hpd", tmp_path("lists"));
    const Records fixture = system_records(read_bytes(list));
    // The fixture gives every field the program models a value other than its default.
    EXPECT_EQ(fields_left_at_default(fixture), QStringList());
    open_list(list);
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // The user types the conventional system's hold time.
    click(sys_key(1));
    QLineEdit* hold = system_editor().txt_hold;
    hold->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(hold, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(hold, QStringLiteral("12"));
    const Records before = system_records(save_as("before.hpd"));
    ASSERT_EQ(before.size(), fixture.size());
    ASSERT_EQ(before.value(0).value(9), "12") << before.value(0).join(u'|').toStdString();

    QStringList said;
    quick_save_close_and_import(said);
    const Records after = system_records(save_as("after.hpd"));
    const FieldTable table = field_table(before, after, said);
    print_table("Quick Save, then Import Zorm XT File: the fields of every_record.hpd", table);
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        EXPECT_EQ(it->failed, 0) << it.key().toStdString();
        EXPECT_EQ(it->named, 0) << it.key().toStdString();
    }
    EXPECT_EQ(after, before);
    // Only where the files went was said.
    ASSERT_EQ(said.size(), 1) << said.join("|").toStdString();
    EXPECT_TRUE(said.first().startsWith("Systems saved in:")) << said.first().toStdString();
}

// The lists under tests/ and a generated list of 999 systems: each comes back record for record,
// in its order.
TEST_F(QuickSaveRoundTripTest, EveryListComesBackRecordForRecord) {
    QStringList lists;
    const QString data = QStringLiteral(ZORM_TEST_DATA_DIR);
    for (const QString& n : QDir(data + "/listfiles").entryList({"*.hpd"}, QDir::Files))
        lists << copy_fixture("listfiles/" + n, tmp_path("lists"));
    for (const char* n : {"transfer/every_setting.hpd", "transfer/every_record.hpd"})
        lists << copy_fixture(QString::fromLatin1(n), tmp_path("lists"));
    ListShape shape;
    shape.channels = 20000;
    lists << tmp_path("lists/generated.hpd");
    write_bytes(lists.back(), generate_list(shape));
    lists << tmp_path("lists/real_shaped.hpd");
    write_bytes(lists.back(), real_shaped_list());

    std::printf("Quick Save, then Import Zorm XT File: the records of each list\n  %-28s %7s %7s\n",
                "list", "records", "differ");
    for (const QString& path : lists) {
        SCOPED_TRACE(path.toStdString());
        close_all();
        open_list(path);
        const Records before = system_records(save_as("before.hpd"));
        QStringList said;
        quick_save_close_and_import(said);
        const Records after = system_records(save_as("after.hpd"));
        const int differ = records_missing(before, after);
        std::printf("  %-28s %7lld %7d\n", qPrintable(QDir(path).dirName()),
                    static_cast<long long>(before.size()), differ);
        EXPECT_GT(before.size(), 0);
        EXPECT_EQ(differ, 0);
        EXPECT_TRUE(after == before) << "the records come back in another order";
        ASSERT_EQ(said.size(), 1) << said.join("|").toStdString();
    }
}

}  // namespace
