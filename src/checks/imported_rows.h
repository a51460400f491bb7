#pragma once
// The channels and talkgroups an import makes, as the lines of their department files. An
// imported row is a new row: every field the list file's writer fills when it is empty holds
// what the writer writes there, so the grid shows each cell as a save writes it, and every
// line of the store has every field, whatever the source held.

#include <QString>

#include "store/channel_rows.h"

struct ListSettings;

// The row with each empty field filled as a new row's (show_new_row_defaults), the default
// service type p's; a row without its frequency (talkgroup) too, which a save leaves out, so
// that no line of an import lacks a field. A channel without a squelch mode or code reads
// "All", as the list reads back the empty squelch it is written as.
ChannelRow with_new_row_defaults(ChannelRow row, const ListSettings& p);
TalkgroupRow with_new_row_defaults(TalkgroupRow row, const ListSettings& p);

// The department line of an imported row: the row with the new row's defaults, as a line.
QString imported_line(const ChannelRow& row, const ListSettings& p);
QString imported_line(const TalkgroupRow& row, const ListSettings& p);
