#pragma once
// The duplicate searches over the channel index: channels of the current system, or of all
// systems, that share a frequency or a talkgroup. Each search gives the rows of the
// enhanced find window's result list, in the order they are shown.

#include <QString>
#include <functional>
#include <vector>

#include "store/channel_index_count.h"

class NodeTree;
struct ListSettings;
struct StoreState;

struct DupRow {
    QString number;  // "#": the rows before it (current system), "" (all systems)
    QString data;    // "ORG:460.025" / "DUP:460.025", or "0460.0250" / "DUP: 0460.0250"
    QString subtone;
    QString tag;
    QString system;
    QString department;
    QString channel;  // always empty
    QString key;      // the channel's index key, also the row's key

    // The texts of the list's columns, "#" first and "Key:" last.
    std::vector<QString> texts() const;
};

// Called every 1 000 channels of the current-system search with its progress (0 to 100);
// false stops the search, which then gives no rows.
using DupSearchStep = std::function<bool(int percent)>;

// The searches take the system and department names of their rows from st's tables.
//
// Duplicates among the channels of one system: frequencies compared by their number,
// talkgroups by their trimmed text. Sets in the order of their first channel.
std::vector<DupRow> find_dup_channels(const NodeTree& index, const StoreState& st, int system,
                                      bool frequencies, const DupSearchStep& step = {});
// Duplicates across all systems: frequencies compared by their fixed-layout text
// (format_fixed_number with 8 and 5), talkgroups by their trimmed text. Sets in ascending
// order of that text.
std::vector<DupRow> find_dup_channels_tmp(const NodeTree& index, const StoreState& st,
                                          bool frequencies);

// What the result list says of the channels compared: "Compared 1200 talkgroups.", or where
// the index could not hold them all "Compared the first 30001 of 38553 talkgroups.".
QString compared_text(const ChannelIndexCount& count);

// The numbers a result row's key names for deletion: system from characters 5 to 7, the
// department from the digits at character 9 up to the next "-", the channel from characters
// 13 to 16, each the leading digits of its place (0 without any).
struct RowChannel {
    int system = 0;
    int department = 0;
    int channel = 0;
};
RowChannel row_channel(const QString& key);

// "Delete Selected Channels" once confirmed: the data counts as changed (p's unsaved flag),
// then the channel of every key that names one (system above 0, channel above 0) is removed
// from its department file in p's temporary folder, all of them or, when a file cannot be
// written, none; each changed system is marked changed in p. False on that failure (the user
// has been told).
bool delete_row_channels(const std::vector<QString>& keys, ListSettings& p);
