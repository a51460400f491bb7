// The groups of an import of conventional frequencies: the distinct group keys of the checked
// rows in list order, each with its number of checked rows.

#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"

namespace {

constexpr int kGroups = 20;

}  // namespace

void build_groupienumbers250(ImportContext& c) {
    const DataList& list = c.s.ListView3;
    TextTable<2>& groups = c.t.import_group_table;
    // Rows past the groups keep what an earlier import left there; only the groups restart.
    for (int r = 0; r <= kGroups; ++r) {
        groups.set({r, 0}, QStringLiteral("0"));
        groups.set({r, 1}, QString());
    }
    int g = 0;
    for (int i = 0; i < list.count(); ++i) {
        if (!list.row(i).checked) continue;
        const QString key = list.text(i, lv3::kSubcatCat);
        bool known = false;
        for (int r = 1; r <= kGroups && !known; ++r) {
            const QString held = groups.at({r, 1});
            known = !held.isEmpty() && held == key;
        }
        // A key beyond the twentieth takes a row of its own each time it is met, and rows past
        // the table's end are refused.
        if (!known) groups.set({++g, 1}, key);
    }
    for (int i = 0; i < list.count(); ++i) {
        if (!list.row(i).checked) continue;
        const QString key = list.text(i, lv3::kSubcatCat);
        for (int r = 1; r <= kGroups; ++r)
            if (groups.at({r, 1}) == key)
                groups.set({r, 0}, QString::number(groups.at({r, 0}).toInt() + 1));
    }
}
