#include "listfiles/value_maps.h"

#include <gtest/gtest.h>

#include "core/list_settings.h"
#include "listfiles/squelch_codes.h"
#include "listfiles/system_types.h"
#include "support/document_test.h"

namespace {

using ValueMapTest = DocumentTest;

struct Pair {
    ValueMap map;
    const char* file;
    const char* internal;
};

// Every value of the scanner's value set is read to the program's value and written back.
TEST_F(ValueMapTest, ScannerValuesComeBackUnchanged) {
    const Pair cases[] = {
        {ValueMap::OnOff, "On", "1"},
        {ValueMap::OnOff, "Off", "0"},
        {ValueMap::StatusBit, "Yes", "1"},
        {ValueMap::StatusBit, "Ignore", "0"},
        {ValueMap::QuickKey, "Off", "Off"},
        {ValueMap::QuickKey, "0", "0"},
        {ValueMap::QuickKey, "99", "99"},
        {ValueMap::SystemNac, "Srch", "Search"},
        {ValueMap::SystemNac, "1A3", "1A3"},
        {ValueMap::EndCode, "Analog", "Analog"},
        {ValueMap::EndCode, "Analog+Digital", "Analog and Digital"},
        {ValueMap::MotBand, "Standard", "Standard"},
        {ValueMap::MotBand, "Splinter", "Splinter"},
        {ValueMap::MotBand, "Custom", "Custom/Rebanded"},
        {ValueMap::EdacsBand, "Wide", "Wide"},
        {ValueMap::EdacsBand, "Narrow", "Narrow"},
        {ValueMap::ChannelFreq, "146520000", "146.520000"},
        {ValueMap::ChannelFreq, "25000000", "025.000000"},
        {ValueMap::ChannelFreq, "9500000", "9.500000"},
        {ValueMap::ChannelFreq, "1240000000", "1240.000000"},
        {ValueMap::ChannelFreq, "0", "0.000000"},
        {ValueMap::SiteFreq, "851012500", "0851.012500"},
        {ValueMap::SiteFreq, "9500000", "0009.500000"},
        // Beyond 10000 MHz the layout keeps five decimals, and the hertz still come back.
        {ValueMap::ChannelFreq, "12345678900", "12345.67890"},
        // Hertz the layout cannot hold stay as they stand.
        {ValueMap::ChannelFreq, "12345678906", "12345678906"},
        {ValueMap::SiteFreq, "12345678906", "12345678906"},
        {ValueMap::BandEdge, "12345678906", "12345678906"},
        // Hertz with leading zeros would be written back without them.
        {ValueMap::ChannelFreq, "001", "001"},
        {ValueMap::SiteFreq, "0851012500", "0851012500"},
        {ValueMap::BandEdge, "00", "00"},
        {ValueMap::BandEdge, "851025000", "851.025000"},
        {ValueMap::BandEdge, "", ""},
        {ValueMap::BandStep, "25000", "25.0"},
        {ValueMap::BandStep, "37500", "37.50"},
        {ValueMap::BandStep, "6250", "6.25"},
        {ValueMap::BandStep, "7000", "7"},  // no step item: plain kHz
        {ValueMap::BandStep, "12345", "12.345"},
        {ValueMap::FleetBlock, "0", "0"},
        {ValueMap::FleetBlock, "9", "9"},
        {ValueMap::FleetBlock, "A", "10"},
        {ValueMap::FleetBlock, "E", "14"},
        {ValueMap::FleetBlock, "F", "15"},
        {ValueMap::ServiceType, "3", "Fire Dispatch"},
        {ValueMap::ServiceType, "208", "Custom 1"},
        {ValueMap::ServiceType, "217", "Racing Teams"},
        {ValueMap::ServiceType, "0", "0"},  // no name: the number stays
        {ValueMap::ServiceType, "5", "5"},
        {ValueMap::AudioType, "ALL", "ALL"},
        {ValueMap::AudioType, "ANALOG", "ANALOG"},
        {ValueMap::AudioType, "DIGITAL", "DIGITAL"},
        {ValueMap::Latitude, "40.209600", "40.209600"},
        {ValueMap::Longitude, "-74.010000", "-74.010000"},
        {ValueMap::Verbatim, "Any text; even this", "Any text; even this"},
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(read_value(c.map, c.file), c.internal) << c.file;
        EXPECT_EQ(write_value(c.map, c.internal), c.file) << c.internal;
    }
}

// A fleet block reads as a number only when it is one hex digit, of either case.
TEST_F(ValueMapTest, FleetBlocksReadOneHexDigitOfEitherCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "10"}, {"f", "15"}, {"7", "7"}, {"G", "G"}, {"AB", "AB"}, {"", ""}, {" A", " A"},
    };
    for (const auto& [file, internal] : cases)
        EXPECT_EQ(read_value(ValueMap::FleetBlock, file), internal) << file;
}

