// The card's and the database's own files of any size: every reader takes the list reader's
// bound, so a file far larger than its format holds is refused before it is read and the
// refusal names the file, and a line far longer than a record is passed over and told. A FIFO
// in a file's place is refused at once, by name, without waiting for a writer.

#include "card/card_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <optional>

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/hp_card.h"
#include "card/scanner_detection.h"
#include "card/sentinel_db.h"
#include "card/sentinel_index.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "support/reader_trials.h"
#include "support/test_sessions.h"

namespace {

// A gigabyte of file where a few lines belong; sparse, so that it costs the disk nothing.
constexpr qint64 kHuge = qint64(1) << 30;

void make_huge(const QString& path) {
    if (!QFile::exists(path)) write_bytes(path, "TargetModel\tBCDx36HP\r\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(kHuge));
}

class CardFilesTest : public PatrolTest {
  protected:
    static QString refusal_of(const QString& path) {
        return QDir::toNativeSeparators(path) + " was not read: it holds more than ";
    }
};

TEST_F(CardFilesTest, EveryReaderRefusesAFileFarBeyondItsFormat) {
    struct Case {
        const char* what;
        std::function<QString()> file;  // makes the card and gives the file made huge
        std::function<QString()> read;  // what the reader tells
    };
    const Case cases[] = {
        {"the list index", [this] { return card_index_path(folder); },
         [this] {
             const CardIndex index = read_card_index(folder);
             EXPECT_FALSE(index.opened);
             EXPECT_TRUE(index.rows.isEmpty());
             return index.refused;
         }},
        {"the index's backup", [this] { return card_index_path(folder); },
         [this] {
             // No backup of what is no index; the write after it asks first.
             const CardWriteResult r = backup_card_index(folder);
             EXPECT_TRUE(r.ok);
             EXPECT_FALSE(QFile::exists(lists(folder) + "/f_list.bac"));
             return r.reason;
         }},
        {"the identity file", [this] { return folder + "/scanner.inf"; },
         [this] {
             DetectionRequest request;
             request.candidates = card_candidates(sessions->card, settings_store());
             request.include_d = request.include_e = true;
             request.data_folder = list_settings().data_folder;
             return detect_scanner(request, settings_store()).status_text;
         }},
        {"the profile", [this] { return scanner_profile_path(folder); },
         [this] {
             const ProfileRewrite r = rewrite_scanner_profile(scanner_profile_path(folder));
             EXPECT_FALSE(r.write.ok);
             return r.write.reason;
         }},
        {"the other edition's index",
         [this] {
             hp_card_with_lists();
             return hp_index_path(hp_folder);
         },
         [this] {
             const HpCardIndex index = read_hp_card_index(hp_folder);
             EXPECT_FALSE(index.opened);
             return index.refused;
         }},
        {"the other edition's identity",
         [this] {
             hp_card_with_lists();
             return hp_folder + "/HomePatrol.info";
         },
         [this] {
             const HpDetection d =
                 detect_hp_card(settings_store(), card_candidates(sessions->card, settings_store()),
                                list_settings().data_folder, 1);
             EXPECT_FALSE(d.found);
             return d.status_text;
         }},
        {"the database settings",
         [this] {
             hp_card_with_lists();
             return hp_folder + "/HPDB/HPDB.config";
         },
         [this] {
             const HpDetection d =
                 detect_hp_card(settings_store(), card_candidates(sessions->card, settings_store()),
                                list_settings().data_folder, 1);
             EXPECT_TRUE(d.found);
             EXPECT_TRUE(d.dbase.isEmpty());
             return d.status_text;
         }},
        {"the database's state list",
         [this] {
             write_bytes(tmp_path("db/HPDB.cfg"), "StateInfo\tStateId=1\t\tAlabama\r\n");
             return tmp_path("db/HPDB.cfg");
         },
         [this] {
             const StateListRead read = read_state_list(tmp_path("db"));
             EXPECT_EQ(read.status, StateListRead::Status::Unreadable);
             return read.refused;
         }},
        {"a state file",
         [this] {
             write_bytes(tmp_path("db/s_000001.hpd"), "Conventional\t\t\tCounty\r\n");
             return tmp_path("db/s_000001.hpd");
         },
         [this] {
             SentinelStore store;
             EXPECT_FALSE(store.open_file(tmp_path("db/s_000001.hpd")));
             EXPECT_TRUE(store.records().empty());
             return store.refused();
         }},
    };
    for (const Case& c : cases) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fifo ? ", a FIFO" : ", a gigabyte"));
            QDir(tmp_path("volumes")).removeRecursively();
            card_with_lists();
            const QString path = c.file();
            std::optional<FifoWatchdog> watchdog;
            if (fifo) {
                ASSERT_TRUE(put_stand(path, Stand::Fifo, {}));
                watchdog.emplace(path, std::chrono::milliseconds(3000));
            } else {
                make_huge(path);
            }

            const QString told = c.read();

            if (fifo) {
                watchdog->stop();
                EXPECT_EQ(watchdog->opened(), 0) << "the reader waited on the FIFO";
                EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path) + " is not a file"))
                    << told.toStdString();
            } else {
                EXPECT_TRUE(told.contains(refusal_of(path))) << told.toStdString();
                EXPECT_EQ(QFileInfo(path).size(), kHuge);
            }
        }
    }
}

