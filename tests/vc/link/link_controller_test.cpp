#include "vc/link/link_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform_serial/serial_control.h"
#include "support/scanner_sim.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

TEST(VcStoredPort, UsbComAndComChooseTheNthPath) {
    const QStringList table = {"/dev/ttyACM0", "/dev/ttyUSB0", "/tmp/sim"};
    struct Case {
        const char* stored;
        int number;
        const char* path;
    };
    const Case cases[] = {
        {"usb/com2", 2, "/dev/ttyUSB0"},
        {"COM3", 3, "/tmp/sim"},
        {"com1", 1, "/dev/ttyACM0"},
        {"usb/com4", 4, ""},  // past the end of the table
        {"usb/com0", 0, ""},
        {"usb/com", 0, ""},
        {"usb/com123", 0, ""},
        {"/tmp/sim", 0, "/tmp/sim"},  // a path is kept as it stands
        {"/dev/gone", 0, ""},
        {"select", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stored_port_number(c.stored), c.number) << c.stored;
        EXPECT_EQ(stored_port_path(c.stored, table), QString::fromLatin1(c.path)) << c.stored;
    }
}

// A controller whose own timers never fire during a test (their intervals are an hour): the
// test calls the ticks in order.
class VcLinkTest : public ::testing::TestWithParam<VcModel> {
  protected:
    void SetUp() override {
        const bool sds = GetParam() == VcModel::Sds;
        sim = std::make_unique<ScannerSim>(
            sds ? ScannerSim::Model::SDS200 : ScannerSim::Model::BCD536HP, dir.filePath("scanner"));
        VcLinkPolicy policy = sds ? VcLinkPolicy::sds() : VcLinkPolicy::bcd();
        policy.poll_ms = policy.poll_ms_gps = policy.reply_ms = policy.watchdog_ms = 3'600'000;
        link = std::make_unique<VcLinkController>(policy, settings_store());
        link->port().set_extra_ports({sim->port_path()});
        link->set_chosen_port(SerialControl::port_table({}).size() + 1);
        link->set_error_log_path(dir.filePath("comerrorlog.txt"));
    }

    void start_and_wait() {
        link->Command1_Click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return link->linked(); }, 10000));
    }

    // Polls once and gathers replies until one is handled (or the information text is
    // complete); false when none came.
    bool poll_and_take(QSignalSpy& replies, QSignalSpy& information) {
        const qsizetype before = replies.size();
        const qsizetype info_before = information.size();
        link->Timer1_Timer();
        return QTest::qWaitFor(
            [&] {
                link->Timer10_Timer();
                if (replies.size() > before) return true;
                return information.size() > info_before && information.last().at(1).toBool();
            },
            10000);
    }

    ScriptedPrompter prompter;
    QTemporaryDir dir;
    std::unique_ptr<ScannerSim> sim;
    std::unique_ptr<VcLinkController> link;
};

TEST_P(VcLinkTest, StartOnSelectOnlyBeeps) {
    link->set_chosen_port(0);
    link->Command1_Click();
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_FALSE(link->starting());
    EXPECT_FALSE(link->port().port_open());
}

TEST_P(VcLinkTest, AWholeCycleByteForByteEachReplyHandledOnce) {
    sim->chunks = 3;
    start_and_wait();
    QSignalSpy replies(link.get(), &VcLinkController::reply_received);
    QSignalSpy information(link.get(), &VcLinkController::information_text);
    QByteArray expected;
    QList<int> handled_steps;
    for (const VcPoll& p : VcPollCycle(GetParam())) {
        expected += QByteArray(p.command) + '\r';
        const bool never_read = GetParam() == VcModel::Bcd && p.command == QByteArray("FQK");
        if (never_read) {
            link->Timer1_Timer();
            // Its answer comes all the same; let it land before the next poll clears it.
            QTest::qWait(100);
            continue;
        }
        ASSERT_TRUE(poll_and_take(replies, information)) << p.command;
        EXPECT_EQ(link->poll_step(), p.poll_step);
        EXPECT_FALSE(link->awaiting_reply());
        EXPECT_FALSE(link->watchdog_running()) << p.command;
        if (GetParam() == VcModel::Sds && p.poll_step == 8) {
            EXPECT_TRUE(information.last().at(0).toByteArray().contains("</ScannerInfo>"));
            continue;
        }
        handled_steps << p.poll_step;
        const QByteArray reply = replies.last().at(1).toByteArray();
        if (p.poll_step != 8) {
            EXPECT_EQ(reply + '\r', sim->reply(p.command)) << p.command;
        }
    }
    EXPECT_EQ(sim->received(), expected);
    QList<int> steps;
    for (const QList<QVariant>& r : replies) steps << r.at(0).toInt();
    EXPECT_EQ(steps, handled_steps);  // each once
}

