/*
 * Checks how one tab-separated index line is split into fields, what stands in for fields the line
 * leaves out, and which first words mark such a line.
 */
#include "listfiles/f_list_line.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

namespace {

TEST(FListLineTest, SplitsAtTabOnlyAndUnquotes) {
    const FListLine l = parse_f_list_line("F-List \t\"A, B; C\"\tf_000001.hpd\tOn\tOff\t7\t12\tOn");
    EXPECT_EQ(l.tag, "F-List ");
    EXPECT_EQ(l.name, "A, B; C");
    EXPECT_EQ(l.file, "f_000001.hpd");
    EXPECT_EQ(l.location, "On");
    EXPECT_EQ(l.monitor, "Off");
    EXPECT_EQ(l.quick_key, "7");
    EXPECT_EQ(l.number_tag, "12");
    // The line ends after one startup key, On, so the first digit is 1 and the nine absent ones
    // read as 0. Absent quick keys read as 1 instead.
    EXPECT_EQ(l.startup_keys.to_digits(), "1000000000");
    EXPECT_EQ(l.quick_keys.to_digits(), QString(100, '1'));
}

// The card window's index reads its lines the same way: a quote of the name's own stays.
TEST(FListLineTest, AQuoteAtOneEndOfANameIsPartOfIt) {
    EXPECT_EQ(parse_f_list_line("F-List\tSay \"Hi\"\tf_000001.hpd").name, "Say \"Hi\"");
    EXPECT_EQ(parse_f_list_line("F-List\t\"Quoted\" Net\tf_000001.hpd").name, "\"Quoted\" Net");
    EXPECT_EQ(parse_f_list_line("F-List\t\"Quoted\"\t\"f_000001.hpd\"").file, "f_000001.hpd");
}

TEST(FListLineTest, TagsAccepted) {
    EXPECT_TRUE(is_f_list_line("F-List\tx", false));
    EXPECT_TRUE(is_f_list_line("F-List \tx", false));
    EXPECT_FALSE(is_f_list_line("F-1ist\tx", false));
    // The misspelt tag passes only when the second argument is true.
    EXPECT_TRUE(is_f_list_line("F-1ist\tx", true));
    EXPECT_FALSE(is_f_list_line("F-Lis", true));
}

}  // namespace
