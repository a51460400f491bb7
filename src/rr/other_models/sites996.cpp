// A site of a 996 system: its node under the system's "sites" branch, its row of the site
// tables and its picked frequencies handed to the site data, when the site data gives it a
// place.

#include "core/value_text.h"
#include "platform/numbers.h"
#include "rr/builder/builders.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"
#include "store/store_state.h"

namespace {

// Element i of a site-data result, nullopt when the result has none.
std::optional<QString> element(const std::function<std::vector<QString>()>& routine, int i) {
    if (!routine) return std::nullopt;
    const std::vector<QString> result = routine();
    if (i < 0 || i >= int(result.size())) return std::nullopt;
    return result[size_t(i)];
}

}  // namespace

void create_site330(ImportContext& c, int& sys, int row, const QString& name) {
    const ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    const SiteDataSource& data = t.site_data;
    const QString before = element(data.return_empty1, sys).value_or(QString());
    const int site = int(val_int(element(data.return_empty2, sys).value_or(QString())));
    if (site == 0) return;
    NodeTree* tree = c.w.tree(EditorMember::TreeView1);
    const QString n = QString::number(sys);
    const QString branch = QStringLiteral("sitetree") + n + u'-';
    if (tree && val(element(data.return_empty3, sys).value_or(QString())) == 0) {
        // Beside the given node, among its siblings (the tree adds children last only).
        const TreeNode* beside = before.isEmpty() ? nullptr : tree->find(before);
        if (before.isEmpty())
            tree->add(QStringLiteral("SYSTEM") + n, branch, QStringLiteral("sites"), 1, 2);
        else if (beside)
            tree->add(beside->parent ? beside->parent->key : QString(), branch,
                      QStringLiteral("sites"), 1, 2);
    }
    if (tree)
        tree->add(branch,
                  QStringLiteral("sites-") + n + QStringLiteral("-  ") + QString::number(site),
                  name, 23, 23);
    TextTable<3>& st = t.legacy_site_table;
    st.set({1, site, sys}, name.left(16));
    st.set({0, site, sys}, QStringLiteral("1"));
    if (s.Check2) st.set({7, site, sys}, QStringLiteral("1"));
    st.set({9, site, sys}, QStringLiteral("8"));
    // The older models' site table keeps the system's type code as its text.
    const std::optional<int> code = c.to.store.system_table.row(sys).type_code;
    st.set({10, site, sys}, code ? QString::number(*code) : QString());
    st.set({15, site, sys}, QStringLiteral("0"));
    if (s.Combo7 > 0) st.set({2, site, sys}, QString::number(s.Combo7));
    QStringList plan{QStringLiteral("MBP")};
    for (int r = 0; r < 3; ++r)
        plan << s.Label21[size_t(r)] << s.Label23[size_t(r)] << s.Label22[size_t(r)];
    t.legacy_bandplan_line_table.set({1, site, sys}, plan.join(u','));
    const char* fixed[] = {"851.025",  "854.000",  "25.0", "440",
                           "851.0125", "868.9875", "25.0", "0"};
    for (int f = 1; f <= 8; ++f)
        t.legacy_bandplan_table.set({f, site, sys}, QString::fromLatin1(fixed[f - 1]));
    const bool primary = s.check8[0], alternate = s.check8[1], all = s.check8[3];
    const bool lcn_numbered = edacs_or_ltr(s);
    bool by_options = (checked_control_channels(s) > 0 && all) || primary || alternate;
    if (lcn_numbered) by_options = false;
    int& count = t.site_freq_count;
    count = 0;
    auto hand_over = [&](const QString& digits) {
        if (data.return_empty4) data.return_empty4(sys, site, count, digits);
    };
    const DataList& l = s.ListView2;
    for (int r = 0; r < l.count(); ++r) {
        // The site's own rows, found by its place as every site builder finds them.
        if (!l.row(r).checked || site_position(l, r) != row - 1) continue;
        const QString f = site_freq_text(l.text(r, lv2::kFreq));
        if (val(f) > 935 && st.at({10, site, sys}) == u"3")
            st.set({10, site, sys}, QStringLiteral("5"));
        if (no_frequency(f) || count >= TrunkFreqList::kEntries) continue;
        const QString digits = QString(f).remove(u'.');
        if (!by_options) {
            if (++count < TrunkFreqList::kEntries)
                hand_over(digits + (lcn_numbered
                                        ? three_digits(l.text(r, lv2::kLcn)) + QStringLiteral("000")
                                        : QStringLiteral("00000")));
            continue;
        }
        const QString use = l.text(r, lv2::kUse);
        const bool picked = !all && ((use == u"d" && primary) || (use == u"a" && alternate));
        if (picked || (!primary && !alternate) || all) {
            ++count;
            hand_over(digits + QStringLiteral("00000"));
        }
    }
}
