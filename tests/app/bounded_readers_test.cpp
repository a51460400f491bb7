// Every reader of the program met with a FIFO no program writes in its file's place, and with
// sparse files of 300 MB and 2 GB where a few lines belong, on the path a user takes to it:
// the running window's menus, the card window with its detection timer, the database windows.
// Each tells the file by its name at once, in bounded memory, and leaves what was open as it
// was. A reader that waited on the FIFO is let go by a watchdog and fails on its time.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "app_fixture.h"
#include "bulk_ui/frm_dbase_superedit.h"
#include "card/card_features.h"
#include "card/card_fixture.h"
#include "card/card_index.h"
#include "card_ui/frm_patrol.h"
#include "card_ui/system_importer_window.h"
#include "core/desktop_utils.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles/uid_files.h"
#include "quickkeys/card_quick_keys.h"
#include "quickkeys_ui/frm_qkey_browser.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "support/reader_trials.h"
#include "support/test_sessions.h"
#include "transfer/import_files.h"
#include "transfer_ui/frm_csvimport.h"

namespace {

// The bounds: a FIFO is told within a second, a huge file refused within 100 ms and
// 50 MB more memory.
constexpr qint64 kFifoToldMs = 1000;
constexpr qint64 kHugeRefusedMs = 100;
constexpr qint64 kMostGrowth = qint64(50) << 20;
// A reader still waiting then is let go by the watchdog.
constexpr std::chrono::milliseconds kWatchdogDeadline{3000};

const QByteArray kStateHead = "TargetModel\tBCDx36HP\r\n";
const QByteArray kTexas =
    "TargetModel\tBCDx36HP\r\n"
    "Conventional\t\t\tCounty\r\n"
    "C-Group\t\t\tFire\r\n"
    "C-Freq\t\t\tMain\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\t0\t0\r\n";
const QByteArray kUnitIds =
    "TargetModel HomePatrol-1\r\nZorm PATROL UID LIST V=1.00\r\n1,1234,Chief,Off,Off,Off,Off\r\n";

QString refusal_of(const QString& path) {
    return QDir::toNativeSeparators(path) + " was not read: it holds more than ";
}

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

// Takes the time and memory of what runs between its making and cost().
class Meter {
  public:
    Meter() : peak_known_(reset_peak_resident()), before_(resident_bytes()) { clock_.start(); }
    ReadCost cost() const {
        ReadCost c;
        c.ms = clock_.elapsed();
        c.resident_growth = resident_bytes() - before_;
        const qint64 peak = peak_resident_bytes();
        if (peak_known_ && peak >= 0) c.peak_growth = peak - before_;
        return c;
    }

  private:
    bool peak_known_;
    qint64 before_;
    QElapsedTimer clock_;
};

// The wait the card windows take before they look for the card, without the waiting.
class NoWaitClock final : public PauseClock {
  public:
    double seconds_since_midnight() override { return 12 * 3600; }
    qint64 monotonic_ms() override { return ms_ += 250; }
    void run_events_for(int) override {}

