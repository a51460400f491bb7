// BCDx36HP scanner > Write and "Write All", File > Close All, then BCDx36HP scanner > Read and
// "Read All Fav.", through the running window onto a memory card that is a folder of the
// test's, found by the card locator: every record of every list comes back with every field,
// and every setting of the list's entry that the card's index holds. Each table is printed.

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <cstdio>

#include "card_windows.h"
#include "listfiles/hpi_file.h"
#include "round_trip_fixture.h"
#include "store/node_keys.h"

namespace {

class CardRoundTripTest : public WithScannerCard<RoundTripTest> {
  protected:
    // The scanner menu's item, its card window played by a click on its button.
    static void click_in_card_window(const QString& item, int button) {
        run_card_window(item, [button](frm_patrol& w) {
            QTest::mouseClick(w.Command10[size_t(button)], Qt::LeftButton);
        });
    }
    void write_all() { click_in_card_window(QStringLiteral("Write"), 4); }
    void read_all() { click_in_card_window(QStringLiteral("Read"), 2); }

    // The list file of path with its companion, as name in the test's folder "pc".
    QString list_with_companion(const QString& name, const QByteArray& list,
                                const QByteArray& companion) {
        const QString path = tmp_path("pc/" + name + ".hpd");
        write_bytes(path, list);
        if (!companion.isEmpty()) write_bytes(hpi_path(path), companion);
        return path;
    }
};

// The lines of a companion that a card's index holds: the list's name, monitor, location
// control, quick key, number tag, the start-up keys and the quick keys (lines 4 and 6 to 11).
QStringList index_held_lines(const QByteArray& hpi) {
    return companion_lines(hpi).mid(1, 7);
}

// every_record.hpd with its companion (a list of every kind of record, every field set, and
// every setting of the list's entry other than a new list's), and a list of real shapes named
// only after a dot apart from the first: written to the card, closed, read back and saved.
TEST_F(CardRoundTripTest, WriteAllThenReadAllKeepsEveryFieldOfEveryListAndItsEntry) {
    QByteArray companion = fixture_bytes("transfer/every_record.hpi");
    companion.replace("Every record, \"all\"; kinds", "County v1.2");
    const QString first = list_with_companion(
        QStringLiteral("first"), fixture_bytes("transfer/every_record.hpd"), companion);
    QByteArray shaped_companion = companion;
    shaped_companion.replace("County v1.2", "County v1.3").replace("\r\n7\r\n", "\r\n8\r\n");
    const QString second =
        list_with_companion(QStringLiteral("second"), real_shaped_list(), shaped_companion);
    const QList<Records> before{list_records(read_bytes(first)), list_records(read_bytes(second))};
    const QList<QStringList> entries{index_held_lines(companion),
                                     index_held_lines(shaped_companion)};
    EXPECT_EQ(fields_left_at_default(before[0]), QStringList());
    open_list(first);
    add_list(second);
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    const QString card = insert_card(QStringLiteral("card"));
    write_all();
    QStringList said = prompts.messages();
    ASSERT_TRUE(QFile::exists(card + "/f_list.cfg"));
    ASSERT_TRUE(QFile::exists(card + "/f_000001.hpd"));
    ASSERT_TRUE(QFile::exists(card + "/f_000002.hpd"));
    close_all();
    read_all();
    said << prompts.messages();

    FieldTable table;
    int by_rules = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString again = tmp_path(QStringLiteral("saved/again %1.hpd").arg(i));
        const Records after = list_records(save_as_path(again, fav_key(i + 1)));
        const Records expected = as_written(before[i]);
        EXPECT_EQ(after, expected) << failed_fields(expected, after, said).join('\n').toStdString();
        by_rules += fields_differing(before[i], expected);
        add_table(table, field_table(before[i], after, said));
        const QStringList entry = index_held_lines(read_bytes(hpi_path(again)));
        EXPECT_EQ(entry, entries[i]);
        add_lines(table, QStringLiteral("index entry"), entries[i], entry, said);
    }
    print_table("BCDx36HP scanner > Write All, then Read All Fav.: every_record.hpd, real shapes",
                table);
    print_writer_rules(by_rules);
    EXPECT_EQ(table_total(table).failed, by_rules);
    EXPECT_EQ(table_total(table).named, 0);
    EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
}

// The lists under tests/ and a list of real shapes, all written to the card at once and read
// back, and then a generated list of 999 systems alone: each list record for record, in its
// order.
TEST_F(CardRoundTripTest, EveryListComesBackFromTheCardRecordForRecord) {
    QStringList lists = lists_under_tests(QStringLiteral("pc"));
    lists << real_shaped_copy(QStringLiteral("pc"));
    const QString generated = generated_copy(QStringLiteral("pc"));

    std::printf("Write All, then Read All Fav.: the records of each list\n  %-28s %7s %7s\n",
                "list", "records", "differ");
    int card = 0;
    for (const QStringList& round : {lists, QStringList{generated}}) {
        close_all();
        for (const QString& path : round) add_list(path);
        ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        QList<Records> before;
        for (int i = 0; i < round.size(); ++i)
            before << list_records(save_as(QStringLiteral("before %1.hpd").arg(i), fav_key(i + 1)));
        insert_card(QStringLiteral("card %1").arg(++card));
        prompts.clear();
        write_all();
        QStringList said = prompts.messages();
        close_all();
        read_all();
        said << prompts.messages();
        for (int i = 0; i < round.size(); ++i) {
            SCOPED_TRACE(round[i].toStdString());
            const Records after =
                list_records(save_as(QStringLiteral("again %1.hpd").arg(i), fav_key(i + 1)));
            std::printf("  %-28s %7lld %7d\n", qPrintable(QFileInfo(round[i]).fileName()),
                        static_cast<long long>(before[i].size()),
                        records_missing(before[i], after));
            EXPECT_TRUE(after == before[i])
                << failed_fields(before[i], after, said).mid(0, 10).join('\n').toStdString();
        }
        EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
    }
    std::fflush(stdout);
}

}  // namespace