// Values only the program makes are written in the scanner's form.
TEST_F(ValueMapTest, ProgramOnlyValuesAreWrittenInFileForm) {
    const Pair cases[] = {
        {ValueMap::QuickKey, "Off", "None"},
        {ValueMap::QuickKey, "Off", "."},
        {ValueMap::EdacsBand, "Wide", "Wide(standard)"},
        {ValueMap::MotBand, "Custom", "Custom/Rebanded"},
        {ValueMap::EndCode, "Analog+Digital", "Analog and Digital"},
        {ValueMap::OnOff, "On", "On"},  // the builders write the file's words
        {ValueMap::OnOff, "Off", "Off"},
        {ValueMap::ServiceType, "7", "Law TAC"},  // names compare without case
        {ValueMap::ServiceType, "2", "law dispatch"},
        {ValueMap::ServiceType, "Nothing known", "Nothing known"},
        {ValueMap::AudioType, "ALL", "All"},
        {ValueMap::AudioType, "ANALOG", "Analog"},
        {ValueMap::AudioType, "DIGITAL", "digital"},
        {ValueMap::ChannelFreq, "146520000", "146.520000"},
        {ValueMap::ChannelFreq, "154430000", "154.43000"},
        {ValueMap::ChannelFreq, "851012500", "0851.012500"},
        {ValueMap::ChannelFreq, "146520000", "146520000"},  // already Hz
        {ValueMap::SiteFreq, "851012500", "851.01250"},     // the web import's layout
        {ValueMap::BandEdge, "851025000", "851.0250"},
        {ValueMap::BandStep, "12500", "12.5"},
        {ValueMap::BandStep, "25000", "25"},
        {ValueMap::FleetBlock, "16", "16"},  // no hex digit: as it stands
        {ValueMap::Latitude, "40.209600", "40123456N"},
        {ValueMap::Longitude, "-74.010000", "074003600W"},
        {ValueMap::Latitude, "074003600W", "074003600W"},  // a longitude is no latitude
    };
    for (const Pair& c : cases) EXPECT_EQ(write_value(c.map, c.internal), c.file) << c.internal;
}

// A frequency field that holds no frequency keeps its text both ways, so that it is written
// back as the file held it.
TEST_F(ValueMapTest, FrequencyFieldsWithoutAFrequencyKeepTheirText) {
    const char* const texts[] = {"",    "-146520000", "146.52 MHz",           ".",
                                 "1,5", "146,52",     "99999999999999999999", " 146520000"};
    for (ValueMap map : {ValueMap::ChannelFreq, ValueMap::SiteFreq, ValueMap::BandEdge}) {
        for (const char* t : texts) {
            EXPECT_EQ(read_value(map, t), t) << t;
            EXPECT_EQ(write_value(map, t), t) << t;
        }
    }
}

TEST_F(ValueMapTest, DefaultServiceTypeFollowsTheSetting) {
    EXPECT_EQ(default_service_number(doc.settings), "208");
    doc.settings.options[7] = "Law Tac";
    EXPECT_EQ(default_service_number(doc.settings), "7");
    doc.settings.options[7] = "No such type";
    EXPECT_EQ(default_service_number(doc.settings), "208");
}

using K = SquelchKind;

