// File > Save HPD File and File > Open HPD File, and File > Save HPD File As, through the running
// window: every record of every kind and every line of the companion settings file comes back
// with every field, kept, once the list is closed and opened again. Each table is printed.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <cstdio>

#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/hpi_file.h"
#include "round_trip_fixture.h"
#include "store/node_keys.h"

namespace {

class ListFileRoundTripTest : public RoundTripTest {
  protected:
    // every_record.hpd with its companion, copied into the test's folder as name.
    QString every_record_list(const QString& name) {
        const QString list = tmp_path("lists/" + name + ".hpd");
        write_bytes(list, fixture_bytes("transfer/every_record.hpd"));
        write_bytes(hpi_path(list), fixture_bytes("transfer/every_record.hpi"));
        return list;
    }
    // The user types the first letter of the first system's name over itself: the list is
    // changed, its values are not.
    void touch_first_system() {
        click(store().tv_data.roots().front()->key);
        QLineEdit* name = system_editor().txt_sysname;
        const QString was = name->text();
        ASSERT_FALSE(was.isEmpty());
        name->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(name, Qt::Key_Home);
        QTest::keyClick(name, Qt::Key_Right, Qt::ShiftModifier);
        type_text(name, was.left(1));
        ASSERT_EQ(name->text(), was);
        ASSERT_EQ(list_settings().unsaved_changes, 1);
    }
    // The user types the conventional system's hold time, "12" for the fixture's "7".
    void type_hold_time() {
        click(sys_key(1));
        QLineEdit* hold = system_editor().txt_hold;
        hold->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(hold, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(hold, QStringLiteral("12"));
    }
};

constexpr int kHoldTimeToken = 9;

// every_record.hpd, the hold time typed, saved with File > Save HPD File, closed and opened
// again, and saved under another name to be read: every field of every record, and every line
// of the companion, as the list held them with the typed hold time.
TEST_F(ListFileRoundTripTest, SaveThenOpenKeepsEveryFieldOfEveryRecordAndTheCompanion) {
    const QString list = every_record_list(QStringLiteral("every_record"));
    Records edited = list_records(read_bytes(list));
    EXPECT_EQ(fields_left_at_default(edited), QStringList());
    const QStringList companion = companion_lines(read_bytes(hpi_path(list)));
    ASSERT_EQ(edited.value(2).value(0), "Conventional");
    ASSERT_EQ(edited[2][kHoldTimeToken], "7");
    edited[2][kHoldTimeToken] = QStringLiteral("12");
    const Records expected = as_written(edited);

    open_list(list);
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    type_hold_time();
    file_command(FileCommand::SaveList);
    QStringList said = prompts.messages();
    EXPECT_EQ(list_records(read_bytes(list)), expected) << "the save itself changed the list";
    close_all();
    open_list(list);
    said << prompts.messages();
    const Records after = list_records(save_as("reopened.hpd"));
    FieldTable table = field_table(edited, after, said);
    add_lines(table, QStringLiteral("companion"), companion,
              companion_lines(read_bytes(tmp_path("saved/reopened.hpi"))), said);
    print_table("File > Save HPD File, then Open HPD File: every_record.hpd and its companion",
                table);
    print_writer_rules(fields_differing(edited, expected));
    // What failed is the writer's rules of the format and nothing else.
    EXPECT_EQ(after, expected) << failed_fields(expected, after, said).join('\n').toStdString();
    EXPECT_EQ(table_total(table).failed, fields_differing(edited, expected));
    EXPECT_EQ(table_total(table).named, 0);
    EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
}

// File > Save HPD File As under names that differ only after a dot, each typed without ".hpd":
// each list comes back from its own file with its own companion, every field kept.
TEST_F(ListFileRoundTripTest, SaveAsUnderDottedNamesKeepsEachListWhole) {
    const QString first = every_record_list(QStringLiteral("first"));
    const QString second = tmp_path("lists/second.hpd");
    write_bytes(second, real_shaped_list());
    open_list(first);
    add_list(second);
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // The second list has no companion: the user names it in its editor.
    click(fav_key(2));
    QLineEdit* name = fav_editor().txt_sysname;
    ASSERT_TRUE(name->isVisible());
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, QStringLiteral("County v1.3"));

