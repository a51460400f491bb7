/*
 * Runs the log window's commands against a real table and logger: export, save, clear, frequency
 * search and the file choosers. Replies to dialogs are queued in prompts, so an answer must be
 * given before the call that asks for it, and what the user was told is read back from prompts
 * afterwards. One test also drives the hit log and the activity log onto a full disk, both through
 * the same session.
 */
#include "vc/log/log_commands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "support/memory_settings.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vc/log/activity_logger.h"

namespace {

using enum LogColumn;

// The logger is built from the table, the inputs and the session, so it must stay declared after
// them: members are initialised in the order they are declared.
class LogCommandsTest : public ZormTest {
  protected:
    void TearDown() override {
        // The default locale belongs to the whole process; left changed, it would reach the tests
        // that run next.
        QLocale::setDefault(QLocale::c());
        ZormTest::TearDown();
    }
    LogTable table{VcLogPolicy::sds()};
    VcLogInputs in;
    VcLogSession session;
    HitLogger logger{VcLogPolicy::sds(), table, in, session};
    const QDateTime now{QDate(2026, 3, 9), QTime(7, 5, 3)};
};

TEST_F(LogCommandsTest, EmptyGridExportUnderANonEnglishLocale) {
    // This locale writes numbers with Arabic digits, so the plain digits expected below show that
    // the export does not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QStringList lines = export_log_lines(table, now);
    // One title line, one header line and 1000 rows: index 2 is row 1 and index 1001 is row 1000,
    // empty or not.
    ASSERT_EQ(lines.size(), 1002);
    EXPECT_EQ(lines[0], "Zorm software,Merrow,The Netherlands,07:05:03,03-09-2026");
    EXPECT_EQ(lines[1], VcLogPolicy::sds().export_header);
    EXPECT_EQ(lines[2], QString(15, u','));
    EXPECT_EQ(lines[1001], QString(15, u','));
    LogTable bcd(VcLogPolicy::bcd());
    bcd.add_log_line("LOG,1.5");
    const QStringList b = export_log_lines(bcd, now);
    EXPECT_TRUE(b[1].startsWith("TYPE,FREQUENCY,TALKGROUP ID,CHANNEL TAG,SUBTONE,NAC"));
    EXPECT_EQ(b[2], "LOG,1.5,,,,,,,,,,,,,,");
}

TEST_F(LogCommandsTest, SaveLogSuffixRuleAndFailures) {
    QDir().mkpath(tmp_path("a.b"));
    struct Case {
        QString chosen;
        QString written;
    };
    // A name without a dot gets .csv, one with its own suffix stays as chosen. The dot in the
    // folder a.b must not count as a suffix.
    const Case cases[] = {
        {tmp_path("plain"), tmp_path("plain.csv")},
        {tmp_path("a.b/plain"), tmp_path("a.b/plain.csv")},
        {tmp_path("mine.txt"), tmp_path("mine.txt")},
    };
    for (const Case& c : cases) {
        prompts.answer_file(c.chosen);
        EXPECT_TRUE(save_log(table, now));
        EXPECT_EQ(read_bytes(c.written).count("\r\n"), 1002) << c.written.toStdString();
    }
    prompts.answer_file("");
    EXPECT_FALSE(save_log(table, now));  // cancelled: nothing
    // A failed write keeps the old file and says so.
    write_bytes(tmp_path("old.csv"), "old");
    {
        // An empty grid already needs 17 bytes for each of its 1000 rows, so at 100 bytes the
        // write fails part of the way.
        FileSizeLimit limit(100);
        prompts.answer_file(tmp_path("old.csv"));
        EXPECT_FALSE(save_log(table, now));
    }
    EXPECT_EQ(read_bytes(tmp_path("old.csv")), "old");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("Error, the log was not saved to "));
}

