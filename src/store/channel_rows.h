#pragma once
// A department file's lines as rows with named fields: a conventional channel (ChannelRow) and
// a talkgroup (TalkgroupRow). Each field is the text its grid column shows, but for the squelch
// code, which carries its kind (the line holds the kind in a field of its own, which no column
// shows). A line and its row convert both ways without loss: the fields a line lacks are empty.

#include <QString>

#include "core/squelch_code.h"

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

// A line's fields by name; a code whose line names no kind for it is a code of none.
ChannelRow channel_row_of_line(const QString& line);
TalkgroupRow talkgroup_row_of_line(const QString& line);
// The line of a row, each value's commas held as the lines hold them; it ends at its last field
// that holds something.
QString channel_line(const ChannelRow& row);
QString talkgroup_line(const TalkgroupRow& row);
