/*
 * Builds the lines of an HTML page from a grid and the names, path and date that come with it. The
 * page is written top to bottom in one pass: a heading, a small table for the path and date, then
 * the grid, with row 0 as header cells and the later rows as data. One column list serves header
 * and data, so their cells line up.
 */
#include "print/grid_html.h"

#include "platform/flex_grid.h"
#include "platform/html_page.h"

namespace {

// Opens a cell and its font, as the two below do; the text appended to it must close both, the
// font first.
const QString kLabelCell = QStringLiteral("<td><font size=\"2\" face=\"Arial,Helvetica\">");
const QString kHeaderCell = QStringLiteral(
    "<th nowrap bgcolor=\"#404070\"><font size=\"2\" face=\"Arial,Helvetica\" "
    "color=\"#FFFFFF\">");
const QString kDataCell = QStringLiteral(
    "<td nowrap align=\"Right\"><font size=\"2\" face=\"Arial,Helvetica\" color=\"#000000\">");

// Columns past 12 are never exported.
constexpr int kLastColumn = 12;

// Applied to the bare text before the page's own markup is joined on; escaping a finished cell
// would turn its tags and non-breaking spaces into visible text.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// The columns of the page after column 0: 1 to 4 where the grid has them, then 5 to 12 where
// the grid has them (a column the grid lacks gives no cell).
QList<int> page_columns(const FlexGrid& grid) {
    QList<int> cols;
    // A grid of 6 columns gives 1 to 5, one of 20 gives 1 to 12.
    for (int c = 1; c <= kLastColumn; ++c)
        if (c < grid.Cols()) cols.append(c);
    return cols;
}

}  // namespace

QStringList grid_html_page(const GridHtmlSource& source) {
    QStringList out;
    // No grid gives an empty list, not a page without a table.
    if (!source.grid) return out;
    const FlexGrid& grid = *source.grid;
    out << html_page_head() << QStringLiteral("<body bgcolor=\"#FFFFFF\">")
        << QStringLiteral("<font face=\"Arial,Helvetica\" size=\"12\">")
        << QStringLiteral("<b>System:") + esc(source.system_name) + QStringLiteral("</b>")
        << QStringLiteral("<b>Group:") + esc(source.group_name) + QStringLiteral("</b>")
        << QStringLiteral("</font>") << QStringLiteral("<br><br>")
        << QStringLiteral("<!-- HEADER -->")
        << QStringLiteral("<table border=\"0\" cellspacing=\"1\" cellpadding=\"0\">")
        << QStringLiteral("<tr>") << kLabelCell + QStringLiteral("<b>Filename:</b></font></td>")
        << kLabelCell + QStringLiteral("&nbsp;") + esc(source.path) + QStringLiteral("</font></td>")
        << QStringLiteral("</tr>") << QStringLiteral("<tr>")
        << kLabelCell + QStringLiteral("<b>Date:</b></font></td>")
        << kLabelCell + QStringLiteral("&nbsp;") +
               source.date.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral("</font></td>")
        << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<br>")
        << QStringLiteral("<!-- Grid header -->")
        << QStringLiteral("<table border=\"0\" cellspacing=\"2\" cellpadding=\"2\">")
        << QStringLiteral("<tr>") << kHeaderCell + QStringLiteral("<b>#</b>&nbsp;</font></th>");
    const QList<int> cols = page_columns(grid);
    for (int c : cols) {
        const QString lead = c == 1 ? QStringLiteral("  ") : QString();
        out << kHeaderCell + QStringLiteral("<b>") + lead + esc(grid.TextMatrix(0, c)) +
                   QStringLiteral("</b>&nbsp;</font></th>");
    }
    out << QStringLiteral("</tr>") << QStringLiteral("<!-- Data -->");
    // Row 0 went out as the header; a grid with no further rows leaves the table with its header
    // alone.
    for (int r = 1; r < grid.Rows(); ++r) {
        out << QStringLiteral("<tr bgcolor=\"#EEEEFF\">");
        out << kDataCell + esc(grid.TextMatrix(r, 0)) + QStringLiteral("&nbsp;</font></td>");
        for (int c : cols) {
            const QString text = grid.TextMatrix(r, c);
            // Only a filled column 1 of a channel grid gets the unit: "460.5" reads "460.5 MHz",
            // while an empty cell stays blank.
            const bool mhz = c == 1 && source.channel_grid && !text.isEmpty();
            out << kDataCell + esc(text) +
                       (mhz ? QStringLiteral("&nbsp;MHz</font></td>")
                            : QStringLiteral("&nbsp;</font></td>"));
        }
        out << QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>") << QStringLiteral("<hr>") << QStringLiteral("</body>")
        << QStringLiteral("</html>");
    return out;
}
