/*
 * Checks the named option lists and how they reach a combo box. option_list_items gives the items
 * of a name behind the prefix items of a kind number. fill_option_list empties the box, puts those
 * items in and can select one, while select_combo_index and select_combo_text select in a box
 * already filled. A successful selection must raise currentIndexChanged once, even if the index
 * stays the same, whereas emptying and filling must raise nothing.
 */
#include "vocabulary_ui/option_combos.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSet>
#include <QSignalSpy>

#include "support/test_env.h"
#include "vocabulary/tone_tables.h"
#include "vocabulary_ui/combo_selection.h"

namespace {

// first and last are the texts at index 0 and count - 1, without prefix items. In a list of one,
// such as "IF_5", both are the same item.
struct ListCase {
    QString name;
    int count;
    QString first;
    QString last;
};

// Every list name the program serves, with what a plain fill (no prefix items) yields.
QList<ListCase> every_named_list() {
    // Spelling matters: "Delay Time" has 10 items and "Delay time" 9, "Alarm" has 8 and "Alarm "
    // with a trailing space 6. Counts follow from the contents: "CTCSS/DCS" is "Search", 50 tones,
    // 104 codes and one empty item, 156 in all, and "NAC_S" adds "Search" and "0" to the 4095
    // values of "SQ Code_n".
    QList<ListCase> c = {
        {"Mode", 4, "AUTO", "FM"},
        {"SQ Mode", 8, "All", "dPMR"},
        {"AudioType", 3, "All", "Digital"},
        {"Audiotype", 3, "All", "Digital"},
        {"Attenuator", 2, "Off", "On"},
        {"Delay Time", 10, "-10", "30"},
        {"Delay time", 9, "-10", "30"},
        {"Volume Offset", 7, "-3", "3"},
        {"DMR Tslot", 3, "Any", "2"},
        {"Alert Tone", 10, "Off", "9"},
        {"Alert Level", 16, "Auto", "15"},
        {"Alert Light", 8, "Off", "White"},
        {"Color", 8, "Off", "White"},
        {"Color2", 7, "Blue", "White"},
        {"Alert Pattern", 3, "On", "Fast Blink"},
        {"Pattern", 3, "On", "Fast Blink"},
        {"pattern", 3, "On", "Fast Blink"},
        {"SQ Code_c", 51, "Search", "254.1"},
        {"CTCSS", 51, "Search", "254.1"},
        {"TSQL", 51, "Search", "254.1"},
        {"SQ Code", 51, "Search", "254.1"},
        {"CTCSS-R", 51, "Search", "254.1"},
        {"SQ Code_d", 105, "Search", "754"},
        {"DCS", 105, "Search", "754"},
        {"DTCS", 105, "Search", "754"},
        {"DTCS-R", 105, "Search", "754"},
        {"CTCSS/DCS", 156, "Search", ""},
        {"PL/DPL", 156, "Search", ""},
        {"SQ Code_n", 4095, "1", "FFF"},
        {"NAC_S", 4097, "Search", "FFF"},
        {"SQ Code_r", 64, "0", "63"},
        {"dPMR CC", 64, "0", "63"},
        {"RAN", 67, "Srch", "RAN=63"},
        {"RAN2", 65, "Search", "RAN=63"},
        {"SQ Code_a", 2, "0", "1"},
        {"SQ Code_dmr", 17, "Search", "15"},
        {"DMR Color", 17, "Search", "15"},
        {"ColorCode", 17, "Search", "15"},
        {"SQ Code_dpmr", 255, "1", "255"},
        {"SQ Code_i", 255, "1", "255"},
        {"Common ID", 255, "1", "255"},
        {"SQ Code_dcr", 511, "1", "511"},
        {"Service Type", 39, "Aircraft", "Racing Teams"},
        {"FuncTag", 39, "Aircraft", "Racing Teams"},
        {"range5", 5, "1", "5"},
        {"range7", 8, "0", "7"},
        {"range9", 9, "1", "9"},
        {"range10", 10, "1", "10"},
        {"range14", 14, "1", "14"},
        {"range15", 15, "1", "15"},
        {"range16", 16, "1", "16"},
        {"range64", 65, "0", "64"},
        {"NXDN", 65, "0", "64"},
        {"range99", 100, "0", "99"},
        {"SQ Code_dstar", 100, "0", "99"},
        {"range19", 19, "com/usb: 1", "com/usb: 19"},
        {"Threshold", 99, "1", "99"},
        {"vscan", 21, "0", "20"},
        {"System Type BC536", 11, "Conventional", "Nxdn One Frequency"},
        {"System Type HP1", 7, "Conventional", "P25 X2 TDMA"},
        {"System Type XT", 11, "Conventional", "NXDN One Freq Trunk"},
        {"System Type", 7, "MOT 800/900", "LTR"},
        {"System Type310", 5, "MOT 800/900", "LTR"},
        {"300type", 3, "Not Trunked", "Edacs"},
        {"sitetype_m", 3, "800/900 Standard", "Custom"},
        {"sitetype_m2", 3, "Standard", "Custom/Rebanded"},
        {"sitetype_e", 2, "Wide(standard)", "Narrow"},
        {"T-Tables", 3, "Default", "Custom"},
        {"Multi-Site", 3, "Off", "Stationary"},
        {"Fleetmap", 17, "E1P1", "Custom"},
        {"sizecode", 15, "0", "14"},
        {"Cmap", 17, "Type 2", "dummy"},
        {"p25wait", 11, "0", "1000"},
        {"P25_thres", 3, "Auto", "Default"},
        {"mot_end1", 3, "Ignore", "Analog and Digital"},
        {"modext", 3, "AUTO", "NFM"},
        {"modext2", 5, "AM", "FMB"},
        {"Mode2", 4, "AM", "DCS"},
        {"ufilter", 8, "Global", "Off"},
        {"Scanlijst", 20, "1", "20"},
        {"Prio", 4, "Off", "DND"},
        {"record", 3, "Off", "All On"},
        {"GPS", 3, "None", "Exact"},
        {"range", 7, "1", "100"},
        {"Type", 2, "All Bands", "Public Safety"},
        {"TType", 2, "Group", "Private"},
        {"SRVC", 7, "Public Safety", "Railroad"},
        {"afs", 2, "Decimal", "AFS"},
        {"Startkey", 11, "0", "None"},
        {"Primary", 2, "Yes", "No"},
        {"IF_0", 4, "3.8 kHz", "15 kHz"},
        {"IF_1", 5, "6 kHz", "200 kHz"},
        {"IF_2", 2, "3.8 kHz", "5.5 kHz"},
        {"IF_3", 2, "1.8 kHz", "2.6 kHz"},
        {"IF_4", 2, "200 Hz", "500 Hz"},
        {"IF_5", 1, "Auto", "Auto"},
        {"Filter", 4, "2.8k", "50k"},
        {"Step", 15, "1.0", "100.0"},
        {"Step SSB", 15, "1.0", "100.0"},
        {"Step FM", 15, "1.0", "100.0"},
        {"Step Adjust", 15, "1.0", "100.0"},
        {"FMTS", 15, "0.01k", "100k"},
        {"TS", 15, "0.01k", "100k"},
        {"SSBTS", 15, "0.01k", "100k"},
        {"step300", 15, "5.0", "50.0"},
        {"step396bp", 11, "5.0", "100.0"},
        {"step160", 16, "5.0", "100.0"},
        {"Offset", 14, "0.600", "-45.000"},
        {"Tone", 3, "Off", "DTCS"},
        {"Dup", 3, "Simplex", "-Duplex"},
        {"Duplex", 3, "Simplex", "-Duplex"},
        {"DTCS Pol", 2, "Normal", "Reverse"},
        {"DTCS Polarity", 2, "Normal", "Reverse"},
        {"Group", 27, "Off", "Bank-Z"},
        {"Skip", 3, "Off", "PSkip"},
        {"SQL Type", 3, "Off", "Sel"},
        {"Squelch", 3, "Auto", "Level"},
        {"RF-Gain", 10, "RFG1", "RFGMAX"},
        {"DMR Slot", 4, "1+2", "2"},
        {"Tetra Slot", 5, "Auto", "4"},
        {"AGC", 4, "Off", "Slow"},
        {"Notch", 4, "Off", "High"},
        {"Antenna", 4, "ANT 1", "ANT 4"},
        {"De-Emp.", 2, "50 us", "75 us"},
        {"CW Pitch", 9, "300", "700"},
        {"IF Shift", 2, "-1200", "-11500"},
        {"SCR", 6, "Off", "2200"},
        {"dimmer", 3, "Normal", "Off"},
        {"dim1", 3, "Low", "High"},
        {"dim2", 6, "Off", "-Pol"},
        {"Backlight", 3, "On", "Flash"},
        {"Contrast", 7, "1", "7"},
        {"LED Color", 8, "0", "7"},
        {"LED Mode", 2, "Solid", "Flash"},
        {"LED Flash", 2, "Solid", "Flash"},
        {"Alarm", 8, "None", "DTMF#"},
        {"Alarm ", 6, "None", "Siren 4"},
        {"Search Dir", 2, "Up", "Down"},
        {"vscan96", 11, "0", "10"},
        {"bands", 31, "25 - 26.96", "1240 - 1300"},
        {"bands_name", 31, "Petroleum Products & Broadcast Pickup", "23 cm Amateur Band"},
        {"servsearch", 27, "---", "Hamradio 23cm"},
        {"SLIST", 2, "-", "Airband 8.33"},
    };
    // "NR" is among them: it is the on/off list, not "Notch"'s.
    const char* on_off[] = {"dPMR Scrambler",
                            "NXDN Encryption",
                            "DCR Encryption",
                            "Voice Sql",
                            "Protect",
                            "AutoMode",
                            "NB",
                            "Select",
                            "Recording",
                            "Pass",
                            "AFC",
                            "VSQ",
                            "IF-Inv",
                            "DTMF",
                            "Avoid",
                            "VSC",
                            "AF Filter",
                            "Tone L/Out",
                            "L/Out",
                            "Record",
                            "Trunk",
                            "Favorite",
                            "Skywarn",
                            "Latch LED",
                            "Delay",
                            "LockOut",
                            "Priority",
                            "AudioBoost",
                            "Digital AGC",
                            "SuperTrack",
                            "Narrow FM",
                            "Zeromatic",
                            "Special",
                            "RF Amplifier",
                            "NR"};
    for (const char* name : on_off) c.append({name, 2, "Off", "On"});
    return c;
}

// Takes the texts in box order, prefix items included, so one comparison covers content, order and
// count.
QStringList box_texts(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

}  // namespace

class OptionListsTest : public ZormTest {};

TEST_F(OptionListsTest, EveryNamedListThroughAComboBox) {
    // The same box serves every list, so a correct count also shows that the items of the list
    // before are gone.
    QComboBox box;
    QSet<QString> tested;
    for (const ListCase& c : every_named_list()) {
        tested.insert(c.name);
        // A select value of 0 lies below 100 and therefore chooses nothing.
        fill_option_list(&box, c.name, 0, 0, QString(), 0);
        const std::string name = ('"' + c.name + '"').toStdString();
        ASSERT_EQ(box.count(), c.count) << name;
        EXPECT_EQ(box.itemText(0), c.first) << name;
        EXPECT_EQ(box.itemText(c.count - 1), c.last) << name;
        // A QComboBox makes its first item current by itself when an empty box receives items, so
        // -1 shows that the fill does not let that stand.
        EXPECT_EQ(box.currentIndex(), -1) << name;
    }
    // The catalogue serves exactly these names and no others.
    QSet<QString> served;
    // An entry of the catalogue can have several names for one list, so the names are gathered
    // over all entries. A new name must be added to the table above as well, or the sets differ.
    for (const OptionList& list : option_catalogue())
        for (const QString& n : list.names) served.insert(n);
    EXPECT_EQ(served, tested);
}

TEST_F(OptionListsTest, NamesAreExactAndCaseSensitive) {
    // Several of these are near misses: "audiotype" beside "AudioType" and "Audiotype", "Alarm"
    // with two trailing spaces where one is a valid name, and "Mode" with a space in front.
    const QStringList unknown = {"audiotype",    "Alarm  ",    "mode",         "",         " Mode",
                                 "Trunk System", "Bank Group", "IF Bandwidth", "BandWidth"};
    for (const QString& name : unknown) {
        EXPECT_TRUE(option_list_items(name, 0).isEmpty()) << name.toStdString();
        // The prefix does not depend on the name: kind 3 still gives its two items, "None" and
        // "Search", when no list is found.
        EXPECT_EQ(option_list_items(name, 3).size(), 2) << name.toStdString();
    }
}

TEST_F(OptionListsTest, ListContentsBeyondTheEnds) {
    // Asks for prefix kind 0, which adds nothing, so an index below is the position in the list
    // itself.
    auto texts_of = [](const QString& name) {
        QStringList out;
        for (const OptionItem& item : option_list_items(name, 0)) out << item.text;
        return out;
    };
    // The two spellings also differ in content: this one has "-2" and lacks "3" and "4", so
    // neither can replace the other.
    EXPECT_EQ(texts_of("Delay time"),
              QStringList({"-10", "-5", "-2", "0", "1", "2", "5", "10", "30"}));
    EXPECT_EQ(texts_of("Delay Time"),
              QStringList({"-10", "-5", "0", "1", "2", "3", "4", "5", "10", "30"}));

    // Tone lists are the tables, in table order, with exactly one empty item overall.
    const QStringList dcs = texts_of("DCS");
    // The table's entry 0 is empty and the list has "Search" in that place, so both sides are
    // compared from index 1.
    EXPECT_EQ(dcs.mid(1), dcs_codes().mid(1, kDcsCodeCount));
    EXPECT_FALSE(dcs.contains(QString()));
    const QStringList both = texts_of("CTCSS/DCS");
    // In the combined list the tones take 1 to 50, the codes 51 to 154, and the empty item comes
    // last at 155.
    EXPECT_EQ(both.mid(1, 50), ctcss_tones().mid(1, 50));
    EXPECT_EQ(both.mid(51, kDcsCodeCount), dcs_codes().mid(1, kDcsCodeCount));
    EXPECT_EQ(both.count(QString()), 1);

    const QStringList nac = texts_of("SQ Code_n");
    // The list starts at 1, so index i holds i + 1 in hexadecimal: index 9 is "A" and index 254 is
    // "FF".
    EXPECT_EQ(nac[8], "9");
    EXPECT_EQ(nac[9], "A");
    EXPECT_EQ(nac[254], "FF");
    // "Search" comes first and then "0", so here index i holds i - 1, two less than at the same
    // index of "SQ Code_n".
    EXPECT_EQ(texts_of("NAC_S")[1], "0");
    EXPECT_EQ(texts_of("RAN").mid(0, 4), QStringList({"Srch", "Area=0", "Area=1", "RAN=0"}));
    EXPECT_EQ(texts_of("SCR"), QStringList({"Off", "2000", "2050", "2100", "2150", "2200"}));
    // The equal "dummy" items both count, which keeps the list at 17 with "S13" at index 13.
    EXPECT_EQ(texts_of("Cmap").mid(13), QStringList({"S13", "S14", "dummy", "dummy"}));

    const QStringList bands_name = texts_of("bands_name");
    // These names contain an en dash, U+2013, and not a hyphen; a plain "-" in the list would fail
    // here.
    EXPECT_EQ(bands_name[6], QString::fromUtf8("VHF TV Broadcast 2 \u2013 4"));
    EXPECT_EQ(bands_name[8], QString::fromUtf8("VHF TV Broadcast 5 \u2013 6"));
    EXPECT_EQ(bands_name[16], QString::fromUtf8("TV Broadcast 7 \u2013 13"));
    // Both lists have 31 items and run in step: index 10 is the frequency range in one and its
    // name in the other. An item added to one needs its partner in the other.
    EXPECT_EQ(texts_of("bands")[10], "108 - 136.9916");
    EXPECT_EQ(bands_name[10], "Aircraft Band");
}

TEST_F(OptionListsTest, ServiceTypesCarryTheirNumbers) {
    // The order is by name up to "Utilities", so a position says nothing about the service number,
    // which travels as item data. The last ten, the custom and racing types, carry 0, so their
    // data cannot tell them apart.
    const QList<OptionItem> want = {
        {"Aircraft", 15},     {"Business", 17},        {"Corrections", 37}, {"Emergency Ops", 29},
        {"EMS Dispatch", 4},  {"EMS-Tac", 9},          {"EMS-Talk", 25},    {"Federal", 16},
        {"Fire Dispatch", 3}, {"Fire-Tac", 8},         {"Fire-Talk", 24},   {"Ham", 13},
        {"Hospital", 12},     {"Interop", 11},         {"Law Dispatch", 2}, {"Law Tac", 7},
        {"Law Talk", 23},     {"Media", 31},           {"Military", 30},    {"Multi-Dispatch", 1},
        {"Multi-Tac", 6},     {"Multi-Talk", 22},      {"Other", 21},       {"Public Works", 14},
        {"Railroad", 20},     {"Schools", 32},         {"Security", 33},    {"Transportation", 26},
        {"Utilities", 34},    {"Custom 1", 0},         {"Custom 2", 0},     {"Custom 3", 0},
        {"Custom 4", 0},      {"Custom 5", 0},         {"Custom 6", 0},     {"Custom 7", 0},
        {"Custom 8", 0},      {"Racing Officials", 0}, {"Racing Teams", 0},
    };
    EXPECT_EQ(option_list_items("Service Type", 0), want);

    // In a box the item data sits at the index the item received, behind the prefix items.
    QComboBox box;
    // Kind 1 puts "None" at index 0 and moves each type down by one. "Aircraft" goes from 0 to 1
    // and its number 15 must move with it; the box grows from 39 to 40 items.
    fill_option_list(&box, "FuncTag", 1, 100, QString(), 0);
    ASSERT_EQ(box.count(), 40);
    EXPECT_EQ(box.itemText(0), "None");
    EXPECT_EQ(box.itemData(0).toInt(), 0);
    EXPECT_EQ(box.itemText(1), "Aircraft");
    EXPECT_EQ(box.itemData(1).toInt(), 15);
    EXPECT_EQ(box.itemData(39).toInt(), 0);
    // Other lists carry none.
    fill_option_list(&box, "Mode", 0, 0, QString(), 0);
    // An item without data returns an invalid QVariant, whose toInt() is 0, so a reader cannot
    // tell missing data from a stored 0.
    EXPECT_EQ(box.itemData(0).toInt(), 0);
}

TEST_F(OptionListsTest, PrefixKinds) {
    // The kinds cannot be derived from their size or sign: 0, 10 and -2 add nothing, while -1 and
    // 101 add "None" just as 1 does. Kind 2 adds one empty item, which still takes index 0 and
    // moves the list down by one.
    struct Case {
        int kind;
        QStringList prefix;
    } cases[] = {
        {0, {}},        {1, {"None"}}, {2, {""}},  {3, {"None", "Search"}},
        {4, {"Off"}},   {5, {"None"}}, {6, {"0"}}, {7, {"None"}},
        {8, {"Auto"}},  {9, {"None"}}, {10, {}},   {101, {"None"}},
        {-1, {"None"}}, {-2, {}},
    };
    QComboBox box;
    for (const Case& c : cases) {
        fill_option_list(&box, "Mode", c.kind, 0, QString(), 0);
        EXPECT_EQ(box_texts(box), c.prefix + QStringList({"AUTO", "AM", "NFM", "FM"})) << c.kind;
        // With an unknown name the box is still emptied and refilled, so it ends with the prefix
        // items alone and none of the modes from the fill before.
        fill_option_list(&box, "no such list", c.kind, 0, QString(), 0);
        EXPECT_EQ(box_texts(box), c.prefix) << c.kind;
    }
    // Prefix items come first even where the list starts with the same text.
    fill_option_list(&box, "SQ Code_c", 3, 0, QString(), 0);
    EXPECT_EQ(box_texts(box).mid(0, 4), QStringList({"None", "Search", "Search", "67.0"}));
}

TEST_F(OptionListsTest, ScanListsWidenOnlyUnderPrefixKindThree) {
    QComboBox box;
    // Kind 3 changes the list itself and not only its prefix: two prefix items, "Not scanned", the
    // numbers 1 to 20 and two named lists make 25 items.
    fill_option_list(&box, "Scanlijst", 3, 0, QString(), 0);
    QStringList want = {"None", "Search", "Not scanned"};
    for (int n = 1; n <= 20; ++n) want << QString::number(n);
    want << "21: Favorite"
         << "22: Skywarn";
    EXPECT_EQ(box_texts(box), want);

    // With "0" in front, index and list number agree, so index 20 is list 20.
    fill_option_list(&box, "Scanlijst", 6, 0, QString(), 0);
    ASSERT_EQ(box.count(), 21);
    EXPECT_EQ(box.itemText(0), "0");
    EXPECT_EQ(box.itemText(20), "20");
    // Kind 1 also gives 21 items, the 20 plain numbers behind "None", without the extra entries of
    // kind 3.
    fill_option_list(&box, "Scanlijst", 1, 0, QString(), 0);
    EXPECT_EQ(box.count(), 21);
    EXPECT_EQ(box.itemText(1), "1");
}

TEST_F(OptionListsTest, ItemPrefixGoesOnlyBeforeGeneratedNumbers) {
    // Being numeric is not enough to get the item prefix: "range5" becomes QK1 to QK5, but
    // "Threshold", "vscan", "sizecode" and "SQ Code_r" stay bare, and "range19" keeps the text it
    // has of its own.
    struct Case {
        QString name;
        QString first;
        QString last;
    } cases[] = {
        {"range99", "QK0", "QK99"},
        {"SQ Code_dstar", "QK0", "QK99"},
        {"range5", "QK1", "QK5"},
        {"NXDN", "QK0", "QK64"},
        {"range19", "com/usb: 1", "com/usb: 19"},
        {"Threshold", "1", "99"},
        {"vscan", "0", "20"},
        {"sizecode", "0", "14"},
        {"SQ Code_r", "0", "63"},
        {"Mode", "AUTO", "FM"},
    };
    for (const Case& c : cases) {
        const QList<OptionItem> items = option_list_items(c.name, 0, "QK");
        // Stops the test on an empty list, because first() and last() must not be called on one.
        ASSERT_FALSE(items.isEmpty()) << c.name.toStdString();
        EXPECT_EQ(items.first().text, c.first) << c.name.toStdString();
        EXPECT_EQ(items.last().text, c.last) << c.name.toStdString();
    }
}

TEST_F(OptionListsTest, SelectIndexHundredPlusN) {
    // The select value is 100 plus the index in the filled box, prefix items included: "range99"
    // of kind 1 with 101 gives index 1, which is "0" behind "None". Values under 100, or past the
    // end such as 104 for the four modes, select nothing. An unknown name can still have a
    // selection if its prefix supplies an item, as kind 4 does with "Off".
    struct Case {
        QString name;
        int kind;
        int select;
        int index;
        QString text;
    } cases[] = {
        {"range99", 1, 100, 0, "None"},   {"range99", 1, 101, 1, "0"},
        {"Scanlijst", 6, 108, 8, "8"},    {"Fleetmap", 0, 116, 16, "Custom"},
        {"p25wait", 0, 104, 4, "400"},    {"mot_end1", 0, 101, 1, "Analog"},
        {"Delay Time", 0, 103, 3, "1"},   {"Mode", 0, 103, 3, "FM"},
        {"Mode", 0, 104, -1, ""},         {"Mode", 0, 99, -1, ""},
        {"Mode", 0, 0, -1, ""},           {"Mode", 0, -5, -1, ""},
        {"no such list", 0, 100, -1, ""}, {"no such list", 4, 100, 0, "Off"},
    };
    QComboBox box;
    for (const Case& c : cases) {
        box.clear();
        box.addItem("stale");  // what a box held before must not survive the fill
        box.setCurrentIndex(0);
        // Attached after the stale item was made current, so it records only what the fill itself
        // raises.
        QSignalSpy reactions(&box, &QComboBox::currentIndexChanged);
        fill_option_list(&box, c.name, c.kind, c.select, QString(), 0);
        const std::string label = c.name.toStdString() + " " + std::to_string(c.select);
        EXPECT_EQ(box.currentIndex(), c.index) << label;
        EXPECT_EQ(box.currentText(), c.text) << label;
        // The reaction runs once for a selection and never for the emptying and filling.
        ASSERT_EQ(reactions.count(), c.index >= 0 ? 1 : 0) << label;
        // Only a selection leaves a recorded signal; without one, at(0) would reach into an empty
        // list.
        if (c.index >= 0) {
            EXPECT_EQ(reactions.at(0).at(0).toInt(), c.index) << label;
        }
    }
}

// QComboBox itself raises currentIndexChanged only when the index really changes. The fill and the
// two helpers must therefore see to it that a repeated choice raises it too, or code connected to
// the signal would miss the choice.
TEST_F(OptionListsTest, ReactionRunsWhenTheIndexDoesNotChange) {
    QComboBox box;
    fill_option_list(&box, "Alert Tone", 0, 100, QString(), 0);
    ASSERT_EQ(box.currentIndex(), 0);
    // Connected after the first fill, so the counts below begin with the refill.
    QSignalSpy reactions(&box, &QComboBox::currentIndexChanged);

    fill_option_list(&box, "Alert Tone", 0, 100, QString(), 0);  // refill, same choice
    ASSERT_EQ(reactions.count(), 1);
    EXPECT_EQ(reactions.at(0).at(0).toInt(), 0);
    EXPECT_EQ(box.count(), 10);  // emptied first: one copy of the list

    // The box already stands at index 0, so this call and the next change nothing and must still
    // be heard. With the refill and the move to "5" that makes four signals.
    EXPECT_TRUE(select_combo_index(&box, 0));
    EXPECT_TRUE(select_combo_text(&box, "Off"));
    EXPECT_TRUE(select_combo_text(&box, "5"));
    ASSERT_EQ(reactions.count(), 4);
    // "Off" takes index 0, so in this list the text "5" sits at index 5.
    EXPECT_EQ(reactions.at(3).at(0).toInt(), 5);
    EXPECT_EQ(box.currentText(), "5");
}

TEST_F(OptionListsTest, SelectionHelpersRefuseWhatTheBoxDoesNotOffer) {
    QComboBox box;
    // 102 selects "NFM", which must still be current after all the refused calls.
    fill_option_list(&box, "Mode", 0, 102, QString(), 0);
    QSignalSpy reactions(&box, &QComboBox::currentIndexChanged);
    EXPECT_FALSE(select_combo_text(&box, "fm"));  // exact and case-sensitive
    EXPECT_FALSE(select_combo_text(&box, "WFM"));
    // The four modes have indexes 0 to 3, so 4 is the first one past the end. Of the negative
    // values -2 is refused, while -1 is accepted further down and means no selection.
    EXPECT_FALSE(select_combo_index(&box, 4));
    EXPECT_FALSE(select_combo_index(&box, -2));
    EXPECT_FALSE(select_combo_index(nullptr, 0));
    EXPECT_FALSE(select_combo_text(nullptr, "AM"));
    EXPECT_EQ(reactions.count(), 0);
    EXPECT_EQ(box.currentText(), "NFM");

    // The empty item of the combined tone list can be chosen by its text.
    fill_option_list(&box, "PL/DPL", 0, 0, QString(), 0);
    // A null QString equals an empty text, so it finds the one empty item at the end and is not
    // taken as a request to select nothing.
    EXPECT_TRUE(select_combo_text(&box, QString()));
    EXPECT_EQ(box.currentIndex(), box.count() - 1);

    EXPECT_TRUE(select_combo_index(&box, -1));
    EXPECT_EQ(box.currentIndex(), -1);
    // A null box must be tolerated even with a selection and the hide flag set, both of which
    // would otherwise use the box.
    fill_option_list(nullptr, "Mode", 0, 100, QString(), 1);  // no box, nothing to do
}

// With 1 as the last argument the box is hidden while it is filled and shown afterwards, even if
// it was hidden before the call. With 0 its visibility is left as it was.
TEST_F(OptionListsTest, HideFlagLeavesTheBoxVisible) {
    QWidget window;
    auto* box = new QComboBox(&window);
    // isVisible() is true only when the parent is shown as well, so without this the box would
    // count as hidden all the time.
    window.show();
    bool hidden_while_filled = false;
    // The signal raised by the selection is the one moment during the fill at which the test can
    // look at the box, so the visibility is noted there. This needs a fill that selects something,
    // hence the 100 below.
    QObject::connect(box, &QComboBox::currentIndexChanged,
                     [&] { hidden_while_filled = !box->isVisible(); });

    // Hidden beforehand, so that a visible box afterwards can only be the work of the fill.
    box->hide();
    fill_option_list(box, "ufilter", 0, 100, QString(), 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(hidden_while_filled);
    EXPECT_EQ(box->count(), 8);

    box->hide();
    // The fill and the selection still take place in a hidden box; only the showing is left out.
    fill_option_list(box, "ufilter", 0, 100, QString(), 0);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->currentText(), "Global");
}