TEST_P(VcLinkTest, LateAndForeignRepliesAreNotTakenForTheStatus) {
    start_and_wait();
    sim->silent = true;
    QSignalSpy replies(link.get(), &VcLinkController::reply_received);
    link->Timer1_Timer();  // STS, unanswered
    sim->write_raw("GLG,late,,,,,,,,,,,\rMDL,SDS100\r" + QByteArray("\0\x80\xff", 3));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            link->Timer10_Timer();
            return link->reply_buffer().endsWith("\xff");
        },
        10000));
    EXPECT_TRUE(replies.isEmpty());
    EXPECT_TRUE(link->awaiting_reply());
    sim->write_raw("STS,1111,line,\r");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            link->Timer10_Timer();
            return !replies.isEmpty();
        },
        10000));
    EXPECT_EQ(replies.last().at(1).toByteArray(), "STS,1111,line,");

    // A lone key acknowledgement in the status slot comes as it stands.
    link->Timer1_Timer();  // GLG
    link->Timer1_Timer();  // ...and so on until the cycle is at STS again
    while (link->poll_step() != 1) link->Timer1_Timer();
    sim->write_raw("KEY,OK\r");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            link->Timer10_Timer();
            return replies.size() == 2;
        },
        10000));
    EXPECT_EQ(replies.last().at(1).toByteArray(), "KEY,OK");
}

TEST_P(VcLinkTest, TheWatchdogKeepsItsCountdownWhenPolledAgain) {
    start_and_wait();
    sim->silent = true;
    link->Timer1_Timer();
    ASSERT_TRUE(link->watchdog_running());
    QTest::qWait(400);
    link->Timer1_Timer();
    EXPECT_LE(link->watchdog_remaining_ms(), link->policy().watchdog_ms - 350);
}

// The watchdog's restart asks the scanner for its model before anything else; its own model
// reply lets the cycle begin again with the status poll.
TEST_P(VcLinkTest, SilenceSendsALoneCrReopensAndAsksTheModelBeforeTheStatus) {
    start_and_wait();
    sim->silent = true;
    QSignalSpy captions(link.get(), &VcLinkController::caption_changed);
    link->Timer1_Timer();
    link->Timer1_Timer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim->received().count('\r') == 2; }, 10000));
    sim->clear_received();
    link->Timer2_Timer();
    EXPECT_FALSE(link->linked());
    EXPECT_EQ(link->poll_step(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim->received() == "\r"; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->linked(); }, 10000));
    EXPECT_TRUE(link->confirming_model());
    sim->silent = false;
    QSignalSpy replies(link.get(), &VcLinkController::reply_received);
    QSignalSpy information(link.get(), &VcLinkController::information_text);
    ASSERT_TRUE(poll_and_take(replies, information));
    EXPECT_EQ(sim->received(), "\rMDL\r");
    EXPECT_EQ(replies.last().at(0).toInt(), poll_step::kModel);
    EXPECT_FALSE(link->confirming_model());
    ASSERT_TRUE(poll_and_take(replies, information));
    EXPECT_EQ(sim->received(), "\rMDL\rSTS\r");

    const bool sds = GetParam() == VcModel::Sds;
    EXPECT_EQ(captions.size() > 0 && captions.first().at(0).toString() == "comm error", sds);
    EXPECT_EQ(prompter.beeps(), sds ? 2 : 0);
    QFile log(dir.filePath("comerrorlog.txt"));
    EXPECT_EQ(log.exists(), sds);
    if (sds) {
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        ASSERT_GE(lines.size(), 8);
        EXPECT_TRUE(lines[0].startsWith("Error log: "));
        EXPECT_EQ(lines[1], "1:5\r");  // GLG was outstanding
        EXPECT_EQ(lines[2], "2:3\r");  // 90 after load, back to 1 at the first poll
        EXPECT_EQ(lines[4], "4:0\r");
        EXPECT_EQ(lines[6], "6:True\r");
    }
}

