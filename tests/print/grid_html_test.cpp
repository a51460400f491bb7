// The HTML page of a department grid, line by line.

#include "print/grid_html.h"

#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "support/test_env.h"

namespace {

// Start of a data cell up to its text. The tests append the escaped cell text and the closing
// "&nbsp;</font></td>", so a change to the cell's attributes is made here once.
const QString kData = QStringLiteral(
    "<td nowrap align=\"Right\"><font size=\"2\" face=\"Arial,Helvetica\" color=\"#000000\">");
// Start of a heading cell. The cell counts below search for this whole string, so it has to stay
// different from the start of data and label cells.
const QString kHead = QStringLiteral(
    "<th nowrap bgcolor=\"#404070\"><font size=\"2\" face=\"Arial,Helvetica\" "
    "color=\"#FFFFFF\">");
const QString kLabel = QStringLiteral("<td><font size=\"2\" face=\"Arial,Helvetica\">");

// Sizes the grid and puts H0, H1 and so on into row 0, the heading row. Data therefore starts at
// row 1, and a grid of 3 rows gives 2 data rows.
void fill(FlexGrid& grid, int rows, int cols) {
    grid.setRows(rows);
    grid.setCols(cols);
    for (int c = 0; c < cols; ++c) grid.setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
}

// The source keeps a pointer to the grid, so the grid must outlive it. The fixed date, 7 March,
// shows the order on the page: 03-07-2024, month first.
GridHtmlSource source_of(const FlexGrid& grid, bool channel) {
    GridHtmlSource s;
    s.grid = &grid;
    s.channel_grid = channel;
    s.system_name = QStringLiteral("County");
    s.group_name = QStringLiteral("Police");
    s.path = QStringLiteral("/tmp/out.page/police");
    s.date = QDate(2024, 3, 7);
    return s;
}

TEST(GridHtml, ChannelGridPageLineByLine) {
    FlexGrid grid;
    fill(grid, 3, 5);
    // Only row 1 is filled. Row 2 shows that an empty row still gets all its cells, each holding
    // just "&nbsp;", and that an empty column 1 gets no MHz.
    grid.setTextMatrix(1, 0, QStringLiteral("1"));
    grid.setTextMatrix(1, 1, QStringLiteral("155.2350"));
    grid.setTextMatrix(1, 2, QStringLiteral("A&B <1>"));
    grid.setTag(QStringLiteral("trunk"));  // the tag names the last cell, not the kind
    const QStringList expected = {
        "<html>",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<title></title>",
        "</head>",
        "<body bgcolor=\"#FFFFFF\">",
        "<font face=\"Arial,Helvetica\" size=\"12\">",
        "<b>System:County</b>",
        "<b>Group:Police</b>",
        "</font>",
        "<br><br>",
        "<!-- HEADER -->",
        "<table border=\"0\" cellspacing=\"1\" cellpadding=\"0\">",
        "<tr>",
        kLabel + "<b>Filename:</b></font></td>",
        kLabel + "&nbsp;/tmp/out.page/police</font></td>",
        "</tr>",
        "<tr>",
        kLabel + "<b>Date:</b></font></td>",
        kLabel + "&nbsp;03-07-2024</font></td>",
        "</tr>",
        "</table>",
        "<br>",
        "<!-- Grid header -->",
        "<table border=\"0\" cellspacing=\"2\" cellpadding=\"2\">",
        "<tr>",
        kHead + "<b>#</b>&nbsp;</font></th>",
        kHead + "<b>  H1</b>&nbsp;</font></th>",
        kHead + "<b>H2</b>&nbsp;</font></th>",
        kHead + "<b>H3</b>&nbsp;</font></th>",
        kHead + "<b>H4</b>&nbsp;</font></th>",
        "</tr>",
        "<!-- Data -->",
        "<tr bgcolor=\"#EEEEFF\">",
        kData + "1&nbsp;</font></td>",
        kData + "155.2350&nbsp;MHz</font></td>",
        kData + "A&amp;B &lt;1&gt;&nbsp;</font></td>",
        kData + "&nbsp;</font></td>",
        kData + "&nbsp;</font></td>",
        "</tr>",
        "<tr bgcolor=\"#EEEEFF\">",
        kData + "&nbsp;</font></td>",
        kData + "&nbsp;</font></td>",
        kData + "&nbsp;</font></td>",
        kData + "&nbsp;</font></td>",
        kData + "&nbsp;</font></td>",
        "</tr>",
        "</table>",
        "<hr>",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(grid_html_page(source_of(grid, true)), expected);
}

// Checks the size of the page rather than its text. For 17 columns and one data row that is 33 +
// 12 + 2 + 13 = 60 lines.
TEST(GridHtml, ColumnsRowsAndKinds) {
    struct Case {
        const char* name;
        int rows, cols;
        bool channel;
        int header_cells;  // header cells after "#"
        int lines;
    };
    // 33 fixed lines plus one header cell a column and (2 + columns) lines a data row.
    const Case cases[] = {
        {"header row only", 1, 5, true, 4, 33 + 4},
        {"17 columns give 13", 2, 17, true, 12, 33 + 12 + 2 + 13},
        {"2 columns: the missing lines are left out", 2, 2, false, 1, 33 + 1 + 2 + 2},
        {"7 columns", 3, 7, false, 6, 33 + 6 + 2 * (2 + 7)},
    };
    for (const Case& c : cases) {
        FlexGrid grid;
        fill(grid, c.rows, c.cols);
        const QStringList page = grid_html_page(source_of(grid, c.channel));
        EXPECT_EQ(page.size(), c.lines) << c.name;
        // Each heading cell is one line starting with kHead, so the filter counts them; the 1 is
        // the "#" cell that stands in place of H0.
        EXPECT_EQ(page.filter(kHead).size(), 1 + c.header_cells) << c.name;
        // Columns count from 0, so 13 shown columns end at H12 and H13 would be the first one too
        // many.
        EXPECT_FALSE(page.join('\n').contains(QStringLiteral("H13"))) << c.name;
    }
}

TEST(GridHtml, TalkgroupGridHasNoMhzAndNamesAreEscaped) {
    FlexGrid grid;
    fill(grid, 2, 5);
    // Column 1 is the one that gets MHz in a channel grid; here the number must be followed
    // directly by "&nbsp;".
    grid.setTextMatrix(1, 1, QStringLiteral("1234"));
    grid.setTag(QStringLiteral("conv"));
    GridHtmlSource s = source_of(grid, false);
    s.system_name = QStringLiteral("A&B <1>");
    s.path = QStringLiteral("/x/<b>.html");
    const QStringList page = grid_html_page(s);
    // The system name and path come before the grid's table, so their positions, 7 and 15 counted
    // from 0, don't depend on the grid's size.
    EXPECT_EQ(page.at(7), QStringLiteral("<b>System:A&amp;B &lt;1&gt;</b>"));
    EXPECT_EQ(page.at(15), kLabel + QStringLiteral("&nbsp;/x/&lt;b&gt;.html</font></td>"));
    EXPECT_TRUE(page.contains(kData + QStringLiteral("1234&nbsp;</font></td>")));
    EXPECT_FALSE(page.join('\n').contains(QStringLiteral("MHz")));
}

}  // namespace