  private:
    qint64 ms_ = 0;
};

// One reader: the file it meets, as it should be, and the path through which it is read.
struct ReaderCase {
    const char* path;               // the command or window that reads
    const char* kind;               // the file it meets
    std::function<QString()> file;  // makes the file as it should be and gives its path
    // Reads through the path and gives what the user was told; meter, when the case restarts
    // it, takes only the read (a window made first, a wait of the window's own left out).
    std::function<QString(std::optional<Meter>& meter)> read;
    // The bound it refuses a file above, named in its refusal; 0: a bound of its own kind
    // that the case does not name. No bound at all (the lists, read whole): a FIFO only.
    qsizetype bound = 0;
    bool bounded = true;
    // The read opens what the refused file only accompanies (a list beside its settings).
    bool opens_something = false;
    // The meter takes a window's whole handler, which does more than the read (the card
    // window's detection probes, logs and saves its settings): its time is held to the FIFO's
    // bound, the refusal's own to the huge file's by the readers' own cases.
    bool whole_handler = false;
};

class BoundedReadersTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        sessions->card.locator = &volumes;
        list_path = open_fixture_list();
        prompts.clear();
        // The installed database: Texas as a state's file is, Alabama the file of each case.
        db = shell().sentinel_db_folder;
        write_bytes(db + "/HPDB.cfg",
                    "StateInfo\tStateId=48\t\tTexas\r\nStateInfo\tStateId=1\t\tAlabama\r\n");
        write_bytes(db + "/s_000048.hpd", kTexas);
        // A card with one list.
        card = tmp_path("card/BCDx36HP");
        write_bytes(card + "/scanner.inf", ("Scanner\r\n\r\n" + kInfo536 + "\r\n").toLatin1());
        write_bytes(card_index_path(card), "F-List\tMain\tf_000001.hpd\tOff\tOff\t3\r\n");
        write_bytes(card + "/favorites_lists/f_000001.hpd",
                    "Conventional\t\t\tCounty\t\t\t\t5\r\n");
        write_bytes(scanner_profile_path(card), "ServiceType\tOn\r\n");
        volumes.roots = {tmp_path("card")};
    }
    void TearDown() override {
        sessions->card.locator = nullptr;
        AppTest::TearDown();
    }
    QString state_file() const { return db + "/s_000001.hpd"; }

    // A menu item of the running window, triggered.
    bool trigger(const QString& menu, const QString& caption) {
        QAction* action = window->menu_action(menu, caption);
        EXPECT_NE(action, nullptr) << menu.toStdString() << " > " << caption.toStdString();
        if (!action) return false;
        EXPECT_TRUE(action->isEnabled()) << caption.toStdString();
        action->trigger();
        return true;
    }
    // A file menu reader given path in its dialog: what it told.
    QString menu_read(const QString& menu, const QString& caption, const QString& path) {
        prompts.answer_file(path);
        trigger(menu, caption);
        return prompts.messages().join(u'\n');
    }

    // The database editor with Texas shown, then Alabama chosen: what was told. Refused,
    // Alabama leaves Texas shown and chosen.
    QString database_editor_reads_alabama(bool refused, std::optional<Meter>& meter) {
        save_setting("dbase", "True", "bulkedit");
        frm_dbase_superedit w(sessions->list.settings, sessions->card, sessions->shell,
                              sessions->settings);
        w.Timer1->stop();
        w.Combo1->setCurrentIndex(1);
        w.Combo1_Click();
        const QStringList texas = combo_texts(w.Combo2);
        prompts.clear();
        w.Combo1->setCurrentIndex(2);
        meter.emplace();
        w.Combo1_Click();
        if (!refused) return prompts.messages().join(u'\n');
        EXPECT_EQ(w.Combo1->currentIndex(), 1);
        EXPECT_EQ(w.state_file_path, db + "/s_000048.hpd");
        EXPECT_EQ(combo_texts(w.Combo2), texas);
        EXPECT_EQ(w.state_file.systems().size(), size_t(1));
        return prompts.messages().join(u'\n');
    }
    // The system importer likewise.
    QString importer_reads_alabama(bool refused, std::optional<Meter>& meter) {
        EXPECT_TRUE(trigger("mnu_ex_csv", "Import System(s) from Database"));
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
        meter.emplace();
        w->Combo1_Click();
        if (!refused) return prompts.messages().join(u'\n');
        EXPECT_EQ(w->Combo1->currentIndex(), 1);
        EXPECT_EQ(tree_texts(w->ListView3[0]), texas);
        return prompts.messages().join(u'\n');
    }
    // The quick-key overview of the card: what its window told.
    QString quick_keys_read(std::optional<Meter>& meter) {
        frm_qkey_browser w(sessions->list.settings, sessions->card, sessions->settings);
        w.Timer1->stop();
        w.card_folder = card;
        meter.emplace();
        w.Command3_Click();
        return prompts.messages().join(u'\n');
    }
    // Scanner > Read with the card in place. The window's detection timer fires by itself and
    // its handler reads the card; the meter takes that handler, and then act, a command of the
    // window that reads more. What the window's status and its messages told.
    QString card_window_read(std::optional<Meter>& meter,
                             const std::function<void(frm_patrol&)>& act = {}) {
        QAction* read = window->menu_action("mnu_scanner_misc", "Read");
        EXPECT_NE(read, nullptr);
        if (!read) return {};
        NoWaitClock no_wait;
        bool hooked = false;
        bool detected = false;
        QString told;
        const bool shown = play_modal<frm_patrol>(
            [&] { read->trigger(); },
            [&](frm_patrol& w) {
                if (!hooked) {
                    // Seen before the timer is due: its handler is put under the meter.
                    hooked = true;
                    EXPECT_TRUE(w.Timer1->isActive());
                    w.set_pause_clock(&no_wait);
                    QObject::disconnect(w.Timer1, &QTimer::timeout, &w, nullptr);
                    QObject::connect(w.Timer1, &QTimer::timeout, &w, [&, shown = &w] {
                        meter.emplace();
                        shown->Timer1_Timer();
                        detected = true;
                    });
                }
                return detected;
            },
            [&](frm_patrol& w) {
                told = w.status_text();
                if (act) {
                    act(w);
                    told += u'\n' + w.status_text();
                }
                told += u'\n' + prompts.messages().join(u'\n');
                if (w.isVisible()) w.close();
            });
        EXPECT_TRUE(shown) << "Scanner > Read showed no card window that looked for the card";
        return told;
    }

    // Puts the stand in the case's file's place, reads it and checks what the user was told,
    // the time and memory it took, and that what was open is as it was.
    void try_reader(const ReaderCase& c, Stand stand) {
        SCOPED_TRACE(std::string(c.path) + ", " + c.kind + ", " + stand_name(stand));
        prompts.clear();
        const QString path = c.file();
        const bool was_there = QFile::exists(path);
        const QByteArray before = was_there ? read_bytes(path) : kStateHead;
        ASSERT_TRUE(put_stand(path, stand, before));
        const QStringList keys = browser_keys();
        const QString list = document().lists.fav(1).path;

        std::optional<FifoWatchdog> watchdog;
        if (stand == Stand::Fifo) watchdog.emplace(path, kWatchdogDeadline);
        std::optional<Meter> meter;
        meter.emplace();
        const QString told = c.read(meter);
        const ReadCost cost = meter->cost();
        if (watchdog) watchdog->stop();

        std::cout << "[ reader   ] " << c.path << ", " << c.kind << ", " << stand_name(stand)
                  << ": " << cost.ms << " ms, resident +" << (cost.resident_growth >> 10)
                  << " KB, peak +"
                  << (cost.peak_growth < 0 ? std::string("?")
                                           : std::to_string(cost.peak_growth >> 10))
                  << " KB\n";
        if (stand == Stand::Fifo) {
            EXPECT_EQ(watchdog->opened(), 0) << "the reader waited on the FIFO";
            EXPECT_LT(cost.ms, kFifoToldMs);
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path) + " is not a file"))
                << told.toStdString();
        } else {
            EXPECT_LT(cost.ms, c.whole_handler ? kFifoToldMs : kHugeRefusedMs);
            EXPECT_LE(cost.resident_growth, kMostGrowth);
            EXPECT_LE(cost.peak_growth, kMostGrowth);
            EXPECT_TRUE(told.contains(refusal_of(path))) << told.toStdString();
            if (c.bound > 0) {
                EXPECT_TRUE(told.contains(refusal_of(path) + QString::number(c.bound) + " bytes"))
                    << told.toStdString();
            }
            EXPECT_EQ(QFileInfo(path).size(), stand_size(stand));
        }
        if (!c.opens_something) {
            EXPECT_EQ(browser_keys(), keys);
        }
        EXPECT_EQ(document().lists.fav(1).path, list);
        // The next case meets the card, the database and the lists as they were.
        QFile::remove(path);
        if (was_there) write_bytes(path, before);
    }
    void try_readers(const std::vector<ReaderCase>& cases) {
        for (const ReaderCase& c : cases)
            for (const Stand s : {Stand::Fifo, Stand::Sparse300MB, Stand::Sparse2GB})
                if (c.bounded || s == Stand::Fifo) try_reader(c, s);
        EXPECT_EQ(prompts.pending(), size_t(0));
    }
    // A file of the test's own folder holding bytes, for a reader the user gives it to.
    QString own_file(const QString& name, const QByteArray& bytes) {
        const QString path = tmp_path("elsewhere/" + name);
        write_bytes(path, bytes);
        return path;
    }

    FixedVolumes volumes;
    QString list_path;
    QString db;
    QString card;
};