TEST_P(VcLinkTest, TheTwentyFirstSilentResetSaysSo) {
    start_and_wait();
    sim->silent = true;
    QSignalSpy captions(link.get(), &VcLinkController::caption_changed);
    const QString message = "No communication, trying to reset com port.";
    for (int i = 1; i <= 20; ++i) link->Timer2_Timer();
    EXPECT_EQ(link->silence_count(), 20);
    EXPECT_FALSE(captions.contains(QVariantList{message}));
    link->Timer2_Timer();
    EXPECT_EQ(link->silence_count(), 1);
    EXPECT_TRUE(captions.contains(QVariantList{message}));
    // A handled status reply starts the count afresh: the model reply comes first.
    sim->silent = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->linked(); }, 10000));
    QSignalSpy replies(link.get(), &VcLinkController::reply_received);
    QSignalSpy information(link.get(), &VcLinkController::information_text);
    ASSERT_TRUE(poll_and_take(replies, information));
    EXPECT_EQ(link->silence_count(), 1);
    ASSERT_TRUE(poll_and_take(replies, information));
    EXPECT_EQ(link->silence_count(), 0);
}

TEST_P(VcLinkTest, TheErrorLogKeepsOneOlderCopyPastItsCap) {
    const QString path = dir.filePath("comerrorlog.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(VcLinkController::kErrorLogCap, 'x'));
    }
    link->Timer2_Timer();
    if (GetParam() == VcModel::Bcd) {  // the BCD window keeps no such log
        EXPECT_EQ(QFile(path).size(), VcLinkController::kErrorLogCap);
        EXPECT_FALSE(QFile::exists(VcLinkController::older_log_path(path)));
        return;
    }
    EXPECT_EQ(QFile(VcLinkController::older_log_path(path)).size(), VcLinkController::kErrorLogCap);
    EXPECT_LT(QFile(path).size(), 1000);
    link->Timer2_Timer();
    EXPECT_LT(QFile(path).size(), 2000);
}

TEST_P(VcLinkTest, AVanishedDeviceIsRetriedUntilItReturns) {
    start_and_wait();
    QSignalSpy captions(link.get(), &VcLinkController::caption_changed);
    link->Timer1_Timer();
    sim->vanish();
    link->Timer2_Timer();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !link->starting() && !captions.isEmpty() &&
                   captions.last().at(0).toString().startsWith("usb/comport error: 80");
        },
        10000));
    EXPECT_EQ(captions.last().at(0).toString(), "usb/comport error: 8001");
    EXPECT_FALSE(link->linked());
    EXPECT_TRUE(link->watchdog_running());  // so the device is tried again
    ASSERT_TRUE(sim->come_back());
    link->Timer2_Timer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->linked(); }, 10000));
    QSignalSpy replies(link.get(), &VcLinkController::reply_received);
    QSignalSpy information(link.get(), &VcLinkController::information_text);
    EXPECT_TRUE(poll_and_take(replies, information));
}

TEST_P(VcLinkTest, SendComOnlyWhileOpenAndStopClosesTheLink) {
    link->send_com("KEY,E,P");
    start_and_wait();
    link->send_com("KEY,E,P");
    link->send_com("JPM,CC_MODE,");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim->received().size() >= 21; }, 10000));
    EXPECT_EQ(sim->received(), "KEY,E,P\rJPM,CC_MODE,\r");
    link->stop();
    EXPECT_FALSE(link->linked());
    EXPECT_FALSE(link->watchdog_running());
    EXPECT_FALSE(link->port().port_open());
    link->send_com("KEY,M,P");
    QTest::qWait(50);
    EXPECT_EQ(sim->received(), "KEY,E,P\rJPM,CC_MODE,\r");
}

