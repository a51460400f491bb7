// The conventional frequencies of model code 83: up to 20 checked ones, each with a short
// name, into the chosen bank's channels from channel 1.

#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"

namespace {

constexpr int kChannels = 20, kNameLength = 16;

}  // namespace

void maak_detemp83(ImportContext& c) {
    ImportSelection& s = c.s;
    const DataList& list = s.ListView3;
    s.Text1 = s.Text1.left(kNameLength);
    // Every import fills the bank from channel 1 again; channels past the new count keep what
    // they held.
    int n = 0;
    for (int i = 0; i < list.count() && n < kChannels; ++i) {
        if (!list.row(i).checked) continue;
        ++n;
        QString name = list.text(i, lv3::kDescription);
        const bool keep = name.size() <= kNameLength && s.Check6;
        if (!keep && name.size() > kNameLength && s.Check3) name.remove(u' ');
        name = filter_sp(name.left(kNameLength));
        c.t.set_channel(2, n, s.Combo7, name);
        c.t.set_channel(1, n, s.Combo7, list.text(i, lv3::kFrequency));
    }
    c.w.set_value(EditorMember::Timer1, 0, 1);
    // No bank is chosen afterwards, so the next import asks for one again.
    s.Combo7 = -1;
}
