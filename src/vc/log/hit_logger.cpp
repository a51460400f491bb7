/*
 * Compares the current inputs with the values logged last on every hit tick, and writes a line to
 * the table, and to the file if chosen, for what is new. activity_reported drives the rest:
 * reception sets the busy flag that most kinds of hit require, and silence starts a chain of two
 * delays, the first ending the reception and the second forgetting the hit key. The ticks, the
 * delays and the quick-log option share that flag and the key, so a change to either affects when
 * a hit counts as new. Timers move only when advance is called.
 */
#include "vc/log/hit_logger.h"

#include <algorithm>

#include "platform/numbers.h"

using display_field::kForm;
using display_field::line_text;

namespace {

// A unit ID of blanks only, of any length, is none.
bool names_a_unit(const QString& uid) {
    return !uid.trimmed().isEmpty();
}

}  // namespace

// Timer16_Timer reads the chosen item as a number of seconds, so the entries after index 0 must
// stay numeric, and index 0 must stay the one that means no delay.
const QStringList& resume_delay_items() {
    static const QStringList items = {"Disabled", "1",  "2",  "3",   "4",  "5",
                                      "10",       "30", "60", "120", "600"};
    return items;
}

// The table, inputs, policy and session are held by reference and must outlive the logger. The
// callbacks capture this, so the logger must stay at its address once built.
HitLogger::HitLogger(const VcLogPolicy& policy, LogTable& table, VcLogInputs& inputs,
                     VcLogSession& session)
    : policy_(policy), table_(table), in_(inputs), session_(session) {
    bank_.add(&Timer3, [this] { Timer3_Timer(); });
    bank_.add(&busydelay, [this] { busydelay_Timer(); });
    bank_.add(&delaylog, [this] { delaylog_Timer(); });
    bank_.add(&Timer16, [this] { Timer16_Timer(); });
}

void HitLogger::advance(int ms) {
    bank_.advance(ms);
}

void HitLogger::send_key(const QString& name) {
    // Without a key handler the key is dropped silently.
    if (dokey1) dokey1(name);
}

void HitLogger::log_line(const QString& line) {
    // The option governs the file alone; callers add the line to the table themselves.
    if (options.log_to_file) append_log_line(session_, log_file_path, line);
}

// Either text on the display holds back the "t" key, both for the immediate resume and for the
// countdown. The avoid key does not ask this.
bool HitLogger::resume_allowed() const {
    return !in_.display_fields[line_text(13)].contains(QStringLiteral(" LEVEL ")) &&
           !in_.display_fields[kForm].contains(QStringLiteral(" S="));
}

void HitLogger::Timer3_Timer() {
    if (policy_.model == VcModel::Sds)
        sds_tick();
    else
        bcd_tick();
}

// After a logged hit, the quick-log option resumes the scan or avoids the channel; either way
// the reception counts as over and the next hit as new.
void HitLogger::quick_log() {
    // When the resume is held back, busy and the key stay as they are, so the next tick does not
    // log the same hit again. ResumeAfter is left to Timer16_Timer.
    if (options.quick == QuickLog::Resume && resume_allowed()) {
        send_key(QStringLiteral("t"));
        in_.busy = false;
        last_hit_key.clear();
    }
    if (options.quick == QuickLog::Avoid) {
        send_key(QStringLiteral("AVOID"));
        in_.busy = false;
        last_hit_key.clear();
    }
}

// The ticks and at_rest share this test, so time is not passed unticked while a tick would still
// find a hit to look at.
bool HitLogger::hit_shown() const {
    if (!in_.ldat.frequency.isEmpty() || !in_.ldat.talkgroup_id.isEmpty()) return true;
    return policy_.model == VcModel::Sds &&
           in_.display_fields[line_text(4)].contains(QStringLiteral("Tone-Out"));
}

bool HitLogger::close_call_new() const {
    const QString& cc = in_.ccdata[0];
    // bcd_tick stores the text in last_cc once it is logged, which makes this false until the text
    // changes or the memory is cleared.
    return policy_.model == VcModel::Bcd && !cc.isEmpty() && cc.contains(u"MHz") && cc != last_cc;
}

bool HitLogger::at_rest() const {
    if (Timer16.running() || in_.busy || hit_shown() || close_call_new()) return false;
    // The busy delay's end and the forgetting it starts would find nothing to end or forget.
    if ((busydelay.running() || delaylog.running()) && !last_hit_key.isEmpty()) return false;
    // Without a busy delay only the delay log can still run, and with an empty key it has nothing
    // to forget.
    if (!busydelay.running()) return true;
    // The end of the busy delay zeroes the seconds and, for the SDS model, clears the hit fields,
    // so there is work left while either still holds something.
    if (seconds_count != 0) return false;
    return policy_.model != VcModel::Sds || in_.ldat.all_empty();
}

