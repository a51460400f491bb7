// Two instances of the program write one card at one moment: two real processes, each with a
// card window open on the card and lists of its own, let go together into Write All.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLineEdit>
#include <iostream>

#include "card/card_write_lock.h"
#include "listfiles/hpd_writer.h"
#include "patrol_fixture.h"
#include "platform/text_file.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "support/process_race.h"

namespace {

// A card that takes its time: each staged file waits this long before it is put in place, as
// a large list's write to a slow card does.
int slow_card_ms = 0;
void slow_card_step(qsizetype placed) {
    if (placed == 0) ::usleep(useconds_t(slow_card_ms) * 1000);
}

class CardRaceTest : public PatrolTest {
  protected:
    // The program's lists as program p makes them its own: the lists' names and every
    // system's name start with "P<p> ".
    static void make_lists_of(int p) {
        const QString mark = "P" + QString::number(p) + " ";
        for (int n : {1, 2}) list_tables().edit_fav(n)->list_name.prepend(mark);
        QStringList keys;
        for (const TreeNode* node : store().tv_data.roots())
            if (node->key.startsWith("SYS-")) keys << node->key;
        for (const QString& key : keys) {
            const TreeNode* node = store().tv_data.find(key);
            set_record_field(store().tv_data, key, mark + node->text.section(',', 4, 4),
                             system_field::kName);
        }
    }
    // The card's index as "name=file" and each file's bytes.
    QStringList index_lines_now() {
        QStringList out;
        for (const CardListRow& r : read_card_index(folder).rows)
            out << r.column(CardColumn::kName) + "=" + r.column(CardColumn::kFile);
        return out;
    }
    QString file_of(const QString& name) {
        for (const CardListRow& r : read_card_index(folder).rows)
            if (r.column(CardColumn::kName) == name) return r.column(CardColumn::kFile);
        return QString();
    }
    QStringList card_files() const { return card_files_of(folder); }
    static QStringList card_files_of(const QString& card_folder) {
        return QDir(lists(card_folder))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

TEST_F(CardRaceTest, TwoProgramsWritingOneCardAtOneMomentKeepEveryListOfBoth) {
    // Lists large enough that writing one takes a while, as a real list's write does.
    for (const char* name : {"Alpha", "Bravo"}) {
        QByteArray list =
            "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
            "Conventional\t\t\t" +
            QByteArray(name) +
            " System\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
            "C-Group\t\t\tDept\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";
        for (int i = 0; i < 400; ++i)
            list += "C-Freq\t\t\tChannel " + QByteArray::number(i) +
                    "\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
        write_bytes(tmp_path(QString("pc/%1.hpd").arg(name)), list);
        list_tables()
            .edit_fav(laad_file(document(), tmp_path(QString("pc/%1.hpd").arg(name))))
            ->list_name = name;
    }
    ASSERT_EQ(list_tables().fav(1).list_name, "Alpha");
    ASSERT_EQ(list_tables().fav(2).list_name, "Bravo");
    struct Race {
        const char* what;
        int file_ms;  // how long the card takes over each file
        int rounds;
        bool second_refused;  // the first's Write All outlasts the second's wait
    };
    // Each Write All puts three files on the card: two lists and the index.
    const Race races[] = {
        {"a Write All shorter than the wait", 100, 10, false},
        {"a Write All longer than the wait", (list_lock_wait_ms() + 300) / 3, 2, true},
    };
    for (const Race& race : races) {
        SCOPED_TRACE(race.what);
        slow_card_ms = race.file_ms;
        int both_written = 0;
        int second_refused = 0;
        int lists_lost = 0;
        for (int round = 0; round < race.rounds; ++round) {
            SCOPED_TRACE(round);
            QDir(tmp_path("volumes/card")).removeRecursively();
            card_with_lists();
            const QByteArray one = read_bytes(lists(folder) + "/f_000001.hpd");
            const std::array<QString, 2> ended =
                race_two_children([&](int p, const std::function<void()>& ready) {
                    make_lists_of(p);
                    set_kept_files_watch(slow_card_step);
                    // Each window is open on the card and has read it before either writes.
                    auto w = open(0);
                    ready();
                    w->command10_Click(4);
                    return (w->closing_done() ? QByteArray("closed") : QByteArray("open")) + '\n' +
                           prompts.messages().join('|').toUtf8();
                });
            // A program either wrote both its lists and said nothing, or was told that the other
            // was writing the card and wrote nothing.
            int refused = 0;
            for (int p = 0; p < 2; ++p) {
                const QString mark = "P" + QString::number(p) + " ";
                if (ended[p] != "closed\n") {
                    ++refused;
                    EXPECT_EQ(ended[p], "open\n" + card_busy_text(lists(folder)));
                    for (const QString& line : index_lines_now())
                        EXPECT_FALSE(line.startsWith(mark)) << line.toStdString();
                    continue;
                }
                for (int n = 0; n < 2; ++n) {
                    const QString name = mark + (n == 0 ? "Alpha" : "Bravo");
                    const QString file = file_of(name);
                    const QByteArray bytes =
                        file.isEmpty() ? QByteArray() : read_bytes(lists(folder) + "/" + file);
                    // The list's own systems under its program's names.
                    const bool kept =
                        bytes.contains(("\t" + mark).toUtf8()) &&
                        !bytes.contains(("\tP" + QString::number(1 - p) + " ").toUtf8());
                    if (!kept) ++lists_lost;
                    EXPECT_TRUE(kept) << name.toStdString() << " as " << file.toStdString();
                }
            }
            EXPECT_EQ(refused, race.second_refused ? 1 : 0);
            (refused == 0 ? both_written : second_refused) += 1;
            // The card's own lists are as they were, and nothing staged is left.
            EXPECT_EQ(index_lines_now().mid(0, 3),
                      QStringList({"One=f_000001.hpd", "Two=f_000002.hpd", "Four=f_000004.hpd"}));
            EXPECT_EQ(read_bytes(lists(folder) + "/f_000001.hpd"), one);
            for (const QString& f : card_files())
                EXPECT_FALSE(f.endsWith(".saving")) << f.toStdString();
            EXPECT_EQ(index_lines_now().size(), 3 + 2 * (2 - refused));
        }
        std::cout << "[ race     ] " << race.what << ", " << race.rounds
                  << " rounds: " << both_written << " with every list of both written, "
                  << second_refused << " with the second told and refused; " << lists_lost
                  << " lists lost\n";
    }
}

// A new list's number is claimed only where no file holds its name, whatever holds it; a claim
// given back goes only while it is the empty file claimed.
TEST_F(CardRaceTest, ANumberIsClaimedOnlyWhereNoFileHoldsItsName) {
    struct Case {
        const char* what;
        QByteArray there;  // the file at the name before, "-" none, "->" a link leading nowhere
        ListFileClaim claim;
        bool in_a_missing_folder;
    };
    const Case cases[] = {
        {"no file", "-", ListFileClaim::Claimed, false},
        {"another program's list", "TargetModel\tBCDx36HP\r\n", ListFileClaim::Taken, false},
        {"an empty file", "", ListFileClaim::Taken, false},
        {"a link that leads nowhere", "->", ListFileClaim::Taken, false},
        {"no list folder", "-", ListFileClaim::Failed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(tmp_path("claims")).removeRecursively();
        QDir().mkpath(tmp_path("claims"));
        const QString path =
            tmp_path(c.in_a_missing_folder ? "claims/gone/f_000003.hpd" : "claims/f_000003.hpd");
        if (c.there == "->")
            ASSERT_TRUE(QFile::link(tmp_path("claims/nowhere"), path));
        else if (c.there != "-")
            write_bytes(path, c.there);
        QString why;
        EXPECT_EQ(claim_list_file(path, &why), c.claim);
        EXPECT_EQ(why.isEmpty(), c.claim != ListFileClaim::Failed) << why.toStdString();
        if (c.claim == ListFileClaim::Claimed) {
            EXPECT_EQ(QFileInfo(path).size(), 0);
            release_list_file_claim(path);
            EXPECT_FALSE(QFileInfo::exists(path));
        } else if (c.there != "-" && c.there != "->") {
            // Given back by a write that did not take it: another program's file stays.
            release_list_file_claim(path);
            EXPECT_EQ(read_bytes(path), c.there);
        }
    }
    // A claimed name that a list took stays with the list.
    const QString taken = tmp_path("claims/f_000005.hpd");
    ASSERT_EQ(claim_list_file(taken), ListFileClaim::Claimed);
    write_bytes(taken, "TargetModel\tBCDx36HP\r\n");
    release_list_file_claim(taken);
    EXPECT_TRUE(QFileInfo::exists(taken));
}

// While another program holds the card's index past the wait, each write of a card window is
// told so once and writes nothing: the card's lists and index stay as they are.
TEST_F(CardRaceTest, AWriteOfACardAnotherProgramKeepsWritingIsToldAndWritesNothing) {
    open_list("card/list_a.hpd", "Alpha");
    enum class Command { WriteAll, SaveIndex, SaveNewList };
    struct Write {
        const char* what;
        Command command;
        bool other_edition;
        QStringList asked_first;  // the command's own question, answered yes
    };
    const Write writes[] = {
        {"Write All", Command::WriteAll, false, {}},
        {"the index saved", Command::SaveIndex, false, {"Ok to overwrite config file in scanner?"}},
        {"a new list saved by the other edition's window", Command::SaveNewList, true, {}},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.what);
        QDir(tmp_path("volumes")).removeRecursively();
        const QString card_folder =
            write.other_edition ? (hp_card_with_lists(), hp_folder) : (card_with_lists(), folder);
        const QStringList files_before = card_files_of(card_folder);
        const QByteArray index_before =
            read_bytes(write.other_edition ? hp_index_path(hp_folder) : card_index_path(folder));
        const QString list_folder = lists(card_folder);
        const int held = ::open(QFile::encodeName(list_folder).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        prompts.clear();
        switch (write.command) {
            case Command::WriteAll:
                open(0)->command10_Click(4);
                break;
            case Command::SaveIndex:
                prompts.answer(MsgAnswer::Yes);
                open(0)->Command6_Click(1);
                break;
            case Command::SaveNewList: {
                auto w = open2(0);
                w->Text1->setText("Alpha");
                w->Command1_Click();
                break;
            }
        }
        ::close(held);
        EXPECT_EQ(prompts.messages(), write.asked_first + QStringList{card_busy_text(list_folder)});
        EXPECT_EQ(card_files_of(card_folder), files_before);
        EXPECT_EQ(
            read_bytes(write.other_edition ? hp_index_path(hp_folder) : card_index_path(folder)),
            index_before);
    }
}

}  // namespace
