/*
 * Checks the set-up of the program's grids: loading and clearing header texts, laying out record
 * grids with field keys, laying out editing grids with headers, row numbers and widths, and
 * reading saved widths back from the settings. A set-up function takes its texts from the
 * fixture's headers, so a test that expects captions calls load_grid_headers first, and one test
 * leaves that call out to reach the error path. Set-up also writes the shared list settings,
 * col_count and col_width_table, which the tests read right after the call. One table of cases
 * drives both the normal and the empty-header test.
 */
#include "vocabulary/grid_layouts.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <span>

#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vocabulary/column_table.h"
#include "vocabulary/department_columns.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/record_columns.h"

namespace {

// The test framework builds a new fixture object for each test, so headers loaded or cleared in
// one test never reach the next.
class GridLayoutsTest : public ZormTest {
  protected:
    GridHeaders headers;  // empty until a test loads them
};

// Reads row 0 up to Cols(), column 0 included, so comparing the result with a list also fails on a
// missing or an extra column.
QStringList header_row(const FlexGrid& g) {
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(0, c);
    return out;
}

// One editing grid's set-up function with the shape it must give. cols counts the number column
// and rows counts the header row, so 17 by 11 means 16 data columns and rows numbered 1 to 10.
struct SetupCase {
    const char* name;
    std::function<void(FlexGrid&, const GridHeaders&, ListSettings&, const SettingsStore&)> setup;
    const char* prefix;
    int cols;
    int rows;
    // A floor, not a fixed width: a header that needs more opens its column wider, and free-text
    // columns do not use it.
    int default_width;
    QStringList headers;  // row 0, "#" first
};

// In each entry headers has exactly cols texts: setup_ugrid lists "#" and six captions, which
// makes 7. A column added to a grid therefore needs both numbers and texts changed here.
const SetupCase kSetupCases[] = {
    {"setup_grid",
     setup_grid,
     "ccol_width",
     17,
     11,
     1200,
     {"#", "Frequency", "Alpha Tag", "Avoid", "Mode", "SQ Mode", "SQ Code", "Service Type",
      "Attenuator", "Delay Time", "Volume Offset", "Alert Tone", "Alert Level", "Alert Light",
      "Alert Pattern", "NumberTag", "Priority"}},
    {"setup_tgrid",
     setup_tgrid,
     "tcol_width",
     15,
     11,
     1200,
     {"#", "Talkgroup", "Alpha Tag", "Avoid", "AudioType", "Service Type", "Delay Time",
      "Volume Offset", "Alert Tone", "Alert Level", "Alert Light", "Alert Pattern", "NumberTag",
      "Priority", "DMR Tslot"}},
    {"setup_ugrid",
     setup_ugrid,
     "ucol_width",
     7,
     11,
     1500,
     {"#", "Unit ID", "Alpha Tag", "Alert Tone", "Alert Level", "Alert Light", "Alert Pattern"}},
    {"setup_fgrid",
     setup_fgrid,
     "fcol_width",
     5,
     257,
     1200,
     {"#", "Frequency", "LCN", "ColorCode", "RAN"}},
};

}  // namespace

// The arrays are indexed by grid column, so entry 0, the number column, stays empty and the next
// empty entry marks the end. Channel captions fill 1 to 16 and entry 17 is empty, which agrees
// with the 17 columns setup_grid makes.
TEST_F(GridLayoutsTest, HeaderArraysEndWhereTheirColumnsEnd) {
    load_grid_headers(headers);
    // A reference and not a copy, so the checks further down see the headers after they are
    // cleared and again after they are reloaded.
    const GridHeaders& h = headers;
    EXPECT_EQ(h.channel_headers[16], QStringLiteral("Priority"));
    EXPECT_EQ(h.channel_headers[17], QString());
    EXPECT_EQ(h.talkgroup_headers[14], QStringLiteral("DMR Tslot"));
    EXPECT_EQ(h.talkgroup_headers[15], QString());
    for (const GridHeaderArray* a :
         {&h.channel_headers, &h.talkgroup_headers, &h.uid_headers, &h.site_freq_headers})
        EXPECT_EQ((*a)[0], QString());
    EXPECT_EQ(h.tag_column, QStringLiteral("Alpha Tag"));
    EXPECT_EQ(h.sq_code_column, QStringLiteral("SQ Code"));

    // Clearing must empty the two single column names as well as the arrays, and a second load
    // must fill them again.
    clear_grid_headers(headers);
    EXPECT_EQ(h.tag_column, QString());
    EXPECT_EQ(h.sq_code_column, QString());
    EXPECT_EQ(h.channel_headers[1], QString());
    load_grid_headers(headers);
    EXPECT_EQ(h.channel_headers[1], QStringLiteral("Frequency"));
}

