/*
 * Checks the text form of a talkgroup number against fixed pairs, then takes the text apart again
 * for the ids 1 to 2046. The digits are agency * 128 + fleet * 8 + subfleet: 145 is 1 * 128 + 2 *
 * 8 + 1, so "01-021". Ids below 0 give the text of 0, and ids above 2047 that of 2047.
 */
#include "core/afs_text.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

TEST(AfsText, ConversionTable) {
    const struct {
        int id;
        const char* afs;
    } cases[] = {
        {145, "01-021"},  {144, "01-020"},   {128, "01-000"},  {8, "00-010"},    {1, "00-001"},
        {7, "00-007"},    {127, "00-157"},   {1280, "10-000"}, {2046, "15-156"}, {2047, "15-157"},
        {3000, "15-157"}, {32767, "15-157"}, {0, "00-000"},    {-1, "00-000"},   {-32768, "00-000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimal_to_afs(std::int16_t(c.id)), QString::fromLatin1(c.afs)) << c.id;
}

TEST(AfsText, EveryIdInRangeReadsBackAsItself) {
    for (int id = 1; id < 2047; ++id) {
        const QString afs = decimal_to_afs(std::int16_t(id));
        ASSERT_EQ(afs.size(), 6) << id;
        ASSERT_EQ(afs[2], u'-') << id;
        const int agency = afs.left(2).toInt();
        const int fleet = afs.mid(3, 2).toInt();
        const int subfleet = afs.mid(5, 1).toInt();
        EXPECT_LE(agency, 15);
        EXPECT_LE(fleet, 15);
        EXPECT_LE(subfleet, 7);
        EXPECT_EQ(agency * 128 + fleet * 8 + subfleet, id) << afs.toStdString();
    }
}
