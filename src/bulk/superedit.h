#pragma once
// The bulk channel editor's logic: which systems its chooser offers, which channels its list
// shows for a choice, and the apply of the enabled settings to the ticked channels.

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class NodeTree;
struct ListSettings;
struct StoreState;

// One setting row: check box check1(k) and list cmb_s(k).
struct SuperSettingRow {
    int k;
    const char* caption;  // the conventional caption ("AudioType:" for talkgroups on row 4)
    const char* list;     // the option list it is filled from; "" for row 4's "On"/"Off"
    int select;           // the entry selected after filling, counted from 0
    int conv_field;       // the field a conventional channel line gets (channel_field)
    int tg_field;         // the field a talkgroup line gets (talkgroup_field); -1: not for them
};
// The rows in the order the apply writes them.
extern const std::array<SuperSettingRow, 10> kSuperSettingRows;

struct ChooserEntry {
    QString text;
    int data = 0;
};
// Item data of "   < All Systems >".
constexpr int kAllSystems = 9999;
// The chooser's entries in its sorted order: "   < All Systems >" and the systems of the
// store that suit the kind.
std::vector<ChooserEntry> system_chooser_entries(const NodeTree& tv_data, bool talkgroups);

struct ListRow {
    QString key;
    QStringList texts;
};
// The channel list for the chooser's item data d over the kind's index; nullopt when d names
// a system the store no longer holds (the list keeps its contents then). st gives the
// systems' tree and the system and department names the rows show.
std::optional<std::vector<ListRow>> channel_list_rows(const StoreState& st, const NodeTree& index,
                                                      int d);

// What the apply says of count ticked channels (talkgroups) that no department file holds any
// more: they took none of the values.
QString channels_not_changed_text(int count, bool talkgroups);

// The apply: the data counts as changed (p's unsaved flag) first; with nothing ticked or no
// row of the kind enabled the user is told and nothing is written. enabled maps row k to the
// value to write. Every ticked channel gets every enabled field by its name, whatever its
// line's length, all department files of p's temporary folder or none, and each changed
// system is marked changed in p; the ticked channels whose lines are gone are told in one
// message (channels_not_changed_text). Gives how many ticked channels keep a squelch code of
// another kind than their SQ Mode, as written: a mode set leaves each code of its kind.
int bulk_apply(bool talkgroups, const std::vector<QString>& ticked_keys,
               const std::map<int, QString>& enabled, ListSettings& p);
