/*
 * Runs one window's hit logger on hand-driven time and checks what reaches the grid, the log file,
 * the sent keys and the shared inputs. A test fills the inputs, reports reception or silence or
 * sets the busy flag itself, and then advances the timers or calls the logging tick directly. The
 * logger remembers the last hit's key, so an unchanged channel is logged once; silence first ends
 * the reception and later forgets the key, after which the same channel counts as a new hit. Tests
 * common to both models run for each, and derived fixtures hold those of one model.
 */
#include "vc/log/hit_logger.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "support/test_env.h"

namespace {

using enum LogColumn;

// One window's logger on driven time: the reply handling's part is activity(), which reports
// reception or silence as each activity reply would, every 500 ms.
class HitLoggerTest : public ZormTest, public ::testing::WithParamInterface<VcModel> {
  protected:
    // Quick log is off unless a test turns it on, so that no key is sent by the way. The clock is
    // fixed, while the timers move with advance() alone.
    void SetUp() override {
        ZormTest::SetUp();
        logger.dokey1 = [this](const QString& k) { keys << k; };
        logger.now = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); };
        logger.log_file_path = tmp_path("log.csv");
        logger.options.quick = QuickLog::Off;
    }
    bool sds() const { return GetParam() == VcModel::Sds; }
    const VcLogPolicy& policy() const {
        return GetParam() == VcModel::Sds ? VcLogPolicy::sds() : VcLogPolicy::bcd();
    }
    // Clears all the hit fields before setting three, so nothing of the previous channel leaks
    // into the key or the line. It leaves the busy flag alone.
    void tune(const QString& freq, const QString& tag) {
        in.ldat = {};
        in.ldat.frequency = freq;
        in.ldat.system_name = "County";
        in.ldat.channel_name = tag;
    }
    // Reception (or silence) for ms, reported to the logger every 500 ms.
    void receive(int ms) {
        for (int t = 0; t < ms; t += 500) {
            logger.activity_reported(true);
            logger.advance(500);
        }
    }
    // The busy delay of about 250 ms runs out within the first step, which empties the SDS hit
    // fields; a test has to tune again before the next reception.
    void silence(int ms) {
        const auto kept = in.ldat;
        for (int t = 0; t < ms; t += 500) {
            logger.activity_reported(false);
            logger.advance(500);
        }
        (void)kept;
    }
    int log_rows() const {
        int n = 0;
        for (int r = 1; r <= 1000; ++r) n += table.cell(r, kType) == u"LOG";
        return n;
    }
    QList<QByteArray> file_lines() {
        QFile f(tmp_path("log.csv"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> l = f.readAll().split('\n');
        l.removeAll(QByteArray());
        return l;
    }

    // The logger is built from the table, the inputs and the session, so these have to be declared
    // before it. Tests go on changing the inputs afterwards, and the logger reads the new values.
    LogTable table{policy()};
    VcLogInputs in;
    VcLogSession session;
    HitLogger logger{policy(), table, in, session};
    QStringList keys;
};

TEST_P(HitLoggerTest, ReceptionTimelines) {
    logger.options.log_to_file = true;
    const LogColumn count_col = policy().hitcount_col;

    // 20 s of one channel: one LOG line.
    tune("154.4300", "Fire");
    receive(20000);
    EXPECT_EQ(file_lines().size(), 1);
    EXPECT_EQ(log_rows(), 1);

    // Back after 3 s: nothing new.
    silence(3000);
    // Three seconds are less than the 5 s after which the key is forgotten, so the channel is
    // still the same hit.
    tune("154.4300", "Fire");
    receive(2000);
    EXPECT_EQ(file_lines().size(), 1);

    // Back after 10 s: count 2, the row on top.
    tune("460.1000", "Pd");
    receive(1000);
    EXPECT_EQ(table.cell(1, kChannelTag), "Pd");
    silence(10000);
    tune("154.4300", "Fire");
    receive(1000);
    // Fire, Pd and Fire again make three lines, while the grid keeps one row a channel and raises
    // its count.
    EXPECT_EQ(file_lines().size(), 3);
    EXPECT_EQ(table.cell(1, kChannelTag), "Fire");
    EXPECT_EQ(table.cell(1, count_col), "2");
    EXPECT_EQ(log_rows(), 2);

    // Two channels taking turns without a pause: a line and a higher count at every change.
    for (int i = 0; i < 4; ++i) {
        tune(i % 2 ? "154.4300" : "460.1000", i % 2 ? "Fire" : "Pd");
        receive(1000);
    }
    // Four changes add four lines to the three. Pd goes from 1 to 3, Fire from 2 to 4, and Fire
    // came last, so its row is on top.
    EXPECT_EQ(file_lines().size(), 7);
    EXPECT_EQ(table.cell(1, kChannelTag), "Fire");
    EXPECT_EQ(table.cell(1, count_col), "4");
    EXPECT_EQ(table.cell(2, count_col), "3");
    EXPECT_EQ(log_rows(), 2);
}

TEST_P(HitLoggerTest, NothingWhileIdleAndNothingToTheFileUnlessAsked) {
    in.busy = false;
    logger.Timer3_Timer();
    EXPECT_EQ(log_rows(), 0);
    tune("154.4300", "Fire");
    logger.Timer3_Timer();  // not busy
    EXPECT_EQ(log_rows(), 0);
    in.busy = true;
    logger.Timer3_Timer();
    EXPECT_EQ(log_rows(), 1);
    EXPECT_FALSE(QFile::exists(tmp_path("log.csv")));
}

TEST_P(HitLoggerTest, QuickLog) {
    struct Case {
        QuickLog mode;
        const char* level_line;
        QStringList keys;
        bool busy_after;
    };
    const Case cases[] = {
        {QuickLog::Resume, "", {"t"}, false},
        {QuickLog::Resume, "VOL LEVEL 5", {}, true},
        {QuickLog::Avoid, "VOL LEVEL 5", {"AVOID"}, false},
        {QuickLog::Off, "", {}, true},
        {QuickLog::ResumeAfter, "", {}, true},
    };
    for (const Case& c : cases) {
        keys.clear();
        logger.clear_memory();
        logger.options.quick = c.mode;
        in.display_fields[display_field::line_text(13)] = c.level_line;
        tune("154.4300", "Fire");
        in.busy = true;
        logger.Timer3_Timer();
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(in.busy, c.busy_after);
        EXPECT_EQ(logger.last_hit_key.isEmpty(), !c.busy_after);
    }
}

TEST_P(HitLoggerTest, ResumeAfterFiresWhenTheCountPassesTheDelay) {
    logger.options.quick = QuickLog::ResumeAfter;
    logger.options.resume_delay_index = 5;  // "5"
    tune("154.4300", "Fire");
    // The count has to pass the delay, not reach it: with 5 chosen, five seconds send nothing and
    // the sixth sends t.
    for (int s = 1; s <= 5; ++s) {
        receive(1000);
        EXPECT_TRUE(keys.isEmpty()) << s;
    }
    receive(1000);
    EXPECT_EQ(keys, QStringList{"t"});
    EXPECT_EQ(logger.seconds_count, 0);
    EXPECT_FALSE(logger.Timer16.running());

    keys.clear();
    logger.options.resume_delay_index = 0;  // "Disabled"
    receive(20000);
    EXPECT_TRUE(keys.isEmpty());
    logger.options.resume_delay_index = -1;  // nothing chosen (a stored "11")
    // Started by hand, so the countdown does tick and shows that -1 sends nothing.
    logger.Timer16.start();
    receive(20000);
    EXPECT_TRUE(keys.isEmpty());

    // A reception that ends first resets the count.
    logger.options.resume_delay_index = 5;
    receive(3000);
    silence(1000);
    EXPECT_EQ(logger.seconds_count, 0);
    EXPECT_FALSE(logger.Timer16.running());
}

TEST_P(HitLoggerTest, BusyDelayEndsTheReceptionAndTheDelayLogForgetsTheKey) {
    int ended = 0;
    logger.reception_ended = [&] { ++ended; };
    tune("154.4300", "Fire");
    receive(1000);
    EXPECT_FALSE(logger.last_hit_key.isEmpty());
    logger.activity_reported(false);
    // 240 ms is short of the busy delay and 260 is past it, so the end falls in between.
    logger.advance(240);
    EXPECT_TRUE(in.busy);
    logger.advance(20);
    EXPECT_FALSE(in.busy);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(in.ldat.frequency.isEmpty(), sds());  // the SDS window empties its hit fields
    EXPECT_TRUE(logger.delaylog.running());
    // The reply handling keeps starting both; the 5 s count from the first firing.
    for (int t = 0; t < 4900; t += 100) {
        // Each report comes while the key's 5 s are running; were the timer restarted by it, the
        // key would never be forgotten. 4900 ms keep the key, 5100 drop it.
        logger.activity_reported(false);
        logger.advance(100);
    }
    EXPECT_FALSE(logger.last_hit_key.isEmpty());
    logger.advance(200);
    EXPECT_TRUE(logger.last_hit_key.isEmpty());
}

TEST_P(HitLoggerTest, AFailedAppendStillReachesTheGridAndIsReportedOnce) {
    logger.options.log_to_file = true;
    logger.log_file_path = tmp.path();  // a folder
    for (const char* freq : {"154.4300", "155.0000"}) {
        tune(freq, "Fire");
        in.busy = true;
        logger.Timer3_Timer();
    }
    EXPECT_EQ(log_rows(), 2);
    // Two hits fail to append, but the session remembers the path after the first message. The
    // rows are added all the same.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains(tmp.path())) << prompts.messages()[0].toStdString();
    // Once a session: the same failure in another session is reported there.
    LogTable other_table(policy());
    VcLogSession other_session;
    HitLogger other(policy(), other_table, in, other_session);
    other.options.log_to_file = true;
    other.log_file_path = tmp.path();
    other.Timer3_Timer();
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(other_session.append_failures_reported.contains(tmp.path()));
}

TEST_P(HitLoggerTest, HostileHitFieldsReachFileGridAndGridFileWhole) {
    logger.options.log_to_file = true;
    // Two characters outside ASCII close the name, giving 10002 in all: they come out as the
    // single bytes E9 and 80 in the log file and must survive the grid file too.
    tune("154.4300", QString(10000, u'n') + QChar(0xE9) + QChar(0x20AC));
    in.ldat.system_name = "Metro, North\rside";
    in.ldat.department_name = QString(QChar(0x20AC)) + "\n";
    in.busy = true;
    logger.Timer3_Timer();
    const auto lines = file_lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].count(','), sds() ? 14 : 13);
    EXPECT_TRUE(lines[0].contains("Metro; North side"));
    EXPECT_TRUE(lines[0].contains("\xe9\x80"));  // the code page's bytes
    EXPECT_EQ(table.cell(1, kChannelTag).size(), 10002);
    ASSERT_TRUE(save_grid(table, tmp_path("grid.ini")));
    LogTable back(policy());
    ASSERT_TRUE(open_grid(back, tmp_path("grid.ini")));
    EXPECT_TRUE(back.row_cells(1) == table.row_cells(1));  // (too long to print)
}

