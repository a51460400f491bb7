/*
 * Checks how scanner replies change the state of a control window and which side effects they ask
 * for. handle_reply picks a handler by window model and poll step, updates VcWindowState and
 * returns effects such as timers to start, bytes to send and log lines; handle_information does
 * the same for the XML document. Later tests connect VcReplyHandling to a link controller, which
 * carries those effects out, first with hand-made signals and then over a simulator. The busy flag
 * is shared by these handlers: the activity reply sets it and the information reply reads hit
 * fields only while it is set.
 */
#include "vc/link/reply_handling.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform_serial/serial_control.h"
#include "reply_bytes.h"
#include "support/scanner_sim.h"
#include "support/scripted_prompter.h"
#include "support/test_sessions.h"
#include "vc/link/link_controller.h"

namespace {

// A reply of fields joined by commas.
QByteArray joined(const QList<QByteArray>& fields) {
    return fields.join(',');
}

// "GLG" with fields 1 to 12 as given.
QByteArray glg(const QList<QByteArray>& f) {
    // The command word is field 0, so the first item of the argument is field 1. Padding to
    // thirteen fields keeps field 9 and field 12 in place for short lists: {"1", "FM"} becomes
    // GLG,1,FM and ten empty fields.
    QList<QByteArray> all = {"GLG"};
    all += f;
    while (all.size() < 13) all << QByteArray();
    return joined(all);
}

// Each reply a window reads is the answer to a poll of its own cycle, awaited at the step
// that poll leaves: a row with another word or step would hand a reply to the wrong handler.
TEST(VcReplyTable, EveryReplyAnswersThePollOfItsStep) {
    for (const VcModel model : {VcModel::Sds, VcModel::Bcd}) {
        // Steps are gathered per model, because the two windows use the same numbers for different
        // replies: step 5 awaits GLG in the SDS window and SQL in the BCD window.
        QList<int> steps;
        for (const VcReply& r : vc_replies(model)) {
            bool polled = false;
            for (const VcPoll& p : VcPollCycle(model))
                polled = polled || (qstrcmp(p.command, r.word) == 0 && p.poll_step == r.poll_step);
            EXPECT_TRUE(polled) << r.word;
            EXPECT_FALSE(steps.contains(r.poll_step)) << r.word;
            steps << r.poll_step;
        }
    }
}

struct ActivityCase {
    const char* name;
    QByteArray reply;
    bool receiving;
};

TEST(VcActivityReply, BothWindowsTellReceptionTheSameWay) {
    // Reception means a "0" in field 9 or in the third field before the last. In a regular reply
    // of thirteen fields both are the same field, 12 - 3 = 9. In "GLG,1,0,,,NONE" the last index
    // is 5, so field 2 decides; with the extra comma the last is 14 and field 11 holds the "0".
    const ActivityCase cases[] = {
        {"nothing received", "GLG,,,,,,,,,,,,", false},
        {"field 9 is 0", glg({"460.1250", "NFM", "", "0", "S", "D", "C", "", "0", "", "", "293"}),
         true},
        {"field 9 is 1", glg({"460.1250", "NFM", "", "0", "S", "D", "C", "", "1", "", "", ""}),
         false},
        {"1,0,,,NONE", "GLG,1,0,,,NONE", true},
        // ", City of" joins its name before the split, so the fields stay where they are.
        {"city in a name",
         glg({"460.1250", "NFM", "", "0", "Metro, City of", "D", "C", "", "0", "", "", "293"}),
         true},
        // An extra comma elsewhere moves field 9, yet three before the last is still "0".
        {"extra comma", "GLG,460.1250,NFM,,0,Sys,Dept,Ch, extra,,1,0,,,", true},
    };
    for (const VcModel model : {VcModel::Sds, VcModel::Bcd}) {
        // The step awaited after the GLG poll: 5 in the SDS cycle, 3 in the BCD cycle.
        const int step = model == VcModel::Sds ? 5 : 3;
        for (const ActivityCase& c : cases) {
            VcWindowState s(model);
            // With a delay chosen and the option ticked, the resume countdown depends on reception
            // alone, so it can be compared with the receiving column.
            s.options.resume_delay_index = 2;
            s.options.log_and_resume_after = true;
            const VcReplyEffects e = handle_reply(s, step, c.reply);
            EXPECT_EQ(s.busy, c.receiving) << c.name;
            // The mini view's own busy flag follows the activity reply in the BCD window; in the
            // SDS window this reply leaves it false.
            EXPECT_EQ(s.mini_busy, c.receiving && model == VcModel::Bcd) << c.name;
            EXPECT_EQ(e.stop_busydelay, c.receiving) << c.name;
            EXPECT_EQ(e.stop_delaylog, c.receiving) << c.name;
            EXPECT_EQ(e.start_timer16, c.receiving) << c.name;
            // The busy delay is asked for when reception is absent and stopped when it is present,
            // so each reply requests exactly one of the two.
            EXPECT_EQ(e.start_busydelay, !c.receiving) << c.name;
            EXPECT_TRUE(e.port_output.isEmpty());
        }
    }
}

TEST(VcActivityReply, ResumeCountdownOnlyWithItsOptionAndADelay) {
    const QByteArray active = "GLG,1,0,,,NONE";
    // Index 0 stands for no delay. Of the four combinations, just index 1 with the option ticked
    // starts the countdown.
    for (int index : {0, 1}) {
        for (bool option : {false, true}) {
            VcWindowState s(VcModel::Sds);
            s.options.resume_delay_index = index;
            s.options.log_and_resume_after = option;
            EXPECT_EQ(handle_reply(s, 5, active).start_timer16, index > 0 && option);
        }
    }
}

TEST(VcActivityReply, BcdFillsTheHitFields) {
    struct Case {
        QByteArray f1;
        QByteArray ldat0, ldat1;
    };
    // Field 1 carries either a frequency or a talkgroup, and these rows are told apart by the
    // decimal point. One leading "0" is dropped before the cut: "00460.87501234" becomes
    // "0460.87501234", of which eight characters are "0460.875".
    const Case cases[] = {
        {"0460.8750", "", "460.8750"},
        {"460.8750", "", "460.8750"},
        {"12345", "12345", ""},
        {"00460.87501234", "", "0460.875"},  // cut to eight characters after the "0"
    };
    for (const Case& c : cases) {
        VcWindowState s(VcModel::Bcd);
        // Both fields start as "old" so that the one the reply does not fill must be seen to be
        // emptied. A stale talkgroup beside a new frequency would describe a hit that never took
        // place.
        s.ldat.talkgroup_id = "old";
        s.ldat.frequency = "old";
        handle_reply(
            s, 3,
            glg({c.f1, "NFM", "", "67", "Metro, City of", "Fire", "Disp", "", "1", "", "", "293"}));
        EXPECT_EQ(s.ldat.talkgroup_id, c.ldat0) << c.f1.constData();
        EXPECT_EQ(s.ldat.frequency, c.ldat1) << c.f1.constData();
        EXPECT_EQ(s.lbl_id, c.ldat0);
        EXPECT_EQ(s.ldat.system_name, "Metro; City of");
        EXPECT_EQ(s.ldat.department_name, "Fire");
        EXPECT_EQ(s.ldat.channel_name, "Disp");
        EXPECT_EQ(s.ldat.squelch_tone, "67");
        EXPECT_EQ(s.ldat.modulation, "NFM");
        EXPECT_EQ(s.ldat.nac, "293");
        EXPECT_TRUE(s.last_activity_reply.startsWith("GLG,"));
        EXPECT_TRUE(s.last_activity_reply.contains("Metro; City of"));
        // Not receiving before this reply: no modulation shown.
        EXPECT_EQ(s.lbl_mode, "");
    }
}

TEST(VcActivityReply, ModulationShownOnlyWhileBusy) {
    for (const VcModel model : {VcModel::Sds, VcModel::Bcd}) {
        VcWindowState s(model);
        s.ldat.modulation = "FM";
        // The flag is set by hand because the label depends on its value when the reply arrives.
        // These replies leave field 9 empty and report no reception themselves, so the flag is put
        // to false again explicitly for the second half.
        s.busy = true;
        handle_reply(s, model == VcModel::Sds ? 5 : 3, glg({"1", "FM"}));
        EXPECT_EQ(s.lbl_mode, "FM");
        s.busy = false;
        handle_reply(s, model == VcModel::Sds ? 5 : 3, glg({"1", "FM"}));
        EXPECT_EQ(s.lbl_mode, "");
    }
}

TEST(VcActivityReply, SdsLeavesNamesToTheInformationReply) {
    // In the SDS window the names and the talkgroup come from the information reply. The activity
    // reply must not overwrite them with its own "Other" and "999"; it shows the stored talkgroup
    // in the label and takes the NAC from field 12.
    VcWindowState s(VcModel::Sds);
    s.ldat.talkgroup_id = "1234";
    s.ldat.system_name = "From GSI";
    handle_reply(s, 5, glg({"999", "NFM", "", "", "Other", "", "", "", "0", "", "", "NAC"}));
    EXPECT_EQ(s.ldat.system_name, "From GSI");
    EXPECT_EQ(s.lbl_id, "1234");
    EXPECT_EQ(s.ldat.nac, "NAC");
}

TEST(VcActivityReply, DebugLogSkipsTheIdleReply) {
    VcWindowState s(VcModel::Bcd);
    s.options.debug_log = true;
    // The idle reply comes round on every cycle while nothing is received, so logging it would
    // fill the file with empty lines.
    EXPECT_TRUE(handle_reply(s, 3, "GLG,,,,,,,,,,,,").logs.isEmpty());
    const VcReplyEffects e = handle_reply(s, 3, "GLG,1,0,,,NONE");
    ASSERT_EQ(e.logs.size(), 1);
    EXPECT_EQ(e.logs[0].file_name, "datalog.txt");
    // The second line end leaves a blank line between entries.
    EXPECT_EQ(e.logs[0].bytes, "GLG,1,0,,,NONE\r\n\r\n");
}

// One row per window and model name. The hidden column holds for a ticked option only; the test
// derives the unticked result from it.
struct ModelCase {
    VcModel model;
    QByteArray reply;
    QByteArray label;
    int line_width;
    bool refused;
    bool hidden;  // with "Auto Hide USB port setup" ticked
};

TEST(VcModelReply, WidthsRefusalAndHiddenPortControls) {
    // A width belongs to two SDS names, 24 and 30, and 0 is the value of a fresh state. The label
    // keeps eight characters, so "UBC3600XLT" shows as "UBC3600X". A name of the other family is
    // refused, while an unknown name is neither refused nor allowed to hide the port controls.
    const ModelCase cases[] = {
        {VcModel::Sds, "MDL,SDS100", "SDS100", 24, false, true},
        {VcModel::Sds, "MDL,SDS200", "SDS200", 30, false, true},
        {VcModel::Sds, "MDL,SDS150", "SDS150", 0, false, true},
        {VcModel::Sds, "MDL,BCD536HP", "BCD536HP", 0, true, false},
        {VcModel::Sds, "MDL,BCD436HP", "BCD436HP", 0, true, false},
        {VcModel::Sds, "MDL,XYZ", "XYZ", 0, false, false},
        {VcModel::Bcd, "MDL,BCD536HP", "BCD536HP", 0, false, true},
        {VcModel::Bcd, "MDL,UBC3600XLT", "UBC3600X", 0, false, true},
        {VcModel::Bcd, "MDL,SDS100", "SDS100", 0, true, false},
        {VcModel::Bcd, "MDL,BCD996P2", "BCD996P2", 0, false, false},
        {VcModel::Bcd, "MDL,", "", 0, false, false},
    };
    for (const ModelCase& c : cases) {
        // Each name runs with the option off as well, which proves that a recognised model alone
        // does not hide the port controls.
        for (const bool auto_hide : {false, true}) {
            VcWindowState s(c.model);
            s.options.auto_hide_port = auto_hide;
            // MDL leaves step 6 in both cycles, so one step serves both windows here.
            const VcReplyEffects e = handle_reply(s, 6, c.reply);
            EXPECT_EQ(s.model_name, c.label) << c.reply.constData();
            EXPECT_EQ(s.line_width, c.line_width) << c.reply.constData();
            EXPECT_EQ(e.refuse, c.refused) << c.reply.constData();
            EXPECT_EQ(s.model_refused, c.refused);
            const bool hidden = c.hidden && auto_hide;
            EXPECT_EQ(s.port_controls_visible, !hidden) << c.reply.constData();
            // The marker keys show exactly when the port controls are hidden.
            EXPECT_EQ(s.marker_keys_visible, hidden) << c.reply.constData();
            // A new caption is requested by the SDS window alone, and only when its port controls
            // are really hidden; otherwise the string is empty and the title stays.
            const bool sds_caption = hidden && c.model == VcModel::Sds;
            EXPECT_EQ(e.caption,
                      sds_caption ? QStringLiteral(
                                        "Zorm536PRO for SDS series - Virtual Control  -  version "
                                        "2.2010")
                                  : QString())
                << c.reply.constData();
        }
    }
    // Each window's message names the other window, so both directions are checked.
    VcWindowState sds(VcModel::Sds);
    handle_reply(sds, 6, "MDL,BCD536HP");
    EXPECT_EQ(sds.refusal_message,
              "Scanner model 436/536 model detected, please select BCD VC for correct interface");
    VcWindowState bcd(VcModel::Bcd);
    handle_reply(bcd, 6, "MDL,SDS200");
    EXPECT_EQ(bcd.refusal_message,
              "New sds model detected, please select SDS VC for correct interface");
}

TEST(VcModelReply, TheWidthStaysWhenALaterNameHasNone) {
    VcWindowState s(VcModel::Sds);
    handle_reply(s, 6, "MDL,SDS100");
    // "SDS" is no full model name. The width keeps its 24 instead of going back to 0, so a damaged
    // reply does not change the display's line width.
    handle_reply(s, 6, "MDL,SDS");
    EXPECT_EQ(s.line_width, 24);
}

TEST(VcServiceReply, ThirtySevenValuesColourEveryButton) {
    for (const VcModel model : {VcModel::Sds, VcModel::Bcd}) {
        VcWindowState s(model);
        QByteArray all = "SVC";
        // Values count from 1 as the buttons do, so entry 0 of the colours belongs to no button
        // and keeps its starting colour, as the last check of the loop shows.
        for (int i = 1; i <= 37; ++i) all += ",1";
        handle_reply(s, 9, all);
        EXPECT_EQ(s.last_service_reply, all);
        for (int i = 1; i <= 37; ++i) EXPECT_EQ(s.service_colours[i], VcServiceColour::Red) << i;
        // Quoted values count, other values leave the colour, a short reply only its buttons.
        handle_reply(s, 9, "SVC,\"0\",2,0");
        // The second reply has three values: the quoted 0 turns button 1 white, the 2 leaves
        // button 2 red, the 0 turns button 3 white, and button 4 has no value and stays red.
        EXPECT_EQ(s.service_colours[1], VcServiceColour::White);
        EXPECT_EQ(s.service_colours[2], VcServiceColour::Red);
        EXPECT_EQ(s.service_colours[3], VcServiceColour::White);
        EXPECT_EQ(s.service_colours[4], VcServiceColour::Red);
        EXPECT_EQ(s.service_colours[0], VcServiceColour::Face);
    }
}

TEST(VcFrequencyReply, WinAndFqkCutTheFieldAsFarAsItGoes) {
    struct Case {
        QByteArray f2;
        QByteArray label;
    };
    // The first character is skipped, the next three stand before the point and up to four follow
    // it: "01545625" gives "154" and "5625". Missing characters are simply absent, so "1234" gives
    // "234." and a single character gives the point alone.
    const Case cases[] = {
        {"04600000", "460.0000"},
        {"01545625", "154.5625"},
        {"1234", "234."},
        {"1", "."},
        {"", "."},
        {"0460000099", "460.0000"},
    };
    for (const Case& c : cases) {
        VcWindowState bcd(VcModel::Bcd);
        // Both replies are awaited at step 0, the last of their cycle, but the BCD window reads
        // the frequency from WIN and the SDS window from FQK.
        handle_reply(bcd, 0, "WIN,0," + c.f2);
        EXPECT_EQ(bcd.lbl_freq, c.label) << c.f2.constData();
        VcWindowState sds(VcModel::Sds);
        handle_reply(sds, 0, "FQK,0," + c.f2);
        EXPECT_EQ(sds.lbl_freq, c.label) << c.f2.constData();
    }
    VcWindowState bcd(VcModel::Bcd);
    // A bare word has no field 2 at all, which must end like an empty field and not read past the
    // list.
    handle_reply(bcd, 0, "WIN");
    EXPECT_EQ(bcd.lbl_freq, ".");
}

TEST(VcSmallReplies, GidPwrAndTheUnreadOnes) {
    VcWindowState s(VcModel::Bcd);
    handle_reply(s, 2, "GID,TRK,1234,,Police");
    EXPECT_EQ(s.last_gid_reply, "GID,TRK,1234,,Police");
    struct Case {
        QByteArray reply;
        int level;
    };
    // The level is the number at the start of field 1: "77x" gives 77 and "12.5" loses its
    // fraction. Text without a leading number, or an empty field, gives 0.
    const Case cases[] = {
        {"PWR,134,04600000", 134}, {"PWR,abc,0", 0}, {"PWR,", 0}, {"PWR,12.5", 12}, {"PWR,77x", 77},
    };
    for (const Case& c : cases) {
        handle_reply(s, 7, c.reply);
        EXPECT_EQ(s.signal_level, c.level) << c.reply.constData();
    }
    // The copy holds the values left by the replies above, so a change made by a step that should
    // be ignored can be seen.
    const VcWindowState before = s;
    // These steps follow VOL, SQL and FQK in the BCD cycle, replies that are polled but that this
    // window takes nothing from.
    for (const int step : {4, 5, 10}) {
        const VcReplyEffects e = handle_reply(s, step, "VOL,10");
        EXPECT_TRUE(e.logs.isEmpty());
    }
    EXPECT_EQ(s.last_gid_reply, before.last_gid_reply);
    EXPECT_EQ(s.signal_level, before.signal_level);
}

TEST(VcStatusFieldView, BothFormsOfTheDiagnosticText) {
    // The BCD form is the text, a point, the character codes and the field number. The SDS form
    // puts the length in front and a slash at the end. The codes are unsigned: byte E9 reads 233,
    // where a signed char would give -23. Empty text has no codes, just the point.
    EXPECT_EQ(sts_field_view(VcModel::Bcd, "AB", 2), "AB.,65,66 / 2");
    EXPECT_EQ(sts_field_view(VcModel::Sds, "AB", 2), "2 : AB.,65,66 / 2 / ");
    EXPECT_EQ(sts_field_view(VcModel::Bcd, "\xE9", 4), "\xE9.,233 / 4");
    EXPECT_EQ(sts_field_view(VcModel::Sds, "", 40), "0 : . / 40 / ");
}

// A BCD status reply of 14 lines (fields 2 to 29) with the given fields set, then the status
// values.
QByteArray bcd_status(const QMap<int, QByteArray>& set) {
    QList<QByteArray> f(30);
    f[0] = "STS";
    f[1] = "011000";
    for (auto it = set.begin(); it != set.end(); ++it) f[it.key()] = it.value();
    return joined(f) + ',' + kSdsStatusValues;
}

TEST(VcBcdStatusReply, FieldViewFlagsAndDiagnostics) {
    VcWindowState s(VcModel::Bcd);
    s.options.debug_log = true;
    const QByteArray stars24(24, '*');
    // Two runs of stars of different lengths test the attribute flag: twenty-four set it to "1",
    // twelve leave it "0".
    const QByteArray reply = bcd_status({{2, "AB"}, {3, stars24}, {5, QByteArray(12, '*')}});
    const VcReplyEffects e = handle_reply(s, 1, reply);
    EXPECT_EQ(s.last_status_reply, reply);
    EXPECT_EQ(s.status_fields[0], "STS");
    EXPECT_EQ(s.status_fields[1], "011000");
    EXPECT_EQ(s.status_fields[2], "AB.,65,66 / 2");
    // An all-star attribute field stays as it came, while the text in field 2 gets its character
    // codes added.
    EXPECT_EQ(s.status_fields[3], stars24);
    EXPECT_EQ(s.status_fields[28], ". / 28");
    EXPECT_EQ(s.sts_line_flags[3], "1");
    EXPECT_EQ(s.sts_line_flags[5], "0");
    ASSERT_EQ(e.logs.size(), 1);
    // The log line ends in a carriage return of its own before the two line ends.
    EXPECT_EQ(e.logs[0].bytes, reply + "\r\r\n\r\n");
    // The display decoder gets the field's plain text. If it were given the diagnostic form, the
    // codes would appear on the display.
    EXPECT_EQ(s.bcd.display_fields[display_field::line_text(1)], "AB");
}

TEST(VcBcdStatusReply, CloseCallFrequencyAndItsKeyPress) {
    VcWindowState s(VcModel::Bcd);
    const QByteArray line = "  462.5625MHz  NFM  ";
    // Pins the columns the handler cuts. Two blanks and the eleven characters of the frequency
    // fill 0 to 12, and NFM lies at 15 to 17, so three characters from 17 are "M" and two blanks.
    // The first twelve are the blanks and "462.5625MH".
    ASSERT_EQ(line.mid(17, 3), "M  ");
    VcReplyEffects e =
        handle_reply(s, 1, bcd_status({{2, "CC Found!"}, {6, "Close Call  "}, {8, line}}));
    EXPECT_EQ(s.ccdata[0], line.left(12));
    EXPECT_EQ(s.ccdata[1], line.mid(17, 3));
    // The key press is returned as bytes to send, not written by the handler, so it can be checked
    // without a port. The same call with "Scan Mode" and no "CC Found!" must send nothing.
    EXPECT_EQ(e.port_output, "KEY,E,P\r");
    // A short line gives only what it has.
    handle_reply(s, 1, bcd_status({{6, "Close Call"}, {8, "462.5"}}));
    EXPECT_EQ(s.ccdata[0], "462.5");
    EXPECT_EQ(s.ccdata[1], "");
    e = handle_reply(s, 1, bcd_status({{6, "Scan Mode"}, {8, line}}));
    // Leaving close call empties both values, so an old frequency does not stay behind on a normal
    // screen.
    EXPECT_EQ(s.ccdata[0], "");
    EXPECT_EQ(s.ccdata[1], "");
    EXPECT_TRUE(e.port_output.isEmpty());
}

TEST(VcBcdStatusReply, UnitIdsLaterRulesWin) {
    struct Case {
        const char* name;
        QMap<int, QByteArray> fields;
        QByteArray ldat9;
        QByteArray uid;
    };
    const QByteArray tgid_line = QByteArray(14, ' ') + "TGID:1234";
    // Field 14 gives the unit after "UID:". Other text there counts as a unit's name only when
    // field 12 holds "TGID:" behind its blanks; the label then shows "TaggedID?" and the name is
    // cut to 37 characters. Field 22 is applied last and replaces what field 14 gave, 5678 by 999.
    const Case cases[] = {
        {"line 14 UID", {{14, "UID:  5678   xx"}}, "5678", "5678"},
        // A line shorter than its columns gives what it has, never the field view's codes.
        {"short line", {{14, "UID:42"}}, "42", "42"},
        {"tagged", {{12, tgid_line}, {14, "Car 7"}}, "Car 7", "TaggedID?"},
        {"tagged, long",
         {{12, tgid_line}, {14, QByteArray(40, 'T')}},
         QByteArray(37, 'T'),
         "TaggedID?"},
        {"no tag without a line", {{12, tgid_line}}, "keep", "keep"},
        {"line 22 wins", {{14, "UID:5678        "}, {22, "UID:   999      "}}, "999", "999"},
        {"none", {{14, "Scan"}}, "keep", "keep"},
        // A unit-ID line of blanks of any length names no unit.
        {"blank line", {{12, tgid_line}, {14, QByteArray(36, ' ')}}, "keep", "keep"},
        {"one blank", {{12, tgid_line}, {14, " "}}, "keep", "keep"},
    };
    for (const Case& c : cases) {
        VcWindowState s(VcModel::Bcd);
        // Both values start as "keep", so a row expecting "keep" proves that no rule wrote to
        // them, not even an empty string.
        s.ldat.unit_id = "keep";
        s.lbl_uid = "keep";
        handle_reply(s, 1, bcd_status(c.fields));
        EXPECT_EQ(s.ldat.unit_id, c.ldat9) << c.name;
        EXPECT_EQ(s.lbl_uid, c.uid) << c.name;
    }
}

TEST(VcBcdStatusReply, KeyAcknowledgementShowsInTheFieldBoxesOnly) {
    VcWindowState s(VcModel::Bcd);
    // A full close-call screen comes first, so that there are labels to preserve and close-call
    // values to clear.
    handle_reply(s, 1, bcd_status({{2, "SYSTEM"}, {6, "Close Call"}, {8, "  462.5625MHz  NFM"}}));
    ASSERT_FALSE(s.ccdata[0].isEmpty());
    const auto labels = s.bcd.dislabel_text;
    // The acknowledgement can arrive where a status reply is awaited. Its two words go to the
    // field boxes, but decoding them as a screen would wipe the labels, which must stay as they
    // were.
    handle_reply(s, 1, "KEY,OK");
    EXPECT_EQ(s.status_fields[0], "KEY");
    EXPECT_EQ(s.status_fields[1], "OK");
    EXPECT_EQ(s.ccdata[0], "");
    EXPECT_EQ(s.ccdata[1], "");
    EXPECT_EQ(s.bcd.dislabel_text, labels);
    for (const QByteArray& f : s.sts_line_flags) EXPECT_EQ(f, "0");
}

TEST(VcSdsStatusReply, FlagsFieldViewAndTheWindowsHitFields) {
    VcWindowState s(VcModel::Sds);
    s.options.debug_log = true;
    // The names are put in the window's state beforehand because a status reply does not bring
    // them; the SDS decoder reads them from there for its mini view.
    s.ldat.system_name = "Metro";
    s.ldat.department_name = "Police";
    s.ldat.channel_name = "Disp";
    const QByteArray reply = "STS,1111,Scan Mode,," + QByteArray(12, '*') + ",b," +
                             QByteArray(13, '*') + ",Site ID: 001-2     ,,d,," + kSdsStatusValues;
    const VcReplyEffects e = handle_reply(s, 1, reply);
    // "Scan Mode," loses its comma first, so the fields after it are read one place on.
    EXPECT_EQ(s.sts_line_flags[3], "0");
    // After the first comma of "Scan Mode,," has become a point, the twelve stars are field 3 and
    // the thirteen stars field 5. Thirteen set the flag, twelve do not.
    EXPECT_EQ(s.sts_line_flags[5], "1");
    EXPECT_EQ(s.status_fields[2], sts_field_view(VcModel::Sds, "Scan Mode.", 2));
    EXPECT_EQ(s.status_fields[3], QByteArray(12, '*'));
    EXPECT_EQ(s.status_fields[40], "0 : . / 40 / ");
    ASSERT_EQ(e.logs.size(), 1);
    // The log holds the reply after that replacement, not the bytes as they were received.
    EXPECT_TRUE(e.logs[0].bytes.contains("Scan Mode.,"));
    EXPECT_TRUE(e.logs[0].bytes.endsWith("\r\r\n\r\n"));
    // The decoder reads the window's names and writes its site fields.
    EXPECT_EQ(s.sds.mini_view_lines[0], "Metro");
    EXPECT_EQ(s.mini_view_lines()[2], "Disp");
    // The site text is cut before its hyphen, and the padding behind it goes too: "Site ID: 001-2"
    // gives "Site ID: 001".
    EXPECT_EQ(s.ldat.site_index, "Site ID: 001");
    EXPECT_EQ(s.ldat.system_name, "Metro");
}

TEST(VcSdsStatusReply, KeyAcknowledgementIsNotDecoded) {
    VcWindowState s(VcModel::Sds);
    // Replies reach the handlers without their carriage return, so the last character is removed.
    // This screen gives the decoder something that the acknowledgement could destroy.
    handle_reply(s, 1, sim_status_reply("1111", {"Line one", "Line two"}).chopped(1));
    ASSERT_EQ(s.sds.display_fields[display_field::line_text(2)], "Line two");
    const auto fields = s.sds.display_fields;
    handle_reply(s, 1, "KEY,OK");
    EXPECT_EQ(s.sds.display_fields, fields);
    EXPECT_EQ(s.status_fields[0], "KEY");
    EXPECT_EQ(s.status_fields[1], "OK");
    // The acknowledgement has two words, so the boxes after them show the diagnostic form of an
    // empty field instead of the previous screen's text.
    EXPECT_EQ(s.status_fields[2], "0 : . / 2 / ");
}

// Holds both a search and a conventional frequency with different values, so a test can tell which
// one was kept. Two names contain commas, and carriage returns stand between the elements, as in a
// reply read from the port.
const QByteArray kDocument =
    "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
    "<ScannerInfo Mode=\"Trunk Scan\" V_Screen=\"trunk_scan\">\r"
    "  <MonitorList Name=\"Full Database\" ListType=\"FullDb\" Q_Key=\"None\" />\r"
    "  <System Name=\"Metro, City of\" SystemType=\"P25 Trunk\" Q_Key=\"1\" />\r"
    "  <Department Name=\"Police\" Q_Key=\"2\" />\r"
    "  <Site Name=\"North\" Q_Key=\"3\" />\r"
    "  <SrchFrequency Freq=\"460.1250MHz\" Mod=\"NFM\" TGID=\"TGID None\" SAS=\"None\" "
    "SAD=\"1\" RecSlot=\"5\" U_Id=\"UID None\" />\r"
    "  <ConvFrequency Name=\"Dispatch, Main\" Index=\"12\" Freq=\"460.5000MHz\" Mod=\"FM\" "
    "N_Tag=\"7\" TGID=\"TGID: 100\" SAS=\"CTCSS 100.0\" SAD=\"2\" RecSlot=\"6\" U_Id=\"UID: 55\" "
    "SvcType=\"Law Dispatch\" />\r"
    "  <Property VOL=\"10\" SQL=\"3\" Mute=\"Unmute\" A_Led=\"Red\" Rssi=\"-60\" />\r"
    "</ScannerInfo>\r";

TEST(VcInformationReply, RowsInOrderConventionalAfterSearch) {
    VcWindowState s(VcModel::Sds);
    // Without the busy flag no hit field would be read from the document. The time is fixed below
    // because it goes into the kept text.
    s.busy = true;
    s.ldat.unit_id = "keep";
    const QDateTime now(QDate(2026, 12, 17), QTime(9, 5, 7));
    handle_information(s, kDocument, true, now);
    using H = HitFields<QByteArray>;
    struct Expect {
        // A pointer to member lets one table name the field and its value, so a new field needs
        // one more row and no further code.
        QByteArray H::*field;
        const char* value;
    };
    // The conventional element comes after the search element and wins in each field both supply:
    // 460.5000MHz over 460.1250MHz, slot 6 over 5. Commas inside names become semicolons. No
    // UnitID element is present, so the unit's name reads "---", while the unit ID comes from the
    // conventional channel's U_Id.
    const Expect expected[] = {
        {&H::mode, "Trunk Scan"},
        {&H::screen, "trunk_scan"},
        {&H::system_name, "Metro; City of"},
        {&H::department_name, "Police"},
        {&H::rssi, "-60"},
        {&H::system_type, "P25 Trunk"},
        {&H::scan_mode, "Trunk Scan"},
        {&H::scan_screen, "trunk_scan"},
        {&H::list_name, "Full Database"},
        {&H::list_type, "FullDb"},
        {&H::list_quick_key, "None"},
        {&H::system_quick_key, "1"},
        {&H::department_quick_key, "2"},
        {&H::site_quick_key, "3"},
        {&H::unit_name, "---"},
        {&H::extra_unit_id, "---"},
        {&H::unit_id, "UID: 55"},
        {&H::channel_name, "Dispatch; Main"},
        {&H::frequency, "460.5000MHz"},
        {&H::talkgroup_id, "TGID: 100"},
        {&H::channel_index, "12"},
        {&H::modulation, "FM"},
        {&H::squelch_tone, "CTCSS 100.0"},
        {&H::detected_tone, "2"},
        {&H::rec_slot, "6"},
        {&H::extra_rec_slot, "6"},
        {&H::name_tag, "7"},
        {&H::service_type, "Law Dispatch"},
    };
    for (const Expect& x : expected) EXPECT_EQ(s.ldat.*x.field, x.value) << x.value;
    EXPECT_EQ(s.led_colour, QColor(255, 0, 0));
    EXPECT_EQ(s.meter_tool_tip, "Rssi=-60");
    // The meter value fits 156 + 1.25 × Rssi: for -60 that is 156 - 75 = 81.
    EXPECT_EQ(s.signal_text, "81");
    EXPECT_EQ(s.meter_level, 81);
    // The kept text starts with the time of arrival, has its commas turned into semicolons and
    // holds no line feeds in this window. Child elements such as System get a second "<", while
    // ScannerInfo keeps a single one.
    EXPECT_TRUE(s.xml_text.startsWith("09:05:07: GSI;<XML>;\r"));
    EXPECT_FALSE(s.xml_text.contains('\n'));
    EXPECT_TRUE(s.xml_text.contains("\r<ScannerInfo"));
    EXPECT_TRUE(s.xml_text.contains("<<System Name=\"Metro; City of\""));
}

TEST(VcInformationReply, NoneValuesPerElement) {
    VcWindowState s(VcModel::Sds);
    s.busy = true;
    // Values set beforehand show which attributes are ignored and which replace what was there.
    s.ldat.talkgroup_id = "555";
    s.ldat.channel_name = "old";
    // "TGID None" empties the talkgroup in a search frequency, not in a talkgroup element.
    const QByteArray doc =
        "<ScannerInfo Mode=\"Trunk Scan\">\r"
        "  <TGID Name=\"---\" TGID=\"TGID None\" Index=\"3\" RecSlot=\"---\" N_Tag=\"\" "
        "SetSlot=\"2\" />\r"
        "  <UnitID Name=\"UID: ---\" U_Id=\"UID None\" />\r"
        "  <SiteFrequency Freq=\"851.0125MHz\" SAD=\"---\" />\r"
        "</ScannerInfo>\r";
    s.ldat.rec_slot = "slot";
    s.ldat.name_tag = "tag";
    handle_information(s, doc, true, QDateTime::currentDateTime());
    EXPECT_EQ(s.ldat.talkgroup_id, "555");
    // The channel takes the talkgroup's "---". The unit's "UID: ---" counts as no name, so it does
    // not take its place.
    EXPECT_EQ(s.ldat.channel_name, "---");
    EXPECT_EQ(s.ldat.channel_index, "3");
    // A slot of "---" and an empty name tag carry no information, so the earlier values stay.
    // SetSlot has a real value and is taken.
    EXPECT_EQ(s.ldat.rec_slot, "slot");
    EXPECT_EQ(s.ldat.name_tag, "tag");
    EXPECT_EQ(s.ldat.set_slot, "2");
    EXPECT_EQ(s.ldat.frequency, "851.0125MHz");
    // A document without a meter value leaves the LED and the meter, not thrown to its end.
    EXPECT_FALSE(s.led_colour.isValid());
    EXPECT_EQ(s.signal_text, "");
    EXPECT_EQ(s.meter_tool_tip, "");
    // -1 is the level of a fresh state, so the meter was not touched at all; 0 would mean the
    // needle had been moved to its rest.
    EXPECT_EQ(s.meter_level, -1);

    VcWindowState t(VcModel::Sds);
    t.busy = true;
    handle_information(t,
                       "<ScannerInfo>\r  <SrchFrequency Freq=\"1\" TGID=\"TGID: ---\" />\r"
                       "</ScannerInfo>",
                       true, QDateTime::currentDateTime());
    // In a search frequency "TGID: ---" means no talkgroup either, just as "TGID None" does, and
    // the field ends empty.
    EXPECT_EQ(t.ldat.talkgroup_id, "");
    EXPECT_EQ(t.ldat.frequency, "1");
}

// A unit the scanner knows no name for is sent named "UID:" and its own number: that is no
// name, so the talkgroup's name stays the channel's and the number is the unit ID alone. A
// unit with a name of its own, or named by another number, still names the channel.
TEST(VcInformationReply, AUnitNamedByItsOwnNumberLeavesTheTalkgroupsName) {
    struct Case {
        const char* name;
        const char* id;
        const char* channel;
    };
    // Name and number are compared without regard to blanks, so the first three rows are the same
    // unit. In the last row the ID is "UID None", so there is no number for the name to repeat and
    // "UID: 1234567" counts as a name.
    const Case cases[] = {
        {"UID: 1234567", "UID: 1234567", "Fire Dispatch"},
        {"UID:1234567", "UID: 1234567", "Fire Dispatch"},
        {" UID: 1234567 ", "UID: 1234567", "Fire Dispatch"},
        {"UID: ---", "UID: 1234567", "Fire Dispatch"},
        {"---", "UID: 1234567", "Fire Dispatch"},
        {"Engine 5", "UID: 1234567", "Engine 5"},
        {"UID: 7654321", "UID: 1234567", "UID: 7654321"},
        {"UID: 1234567", "UID None", "UID: 1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" / ") + c.id);
        VcWindowState s(VcModel::Sds);
        s.busy = true;
        // "UID None" does not overwrite the unit ID, so "keep" survives in that one row; the
        // others store the attribute as it was sent, prefix included.
        s.ldat.unit_id = "keep";
        const QByteArray doc =
            "<ScannerInfo Mode=\"Trunk Scan\" V_Screen=\"trunk_scan\">\r"
            "  <System Name=\"Leon County\" />\r  <Department Name=\"Fire\" />\r"
            "  <TGID Name=\"Fire Dispatch\" TGID=\"TGID: 1001\" />\r"
            "  <UnitID Name=\"" +
            QByteArray(c.name) + "\" U_Id=\"" + c.id + "\" />\r</ScannerInfo>\r";
        handle_information(s, doc, true, QDateTime::currentDateTime());
        EXPECT_EQ(s.ldat.channel_name, c.channel);
        EXPECT_EQ(s.ldat.unit_id, QByteArray(c.id) == "UID None" ? "keep" : c.id);
        EXPECT_EQ(s.ldat.talkgroup_id, "TGID: 1001");
        // The mini view, at the next screen, shows the talkgroup too.
        handle_reply(s, 1, sim_status_reply(SimScreen::SdsScanning));
        // The mini view is built when a status reply is decoded, so the channel name must already
        // be in the state when the next screen arrives.
        EXPECT_EQ(s.sds.mini_view_lines[2], c.channel);
    }
}

// A document that names its hit elsewhere than in a channel element: a weather channel the
// scanner is held on (no system, department or channel element) is filed as a weather hit by
// the weather channel's name, else its number, and its frequency; a talkgroup's modulation is
// read from its site, and a channel's own modulation wins over the site's. A frequency comes
// without the blank the scanner sends before one of three digits.
TEST(VcInformationReply, AWeatherChannelAndASitesModulationFillTheHitFields) {
    // Wraps child elements in a complete document, so that each row below shows just the elements
    // that matter to it.
    const auto doc = [](const QByteArray& children) {
        return "<ScannerInfo Mode=\"Scan Hold\" V_Screen=\"conventional_scan\">\r" + children +
               "</ScannerInfo>\r";
    };
    struct Case {
        const char* what;
        QByteArray document;
        const char* system;
        const char* department;
        const char* channel;
        const char* frequency;
        const char* talkgroup;
        const char* index;
        const char* modulation;
    };
    // "keep" marks a field the document must leave alone, "---" one that is reported as missing
    // and "" one that is emptied. A weather hit empties talkgroup and index so that it does not
    // inherit the last channel's. Beside a conventional channel the weather element is ignored. In
    // the last row the Site comes after the talkgroup and still supplies NFM, so the order of the
    // elements does not matter there.
    const Case cases[] = {
        {"weather hold", sim_information_reply(SimDocument::SdsWeatherHold), "Weather", "", "WX 1",
         "162.550000MHz", "", "", "FM"},
        {"weather channel named and numbered",
         doc("  <WxChannel Index=\"2\" CH_No=\"3\" Name=\"Coast\" Freq=\" 162.475000MHz\" "
             "Mod=\"FM\">\r  </WxChannel>\r"),
         "Weather", "", "Coast", "162.475000MHz", "", "", "FM"},
        {"weather channel neither named nor numbered",
         doc("  <WxChannel Index=\"0\" Freq=\" 162.400000MHz\" Mod=\"FM\" />\r"), "Weather", "", "",
         "162.400000MHz", "", "", "FM"},
        {"weather channel without a modulation",
         doc("  <WxMode Name=\"WX Normal\" />\r"
             "  <WxChannel Name=\"WX Ch 3, Coast\" Freq=\"162.4750MHz\" />\r"),
         "Weather", "", "WX Ch 3; Coast", "162.4750MHz", "", "", "keep"},
        {"weather channel beside a conventional channel",
         doc("  <System Name=\"County\" />\r  <Department Name=\"Fire\" />\r"
             "  <ConvFrequency Name=\"Tac 1\" Index=\"4\" Freq=\"154.2800MHz\" Mod=\"NFM\" />\r"
             "  <WxChannel Name=\"WX Ch 1\" Freq=\"162.5500MHz\" Mod=\"FM\" />\r"),
         "County", "Fire", "Tac 1", "154.2800MHz", "---", "4", "NFM"},
        {"talkgroup on a site", sim_information_reply(SimDocument::SdsTrunkedTalkgroup),
         "Gulf Coast Marine", "Port Security", "Ops 2", "keep", "2201", "5", "NFM"},
        {"talkgroup on a site frequency",
         sim_information_reply(SimDocument::SdsTalkgroupOnSiteFrequency), "Leon County Simulcast",
         "Law Dispatch", "LCSO Dispatch", "852.312500MHz", "TGID:625", "7", "NFM"},
        {"search frequency with its leading blank",
         doc("  <SrchFrequency Freq=\" 460.125000MHz\" Mod=\"NFM\" TGID=\"TGID None\" />\r"), "---",
         "---", "keep", "460.125000MHz", "", "keep", "NFM"},
        {"conventional channel with its leading blank",
         doc("  <System Name=\"County\" />\r  <Department Name=\"Fire\" />\r"
             "  <ConvFrequency Name=\"Tac 1\" Index=\"4\" Freq=\" 154.280000MHz\" Mod=\"FM\" />\r"),
         "County", "Fire", "Tac 1", "154.280000MHz", "---", "4", "FM"},
        {"conventional channel under a site",
         doc("  <System Name=\"County\" />\r  <Department Name=\"Fire\" />\r"
             "  <Site Name=\"North\" Mod=\"NFM\" />\r"
             "  <ConvFrequency Name=\"Tac 1\" Index=\"4\" Freq=\"154.2800MHz\" Mod=\"FM\" />\r"),
         "County", "Fire", "Tac 1", "154.2800MHz", "---", "4", "FM"},
        {"site without a modulation",
         doc("  <System Name=\"Metro\" />\r  <Department Name=\"Police\" />\r"
             "  <Site Name=\"North\" Q_Key=\"3\" />\r  <TGID Name=\"Patrol\" TGID=\"100\" />\r"),
         "Metro", "Police", "Patrol", "keep", "100", "keep", "keep"},
        {"site frequency's modulation is not the site's",
         doc("  <System Name=\"Metro\" />\r  <Department Name=\"Police\" />\r"
             "  <SiteFrequency Freq=\"851.0125MHz\" Mod=\"AM\" />\r"
             "  <TGID Name=\"Patrol\" TGID=\"100\" />\r  <Site Name=\"North\" Mod=\"NFM\" />\r"),
         "Metro", "Police", "Patrol", "851.0125MHz", "100", "keep", "NFM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VcWindowState s(VcModel::Sds);
        s.busy = true;
        // System and department are not seeded, since each document here writes them, if only as
        // "---" or empty.
        s.ldat.frequency = "keep";
        s.ldat.talkgroup_id = "keep";
        s.ldat.channel_index = "keep";
        s.ldat.modulation = "keep";
        s.ldat.channel_name = "keep";
        handle_information(s, c.document, true, QDateTime::currentDateTime());
        EXPECT_EQ(s.ldat.system_name, c.system);
        EXPECT_EQ(s.ldat.department_name, c.department);
        EXPECT_EQ(s.ldat.channel_name, c.channel);
        EXPECT_EQ(s.ldat.frequency, c.frequency);
        EXPECT_EQ(s.ldat.talkgroup_id, c.talkgroup);
        EXPECT_EQ(s.ldat.channel_index, c.index);
        EXPECT_EQ(s.ldat.modulation, c.modulation);
    }
}

TEST(VcInformationReply, LedColours) {
    struct Case {
        const char* led;
        QColor colour;
    };
    // Colour names must match exactly, capital included. An unknown one, or "red" in small
    // letters, leaves the colour set before the call; "Off" is a colour of its own, black.
    const Case cases[] = {
        {"White", QColor(255, 255, 255)}, {"Red", QColor(255, 0, 0)},
        {"Blue", QColor(0, 0, 255)},      {"Magenta", QColor(255, 0, 255)},
        {"Green", QColor(0, 255, 0)},     {"Yellow", QColor(255, 255, 0)},
        {"Cyan", QColor(0, 255, 255)},    {"Off", QColor(0, 0, 0)},
        {"Orange", QColor(1, 2, 3)},      {"red", QColor(1, 2, 3)},
    };
    for (const Case& c : cases) {
        VcWindowState s(VcModel::Sds);
        s.busy = true;
        s.led_colour = QColor(1, 2, 3);
        handle_information(
            s, "<ScannerInfo>\r  <Property A_Led=\"" + QByteArray(c.led) + "\" />\r</ScannerInfo>",
            true, QDateTime::currentDateTime());
        EXPECT_EQ(s.led_colour, c.colour) << c.led;
    }
}

TEST(VcInformationReply, MeterLevels) {
    struct Case {
        const char* rssi;
        long long shown;
        int needle;
    };
    // The shown value fits 156 + 1.25 × Rssi, rounded: -25 gives 124.75 and so 125, -132 gives -9.
    // Text without a number counts as 0 and gives 156. The values far below the scale, -999 and
    // -1200, show 0 instead. The needle is the shown value kept within 0 to 125.
    const Case cases[] = {
        {"-60", 81, 81}, {"0", 156, 125},   {"-999", 0, 0},    {"-125", 0, 0},    {"-132", -9, 0},
        {"-1200", 0, 0}, {"-25", 125, 125}, {"abc", 156, 125}, {"---", 156, 125},
    };
    for (const Case& c : cases) {
        const VcMeterLevel m = vc_meter_level(c.rssi);
        EXPECT_EQ(m.shown, c.shown) << c.rssi;
        EXPECT_EQ(m.needle, c.needle) << c.rssi;
    }
    // Values past any number still leave the needle on its scale.
    for (const char* huge : {"1e300", "-1e300", "9e18"}) {
        // Only the needle is checked, because it sets a position on the dial and must stay in
        // range even where the number is too large for an integer.
        const int needle = vc_meter_level(huge).needle;
        EXPECT_TRUE(needle >= 0 && needle <= 125) << huge;
    }
}

TEST(VcInformationReply, HitFieldsOnlyFromACompleteDocumentWhileBusyTheMeterAlways) {
    VcWindowState s(VcModel::Sds);
    // The busy flag is left at its initial false, and the old name and meter value are there to
    // show what the document replaces.
    s.ldat.system_name = "Metro";
    s.signal_text = "10";
    s.meter_level = 10;
    // Not busy: the document is kept and no hit field read, but the meter shows the signal.
    handle_information(s, kDocument, true, QDateTime::currentDateTime());
    EXPECT_FALSE(s.xml_text.isEmpty());
    EXPECT_EQ(s.ldat.system_name, "Metro");
    EXPECT_EQ(s.ldat.mode, "");
    EXPECT_EQ(s.ldat.rssi, "");
    EXPECT_FALSE(s.led_colour.isValid());
    EXPECT_EQ(s.meter_tool_tip, "Rssi=-60");
    EXPECT_EQ(s.signal_text, "81");
    EXPECT_EQ(s.meter_level, 81);
    // Busy, but only a part has come: no "---" names and no meter jump.
    s.busy = true;
    // The first 200 characters with the complete argument false stand for a reply still arriving.
    // Even the kept text must not be replaced, or a cut document would be shown and logged as a
    // whole one.
    const QByteArray kept = s.xml_text;
    handle_information(s, kDocument.left(200), false, QDateTime::currentDateTime());
    EXPECT_EQ(s.xml_text, kept);
    EXPECT_EQ(s.ldat.system_name, "Metro");
    EXPECT_EQ(s.ldat.mode, "");
    EXPECT_EQ(s.signal_text, "81");
    EXPECT_EQ(s.meter_level, 81);
}

TEST(VcInformationReply, DebugLogGoesToTheDayAndHourFile) {
    VcWindowState s(VcModel::Sds);
    s.options.xml_debug_log = true;
    const QDateTime now(QDate(2026, 12, 7), QTime(9, 5, 7));
    // The name is built from the day and the hour, 7 and 9, without leading zeros. The month is
    // not part of it, so the same hour of the same day in another month goes to the same file.
    EXPECT_EQ(xml_log_name(now), "xml_log_-7-9.txt");
    const VcReplyEffects e = handle_information(s, kDocument, true, now);
    ASSERT_EQ(e.logs.size(), 1);
    EXPECT_EQ(e.logs[0].file_name, "xml_log_-7-9.txt");
    // The entry is the kept text, then time and date with the month first, then a line holding one
    // blank.
    EXPECT_EQ(e.logs[0].bytes, s.xml_text + "\r\n09:05:07 - 12-07-2026\r\n \r\n");
    EXPECT_TRUE(handle_information(s, kDocument, false, now).logs.isEmpty());
}

TEST(VcInformationReply, BcdKeepsThreeValues) {
    VcWindowState s(VcModel::Bcd);
    EXPECT_EQ(s.xmls, "---");
    // In this window the document comes through handle_reply at step 8, the step the GSI poll
    // leaves.
    handle_reply(s, 8,
                 "<ScannerInfo>\r  <System Name=\"A &amp; B, C\" />\r"
                 "  <SrchFrequency SAD=\"4\" RecSlot=\"2\" />\r</ScannerInfo>");
    // The entity is decoded and the comma replaced, so "A &amp; B, C" becomes "A & B; C".
    EXPECT_EQ(s.xmls, "A & B; C");
    EXPECT_EQ(s.xmld, "4");
    EXPECT_EQ(s.xmlc, "2");
    EXPECT_TRUE(s.xml_text.contains("<<System"));
    // The BCD text keeps a line feed after each carriage return, unlike the SDS text, which has
    // none.
    EXPECT_TRUE(s.xml_text.contains(" />\r\n"));
}

TEST(VcXmlSupport, Check10ShowsTheAnalysePage) {
    VcWindowState s(VcModel::Bcd);
    // The click copies the option to the page's visibility, so it is tried with the option off
    // first and then on.
    Check10_Click(s);
    EXPECT_FALSE(s.analyze_page_visible);
    s.options.xml_support = true;
    Check10_Click(s);
    EXPECT_TRUE(s.analyze_page_visible);
}

// The handling wired to a link controller whose own timers never fire: replies are handed in
// as the controller hands them.
class VcReplyHandlingTest : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration: state and link must exist before
    // handling, which works on both, and they are destroyed after it.
    VcReplyHandlingTest()
        : state(VcModel::Bcd), link(policy(), settings_store()), handling(state, link) {
        state.options.data_folder = dir.path();
    }
    static VcLinkPolicy policy() {
        VcLinkPolicy p = VcLinkPolicy::bcd();
        // An hour between ticks is longer than a test runs, so no poll, reply or watchdog tick
        // comes in between the signals sent by hand.
        p.poll_ms = p.poll_ms_gps = p.reply_ms = p.watchdog_ms = 3'600'000;
        return p;
    }
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    VcWindowState state;
    VcLinkController link;
    VcReplyHandling handling;
};

TEST_F(VcReplyHandlingTest, RefusalStopsTheLinkShowsOnceAndClosesOnce) {
    QSignalSpy closes(&handling, &VcReplyHandling::close_requested);
    // Started by hand, so that the refusal has a running countdown to stop.
    handling.Timer16()->start();
    // The reply is sent twice, as it could arrive again before the window has closed; the message
    // must still appear once.
    Q_EMIT link.reply_received(6, "MDL,SDS200");
    Q_EMIT link.reply_received(6, "MDL,SDS200");
    EXPECT_EQ(prompter.messages(),
              QStringList{"New sds model detected, please select SDS VC for correct interface"});
    // The close comes once, after the tick that handled the reply has returned.
    EXPECT_EQ(closes.size(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closes.size() == 1; }, 5000));
    // A short extra wait lets a second close request, if one had been queued, reach the spy before
    // the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(closes.size(), 1);
    EXPECT_FALSE(link.linked());
    EXPECT_FALSE(link.watchdog_running());
    EXPECT_FALSE(handling.Timer16()->isActive());
    // Nothing more is handled after the refusal.
    Q_EMIT link.reply_received(3, "GLG,1,0,,,NONE");
    EXPECT_FALSE(state.busy);
}

TEST_F(VcReplyHandlingTest, HitLoggerTimersFollowTheActivity) {
    state.options.resume_delay_index = 1;
    state.options.log_and_resume_after = true;
    // The log delay is started first, to show that renewed reception cancels it.
    handling.delaylog()->start();
    Q_EMIT link.reply_received(3, "GLG,1,0,,,NONE");
    EXPECT_FALSE(handling.busydelay()->isActive());
    EXPECT_FALSE(handling.delaylog()->isActive());
    EXPECT_TRUE(handling.Timer16()->isActive());
    Q_EMIT link.reply_received(3, "GLG,,,,,,,,,,,,");
    // Loss of reception starts the busy delay, but the resume countdown begun by the reception
    // goes on; it is still active after the busy delay has ended.
    EXPECT_TRUE(handling.busydelay()->isActive());
    EXPECT_EQ(handling.busydelay()->interval(), 250);
    EXPECT_EQ(handling.delaylog()->interval(), 5000);
    EXPECT_EQ(handling.Timer16()->interval(), 1000);
    // The busy delay stops at its tick, as the hit logger's does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !handling.busydelay()->isActive(); }, 2000));
    EXPECT_TRUE(handling.Timer16()->isActive());
}

TEST_F(VcReplyHandlingTest, DebugLogGoesToTheDataFolder) {
    handling.set_data_folder(dir.path());
    state.options.debug_log = true;
    // The signal goes through the whole path: the handler returns a log entry and the handling
    // writes it to the named file in the data folder.
    Q_EMIT link.reply_received(3, "GLG,1,0,,,NONE");
    QFile log(QDir(dir.path()).filePath("datalog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "GLG,1,0,,,NONE\r\n\r\n");
}

TEST_F(VcReplyHandlingTest, StopActionShowsThePortControlsAgain) {
    state.options.auto_hide_port = true;
    // A recognised model with the option ticked hides the controls, which gives the double click
    // something to bring back.
    Q_EMIT link.reply_received(6, "MDL,BCD536HP");
    EXPECT_FALSE(state.port_controls_visible);
    handling.Picture5_DblClick();
    EXPECT_TRUE(state.port_controls_visible);
    EXPECT_FALSE(state.marker_keys_visible);
    EXPECT_FALSE(link.linked());
}

// End to end over the simulator: the link's ticks called in order, the handling on its
// signals.
template <VcModel M>
struct SimRun {
    SimRun()
        : sim(M == VcModel::Sds ? ScannerSim::Model::SDS200 : ScannerSim::Model::BCD536HP,
              dir.filePath("scanner")),
          state(M),
          link(policy(), settings_store()),
          handling(state, link) {
        link.port().set_extra_ports({sim.port_path()});
        // The simulator is the single extra port, so its number is the first one after the
        // system's own ports.
        link.set_chosen_port(SerialControl::port_table({}).size() + 1);
    }
    static VcLinkPolicy policy() {
        VcLinkPolicy p = M == VcModel::Sds ? VcLinkPolicy::sds() : VcLinkPolicy::bcd();
        // The long intervals leave the pace to the test: a poll goes out only when it calls
        // Timer1_Timer, and a reply is read only when it calls Timer10_Timer.
        p.poll_ms = p.poll_ms_gps = p.reply_ms = p.watchdog_ms = 3'600'000;
        return p;
    }
    bool start() {
        link.Command1_Click();
        return QTest::qWaitFor([&] { return link.linked(); }, 10000);
    }
    // One poll; the reply tick runs until the poll's reply is handled (or a while passes).
    bool poll(int settle_ms = 150) {
        // The poll is sent before the spy is made, so a state change caused by the sending is not
        // mistaken for a handled reply. The reply tick is then repeated, because the answer may
        // come in several pieces. A timeout returns false.
        link.Timer1_Timer();
        QSignalSpy handled(&handling, &VcReplyHandling::state_changed);
        return QTest::qWaitFor(
            [&] {
                link.Timer10_Timer();
                return !handled.isEmpty();
            },
            settle_ms);
    }
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    ScannerSim sim;
    VcWindowState state;
    VcLinkController link;
    VcReplyHandling handling;
};

TEST(VcReplyHandlingSim, SdsCycleFillsTheWindowState) {
    SimRun<VcModel::Sds> run;
    // Field 9 is "0", so this reply sets the busy flag. GLG precedes GSI in the cycle, and without
    // that flag the system name from the document below would not be read.
    run.sim.set_reply("GLG", "GLG,,NFM,,,,,,,0,,,293\r");
    run.sim.set_reply("GSI", kDocument);
    run.sim.set_reply("FQK", "FQK,0,04600000\r");
    QSignalSpy starts(&run.link, &VcLinkController::start_requested);
    // Any value other than -1 will do; starting the link must reset it, so that the next layout is
    // applied whatever mode was shown before.
    run.state.layout_shown = 3;
    ASSERT_TRUE(run.start());
    EXPECT_EQ(starts.size(), 1);
    EXPECT_EQ(run.state.layout_shown, -1);
    // Six polls are one full SDS cycle, from STS to FQK, after which the step is back at 0.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(run.poll(3000)) << i;
    EXPECT_EQ(run.state.line_width, 30);
    EXPECT_EQ(run.state.model_name, "SDS200");
    EXPECT_TRUE(run.state.busy);
    EXPECT_EQ(run.state.ldat.nac, "293");
    EXPECT_EQ(run.state.ldat.system_name, "Metro; City of");
    EXPECT_EQ(run.state.meter_level, 81);
    EXPECT_EQ(run.state.service_colours[1], VcServiceColour::Red);
    EXPECT_EQ(run.state.service_colours[2], VcServiceColour::White);
    EXPECT_EQ(run.state.service_colours[37], VcServiceColour::Red);
    EXPECT_EQ(run.state.lbl_freq, "460.0000");
    EXPECT_EQ(run.state.poll_step_text, "0");
    EXPECT_EQ(run.state.status_fields[0], "STS");
}

TEST(VcReplyHandlingSim, BcdCloseCallPressesEnterAndAForeignModelIsRefused) {
    SimRun<VcModel::Bcd> run;
    // "CC Found!" on the first line makes the handler answer the status reply with the Enter key.
    run.sim.set_reply("STS", sim_status_reply("011000", {"CC Found!", "x"}));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.poll(3000));
    // The key travels through the port to the simulator, so its arrival is awaited instead of
    // checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.sim.commands().contains("KEY,E,P"); }, 5000));
    run.sim.set_reply("MDL", "MDL,SDS100\r");
    QSignalSpy closes(&run.handling, &VcReplyHandling::close_requested);
    // STS has already been polled, so the next five are GID, GLG, VOL, SQL and MDL. The refusal
    // comes with the fifth, and the loop ends as soon as its message is there, since the link is
    // then stopped.
    for (int i = 0; i < 5 && run.prompter.messages().isEmpty(); ++i)
        EXPECT_TRUE(run.poll(3000)) << i;
    ASSERT_TRUE(QTest::qWaitFor([&] { return closes.size() == 1; }, 5000));
    EXPECT_EQ(run.prompter.messages().size(), 1);
    EXPECT_FALSE(run.link.port().port_open());
}

}  // namespace
