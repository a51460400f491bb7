#include "platform_serial/serial_control.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/scanner_sim.h"

namespace {

constexpr int kWaitMs = 5000;

// A control set to the simulator's port: its path is the one extra port after the system's.
class SerialOnPty : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        sim = std::make_unique<ScannerSim>(ScannerSim::Model::SDS100, dir.filePath("scanner"));
        ASSERT_TRUE(sim->is_open());
        control.set_extra_ports({sim->port_path()});
        control.set_port_number(SerialControl::port_table({}).size() + 1);
        control.set_settings(QStringLiteral("115200,n,8,1"));
    }
    void open() {
        control.clear_error();
        control.set_port_open(true);
        ASSERT_TRUE(control.port_open()) << control.error_number();
        ASSERT_EQ(control.error_number(), 0);
    }
    QByteArray read_until(qsizetype size) {
        QByteArray got;
        // The callers check what arrived: a short read shows there.
        (void)QTest::qWaitFor(
            [&] {
                got += control.input();
                return got.size() >= size;
            },
            kWaitMs);
        return got;
    }

    QTemporaryDir dir;
    std::unique_ptr<ScannerSim> sim;
    SerialControl control;
};

TEST_F(SerialOnPty, BytesGoBothWaysUnchanged) {
    EXPECT_EQ(control.port_description(), dir.filePath("scanner"));
    sim->silent = true;
    open();
    control.output("STS\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim->received().size() >= 4; }, kWaitMs));
    EXPECT_EQ(sim->received(), QByteArray("STS\r"));  // no line feed, nothing added

    // Every byte value comes back as sent: no text codec, no line-end translation.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += char(b);
    all += "\r\n\r";
    sim->write_raw(all);
    EXPECT_EQ(read_until(all.size()), all);
    EXPECT_EQ(control.input_count(), 0);
}

TEST_F(SerialOnPty, RepliesArriveThroughTheEventLoopAndCanBeDiscarded) {
    open();
    control.output("MDL\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.input_count() >= 11; }, kWaitMs));
    control.set_input_count(0);
    EXPECT_EQ(control.input_count(), 0);
    EXPECT_TRUE(control.input().isEmpty());

    control.set_read_length(3);
    control.output("MDL\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.input_count() >= 11; }, kWaitMs));
    EXPECT_EQ(control.input(), QByteArray("MDL"));
    control.set_read_length(0);
    EXPECT_EQ(control.input(), QByteArray(",SDS100\r"));
}

TEST_F(SerialOnPty, AClosedPortSendsNothing) {
    control.output("KEY,1,P\r");
    EXPECT_GT(control.error_number(), SerialControl::kErrorBase);
    open();
    control.set_port_open(false);
    EXPECT_FALSE(control.port_open());
    control.output("KEY,2,P\r");
    QTest::qWait(100);
    EXPECT_TRUE(sim->received().isEmpty());
}

TEST_F(SerialOnPty, ReopeningTheSamePortWorks) {
    for (int i = 0; i < 3; ++i) {
        open();
        control.output("GLG\r");
        ASSERT_TRUE(QTest::qWaitFor([&] { return control.input_count() > 0; }, kWaitMs));
        control.set_port_open(false);
    }
    EXPECT_EQ(sim->commands().size(), 3);
}

TEST_F(SerialOnPty, AVanishedDeviceClosesThePortAndDropsItsInput) {
    open();
    QSignalSpy lost(&control, &SerialControl::device_lost);
    sim->write_raw("STS,partial");
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.input_count() > 0; }, kWaitMs));
    sim->vanish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !control.port_open(); }, kWaitMs));
    EXPECT_EQ(lost.count(), 1);
    EXPECT_TRUE(control.input().isEmpty());
    control.output("STS\r");  // no crash, nothing to send to

    // While it is gone the stored path is "not found"; once back, it opens again.
    control.clear_error();
    control.set_port_open(true);
    EXPECT_EQ(control.error_number(), 8001);
    ASSERT_TRUE(sim->come_back());
    open();
    control.output("MDL\r");
    EXPECT_EQ(read_until(11), QByteArray("MDL,SDS100\r"));
}

struct OpenFailure {
    const char* what;
    QString settings;
    int port_offset;  // from the simulator's number
    int error;
};

TEST_F(SerialOnPty, FailedOpensGiveTheirErrorNumbers) {
    const OpenFailure cases[] = {
        {"past the end of the table", QStringLiteral("115200,n,8,1"), 1, 8001},
        {"no port number", QStringLiteral("115200,n,8,1"), -1000, 8001},
        {"settings not readable", QStringLiteral("fast,n,8,1"), 0, 8007},
        {"bad parity", QStringLiteral("115200,x,8,1"), 0, 8007},
        {"too few fields", QStringLiteral("115200,n,8"), 0, 8007},
        {"empty settings", QString(), 0, 8007},
    };
    const int base = control.port_number();
    for (const auto& c : cases) {
        control.set_settings(c.settings);
        control.set_port_number(base + c.port_offset);
        control.clear_error();
        control.set_port_open(true);
        EXPECT_FALSE(control.port_open()) << c.what;
        EXPECT_EQ(control.error_number(), c.error) << c.what;
    }
}

TEST_F(SerialOnPty, APortWithoutPermissionGives8002) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens any device";
    const QString locked = dir.filePath("locked");
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::Permissions()));
    control.set_extra_ports({locked});
    control.set_port_number(SerialControl::port_table({}).size() + 1);
    control.set_port_open(true);
    EXPECT_FALSE(control.port_open());
    EXPECT_EQ(control.error_number(), 8002);
}