    const struct {
        const char* fav;
        QString source;
        const char* typed;
    } saves[] = {{"FAV-001", first, "County v1.2"}, {"FAV-002", second, "County v1.3"}};
    QList<Records> before;
    QList<QStringList> companions;
    QStringList said;
    for (const auto& s : saves) {
        prompts.clear();
        save_as(QString::fromLatin1(s.typed), QString::fromLatin1(s.fav));
        said << prompts.messages();
        const QString saved = tmp_path("saved/" + QString::fromLatin1(s.typed) + ".hpd");
        ASSERT_TRUE(QFile::exists(saved)) << s.typed;
        ASSERT_TRUE(QFile::exists(hpi_path(saved))) << s.typed;
        before << list_records(read_bytes(s.source));
        companions << companion_lines(read_bytes(hpi_path(saved)));
    }
    EXPECT_EQ(companions[0], companion_lines(fixture_bytes("transfer/every_record.hpi")));
    EXPECT_EQ(companions[1].value(1), "County v1.3");
    // A name sharing the first part of the others, saved as its own list beside them.
    save_as(QStringLiteral("County v1"), QStringLiteral("FAV-002"));
    close_all();

    FieldTable table;
    for (int i = 0; i < 2; ++i) {
        const QString saved = tmp_path("saved/" + QString::fromLatin1(saves[i].typed) + ".hpd");
        open_list(saved);
        said << prompts.messages();
        const QString again = QStringLiteral("again %1.hpd").arg(i);
        const Records after = list_records(save_as(again));
        add_table(table, field_table(before[i], after, said));
        EXPECT_EQ(after, as_written(before[i]))
            << failed_fields(as_written(before[i]), after, said).join('\n').toStdString();
        add_lines(table, QStringLiteral("companion"), companions[i],
                  companion_lines(read_bytes(tmp_path("saved/" + again).replace(".hpd", ".hpi"))),
                  said);
        close_all();
    }
    print_table("File > Save HPD File As \"County v1.2\" and \"County v1.3\", then Open HPD File",
                table);
    const int by_rules = fields_differing(before[0], as_written(before[0])) +
                         fields_differing(before[1], as_written(before[1]));
    print_writer_rules(by_rules);
    EXPECT_EQ(table_total(table).failed, by_rules);
    EXPECT_EQ(table_total(table).named, 0);
    EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
}

// The lists under tests/, a list of real shapes and a generated list of 999 systems: each comes
// back from Save and Open record for record, in its order.
TEST_F(ListFileRoundTripTest, EveryListComesBackFromSaveAndOpenRecordForRecord) {
    QStringList lists = lists_under_tests(QStringLiteral("lists"));
    lists << real_shaped_copy(QStringLiteral("lists"));
    lists << generated_copy(QStringLiteral("lists"));

    std::printf(
        "File > Save HPD File, then Open HPD File: the records of each list\n"
        "  %-28s %7s %7s %7s\n",
        "list", "records", "differ", "by save");
    for (const QString& path : lists) {
        SCOPED_TRACE(path.toStdString());
        close_all();
        open_list(path);
        const Records before = list_records(read_bytes(path));
        touch_first_system();
        file_command(FileCommand::SaveList);
        const Records saved = list_records(read_bytes(path));
        close_all();
        open_list(path);
        const QStringList said = prompts.messages();
        const Records after = list_records(save_as("again.hpd"));
        std::printf("  %-28s %7lld %7d %7d\n", qPrintable(QDir(path).dirName()),
                    static_cast<long long>(before.size()), records_missing(before, after),
                    records_missing(before, saved));
        EXPECT_GT(before.size(), 0);
        // Open gives back every record the save wrote, in its order.
        EXPECT_TRUE(after == saved)
            << failed_fields(saved, after, said).mid(0, 10).join('\n').toStdString();
        // The save changes what the writer's rules of the format change and nothing else. (The
        // fuzzed list's records out of their places are kept as read, which the rules leave.)
        if (!path.endsWith("unsettled_band_plans.hpd")) {
            EXPECT_TRUE(saved == as_written(before))
                << failed_fields(as_written(before), saved, said)
                       .mid(0, 10)
                       .join('\n')
                       .toStdString();
        }
    }
    std::fflush(stdout);
}

}  // namespace
