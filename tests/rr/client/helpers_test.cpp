// The client's text helpers, the fixed tables and the state selector.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include "rr/client/client_helpers.h"
#include "rr/client/rr_lookup_tables.h"
#include "rr/client/rr_tables.h"
#include "rr/client_ui/state_combo.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/service_types.h"

namespace {

TEST(ClientHelpersTest, FormatFreq5CutsToFiveDecimals) {
    // Decimals are cut, not rounded: 851.123456 gives 851.12345, where rounding would end in 6.
    // The whole part is filled up to three digits with zeros, and the text is limited to ten
    // characters, so 12345.5 keeps just four decimals.
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {851.0125, "851.01250"}, {45.5, "045.50000"},       {1234.5, "1234.50000"},
        {0, "000.00000"},        {851.123456, "851.12345"}, {12345.5, "12345.5000"},
        {0.5, "000.50000"},      {1000, "1000.00000"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_freq5(c.x), c.expected) << c.x;
}

TEST(ClientHelpersTest, CenterTag16) {
    // With an odd number of blanks the extra one goes to the right: ABC leaves 13, which are split
    // into 6 before and 7 after. A text longer than 16 comes back whole, which is why the width is
    // checked for the short ones alone.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", QString(16, u' ')},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO "},
        {"ABCDEFGHIJKLMN", " ABCDEFGHIJKLMN "},
        {"ABC", "      ABC       "},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(center_tag16(c.text), c.expected) << c.text.toStdString();
        if (c.text.size() <= 15) {
            EXPECT_EQ(center_tag16(c.text).size(), 16);
        }
    }
}

TEST(ClientHelpersTest, ValLocaleReadsAPointOnEveryLocale) {
    // The default locale applies to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QLocale before;
    for (const char* name : {"C", "de_DE"}) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        // German uses a comma for decimals, yet the point must be read the same way. Blanks are
        // skipped even between digits, so "4 5 3.1" gives 453.1, and reading stops at the first
        // letter.
        const struct {
            QString text;
            double expected;
        } cases[] = {{"", 0},    {"851.0125", 851.0125}, {" 146.52", 146.52}, {"12abc", 12},
                     {"abc", 0}, {"4 5 3.1", 453.1}};
        for (const auto& c : cases) {
            QString text = c.text;
            EXPECT_DOUBLE_EQ(val_locale(text), c.expected) << name << " " << c.text.toStdString();
            EXPECT_EQ(text, c.text);
        }
    }
    QLocale::setDefault(before);
}

TEST(ClientHelpersTest, WaitSecondsLetsEventsRun) {
    bool fired = false;
    // The timer can fire only if events are handled during the wait, as nothing else in this test
    // runs them.
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    wait_seconds(0.1);
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_TRUE(fired);
}

TEST(ClientHelpersTest, DatesOfTheServiceBecomeCaptions) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(rr_last_update_caption("2023-04-05"), "Last Update: Apr/05/2023");
    EXPECT_EQ(rr_last_update_caption("2023-04-05 10:11:12"), "Last Update: Apr/05/2023");
    EXPECT_EQ(rr_last_update_caption("2021-11-09T08:00:00"), "Last Update: Nov/09/2021");
    EXPECT_EQ(rr_last_update_caption("01/02/2022"), "Last Update: Jan/02/2022");
    // Text that is no date is shown unchanged after the label.
    EXPECT_EQ(rr_last_update_caption("bad date"), "Last Update: bad date");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Month name and separator both follow the default locale. The expected name is taken from
    // QLocale because its spelling depends on the locale data in use.
    EXPECT_EQ(rr_last_update_caption("2023-03-05"),
              "Last Update: " + QLocale().monthName(3, QLocale::ShortFormat) + ".05.2023");
    QLocale::setDefault(before);
}

class TablesTest : public ZormTest {
  protected:
    RrSession rr;
};

