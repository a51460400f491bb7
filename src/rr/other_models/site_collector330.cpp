// The trunk frequencies of a 230 or 330 system: the checked site frequencies of every site,
// chosen by the control-channel options, into the system's part of trunk_freq_list.

#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

void create_site330s(ImportContext& c, int& sys) {
    const ImportSelection& s = c.s;
    TrunkFreqList& list = c.t.trunk_freq_list;
    int& count = c.t.site_freq_count;
    const bool primary = s.check8[0], alternate = s.check8[1], all = s.check8[3];
    const QString type = upper_type(s);
    const bool lcn_numbered = edacs_or_ltr(s);
    // The first way takes every checked frequency; the second picks by the options.
    bool by_options = (checked_control_channels(s) > 0 && all) || primary || alternate;
    if (lcn_numbered || type == u"NXDN") by_options = false;
    count = 0;
    for (int r = 0; r < s.ListView2.count(); ++r) {
        if (!s.ListView2.row(r).checked) continue;
        const QString f = site_freq_text(s.ListView2.text(r, lv2::kFreq));
        if (no_frequency(f) || count >= TrunkFreqList::kEntries) continue;
        if (!by_options) {
            // The hundredth is counted and not stored.
            if (++count < TrunkFreqList::kEntries) {
                list.set(TrunkFreqList::kFrequency, count, sys, f);
                list.set(TrunkFreqList::kLcn, count, sys,
                         lcn_numbered ? three_digits(s.ListView2.text(r, lv2::kLcn)) : QString());
            }
            continue;
        }
        const QString use = s.ListView2.text(r, lv2::kUse);
        const bool picked = !all && ((use == u"d" && primary) || (use == u"a" && alternate));
        if (picked || (!primary && !alternate) || all)
            list.set(TrunkFreqList::kFrequency, ++count, sys, f);
    }
}