// The window's clock rests while the logger is at rest: then no time that passes may change
// anything but the countdowns.
TEST_P(HitLoggerTest, AtRestOnlyWhileNoTickHasAnythingToDo) {
    // set puts the logger or the inputs into one state; the two flags tell whether that window's
    // logger is then at rest.
    struct Case {
        const char* name;
        std::function<void(HitLogger&, VcLogInputs&)> set;
        bool sds_rest;
        bool bcd_rest;
    };
    using H = HitLogger&;
    using I = VcLogInputs&;
    const Case cases[] = {
        {"nothing", [](H, I) {}, true, true},
        {"the busy delay, nothing to end", [](H l, I) { l.busydelay.start(); }, true, true},
        {"reception", [](H, I in) { in.busy = true; }, false, false},
        {"a frequency shown", [](H, I in) { in.ldat.frequency = "154.4300"; }, false, false},
        {"a talkgroup shown", [](H, I in) { in.ldat.talkgroup_id = "1234"; }, false, false},
        {"the resume countdown", [](H l, I) { l.Timer16.start(); }, false, false},
        {"a hit to forget",
         [](H l, I) {
             // The busy delay leads on to the delay that forgets the key, so a change is still to
             // come; the same key without a timer running is rest.
             l.busydelay.start();
             l.last_hit_key = "154.4300--";
         },
         false, false},
        {"a hit forgotten later",
         [](H l, I) {
             l.delaylog.start();
             l.last_hit_key = "154.4300--";
         },
         false, false},
        {"a hit kept", [](H l, I) { l.last_hit_key = "154.4300--"; }, true, true},
        {"seconds counted",
         [](H l, I) {
             l.busydelay.start();
             l.seconds_count = 3;
         },
         false, false},
        {"a system name the busy delay empties",
         [](H l, I in) {
             // Only the SDS logger empties its hit fields when the busy delay ends, so only there
             // is a name something to wait for.
             l.busydelay.start();
             in.ldat.system_name = "County";
         },
         false, true},
        {"a system name kept", [](H, I in) { in.ldat.system_name = "County"; }, true, true},
        {"a tone-out page",
         [](H, I in) { in.display_fields[display_field::line_text(4)] = "Tone-Out"; }, false, true},
        {"a new close call", [](H, I in) { in.ccdata[0] = "154.4300MHz"; }, true, false},
        {"a close call logged",
         [](H l, I in) {
             // A close call is the BCD logger's work alone, and done once last_cc holds the same
             // text.
             in.ccdata[0] = "154.4300MHz";
             l.last_cc = in.ccdata[0];
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in = VcLogInputs{};
        // Each case gets its own table and logger, so no timer started by an earlier one runs on.
        LogTable t(policy());
        HitLogger l(policy(), t, in, session);
        QStringList sent;
        l.dokey1 = [&sent](const QString& k) { sent << k; };
        c.set(l, in);
        const bool rest = sds() ? c.sds_rest : c.bcd_rest;
        ASSERT_EQ(l.at_rest(), rest);
        if (!rest) continue;
        const auto ldat = in.ldat;
        const QString key = l.last_hit_key;
        // Six seconds outlast the busy delay and the key's 5 s together, about 5.25 s, so a timer
        // left running has had its chance to change something.
        l.advance(6000);
        EXPECT_TRUE(in.ldat == ldat);
        EXPECT_FALSE(in.busy);
        EXPECT_EQ(l.last_hit_key, key);
        EXPECT_EQ(l.seconds_count, 0);
        EXPECT_EQ(t.cell(1, kType), "");
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_TRUE(l.at_rest());
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, HitLoggerTest, ::testing::Values(VcModel::Sds, VcModel::Bcd));

// A fixture of its own lets its tests run for the SDS alone; the inherited tests are not repeated
// under it.
class SdsHitLoggerTest : public HitLoggerTest {};

TEST_P(SdsHitLoggerTest, KindConditions) {
    logger.options.log_to_file = true;
    logger.options.log_subtones = true;
    logger.options.auto_hide = false;  // the tone-out line follows "Log/Append To File:"
    struct Case {
        const char* slot;
        const char* sub;
        const char* uid;
        QStringList kinds;  // lines after the LOG line, file order
    };
    // None, All and blank texts stand for no value and add no line; real values add Slot, SUB and
    // UID in this order.
    const Case cases[] = {
        {"All", "None", "", {}},
        {"Slot None", "All", "", {}},
        {"Slot 1", "C100.0", "1234", {"Slot", "SUB", "UID"}},
        {"Slot 1", "C100.0", "1234", {}},                      // the same again: nothing
        {"", "", "                                  ", {}},    // 34 blanks
        {"", "", "                                    ", {}},  // 36 blanks
        {"", "", " ", {}},
    };
    int before = 0;
    for (const Case& c : cases) {
        // Forgetting the key makes each case write a LOG line, which the loop below skips by
        // starting at before + 1.
        logger.last_hit_key.clear();
        tune("154.4300", "Fire");
        in.ldat.rec_slot = c.slot;
        in.ldat.detected_tone = c.sub;
        in.ldat.unit_id = c.uid;
        in.busy = true;
        logger.Timer3_Timer();
        const auto lines = file_lines();
        QStringList kinds;
        for (int i = before + 1; i < lines.size(); ++i)
            kinds << QString::fromLatin1(lines[i].left(lines[i].indexOf(',')));
        EXPECT_EQ(kinds, c.kinds) << c.slot;
        before = int(lines.size());
    }
    // Tone-out pages.
    in.ldat = {};
    in.display_fields[display_field::line_text(4)] = "Tone-Out 1";
    // A first tone of 0.0Hz holds the line back; with 600.0Hz two ticks write one line.
    in.display_fields[display_field::line_text(10)] = "A :   0.0Hz";
    in.display_fields[display_field::line_text(11)] = "B :  700.0Hz";
    logger.Timer3_Timer();
    EXPECT_EQ(file_lines().size(), before);
    in.display_fields[display_field::line_text(10)] = "A :  600.0Hz";
    logger.Timer3_Timer();
    logger.Timer3_Timer();
    EXPECT_EQ(file_lines().size(), before + 1);
    EXPECT_TRUE(file_lines().last().startsWith("T-OUT,A :  600.0Hz / B :  700.0Hz,"));
    logger.clear_memory();
    logger.Timer3_Timer();
    EXPECT_EQ(file_lines().size(), before + 1);
    // "Auto Hide USB port setup" alone does not send tone-out lines to the file.
    logger.options.log_to_file = false;
    logger.options.auto_hide = true;
    // The new tone makes this a new page, which reaches the grid although the file gets nothing.
    in.display_fields[display_field::line_text(10)] = "A :  900.0Hz";
    logger.Timer3_Timer();
    EXPECT_EQ(file_lines().size(), before + 1);
    EXPECT_EQ(table.cell(1, kFrequency), "A :  900.0Hz / B :  700.0Hz");
}

TEST_P(SdsHitLoggerTest, RepeatedTalkgroupHitKeepsItsFrequencyAndTakesTheNewCells) {
    in.ldat.talkgroup_id = "4711";
    in.ldat.channel_name = "Tg";
    in.ldat.rssi = "-70";
    // The row stands for an earlier hit with a count of 5. The new hit has no frequency, so
    // 851.0125 stays, while the count goes to 6, the signal from -90 to -70, and the empty time is
    // filled.
    table.add_log_line("LOG,851.0125,4711,Tg,-,,,,,,5,-90,,,");
    in.busy = true;
    logger.Timer3_Timer();
    EXPECT_EQ(table.cell(1, kFrequency), "851.0125");
    EXPECT_EQ(table.cell(1, kSdsHitcount), "6");
    EXPECT_EQ(table.cell(1, kSdsSignal), "-70");
    EXPECT_FALSE(table.cell(1, kSdsTime).isEmpty());
}

TEST_P(SdsHitLoggerTest, SubtoneExtendsTheRecordingMarker) {
    QString marker = "audio_";
    logger.recording_marker = &marker;
    tune("154.4300", "Fire");
    in.ldat.detected_tone = "C100.0";
    in.busy = true;
    logger.Timer3_Timer();
    EXPECT_EQ(marker, "audio_ sub_C100.0");
}

INSTANTIATE_TEST_SUITE_P(Sds, SdsHitLoggerTest, ::testing::Values(VcModel::Sds));

class BcdHitLoggerTest : public HitLoggerTest {};

TEST_P(BcdHitLoggerTest, CloseCallsNacsSubtonesUnitsAndToneOuts) {
    logger.options.log_subtones = true;
    // A close call is logged while idle, once per change.
    in.ccdata[0] = "0460.1250MHz";
    logger.Timer3_Timer();
    logger.Timer3_Timer();
    EXPECT_EQ(table.cell(1, kType), "CC");
    EXPECT_EQ(table.cell(2, kType), "");
    // Conventional with a tone and a NAC: LOG, NAC, SUB; no UID.
    tune("154.4300", "Fire");
    in.ldat.squelch_tone = "64";
    in.ldat.nac = "293";
    in.ldat.unit_id = "77";
    in.busy = true;
    logger.Timer3_Timer();
    // New rows go on top, so the order reads backwards: LOG was first, then NAC, then SUB. The
    // tone is shown in the SUB row, not in the LOG row.
    EXPECT_EQ(table.cell(1, kType), "SUB");
    EXPECT_EQ(table.cell(1, kSubtone), "C67.0");
    EXPECT_EQ(table.cell(2, kType), "NAC");
    EXPECT_EQ(table.cell(3, kType), "LOG");
    EXPECT_EQ(table.cell(3, kSubtone), "");
    // A trunked hit: UID, no SUB; its row's frequency follows the frequency label.
    in.ldat = {};
    in.ldat.talkgroup_id = "4711";
    in.ldat.channel_name = "Tg";
    in.ldat.unit_id = "77";
    in.lbl_freq = "851.0125";
    logger.Timer3_Timer();
    EXPECT_EQ(table.cell(1, kType), "UID");
    EXPECT_EQ(table.cell(2, kFrequency), "851.0125");
    // With the key gone the same talkgroup counts as a new hit, and its row takes the label's
    // current frequency. No second UID row appears for the same unit.
    logger.last_hit_key.clear();
    in.lbl_freq = "852.0000";
    logger.Timer3_Timer();
    EXPECT_EQ(table.cell(1, kFrequency), "852.0000");
    EXPECT_EQ(table.cell(1, kBcdHitcount), "2");
    // A unit ID of blanks, of any length, is none: no UID row.
    for (const int blanks : {36, 34, 1}) {
        SCOPED_TRACE(blanks);
        in.ldat.talkgroup_id = "4712";
        in.ldat.channel_name = "Tg " + QString::number(blanks);
        in.ldat.unit_id = QString(blanks, u' ');
        logger.Timer3_Timer();
        EXPECT_EQ(table.cell(1, kType), "LOG");
        EXPECT_EQ(table.cell(1, kChannelTag), in.ldat.channel_name);
    }
    // Tone-out, both layouts.
    in.display_fields[display_field::line_text(3)] = "Tone-Out";
    in.display_fields[display_field::line_text(5)] = "A :  600.0Hz";
    in.display_fields[display_field::line_text(6)] = "B :  800.0Hz";
    logger.Timer3_Timer();
    EXPECT_EQ(table.cell(1, kFrequency), "A :  600.0Hz / B :  800.0Hz");
    in.display_fields[display_field::line_text(3)] = "";
    in.display_fields[display_field::line_text(4)] = "Tone-Out";
    in.display_fields[display_field::line_text(10)] = "A :  300.0Hz";
    in.display_fields[display_field::line_text(11)] = "B :  400.0Hz      0462.5500";
    logger.Timer3_Timer();
    EXPECT_EQ(table.cell(1, kFrequency), "0462.5500");
    EXPECT_EQ(table.cell(1, kChannelTag), "A :  300.0Hz / B :  400.0Hz");
}

INSTANTIATE_TEST_SUITE_P(Bcd, BcdHitLoggerTest, ::testing::Values(VcModel::Bcd));

}  // namespace
