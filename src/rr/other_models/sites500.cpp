// The control channels of the 500 group's trunk systems: counted once per import, then put
// into slots 1 to 32 of each copy of the system.

#include "platform/numbers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

namespace {

// Moves site_freq_count on to the next slot of the system that holds no frequency; true when
// it is still one of the 32 slots.
bool next_free_slot(ImportContext& c, int system) {
    int& k = c.t.site_freq_count;
    ++k;
    while (k < TrunkFreqList::kSlots + 1 && val(c.t.trunk_freq_list.slot(system, k)) != 0) ++k;
    return k <= TrunkFreqList::kSlots;
}

bool holds_frequency(ImportContext& c, int system, const QString& f) {
    if (no_frequency(f)) return false;
    for (int slot = 1; slot <= TrunkFreqList::kSlots; ++slot)
        if (site_freq_text(c.t.trunk_freq_list.slot(system, slot)) == f) return true;
    return false;
}

// EDACS and LTR systems number their channels: a row goes to the slot of its LCN.
void store_by_lcn(ImportContext& c, int system, int row, const QString& f) {
    const int lcn = int(val_int(c.s.ListView2.text(row, lv2::kLcn)));
    c.t.trunk_freq_list.set_slot(system, lcn, f);
}

}  // namespace

void count_cc_500(ImportContext& c) {
    const DataList& l = c.s.ListView2;
    TextTable<1>& collected = c.t.collected_cc_freqs;
    collected.clear();
    int& count = c.t.checked_cc_count;
    count = 0;
    const int last = collected.upper()[0];
    for (int r = 0; r < l.count(); ++r) {
        const QString use = l.text(r, lv2::kUse);
        if (!l.row(r).checked || (use != u"d" && use != u"a")) continue;
        const QString f = site_freq_text(l.text(r, lv2::kFreq));
        bool duplicate = false;
        for (int e = 0; e <= last && !duplicate; ++e)
            duplicate = !no_frequency(f) && site_freq_text(collected.at({e})) == f;
        if (duplicate) continue;
        // Past the last entry a frequency is counted and not kept.
        if (count <= last) collected.set({count}, f);
        ++count;
    }
}

void create_site500(ImportContext& c, int&, int, const QString&) {
    const int n = c.t.trunk_system_number;
    if (n < 1) return;
    const DataList& l = c.s.ListView2;
    if (!edacs_or_ltr(c.s)) {
        // Each copy takes its own block of 32 once; further sites of the copy leave it.
        if (c.t.filled_copy == c.t.copy_number) return;
        c.t.filled_copy = c.t.copy_number;
        for (int slot = 1; slot <= TrunkFreqList::kSlots; ++slot) {
            const int entry = c.t.copy_number * TrunkFreqList::kSlots + slot - 1;
            c.t.site_freq_count = entry;
            const TextTable<1>& collected = c.t.collected_cc_freqs;
            const QString f = collected.inside({entry}) ? collected.at({entry}) : QString();
            if (!f.isEmpty() && !no_frequency(f)) c.t.trunk_freq_list.set_slot(n, slot, f);
        }
        return;
    }
    for (int r = 0; r < l.count(); ++r) {
        if (!l.row(r).checked) continue;
        const QString f = site_freq_text(l.text(r, lv2::kFreq));
        if (c.t.site_freq_count >= TrunkFreqList::kSlots) continue;
        if (next_free_slot(c, n)) store_by_lcn(c, n, r, f);
    }
}

void create_site500_backup(ImportContext& c, int&, int, const QString&) {
    const int n = c.t.trunk_system_number;
    if (n < 1) return;
    const ImportSelection& s = c.s;
    const DataList& l = s.ListView2;
    const bool lcn_numbered = edacs_or_ltr(s);
    const bool by_options =
        !lcn_numbered && (s.check8[0] || (s.check8[1] && checked_control_channels(s) > 0));
    for (int r = 0; r < l.count(); ++r) {
        if (!l.row(r).checked || c.t.site_freq_count >= TrunkFreqList::kSlots) continue;
        const QString f = site_freq_text(l.text(r, lv2::kFreq));
        if (!by_options) {
            if (!next_free_slot(c, n)) continue;
            if (lcn_numbered)
                store_by_lcn(c, n, r, f);
            else
                c.t.trunk_freq_list.set_slot(n, c.t.site_freq_count, f);
            continue;
        }
        const QString use = l.text(r, lv2::kUse);
        const bool qualifies =
            s.check8[3] || (use == u"d" && s.check8[0]) || (use == u"a" && s.check8[1]);
        if (!qualifies || holds_frequency(c, n, f)) continue;
        if (next_free_slot(c, n)) c.t.trunk_freq_list.set_slot(n, c.t.site_freq_count, f);
    }
}
