/*
 * Sorts the store's records into eleven lists by quick key and writes the keys back after entries
 * have been rearranged. A fill walks the tree and gives each listed entry the number of its list
 * as shown_in; moving an entry leaves shown_in alone, so a write-back finds the moved ones by
 * comparing the two. The editor writes back before it changes the choice or the page, because
 * these decide which field and which number are stored.
 */
#include "quickkeys/quick_key_layout.h"

#include <cmath>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"

namespace {

const QString kSystemPrefix = QStringLiteral("SYS-");
const QString kGroupPrefix = QStringLiteral("GRP-");
const QString kSitePrefix = QStringLiteral("SIT-");

QString three_digits(int n) {
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

bool is_no_key(const QString& value) {
    return value.isEmpty() || value == QStringLiteral(".") ||
           value.compare(QStringLiteral("Off"), Qt::CaseInsensitive) == 0 ||
           value.compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0;
}

// The record field that holds the quick key of the node keyed key in a view.
std::optional<int> quick_key_field(const QString& key, bool systems_view) {
    if (systems_view) return system_field::kQuickKey;
    if (key.startsWith(kGroupPrefix)) return group_field::kQuickKey;
    if (key.startsWith(kSitePrefix)) return site_field::kQuickKey;
    return std::nullopt;
}

}  // namespace

std::optional<int> quick_key_list(const QString& value, int page) {
    if (is_no_key(value)) return quick_key::kNoKeyList;
    LeadingNumberRules rules;
    rules.skip = LeadingNumberRules::Skip::LeadingBlanks;
    rules.exponent = false;
    rules.radix_prefix = false;
    if (!scan_leading_number(value, rules).has_digits()) return quick_key::kNoKeyList;
    const double number = read_leading_number(value, rules);
    // Key 57 gives 7 on page 5, but 17 on page 4 and -3 on page 6, so only page 5 shows it. The
    // floor test rejects 7.5, which would otherwise be cut to 7.
    const double n = number - 10.0 * page;
    if (n < 0 || n >= quick_key::kKeyLists || n != std::floor(n)) return std::nullopt;
    return int(n);
}

QList<QuickKeyChoice> quick_key_choices(const SystemTable& systems) {
    QList<QuickKeyChoice> choices{{QStringLiteral("All Systems QuickKeys"), 0}};
    // Row 0 is skipped because 0 stands for all systems. Unnamed systems get no entry, so an index
    // is not a system number: with only 1 and 3 named, index 2 holds system 3.
    for (int s = 1; s < SystemTable::kRows; ++s) {
        const QString name = systems.row(s).name;
        if (!name.isEmpty()) choices.append({name + QStringLiteral(" Departments/Sites"), s});
    }
    return choices;
}

void QuickKeyLayout::clear_lists() {
    for (auto& list : lists) list.clear();
}

void QuickKeyLayout::place(const QString& key, const QString& text, const QString& value) {
    const std::optional<int> list = quick_key_list(value, current_page);
    // An entry whose key lies on another page enters no list, so a write-back cannot touch its
    // record. Entries without a key appear on every page.
    if (!list) return;
    lists[size_t(*list)].append({key, text.trimmed(), *list});
}

void QuickKeyLayout::show_datas() {
    clear_lists();
    tree_.for_each([&](const TreeNode* n) {
        if (!n->key.startsWith(kSystemPrefix) || !n->text.startsWith(QStringLiteral("SIN,")))
            return;
        const QString kind = n->text.startsWith(QStringLiteral("SIN,Conventional"))
                                 ? QStringLiteral("[C] ")
                                 : QStringLiteral("[T] ");
        place(n->key, kind + csv_field(n->text, system_field::kName),
              csv_field(n->text, system_field::kQuickKey));
    });
}

void QuickKeyLayout::show_datag(int system) {
    clear_lists();
    // For system 7 the prefixes are "GRP-999-007" and "SIT-007"; the padding keeps them from
    // matching the keys of system 70.
    const QString group = kGroupPrefix + QStringLiteral("999-") + three_digits(system);
    const QString site = kSitePrefix + three_digits(system);
    tree_.for_each([&](const TreeNode* n) {
        if (n->key.startsWith(group))
            place(n->key, QStringLiteral("[DEP]") + csv_field(n->text, group_field::kName),
                  csv_field(n->text, group_field::kQuickKey));
        else if (n->key.startsWith(site))
            place(n->key, QStringLiteral("[SITE]") + csv_field(n->text, site_field::kName),
                  csv_field(n->text, site_field::kQuickKey));
    });
}

void QuickKeyLayout::write_back(View view) {
    for (int n = 0; n < quick_key::kLists; ++n) {
        // List 4 on page 3 stores "34"; the list without keys stores "Off" whatever the page.
        const QString value = n == quick_key::kNoKeyList ? QStringLiteral("Off")
                                                         : QString::number(10 * current_page + n);
        for (QuickKeyEntry& e : lists[size_t(n)]) {
            // An entry moved away and back again is skipped too, so a text such as "None" is not
            // rewritten as "Off".
            if (e.shown_in == n) continue;
            const std::optional<int> field = quick_key_field(e.key, view == View::Systems);
            const TreeNode* node = tree_.find(e.key);
            if (!field || !node) continue;
            const QString before = node->text;
            set_record_field(tree_, e.key, value, *field);
            // Lets a second write-back without a refill skip this entry.
            e.shown_in = n;
            if (node->text == before) continue;
            p_.unsaved_changes = 1;
            const int system = key_system(e.key);
            if (system > 0 && system < ListSettings::kSystemSlots)
                p_.system_changed[size_t(system)] = -1;
        }
    }
}

void QuickKeyLayout::process_new_keys() {
    write_back(View::Systems);
}

void QuickKeyLayout::process_new_keysg() {
    write_back(View::DepartmentsAndSites);
}

void QuickKeyLayout::move_entries(int from, int to, const QList<int>& rows) {
    if (from == to || from < 0 || to < 0 || from >= quick_key::kLists || to >= quick_key::kLists)
        return;
    QList<QuickKeyEntry>& source = lists[size_t(from)];
    QList<QuickKeyEntry>& target = lists[size_t(to)];
    // Going backwards keeps the lower row numbers valid during removal: rows 1 and 3 of A B C D
    // leave A C behind and arrive as D B. Their shown_in still names the old list, which marks
    // them as moved.
    for (qsizetype r = source.size() - 1; r >= 0; --r) {
        if (!rows.contains(int(r))) continue;
        target.append(source[r]);
        source.removeAt(r);
    }
}

QuickKeyEditor::QuickKeyEditor(NodeTree& tree, const SystemTable& systems, ListSettings& p)
    : choices(quick_key_choices(systems)), layout(tree, p), p_(p) {
    fill();
}

void QuickKeyEditor::write_back() {
    if (shown_choice == 0)
        layout.process_new_keys();
    else
        layout.process_new_keysg();
}

void QuickKeyEditor::fill() {
    if (shown_choice == 0)
        layout.show_datas();
    else
        layout.show_datag(choices.value(shown_choice).system);
}

void QuickKeyEditor::choose(int index) {
    if (index < 0 || index >= choices.size()) return;
    // Must come first: the old shown_choice picks the record field, and fill empties the lists,
    // losing moves not yet stored.
    write_back();
    shown_choice = index;
    fill();
}

void QuickKeyEditor::choose_page(int page) {
    if (page < 0 || page >= quick_key::kPages) return;
    // Needs the page being left: an entry in list 4 of page 2 must store 24, not 34 after a switch
    // to page 3.
    write_back();
    layout.current_page = page;
    fill();
}

void QuickKeyEditor::ok() {
    write_back();
    p_.unsaved_changes = 1;
}