// A hit or an activity line the disk takes only in part is taken back: the log keeps its whole
// rows and the next line after room is made starts a row of its own. The user is told once.
TEST_F(LogCommandsTest, ALineTheDiskCannotHoldLeavesTheLogAsItWas) {
    ActivityLogger activity(VcModel::Sds, session);
    activity.data_folder = tmp.path();
    QByteArray received;
    activity.read_port = [&] { return std::exchange(received, QByteArray()); };
    activity.now = [] { return QDateTime(QDate(2026, 1, 1), QTime(8, 9, 10)); };
    struct Path {
        const char* name;
        QString file;
        std::function<void(const QString&)> write;
    };
    const Path paths[] = {
        {"hit log", tmp_path("hits.csv"),
         [&](const QString& l) { append_log_line(session, tmp_path("hits.csv"), l); }},
        {"activity log", activity.log_path(),
         [&](const QString& l) {
             // The activity logger takes its text from the port, not as an argument: the bytes are
             // laid ready first, then one timer tick makes it read and log them.
             received = l.toLatin1();
             activity.Timer8_Timer();
         }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        const QString row(24, u',');
        p.write(QStringLiteral("first") + row);
        const QByteArray before = read_bytes(p.file);
        ASSERT_FALSE(before.isEmpty());
        const int messages = prompts.messages().size();
        {
            // Ten bytes of room against a row of at least 30, six letters and 24 commas: part of
            // the line fits and must be taken back out.
            FileSizeLimit full_disk(before.size() + 10);
            p.write(QStringLiteral("second") + row);
            EXPECT_EQ(read_bytes(p.file), before);
            p.write(QStringLiteral("third") + row);
            EXPECT_EQ(read_bytes(p.file), before);
        }
        // Two lines failed but one message is due. The count is relative because the second path
        // runs after the first has already given its own.
        EXPECT_EQ(prompts.messages().size(), messages + 1);
        p.write(QStringLiteral("fourth") + row);
        const QList<QByteArray> rows = read_bytes(p.file).split('\n');
        ASSERT_EQ(rows.size(), 3);  // two whole rows and what follows the last line end
        EXPECT_TRUE(rows[0].contains("first"));
        EXPECT_TRUE(rows[1].contains("fourth"));
        EXPECT_FALSE(rows[1].contains("second") || rows[1].contains("third"));
    }
}

TEST_F(LogCommandsTest, ClearLogYesAndNo) {
    const QString grid = tmp_path("loggridsds.ini");
    table.add_log_line("LOG,1.5");
    save_grid(table, grid);
    logger.last_hit_key = "k";
    logger.last_toneout = "A :";
    prompts.answer(MsgAnswer::No);
    EXPECT_FALSE(clear_log(table, logger, grid));
    EXPECT_EQ(table.cell(1, kType), "LOG");
    EXPECT_TRUE(QFile::exists(grid));
    prompts.answer(MsgAnswer::Yes);
    EXPECT_TRUE(clear_log(table, logger, grid));
    EXPECT_EQ(table.cell(1, kType), "");
    EXPECT_FALSE(QFile::exists(grid));
    EXPECT_EQ(logger.last_hit_key, "");
    // Clearing forgets the last hit key but leaves the last toneout.
    EXPECT_EQ(logger.last_toneout, "A :");
    EXPECT_EQ(prompts.messages(), QStringList({"Are you sure you want to clear the grid?",
                                               "Are you sure you want to clear the grid?"}));
    prompts.answer(MsgAnswer::Yes);
    EXPECT_TRUE(clear_log(table, logger, grid));  // a missing grid file is no error
}

TEST_F(LogCommandsTest, FrequencySearch) {
    QStringList started;
    VcLogHooks hooks;
    hooks.frequency_search = [&](const QString& f) { started << f; };
    // Each new line goes in at row 1, so this one ends up in row 2 and 4711 in row 1.
    table.add_log_line("LOG,851.0125MHz");
    table.add_log_line("LOG,4711");
    EXPECT_FALSE(frequency_search(table, 2, hooks, settings_store()));  // no account stored
    save_rr_setting("user", "me");
    EXPECT_TRUE(frequency_search(table, 2, hooks, settings_store()));
    EXPECT_FALSE(frequency_search(table, 2, hooks, MemorySettings()));  // its account is its own
    EXPECT_FALSE(frequency_search(table, 1, hooks, settings_store()));  // no "."
    EXPECT_FALSE(frequency_search(table, 0, hooks, settings_store()));  // the header row
    EXPECT_FALSE(frequency_search(table, 5, hooks, settings_store()));  // an empty row
    // Of the six calls only the accepted one started a search, with the unit cut from 851.0125MHz.
    EXPECT_EQ(started, QStringList{"851.0125"});
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(LogCommandsTest, LogFileChoosers) {
    logger.log_file_path = "/old.csv";
    prompts.answer_file("");
    choose_log_file(logger);
    EXPECT_EQ(logger.log_file_path, "/old.csv");
    prompts.answer_file(tmp_path("noext"));
    choose_log_file(logger);
    EXPECT_EQ(logger.log_file_path, tmp_path("noext"));
    write_bytes(tmp_path("noext"), "x");
    prompts.answer(MsgAnswer::No);
    delete_log_file(logger);
    EXPECT_TRUE(QFile::exists(tmp_path("noext")));
    prompts.answer(MsgAnswer::Yes);
    delete_log_file(logger);
    EXPECT_FALSE(QFile::exists(tmp_path("noext")));
    prompts.answer(MsgAnswer::Yes);
    delete_log_file(logger);  // already gone: nothing more
    // One question for each of the three deletes, the last included although the file was gone by
    // then.
    EXPECT_EQ(prompts.messages().size(), 3);
    prompts.answer_folder(tmp_path("rec"));
    EXPECT_EQ(choose_recording_folder(), tmp_path("rec"));
    EXPECT_EQ(prompts.shown.back().text, "Choose a folder:");
}

}  // namespace
