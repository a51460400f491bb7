#pragma once
// The module tables the other models' builders fill, kept from one import to the next as the
// import window kept them (the program's by the import's install), and the source of a site's
// extra data.

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "rr/other_models/text_table.h"

inline constexpr int kMaxSystemNumber = 999;

// The trunk frequencies of each system: (field, entry, system) with field 1 the frequency and
// 3 the LCN, entries 1 to 100.
class TrunkFreqList {
  public:
    static constexpr int kFrequency = 1, kLcn = 3, kEntries = 100;
    bool set(int field, int entry, int system, const QString& text) {
        return table.set({field, entry, system}, text);
    }
    QString at(int field, int entry, int system) const { return table.at({field, entry, system}); }
    // The 500 group's view: the frequency of slot 1 to 32 of a trunk system.
    static constexpr int kSlots = 32;
    bool set_slot(int system, int slot, const QString& frequency) {
        if (slot < 1 || slot > kSlots) {
            table.refuse();
            return false;
        }
        return set(kFrequency, slot, system, frequency);
    }
    QString slot(int system, int slot) const { return at(kFrequency, slot, system); }

    TextTable<3> table{{3, kEntries, kMaxSystemNumber}};
};

// The legacy bank tables of the 250 family.
struct LegacyTrunkTable {
    TextTable<1> type_codes{{100}};
    TextTable<2> flags{{500, 20}};
    TextTable<3> talkgroups{{20, 150, 4}};
    TextTable<3> band_plan{{20, 16, 7}};
};

// The channel tables of a bank model, (field, channel, bank): made by the window that shows
// them with its bank size, and absent otherwise.
struct LegacyChannelTables {
    static constexpr int kFields = 12;
    explicit LegacyChannelTables(int channels, int banks)
        : table({kFields, channels, banks}), values({kFields, channels, banks}) {}
    TextTable<3> table;
    TextTable<3> values;
};

// Where a 996 site finds its place, indexed by system number: the node its system's "sites"
// branch goes in front of, its site number, "0" when that branch is still to be added; and
// what takes each picked frequency. In this system nothing supplies them: every result is
// empty, so the site builder stops before it writes anything.
struct SiteDataSource {
    std::function<std::vector<QString>()> return_empty1;
    std::function<std::vector<QString>()> return_empty2;
    std::function<std::vector<QString>()> return_empty3;
    std::function<void(int system, int site, int number, const QString& frequency)> return_empty4;
};

struct OtherModelTables {
    TrunkFreqList trunk_freq_list;
    // (field, system) and (field, group, system) of the 330 family.
    TextTable<2> legacy_system_table{{25, kMaxSystemNumber}};
    TextTable<3> legacy_group_table{{5, 20, kMaxSystemNumber}};
    // (field, site, system) of the 996 sites.
    TextTable<3> legacy_site_table{{15, kMaxSystemNumber, kMaxSystemNumber}};
    TextTable<3> legacy_bandplan_line_table{{1, kMaxSystemNumber, kMaxSystemNumber}};
    TextTable<3> legacy_bandplan_table{{8, kMaxSystemNumber, kMaxSystemNumber}};
    LegacyTrunkTable legacy_trunk_table;
    std::optional<LegacyChannelTables> legacy_channels;
    // (row 0 to 399, column 0 name, 1 talkgroup count).
    TextTable<2> tg_group_table{{399, 1}};
    // The subcategory name of each department of the last conventional 396 import.
    TextTable<1> conv_group_names{{399}};
    TextTable<1> bank_names{{100}};
    TextTable<1> collected_cc_freqs{{200}};
    // The conventional groups of an import, (row 0 to 99, column): column 0 the number of
    // checked frequencies as text, 1 the group key ("" a free row), 2 unused. Rows 1 to 20
    // are the groups; a group beyond them lands in a row of its own and is never counted.
    TextTable<2> import_group_table{{99, 2}};
    SiteDataSource site_data;

    // Per import: the site frequencies counted so far, the distinct checked control channels
    // of the 500 group and the copy of its system being built.
    int site_freq_count = 0;
    int checked_cc_count = 0;
    int copy_number = 0;
    // The 500 group's trunk system being filled, and the last copy whose slots were filled.
    int trunk_system_number = 0;
    int filled_copy = -1;

    // Every refused cell of every table since the last reset.
    int refused_cells() const;
    void reset_refused();
    // Writes a channel cell when the channel tables exist; false (refused and counted) when
    // not, as a write into a table that was never made.
    bool set_channel(int field, int channel, int bank, const QString& text);
    bool set_channel_value(int field, int channel, int bank, const QString& text);
    // A channel cell, "" when the tables or the cell are not there; a search past the tables
    // reads empty channels, not refusals.
    QString channel(int field, int channel, int bank) const;
    int absent_channel_writes = 0;
    // Cells of editor grids that the grid does not have.
    int refused_grid_cells = 0;
    // Cells of the client's model_table outside its shape.
    int refused_model_cells = 0;
    // The bank grid an import fills, shared with the conventional builders.
    int import_bank = 0;
};
