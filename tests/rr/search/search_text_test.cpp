// The texts of the search: the request text, the missing frequency, the cells of a hit, the
// states asked for and the subtone filter.

#include "rr/search/search_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "rr/client/rr_session.h"
#include "rr/search/frequency_search.h"
#include "support/test_env.h"
#include "vocabulary/service_types.h"

namespace {

// Each test runs on a newly built fixture, so the session starts out new every time and a mode
// table filled in one test is not there in the next. The service types are reached without the
// session, through a free function, so a test that needs them fills them itself.
class SearchTextTest : public ZormTest {
  protected:
    RrSession rr;
};

// The whole part is padded to four digits and the fraction to at least four. A typed fraction of
// four digits ending in 2 or 7 gains a closing 5: "146.5187" gives "0146.51875" and "154.0062"
// gives "0154.00625". One ending in 5, such as "851.0125", stays at four, and the short "154.2" is
// only filled with zeros.
TEST_F(SearchTextTest, TheRequestTextHasItsPointFifthAndKeepsTheRasterDigit) {
    const struct {
        const char* typed;
        const char* request;
    } cases[] = {
        {"154.2", "0154.2000"},      {"5", "0005.0000"},         {"1296.5", "1296.5000"},
        {"146.51875", "0146.51875"}, {"146.5187", "0146.51875"}, {"154.00625", "0154.00625"},
        {"154.0062", "0154.00625"},  {"851.0125", "0851.0125"},  {"460.0375", "0460.0375"},
        {"154.43", "0154.4300"},     {"146.520", "0146.5200"},   {"851.0625", "0851.0625"},
        {"155.0087", "0155.00875"},
    };
    for (const auto& c : cases) EXPECT_EQ(rr_search_request_text(c.typed), c.request) << c.typed;
}

TEST_F(SearchTextTest, AFrequencyIsMissingWhenEmptyOrWorthNothing) {
    // Text without a digit and text worth zero count alike as no frequency, so "-." and "0.000"
    // are both missing.
    for (const char* missing : {"", "-", ".", "0", "0.000", "-.", "abc"})
        EXPECT_TRUE(rr_search_frequency_missing(missing)) << missing;
    // The sign plays no part, so "-5" counts as given. ".5" and "0.1" would fail a check that
    // looked at the whole part alone.
    for (const char* given : {"154.43", ".5", "5", "-5", "0.1"})
        EXPECT_FALSE(rr_search_frequency_missing(given)) << given;
}

// The text has no exponent and no group separators, even for 1e20 or 0.000001, and stops at 15
// significant digits, as one third shows. The locale changes the decimal sign and nothing else.
TEST_F(SearchTextTest, TheFrequencyColumnIsShortestPlainDecimalInTheLocalesSign) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        double mhz;
        const char* english;
        const char* german;
    } cases[] = {
        {460, "460", "460"},
        {154.2, "154.2", "154,2"},
        {851.0125, "851.0125", "851,0125"},
        {146.51875, "146.51875", "146,51875"},
        {0, "0", "0"},
        {0.000001, "0.000001", "0,000001"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {-74.006, "-74.006", "-74,006"},
        {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rr_search_frequency_text(c.mhz, english), c.english) << c.mhz;
        EXPECT_EQ(rr_search_frequency_text(c.mhz, german), c.german) << c.mhz;
    }
    // Infinity and NaN have no plain decimal form, so their cell is left empty.
    EXPECT_EQ(rr_search_frequency_text(std::numeric_limits<double>::infinity(), english), "");
    EXPECT_EQ(rr_search_frequency_text(std::numeric_limits<double>::quiet_NaN(), english), "");
}

TEST_F(SearchTextTest, ModeAndServiceTagBecomeNamesOrStayEmpty) {
    // Both name tables must be filled before the lookups, or the cases that expect a name would
    // fail.
    fill_rr_modes(rr.tables);
    fill_service_types();
    const struct {
        const char* mode;
        const char* name;
    } modes[] = {{"1", "FM"}, {"2", "P25"}, {"8", "D-STAR"}, {"10", "LSB"}, {"0", ""}, {"5", ""},
                 {"12", ""},  {"-1", ""},   {"abc", ""},     {"2.5", ""},   {"", ""}};
    for (const auto& m : modes) EXPECT_EQ(rr_search_mode_text(rr.tables, m.mode), m.name) << m.mode;

    RrSearchFrequency hit;
    EXPECT_EQ(rr_search_service_text(hit), "");
    hit.tags = {{3, QString()}, {}};
    // The list has two entries but the count says one; the text comes from the first.
    hit.tagCount = 1;
    EXPECT_EQ(rr_search_service_text(hit), service_types().value(3));
    // Two empty texts would also pass the comparison above, so the name must be shown to exist.
    EXPECT_FALSE(rr_search_service_text(hit).isEmpty());
    // An id that names no service, whether zero, negative or far too large, gives an empty text.
    for (qint32 outside : {0, 38, 218, -4, 99999}) {
        hit.tags.front().id = outside;
        EXPECT_EQ(rr_search_service_text(hit), "") << outside;
    }
}

