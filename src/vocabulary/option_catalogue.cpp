/*
 * Builds option items and finds the named lists. The first lookup indexes the catalogue by name,
 * and the catalogue is itself joined from its two halves on first use; neither changes afterwards,
 * which keeps the returned pointers valid.
 */
#include "vocabulary/option_catalogue.h"

#include <QHash>

OptionList fixed_list(QStringList names, QList<OptionItem> items) {
    OptionList list;
    list.names = std::move(names);
    list.items = std::move(items);
    return list;
}

QList<OptionItem> option_texts(std::initializer_list<const char*> items) {
    QList<OptionItem> out;
    out.reserve(qsizetype(items.size()));
    for (const char* t : items) out.append({QString::fromUtf8(t)});
    return out;
}

QList<OptionItem> option_numbers(int first, int last, int step) {
    return option_labels(QString(), first, last, step);
}

QList<OptionItem> option_hex_numbers(int first, int last) {
    QList<OptionItem> out;
    for (int n = first; n <= last; ++n) out.append({QString::number(n, 16).toUpper()});
    return out;
}

// step must be above 0 for the loop to end, and last appears only when a step lands on it: 0 to 10
// by 3 gives 0, 3, 6, 9.
QList<OptionItem> option_labels(const QString& label, int first, int last, int step) {
    QList<OptionItem> out;
    for (int n = first; n <= last; n += step) out.append({label + QString::number(n)});
    return out;
}

QList<OptionItem> option_table_entries(const QStringList& table, int first, int last) {
    QList<OptionItem> out;
    // An index outside the table gives an empty text, so later items keep their positions.
    for (int i = first; i <= last; ++i) out.append({table.value(i)});
    return out;
}

const std::vector<OptionList>& option_catalogue() {
    static const std::vector<OptionList> catalogue = [] {
        std::vector<OptionList> all = channel_option_lists();
        std::vector<OptionList> rest = system_option_lists();
        all.insert(all.end(), std::make_move_iterator(rest.begin()),
                   std::make_move_iterator(rest.end()));
        return all;
    }();
    return catalogue;
}

const OptionList* find_option_list(const QString& name) {
    static const QHash<QString, const OptionList*> by_name = [] {
        QHash<QString, const OptionList*> map;
        // A name already taken is passed over; the later list stays reachable by its other names.
        for (const OptionList& list : option_catalogue())
            for (const QString& n : list.names)
                if (!map.contains(n)) map.insert(n, &list);
        return map;
    }();
    return by_name.value(name, nullptr);
}
