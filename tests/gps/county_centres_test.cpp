// The state list and the county-centre list of the GPS windows.

#include "gps/county_centres.h"

#include <gtest/gtest.h>

#include "core/scrambler.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

class CountyCentresTest : public ZormTest {};

TEST_F(CountyCentresTest, StateCodesAndTheRememberedIndex) {
    // With 56 codes the valid indexes run from 0 to 55, which the stored values below probe from
    // both sides.
    ASSERT_EQ(state_codes().size(), 56);
    EXPECT_EQ(state_codes().at(0), "AK");
    EXPECT_EQ(state_codes().at(1), "AL");
    EXPECT_EQ(state_codes().at(55), "WY");
    EXPECT_EQ(stored_state_index(settings_store()), 1);  // nothing stored: "AL"
    // A number outside 0 to 55 comes back as -1, which is how "56" and "99" end. Text that is no
    // number counts as 0, so "abc" selects the first state and not the default of 1.
    const std::pair<const char*, int> cases[] = {{"0", 0},   {"-1", -1}, {"56", -1}, {"99", -1},
                                                 {"abc", 0}, {"55", 55}, {"16", 16}};
    for (const auto& [stored, index] : cases) {
        save_setting(QStringLiteral("gpsstate"), QString::fromLatin1(stored),
                     QStringLiteral("gps"));
        EXPECT_EQ(stored_state_index(settings_store()), index) << stored;
    }
    store_state_index(settings_store(), 42);
    EXPECT_EQ(stored_state_index(settings_store()), 42);
}

TEST_F(CountyCentresTest, EntriesSortByCaptionAndKeepTheirLineNumbers) {
    const QString path = tmp_path("editor.dll");
    ASSERT_TRUE(
        write_scrambled_lines(path, {"cook County,IL,41.84,-87.82", "Adams,CO,39.87,abc", "Single",
                                     "", "Adams,CO,40.1,-104.1", "Far,XX,95.5,10"}));
    // The file's lines keep their order in c.lines, the empty one included, while c.entries is
    // sorted.
    const CountyCentres c = load_county_centres(path);
    ASSERT_EQ(c.lines.size(), 6);
    ASSERT_EQ(c.entries.size(), 6u);
    EXPECT_EQ(c.lines.at(0), "cook County,IL,41.84,-87.82");
    QStringList captions;
    QList<int> numbers;
    for (const CountyCentreEntry& e : c.entries) {
        captions << e.caption;
        numbers << e.number;
    }
    // Sorting ignores case, or "cook County" would come after "Single". A line with missing fields
    // still gets a caption: the empty line becomes " / ", which sorts first.
    EXPECT_EQ(captions, QStringList({" / ", "Adams / CO", "Adams / CO", "cook County / IL",
                                     "Far / XX", "Single / "}));
    // Each number is the entry's index in the file, so a sorted row still leads back to its line.
    // The two equal "Adams / CO" captions stay in file order, 1 before 4.
    EXPECT_EQ(numbers, QList<int>({3, 1, 4, 0, 5, 2}));

    // Only a line whose position is two numbers in range applies.
    EXPECT_EQ(county_centre_position(c, 0), std::make_pair(QString("41.84"), QString("-87.82")));
    EXPECT_EQ(county_centre_position(c, 4), std::make_pair(QString("40.1"), QString("-104.1")));
    for (int n : {1, 2, 3, 5, 6, -1}) EXPECT_FALSE(county_centre_position(c, n)) << n;
}

TEST_F(CountyCentresTest, AMissingOrEmptyFileGivesEmptyLists) {
    // A missing file is no error to the caller: the result is simply empty, as for a file of no
    // bytes.
    EXPECT_TRUE(load_county_centres(tmp_path("missing.dll")).entries.empty());
    write_bytes(tmp_path("empty.dll"), QByteArray());
    const CountyCentres empty = load_county_centres(tmp_path("empty.dll"));
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_TRUE(empty.lines.isEmpty());

    // The last line is read without its line end; lines that do not unscramble stay as read.
    write_bytes(tmp_path("raw.dll"), scramble_text("A,B,1,2")->toLatin1() + "\r\n\x01\x02");
    const CountyCentres raw = load_county_centres(tmp_path("raw.dll"));
    ASSERT_EQ(raw.lines.size(), 2);
    EXPECT_EQ(raw.lines.at(0), "A,B,1,2");
    EXPECT_TRUE(prompts.messages().size() <= 1);
}

}  // namespace
