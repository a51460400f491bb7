/*
 * Works out what the browser's nodes say and which order they are shown in. A rebuild asks
 * browser_display for the display once, then uses it for each system's caption and for sorting.
 * The functions only read the records they are given and keep no state apart from constant lookup
 * tables.
 */
#include "browser/browser_display.h"

#include <QHash>
#include <QRegularExpression>

#include "browser/browser_sessions.h"
#include "core/csv_fields.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"
#include "shell/shell_state.h"
#include "store/list_tables.h"

namespace {

constexpr int kTypeField = 1;
constexpr int kNameField = 4;
// Read from a system's own record, while field 17 below is read from a site's record.
constexpr int kSystemQuickKeyField = 13;
constexpr int kSiteQuickKeyField = 17;

}  // namespace

BrowserDisplay browser_display(const QString& mode, int tree_sort) {
    // A quick-key mode wins over the Sort menu's choice for this rebuild alone; nothing is saved.
    if (mode == QStringLiteral("qk") || mode == QStringLiteral("qku"))
        return BrowserDisplay::ByQuickKey;
    switch (tree_sort) {
        case 0:
            return BrowserDisplay::StoreOrder;
        case 2:
            return BrowserDisplay::ByType;
        case 3:
            return BrowserDisplay::ByQuickKey;
        // Item 1 lands here, and so does a number that has no case of its own.
        default:
            return BrowserDisplay::ByName;
    }
}

QString system_type_tag(const QString& type) {
    static const QHash<QString, QString> tags{
        {"Conventional", "[C] "}, {"Motorola", "[M] "},           {"Edacs Narrow/Wide", "[E] "},
        {"LTR", "[L] "},          {"P25 Standard", "[P] "},       {"P25 One Freq Trunk", "[P] "},
        {"P25 X2 TDMA", "[P] "},  {"MotoTRBO", "[D] "},           {"DMR One Frequency", "[D] "},
        {"Nxdn", "[N] "},         {"Nxdn One Frequency", "[N] "},
    };
    // An unknown type gives an empty tag, so its caption is the plain name.
    return tags.value(type);
}

std::optional<int> quick_key_number(const QString& key) {
    // One or two digits with optional spaces around them: " 7 " gives 7, while "100" and "-1" give
    // no number.
    static const QRegularExpression re(QStringLiteral("^\\s*\\d{1,2}\\s*$"));
    if (!re.match(key).hasMatch()) return std::nullopt;
    return static_cast<int>(val_int(key));
}

QString system_quick_key(const TreeNode* system) {
    if (csv_field(system->text, kTypeField) == QStringLiteral("Conventional")) {
        const QString key = csv_field(system->text, kSystemQuickKeyField);
        // The test is whether a number was read, not whether it is nonzero, so key "0" counts. The
        // text is kept as written: "07" stays "07", where the site branch below would give "7".
        return quick_key_number(key) ? key.trimmed() : QString();
    }
    std::optional<int> best;
    for (const TreeNode* c : system->children) {
        if (!c->key.startsWith(QStringLiteral("SIT-"))) continue;
        const auto k = quick_key_number(csv_field(c->text, kSiteQuickKeyField));
        // Sites with the keys "12", "Off" and "3" give 3: "Off" has no number and is passed over,
        // then 3 replaces 12.
        if (k && (!best || *k < *best)) best = k;
    }
    return best ? QString::number(*best) : QString();
}

QString fav_caption(const ListTables& lists, int list) {
    const FavListEntry& e = lists.fav(list);
    return e.file_name + QStringLiteral(" / ") + e.list_name + QStringLiteral(" / QK:") +
           e.quick_key;
}

QString system_caption(const TreeNode* system, BrowserDisplay display) {
    const QString name = csv_field(system->text, kNameField);
    switch (display) {
        case BrowserDisplay::ByType:
            return system_type_tag(csv_field(system->text, kTypeField)) + name;
        case BrowserDisplay::ByQuickKey: {
            const QString key = system_quick_key(system);
            // A system named Metro with key 3 reads "Metro [Q3]".
            return key.isEmpty() ? name : name + QStringLiteral(" [Q") + key + u']';
        }
        default:
            return name;
    }
}
