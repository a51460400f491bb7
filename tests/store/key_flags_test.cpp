#include "store/key_flags.h"

#include <gtest/gtest.h>

namespace {

// Each key as it reads, as the card window shows it.
template <class Keys>
QString readings(const Keys& keys) {
    return keys.digits();
}

// The settings file's key lines: a line of this program's own form, and those another tool
// may leave (short, long, other characters), read as they read best and written back as
// they came.
TEST(KeyFlagsTest, ASettingsLineIsReadAsItReadsBestAndWrittenBackAsItCame) {
    const struct {
        const char* line;
        const char* shown;
        bool kept;
    } cases[] = {
        {"1010101010", "1010101010", false},
        {"10", "1000000000", true},
        {"", "0000000000", true},
        {"1x0Y101010", "1000101010", true},
        {"10101010101", "1010101010", true},
        {"1 10", "1010000000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const StartupKeys keys = StartupKeys::from_digits(c.line);
        EXPECT_EQ(readings(keys), c.shown);
        EXPECT_EQ(keys.keeps_text(), c.kept);
        EXPECT_EQ(keys.to_digits(), c.line);
    }
    // A quick key no line names is on.
    EXPECT_EQ(QuickKeyFlags::from_digits("0").digits(), "0" + QString(99, u'1'));
}

// The card's key fields: "On"/"Off", and the other ways of saying a flag, read by the flag
// rule; a text with no reading leaves the key as a new list has it.
TEST(KeyFlagsTest, IndexFieldsReadByTheFlagRuleAndAreWrittenBackAsTheyCame) {
    const struct {
        const char* field;
        bool startup_key;  // a start-up key's reading (off without one)
        bool quick_key;    // a quick key's (on without one)
        bool kept;
    } cases[] = {
        {"On", true, true, false},       {"Off", false, false, false}, {"on", true, true, true},
        {" OFF ", false, false, true},   {"1", true, true, true},      {"0", false, false, true},
        {"\"Off\"", false, false, true}, {"Yes", true, true, true},    {"", false, true, true},
        {"maybe", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const StartupKeys startup = StartupKeys::from_fields(QStringList(10, c.field), false);
        const QuickKeyFlags quick = QuickKeyFlags::from_fields(QStringList(100, c.field), false);
        EXPECT_EQ(startup.on(4), c.startup_key);
        EXPECT_EQ(quick.on(4), c.quick_key);
        EXPECT_EQ(startup.keeps_text(), c.kept);
        EXPECT_EQ(startup.to_fields(), QStringList(10, c.field));
        EXPECT_EQ(quick.to_fields(), QStringList(100, c.field));
    }
}

// A key the user changes is written in the file's own form; the others keep their text, and
// setting a key to what it reads changes nothing.
TEST(KeyFlagsTest, AChangedKeyIsWrittenInTheFilesOwnForm) {
    const struct {
        const char* line;
        int key;
        bool on;
        const char* written;
    } digit_cases[] = {
        {"1x0", 1, true, "110"},  {"1x0", 1, false, "1x0"}, {"1x0", 0, false, "0x0"},
        {"10", 4, true, "10001"}, {"10", 4, false, "10"},   {"1010101010x", 9, true, "1010101011x"},
    };
    for (const auto& c : digit_cases) {
        SCOPED_TRACE(c.line);
        StartupKeys keys = StartupKeys::from_digits(c.line);
        keys.set(c.key, c.on);
        EXPECT_EQ(keys.on(c.key), c.on);
        EXPECT_EQ(keys.to_digits(), c.written);
    }
    QuickKeyFlags quick = QuickKeyFlags::from_fields({"on", "maybe", "off"}, false);
    quick.set_all(false);
    EXPECT_EQ(quick.to_fields(), QStringList({"Off", "Off", "off"}) + QStringList(97, "Off"));
    quick.set_all(true);
    EXPECT_FALSE(quick.keeps_text());
    EXPECT_EQ(quick, QuickKeyFlags::all(true));
}

// A list no file held yet (an import's) writes its key lines as no text, as it always has,
// and its keys read as a new list's; the first change writes every key.
TEST(KeyFlagsTest, KeysNoFileHeldAreWrittenAsNoTextUntilOneIsChanged) {
    StartupKeys startup;
    QuickKeyFlags quick;
    EXPECT_EQ(startup.to_digits(), "");
    EXPECT_EQ(quick.to_digits(), "");
    EXPECT_EQ(startup, StartupKeys::from_digits(""));
    EXPECT_EQ(quick.digits(), QString(100, u'1'));
    EXPECT_EQ(quick.to_fields(), QStringList(100, QStringLiteral("On")));
    startup.set(2, true);
    EXPECT_EQ(startup.to_digits(), "0010000000");
    quick.set(0, false);
    EXPECT_EQ(quick.to_digits(), "0" + QString(99, u'1'));
}

// Text kept from one file is no text of the other: there each key takes that file's own form.
TEST(KeyFlagsTest, TheOtherFileGetsEachKeyInItsOwnForm) {
    const StartupKeys from_card =
        StartupKeys::from_fields({"on", "\"Off\"", "Yes", "maybe"}, false);
    EXPECT_EQ(from_card.to_digits(), "1010000000");
    const StartupKeys from_settings = StartupKeys::from_digits("1x1");
    EXPECT_EQ(from_settings.to_fields(),
              QStringList({"On", "Off", "On"}) + QStringList(7, QStringLiteral("Off")));
    // A line cut short among the start-up keys: fields that follow need them all.
    EXPECT_EQ(StartupKeys::from_fields({"on"}, false).to_fields(true),
              QStringList({"on"}) + QStringList(9, QStringLiteral("Off")));
}

// The reading of a flag's text, the one rule of the list files.
TEST(KeyFlagsTest, FlagTexts) {
    const struct {
        const char* text;
        std::optional<bool> flag;
    } cases[] = {{"1", true},   {"-1", true},       {" on ", true},      {"TRUE", true},
                 {"yes", true}, {"0", false},       {"Off", false},      {"false", false},
                 {"NO", false}, {"", std::nullopt}, {"2", std::nullopt}, {"Onn", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(read_flag_text(c.text), c.flag) << c.text;
}

}  // namespace
