#include "transfer_ui/csv_export_report.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/csv_fields.h"
#include "listfiles/kept_records.h"
#include "listfiles/system_types.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"

namespace {

// A field of a record, its name in the report, and the texts by which it holds no more than
// a new record of its kind, in the store's spelling ("|" between them; an empty field holds
// nothing either). A record number of the database ("CGroupId=0") holds nothing while it is 0.
// A conventional system's record has no trunked system's fields, whatever its line holds there.
struct NamedField {
    int field;
    const char* name;
    const char* plain;
    bool trunked_only = false;  // a field of a trunked system's record alone
};

constexpr const char* kQuickKeyPlain = "None|Off|.";

constexpr NamedField kSystemFields[] = {
    {system_field::kName, "name", ""},
    {system_field::kFamily, "type", "Conventional"},
    {system_field::kAvoid, "avoid", "Off|0"},
    {system_field::kQuickKey, "quick key", kQuickKeyPlain},
    {system_field::kNumberTag, "number tag", "None|Off"},
    {system_field::kHoldTime, "hold time", "0"},
    {system_field::kIdSearch, "ID search", "Off|0", true},
    {system_field::kAlertTone, "alert tone", "Off", true},
    {system_field::kAlertLevel, "alert level", "Auto", true},
    {system_field::kStatusBit, "status bit", "Ignore|0", true},
    {system_field::kNac, "NAC", "Srch|Search", true},
    {system_field::kPriorityScan, "priority scan", "Off|0", true},
    {system_field::kEndCode, "end code", "Analog", true},
    {system_field::kAnalogAgc, "analog AGC", "Off|0"},
    {system_field::kDigitalAgc, "digital AGC", "Off|0"},
    {system_field::kP25Waiting, "P25 waiting", "400"},
    {system_field::kP25Mode, "P25 threshold mode", "Auto"},
    {system_field::kP25Level, "P25 threshold level", "8"},
    {system_field::kId, "system ID", ""},
    {system_field::kParent, "parent ID", ""},
    {system_field::kLastChanged, "last changed", ""},
};

// A department's name is a column of a whole system's file; the file of one department has
// none.
constexpr NamedField kGroupFields[] = {
    {group_field::kName, "name", ""},
    {group_field::kAvoid, "avoid", "Off"},
    {group_field::kLatitude, "latitude", "0.000000|00.000000|-00.000000"},
    {group_field::kLongitude, "longitude", "0.000000|00.000000|-00.000000"},
    {group_field::kRange, "range", "0.0|0"},
    {group_field::kLocationType, "location type", "Circle"},
    {group_field::kQuickKey, "quick key", kQuickKeyPlain},
    {group_field::kFilter, "filter", "Global"},
    {group_field::kGroupId, "department ID", ""},
    {group_field::kAgencyId, "agency ID", ""},
};

bool holds_something(const QString& text, const NamedField& f) {
    if (text.isEmpty() || text.endsWith(QStringLiteral("=0"))) return false;
    return !QString::fromLatin1(f.plain).split(u'|').contains(text);
}

// The records of one kind the file leaves out.
struct Left {
    int count = 0;
    std::vector<QString> records;  // of the kinds whose fields are named
};

QString counted(int n, const char* one, const char* many) {
    return QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many);
}

// The names of fields that hold something in any of records, in the table's order.
QStringList held_fields(const std::vector<QString>& records, const NamedField* begin,
                        const NamedField* end, int skipped) {
    QStringList names;
    for (const NamedField* f = begin; f != end; ++f) {
        if (f->field == skipped) continue;
        for (const QString& r : records)
            if ((!f->trunked_only || !is_conventional_type(csv_field(r, system_field::kType))) &&
                holds_something(csv_field(r, f->field), *f)) {
                names << QLatin1String(f->name);
                break;
            }
    }
    return names;
}

void visit(const TreeNode* node, const std::function<void(const TreeNode&)>& each) {
    each(*node);
    for (const TreeNode* c : node->children) visit(c, each);
}

// Whether a kept record anchored at anchor lies within the department of group_key.
bool in_department(QStringView anchor, const QString& group_key) {
    return anchor == group_key ||
           (anchor.startsWith(group_key) && anchor.sliced(group_key.size()).startsWith(u'#'));
}

// The kind of record a kept tail belongs to, by its anchor's key: one word and its plural.
std::pair<const char*, const char*> tail_kind(QStringView anchor, bool conventional) {
    if (anchor.startsWith(u"GRP-"))
        return anchor.contains(u'#') ? (conventional ? std::pair{"channel", "channels"}
                                                     : std::pair{"talkgroup", "talkgroups"})
                                     : std::pair{"department", "departments"};
    if (anchor.startsWith(u"SYS-")) return {"system", "systems"};
    if (anchor.startsWith(u"SIT-")) return {"site", "sites"};
    if (anchor.startsWith(u"TFQ-")) return {"site frequency", "site frequencies"};
    if (anchor.startsWith(u"MCP-")) return {"band plan", "band plans"};
    if (anchor.startsWith(u"UDD-")) return {"unit ID", "unit IDs"};
    if (anchor.startsWith(u"FMP-")) return {"fleet map", "fleet maps"};
    return {"record", "records"};
}

// What a file leaves out, gathered from a system's nodes.
struct LeftOut {
    Left systems, groups, sites, site_freqs, plans, unit_ids, fleet_maps, settings;
    bool names_left = false;      // a department whose name the file does not hold
    std::map<QString, int> kept;  // by tag
    QStringList kept_order;
    std::map<QString, int> tails;  // by kind's word
    std::vector<std::pair<const char*, const char*>> tail_order;