void HitLogger::sds_tick() {
    if (!hit_shown()) return;
    auto& hf = in_.ldat;
    const auto& df = in_.display_fields;
    const QString extra = sds_extra_info(in_, options.extra);
    const bool tone_out_shown = df[line_text(4)].contains(QStringLiteral("Tone-Out"));
    QString& nac = hf.nac;
    // nac refers to the shared inputs, so this clears the field itself and the line builder sees
    // it empty too.
    if (nac == u"NONE" || nac == u"None" || nac == u"Off") nac.clear();

    // A frequency 460.1250 without a talkgroup at channel index 12 gives "460.1250--12". Any part
    // that changes makes a new hit.
    const QString key = hf.frequency + u'-' + hf.talkgroup_id + u'-' + hf.channel_index;
    // A tone-out page is kept out of the LOG lines, as it gets its own line at the end of the
    // tick.
    if (in_.busy && key != last_hit_key && !tone_out_shown) {
        last_hit_key = key;
        // The lookup goes by frequency, name and tones when there is a frequency, otherwise by
        // talkgroup and name. It also sets found_row, which decides below between a new row and an
        // update.
        const long long count =
            !hf.frequency.isEmpty()
                ? table_.gethitcountfa(hf.frequency, hf.channel_name,
                                       hf.squelch_tone + u'-' + hf.detected_tone, found_row)
                : table_.gethitcount(hf.talkgroup_id, hf.channel_name, found_row);
        // A negative count is written as "1"; a count of 4 is written as "4".
        const QString hitcount = count < 0 ? QStringLiteral("1") : QString::number(count);
        const QString line = sds_hit_line(HitKind::Log, in_, extra, hitcount, now());
        log_line(line);
        if (found_row > LogTable::kLastRow) {
            table_.add_log_line(line);
        } else {
            // The found row keeps its frequency, tag and names; a talkgroup hit without a
            // frequency keeps the frequency the row had.
            const QStringList f = line.split(u',');
            using enum LogColumn;
            // Splitting at commas matches the columns because the builder removed the commas
            // inside fields. The cells are set before the move, while found_row still names the
            // row of this hit.
            for (LogColumn c : {kSdsExtraInfo, kSdsHitcount, kSdsSignal, kSdsTime, kSdsDate})
                table_.set_cell(found_row, c, hit_field(f, c));
            table_.move_log_row_top(found_row);
        }
        // This may clear busy, and then the slot, tone and unit checks below log nothing in this
        // tick.
        quick_log();
    }
    const bool conventional = hf.frequency.contains(u'.');
    const QString& slot = hf.rec_slot;
    // The last slot is kept when a reception ends, so a line follows a change of value: the slots
    // 1, 1, 2, 1 give three lines.
    if (in_.busy && options.log_subtones && !slot.isEmpty() && slot != u"All" &&
        slot != u"Slot None" && slot != last_slot && conventional) {
        const QString line = sds_hit_line(HitKind::Slot, in_, extra, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_slot = slot;
    }
    const QString& subtone = hf.detected_tone;
    if (in_.busy && options.log_subtones && !subtone.isEmpty() && subtone != u"All" &&
        subtone != u"None" && subtone != last_subtone && conventional) {
        const QString line = sds_hit_line(HitKind::Sub, in_, extra, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_subtone = subtone;
        // Only a marker that already has text is extended, for example "Dispatch" to "Dispatch
        // sub_100.0".
        if (recording_marker && !recording_marker->isEmpty())
            *recording_marker += QStringLiteral(" sub_") + subtone;
    }
    const QString& uid = hf.unit_id;
    if (names_a_unit(uid) && uid != last_uid && in_.busy) {
        const QString line = sds_hit_line(HitKind::Uid, in_, extra, QString(), now());
        table_.add_log_line(line);
        last_uid = uid;
        log_line(line);
    }
    const QString& tone_a = df[line_text(10)];
    // Busy is not required here. Both tone lines must be present, a first tone of 0.0 Hz is passed
    // over, and only the "A" line is compared with the memory.
    if (df[line_text(4)].left(8) == u"Tone-Out" && tone_a != last_toneout &&
        tone_a.contains(u"A :") && df[line_text(11)].contains(u"B :") &&
        !tone_a.contains(u"A :   0.0Hz")) {
        const QString line = sds_hit_line(HitKind::ToneOut, in_, extra, QString(), now());
        table_.add_log_line(line);
        last_toneout = tone_a;
        log_line(line);
    }
}

void HitLogger::bcd_tick() {
    const auto& ld = in_.ldat;
    const auto& sts = in_.display_fields;
    // Comes before the test for a shown hit, because a close call can arrive while the frequency
    // and talkgroup fields are empty.
    if (close_call_new()) {
        const QString line = bcd_hit_line(HitKind::Cc, in_, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_cc = in_.ccdata[0];
    }
    if (!hit_shown()) return;
    const QString& frequency = ld.frequency;
    const QString& talkgroup = ld.talkgroup_id;
    // The talkgroup takes precedence over the frequency, so talkgroup 1201 named "Dispatch" keeps
    // the key "1201-Dispatch" when its frequency changes during a call.
    const QString key = (!talkgroup.isEmpty() ? talkgroup : frequency) + u'-' + ld.channel_name;
    const QString subtone = bcd_subtone_text(ld.squelch_tone);
    const QString nac = bcd_nac_text(ld.nac);
    const bool conventional = frequency.contains(u'.');

    if (key != last_hit_key && in_.busy) {
        last_hit_key = key;
        const long long count =
            !frequency.isEmpty()
                ? table_.gethitcountfa(frequency, ld.channel_name, subtone, found_row)
                : table_.gethitcount(talkgroup, ld.channel_name, found_row);
        const QString hitcount = count < 0 ? QStringLiteral("1") : QString::number(count);
        const QString line = bcd_hit_line(HitKind::Log, in_, hitcount, now());
        log_line(line);
        if (found_row > LogTable::kLastRow) {
            table_.add_log_line(line);
        } else {
            const QStringList f = line.split(u',');
            using enum LogColumn;
            for (LogColumn c : {kBcdHitcount, kBcdSignal, kBcdTime, kBcdDate})
                table_.set_cell(found_row, c, hit_field(f, c));
            // Runs when the frequency has no dot, which includes an empty one; the line then
            // carries lbl_freq, and the row takes that over.
            if (!conventional) table_.set_cell(found_row, kFrequency, hit_field(f, kFrequency));
            table_.move_log_row_top(found_row);
        }
        quick_log();
    }
    if (in_.busy && options.log_subtones && !nac.isEmpty() && nac != last_nac) {
        const QString line = bcd_hit_line(HitKind::Nac, in_, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_nac = nac;
    }
    if (in_.busy && options.log_subtones && !subtone.isEmpty() && subtone != last_subtone &&
        conventional) {
        const QString line = bcd_hit_line(HitKind::Sub, in_, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_subtone = subtone;
    }
    const QString& uid = ld.unit_id;
    // Unlike in the SDS tick, a unit is logged here only when the frequency has no dot.
    if (names_a_unit(uid) && uid != last_uid && !conventional && in_.busy) {
        const QString line = bcd_hit_line(HitKind::Uid, in_, QString(), now());
        table_.add_log_line(line);
        last_uid = uid;
        log_line(line);
    }
    // The title line and the lines of the "A" and "B" tones of a tone-out page.
    const auto tone_out = [&](int title, int a, int b, HitKind kind) {
        const QString& tone_a = sts[line_text(a)];
        if (sts[line_text(title)].left(8) == u"Tone-Out" && tone_a != last_toneout &&
            tone_a.contains(u"A :") && sts[line_text(b)].contains(u"B :") &&
            !tone_a.contains(u"A :   0.0Hz")) {
            const QString line = bcd_hit_line(kind, in_, QString(), now());
            table_.add_log_line(line);
            last_toneout = tone_a;
            log_line(line);
        }
    };
    // Both layouts are tried on each tick and share last_toneout. The line numbers given here must
    // agree with those bcd_hit_line reads for the same kind, since it fetches the tone lines again
    // itself.
    tone_out(3, 5, 6, HitKind::ToneOut);
    tone_out(4, 10, 11, HitKind::ToneOut2);
}

// The key survives this step, so the same channel returning before delaylog runs out is still the
// same hit. After a single silence report the reception ends at 250 ms and the key is forgotten
// 5000 ms later. The callback comes last and sees the state already reset.
void HitLogger::busydelay_Timer() {
    busydelay.stop();
    in_.busy = false;
    seconds_count = 0;
    Timer16.stop();
    delaylog.start();
    if (policy_.model == VcModel::Sds) in_.clear_hit_fields();
    if (reception_ended) reception_ended();
}

void HitLogger::delaylog_Timer() {
    delaylog.stop();
    // Only the hit key goes; a tone, slot, NAC or unit seen again stays unlogged until its value
    // changes.
    last_hit_key.clear();
}

void HitLogger::Timer16_Timer() {
    if (closing) {
        Timer16.stop();
        return;
    }
    if (in_.busy) ++seconds_count;
    const int index = options.resume_delay_index;
    if (index <= 0 || index >= resume_delay_items().size()) return;
    const double chosen = val(resume_delay_items()[index]);
    // The count must exceed the choice: with "5" the key is sent at the sixth counted second.
    // While the resume is held back the count goes on, and the key follows at the first tick that
    // allows it.
    if (chosen >= seconds_count || !resume_allowed()) return;
    send_key(QStringLiteral("t"));
    Timer16.stop();
    seconds_count = 0;
}

void HitLogger::activity_reported(bool receiving) {
    // Busy stays set until the delay runs out, so a short gap does not split a reception.
    if (!receiving) {
        busydelay.start();
        return;
    }
    busydelay.stop();
    delaylog.stop();
    in_.busy = true;
    if (options.quick == QuickLog::ResumeAfter && options.resume_delay_index > 0) Timer16.start();
}

void HitLogger::clear_memory() {
    // Busy is not touched, so a reception still running is logged again at the next tick.
    last_hit_key.clear();
    last_uid.clear();
    last_subtone.clear();
    last_slot.clear();
    last_cc.clear();
    last_nac.clear();
}
