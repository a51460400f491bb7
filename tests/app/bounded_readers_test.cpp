// A card or database file of 300 MB (sparse: it costs the disk nothing) where a few lines
// belong, met on every path of the program that reads one: each refuses it at once, tells the
// user naming the file, and leaves what was open as it was.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "app_fixture.h"
#include "bulk_ui/frm_dbase_superedit.h"
#include "card/card_features.h"
#include "card/card_index.h"
#include "card_ui/system_importer_window.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "quickkeys/card_quick_keys.h"
#include "quickkeys_ui/frm_qkey_browser.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "support/test_sessions.h"

namespace {

constexpr qint64 kHugeFile = qint64(300) << 20;

// Makes the file at path, holding head, kHugeFile bytes long without writing them.
void make_sparse(const QString& path, const QByteArray& head, qint64 size = kHugeFile) {
    write_bytes(path, head);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(size));
}

QString refusal_of(const QString& path) {
    return QDir::toNativeSeparators(path) + " was not read: it holds more than ";
}

const QByteArray kStateHead = "TargetModel\tBCDx36HP\r\n";
const QByteArray kTexas =
    "TargetModel\tBCDx36HP\r\n"
    "Conventional\t\t\tCounty\r\n"
    "C-Group\t\t\tFire\r\n"
    "C-Freq\t\t\tMain\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\r\n";

QStringList combo_texts(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

QStringList tree_texts(const QTreeWidget* tree) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
    return out;
}

class BoundedReadersTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        open_fixture_list();
        prompts.clear();
        // The installed database: Texas as a state's file is, Alabama the file of each case.
        db = shell().sentinel_db_folder;
        write_bytes(db + "/HPDB.cfg",
                    "StateInfo\tStateId=48\t\tTexas\r\nStateInfo\tStateId=1\t\tAlabama\r\n");
        write_bytes(db + "/s_000048.hpd", kTexas);
        // A card with one list.
        card = tmp_path("card/BCDx36HP");
        write_bytes(card + "/scanner.inf", "Scanner\r\n\r\nBCD536HP\t\"X\"\t\"1\"\t\"2.1\"\r\n");
        write_bytes(card + "/favorites_lists/f_list.cfg",
                    "F-List\tMain\tf_000001.hpd\tOff\tOff\t3\r\n");
        write_bytes(card + "/favorites_lists/f_000001.hpd",
                    "Conventional\t\t\tCounty\t\t\t\t5\r\n");
    }
    QString state_file() const { return db + "/s_000001.hpd"; }

    // The database editor with Texas shown, then Alabama chosen: what was told. Refused,
    // Alabama leaves Texas shown and chosen.
    QString database_editor_reads_alabama(bool refused) {
        save_setting("dbase", "True", "bulkedit");
        frm_dbase_superedit w(sessions->list.settings, sessions->card, sessions->shell,
                              sessions->settings);
        w.Timer1->stop();
        w.Combo1->setCurrentIndex(1);
        w.Combo1_Click();
        const QStringList texas = combo_texts(w.Combo2);
        prompts.clear();
        w.Combo1->setCurrentIndex(2);
        w.Combo1_Click();
        if (!refused) return prompts.messages().join(u'\n');
        EXPECT_EQ(w.Combo1->currentIndex(), 1);
        EXPECT_EQ(w.state_file_path, db + "/s_000048.hpd");
        EXPECT_EQ(combo_texts(w.Combo2), texas);
        EXPECT_EQ(w.state_file.systems().size(), size_t(1));
        return prompts.messages().join(u'\n');
    }
    // The system importer likewise.
    QString importer_reads_alabama(bool refused) {
        EXPECT_TRUE(run_command("mnu_ex_csv", "Import System(s) from Database"));
        frm_system_importer* w = sessions->card_windows.importer.data();
        if (!w) return {};
        const std::unique_ptr<frm_system_importer> closed(w);
        w->Timer1_Timer();
        w->Combo1->setCurrentIndex(1);
        w->Combo1_Click();
        const QStringList texas = tree_texts(w->ListView3[0]);
        EXPECT_EQ(texas, QStringList{"County"});
        prompts.clear();
        w->Combo1->setCurrentIndex(2);
        w->Combo1_Click();
        if (!refused) return prompts.messages().join(u'\n');
        EXPECT_EQ(w->Combo1->currentIndex(), 1);
        EXPECT_EQ(tree_texts(w->ListView3[0]), texas);
        return prompts.messages().join(u'\n');
    }
    // The quick-key overview of the card: what its window told.
    QString quick_keys_read() {
        frm_qkey_browser w(sessions->list.settings, sessions->card, sessions->settings);
        w.Timer1->stop();
        w.card_folder = card;
        w.Command3_Click();
        return prompts.messages().join(u'\n');
    }

    QString db;
    QString card;
};

