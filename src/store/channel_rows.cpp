#include "store/channel_rows.h"

#include <QStringList>

#include "core/csv_fields.h"
#include "platform/numbers.h"
#include "store/record_fields.h"

namespace ch = channel_field;
namespace tg = talkgroup_field;

namespace {

// A line ends at its last field that holds something, as the lines of every producer did
// before the kind of a code had a field.
QString line_of(QStringList fields) {
    while (fields.size() > 1 && fields.back().isEmpty()) fields.removeLast();
    return record_line(fields);
}

}  // namespace

ChannelRow channel_row_of_line(const QString& line) {
    const QStringList f = record_values(line);
    ChannelRow r;
    r.number = int(val_int(f.value(ch::kNumber)));
    r.frequency = f.value(ch::kFrequency);
    r.alpha_tag = f.value(ch::kAlphaTag);
    r.avoid = f.value(ch::kAvoid);
    r.mode = f.value(ch::kMode);
    r.sq_mode = f.value(ch::kSqMode);
    r.sq_code = {squelch_kind_of_token(f.value(ch::kSqKind)), f.value(ch::kSqCode)};
    if (r.sq_code.text.isEmpty()) r.sq_code.kind = SquelchKind::None;
    r.service_type = f.value(ch::kServiceType);
    r.attenuator = f.value(ch::kAttenuator);
    r.delay = f.value(ch::kDelay);
    r.volume_offset = f.value(ch::kVolumeOffset);
    r.alert_tone = f.value(ch::kAlertTone);
    r.alert_level = f.value(ch::kAlertLevel);
    r.alert_light = f.value(ch::kAlertLight);
    r.alert_pattern = f.value(ch::kAlertPattern);
    r.number_tag = f.value(ch::kNumberTag);
    r.priority = f.value(ch::kPriority);
    return r;
}

TalkgroupRow talkgroup_row_of_line(const QString& line) {
    const QStringList f = record_values(line);
    TalkgroupRow r;
    r.number = int(val_int(f.value(tg::kNumber)));
    r.talkgroup = f.value(tg::kTalkgroup);
    r.alpha_tag = f.value(tg::kAlphaTag);
    r.avoid = f.value(tg::kAvoid);
    r.audio_type = f.value(tg::kAudioType);
    r.service_type = f.value(tg::kServiceType);
    r.delay = f.value(tg::kDelay);
    r.volume_offset = f.value(tg::kVolumeOffset);
    r.alert_tone = f.value(tg::kAlertTone);
    r.alert_level = f.value(tg::kAlertLevel);
    r.alert_light = f.value(tg::kAlertLight);
    r.alert_pattern = f.value(tg::kAlertPattern);
    r.number_tag = f.value(tg::kNumberTag);
    r.priority = f.value(tg::kPriority);
    r.dmr_slot = f.value(tg::kDmrSlot);
    return r;
}

QString channel_line(const ChannelRow& r) {
    QStringList f(ch::kLineCount);
    f[ch::kNumber] = QString::number(r.number);
    f[ch::kFrequency] = r.frequency;
    f[ch::kAlphaTag] = r.alpha_tag;
    f[ch::kAvoid] = r.avoid;
    f[ch::kMode] = r.mode;
    f[ch::kSqMode] = r.sq_mode;
    f[ch::kSqCode] = r.sq_code.text;
    f[ch::kServiceType] = r.service_type;
    f[ch::kAttenuator] = r.attenuator;
    f[ch::kDelay] = r.delay;
    f[ch::kVolumeOffset] = r.volume_offset;
    f[ch::kAlertTone] = r.alert_tone;
    f[ch::kAlertLevel] = r.alert_level;
    f[ch::kAlertLight] = r.alert_light;
    f[ch::kAlertPattern] = r.alert_pattern;
    f[ch::kNumberTag] = r.number_tag;
    f[ch::kPriority] = r.priority;
    if (!r.sq_code.text.isEmpty()) f[ch::kSqKind] = squelch_kind_token(r.sq_code.kind);
    return line_of(f);
}

QString talkgroup_line(const TalkgroupRow& r) {
    QStringList f(tg::kCount);
    f[tg::kNumber] = QString::number(r.number);
    f[tg::kTalkgroup] = r.talkgroup;
    f[tg::kAlphaTag] = r.alpha_tag;
    f[tg::kAvoid] = r.avoid;
    f[tg::kAudioType] = r.audio_type;
    f[tg::kServiceType] = r.service_type;
    f[tg::kDelay] = r.delay;
    f[tg::kVolumeOffset] = r.volume_offset;
    f[tg::kAlertTone] = r.alert_tone;
    f[tg::kAlertLevel] = r.alert_level;
    f[tg::kAlertLight] = r.alert_light;
    f[tg::kAlertPattern] = r.alert_pattern;
    f[tg::kNumberTag] = r.number_tag;
    f[tg::kPriority] = r.priority;
    f[tg::kDmrSlot] = r.dmr_slot;
    return line_of(f);
}
