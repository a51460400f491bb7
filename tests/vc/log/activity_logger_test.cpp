/*
 * Drives the activity logger without a scanner: the fixture's callbacks stand in for the port, the
 * link and the clock, and advance() moves its timer. Starting sends the command of the chosen mode
 * and pauses the link. While it runs, each poll appends what was received to a file named after
 * the site; stopping sends a closing command and resumes the link.
 */
#include "vc/log/activity_logger.h"

#include <gtest/gtest.h>

#include "support/recording_desktop.h"
#include "support/test_env.h"

namespace {

class ActivityLoggerTest : public ZormTest {
  protected:
    void wire(ActivityLogger& a) {
        a.data_folder = tmp.path();
        a.port_open = [this] { return port_is_open; };
        a.write_port = [this](const QByteArray& b) { sent << b; };
        // Hands out the received bytes once, so a second poll with nothing new gets an empty
        // array.
        a.read_port = [this] {
            const QByteArray r = received;
            received.clear();
            return r;
        };
        a.set_link_running = [this](bool on) { link_running = on; };
        a.now = [] { return QDateTime(QDate(2026, 1, 1), QTime(8, 9, 10)); };
    }
    VcLogSession session;
    bool port_is_open = true;
    bool link_running = true;
    QList<QByteArray> sent;
    QByteArray received;
};

TEST_F(ActivityLoggerTest, CommandPerMode) {
    struct Case {
        VcModel model;
        int mode;
        QByteArray command;
    };
    // The site goes into the commands of modes 0 to 3 but not into the band scope's. A mode that
    // the model lacks, or -1, gives an empty command.
    const Case cases[] = {
        {VcModel::Sds, 0, "AST,CURRENT_ACTIVITY,7\r"},
        {VcModel::Sds, 1, "AST,LCN_MONITOR,7\r"},
        {VcModel::Sds, 2, "AST,ACTIVITY_LOG,7\r"},
        {VcModel::Sds, 3, "AST,LCN_FINDER,7\r"},
        {VcModel::Sds, 4, "AST,BAND_SCOPE,1440000,2000,500,FM\r"},
        {VcModel::Bcd, 4, ""},
        {VcModel::Sds, -1, ""},
        {VcModel::Bcd, 0, "AST,CURRENT_ACTIVITY,7\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(activity_command(c.model, c.mode, "7"), c.command);
    EXPECT_EQ(activity_mode_items(VcModel::Sds).size(), 5);
    EXPECT_EQ(activity_mode_items(VcModel::Bcd).size(), 4);
}

TEST_F(ActivityLoggerTest, StartReadStop) {
    ActivityLogger a(VcModel::Sds, session);
    wire(a);
    a.Command14_Click();
    EXPECT_EQ(sent, QList<QByteArray>{"AST,CURRENT_ACTIVITY,0\r"});
    EXPECT_FALSE(link_running);
    EXPECT_TRUE(a.Timer8.running());
    received =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><AST><CurrentActivity No=\"3\" />"
        "<CurrentActivity No=\"33\" />a   b    c</AST>\r";
    a.advance(500);
    a.advance(500);  // nothing received: an empty line
    // The declaration, the AST tags and the No="3" element are dropped, No="33" stays, and runs of
    // three or four blanks shrink to two. The reply's own \r stays ahead of the line end, hence
    // \r\r\n.
    EXPECT_EQ(read_bytes(tmp_path("analyse_site_id_0.txt")),
              "<CurrentActivity No=\"33\" />a  b  c\r\r\n\r\n");
    EXPECT_EQ(a.Text20, "08:09:10 : ");
    a.site_index = "12";
    a.Command15_Click();
    EXPECT_EQ(sent.last(), "JPM,SCN_MODE\r");
    EXPECT_TRUE(link_running);
    EXPECT_FALSE(a.Timer8.running());
    EXPECT_EQ(a.site_index, "0");
}

TEST_F(ActivityLoggerTest, SiteIndexIsDigitsOnly) {
    EXPECT_EQ(site_index_text("12"), "12");
    EXPECT_EQ(site_index_text("../1a2"), "12");
    EXPECT_EQ(site_index_text(""), "0");
    ActivityLogger a(VcModel::Sds, session);
    wire(a);
    // The digit filter covers the file name and the command alike.
    a.site_index = "../5";
    EXPECT_EQ(a.log_path(), tmp_path("analyse_site_id_5.txt"));
    a.Command14_Click();
    EXPECT_EQ(sent, QList<QByteArray>{"AST,CURRENT_ACTIVITY,5\r"});
}

TEST_F(ActivityLoggerTest, BcdRefusesSiteZeroAndAClosedPortOnlyBeeps) {
    ActivityLogger a(VcModel::Bcd, session);
    wire(a);
    a.Command14_Click();
    EXPECT_EQ(prompts.messages(), QStringList{"Please tune scanner to a trunk site first"});
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(link_running);
    EXPECT_FALSE(a.Timer8.running());
    // With a site set, the closed port is next to stop the start: one beep, no message, and the
    // link keeps running.
    a.site_index = "3";
    port_is_open = false;
    a.Command14_Click();
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(link_running);
    port_is_open = true;
    a.Command14_Click();
    EXPECT_EQ(sent, QList<QByteArray>{"AST,CURRENT_ACTIVITY,3\r"});
}

TEST_F(ActivityLoggerTest, CleaningAndAnUnwritableLog) {
    EXPECT_EQ(clean_activity_text("AST,<XML>,x   y"), "x  y");
    EXPECT_EQ(clean_activity_text("a    b"), "a  b");
    ActivityLogger a(VcModel::Sds, session);
    wire(a);
    a.data_folder = tmp_path("missing");
    a.Command14_Click();
    // 1500 ms spans several polls, each failing because the folder does not exist, yet one message
    // is shown.
    a.advance(1500);
    EXPECT_EQ(prompts.messages().size(), 1);
    RecordingUrlOpener desktop;
    a.Command16_Click();
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(tmp_path("missing"))});
}

}  // namespace