TEST_P(VcLinkTest, VolAndSqlLabelsPressAndZero) {
    for (int i = 0; i < 3; ++i) link->Label5_Click(i);  // closed: nothing
    start_and_wait();
    // A double click comes after its click, as the window delivers both.
    for (int i = 0; i < 3; ++i) {
        link->Label5_Click(i);
        link->Label5_DblClick(i);
    }
    const QByteArray want = "KEY,V,P\rVOL,0\rKEY,Q,P\rSQL,0\r";
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim->received().size() >= want.size(); }, 10000));
    EXPECT_EQ(sim->received(), want);
}

TEST_P(VcLinkTest, GarbageWithoutEndThenAGoodReply) {
    link->Timer10_Timer();  // closed: nothing read, nothing handled
    EXPECT_TRUE(link->reply_buffer().isEmpty());
    start_and_wait();
    sim->silent = true;
    QSignalSpy replies(link.get(), &VcLinkController::reply_received);
    link->Timer1_Timer();
    QByteArray garbage(1024 * 1024, '\x81');
    garbage[5] = '\0';
    sim->write_raw(garbage);
    int quiet_ticks = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            link->Timer10_Timer();
            EXPECT_LE(link->reply_buffer().size(), kReplyBufferCap);
            quiet_ticks = link->port().input_count() == 0 ? quiet_ticks + 1 : 0;
            return quiet_ticks >= 20;
        },
        20000));
    EXPECT_TRUE(replies.isEmpty());
    sim->write_raw("STS,1111,ok,\r");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            link->Timer10_Timer();
            return !replies.isEmpty();
        },
        20000))
        << link->reply_buffer().size() << " " << link->reply_buffer().right(20).toHex().constData()
        << " open " << link->port().port_open() << " step " << link->poll_step();
    EXPECT_EQ(replies.last().at(1).toByteArray(), "STS,1111,ok,");
    EXPECT_LE(link->reply_buffer().size(), kReplyBufferCap);
}

TEST_P(VcLinkTest, AStartDuringItsPauseBeginsThePauseOnce) {
    link->Command1_Click();
    link->Command1_Click();
    EXPECT_TRUE(link->starting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->linked(); }, 10000));
    EXPECT_FALSE(link->starting());
}

TEST_P(VcLinkTest, ScanportsFindsTheSimulator) {
    link->scanports();
    const int n = SerialControl::port_table({}).size() + 1;
    EXPECT_EQ(link->port_present()[n], 1);
    if (n + 1 <= 99) {
        EXPECT_EQ(link->port_present()[n + 1], 0);
    }
    EXPECT_EQ(link->port_present()[0], 0);
}

// Two scanners on two ports, the SDS chosen and linked, then unplugged: every firing of the
// watchdog tries its path again, though the other scanner now takes its number in the system's
// table, and the other is never opened or sent a byte; once back, the SDS is polled again. A
// number the user chooses anew still maps through the port table.
TEST(VcLinkTwoScanners, TheWatchdogReopensTheChosenScannerAndNoOther) {
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    ScannerSim sds(ScannerSim::Model::SDS200, dir.filePath("a-sds"));
    ScannerSim bcd(ScannerSim::Model::BCD536HP, dir.filePath("b-bcd"));
    VcLinkPolicy policy = VcLinkPolicy::sds();
    policy.poll_ms = policy.poll_ms_gps = policy.reply_ms = policy.watchdog_ms = 3'600'000;
    VcLinkController link(policy, settings_store());
    link.port().set_extra_ports({sds.port_path(), bcd.port_path()});
    const int n = static_cast<int>(SerialControl::port_table({}).size()) + 1;
    link.set_chosen_port(n);
    EXPECT_EQ(link.chosen_path(), sds.port_path());
    const auto polled = [&](ScannerSim& sim) {
        const qsizetype before = sim.commands().size();
        link.Timer1_Timer();
        return QTest::qWaitFor([&] { return sim.commands().size() > before; }, 10000);
    };
    link.Command1_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
    ASSERT_TRUE(polled(sds));

    QSignalSpy captions(&link, &VcLinkController::caption_changed);
    sds.vanish();
    for (int firing = 0; firing < 2; ++firing) {
        SCOPED_TRACE(firing);
        captions.clear();
        link.Timer2_Timer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link.starting(); }, 10000));
        ASSERT_FALSE(captions.isEmpty());
        EXPECT_EQ(captions.last().at(0).toString(), "usb/comport error: 8001");
        EXPECT_FALSE(link.port().port_open());
        EXPECT_FALSE(link.linked());
        EXPECT_EQ(link.port().port_description(), sds.port_path());
    }
    EXPECT_EQ(SerialControl::port_table({sds.port_path(), bcd.port_path()}).mid(n - 1),
              QStringList({bcd.port_path()}));
    EXPECT_TRUE(bcd.received().isEmpty()) << bcd.received().toStdString();

    ASSERT_TRUE(sds.come_back());
    sds.clear_received();
    link.Timer2_Timer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
    ASSERT_TRUE(polled(sds));
    EXPECT_TRUE(bcd.received().isEmpty()) << bcd.received().toStdString();

    link.set_chosen_port(n + 1);
    EXPECT_EQ(link.chosen_path(), bcd.port_path());
    link.Command1_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
    EXPECT_EQ(link.port().port_description(), bcd.port_path());
    EXPECT_TRUE(polled(bcd));
}