TEST_F(SearchTextTest, AHitsRowHoldsItsCellsInColumnOrderAndStaysOneLine) {
    fill_rr_modes(rr.tables);
    fill_service_types();
    RrSearchFrequency hit;
    hit.out = 154.43;
    // Each control character becomes one space, so the CR and LF pair leaves two and the tab one.
    // Commas and quotes, as in the alpha text below, pass unchanged.
    hit.descr = QStringLiteral("Fire\r\nDispatch\tMain");
    hit.alpha = QStringLiteral("FD, \"Disp\"");
    hit.callsign = QStringLiteral("KAB123");
    hit.tone = QStringLiteral("100.0 PL");
    hit.mode = QStringLiteral("2");
    hit.class_ = QStringLiteral("BM");
    hit.tags = {{2, QString()}, {}};
    hit.tagCount = 1;
    hit.scid = 111;
    hit.sid = 7;
    // An id of zero is still written as "0" in its cell, not left blank.
    hit.aid = 0;
    hit.ctid = 100;
    const QStringList row =
        rr_search_row(rr.tables, hit, QStringLiteral("NY / New York"), QLocale::c());
    EXPECT_EQ(row, QStringList({"154.43", "Fire  Dispatch Main", "FD, \"Disp\"", "KAB123",
                                "100.0 PL", "P25", "BM", service_types().value(2), "",
                                "NY / New York", "111", "7", "0", "100"}));
    EXPECT_EQ(rr_search_captions().size(), rr_search_col::kCount);
}

// A repeated state keeps its first place, whether the repeat follows directly or after another
// state: ny, nj, ny gives 36, 34.
TEST_F(SearchTextTest, EachStateIsAskedForOnceInTheOrderChosen) {
    const RrSearchState ny{36, QStringLiteral("NY / New York")};
    const RrSearchState nj{34, QStringLiteral("NJ / New Jersey")};
    const RrSearchState ct{9, QStringLiteral("CT / Connecticut")};
    auto ids = [](const std::vector<RrSearchState>& states) {
        QList<qint32> out;
        for (const RrSearchState& s : states) out << s.id;
        return out;
    };
    EXPECT_EQ(ids(rr_states_to_search({ny, nj, ct})), QList<qint32>({36, 34, 9}));
    EXPECT_EQ(ids(rr_states_to_search({ny, ny, ct})), QList<qint32>({36, 9}));
    EXPECT_EQ(ids(rr_states_to_search({ny, nj, nj})), QList<qint32>({36, 34}));
    EXPECT_EQ(ids(rr_states_to_search({ny, nj, ny})), QList<qint32>({36, 34}));
    EXPECT_EQ(ids(rr_states_to_search({ny})), QList<qint32>({36}));
}

// A filter with id 0 or -1 keeps every tone tried here. One with a real id compares the whole
// text, so case, spacing and the " PL" ending all count, and a hit without a tone is dropped.
TEST_F(SearchTextTest, TheSubtoneFilterKeepsOnlyTheExactTone) {
    const RrSubtoneFilter none{0, QStringLiteral("None")};
    const RrSubtoneFilter unset{-1, QString()};
    const RrSubtoneFilter pl{4, QStringLiteral("77.0 PL")};
    for (const char* tone : {"", "77.0 PL", "anything"}) {
        EXPECT_TRUE(none.keeps(tone));
        EXPECT_TRUE(unset.keeps(tone));
    }
    EXPECT_TRUE(pl.keeps("77.0 PL"));
    for (const char* tone : {"77.0 pl", "77.0  PL", " 77.0 PL", "77.0", ""})
        EXPECT_FALSE(pl.keeps(tone)) << tone;
}

}  // namespace
