/*
 * Counts the quick keys of systems and sites, puts keys into record names as prefixes or takes
 * them out, and colours nodes. Both counts run through count_over_systems, which zeroes
 * qkey_usage, so the counters hold the latest count alone, whichever of the two it was;
 * system_table is refreshed on the way. The prefix commands collect their work while walking the
 * tree and write it afterwards through ChangedSystems, whose system numbers go back to the caller.
 * Highlighting changes colours and the selection but no record.
 */
#include "store/quick_keys.h"

#include <QRegularExpression>
#include <set>
#include <vector>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/quick_key_prefix.h"
#include "platform/numbers.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"

namespace {

// The match is exact: "off" passes as a key here and is mirrored into the system's row, but
// count_key then leaves it out because it is no number.
bool no_key(const QString& qk) {
    return qk.isEmpty() || qk == QStringLiteral(".") || qk == QStringLiteral("None") ||
           qk == QStringLiteral("Off");
}

// Only whole numbers 0 to 99 have a counter; anything else is not counted.
void count_key(StoreState& s, const QString& qk) {
    // At most two digits pass, which keeps the index within 0 to 99; "5" and "05" share a counter,
    // "100" has none.
    static const QRegularExpression re(QStringLiteral("^\\s*\\d{1,2}\\s*$"));
    if (!re.match(qk).hasMatch()) return;
    ++s.qkey_usage[val_int(qk)];
}

struct PrefixKind {
    const char* prefix;
    QChar letter;
    int qk_field;
};

// One position serves systems, sites and departments alike, for reading and for writing the name.
constexpr int kNameField = 4;

// Gives nullptr for any other kind of node, which is how both prefix commands pass it over.
const PrefixKind* prefix_kind(const QString& key) {
    static const PrefixKind kinds[] = {{"SYS-", u'S', system_field::kQuickKey},
                                       {"SIT-", u'T', site_field::kQuickKey},
                                       {"GRP-", u'D', group_field::kQuickKey}};
    for (const auto& k : kinds)
        if (key.startsWith(QLatin1String(k.prefix))) return &k;
    return nullptr;
}

// Fits only keys that end in the system number, such as "SYS-012"; the tail of a site key is its
// site number.
int key_tail_system(const QString& key) {
    return static_cast<int>(val_int(key.right(3)));
}

// Counts a system's own quick key and mirrors it into the system's row of system_table ("" for
// none).
void count_own_key(StoreState& s, int system, const QString& record) {
    const QString qk = csv_field(record, system_field::kQuickKey);
    // The row is written for a system without a key too, so that an earlier key does not linger
    // there.
    if (SystemRow* row = s.system_table.edit(system)) row->quick_key = no_key(qk) ? QString() : qk;
    if (!no_key(qk)) count_key(s, qk);
}

// Counting starts afresh; each system's name goes into its row of system_table before count
// looks at the system's node.
template <typename Count>
void count_over_systems(const NodeTree& tree, StoreState& s, Count count) {
    s.qkey_usage.fill(0);
    tree.for_each([&](TreeNode* n) {
        if (!n->key.startsWith(QStringLiteral("SYS-"))) return;
        const int sys = key_tail_system(n->key);
        if (SystemRow* row = s.system_table.edit(sys)) row->name = csv_field(n->text, kNameField);
        count(sys, n);
    });
}

}  // namespace

void count_system_qkeys(const NodeTree& tree, StoreState& s) {
    count_over_systems(tree, s,
                       [&s](int sys, const TreeNode* n) { count_own_key(s, sys, n->text); });
}

void count_site_qkeys(const NodeTree& tree, StoreState& s) {
    count_over_systems(tree, s, [&s](int sys, const TreeNode* n) {
        // A conventional system is counted by the key in its own record. For any other system the
        // keys of its sites count instead, and the quick key in its table row stays as it was.
        if (n->text.startsWith(QStringLiteral("SIN,Conventional"))) {
            count_own_key(s, sys, n->text);
            return;
        }
        for (const TreeNode* c : n->children) {
            if (!c->key.startsWith(QStringLiteral("SIT-"))) continue;
            const QString qk = csv_field(c->text, site_field::kQuickKey);
            if (!no_key(qk)) count_key(s, qk);
        }
    });
}

namespace {

// The systems whose records the prefix commands changed, so that they are marked as any edit
// marks them: a site or department counts for its system.
class ChangedSystems {
  public:
    explicit ChangedSystems(NodeTree& tree) : tree_(tree) {}
    void store_name(const QString& key, const QString& name) {
        const TreeNode* n = tree_.find(key);
        if (!n) return;
        const QString before = n->text;
        set_record_field(tree_, key, name, kNameField);
        // The texts are compared because a name may come out the same once trimmed and stored. The
        // number is read by position: "SIT-012-004" and "GRP-999-012-003" both mark system 12.
        if (n->text != before) systems_.insert(key_system(key));
    }
    QList<int> systems() const { return QList<int>(systems_.begin(), systems_.end()); }

