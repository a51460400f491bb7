#pragma once
// A department file's lines as rows with named fields: a conventional channel (ChannelRow) and
// a talkgroup (TalkgroupRow). Each field is the text its grid column shows, but for the squelch
// code, which carries its kind (the line holds the kind in a field of its own, which no column
// shows). A line and its row convert both ways without loss: the fields a line lacks are empty.

#include <QString>
#include <QStringList>
#include <array>

#include "core/squelch_code.h"
#include "store/record_fields.h"

struct ChannelRow {
    int number = 0;
    QString frequency;  // "" : no channel on this row
    QString alpha_tag;
    QString avoid;
    QString mode;
    QString sq_mode;
    SquelchCode sq_code;
    QString service_type;
    QString attenuator;
    QString delay;
    QString volume_offset;
    QString alert_tone;
    QString alert_level;
    QString alert_light;
    QString alert_pattern;
    QString number_tag;
    QString priority;
    bool operator==(const ChannelRow&) const = default;
};

struct TalkgroupRow {
    int number = 0;
    QString talkgroup;  // "" : no talkgroup on this row
    QString alpha_tag;
    QString avoid;
    QString audio_type;
    QString service_type;
    QString delay;
    QString volume_offset;
    QString alert_tone;
    QString alert_level;
    QString alert_light;
    QString alert_pattern;
    QString number_tag;
    QString priority;
    QString dmr_slot;
    bool operator==(const TalkgroupRow&) const = default;
};

// Where each field of a department line (from 1; 0 is the number, which the row holds as a
// number) lives in a row: the one place that names them, which every conversion of a row to a
// line or a grid row and back goes through. The squelch code's field is its text; its kind
// travels beside it.
using ChannelFields = std::array<QString*, channel_field::kCount>;
using TalkgroupFields = std::array<QString*, talkgroup_field::kCount>;
ChannelFields channel_fields(ChannelRow& row);
TalkgroupFields talkgroup_fields(TalkgroupRow& row);

// A line's fields by name; a code whose line names no kind for it is a code of none.
ChannelRow channel_row_of_line(const QString& line);
TalkgroupRow talkgroup_row_of_line(const QString& line);
// The line of a department line's values: each value one field on one line (its commas held
// as the lines hold them, a line break or TAB it holds gone).
QString department_line_text(const QStringList& values);
// The values of a row's line, every field (a channel's kind field too, empty without a code).
QStringList channel_line_values(const ChannelRow& row);
QStringList talkgroup_line_values(const TalkgroupRow& row);
// The line of a row, each value's commas held as the lines hold them; it ends at its last field
// that holds something.
QString channel_line(const ChannelRow& row);
QString talkgroup_line(const TalkgroupRow& row);

// A row as one of the other kind: the fields both kinds have, by name, and the frequency as the
// talkgroup (or the talkgroup as the frequency); the fields only the other kind has are empty.
TalkgroupRow row_of_other_kind(const ChannelRow& channel);
ChannelRow row_of_other_kind(const TalkgroupRow& talkgroup);