// Row 0 of a record grid holds field keys instead of captions. A few positions stand for the whole
// row: with res1 in column 15 and res10 in column 24, there is just room for the eight keys
// between them.
TEST_F(GridLayoutsTest, RecordGridsAreLaidOutAfreshWithTheirKeys) {
    struct Case {
        const char* what;
        std::function<void(int, FlexGrid&)> setup;
        int cols;
        std::vector<std::pair<int, QString>> keys;
    } cases[] = {
        {"channel",
         setup_conv_record_grid,
         32,
         {{1, "freq"}, {14, "preset2"}, {15, "res1"}, {24, "res10"}, {31, "comments"}}},
        {"talkgroup",
         setup_trunk_record_grid,
         19,
         {{1, "tgid"}, {7, "list"}, {17, "res10"}, {18, "comments"}}},
    };
    for (const Case& c : cases) {
        // A grid that held a larger, filled layout before.
        FlexGrid g;
        // 40 by 40 exceeds both layouts in each direction, so a set-up that only shrank the grid
        // would leave "old" in the cells that remain.
        g.setRows(40);
        g.setCols(40);
        for (int r = 0; r < 40; ++r)
            for (int col = 0; col < 40; ++col) g.setTextMatrix(r, col, QStringLiteral("old"));
        // Differs from the 500 the checked data columns get, so finding 321 afterwards shows that
        // the set-up did not touch this width.
        g.setColWidth(0, 321);

        c.setup(list_settings().num_chan, g);
        EXPECT_EQ(g.Cols(), c.cols) << c.what;
        EXPECT_EQ(g.Rows(), 11) << c.what;
        for (const auto& [col, key] : c.keys) EXPECT_EQ(g.TextMatrix(0, col), key) << c.what;
        EXPECT_EQ(g.TextMatrix(0, 0), QString()) << c.what;
        for (int r = 1; r < g.Rows(); ++r)
            for (int col = 0; col < g.Cols(); ++col)
                EXPECT_EQ(g.TextMatrix(r, col), QString()) << c.what << " " << r << "," << col;
        EXPECT_EQ(g.ColWidth(1), 500) << c.what;
        EXPECT_EQ(g.ColWidth(c.cols - 1), 500) << c.what;
        EXPECT_EQ(g.ColWidth(0), 321) << c.what;  // column 0 keeps the grid's own width
        EXPECT_TRUE(g.Redraw()) << c.what;
    }
    // The column constants index the same key array, so a key inserted without its constant shifts
    // the array and makes these lookups give the wrong name.
    EXPECT_STREQ(ChannelRecordGrid::kKeys[ChannelRecordGrid::kDupl], "dupl");
    EXPECT_STREQ(TalkgroupRecordGrid::kKeys[TalkgroupRecordGrid::kRes1], "res1");
}

