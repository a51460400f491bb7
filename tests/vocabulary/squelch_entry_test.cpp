// Where a squelch code enters and the kind it enters with: the file's forms, a list, a text
// typed or pasted under a row's mode; and the modes that hold each kind.

#include "vocabulary/squelch_entry.h"

#include <gtest/gtest.h>

#include <utility>

#include "vocabulary/squelch_modes.h"
#include "vocabulary/value_tables.h"

namespace {

using K = SquelchKind;

class SquelchEntryTest : public ::testing::Test {
  protected:
    void SetUp() override { build_value_tables(); }
};

TEST_F(SquelchEntryTest, ATypedTextTakesItsMarksKindOrTheRowsModeAtEntry) {
    struct Case {
        const char* text;
        const char* mode;
        SquelchKind kind;  // None with a code "": refused
        const char* code;
    };
    const Case cases[] = {
        {"", "CTCSS", K::None, ""},
        {"   ", "", K::None, ""},
        // A bare number takes the kind of the row's mode, spelt as its list spells it.
        {"100.0", "CTCSS", K::Ctcss, "100.0"},
        {"67", "CTCSS", K::Ctcss, "67.0"},
        {"023", "DCS", K::Dcs, "023"},
        {"23", "DCS", K::Dcs, "023"},
        {"015", "DCS", K::Dcs, "015"},
        {"123", "P25", K::Nac, "123"},
        {"660", "P25", K::Nac, "660"},
        {"f2a", "P25", K::Nac, "F2A"},
        {"023", "P25", K::Nac, "023"},
        {"C12", "P25", K::Nac, "C12"},  // hexadecimal as it stands: the row's mode says so
        {"1", "DMR", K::ColourCode, "1"},
        {"05", "RAN", K::Ran, "5"},
        {"1", "IDAS", K::Area, "1"},
        {"12", "dPMR", K::Dpmr, "12"},
        {"5", " dmr ", K::ColourCode, "5"},
        // A search in any spelling, under any mode.
        {"Srch", "", K::Search, "Search"},
        {"search", "P25", K::Search, "Search"},
        {"TONE=Srch", "All", K::Search, "Search"},
        // A mark of its own wins over a row's mode that does not take the text.
        {"D023", "", K::Dcs, "023"},
        {"D023", "P25", K::Dcs, "023"},
        {"d 23", "CTCSS", K::Dcs, "023"},
        {"DCS 754", "All", K::Dcs, "754"},
        {"023 DPL", "", K::Dcs, "023"},
        {"TONE=D023", "CTCSS", K::Dcs, "023"},
        {"C100.0", "", K::Ctcss, "100.0"},
        {"C67", "DCS", K::Ctcss, "67.0"},
        {"100.0 PL", "", K::Ctcss, "100.0"},
        {"100.0PL", "P25", K::Ctcss, "100.0"},
        {"CTCSS 254.1", "", K::Ctcss, "254.1"},
        {"TONE=C100.0", "All", K::Ctcss, "100.0"},
        {"NAC=293", "", K::Nac, "293"},
        {"NAC 123", "CTCSS", K::Nac, "123"},
        {"nac=abc", "DCS", K::Nac, "ABC"},
        {"ColorCode=1", "P25", K::ColourCode, "1"},
        {"CC 15", "", K::ColourCode, "15"},
        {"RAN=5", "DMR", K::Ran, "5"},
        {"Area=1", "", K::Area, "1"},
        {"dPMR 255", "", K::Dpmr, "255"},
        // A tone of the table with its decimal is marked by it.
        {"100.0", "", K::Ctcss, "100.0"},
        {"100.0", "P25", K::Ctcss, "100.0"},
        {"100.0", "All", K::Ctcss, "100.0"},
        // Refused: a bare number no mode names, a code its mode does not take, no code at all.
        {"123", "", K::None, ""},
        {"123", "All", K::None, ""},
        {"023", "", K::None, ""},
        {"1", "", K::None, ""},
        {"123", "CTCSS", K::Ctcss, "123.0"},  // a tone typed without its decimal
        {"293", "CTCSS", K::None, ""},
        {"100.0", "DCS", K::Ctcss, "100.0"},
        {"16", "DMR", K::None, ""},
        {"1000", "P25", K::None, ""},
        {"D", "", K::None, ""},
        {"abc", "CTCSS", K::None, ""},
        {"D999", "", K::None, ""},
        {"C12.5", "", K::None, ""},
        {"TONE=C100.0;L/O", "", K::None, ""},
    };
    for (const Case& c : cases) {
        const SquelchEntry e =
            squelch_code_entered(QString::fromLatin1(c.text), QString::fromLatin1(c.mode));
        const std::string at = std::string("\"") + c.text + "\" under \"" + c.mode + "\"";
        if (c.kind == K::None && *c.code == 0 && QString::fromLatin1(c.text).trimmed().size() > 0) {
            EXPECT_FALSE(e.code) << at;
            EXPECT_TRUE(e.refusal.contains(QString::fromLatin1(c.text).trimmed())) << at;
            continue;
        }
        ASSERT_TRUE(e.code) << at << ": " << e.refusal.toStdString();
        EXPECT_EQ(*e.code, (SquelchCode{c.kind, QString::fromLatin1(c.code)})) << at;
    }
}

TEST_F(SquelchEntryTest, ARefusalSaysWhatToType) {
    const SquelchEntry none = squelch_code_entered(QStringLiteral("123"), QString());
    EXPECT_EQ(none.refusal,
              "SQ Code \"123\" does not say what kind of code it is: choose the row's SQ Mode "
              "first, or type the code with its mark: C100.0 or 100.0 PL for a CTCSS tone, D023 "
              "for a DCS code, NAC=293 for a NAC, ColorCode=1, RAN=5 or Area=1, Srch for a "
              "search.");
    // A code whose mark names its kind but whose value that kind has no such code is told
    // as that kind's, not as a code of no kind.
    for (const auto& [typed, kind] : {std::pair{"Area=7", "IDAS area"},
                                      {"RAN 70", "RAN"},
                                      {"NAC=XYZ", "NAC"},
                                      {"DCS 999", "DCS code"},
                                      {"ColorCode=99", "colour code"}}) {
        const SquelchEntry marked = squelch_code_entered(QString::fromLatin1(typed), QString());
        EXPECT_TRUE(marked.refusal.startsWith(QStringLiteral("SQ Code \"%1\" is no %2: choose "
                                                             "the row's SQ Mode and pick one")
                                                  .arg(QLatin1String(typed), QLatin1String(kind))))
            << marked.refusal.toStdString();
    }
    // A word that only begins like a mark is no code of that kind.
    EXPECT_TRUE(squelch_code_entered(QStringLiteral("Areas"), QString())
                    .refusal.contains("does not say what kind of code it is"));
    const SquelchEntry other = squelch_code_entered(QStringLiteral("293"), QStringLiteral("CTCSS"));
    EXPECT_TRUE(other.refusal.startsWith(
        "SQ Code \"293\" is no CTCSS tone of SQ Mode CTCSS: pick one from its list (F2), or"))
        << other.refusal.toStdString();
}

TEST_F(SquelchEntryTest, APickedCodeHasItsListsKind) {
    EXPECT_EQ(squelch_code_of_list("CTCSS", "100.0"), (SquelchCode{K::Ctcss, "100.0"}));
    EXPECT_EQ(squelch_code_of_list("DCS", "023"), (SquelchCode{K::Dcs, "023"}));
    EXPECT_EQ(squelch_code_of_list("P25", "123"), (SquelchCode{K::Nac, "123"}));
    EXPECT_EQ(squelch_code_of_list("DMR", "1"), (SquelchCode{K::ColourCode, "1"}));
    EXPECT_EQ(squelch_code_of_list("RAN", "5"), (SquelchCode{K::Ran, "5"}));
    EXPECT_EQ(squelch_code_of_list("IDAS", "1"), (SquelchCode{K::Area, "1"}));
    EXPECT_EQ(squelch_code_of_list("dPMR", "12"), (SquelchCode{K::Dpmr, "12"}));
    EXPECT_EQ(squelch_code_of_list("DMR", "Search"), (SquelchCode{K::Search, "Search"}));
    EXPECT_EQ(squelch_code_of_list("CTCSS", ""), SquelchCode{});
}

// Which modes hold which kinds, and the mode an entered code gives its row.
TEST_F(SquelchEntryTest, EachModeHoldsItsOwnKindAndAnEntryFitsTheMode) {
    struct Case {
        const char* mode;
        SquelchKind kind;
        bool holds;
        const char* fitted;
    };
    const Case cases[] = {
        {"CTCSS", K::Ctcss, true, "CTCSS"},   {"CTCSS", K::Nac, false, "P25"},
        {"DCS", K::Nac, false, "P25"},        {"P25", K::Dcs, false, "DCS"},
        {"P25", K::ColourCode, false, "DMR"}, {"DMR", K::Ran, false, "RAN"},
        {"RAN", K::Area, false, "IDAS"},      {"All", K::Ctcss, false, "CTCSS"},
        {"", K::Ctcss, true, "CTCSS"},        {"", K::Nac, true, "P25"},
        {"DCS", K::Search, true, "DCS"},      {"P25", K::Search, true, "P25"},
        {"All", K::Search, true, "CTCSS"},    {"RAN", K::Search, false, "CTCSS"},
        {"", K::Search, true, "CTCSS"},       {"All", K::Raw, true, "All"},
        {"CTCSS", K::Raw, false, "CTCSS"},    {"", K::Raw, true, ""},
        {"dPMR", K::Dpmr, true, "dPMR"},      {"CTCSS", K::None, true, "CTCSS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(squelch_mode_holds(c.mode, c.kind), c.holds) << c.mode << " " << int(c.kind);
        EXPECT_EQ(squelch_mode_fitted(c.mode, c.kind), c.fitted) << c.mode << " " << int(c.kind);
    }
}

TEST_F(SquelchEntryTest, EachModeTakesTheCodesOfItsFormOnly) {
    struct Case {
        const char* mode;
        std::initializer_list<const char*> taken;
        std::initializer_list<const char*> refused;
    };
    const Case cases[] = {
        {"CTCSS", {"67.0", "254.1", "Search"}, {"67", "67.00", "023", "search", ""}},
        // Three octal digits are a DCS code also outside the code table.
        {"DCS", {"023", "23", "754", "015", "017", "Search"}, {"018", "23.0", "67.0", "0023x", ""}},
        {"P25", {"0", "293", "f2a", "FFF", "Search"}, {"1000", "100.0", "G1", ""}},
        {"DMR", {"0", "15", "Search"}, {"16", "-1", "1.0", "01"}},
        {"RAN", {"0", "63"}, {"64", "Search", "023"}},
        {"IDAS", {"0", "1"}, {"2", "Search"}},
        {"dPMR", {"1", "255"}, {"0", "256", "Search"}},
        {"All", {}, {"67.0", "Search", "0"}},
        {"", {}, {"67.0", "Search"}},
        {"ctcss", {}, {"67.0"}},  // the file spells its modes one way
    };
    for (const Case& c : cases) {
        const QString mode = QString::fromLatin1(c.mode);
        for (const char* code : c.taken)
            EXPECT_TRUE(squelch_mode_takes(mode, QString::fromLatin1(code)))
                << c.mode << " " << code;
        for (const char* code : c.refused)
            EXPECT_FALSE(squelch_mode_takes(mode, QString::fromLatin1(code)))
                << c.mode << " " << code;
    }
    EXPECT_EQ(squelch_mode_spelling(QStringLiteral(" dpmr ")), QStringLiteral("dPMR"));
    EXPECT_EQ(squelch_mode_spelling(QStringLiteral("Tone")), QStringLiteral("Tone"));
}

}  // namespace
