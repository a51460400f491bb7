/*
 * Converts department lines to ChannelRow or TalkgroupRow and back, and turns a row of one kind
 * into the other. Both directions go through the pointer tables of channel_fields and
 * talkgroup_fields, so a field's place in the line is written down once per kind. Reading stores
 * each split value through its pointer; writing collects the values by place, drops the empty tail
 * and joins the rest with commas. The squelch kind has no pointer and is carried by hand beside
 * its code.
 */
#include "store/channel_rows.h"

#include <QStringList>
#include <array>

#include "core/csv_fields.h"
#include "platform/numbers.h"
#include "store/record_fields.h"

namespace ch = channel_field;
namespace tg = talkgroup_field;

namespace {

// A line ends at its last field that holds something, as the lines of every producer did
// before the kind of a code had a field.
QString trimmed_line(QStringList fields) {
    while (fields.size() > 1 && fields.back().isEmpty()) fields.removeLast();
    // At least one field is kept, so a row 7 with nothing else gives "7"; the values 7, 155.1 and
    // two empty ones give "7,155.1". Empty fields in the middle stay, since later ones are found
    // by place.
    return department_line_text(fields);
}

// The row is copied to be read through its field places (its texts are shared, not copied).
template <typename Row, typename Fields>
QStringList line_values(Row row, Fields fields, int count) {
    // Starts as count empty strings, so a place beyond the pointer table stays empty until the
    // caller fills it.
    QStringList f(count);
    f[0] = QString::number(row.number);
    // The pointers lead into the local copy, so the texts must be in f before it goes. Place 0 has
    // no pointer, hence the loop from 1.
    const auto places = fields(row);
    for (int i = 1; i < int(places.size()); ++i) f[i] = *places[size_t(i)];
    return f;
}

template <typename From, typename To>
void copy_shared_fields(const From& from, To& to) {
    to.number = from.number;
    to.alpha_tag = from.alpha_tag;
    to.avoid = from.avoid;
    to.service_type = from.service_type;
    to.delay = from.delay;
    to.volume_offset = from.volume_offset;
    to.alert_tone = from.alert_tone;
    to.alert_level = from.alert_level;
    to.alert_light = from.alert_light;
    to.alert_pattern = from.alert_pattern;
    to.number_tag = from.number_tag;
    to.priority = from.priority;
}

}  // namespace

QString department_line_text(const QStringList& values) {
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) line += u',';
        line += to_field_text(values[i]);
    }
    return line;
}

ChannelFields channel_fields(ChannelRow& r) {
    // Every pointer starts null and place 0 stays null. The loops over this table dereference each
    // place from 1 up, so a new field below kCount needs its line here. The pointers last only as
    // long as r.
    ChannelFields f{};
    f[ch::kFrequency] = &r.frequency;
    f[ch::kAlphaTag] = &r.alpha_tag;
    f[ch::kAvoid] = &r.avoid;
    f[ch::kMode] = &r.mode;
    f[ch::kSqMode] = &r.sq_mode;
    f[ch::kSqCode] = &r.sq_code.text;
    f[ch::kServiceType] = &r.service_type;
    f[ch::kAttenuator] = &r.attenuator;
    f[ch::kDelay] = &r.delay;
    f[ch::kVolumeOffset] = &r.volume_offset;
    f[ch::kAlertTone] = &r.alert_tone;
    f[ch::kAlertLevel] = &r.alert_level;
    f[ch::kAlertLight] = &r.alert_light;
    f[ch::kAlertPattern] = &r.alert_pattern;
    f[ch::kNumberTag] = &r.number_tag;
    f[ch::kPriority] = &r.priority;
    return f;
}

TalkgroupFields talkgroup_fields(TalkgroupRow& r) {
    TalkgroupFields f{};
    f[tg::kTalkgroup] = &r.talkgroup;
    f[tg::kAlphaTag] = &r.alpha_tag;
    f[tg::kAvoid] = &r.avoid;
    f[tg::kAudioType] = &r.audio_type;
    f[tg::kServiceType] = &r.service_type;
    f[tg::kDelay] = &r.delay;
    f[tg::kVolumeOffset] = &r.volume_offset;
    f[tg::kAlertTone] = &r.alert_tone;
    f[tg::kAlertLevel] = &r.alert_level;
    f[tg::kAlertLight] = &r.alert_light;
    f[tg::kAlertPattern] = &r.alert_pattern;
    f[tg::kNumberTag] = &r.number_tag;
    f[tg::kPriority] = &r.priority;
    f[tg::kDmrSlot] = &r.dmr_slot;
    return f;
}

ChannelRow channel_row_of_line(const QString& line) {
    const QStringList f = record_values(line);
    ChannelRow r;
    r.number = int(val_int(f.value(ch::kNumber)));
    const ChannelFields places = channel_fields(r);
    // value(i) gives an empty string past the end of the list, so a short line simply leaves its
    // later fields empty.
    for (int i = 1; i < ch::kCount; ++i) *places[size_t(i)] = f.value(i);
    r.sq_code.kind =
        r.sq_code.text.isEmpty() ? SquelchKind::None : squelch_kind_of_token(f.value(ch::kSqKind));
    return r;
}

TalkgroupRow talkgroup_row_of_line(const QString& line) {
    const QStringList f = record_values(line);
    TalkgroupRow r;
    r.number = int(val_int(f.value(tg::kNumber)));
    const TalkgroupFields places = talkgroup_fields(r);
    for (int i = 1; i < tg::kCount; ++i) *places[size_t(i)] = f.value(i);
    return r;
}

QStringList channel_line_values(const ChannelRow& r) {
    QStringList f = line_values(r, channel_fields, ch::kLineCount);
    // Only a row with a code names its kind, which matches the reader: it ignores a kind that
    // stands without a code.
    if (!r.sq_code.text.isEmpty()) f[ch::kSqKind] = squelch_kind_token(r.sq_code.kind);
    return f;
}

QStringList talkgroup_line_values(const TalkgroupRow& r) {
    return line_values(r, talkgroup_fields, tg::kCount);
}

QString channel_line(const ChannelRow& r) {
    return trimmed_line(channel_line_values(r));
}

QString talkgroup_line(const TalkgroupRow& r) {
    return trimmed_line(talkgroup_line_values(r));
}

TalkgroupRow row_of_other_kind(const ChannelRow& channel) {
    TalkgroupRow row;
    copy_shared_fields(channel, row);
    // Set by hand because the two kinds name this field differently; mode, squelch and attenuator
    // have no place in a talkgroup and are lost.
    row.talkgroup = channel.frequency;
    return row;
}

ChannelRow row_of_other_kind(const TalkgroupRow& talkgroup) {
    ChannelRow row;
    copy_shared_fields(talkgroup, row);
    row.frequency = talkgroup.talkgroup;
    return row;
}