// A link with its own timers still (an hour each): the test calls the ticks.
VcLinkPolicy hand_ticked(VcLinkPolicy policy) {
    policy.poll_ms = policy.poll_ms_gps = policy.reply_ms = policy.watchdog_ms = 3'600'000;
    return policy;
}

// Polls once and runs the reply tick until done() holds.
template <typename Done>
bool poll_until(VcLinkController& link, Done done) {
    link.Timer1_Timer();
    return QTest::qWaitFor(
        [&] {
            link.Timer10_Timer();
            return done();
        },
        10000);
}

// The device name of an unplugged SDS handed to a BCDx36HP plugged in after it (the second
// simulator takes the first's path): every restart of the watchdog opens the name, sends the
// model poll alone and, on the other model's reply, closes the port again without a word to
// the window, whose handlers never hear of that scanner. Once the SDS has its name back, its
// model reply begins the cycle again.
TEST(VcLinkTwoScanners, AnotherScannerBehindTheChosenNameIsSentTheModelPollAlone) {
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    const QString name = dir.filePath("scanner");
    auto sds = std::make_unique<ScannerSim>(ScannerSim::Model::SDS200, name);
    VcLinkController link(hand_ticked(VcLinkPolicy::sds()), settings_store());
    link.port().set_extra_ports({name});
    link.set_chosen_port(static_cast<int>(SerialControl::port_table({}).size()) + 1);
    QSignalSpy replies(&link, &VcLinkController::reply_received);
    const auto heard = [&](int step) {
        for (const QList<QVariant>& r : replies)
            if (r.at(0).toInt() == step) return true;
        return false;
    };
    link.Command1_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
    while (!heard(poll_step::kModel))
        ASSERT_TRUE(poll_until(link, [&] { return !link.awaiting_reply(); }));

    sds->vanish();
    auto bcd = std::make_unique<ScannerSim>(ScannerSim::Model::BCD536HP, name);
    replies.clear();
    for (int firing = 0; firing < 2; ++firing) {
        SCOPED_TRACE(firing);
        link.Timer2_Timer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
        EXPECT_TRUE(link.confirming_model());
        link.write("KEY,E,P\r");  // a key the user presses meanwhile
        link.send_com("VOL,3");
        ASSERT_TRUE(poll_until(link, [&] { return !link.port().port_open(); }));
        EXPECT_FALSE(link.linked());
        EXPECT_TRUE(link.watchdog_running()) << "the name is tried again";
        EXPECT_TRUE(link.confirming_model());
    }
    EXPECT_EQ(bcd->commands(), QList<QByteArray>({"MDL", "MDL"}));
    EXPECT_TRUE(replies.isEmpty());
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();

    bcd.reset();
    ASSERT_TRUE(sds->come_back());
    sds->clear_received();
    link.Timer2_Timer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
    ASSERT_TRUE(poll_until(link, [&] { return heard(poll_step::kModel); }));
    EXPECT_FALSE(link.confirming_model());
    ASSERT_TRUE(poll_until(link, [&] { return heard(poll_step::kStatus); }));
    EXPECT_EQ(sds->commands(), QList<QByteArray>({"MDL", "STS"}));
}