// The File and Import menus' readers, each given the file in its dialog.
TEST_F(BoundedReadersTest, TheMenuReadersTellAFifoOrAHugeFileAtOnceByName) {
    const auto given = [this](const char* menu, const char* caption) {
        return
            [this, menu, caption](const QString& path) { return menu_read(menu, caption, path); };
    };
    struct MenuReader {
        const char* menu;
        const char* caption;
        const char* name;  // of the file given
        QByteArray bytes;  // as it should be
        qsizetype bound;   // 0: none, the file read whole
    };
    const MenuReader readers[] = {
        {"mnu_file", "Open HPD File", "list.hpd", kTexas, 0},
        {"mnu_file", "Add HPD File", "list.hpd", kTexas, 0},
        {"mnu_ex_csv", "Conv. Systems from HPD file", "list.hpd", kTexas, 0},
        {"mnu_ex_csv", "Trunk Systems from HPD file", "list.hpd", kTexas, 0},
        {"mnu_file", "Convert Sentinel Export File", "export.hpe", "PK\x05\x06", 0},
        {"mnu_ex_csv", "Import Zorm XT File", "system.qxf",
         fixture_bytes("transfer/conventional.qxf"), import_bounds::kSystemTextFileBytes},
        {"mnu_ex_csv", "Import Zorm396/996 File", "county.mem",
         fixture_bytes("transfer/county.mem"), import_bounds::kMemoryFileBytes},
        {"mnu_file", "Open Favorites Config File", "f_list.cfg",
         "F-List\tMain\tround_trip.hpd\tOff\tOff\t3\r\n", 0},
        {"mnu_file", "Open Profile", "lists.prf", "Zorm536 PRF V1.00\r\n", 0},
    };
    std::vector<ReaderCase> cases;
    for (const MenuReader& r : readers) {
        const bool index_or_profile =
            QByteArray(r.name) == "f_list.cfg" || QByteArray(r.name) == "lists.prf";
        cases.push_back({r.caption, r.name, [this, r] { return own_file(r.name, r.bytes); },
                         [this, r, read = given(r.menu, r.caption)](std::optional<Meter>&) {
                             return read(tmp_path(QStringLiteral("elsewhere/") + r.name));
                         },
                         r.bound, r.bound > 0 || index_or_profile});
    }
    cases.push_back({"DataBase File", "a state file", [this] { return state_file(); },
                     [this, read = given("mnu_ex_csv", "DataBase File")](std::optional<Meter>&) {
                         return read(state_file());
                     },
                     0, false});
    cases.push_back({"Open HPD File", "the list's settings beside it",
                     [this] {
                         own_file("beside.hpd", kTexas);
                         return own_file("beside.hpi", "");
                     },
                     [this, read = given("mnu_file", "Open HPD File")](std::optional<Meter>&) {
                         return read(tmp_path("elsewhere/beside.hpd"));
                     },
                     0, false, true});
    cases.push_back(
        {"Open Unit ID file", "a unit-ID list", [this] { return own_file("units.hpu", kUnitIds); },
         [this](std::optional<Meter>& meter) {
             click("UID-002");
             prompts.clear();
             meter.emplace();
             return menu_read("mnu_file", "Open Unit ID file", tmp_path("elsewhere/units.hpu"));
         },
         kUnitIdFileBytes});
    cases.push_back(
        {"CSV Mapper > Open", "a spreadsheet",
         [this] { return own_file("channels.csv", fixture_bytes("transfer/channels.csv")); },
         [this](std::optional<Meter>& meter) {
             EXPECT_TRUE(trigger("mnu_ex_csv", "Import CSV File"));
             frm_csvimport* mapper = sessions->csv_mapper.window;
             if (!mapper) return QString();
             prompts.answer_file(tmp_path("elsewhere/channels.csv"));
             meter.emplace();
             EXPECT_TRUE(mapper->run_menu("Open"));
             return prompts.messages().join(u'\n');
         },
         import_bounds::kMapperFileBytes});
    try_readers(cases);
}

