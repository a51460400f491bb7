/*
 * Turns a list name, a prefix kind and an item prefix into combo box rows: prefix items first,
 * then the rows of the catalogue entry found by name, produced according to its source.
 */
#include "vocabulary/option_lists.h"

namespace {

QList<OptionItem> list_items(const OptionList& list, int prefix_kind, const QString& item_prefix) {
    switch (list.source) {
        case OptionSource::Fixed:
            return list.items;
        case OptionSource::PrefixedNumbers:
            return option_labels(item_prefix, list.first, list.last);
        case OptionSource::ScanLists:
            // Kind 3 also brings "None" and "Search" from option_prefix_items, so the full fill is
            // those two, "Not scanned", the 20 numbers and two named lists: 25 rows.
            if (prefix_kind != 3) return list.items;
            return option_texts({"Not scanned"}) + list.items +
                   option_texts({"21: Favorite", "22: Skywarn"});
    }
    return {};
}

}  // namespace

// Kind 0 passes none of the tests and gives an empty list.
QStringList option_prefix_items(int prefix_kind) {
    QStringList out;
    if (prefix_kind & 1) out << QStringLiteral("None");
    if (prefix_kind == 2) out << QString();
    if (prefix_kind == 3) out << QStringLiteral("Search");
    if (prefix_kind == 4) out << QStringLiteral("Off");
    if (prefix_kind == 6) out << QStringLiteral("0");
    if (prefix_kind == 8) out << QStringLiteral("Auto");
    return out;
}

QList<OptionItem> option_list_items(const QString& list_name, int prefix_kind,
                                    const QString& item_prefix) {
    QList<OptionItem> items;
    for (const QString& text : option_prefix_items(prefix_kind)) items.append({text});
    if (const OptionList* list = find_option_list(list_name))
        items += list_items(*list, prefix_kind, item_prefix);
    return items;
}
