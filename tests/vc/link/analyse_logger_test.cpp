/*
 * Checks the logging of a scanner's analysis output in two layers. Plain calls first pin down the
 * command text for a model and mode, the file name and the cleaning of received text. The
 * remaining tests run a real link controller and logger against a simulated scanner on its own
 * port. They share one order: link, start logging, which takes the port over from the link, then
 * stop, which gives it back. Timer handlers are called by hand, so a test decides when input is
 * read.
 */
#include "vc/link/analyse_logger.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform_serial/serial_control.h"
#include "support/scanner_sim.h"
#include "support/scripted_prompter.h"
#include "support/test_sessions.h"
#include "vc/link/link_controller.h"

namespace {

TEST(VcAnalyseLog, CommandsByModeAndWindow) {
    struct Case {
        VcModel model;
        int mode;
        QByteArray command;
    };
    // A mode outside the model's list gives an empty command: -1 and 5 for Sds, and already 4 for
    // Bcd, whose list ends at 3. The band scope command does not carry the site index passed in.
    const Case cases[] = {
        {VcModel::Sds, 0, "AST,CURRENT_ACTIVITY,0\r"},
        {VcModel::Sds, 1, "AST,LCN_MONITOR,0\r"},
        {VcModel::Sds, 2, "AST,ACTIVITY_LOG,0\r"},
        {VcModel::Sds, 3, "AST,LCN_FINDER,0\r"},
        {VcModel::Sds, 4, "AST,BAND_SCOPE,1440000,2000,500,FM\r"},
        {VcModel::Sds, 5, ""},
        {VcModel::Sds, -1, ""},
        {VcModel::Bcd, 3, "AST,LCN_FINDER,0\r"},
        {VcModel::Bcd, 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(analyse_log_command(c.model, c.mode, "0"), c.command) << c.mode;
    EXPECT_EQ(analyse_log_command(VcModel::Bcd, 0, "12"), "AST,CURRENT_ACTIVITY,12\r");
    EXPECT_EQ(analyse_log_modes(VcModel::Sds).size(), 5);
    EXPECT_EQ(analyse_log_modes(VcModel::Bcd),
              (QStringList{"Current Activity", "LCN Monitor", "Activity Log", "LCN Finder"}));
    EXPECT_EQ(analyse_log_name("0"), "analyse_site_id_0.txt");
}

TEST(VcAnalyseLog, CleaningRemovesTheScannersFramingOnly) {
    struct Case {
        QByteArray in;
        QByteArray out;
    };
    // Only counter tags numbered 0 to 32 with no other attribute are removed. Each pair of spaces
    // becomes one in a single pass, so four spaces leave two, and three also leave two: one from
    // the pair and the odd one.
    const Case cases[] = {
        {"AST,<XML>,<?xml version=\"1.0\" encoding=\"utf-8\"?><AST>x</AST>", "x"},
        {"<CurrentActivity No=\"0\" />a<CurrentActivity No=\"32\" />b", "ab"},
        {"<CurrentActivity No=\"33\" />", "<CurrentActivity No=\"33\" />"},
        {"<CurrentActivity No=\"1\" Freq=\"1\" />", "<CurrentActivity No=\"1\" Freq=\"1\" />"},
        {"a   b", "a  b"},
        {"a    b", "a  b"},
        {"a\rb\r", "a\rb\r"},
        // An entry split between two ticks stays: each piece is cleaned on its own.
        {"<CurrentActivity No=\"5\"", "<CurrentActivity No=\"5\""},
    };
    for (const Case& c : cases) EXPECT_EQ(clean_analyse_text(c.in), c.out) << c.in.constData();
}

// Member order matters: the simulator's path comes from dir, and the logger refers to the link, so
// each is declared after what it uses and destroyed before it.
template <VcModel M>
struct LoggerRun {
    LoggerRun()
        : sim(M == VcModel::Sds ? ScannerSim::Model::SDS100 : ScannerSim::Model::BCD536HP,
              dir.filePath("scanner")),
          link(policy(), settings_store()),
          logger(link) {
        link.port().set_extra_ports({sim.port_path()});
        // The simulator's port is listed after the machine's own, and numbers start at 1: with two
        // real ports the choice is 3.
        link.set_chosen_port(SerialControl::port_table({}).size() + 1);
        logger.set_data_folder(dir.path());
    }
    static VcLinkPolicy policy() {
        VcLinkPolicy p = M == VcModel::Sds ? VcLinkPolicy::sds() : VcLinkPolicy::bcd();
        // An hour for each interval keeps the link's timers from firing during a test and adding
        // commands of their own to what the simulator receives.
        p.poll_ms = p.poll_ms_gps = p.reply_ms = p.watchdog_ms = 3'600'000;
        return p;
    }
    bool start() {
        link.Command1_Click();
        return QTest::qWaitFor([&] { return link.linked(); }, 10000);
    }
    QByteArray file() const {
        QFile f(dir.filePath("analyse_site_id_0.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    ScannerSim sim;
    VcLinkController link;
    VcAnalyseLogger logger;
};

TEST(VcAnalyseLogSim, SdsLogsTheScannersOutputUntilStop) {
    LoggerRun<VcModel::Sds> run;
    ASSERT_TRUE(run.start());
    run.link.Timer1_Timer();
    ASSERT_TRUE(run.link.watchdog_running());
    run.logger.set_mode_index(0);
    run.logger.Command14_Click();
    EXPECT_FALSE(run.link.linked());
    EXPECT_FALSE(run.link.watchdog_running());
    EXPECT_TRUE(run.logger.logging());
    EXPECT_EQ(run.logger.Timer8()->interval(), 500);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return run.sim.commands().contains("AST,CURRENT_ACTIVITY,0"); }, 5000));
    QTest::qWait(100);  // the poll's own answer lands before the scanner's output
    run.logger.Timer8_Timer();
    run.sim.write_raw("AST,<XML>,<AST><CurrentActivity No=\"3\" />hello  world</AST>\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.link.port().input_count() > 0; }, 5000));
    // The wait above ends at the first byte; this pause lets the rest arrive, since a split entry
    // would be cleaned in pieces.
    QTest::qWait(50);
    run.logger.Timer8_Timer();
    EXPECT_TRUE(
        run.logger.Text20().endsWith(" : AST,<XML>,<AST><CurrentActivity No=\"3\" />"
                                     "hello  world</AST>\r"));
    run.logger.Timer8_Timer();  // nothing came: an empty line
    // The window text keeps the framing, the file does not: the entry becomes "hello world\r", its
    // line end adds "\r\n", and the empty tick adds one more "\r\n".
    EXPECT_TRUE(run.file().endsWith("hello world\r\r\n\r\n")) << run.file().constData();

    run.sim.clear_received();
    run.logger.Command15_Click();
    EXPECT_FALSE(run.logger.logging());
    EXPECT_TRUE(run.link.linked());
    EXPECT_EQ(run.logger.site_index(), "0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.sim.commands().contains("JPM,SCN_MODE"); }, 5000));
}

TEST(VcAnalyseLogSim, SdsWithoutAModeSendsNothingButStillLogs) {
    LoggerRun<VcModel::Sds> run;
    ASSERT_TRUE(run.start());
    run.logger.set_mode_index(-1);
    run.logger.Command14_Click();
    EXPECT_TRUE(run.logger.logging());
    EXPECT_FALSE(run.link.linked());
    QTest::qWait(100);
    // Nothing was cleared beforehand, so this also holds linking itself to sending no command.
    EXPECT_TRUE(run.sim.received().isEmpty());
}

TEST(VcAnalyseLogSim, BcdAsksForATrunkSiteFirst) {
    LoggerRun<VcModel::Bcd> run;
    ASSERT_TRUE(run.start());
    run.logger.Command14_Click();
    EXPECT_EQ(run.prompter.messages(), QStringList{"Please tune scanner to a trunk site first"});
    EXPECT_FALSE(run.logger.logging());
    EXPECT_TRUE(run.link.linked());
    QTest::qWait(100);
    EXPECT_TRUE(run.sim.received().isEmpty());
}

TEST(VcAnalyseLogSim, AReopeningUnderWayLeavesThePortToTheLogger) {
    LoggerRun<VcModel::Sds> run;
    ASSERT_TRUE(run.start());
    // Logging starts while this reopening is pending. When it completes, the port must be open but
    // the link must not count itself linked, or both would read the same input.
    run.link.Command1_Click();  // a new Start: the port reopens half a second later
    ASSERT_TRUE(run.link.starting());
    run.logger.Command14_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.link.starting(); }, 5000));
    EXPECT_TRUE(run.link.port().port_open()) << run.link.port().error_number();
    EXPECT_FALSE(run.link.linked());
    run.logger.Command15_Click();
    EXPECT_TRUE(run.link.linked());
}

}  // namespace
