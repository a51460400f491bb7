/*
 * Checks the two conversions of the decimal and hex tool as plain functions on text. Each result
 * has three forms that the tables keep apart: a converted number, an empty text, and no value at
 * all for input that cannot be read.
 */
#include "tools/dec_hex.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

namespace {

struct Case {
    const char* input;
    const char* result;  // nullptr: the input cannot be read, the result box keeps its text
};

}  // namespace

TEST(DecHex, DecimalRowGivesUpperCaseHexOrNothing) {
    // Leading zeros drop out, so "00010" is 10 and gives "A". An empty input gives an empty text,
    // which is still a value. A sign, point, blank or exponent gives none, and neither does a
    // number too long to hold.
    const Case cases[] = {
        {"255", "FF"},
        {"9999999", "98967F"},
        {"0", "0"},
        {"000", "0"},
        {"00010", "A"},
        {"", ""},
        {"-5", nullptr},
        {"1.5", nullptr},
        {" 12", nullptr},
        {"1e3", nullptr},
        {"99999999999999999999999", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const auto r = decimal_to_hex(QString::fromLatin1(c.input));
        // Comparing whole optionals makes a missing result fail the check instead of being
        // dereferenced.
        if (c.result)
            EXPECT_EQ(r, std::optional<QString>(QString::fromLatin1(c.result)));
        else
            EXPECT_FALSE(r.has_value());
    }
}

TEST(DecHex, HexRowGivesDecimalEmptyOrNothing) {
    // Either letter case is read. Blanks alone count as 0 while an empty input stays empty, and a
    // blank between digits makes the input unreadable. "SRCH" in either case is accepted and gives
    // an empty text.
    const Case cases[] = {
        {"FF", "255"}, {"ff", "255"}, {"FFFF", "65535"}, {"10", "16"},     {"0A", "10"},
        {"A0", "160"}, {"0000", "0"}, {"   ", "0"},      {"1 2", nullptr}, {"G1", nullptr},
        {"SRCH", ""},  {"srch", ""},  {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const auto r = hex_to_decimal(QString::fromLatin1(c.input));
        if (c.result)
            EXPECT_EQ(r, std::optional<QString>(QString::fromLatin1(c.result)));
        else
            EXPECT_FALSE(r.has_value());
    }
}