// The card window on a card whose index is a gigabyte: the reading says so, and a write of the
// index replaces the file only on the user's yes.
TEST_F(CardFilesTest, TheCardWindowTellsAHugeIndexAndReplacesItOnlyOnYes) {
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "yes" : "no");
        QDir(tmp_path("volumes")).removeRecursively();
        prompts.clear();
        card_with_lists();
        const QString index = card_index_path(folder);
        make_huge(index);
        auto w = open(0);
        EXPECT_TRUE(w->status_text().contains(refusal_of(index))) << w->status_text().toStdString();
        EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
        prompts.answer(MsgAnswer::Yes);  // "Ok to overwrite config file in scanner?"
        prompts.answer(answer);

        w->Command6_Click(1);

        ASSERT_EQ(prompts.messages().size(), 2);
        EXPECT_TRUE(prompts.messages()[1].startsWith(refusal_of(index)));
        EXPECT_TRUE(
            prompts.messages()[1].endsWith("\rReplace it with the index this window shows?"));
        if (answer == MsgAnswer::No) {
            EXPECT_EQ(QFileInfo(index).size(), kHuge);
            EXPECT_TRUE(w->status_text().startsWith("Error: " + refusal_of(index)));
        } else {
            EXPECT_EQ(read_bytes(index), "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n");
        }
    }
}

// A list line with a field longer than any list's field, or longer than any record, is passed
// over as the list reader passes over such a record, and named on the status line by its
// file; the lines around it are read, and a rewrite of the index reads back whole.
TEST_F(CardFilesTest, ADamagedIndexLineIsPassedOverAndTold) {
    card_with_lists();
    write_index({"F-List\tOne\tf_000001.hpd\tOff\tOn\tOff\tOff\t",
                 "F-List\t" + QByteArray(5000, 'x') + "\tf_000002.hpd\tOn\tOn\t5\t12\t",
                 "F-List\tFour\tf_000004.hpd\tOff\tOff\tOff\tOff\t",
                 "F-List\tNine\tf_000009.hpd\t" + QByteArray(70000, '\t')});
    const CardIndex index = read_card_index(folder);
    ASSERT_EQ(index.passed_over.size(), 2);
    EXPECT_EQ(index.passed_over[0].file, "f_000002.hpd");
    EXPECT_EQ(index.passed_over[0].reason,
              "line 4: a damaged record: a field of more than 4096 characters");
    EXPECT_EQ(index.passed_over[1].file, "f_000009.hpd");
    EXPECT_EQ(index.passed_over[1].reason, "line 6: a damaged record: more than 65536 characters");
    EXPECT_EQ(index.rows.size(), 2);

    auto w = open(0);
    EXPECT_TRUE(w->status_text().contains(
        "Passed over in f_list.cfg: f_000002.hpd (line 4: a damaged record: a field of more "
        "than 4096 characters), f_000009.hpd (line 6: a damaged record: more than 65536 "
        "characters)."))
        << w->status_text().toStdString();
    EXPECT_EQ(names(w->ListView1), QStringList({"One", "Four"}));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    // The longest name a row can have is written back in a line the reader takes again.
    write_index({"F-List\t" + QByteArray(4096, 'n') + "\tf_000001.hpd\tOff\tOn\tOff\tOff\t"});
    QList<CardListRow> rows = read_card_index(folder).rows;
    ASSERT_EQ(rows.size(), 1);
    ASSERT_TRUE(
        write_card_index(card_index_path(folder), card_index_lines(rows, index_tag(false, false)))
            .ok);
    EXPECT_EQ(read_card_index(folder).rows.size(), 1);

    hp_card_with_lists();
    write_bytes(hp_index_path(hp_folder),
                "TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
                "F-List\t" +
                    QByteArray(70000, 'x') +
                    "\tfavorites_000002.hpd\tOn\tOff\r\n"
                    "F-List\tOne\tfavorites_000001.hpd\tOff\tOn\r\n");
    const HpCardIndex hp = read_hp_card_index(hp_folder);
    EXPECT_EQ(hp.passed_over, QStringList({"favorites_000002.hpd"}));
    ASSERT_EQ(hp.rows.size(), 1);
    EXPECT_EQ(hp.rows[0].column(HpCardColumn::kName), "One");
}

TEST(CardFileBoundTest, AFileAtTheBoundIsReadAndOnePastItRefused) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString folder = temporary.path();
    const QString path = folder + "/file";
    for (const qsizetype size : {qsizetype(0), qsizetype(100), qsizetype(101)}) {
        SCOPED_TRACE(size);
        write_bytes(path, QByteArray(size, 'a'));
        const CardFileRead read = read_card_file(path, 100);
        EXPECT_EQ(read.bytes.has_value(), size <= 100);
        EXPECT_EQ(read.refused.isEmpty(), size <= 100);
    }
    EXPECT_FALSE(read_card_file(folder + "/none", 100).bytes);
    EXPECT_TRUE(read_card_file(folder + "/none", 100).refused.isEmpty());
    // A folder opens but gives no bytes.
    EXPECT_FALSE(read_card_file(folder, 100).bytes);
}

}  // namespace