// The card's files, read by the card window (its detection timer and its commands), the
// quick-key overview and the copy of a list; the database's files, read by the database editor
// and the system importer.
TEST_F(BoundedReadersTest, TheCardAndDatabaseReadersTellAFifoOrAHugeFileAtOnceByName) {
    const std::vector<ReaderCase> cases = {
        {"the card window's detection", "the card's identity",
         [this] { return card + "/scanner.inf"; },
         [this](std::optional<Meter>& meter) { return card_window_read(meter); }, 0, true, false,
         true},
        {"the card window's reading", "the card's list index",
         [this] { return card_index_path(card); },
         [this](std::optional<Meter>& meter) { return card_window_read(meter); }, 0, true, false,
         true},
        // The reading passes the list over, telling it; Read All Fav. then reads nothing, the
        // lists open here kept ("Clear Browser" off).
        {"the card window's reading and Read All Fav.", "a list on the card",
         [this] { return card + "/favorites_lists/f_000001.hpd"; },
         [this](std::optional<Meter>& meter) {
             return card_window_read(meter, [&](frm_patrol& w) {
                 w.Check9->setChecked(false);
                 const ReadCost detection = meter->cost();
                 EXPECT_LT(detection.ms, kFifoToldMs);
                 meter.emplace();
                 w.command10_Click(2);
             });
         },
         0, false, false, true},
        {"the card window's Enable All Quickkeys", "the scanner's profile",
         [this] { return scanner_profile_path(card); },
         [this](std::optional<Meter>& meter) {
             return card_window_read(meter, [&](frm_patrol& w) {
                 meter.emplace();
                 w.Command9_Click();
             });
         },
         0, true, false, true},
        {"the quick-key overview", "the card's list index",
         [this] { return card_index_path(card); },
         [this](std::optional<Meter>& meter) { return quick_keys_read(meter); }},
        {"the quick-key overview", "a list on the card",
         [this] { return card + "/favorites_lists/f_000001.hpd"; },
         [this](std::optional<Meter>& meter) { return quick_keys_read(meter); }},
        {"the quick-key overview's scan", "the card's identity",
         [this] { return card + "/scanner.inf"; },
         [this](std::optional<Meter>&) {
             const QString root = tmp_path("card");
             return scan_for_quick_key_card({root}, {root}, list_settings().data_folder,
                                            settings_store())
                 .status_text;
         }},
        {"the card windows' copy of a list", "a list on the card",
         [this] { return card + "/favorites_lists/f_000001.hpd"; },
         [this](std::optional<Meter>&) {
             const QString target = card + "/favorites_lists/f_000002.hpd";
             const CardWriteResult r =
                 copy_card_file(card + "/favorites_lists/f_000001.hpd", target);
             EXPECT_FALSE(r.ok);
             EXPECT_FALSE(QFile::exists(target));
             return write_error_text(r);
         }},
        {"the database editor", "the database's state list", [this] { return db + "/HPDB.cfg"; },
         [this](std::optional<Meter>& meter) {
             save_setting("dbase", "True", "bulkedit");
             frm_dbase_superedit w(sessions->list.settings, sessions->card, sessions->shell,
                                   sessions->settings);
             w.Timer1->stop();
             EXPECT_EQ(w.Combo1->count(), 1);
             // Read again as the choice of the installed database reads it, under the meter.
             prompts.clear();
             meter.emplace();
             w.Option1_Click(1);
             EXPECT_EQ(w.Combo1->count(), 1);
             return prompts.messages().join(u'\n');
         }},
        {"the system importer", "the database's state list", [this] { return db + "/HPDB.cfg"; },
         [this](std::optional<Meter>& meter) {
             EXPECT_TRUE(trigger("mnu_ex_csv", "Import System(s) from Database"));
             const std::unique_ptr<frm_system_importer> w(sessions->card_windows.importer.data());
             meter.emplace();
             if (w) w->Timer1_Timer();
             return prompts.messages().join(u'\n');
         }},
        {"the database editor", "a state file", [this] { return state_file(); },
         [this](std::optional<Meter>& meter) {
             return database_editor_reads_alabama(true, meter);
         }},
        {"the system importer", "a state file", [this] { return state_file(); },
         [this](std::optional<Meter>& meter) { return importer_reads_alabama(true, meter); }},
    };
    try_readers(cases);
}