// A device chosen by the name the system gave it this time is opened by the name that stays
// with it: unplugged, its stable name goes with it, so the device that is given its old name
// next is never opened; plugged in again, it is polled once more.
TEST(VcLinkTwoScanners, TheChosenDeviceIsOpenedByTheNameThatStaysWithIt) {
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    ScannerSim sds(ScannerSim::Model::SDS200);
    const QString by_id = dir.filePath("by-id");
    ASSERT_TRUE(QDir().mkpath(by_id));
    const QString stable = by_id + "/usb-Maker_Scanner_0042-if00";
    ASSERT_TRUE(QFile::link(sds.device_path(), stable));
    VcLinkPolicy policy = hand_ticked(VcLinkPolicy::sds());
    policy.stable_names = by_id;
    VcLinkController link(policy, settings_store());
    link.port().set_extra_ports({sds.device_path()});
    link.Label5_DblClick(2);  // the port list read again
    const int n = static_cast<int>(SerialControl::port_table({}).size()) + 1;
    ASSERT_GT(link.port_list().size(), n);
    link.choose_port_entry(n);
    EXPECT_EQ(link.port_list()[n].text, sds.device_path()) << "the list shows the device's name";
    EXPECT_EQ(link.chosen_path(), stable);
    link.set_chosen_port(n);
    EXPECT_EQ(link.chosen_path(), stable);
    link.Command1_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
    EXPECT_EQ(link.port().port_description(), stable);
    ASSERT_TRUE(poll_until(link, [&] { return !link.awaiting_reply(); }));

    QSignalSpy captions(&link, &VcLinkController::caption_changed);
    sds.vanish();
    QFile::remove(stable);  // as the system takes the name away with the device
    link.Timer2_Timer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.starting(); }, 10000));
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.last().at(0).toString(), "usb/comport error: 8001");

    ASSERT_TRUE(sds.come_back());
    sds.clear_received();
    ASSERT_TRUE(QFile::link(sds.device_path(), stable));
    link.Timer2_Timer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.linked(); }, 10000));
    EXPECT_TRUE(poll_until(link, [&] { return !link.awaiting_reply(); }));
    EXPECT_EQ(sds.commands(), QList<QByteArray>({"MDL"}));
}

TEST(VcLinkPolicy, EachWindowsIntervalsAndStoredPortSetting) {
    const VcLinkPolicy sds = VcLinkPolicy::sds();
    const VcLinkPolicy bcd = VcLinkPolicy::bcd();
    EXPECT_EQ(sds.poll_ms, 75);
    EXPECT_EQ(sds.poll_ms_gps, 200);
    EXPECT_EQ(sds.reply_ms, 50);
    EXPECT_EQ(bcd.poll_ms, 50);
    EXPECT_EQ(bcd.reply_ms, 10);
    EXPECT_EQ(sds.watchdog_ms, 2000);
    EXPECT_EQ(bcd.watchdog_ms, 2000);
    EXPECT_EQ(sds.section + "/" + sds.port_setting, "vc_sds/comport_sds");
    EXPECT_EQ(bcd.section + "/" + bcd.port_setting, "vc/comport");
    EXPECT_TRUE(sds.logs_silence);
    EXPECT_FALSE(bcd.logs_silence);
    EXPECT_EQ(bcd.open_caption, "Zorm536PRO ");
    EXPECT_EQ(sds.open_caption, "");
}

// A link with its own timers, set to a simulator of its window's model.
struct LinkOnItsTimers {
    explicit LinkOnItsTimers(const VcLinkPolicy& policy)
        : sim(policy.model == VcModel::Sds ? ScannerSim::Model::SDS200
                                           : ScannerSim::Model::BCD536HP,
              dir.filePath("scanner")),
          link(policy, settings_store()) {
        link.port().set_extra_ports({sim.port_path()});
        link.set_chosen_port(SerialControl::port_table({}).size() + 1);
    }
    QTemporaryDir dir;
    ScannerSim sim;
    VcLinkController link;
};

