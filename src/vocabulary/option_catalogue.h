#pragma once
// The catalogue of named option lists behind fill_option_list. Names are compared exactly and
// case-sensitively; where two lists share a name the earlier one in the catalogue wins.

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct OptionItem {
    QString text;
    int data = 0;  // the combo box's item data; only service types set it
    bool operator==(const OptionItem&) const = default;
};

enum class OptionSource {
    Fixed,            // the items as stored
    PrefixedNumbers,  // the caller's item prefix followed by each number first .. last
    ScanLists,        // the stored items, widened by "Not scanned" and two extra lists under
                      // prefix kind 3
};

struct OptionList {
    QStringList names;
    OptionSource source = OptionSource::Fixed;
    QList<OptionItem> items;
    int first = 0;
    int last = -1;
};

// Every list in lookup order, built once.
const std::vector<OptionList>& option_catalogue();
// The first list one of whose names equals name; nullptr when none does.
const OptionList* find_option_list(const QString& name);

// Builders of the catalogue's two halves: channel, talkgroup and unit-ID settings, then
// system, site, receiver, display and band settings.
std::vector<OptionList> channel_option_lists();
std::vector<OptionList> system_option_lists();

// Building blocks for those halves.
OptionList fixed_list(QStringList names, QList<OptionItem> items);
QList<OptionItem> option_texts(std::initializer_list<const char*> items);  // UTF-8 texts
QList<OptionItem> option_numbers(int first, int last, int step = 1);
QList<OptionItem> option_hex_numbers(int first, int last);  // upper case, no leading zeros
QList<OptionItem> option_labels(const QString& label, int first, int last, int step = 1);
QList<OptionItem> option_table_entries(const QStringList& table, int first, int last);
