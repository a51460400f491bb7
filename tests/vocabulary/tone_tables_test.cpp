/*
 * Checks the value tables: CTCSS tones, DCS codes, the tone code numbers that cover both, service
 * type names and the editor's tab captions. A tone code is looked up by range in one of the two
 * tone tables, so the tables are checked by themselves and the codes are then compared with them
 * entry by entry. The last test builds the tables twice and expects the same content.
 */
#include "vocabulary/tone_tables.h"

#include <gtest/gtest.h>

#include "listfiles_ui/program_session.h"
#include "support/test_env.h"
#include "vocabulary/service_types.h"
#include "vocabulary/tab_captions.h"
#include "vocabulary/value_tables.h"

class ValueTablesTest : public ZormTest {};

TEST_F(ValueTablesTest, CtcssAndDcsTables) {
    const QStringList& ctcss = ctcss_tones();
    ASSERT_EQ(ctcss.size(), kCtcssEntries);
    EXPECT_EQ(ctcss[0], "Search");
    EXPECT_EQ(ctcss[1], "67.0");
    EXPECT_EQ(ctcss[13], "100.0");
    EXPECT_EQ(ctcss[ctcss_count], "254.1");
    EXPECT_EQ(ctcss[51], "");
    // Entry 0 is "Search" and the tones follow without a gap, so what is left must be empty. A
    // hole among the tones would raise this count.
    EXPECT_EQ(ctcss.count(QString()), kCtcssEntries - 1 - ctcss_count);
    for (int i = 2; i <= ctcss_count; ++i)
        EXPECT_LT(ctcss[i - 1].toDouble(), ctcss[i].toDouble()) << i;

    const QStringList& dcs = dcs_codes();
    ASSERT_EQ(dcs.size(), kDcsEntries);
    EXPECT_EQ(dcs[0], "");
    EXPECT_EQ(dcs[1], "023");
    EXPECT_EQ(dcs[kDcsCodeCount], "754");
    // A reader walking entries 1 to 112 meets the codes, then only empty entries.
    for (int i = 1; i < kDcsEntries; ++i) {
        if (i <= kDcsCodeCount) {
            EXPECT_EQ(dcs[i].size(), 3) << i;
            if (i > 1) {
                // Compared as octal numbers, which is how the three digits are read. The check
                // starts at entry 2 because entry 0 is empty.
                EXPECT_LT(dcs[i - 1].toInt(nullptr, 8), dcs[i].toInt(nullptr, 8)) << i;
            }
        } else {
            EXPECT_EQ(dcs[i], "") << i;
        }
    }
}

TEST_F(ValueTablesTest, ToneCodesAtTheirBoundaries) {
    // Tones start at 64 and DCS codes at 128, so the table index is the code less 63 or less 127:
    // 76 is index 13, "100.0", and 231 is index 104, "754". An empty text, as for 114 or 232,
    // differs from no value, as for 241.
    struct Case {
        ToneCode code;
        std::optional<QString> value;
    } cases[] = {
        {0, ""},
        {63, ""},
        {64, "67.0"},
        {76, "100.0"},
        {113, "254.1"},
        {114, ""},
        {127, ""},
        {128, "023"},
        {231, "754"},
        {232, ""},
        {240, ""},
        {241, std::nullopt},
        {4096, std::nullopt},
        {kToneCodeLast, std::nullopt},
        // Codes arrive from the serial line: anything outside the table reads as unset.
        {kToneCodeLast + 1, std::nullopt},
        {-1, std::nullopt},
        {1 << 30, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tone_codes(c.code), c.value) << c.code;
        // The text form gives an empty string for both an empty entry and no value, so a caller
        // who must tell them apart needs tone_codes.
        EXPECT_EQ(tone_code_text(c.code), c.value.value_or(QString())) << c.code;
    }
    // Every tone and code maps to its own code.
    for (int i = 1; i <= ctcss_count; ++i) EXPECT_EQ(tone_codes(63 + i), ctcss_tones()[i]);
    for (int i = 1; i <= kDcsCodeCount; ++i) EXPECT_EQ(tone_codes(127 + i), dcs_codes()[i]);
}

TEST_F(ValueTablesTest, ServiceTypeNames) {
    const QStringList& t = service_types();
    // The service number is the index, so unused numbers such as 5 keep an empty entry.
    ASSERT_EQ(t.size(), kServiceTypeLast + 1);
    struct Case {
        int number;
        QString name;
    } cases[] = {
        {0, ""},
        {1, "Multi-Dispatch"},
        {5, ""},
        {8, "Fire-Tac"},
        {37, "Corrections"},
        {38, ""},
        {207, ""},
        {208, "Custom 1"},
        {215, "Custom 8"},
        {216, "Racing Officials"},
        {217, "Racing Teams"},
        {218, ""},
        {-1, ""},
    };
    // value() returns an empty string for an index outside the list, which lets -1 stand among the
    // cases.
    for (const Case& c : cases) EXPECT_EQ(t.value(c.number), c.name) << c.number;
    EXPECT_EQ(t.size() - t.count(QString()), 39);
}

TEST_F(ValueTablesTest, StartUpBuildIsRepeatable) {
    build_value_tables();
    // A copy of the first build's captions, for the second build's to be compared with.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const QStringList captions = editor_tab_captions();
    ASSERT_EQ(captions.size(), kEditorTabCaptions);
    EXPECT_EQ(captions[0], "Frequencies");
    EXPECT_EQ(captions.count(QString()), kEditorTabCaptions - 1);

    build_value_tables();
    EXPECT_EQ(editor_tab_captions(), captions);
    EXPECT_EQ(tone_code_text(64), "67.0");
}