TEST(SerialPortTable, ExtraPathsFollowTheSystemPortsWhenTheyExist) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    for (const QString& p : {a, b}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList system = SerialControl::port_table({});
    EXPECT_TRUE(std::is_sorted(system.begin(), system.end()));
    const QStringList table = SerialControl::port_table(
        {b, QStringLiteral(" "), dir.filePath("gone"), a, b, QStringLiteral(" ") + a});
    EXPECT_EQ(table, system + QStringList({b, a}));

    SerialControl control;
    control.set_extra_ports({b, a});
    control.set_port_number(system.size() + 2);
    EXPECT_EQ(control.port_description(), a);
    control.set_port_number(system.size() + 3);
    EXPECT_EQ(control.port_description(), QString());
    control.set_port_number(0);
    EXPECT_EQ(control.port_description(), QString());
    control.set_port_number(100);
    EXPECT_EQ(control.port_description(), QString());
}

// A port number chooses the path the table holds for it when it is set, the path the user was
// shown: neither a device appearing ahead of it nor listing the ports again moves the choice;
// the number set again maps through the table as it then stands.
TEST(SerialPortTable, ANumberChoosesThePathItHoldsWhenSet) {
    QTemporaryDir dir;
    const QString early = dir.filePath("a-early"), late = dir.filePath("b-late");
    QFile(late).open(QIODevice::WriteOnly);
    SerialControl control;
    control.set_extra_ports({early, late});
    const int n = static_cast<int>(SerialControl::port_table({}).size()) + 1;
    control.set_port_number(n);
    EXPECT_EQ(control.port_description(), late);

    QFile(early).open(QIODevice::WriteOnly);
    EXPECT_EQ(control.path_of_number(n), late);
    EXPECT_EQ(control.refresh_ports().mid(n - 1), QStringList({early, late}));
    EXPECT_EQ(control.path_of_number(n), early);
    EXPECT_EQ(control.port_description(), late);
    control.set_port_number(n);
    EXPECT_EQ(control.port_description(), early);
    control.set_port_path(late);
    EXPECT_EQ(control.port_description(), late);
}

// Two scanners on two ports: the chosen one unplugged is waited for, though the other now
// holds its number in the table, and opens again once it is back.
TEST(SerialPortTable, AnUnpluggedPortIsWaitedForAndNeverReplacedByAnother) {
    QTemporaryDir dir;
    ScannerSim sds(ScannerSim::Model::SDS100, dir.filePath("a-sds"));
    ScannerSim bcd(ScannerSim::Model::BCD536HP, dir.filePath("b-bcd"));
    ASSERT_TRUE(sds.is_open() && bcd.is_open());
    SerialControl control;
    control.set_extra_ports({sds.port_path(), bcd.port_path()});
    control.set_settings(QStringLiteral("115200,n,8,1"));
    const int n = static_cast<int>(SerialControl::port_table({}).size()) + 1;
    control.set_port_number(n);
    control.set_port_open(true);
    ASSERT_TRUE(control.port_open()) << control.error_number();

    sds.vanish();
    control.set_port_open(false);
    EXPECT_EQ(control.refresh_ports().mid(n - 1), QStringList({bcd.port_path()}))
        << "the other scanner now holds the number";
    for (int attempt = 0; attempt < 2; ++attempt) {
        control.clear_error();
        control.set_port_open(true);
        EXPECT_FALSE(control.port_open());
        EXPECT_EQ(control.error_number(), 8001);
    }
    EXPECT_EQ(control.port_description(), sds.port_path());

    ASSERT_TRUE(sds.come_back());
    control.clear_error();
    control.set_port_open(true);
    ASSERT_TRUE(control.port_open()) << control.error_number();
    control.output("MDL\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.input_count() >= 11; }, kWaitMs));
    EXPECT_EQ(control.input(), QByteArray("MDL,SDS100\r"));
    QTest::qWait(50);
    EXPECT_TRUE(bcd.received().isEmpty()) << bcd.received().toStdString();
}

// The name of a device that stays with it is a link to it in the system's folder of such
// names; a device without one, a path that leads nowhere or a folder that is not there keep
// the path given.
TEST(SerialPortTable, AStableNameIsTheLinkThatLeadsToTheDevice) {
    QTemporaryDir dir;
    ScannerSim sds(ScannerSim::Model::SDS200);
    ScannerSim bcd(ScannerSim::Model::BCD536HP);
    const QString by_id = dir.filePath("by-id");
    ASSERT_TRUE(QDir().mkpath(by_id));
    const QString stable = by_id + "/usb-Maker_Scanner_0042-if00";
    ASSERT_TRUE(QFile::link(sds.device_path(), stable));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), by_id + "/usb-Maker_Other_0007-if00"));
    // The device reached through a link of its own, as a user may list it.
    const QString listed = dir.filePath("listed");
    ASSERT_TRUE(QFile::link(sds.device_path(), listed));
    EXPECT_EQ(SerialControl::stable_path(sds.device_path(), by_id), stable);
    EXPECT_EQ(SerialControl::stable_path(listed, by_id), stable);
    EXPECT_EQ(SerialControl::stable_path(bcd.device_path(), by_id), bcd.device_path());
    EXPECT_EQ(SerialControl::stable_path(dir.filePath("gone"), by_id), dir.filePath("gone"));
    EXPECT_EQ(SerialControl::stable_path(sds.device_path(), dir.filePath("none")),
              sds.device_path());
    EXPECT_EQ(SerialControl::stable_path("", by_id), "");
}

TEST(SerialPortTable, HoldsAtMost99Ports) {
    QTemporaryDir dir;
    QStringList many;
    for (int i = 0; i < 120; ++i) {
        many << dir.filePath(QString::number(i));
        QFile f(many.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(SerialControl::port_table(many).size(), 99);
}

}  // namespace