TEST_F(GridLayoutsTest, EditingGridsGetTheirShapeHeadersNumbersAndDefaultWidths) {
    load_grid_headers(headers);
    for (const SetupCase& s : kSetupCases) {
        FlexGrid g;
        g.setRows(3);
        // Cell (2, 1) lies inside all four final layouts, so growing the grid would keep this
        // text; only real clearing removes it.
        g.setTextMatrix(2, 1, QStringLiteral("left over"));
        s.setup(g, headers, list_settings(), settings_store());
        EXPECT_EQ(g.Cols(), s.cols) << s.name;
        EXPECT_EQ(g.Rows(), s.rows) << s.name;
        EXPECT_EQ(header_row(g), s.headers) << s.name;
        EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1")) << s.name;
        // The last row must be numbered too: for setup_fgrid that is row 256, showing "256".
        EXPECT_EQ(g.TextMatrix(s.rows - 1, 0), QString::number(s.rows - 1)) << s.name;
        EXPECT_EQ(g.TextMatrix(2, 1), QString()) << s.name;
        EXPECT_EQ(g.RowHeight(0), 400) << s.name;
        EXPECT_EQ(g.ColWidth(0), 700) << s.name;
        EXPECT_EQ(g.ColAlignment(0), kFlexAlignCenterCenter) << s.name;
        // A column whose header or widest value needs more than the default opens wider; a
        // free-text column opens as wide as its header, for the values shown to widen.
        for (int c = 1; c < s.cols; ++c) {
            // The expected width is worked out with the program's own measure, so it follows the
            // header text and tag_width. In setup_grid a header that fits in 900 opens at 1200, or
            // at 900 if the column is free text.
            const int fitted = fitted_column_width(s.headers[c], list_settings().tag_width);
            EXPECT_EQ(g.ColWidth(c), is_free_text_column(s.headers[c])
                                         ? fitted
                                         : std::max(s.default_width, fitted))
                << s.name << " column " << c;
            EXPECT_EQ(g.ColAlignment(c), kFlexAlignLeftCenter) << s.name << " column " << c;
        }
        EXPECT_TRUE(g.Visible()) << s.name;
        EXPECT_TRUE(g.Redraw()) << s.name;
        // The number column is left out, so setup_grid gives 16. The setting is shared by the
        // grids and describes the one set up last.
        EXPECT_EQ(list_settings().col_count, s.cols - 1) << s.name;
    }
    // Set-up reports a failure through a prompt, so an empty list after four grids shows that none
    // took the error path.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A stored width counts only above 100. 101 is accepted and then raised to what the column needs,
// while 100, 0, an empty text and "abc" all give the default of 1200.
TEST_F(GridLayoutsTest, SavedWidthsComeBackInTwipsAndSmallOnesGiveTheDefault) {
    load_grid_headers(headers);
    // Column 3, "Avoid", shows its header and values in less than the default width; a
    // stored width narrower than that gives that width.
    const int least = fitted_column_width(QStringLiteral("Avoid"), list_settings().tag_width);
    // If the column needed 1200 or more, a stored 101 and a stored 100 would end at the same width
    // and the cases below could not tell them apart.
    ASSERT_LT(least, 1200);
    const struct {
        const char* stored;
        int width;
    } cases[] = {
        {"101", least}, {"100", 1200}, {"0", 1200}, {"40000", 40000}, {"", 1200}, {"abc", 1200},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same setting and starts with a new grid, so the width can only
        // come from the text just stored.
        save_setting(QStringLiteral("ccol_width3"), QString::fromLatin1(c.stored),
                     QStringLiteral("colwidth"));
        FlexGrid g;
        setup_grid(g, headers, list_settings(), settings_store());
        EXPECT_EQ(g.ColWidth(3), c.width) << "stored " << c.stored;
        // The table receives the width in effect, not the stored number: for "0" it holds 1200.
        EXPECT_EQ(list_settings().col_width_table[3][0], c.width) << "stored " << c.stored;
    }

    // A width beyond the grid's columns changes nothing; another grid's prefix is its own.
    save_setting(QStringLiteral("ccol_width20"), QStringLiteral("3000"),
                 QStringLiteral("colwidth"));
    save_setting(QStringLiteral("ucol_width2"), QStringLiteral("2222"), QStringLiteral("colwidth"));
    FlexGrid channels;
    // ccol_width3 still holds "abc" from the last case of the loop, hence the default for column
    // 3.
    setup_grid(channels, headers, list_settings(), settings_store());
    EXPECT_EQ(channels.Cols(), 17);
    EXPECT_EQ(channels.ColWidth(3), 1200);
    FlexGrid units;
    setup_ugrid(units, headers, list_settings(), settings_store());
    EXPECT_EQ(units.ColWidth(4), 1500);
    save_setting(QStringLiteral("ucol_width4"), QStringLiteral("2222"), QStringLiteral("colwidth"));
    // Runs on the grid that already has 1500 in column 4, so a repeated set-up must replace the
    // width and not keep it.
    setup_ugrid(units, headers, list_settings(), settings_store());
    EXPECT_EQ(units.ColWidth(4), 2222);

    // What an editor stores when it closes reads back unchanged at the next start.
    FlexGrid talkgroups;
    setup_tgrid(talkgroups, headers, list_settings(), settings_store());
    // Picked by c % 5: column 1 gets 101, column 4 gets 2345, and columns 5 and 10 get 0, so
    // refused and barely accepted widths both make the round trip.
    const int widths[] = {0, 101, 777, 1200, 2345};
    for (int c = 1; c < talkgroups.Cols(); ++c) talkgroups.setColWidth(c, widths[c % 5]);
    for (int c = 1; c < talkgroups.Cols(); ++c)
        save_setting(QStringLiteral("tcol_width") + QString::number(c),
                     QString::number(talkgroups.ColWidth(c)), QStringLiteral("colwidth"));
    FlexGrid next_run;
    setup_tgrid(next_run, headers, list_settings(), settings_store());
    // Two rules apply in turn: a stored 0 becomes 1200, then a width below what the header needs
    // is raised to that need.
    for (int c = 1; c < next_run.Cols(); ++c)
        EXPECT_EQ(next_run.ColWidth(c), std::max(widths[c % 5] == 0 ? 1200 : widths[c % 5],
                                                 fitted_column_width(next_run.TextMatrix(0, c),
                                                                     list_settings().tag_width)))
            << c;
}

TEST_F(GridLayoutsTest, AnEmptyHeaderArrayIsReported) {
    // No load_grid_headers: every header array is empty.
    for (const SetupCase& s : kSetupCases) {
        // Messages pile up from round to round, and the comparison below wants exactly one.
        prompts.clear();
        FlexGrid g;
        g.setRows(3);
        g.setCols(3);
        g.setTextMatrix(1, 1, QStringLiteral("kept"));
        s.setup(g, headers, list_settings(), settings_store());
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("%1 error").arg(s.name)});
        // setup_fgrid gives up before it touches the grid. The other three carry on with no
        // captions, which leaves the single column "#" but the full number of rows.
        if (QString::fromLatin1(s.name) == QStringLiteral("setup_fgrid")) {
            EXPECT_EQ(g.Cols(), 3);
            EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("kept"));
        } else {
            EXPECT_EQ(header_row(g), QStringList{QStringLiteral("#")}) << s.name;
            EXPECT_EQ(g.Rows(), s.rows) << s.name;
        }
        // The error path too must hand the grid back visible and with redrawing on.
        EXPECT_TRUE(g.Visible()) << s.name;
        EXPECT_TRUE(g.Redraw()) << s.name;
    }
}

