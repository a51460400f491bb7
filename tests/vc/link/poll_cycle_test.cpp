/*
 * Checks the poll sequence of each scanner model and the way replies are cut out of the received
 * bytes. The first tests work on plain values: the order of the polls, the step each one leaves,
 * the cutting of a reply and the limit on the buffer. The last one sends every poll through a
 * serial port to a simulator and collects the answer with append_reply_bytes and take_reply, as a
 * caller must: append first, then try to take.
 */
#include "vc/link/poll_cycle.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "platform_serial/serial_control.h"
#include "support/scanner_sim.h"

namespace {

// Each command is followed by a blank, the last one too, so the expected strings end in a blank.
QByteArray cycle_text(VcModel model) {
    QByteArray out;
    for (const VcPoll& p : VcPollCycle(model)) out += QByteArray(p.command) + ' ';
    return out;
}

TEST(VcPollCycle, BothCyclesInOrderWithTheirSteps) {
    EXPECT_EQ(cycle_text(VcModel::Sds), "STS GLG MDL GSI SVC FQK ");
    EXPECT_EQ(cycle_text(VcModel::Bcd), "STS GID GLG VOL SQL MDL PWR GSI SVC FQK WIN ");
    const int sds_steps[] = {1, 5, 6, 8, 9, 0};
    // The step is the value left behind by a poll, and the last poll leaves 0 so that the cycle
    // starts again. The SDS cycle has fewer polls but keeps the step numbers of the longer one,
    // hence the gaps.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(VcPollCycle(VcModel::Sds)[i].poll_step, sds_steps[i]);
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(VcPollCycle(VcModel::Bcd)[i].poll_step, static_cast<int>((i + 1) % 11));
    // Step 0 (start, reset, or after the last poll) polls STS first.
    EXPECT_EQ(next_poll_index(VcModel::Sds, 0), 0);
    // Step 6 is left by MDL, which sits at index 2 of the SDS cycle, so GSI at index 3 follows. A
    // step that belongs to no poll, such as 42, starts the cycle over.
    EXPECT_EQ(next_poll_index(VcModel::Sds, 6), 3);
    EXPECT_EQ(next_poll_index(VcModel::Bcd, 10), 10);
    EXPECT_EQ(next_poll_index(VcModel::Sds, 42), 0);
}

TEST(VcReplies, AReplyRunsFromItsWordToItsCarriageReturn) {
    struct Case {
        QByteArray buffer;
        QByteArray word;
        std::optional<QByteArray> reply;
    };
    const Case cases[] = {
        {"STS,1111,a,\r", "STS,", QByteArray("STS,1111,a,")},
        {"STS,1111,a,", "STS,", std::nullopt},  // not complete yet
        {"GLG,late reply\rSTS,11", "STS,", std::nullopt},
        {"GLG,late reply\rSTS,11\r", "STS,", QByteArray("STS,11")},
        {QByteArray("\0\x80\xff", 3) + "MDL,SDS200\r", "MDL,", QByteArray("MDL,SDS200")},
        {"STS,1111,x\r", "GLG,", std::nullopt},  // a foreign reply is never this one
        {"KEY,OK\r", "STS,", std::nullopt},
        {"", "STS,", std::nullopt},
        {"MDL,SDS100\rtail", "MDL,", QByteArray("MDL,SDS100")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(take_reply(c.buffer, c.word), c.reply) << c.buffer.constData();
}

TEST(VcReplies, TheBufferIsBounded) {
    QByteArray buffer = "STS,";
    // Four bytes plus the cap less four fill the buffer exactly, which is still allowed. The next
    // append would pass the cap, so the old bytes go and just the new ones stay; a single piece
    // larger than the cap leaves nothing.
    append_reply_bytes(buffer, QByteArray(kReplyBufferCap - 4, 'x'));
    EXPECT_EQ(buffer.size(), kReplyBufferCap);
    append_reply_bytes(buffer, "GLG,\r");
    EXPECT_EQ(buffer, "GLG,\r");
    append_reply_bytes(buffer, QByteArray(1024 * 1024, 'g'));  // 1 MiB without CR
    EXPECT_TRUE(buffer.isEmpty());
}

// Both cycles polled over a pseudo-terminal: each poll leaves as its bare word and CR, and
// each reply, however it is split, is taken once, whole.
TEST(VcPollCycle, EveryPollOfBothCyclesIsAnsweredOverThePty) {
    for (const auto& [model, sim_model] : {std::pair{VcModel::Sds, ScannerSim::Model::SDS200},
                                           std::pair{VcModel::Bcd, ScannerSim::Model::BCD536HP}}) {
        QTemporaryDir dir;
        ScannerSim sim(sim_model, dir.filePath("scanner"));
        sim.chunks = 3;
        sim.garbage = QByteArray("\0\x81", 2);
        SerialControl port;
        port.set_extra_ports({sim.port_path()});
        // Extra ports are numbered after the system's own, so the simulator is the first number
        // past the table built without extras.
        port.set_port_number(SerialControl::port_table({}).size() + 1);
        port.set_settings(QStringLiteral("115200,n,8,1"));
        port.set_port_open(true);
        ASSERT_TRUE(port.port_open());
        QByteArray expected;
        for (const VcPoll& p : VcPollCycle(model)) {
            QByteArray buffer;
            port.set_input_count(0);
            port.output(QByteArray(p.command) + '\r');
            expected += QByteArray(p.command) + '\r';
            const QByteArray word = QByteArray(p.command) + ',';
            const QByteArray want = sim.reply(p.command);
            std::optional<QByteArray> got;
            // What arrived is checked below, where a missing reply names its poll.
            (void)QTest::qWaitFor(
                [&] {
                    append_reply_bytes(buffer, port.input());
                    // A GSI answer holds carriage returns inside its document, so take_reply would
                    // stop at the first of them. The closing tag marks its end instead.
                    if (p.command == QByteArray("GSI")) return buffer.contains("</ScannerInfo>");
                    got = take_reply(buffer, word);
                    return got.has_value();
                },
                5000);
            if (p.command == QByteArray("GSI")) {
                EXPECT_TRUE(buffer.endsWith("</ScannerInfo>\r"));
            } else {
                ASSERT_TRUE(got) << p.command;
                // take_reply leaves off the carriage return, so it is put back before comparing
                // with what the simulator sent.
                EXPECT_EQ(*got + '\r', want) << p.command;
            }
        }
        EXPECT_EQ(sim.received(), expected);
    }
}

}  // namespace
