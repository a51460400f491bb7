/*
 * Adds up and clears the refusals of the import's tables, and guards the channel tables, which
 * exist only for some models. Tables count their own refused cells; the three plain counters cover
 * writes that had no such table to count them. Call reset_refused() before an import if
 * refused_cells() is to speak of that import alone.
 */
#include "rr/other_models/other_model_tables.h"

int OtherModelTables::refused_cells() const {
    const LegacyTrunkTable& lt = legacy_trunk_table;
    int n = trunk_freq_list.table.refused() + legacy_system_table.refused() +
            legacy_group_table.refused() + legacy_site_table.refused() +
            legacy_bandplan_line_table.refused() + legacy_bandplan_table.refused() +
            lt.type_codes.refused() + lt.flags.refused() + lt.talkgroups.refused() +
            lt.band_plan.refused() + tg_group_table.refused() + bank_names.refused() +
            collected_cc_freqs.refused() + import_group_table.refused() + absent_channel_writes +
            refused_grid_cells + refused_model_cells;
    // When the channel tables are absent, the writes meant for them are already in the sum as
    // absent_channel_writes.
    if (legacy_channels) n += legacy_channels->table.refused() + legacy_channels->values.refused();
    return n;
}

void OtherModelTables::reset_refused() {
    LegacyTrunkTable& lt = legacy_trunk_table;
    // One loop for each number of dimensions, because a braced list of pointers needs a single
    // type. A table added to the sum in refused_cells() belongs in one of these lists too, or its
    // old refusals would carry over.
    for (auto* t :
         {&trunk_freq_list.table, &legacy_group_table, &legacy_site_table,
          &legacy_bandplan_line_table, &legacy_bandplan_table, &lt.talkgroups, &lt.band_plan})
        t->reset_refused();
    for (auto* t : {&legacy_system_table, &lt.flags, &tg_group_table, &import_group_table})
        t->reset_refused();
    for (auto* t : {&lt.type_codes, &bank_names, &collected_cc_freqs}) t->reset_refused();
    if (legacy_channels) {
        legacy_channels->table.reset_refused();
        legacy_channels->values.reset_refused();
    }
    absent_channel_writes = 0;
    refused_grid_cells = 0;
    refused_model_cells = 0;
}

bool OtherModelTables::set_channel(int field, int channel, int bank, const QString& text) {
    if (!legacy_channels) {
        ++absent_channel_writes;
        return false;
    }
    return legacy_channels->table.set({field, channel, bank}, text);
}

bool OtherModelTables::set_channel_value(int field, int channel, int bank, const QString& text) {
    if (!legacy_channels) {
        ++absent_channel_writes;
        return false;
    }
    return legacy_channels->values.set({field, channel, bank}, text);
}

QString OtherModelTables::channel(int field, int channel, int bank) const {
    if (!legacy_channels || !legacy_channels->table.inside({field, channel, bank})) return {};
    return legacy_channels->table.at({field, channel, bank});
}