// The department grids' columns are described once: every column of the table is edited and
// checked by its entry in the column table, carried by the record grid of the system text files,
// and has a token of the list file's record of its own, or shares the audio option.
TEST_F(GridLayoutsTest, EveryDepartmentColumnIsEditedCheckedAndCarried) {
    load_grid_headers(headers);
    // One record column can carry several headers, so each column's list is searched, not just a
    // single name.
    const auto carried = [](const std::vector<RecordColumnHeaders>& layout, const QString& h) {
        for (const RecordColumnHeaders& c : layout)
            if (c.headers.contains(h)) return true;
        return false;
    };
    // The column table counts from 0 and the header array from 1, so columns[0] is compared with
    // array[1]. The trace names the header in each failure, since the loop reuses the same lines.
    const auto check = [&](std::span<const DepartmentColumn> columns,
                           const std::vector<RecordColumnHeaders>& layout,
                           const GridHeaderArray& array) {
        QList<int> tokens;
        for (size_t i = 0; i < columns.size(); ++i) {
            const QString h = QString::fromLatin1(columns[i].header);
            SCOPED_TRACE(h.toStdString());
            EXPECT_EQ(array[i + 1], h) << "the grid's column " << i + 1;
            EXPECT_NE(column_spec(h).kind, ColumnKind::None) << "no entry in the column table";
            EXPECT_TRUE(carried(layout, h)) << "no record grid column carries it";
            EXPECT_GE(columns[i].file_token, 3);
            // Columns of the Squelch form may name a token that another column has, so they are
            // neither checked for duplicates nor remembered. The lower limit of 3 above holds for
            // them as well.
            if (columns[i].form != FileForm::Squelch) {
                EXPECT_FALSE(tokens.contains(columns[i].file_token)) << "a token of two columns";
                tokens << columns[i].file_token;
            }
        }
        // The first entry past the table, 17 for the sixteen channel columns. It catches a caption
        // added to the grid without an entry in the column table.
        EXPECT_TRUE(array[columns.size() + 1].isEmpty()) << "the grid has no further column";
    };
    check(kChannelColumns, channel_record_columns(headers), headers.channel_headers);
    check(kTalkgroupColumns, talkgroup_record_columns(headers, QStringLiteral("Comments")),
          headers.talkgroup_headers);
}
