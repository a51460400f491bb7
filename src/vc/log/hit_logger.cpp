#include "vc/log/hit_logger.h"

#include "platform/numbers.h"
#include "vc/log/vc_log_state.h"

const QStringList& resume_delay_items() {
    static const QStringList items = {"Disabled", "1",  "2",  "3",   "4",  "5",
                                      "10",       "30", "60", "120", "600"};
    return items;
}

HitLogger::HitLogger(const VcLogPolicy& policy, LogTable& table, VcLogInputs& inputs)
    : policy_(policy), table_(table), in_(inputs) {
    bank_.add(&Timer3, [this] { Timer3_Timer(); });
    bank_.add(&busydelay, [this] { busydelay_Timer(); });
    bank_.add(&delaylog, [this] { delaylog_Timer(); });
    bank_.add(&Timer16, [this] { Timer16_Timer(); });
}

void HitLogger::advance(int ms) {
    bank_.advance(ms);
}

void HitLogger::send_key(const QString& name) {
    if (dokey1) dokey1(name);
}

void HitLogger::log_line(const QString& line) {
    if (options.log_to_file) append_log_line(log_file_path, line);
}

bool HitLogger::resume_allowed() const {
    return !in_.display_fields[26].contains(QStringLiteral(" LEVEL ")) &&
           !in_.display_fields[1].contains(QStringLiteral(" S="));
}

void HitLogger::Timer3_Timer() {
    if (policy_.model == VcModel::Sds)
        sds_tick();
    else
        bcd_tick();
}

void HitLogger::sds_tick() {
    auto& hf = in_.ldat;
    const auto& df = in_.display_fields;
    const QString extra = sds_extra_info(in_, options.extra);
    const bool tone_out_shown = df[8].contains(QStringLiteral("Tone-Out"));
    if (hf[1].isEmpty() && hf[0].isEmpty() && !tone_out_shown) return;
    if (hf[8] == u"NONE" || hf[8] == u"None" || hf[8] == u"Off") hf[8].clear();

    const QString key = hf[1] + u'-' + hf[0] + u'-' + hf[10];
    if (in_.busy && key != last_hit_key && !tone_out_shown) {
        last_hit_key = key;
        const long long count =
            !hf[1].isEmpty() ? table_.gethitcountfa(hf[1], hf[4], hf[6] + u'-' + hf[12], found_row)
                             : table_.gethitcount(hf[0], hf[4], found_row);
        const QString hitcount = count < 0 ? QStringLiteral("1") : QString::number(count);
        const QString line = sds_hit_line(HitKind::Log, in_, extra, hitcount, now());
        log_line(line);
        if (found_row > LogTable::kLastRow) {
            table_.add_log_line(line);
        } else {
            // The found row keeps its frequency, tag and names; a talkgroup hit without a
            // frequency keeps the frequency the row had.
            const QStringList f = line.split(u',');
            for (int c : {7, 10, 11, 13, 14}) table_.set_cell(found_row, c, f.value(c));
            table_.move_log_row_top(found_row);
        }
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
    const bool conventional = hf[1].contains(u'.');
    if (in_.busy && options.log_subtones && !hf[13].isEmpty() && hf[13] != u"All" &&
        hf[13] != u"Slot None" && hf[13] != last_slot && conventional) {
        const QString line = sds_hit_line(HitKind::Slot, in_, extra, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_slot = hf[13];
    }
    if (in_.busy && options.log_subtones && !hf[12].isEmpty() && hf[12] != u"All" &&
        hf[12] != u"None" && hf[12] != last_subtone && conventional) {
        const QString line = sds_hit_line(HitKind::Sub, in_, extra, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_subtone = hf[12];
        if (recording_marker && !recording_marker->isEmpty())
            *recording_marker += QStringLiteral(" sub_") + hf[12];
    }
    if (!hf[9].isEmpty() && hf[9] != QString(34, u' ') && hf[9] != last_uid && in_.busy) {
        const QString line = sds_hit_line(HitKind::Uid, in_, extra, QString(), now());
        table_.add_log_line(line);
        last_uid = hf[9];
        log_line(line);
    }
    if (df[8].left(8) == u"Tone-Out" && df[20] != last_toneout && df[20].contains(u"A :") &&
        df[22].contains(u"B :") && !df[20].contains(u"A :   0.0Hz")) {
        const QString line = sds_hit_line(HitKind::ToneOut, in_, extra, QString(), now());
        table_.add_log_line(line);
        last_toneout = df[20];
        log_line(line);
    }
}

void HitLogger::bcd_tick() {
    const auto& ld = in_.ldat;
    const auto& sts = in_.display_fields;
    const QString cc = in_.ccdata[0];
    if (!cc.isEmpty() && cc.contains(u"MHz") && cc != last_cc) {
        const QString line = bcd_hit_line(HitKind::Cc, in_, QString(), now());
        log_line(line);
        table_.add_log_line(line);
        last_cc = cc;
    }
    if (ld[1].isEmpty() && ld[0].isEmpty()) return;
    const QString key = (!ld[0].isEmpty() ? ld[0] : ld[1]) + u'-' + ld[4];
    const QString subtone = bcd_subtone_text(ld[6]);
    const QString nac = bcd_nac_text(ld[8]);
    const bool conventional = ld[1].contains(u'.');

    if (key != last_hit_key && in_.busy) {
        last_hit_key = key;
        const long long count = !ld[1].isEmpty()
                                    ? table_.gethitcountfa(ld[1], ld[4], subtone, found_row)
                                    : table_.gethitcount(ld[0], ld[4], found_row);
        const QString hitcount = count < 0 ? QStringLiteral("1") : QString::number(count);
        const QString line = bcd_hit_line(HitKind::Log, in_, hitcount, now());
        log_line(line);
        if (found_row > LogTable::kLastRow) {
            table_.add_log_line(line);
        } else {
            const QStringList f = line.split(u',');
            for (int c : {9, 10, 12, 13}) table_.set_cell(found_row, c, f.value(c));
            if (!conventional) table_.set_cell(found_row, 1, f.value(1));
            table_.move_log_row_top(found_row);
        }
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
    if (!ld[9].isEmpty() && ld[9] != QString(34, u' ') && ld[9] != last_uid && !conventional &&
        in_.busy) {
        const QString line = bcd_hit_line(HitKind::Uid, in_, QString(), now());
        table_.add_log_line(line);
        last_uid = ld[9];
        log_line(line);
    }
    const auto tone_out = [&](int title, int a, int b, HitKind kind) {
        if (sts[title].left(8) == u"Tone-Out" && sts[a] != last_toneout &&
            sts[a].contains(u"A :") && sts[b].contains(u"B :") &&
            !sts[a].contains(u"A :   0.0Hz")) {
            const QString line = bcd_hit_line(kind, in_, QString(), now());
            table_.add_log_line(line);
            last_toneout = sts[a];
            log_line(line);
        }
    };
    tone_out(6, 10, 12, HitKind::ToneOut);
    tone_out(8, 20, 22, HitKind::ToneOut2);
}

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
    if (chosen >= seconds_count || !resume_allowed()) return;
    send_key(QStringLiteral("t"));
    Timer16.stop();
    seconds_count = 0;
}

void HitLogger::activity_reported(bool receiving) {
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
    last_hit_key.clear();
    last_uid.clear();
    last_subtone.clear();
    last_slot.clear();
    last_cc.clear();
    last_nac.clear();
}
