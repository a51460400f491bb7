/*
 * Runs the easy fill tool on in-memory grids and checks which cells it writes. A table of cases
 * switches on one kind of fill at a time (frequency, tag, tone or avoid) and compares a stretch of
 * one column. A second test checks how the tool corrects its own input, which it changes in place,
 * and how it adds rows when the range goes past the grid's end.
 */
#include "tools/easy_fill.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/list_settings.h"
#include "listfiles/list_session.h"
#include "platform/flex_grid.h"
#include "support/test_env.h"

namespace {

constexpr int kSqCode = 5;
constexpr int kSqMode = 6;

// `set` changes only what its case needs on an otherwise default input, so each case also relies
// on the defaults for the rest. Only the rows listed in `expected` are compared.
struct FillCase {
    const char* name;
    std::function<void(EasyFillInput&)> set;
    int column;
    QStringList expected;  // column's cells from row `from_row` on
    int from_row = 1;
};

}  // namespace

class EasyFillTest : public ZormTest {
  protected:
    ListSession session_;
};

TEST_F(EasyFillTest, FillsTheRangeAsTicked) {
    const QString tag65(65, u'x');
    // Frequencies rise from the start by the step: three steps of 8.33 land on 0.02500, not
    // 0.02499, and a step of 2.5 is raised to 5.
    const FillCase cases[] = {
        {"defaults",
         [](EasyFillInput& in) { in.frequency = true; },
         1,
         {"0406.00000", "0406.01000", "0406.02000"}},
        {"8.33 steps",
         [](EasyFillInput& in) {
             in.frequency = true;
             in.start = "118";
             in.step = "8.33";
         },
         1,
         {"0118.00000", "0118.00833", "0118.01666", "0118.02500"}},
        {"2.5 becomes 5",
         [](EasyFillInput& in) {
             in.frequency = true;
             in.step = "2.5";
         },
         1,
         {"0406.00000", "0406.00500"}},
        {"series",
         [](EasyFillInput& in) {
             // The zeros of "CH001" are lost, giving "CH1". The grid has rows 0 to 4, so this
             // range also needs rows appended.
             in.tag = true;
             in.series = true;
             in.tag_text = "CH001";
             in.from = "5";
             in.to = "7";
         },
         2,
         {"CH1", "CH2", "CH3"},
         5},
        {"word and nine",
         [](EasyFillInput& in) {
             in.tag = true;
             in.series = true;
             in.tag_text = "Tac 9";
         },
         2,
         {"Tac 9", "Tac 10", "Tac 11"}},
        {"seven digits",
         [](EasyFillInput& in) {
             // Only the last six digits are counted up: "1" stays as text and 999999 becomes
             // 1000000, giving "11000000" rather than 2000000.
             in.tag = true;
             in.series = true;
             in.tag_text = "1999999";
         },
         2,
         {"1999999", "11000000"}},
        {"tag cut",
         [tag65](EasyFillInput& in) {
             // A plain tag is cut to 64 characters. The next case shows that a numbered one is
             // not: 64 letters and "9" make 65, and with "10" they make 66.
             in.tag = true;
             in.tag_text = tag65;
         },
         2,
         {QString(64, u'x')}},
        {"numbered tag not cut",
         [](EasyFillInput& in) {
             in.tag = true;
             in.series = true;
             in.tag_text = QString(64, u'x') + "9";
         },
         2,
         {QString(64, u'x') + "9", QString(64, u'x') + "10"}},
        {"blank series tag",
         [](EasyFillInput& in) {
             // A tag of blanks gets no number, even as a series.
             in.tag = true;
             in.series = true;
             in.tag_text = "   ";
         },
         2,
         {"   "}},
        {"search", [](EasyFillInput& in) { in.tone = true; }, kSqCode, {"Search"}},
        {"254.1",
         [](EasyFillInput& in) {
             // Position 50 stands for 254.1, whose mode is CTCSS; position 51 is the code 023.
             in.tone = true;
             in.tone_position = 50;
         },
         kSqMode,
         {"CTCSS"}},
        {"023",
         [](EasyFillInput& in) {
             in.tone = true;
             in.tone_position = 51;
         },
         kSqCode,
         {"023"}},
        {"auto increase codes",
         [](EasyFillInput& in) {
             // Codes advance one position per row: 49, 50 and 51 give 250.3, 254.1 and 023. Row 4
             // lies outside the range and stays empty.
             in.tone = true;
             in.auto_increase = true;
             in.tone_position = 49;
             in.to = "3";
         },
         kSqCode,
         {"250.3", "254.1", "023", ""}},
        {"auto increase leaves the modes",
         [](EasyFillInput& in) {
             in.tone = true;
             in.auto_increase = true;
             in.tone_position = 49;
             in.to = "3";
         },
         kSqMode,
         {"old", "old", "old", "old"}},
        {"auto increase stops after the last code",
         [](EasyFillInput& in) {
             // Position 154 holds the last code, so the row after it stays empty although the
             // range goes on; the list does not start over.
             in.tone = true;
             in.auto_increase = true;
             in.tone_position = 154;
         },
         kSqCode,
         {"754", ""}},
        {"avoid",
         [](EasyFillInput& in) {
             in.avoid = true;
             in.avoid_text = "On";
             in.to = "2";
         },
         7,
         {"On", "On", ""}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid;
        // Eight columns, 0 to 7, are just enough for the avoid column.
        grid.setCols(8);
        grid.setRows(5);
        // Known text in the mode column shows whether a fill wrote there or left it alone.
        for (int r = 1; r < 5; ++r) grid.setTextMatrix(r, kSqMode, "old");
        EasyFillInput in;
        c.set(in);
        // The frequency and tag columns keep their defaults, and the cases look for them in
        // columns 1 and 2.
        EasyFillColumns cols;
        cols.sq_code = kSqCode;
        cols.sq_mode = kSqMode;
        cols.avoid = 7;
        run_easy_fill(grid, in, cols, 1, session_);
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(grid.TextMatrix(c.from_row + i, c.column), c.expected[i]) << i;
    }
}

TEST_F(EasyFillTest, RangeAndStopAreCorrectedInPlaceAndRowsAppended) {
    FlexGrid grid;
    grid.setCols(8);
    EasyFillInput in;
    in.frequency = true;
    run_easy_fill(grid, in, {}, 1, session_);
    // The default range ends at row 100, so with row 0 the grid has 101 rows. The last cell is 99
    // steps of 0.01 above 406.
    EXPECT_EQ(grid.Rows(), 101);
    EXPECT_EQ(grid.TextMatrix(100, 1), QStringLiteral("0406.99000"));

    EasyFillInput stop;
    stop.frequency = true;
    stop.stop_on = true;
    stop.stop = "406.1";
    stop.step = "12.5";
    FlexGrid g2;
    g2.setCols(8);
    run_easy_fill(g2, stop, {}, 1, session_);
    // A stop frequency takes over from the end row, which is written back as 9999. Eight steps of
    // 0.0125 reach 406.1 in row 9, the last one filled, since the stop itself is included.
    EXPECT_EQ(stop.to, QStringLiteral("9999"));
    EXPECT_EQ(g2.TextMatrix(9, 1), QStringLiteral("0406.10000"));
    EXPECT_EQ(g2.TextMatrix(10, 1), QString());

    EasyFillInput empty_stop;
    // No stop text is given, so the option is turned off, and the reversed range 7 to 3 is put in
    // order.
    empty_stop.stop_on = true;
    empty_stop.from = "7";
    empty_stop.to = "3";
    run_easy_fill(g2, empty_stop, {}, 1, session_);
    EXPECT_FALSE(empty_stop.stop_on);
    EXPECT_EQ(empty_stop.from, QStringLiteral("3"));
    EXPECT_EQ(empty_stop.to, QStringLiteral("7"));

    EasyFillInput high;
    high.from = "9500";
    high.to = "9999";
    run_easy_fill(g2, high, {}, 1, session_);
    // Without a stop the end row is held to 9000, unlike the 9999 of the stop run above.
    EXPECT_EQ(high.to, QStringLiteral("9000"));
}