    // A node of the system. only: the key of the one department the file holds, "" for all
    // of them; named: the departments whose names it holds.
    void add(const TreeNode& n, const QString& only, bool conventional, const QStringList& named);
    QStringList lines() const;
};

void LeftOut::add(const TreeNode& n, const QString& only, bool conventional,
                  const QStringList& named) {
    const QString& key = n.key;
    if (is_kept_key(key)) {
        const std::optional<KeptView> k = parse_kept(n.text);
        if (!k || (!only.isEmpty() && !in_department(k->anchor, only))) return;
        if (k->kind == KeptRecord::Kind::Tail) {
            const auto kind = tail_kind(k->anchor, conventional);
            if (tails[QLatin1String(kind.first)]++ == 0) tail_order.push_back(kind);
            return;
        }
        const QString tag = k->tokens.left(k->tokens.indexOf(u',')).toString();
        if (kept[tag]++ == 0) kept_order << tag;
        return;
    }
    if (key.startsWith(u"GRP-")) {
        if (only.isEmpty() || key == only) {
            ++groups.count;
            groups.records.push_back(n.text);
            names_left = names_left || !named.contains(key);
        }
        return;
    }
    if (!only.isEmpty()) return;
    Left* left = key.startsWith(u"SYS-")                              ? &systems
                 : key.startsWith(u"SIT-")                            ? &sites
                 : key.startsWith(u"TFQ-")                            ? &site_freqs
                 : key.startsWith(u"MCP-")                            ? &plans
                 : key.startsWith(u"UDD-")                            ? &unit_ids
                 : key.startsWith(u"FMP-")                            ? &fleet_maps
                 : key.startsWith(u"TRN-") || key.startsWith(u"QGL-") ? &settings
                                                                      : nullptr;
    if (!left) return;
    ++left->count;
    left->records.push_back(n.text);
}

QStringList LeftOut::lines() const {
    QStringList out;
    const auto name_fields = [&](const Left& l, const char* one, const char* many,
                                 const NamedField* begin, const NamedField* end, int skipped) {
        if (l.count == 0) return;
        const QStringList fields = held_fields(l.records, begin, end, skipped);
        out << counted(l.count, one, many) +
                   (fields.isEmpty() ? QString() : QStringLiteral(": ") + fields.join(u", "));
    };
    name_fields(systems, "system", "systems", std::begin(kSystemFields), std::end(kSystemFields),
                -1);
    name_fields(groups, "department", "departments", std::begin(kGroupFields),
                std::end(kGroupFields), names_left ? -1 : int(group_field::kName));
    const std::pair<const Left*, std::pair<const char*, const char*>> counts[] = {
        {&sites, {"site", "sites"}},
        {&site_freqs, {"site frequency", "site frequencies"}},
        {&plans, {"band plan", "band plans"}},
        {&unit_ids, {"unit ID", "unit IDs"}},
        {&fleet_maps, {"fleet map", "fleet maps"}},
        {&settings,
         {"record of trunk or quick key settings", "records of trunk or quick key settings"}},
    };
    for (const auto& [left, words] : counts)
        if (left->count > 0) out << counted(left->count, words.first, words.second);
    int kept_count = 0;
    for (const auto& [tag, n] : kept) kept_count += n;
    if (kept_count > 0)
        out << counted(kept_count, "record kept as read", "records kept as read") +
                   QStringLiteral(": ") + kept_order.join(u", ");
    QStringList tail_counts;
    for (const auto& kind : tail_order)
        tail_counts << counted(tails.at(QLatin1String(kind.first)), kind.first, kind.second);
    if (!tail_counts.isEmpty())
        out << QStringLiteral("the fields past those the program knows of: ") +
                   tail_counts.join(QStringLiteral(", "));
    return out;
}

}  // namespace

QStringList csv_export_omissions(const StoreState& store, int system, int department,
                                 const QStringList& named) {
    const TreeNode* root = store.tv_data.find(sys_key(system));
    if (!root) return {};
    const bool conventional = is_conventional_type(csv_field(root->text, system_field::kType));
    const QString only = department >= 0 ? group_key(system, department) : QString();
    LeftOut left;
    visit(root, [&](const TreeNode& n) { left.add(n, only, conventional, named); });
    return left.lines();
}

QStringList fav_data_omissions(const ListTables& lists) {
    constexpr int kFirstList = 1;
    constexpr int kLastList = 99;
    int count = 0;
    bool monitor = false, location = false, startup = false, quick = false;
    for (int i = kFirstList; i <= kLastList; ++i) {
        const FavListEntry& e = lists.fav(i);
        if (!e.in_use) continue;
        ++count;
        monitor = monitor || e.monitor.value_or(false);
        location = location || e.location.value_or(false);
        // A new list's start-up keys are off and its quick keys on.
        for (int k = 0; k < StartupKeys::kCount; ++k) startup = startup || e.startup_keys.on(k);
        for (int k = 0; k < QuickKeyFlags::kCount; ++k) quick = quick || !e.quick_keys.on(k);
    }
    QStringList held;
    const std::pair<bool, const char*> fields[] = {{monitor, "monitor"},
                                                   {location, "GPS location control"},
                                                   {startup, "start-up keys"},
                                                   {quick, "quick keys"}};
    for (const auto& [set, name] : fields)
        if (set) held << QLatin1String(name);
    if (held.isEmpty()) return {};
    return {counted(count, "favorites list", "favorites lists") + QStringLiteral(": ") +
            held.join(QStringLiteral(", "))};
}

QString csv_export_report(const QStringList& omissions) {
    if (omissions.isEmpty()) return {};
    return QStringLiteral("Not written to the CSV file:\n") + omissions.join(u'\n');
}