TEST_F(ValueMapTest, AudioOptionsAreReadWithTheirKindAndWrittenByIt) {
    const std::tuple<const char*, const char*, SquelchKind, const char*> cases[] = {
        {"", "All", K::None, ""},
        {"TONE=Srch", "CTCSS", K::Search, "Search"},
        {"TONE=C100.0", "CTCSS", K::Ctcss, "100.0"},
        {"TONE=D023", "DCS", K::Dcs, "023"},
        // Three octal digits are DCS also outside the code table, as real cards hold them.
        {"TONE=D015", "DCS", K::Dcs, "015"},
        {"TONE=D017", "DCS", K::Dcs, "017"},
        {"NAC=Srch", "P25", K::Search, "Search"},
        {"NAC=293", "P25", K::Nac, "293"},
        // A NAC of octal digits is a NAC: the form says so, not the digits.
        {"NAC=123", "P25", K::Nac, "123"},
        {"NAC=660", "P25", K::Nac, "660"},
        {"NAC=023", "P25", K::Nac, "023"},
        {"ColorCode=1", "DMR", K::ColourCode, "1"},
        {"RAN=5", "RAN", K::Ran, "5"},
        {"Area=1", "IDAS", K::Area, "1"},
        // Forms the program does not model keep their text.
        {"TONE=C100.0;L/O", "", K::Raw, "TONE=C100.0;L/O"},
        {"Tone=C67.0", "", K::Raw, "Tone=C67.0"},
        {"TONE=C", "", K::Raw, "TONE=C"},
        {"Something", "", K::Raw, "Something"},
        {"D", "", K::Raw, "D"},
        {"abc", "", K::Raw, "abc"},
        // So do forms holding a code their kind does not take.
        {"TONE=C023", "", K::Raw, "TONE=C023"},
        {"TONE=D100.0", "", K::Raw, "TONE=D100.0"},
        {"TONE=D293", "", K::Raw, "TONE=D293"},
        {"TONE=CSearch", "", K::Raw, "TONE=CSearch"},
        {"NAC=1000", "", K::Raw, "NAC=1000"},
        {"ColorCode=99", "", K::Raw, "ColorCode=99"},
        {"RAN=64", "", K::Raw, "RAN=64"},
        {"Area=2", "", K::Raw, "Area=2"},
    };
    for (const auto& [file, mode, kind, code] : cases) {
        const Squelch read = read_audio_option(file);
        EXPECT_EQ(read, (Squelch{mode, {kind, code}})) << file;
        EXPECT_EQ(audio_option_form(read), std::optional<QString>(file)) << file;
    }
    // Each code by its kind, under every mode that takes it.
    const std::tuple<const char*, SquelchKind, const char*, const char*> written[] = {
        {"All", K::Search, "Search", ""},
        {"DCS", K::Search, "Search", "TONE=Srch"},
        {"DMR", K::Search, "Search", ""},
        {"", K::Search, "Search", "TONE=Srch"},
        {"DMR", K::None, "", ""},
        {"CTCSS", K::None, "", ""},
        {"", K::None, "", ""},
        {"", K::Ctcss, "100.0", "TONE=C100.0"},
        {"", K::Dcs, "023", "TONE=D023"},
        {"", K::Nac, "123", "NAC=123"},
        {"", K::ColourCode, "1", "ColorCode=1"},
        {"All", K::Raw, "abc", "abc"},
        {"dcs", K::Dcs, "023", "TONE=D023"},
        {"dmr", K::ColourCode, "7", "ColorCode=7"},
    };
    for (const auto& [mode, kind, code, file] : written)
        EXPECT_EQ(audio_option_form({mode, {kind, code}}), std::optional<QString>(file))
            << mode << "/" << code;
    // A code its mode does not take is of its kind still, and cannot be written as the row
    // shows it: none of these has a form, whatever the digits look like.
    const std::tuple<const char*, SquelchKind, const char*, const char*> no_form[] = {
        {"CTCSS", K::Nac, "123", "a NAC, which SQ Mode CTCSS does not take"},
        {"DCS", K::Nac, "660", "a NAC, which SQ Mode DCS does not take"},
        {"DMR", K::Nac, "123", "a NAC, which SQ Mode DMR does not take"},
        {"P25", K::ColourCode, "1", "a colour code, which SQ Mode P25 does not take"},
        {"P25", K::Ran, "5", "a RAN, which SQ Mode P25 does not take"},
        {"P25", K::Area, "1", "a IDAS area, which SQ Mode P25 does not take"},
        {"P25", K::Dcs, "023", "a DCS code, which SQ Mode P25 does not take"},
        {"DMR", K::Ran, "5", "a RAN, which SQ Mode DMR does not take"},
        {"RAN", K::ColourCode, "1", "a colour code, which SQ Mode RAN does not take"},
        {"All", K::Ctcss, "100.0", "a CTCSS tone, which SQ Mode All does not take"},
        {"dPMR", K::Dpmr, "7", "a dPMR code, which the list file has no form for"},
        {"RAN", K::Search, "Search", "a search, which SQ Mode RAN does not take"},
        {"CTCSS", K::Raw, "abc", "a text as read, which SQ Mode CTCSS does not take"},
        {"CTCSS", K::None, "100.0", "a code of no kind"},
    };
    for (const auto& [mode, kind, code, fault] : no_form) {
        EXPECT_EQ(audio_option_form({mode, {kind, code}}), std::nullopt) << mode << "/" << code;
        EXPECT_EQ(squelch_fault({mode, {kind, code}}), fault) << mode << "/" << code;
    }
}