// The link left to its own timers: two whole cycles go out and are answered, nothing fires
// the watchdog, and the reply tick rests between a handled reply and the next poll.
TEST(VcLinkOnItsTimers, TwoCyclesOfEachModel) {
    for (const VcLinkPolicy& policy : {VcLinkPolicy::sds(), VcLinkPolicy::bcd()}) {
        LinkOnItsTimers on(policy);
        ScannerSim& sim = on.sim;
        VcLinkController& link = on.link;
        QSignalSpy replies(&link, &VcLinkController::reply_received);
        QSignalSpy captions(&link, &VcLinkController::caption_changed);
        bool idle_seen = false;
        QObject::connect(&link, &VcLinkController::poll_sent, &link,
                         [&] { idle_seen = idle_seen || !link.reply_tick_running(); });
        link.Command1_Click();
        const qsizetype cycle = VcPollCycle(policy.model).size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sim.commands().size() >= 2 * cycle; }, 20000));
        link.stop();
        QByteArray expected;
        for (int round = 0; round < 2; ++round)
            for (const VcPoll& p : VcPollCycle(policy.model))
                expected += p.command + QByteArray("\r");
        EXPECT_TRUE(sim.received().startsWith(expected));
        EXPECT_GE(replies.size(), cycle);
        EXPECT_EQ(link.silence_count(), 0);
        EXPECT_TRUE(idle_seen);
        for (const QList<QVariant>& c : captions)
            EXPECT_FALSE(c.at(0).toString().contains("error")) << c.at(0).toString().toStdString();
    }
}

// Replies written in pieces with pauses longer than the reply tick: the tick rests in a pause
// and the next piece wakes it, so every reply is still handled. Once the scanner falls silent
// the tick rests soon after each poll instead of running until the next.
TEST(VcLinkOnItsTimers, RepliesInPiecesAndSilence) {
    for (const VcLinkPolicy& policy : {VcLinkPolicy::sds(), VcLinkPolicy::bcd()}) {
        LinkOnItsTimers on(policy);
        ScannerSim& sim = on.sim;
        VcLinkController& link = on.link;
        sim.chunks = 3;  // 5 ms apart: a BCD tick (10 ms) can fall between two pieces
        sim.reply_delay_ms = 12;
        QSignalSpy replies(&link, &VcLinkController::reply_received);
        link.Command1_Click();
        const qsizetype cycle = VcPollCycle(policy.model).size();
        // A loaded machine may poll again before a slow reply is whole, so the count of
        // replies is awaited rather than taken after one cycle of commands.
        ASSERT_TRUE(wait_in_event_loop([&] { return sim.commands().size() >= cycle + 1; }, 20000));
        EXPECT_TRUE(wait_in_event_loop([&] { return replies.size() >= cycle - 1; }, 20000))
            << replies.size() << " replies";  // the information document may still be open
        EXPECT_EQ(link.silence_count(), 0);

        sim.silent = true;
        const qsizetype heard = sim.commands().size();
        ASSERT_TRUE(wait_in_event_loop([&] { return sim.commands().size() > heard; }, 5000));
        EXPECT_TRUE(wait_in_event_loop([&] { return !link.reply_tick_running(); }, 1000));
        EXPECT_TRUE(link.linked());
        link.stop();
    }
}

TEST_P(VcLinkTest, AWriteToTheClosedPortDuringTheStartPauseDoesNotFailTheOpening) {
    QSignalSpy captions(link.get(), &VcLinkController::caption_changed);
    link->Command1_Click();
    ASSERT_TRUE(link->starting());
    link->port().output("KEY,E,P\r");
    EXPECT_NE(link->port().error_number(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->linked(); }, 10000));
    for (const QList<QVariant>& c : captions)
        EXPECT_FALSE(c.at(0).toString().startsWith("usb/comport error"))
            << c.at(0).toString().toStdString();
}

TEST_P(VcLinkTest, ThePollCounterStartsAtNinetyAndWrapsPastFiftySix) {
    EXPECT_EQ(link->poll_counter(), 90);
    link->Timer1_Timer();
    EXPECT_EQ(link->poll_counter(), 2);
    for (int i = 0; i < 54; ++i) link->Timer1_Timer();
    EXPECT_EQ(link->poll_counter(), 56);
    link->Timer1_Timer();
    EXPECT_EQ(link->poll_counter(), 57);
    link->Timer1_Timer();
    EXPECT_EQ(link->poll_counter(), 2);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, VcLinkTest, ::testing::Values(VcModel::Sds, VcModel::Bcd),
                         [](const auto& info) {
                             return info.param == VcModel::Sds ? "Sds" : "Bcd";
                         });

}  // namespace
