// The marks a name can carry at its start or around it: a quick-key prefix and the quotes of a
// card file. Only the real mark goes; a name that merely looks like one stays whole.

#include <gtest/gtest.h>

#include "core/quick_key_prefix.h"
#include "core/quoted_text.h"

namespace {

// The closing bracket has to come straight after the digits, which keeps [S123] and [D1A] whole.
// One blank after the bracket goes with the prefix and further ones stay: "[D3]  Fire" becomes "
// Fire".
TEST(QuickKeyPrefix, OnlyTheKindsLetterAKeyOfOneOrTwoDigitsAndTheBracketAreAPrefix) {
    const struct {
        const char* name;
        // The letter asked for is part of the match, so [S5] is an ordinary piece of the name when
        // the kind is D.
        char16_t kind;
        const char* bare;
    } cases[] = {
        {"[S5]Metro", u'S', "Metro"},
        {"[S12] Metro", u'S', "Metro"},
        {"[T12]North", u'T', "North"},
        {"[D3]  Fire", u'D', " Fire"},
        {"[F7]", u'F', ""},
        {"[SW] Southwest Fire", u'S', "[SW] Southwest Fire"},
        {"[T] North", u'T', "[T] North"},
        {"[DA] Dispatch A", u'D', "[DA] Dispatch A"},
        {"[S123]Metro", u'S', "[S123]Metro"},
        {"[S5]Fire", u'D', "[S5]Fire"},
        {"[S.]Plain", u'S', "[S.]Plain"},
        {"[]Metro", u'S', "[]Metro"},
        {"[S5", u'S', "[S5"},
        {"[D1A] Unit", u'D', "[D1A] Unit"},
        {"Metro [S5]", u'S', "Metro [S5]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(without_qkey_prefix(QString::fromLatin1(c.name), QChar(c.kind)),
                  QString::fromLatin1(c.bare))
            << c.name;
}

// The old prefix goes first and the new one is written before what is left: "[S7] Metro" is cut to
// "Metro", then key 12 and a blank give "[S12] Metro". A key that is not one or two digits, such
// as "None" or "123", writes no prefix but still removes the old one. 0 is a key like the others.
TEST(QuickKeyPrefix, ANewKeyTakesThePlaceOfTheNamesOwnPrefix) {
    const struct {
        const char* name;
        const char* key;
        const char* separator;
        const char* expected;
    } cases[] = {
        {"Metro", "5", "", "[S5]Metro"},
        {"[S7]Metro", "5", "", "[S5]Metro"},
        {"[S7] Metro", "12", " ", "[S12] Metro"},
        {"[SW] Southwest Fire", "5", "", "[S5][SW] Southwest Fire"},
        {"[S7]Metro", "None", "", "Metro"},
        {"[S7]Metro", "Off", "", "Metro"},
        {"Metro", ".", "", "Metro"},
        {"Metro", "", "", "Metro"},
        {"Metro", "123", "", "Metro"},
        {"Metro", "0", "", "[S0]Metro"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_qkey_prefix(QString::fromLatin1(c.name), u'S', QString::fromLatin1(c.key),
                                   QString::fromLatin1(c.separator)),
                  QString::fromLatin1(c.expected))
            << c.name << " / " << c.key;
}

// The pair needs two characters, so a lone quote, which is both first and last, stays. One call
// takes one pair, which is why three quotes leave the middle one.
TEST(EnclosingQuotes, OnlyAPairAroundTheWholeTextGoes) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"\"Quoted\"", "Quoted"},
        {"Say \"Hi\"", "Say \"Hi\""},
        {"\"Quoted\" Net", "\"Quoted\" Net"},
        {"\"\"", ""},
        {"\"", "\""},
        {"\"\"\"", "\""},
        {"Plain", "Plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(without_enclosing_quotes(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.expected))
            << c.text;
}

}  // namespace