// A state file within the bound that holds no record at all (a copy of zeros): both windows
// that read state files say so, naming it.
TEST_F(BoundedReadersTest, AStateFileOfNoRecordIsTold) {
    struct Case {
        const char* path;
        std::function<QString(std::optional<Meter>&)> read;
    };
    const Case cases[] = {
        {"the database editor",
         [this](std::optional<Meter>& m) { return database_editor_reads_alabama(false, m); }},
        {"the system importer",
         [this](std::optional<Meter>& m) { return importer_reads_alabama(false, m); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        write_bytes(state_file(), QByteArray());
        QFile file(state_file());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(qint64(8) << 20));
        file.close();
        std::optional<Meter> meter;
        const QString told = c.read(meter);
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(state_file()) + " holds no record"))
            << told.toStdString();
    }
}

// The database's files as the list reader reads them (Import > DataBase File): what it could
// not load is told with the file's name.
TEST_F(BoundedReadersTest, TheDatabaseFileImportNamesTheFileOfRecordsNotLoaded) {
    QByteArray damaged = kTexas;
    damaged += "C-Freq\t\t\t" + QByteArray(70000, 'x') + "\r\n";
    write_bytes(state_file(), damaged);
    const QString told = menu_read("mnu_ex_csv", "DataBase File", state_file());
    EXPECT_EQ(told, "1 records could not be loaded from " + QDir::toNativeSeparators(state_file()) +
                        ": a damaged record: more than 65536 characters");
}

}  // namespace