  private:
    NodeTree& tree_;
    // A set lists a system once, however many of its records changed, and in ascending order.
    std::set<int> systems_;
};

}  // namespace

QList<int> add_qkey_prefixes(NodeTree& tree) {
    // Keys and new names are copied out first, so that no record is rewritten while for_each is
    // still walking the tree.
    std::vector<std::pair<QString, QString>> changes;
    tree.for_each([&](TreeNode* n) {
        const PrefixKind* k = prefix_kind(n->key);
        if (!k) return;
        const QString qk = csv_field(n->text, k->qk_field).trimmed();
        // A name without a key keeps whatever prefix it has: this command only puts keys on.
        if (!is_prefix_quick_key(qk)) return;
        const QString name = csv_field(n->text, kNameField);
        const QString prefixed = with_qkey_prefix(name, k->letter, qk, QString());
        if (prefixed != name) changes.emplace_back(n->key, prefixed);
    });
    ChangedSystems changed(tree);
    for (const auto& [key, name] : changes) changed.store_name(key, name);
    return changed.systems();
}

QList<int> remove_qkey_prefixes(NodeTree& tree) {
    std::vector<QString> keys;
    tree.for_each([&](TreeNode* n) {
        // Every node of the three kinds is taken, whether or not its record holds a quick key, so
        // a prefix left behind by a cleared key goes too.
        if (prefix_kind(n->key)) keys.push_back(n->key);
    });
    ChangedSystems changed(tree);
    for (const QString& key : keys) {
        const QString name = csv_field(get_record(key, tree), kNameField);
        // prefix_kind cannot give nullptr here, since only keys it recognised were collected.
        const QString bare = without_qkey_prefix(name, prefix_kind(key)->letter);
        if (bare != name) changed.store_name(key, bare);
    }
    return changed.systems();
}

QColor colour_from_number(long long number) {
    // The lowest byte is red, the next green, the third blue: 255 gives pure red, and 16711680
    // (0xFF0000) pure blue.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

void set_node_colors(NodeTree& tree, const QString& key, const QString& back_colour) {
    TreeNode* n = tree.find(key);
    if (!n) return;
    tree.set_colors(n, Qt::black, colour_from_number(val_int(back_colour, 0, 0xFFFFFF)));
}

void highlight_nodes(NodeTree& tree, const QString& criterion, const ListSettings& p,
                     const StoreState& s) {
    // The criterion may come in any case. One that matches none of the four names paints nothing,
    // though the selection is dropped all the same; colours from an earlier call are not taken
    // off.
    const QString c = criterion.toUpper();
    tree.set_selected(nullptr);
    const QColor green(0, 255, 0);
    auto paint = [&](TreeNode* n) { tree.set_colors(n, Qt::black, green); };
    if (c == QStringLiteral("GROUPS")) {
        tree.for_each([&](TreeNode* n) {
            if (n->key.startsWith(QStringLiteral("GRP-"))) paint(n);
        });
        return;
    }
    if (c != QStringLiteral("SYSTEM") && c != QStringLiteral("CSYSTEM") &&
        c != QStringLiteral("LSYSTEM"))
        return;
    // Systems stand at the top level, or in the browser one level down under their list.
    std::vector<TreeNode*> tops;
    for (TreeNode* r : tree.roots()) {
        tops.push_back(r);
        if (r->key.startsWith(QStringLiteral("FAV-")))
            tops.insert(tops.end(), r->children.begin(), r->children.end());
    }
    for (TreeNode* n : tops) {
        if (!n->key.startsWith(QStringLiteral("SYS-"))) continue;
        const int sys = key_number(n->key, 5, 3);
        // Stays true for SYSTEM, which paints each system found. LSYSTEM reads the record from
        // s.tv_data by key, not the text of the node at hand, so a system the store lacks is no
        // hit.
        bool hit = true;
        // The number is checked before it indexes system_changed; a system beyond the slots counts
        // as unchanged.
        if (c == QStringLiteral("CSYSTEM"))
            hit = sys >= 0 && sys < ListSettings::kSystemSlots && p.system_changed[sys] != 0;
        else if (c == QStringLiteral("LSYSTEM"))
            hit = csv_field(get_record(n->key, s.tv_data), system_field::kAvoid) ==
                  QStringLiteral("1");
        if (hit) paint(n);
    }
}