TEST_F(ValueMapTest, SiteColourCodeAndRan) {
    struct Case {
        const char* file;
        const char* type;
        const char* colour;
        const char* ran;
    } cases[] = {
        {"3", "MotoTRBO", "3", ""},
        {"Srch", "MotoTRBO", "Srch", ""},
        {"Srch", "Nxdn", "", "Srch"},
        {"RAN=1", "Nxdn", "", "RAN=1"},
        {"RAN=1", "Motorola", "", "RAN=1"},
        {"Area=2", "P25 Standard", "", "Area=2"},
        {"", "Motorola", "", ""},
        {"4", "Nxdn One Frequency", "", "4"},
        // A type's grid shows one of the two columns: the field is read into it.
        {"3", "Nxdn", "", "3"},
        {"RAN=1", "MotoTRBO", "RAN=1", ""},
        {"Area=1", "DMR One Frequency", "Area=1", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_colour_ran(c.file, c.type), (ColourRan{c.colour, c.ran})) << c.file;
        EXPECT_EQ(write_colour_ran({c.colour, c.ran}, c.type), c.file) << c.file;
    }
    // Both columns filled (the web import writes both): the type decides.
    EXPECT_EQ(write_colour_ran({"2", "RAN=3"}, "Nxdn"), "RAN=3");
    EXPECT_EQ(write_colour_ran({"2", "RAN=3"}, "MotoTRBO"), "2");
    EXPECT_EQ(write_colour_ran({"", "RAN="}, "Nxdn"), "Srch");
    // The column the type's grid does not show (the type was changed) is not written.
    EXPECT_EQ(write_colour_ran({"3", ""}, "Nxdn"), "");
    EXPECT_EQ(write_colour_ran({"Srch", ""}, "Nxdn One Frequency"), "");
    EXPECT_EQ(write_colour_ran({"", "RAN=1"}, "MotoTRBO"), "");
    EXPECT_EQ(write_colour_ran({"", "Srch"}, "DMR One Frequency"), "");
    // Other types show neither and keep what they hold.
    EXPECT_EQ(write_colour_ran({"", "RAN=1"}, "Motorola"), "RAN=1");
}

TEST_F(ValueMapTest, SystemTypes) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Conventional", "Conventional", 0},
        {"Motorola", "Motorola", 1},
        {"Edacs", "Edacs Narrow/Wide", 2},
        {"Scat", "Edacs Scat", 3},
        {"Ltr", "LTR", 4},
        {"P25Standard", "P25 Standard", 5},
        {"P25OneFrequency", "P25 One Freq Trunk", 6},
        {"P25X2_TDMA", "P25 X2 TDMA", 7},
        {"MotoTrbo", "MotoTRBO", 8},
        {"DmrOneFrequency", "DMR One Frequency", 9},
        {"Nxdn", "Nxdn", 10},
        {"NxdnOneFrequency", "Nxdn One Frequency", 11},
    };
    for (const auto& [file, internal, code] : cases) {
        const SystemType t = read_system_type(file);
        EXPECT_EQ(t.internal, internal);
        EXPECT_EQ(t.code, code);
        EXPECT_EQ(write_system_type(internal, "ignored"), file);
    }
    EXPECT_EQ(read_system_type("MOTOROLA").internal, "Motorola");
    EXPECT_EQ(read_system_type("Tetra").internal, "Tetra");
    EXPECT_EQ(read_system_type("Tetra").code, 1);
    // A type the table does not know is written from the family field, else as it stands.
    EXPECT_EQ(write_system_type("Tetra", "DMR"), "DMR");
    EXPECT_EQ(write_system_type("Tetra", ""), "Tetra");
}

}  // namespace