TEST_F(BoundedReadersTest, EveryPathRefusesAHugeFileAtOnceAndTellsItKeepingWhatIsOpen) {
    struct Case {
        const char* path;               // the command or window that reads
        const char* kind;               // the file it meets
        std::function<QString()> file;  // makes the file's head and gives its path
        std::function<QString()> read;  // reads through the path: what the user was told
    };
    const Case cases[] = {
        {"File > Open Favorites Config File", "the list index",
         [this] {
             const QString path = tmp_path("lists/f_list.cfg");
             write_bytes(path, "F-List\tMain\tround_trip.hpd\tOff\tOff\t3\r\n");
             return path;
         },
         [this] {
             prompts.answer_file(tmp_path("lists/f_list.cfg"));
             file_open_config(document());
             return prompts.messages().join(u'\n');
         }},
        {"File > Open Profile", "a profile",
         [this] {
             const QString path = tmp_path("lists/lists.prf");
             write_bytes(path, "Zorm536 PRF V1.00\r\n");
             return path;
         },
         [this] {
             prompts.answer_file(tmp_path("lists/lists.prf"));
             file_open_profile(document());
             return prompts.messages().join(u'\n');
         }},
        {"the quick-key overview", "the card's list index",
         [this] { return card + "/favorites_lists/f_list.cfg"; },
         [this] { return quick_keys_read(); }},
        {"the quick-key overview", "a list on the card",
         [this] { return card + "/favorites_lists/f_000001.hpd"; },
         [this] { return quick_keys_read(); }},
        {"the quick-key overview's scan", "the card's identity",
         [this] { return card + "/scanner.inf"; },
         [this] {
             const QString root = tmp_path("card");
             return scan_for_quick_key_card({root}, {root}, list_settings().data_folder,
                                            settings_store())
                 .status_text;
         }},
        {"the card windows' copy of a list", "a list on the card",
         [this] { return card + "/favorites_lists/f_000001.hpd"; },
         [this] {
             const QString target = card + "/favorites_lists/f_000002.hpd";
             const CardWriteResult r =
                 copy_card_file(card + "/favorites_lists/f_000001.hpd", target);
             EXPECT_FALSE(r.ok);
             EXPECT_FALSE(QFile::exists(target));
             return write_error_text(r);
         }},
        {"the database editor", "the database's state list", [this] { return db + "/HPDB.cfg"; },
         [this] {
             save_setting("dbase", "True", "bulkedit");
             frm_dbase_superedit w(sessions->list.settings, sessions->card, sessions->shell,
                                   sessions->settings);
             w.Timer1->stop();
             EXPECT_EQ(w.Combo1->count(), 1);
             return prompts.messages().join(u'\n');
         }},
        {"the system importer", "the database's state list", [this] { return db + "/HPDB.cfg"; },
         [this] {
             EXPECT_TRUE(run_command("mnu_ex_csv", "Import System(s) from Database"));
             const std::unique_ptr<frm_system_importer> w(sessions->card_windows.importer.data());
             if (w) w->Timer1_Timer();
             return prompts.messages().join(u'\n');
         }},
        {"the database editor", "a state file", [this] { return state_file(); },
         [this] { return database_editor_reads_alabama(true); }},
        {"the system importer", "a state file", [this] { return state_file(); },
         [this] { return importer_reads_alabama(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + ", " + c.kind);
        prompts.clear();
        const QString path = c.file();
        const bool was_there = QFile::exists(path);
        const QByteArray before = was_there ? read_bytes(path) : kStateHead;
        make_sparse(path, before);
        const QStringList keys = browser_keys();
        const QString list = document().lists.fav(1).path;

        QElapsedTimer clock;
        clock.start();
        const QString told = c.read();
        const qint64 ms = clock.elapsed();

        EXPECT_LT(ms, 1000) << "the refusal took " << ms << " ms";
        EXPECT_TRUE(told.contains(refusal_of(path))) << told.toStdString();
        EXPECT_EQ(browser_keys(), keys);
        EXPECT_EQ(document().lists.fav(1).path, list);
        EXPECT_EQ(QFileInfo(path).size(), kHugeFile);
        // The next case meets the card and the database as they were.
        QFile::remove(path);
        if (was_there) write_bytes(path, before);
    }
    EXPECT_EQ(prompts.pending(), size_t(0));
}

// A state file within the bound that holds no record at all (a copy of zeros): both windows
// that read state files say so, naming it.
TEST_F(BoundedReadersTest, AStateFileOfNoRecordIsTold) {
    struct Case {
        const char* path;
        std::function<QString()> read;
    };
    const Case cases[] = {
        {"the database editor", [this] { return database_editor_reads_alabama(false); }},
        {"the system importer", [this] { return importer_reads_alabama(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        make_sparse(state_file(), QByteArray(), qint64(8) << 20);
        const QString told = c.read();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(state_file()) + " holds no record"))
            << told.toStdString();
    }
}

}  // namespace
