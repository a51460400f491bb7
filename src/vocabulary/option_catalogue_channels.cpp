// The option lists of channels, talkgroups and unit IDs: modes, squelch modes and codes,
// service types, alerts, delays, volume offset and the generated number lists.
#include "vocabulary/option_catalogue.h"
#include "vocabulary/service_types.h"
#include "vocabulary/tone_tables.h"

namespace {

const QList<OptionItem> kSearch = option_texts({"Search"});

QList<OptionItem> ctcss_items(int last) {
    return option_table_entries(ctcss_tones(), 1, last);
}
QList<OptionItem> dcs_items() {
    return option_table_entries(dcs_codes(), 1, kDcsCodeCount);
}

// Alphabetical by name, then the custom types and the racing types. Only the numbered types
// carry their number as item data; the last ten are told apart by their names alone.
QList<OptionItem> service_type_items() {
    constexpr int kOrder[] = {15, 17, 37, 29,  4,   9,   25,  16,  3,   8,   24,  13,  12,
                              11, 2,  7,  23,  31,  30,  1,   6,   22,  21,  14,  20,  32,
                              33, 26, 34, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217};
    constexpr int kFirstWithoutData = 208;
    QList<OptionItem> out;
    for (int number : kOrder)
        out.append({service_types().value(number), number < kFirstWithoutData ? number : 0});
    return out;
}

OptionList prefixed_numbers(QStringList names, int first, int last) {
    OptionList list;
    list.names = std::move(names);
    list.source = OptionSource::PrefixedNumbers;
    list.first = first;
    list.last = last;
    return list;
}

}  // namespace

std::vector<OptionList> channel_option_lists() {
    std::vector<OptionList> c;
    auto add = [&c](QStringList names, QList<OptionItem> items) {
        c.push_back(fixed_list(std::move(names), std::move(items)));
    };

    // Channel and talkgroup settings.
    add({"Mode"}, option_texts({"AUTO", "AM", "NFM", "FM"}));
    add({"SQ Mode"}, option_texts({"All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", "dPMR"}));
    add({"AudioType", "Audiotype"}, option_texts({"All", "Analog", "Digital"}));
    add({"Attenuator"}, option_texts({"Off", "On"}));
    add({"Delay Time"}, option_texts({"-10", "-5", "0", "1", "2", "3", "4", "5", "10", "30"}));
    add({"Delay time"}, option_texts({"-10", "-5", "-2", "0", "1", "2", "5", "10", "30"}));
    add({"Volume Offset"}, option_numbers(-3, 3));
    add({"DMR Tslot"}, option_texts({"Any", "1", "2"}));

    // Alerts.
    add({"Alert Tone"}, option_texts({"Off"}) + option_numbers(1, 9));
    add({"Alert Level"}, option_texts({"Auto"}) + option_numbers(1, 15));
    add({"Alert Light", "Color"},
        option_texts({"Off", "Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"}));
    add({"Color2"}, option_texts({"Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"}));
    add({"Alert Pattern", "Pattern", "pattern"}, option_texts({"On", "Slow Blink", "Fast Blink"}));

    // Squelch codes; the letter-coded names serve one squelch mode each.
    add({"SQ Code_c", "CTCSS", "TSQL", "SQ Code", "CTCSS-R"}, kSearch + ctcss_items(ctcss_count));
    add({"SQ Code_d", "DCS", "DTCS", "DTCS-R"}, kSearch + dcs_items());
    add({"CTCSS/DCS", "PL/DPL"}, kSearch + ctcss_items(50) + dcs_items() + option_texts({""}));
    add({"SQ Code_n"}, option_hex_numbers(1, 0xFFF));
    add({"NAC_S"}, kSearch + option_hex_numbers(0, 0xFFF));
    add({"SQ Code_r", "dPMR CC"}, option_numbers(0, 63));
    add({"RAN"},
        option_texts({"Srch", "Area=0", "Area=1"}) + option_labels(QStringLiteral("RAN="), 0, 63));
    add({"RAN2"}, kSearch + option_labels(QStringLiteral("RAN="), 0, 63));
    add({"SQ Code_a"}, option_numbers(0, 1));
    add({"SQ Code_dmr", "DMR Color", "ColorCode"}, kSearch + option_numbers(0, 15));
    add({"SQ Code_dpmr", "SQ Code_i", "Common ID"}, option_numbers(1, 255));
    add({"SQ Code_dcr"}, option_numbers(1, 511));

    add({"Service Type", "FuncTag"}, service_type_items());

    // Generated number lists: the caller's item prefix goes before each number.
    c.push_back(prefixed_numbers({"range5"}, 1, 5));
    c.push_back(prefixed_numbers({"range7"}, 0, 7));
    c.push_back(prefixed_numbers({"range9"}, 1, 9));
    c.push_back(prefixed_numbers({"range10"}, 1, 10));
    c.push_back(prefixed_numbers({"range14"}, 1, 14));
    c.push_back(prefixed_numbers({"range15"}, 1, 15));
    c.push_back(prefixed_numbers({"range16"}, 1, 16));
    c.push_back(prefixed_numbers({"range64", "NXDN"}, 0, 64));
    c.push_back(prefixed_numbers({"range99", "SQ Code_dstar"}, 0, 99));
    // These keep their own texts whatever prefix is passed.
    add({"range19"}, option_labels(QStringLiteral("com/usb: "), 1, 19));
    add({"Threshold"}, option_numbers(1, 99));
    add({"vscan"}, option_numbers(0, 20));
    return c;
}