TEST_F(TablesTest, SpotChecks) {
    fill_service_types();
    EXPECT_TRUE(service_types()[5].isEmpty());
    EXPECT_EQ(service_types()[217], "Racing Teams");
    // The two service tables differ in spelling, "Law Tac" here and "Law TAC" in the sorted one,
    // so an exact text from one may not be found in the other.
    EXPECT_EQ(service_types()[7], "Law Tac");
    EXPECT_EQ(service_types()[6], "Multi-Tac");
    ASSERT_EQ(service_types_sorted().size(), 40);
    EXPECT_TRUE(service_types_sorted()[0].isEmpty());
    EXPECT_EQ(service_types_sorted()[16], "Law TAC");
    EXPECT_EQ(service_types_sorted()[21], "Multi-TAC");
    EXPECT_EQ(service_types_sorted()[30], "Custom 1");
    EXPECT_EQ(service_types_sorted()[39], "Racing Teams");
    fill_rr_modes(rr.tables);
    for (int i : {0, 5, 6, 7}) EXPECT_TRUE(rr.tables.rr_mode_texts[size_t(i)].isEmpty()) << i;
    EXPECT_EQ(rr.tables.rr_mode_texts[8], "D-STAR");
    EXPECT_EQ(rr.tables.rr_mode_texts[10], "LSB");
    fill_states(rr.tables);
    EXPECT_EQ(rr.tables.rr_us_states[39].id, "57");
    EXPECT_EQ(rr.tables.rr_us_states[47].code, "VI");
    // The mark is set first, so an empty slot afterwards proves that it was cleared and not just
    // unused.
    rr.tables.model_table[20][16][6] = "x";
    clear_models(rr.tables);
    EXPECT_TRUE(rr.tables.model_table[20][16][6].isEmpty());
}

TEST_F(TablesTest, TheStateSelectorHolds61EntriesAfterTwoFills) {
    QComboBox combo;
    // The selector starts disabled to show that filling enables it. The second fill must replace
    // the entries of the first, or the count would be 122.
    combo.setEnabled(false);
    fill_state_combo(&combo, rr.tables);
    fill_state_combo(&combo, rr.tables);
    ASSERT_EQ(combo.count(), 61);
    EXPECT_TRUE(combo.isEnabled());
    EXPECT_EQ(combo.itemText(0), ">> Select State <<");
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.itemText(1), "AL / Alabama");
    EXPECT_EQ(combo.itemData(1).toInt(), 1);
    EXPECT_EQ(combo.itemText(53), "WY / Wyoming");
    // Position and number drift apart, here 53 against 56, so a selected state has to be read from
    // the item's data and not from its index.
    EXPECT_EQ(combo.itemData(53).toInt(), 56);
    EXPECT_EQ(combo.itemText(54), "UK - Engeland");
    EXPECT_EQ(combo.itemData(59).toInt(), 223);
    EXPECT_EQ(combo.itemData(60).toInt(), 622);
    // The states are written into the tables the selector was given, not the program's.
    EXPECT_EQ(rr.tables.rr_us_states[47].code, "VI");
    EXPECT_TRUE(sessions->rr.tables.rr_us_states[47].code.isEmpty());
}

class LookupTablesTest : public ZormTest {};

TEST_F(LookupTablesTest, TrunkTypeNames) {
    RrLookupTables t;
    // The fill writes just the types it has names for, so this entry survives, while the flavors
    // are emptied throughout, including the first and the hundredth.
    t.rr_trunk_types[50] = "kept";
    t.rr_trunk_flavors[0] = "old";
    t.rr_trunk_flavors[99] = "old";

    fill_trunk_type_names(t);

    const QStringList named = {"Motorola",  "Motorola",    "Edacs",   "LTR",        "MPT-1327",
                               "TETRA",     "Midland CMS", "OpenSky", "Project 25", "iDEN",
                               "SmarTrunk", "NXDN",        "DMR"};
    for (int i = 0; i < named.size(); ++i) EXPECT_EQ(rr_trunk_type_name(t, i), named[i]) << i;
    EXPECT_EQ(rr_trunk_type_name(t, 90), QStringLiteral("Other"));
    EXPECT_EQ(rr_trunk_type_name(t, 91), QStringLiteral("Unknown"));
    // The first four are indexes without a name. The negative and the very large ones must also
    // give an empty string and not reach outside the table.
    for (int i : {13, 89, 92, 199, -1, 200, 100000})
        EXPECT_EQ(rr_trunk_type_name(t, i), QString()) << i;
    EXPECT_EQ(rr_trunk_type_name(t, 50), QStringLiteral("kept"));

    EXPECT_EQ(t.rr_trunk_flavors.size(), RrLookupTables::kTrunkFlavorCount);
    for (const QString& f : t.rr_trunk_flavors) EXPECT_TRUE(f.isEmpty());
}

TEST_F(LookupTablesTest, TablesBelongToTheProgram) {
    fill_trunk_type_names(rr_session().lookup);
    start_fresh_program();
    // Type 2 would still read "Edacs" if the table outlived the program. The session is fetched
    // anew because the restart may have replaced it.
    EXPECT_EQ(rr_trunk_type_name(rr_session().lookup, 2), QString());
}

}  // namespace
