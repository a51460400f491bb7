#include "print/grid_printout.h"

#include <QFontDatabase>
#include <QLocale>
#include <array>

#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "print/print_device.h"
#include "print/print_state.h"
#include "store/list_tables.h"
#include "store/store_state.h"

namespace {

constexpr int kTagColumn = 2;
constexpr int kMinTagWidth = 16;
constexpr int kOriginX = 1000;  // twips right of and below the printable area's corner
constexpr int kOriginY = 500;
constexpr int kRuleGap = 100;
constexpr int kRuleInset = 2000;
constexpr double kListingPoints = 9;

enum PrintError { kErrPrinter = 1, kErrMissing = 2 };

const QString kListingFont = QStringLiteral("Lucida Console");

bool fail(PrintState& job, int group, int err, const QString& description) {
    msg_box(QStringLiteral("Problem in printerroutine bank: %1 Err = %2 Error: %3")
                .arg(group)
                .arg(err)
                .arg(description));
    if (PrintDevice* p = job.printer.get()) p->abort_document();
    job.printer.reset();
    return false;
}

// The listing's fixed-pitch face: "Lucida Console" where installed, else the system's
// fixed font.
QString listing_font() {
    if (QFontDatabase::families().contains(kListingFont)) return kListingFont;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// Column 1 empty in every data row: the department has no channel.
bool holds_no_channel(const FlexGrid& grid) {
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, 1).isEmpty()) return false;
    return true;
}

int header_length(const FlexGrid& header, int col) {
    return static_cast<int>(header.TextMatrix(0, col).size());
}

// The character column where a line of items at tab stops ends.
int line_end(const QList<PrintItem>& items) {
    int end = 0;
    for (const PrintItem& item : items)
        end = std::max(end, item.tab - 1 + static_cast<int>(item.text.size()));
    return end;
}

// The tab stops of the listing's nine columns: the tag column as wide as its longest tag,
// the others as wide as their headers.
std::array<int, 9> tab_stops(const FlexGrid& grid, const FlexGrid& conv_header,
                             const FlexGrid& kind_header) {
    const int last = grid.Rows() - 1;
    int tag_width = kMinTagWidth;
    for (int r = 1; r <= last; ++r)
        tag_width = std::max(tag_width, static_cast<int>(grid.TextMatrix(r, kTagColumn).size()));
    std::array<int, 9> stop{};
    stop[0] = 1;
    stop[1] = 5;
    stop[2] = stop[1] + header_length(conv_header, 1) + 2;
    stop[3] = stop[2] + tag_width + 4;
    stop[4] = stop[3] + header_length(kind_header, 3) + 4;
    for (int k = 5; k <= 8; ++k) stop[k] = stop[k - 1] + header_length(kind_header, k - 1) + 2;
    return stop;
}

QList<PrintItem> header_items(const std::array<int, 9>& stop, const FlexGrid& kind_header,
                              bool talkgroups) {
    QList<PrintItem> header;
    const int last_header = talkgroups ? 7 : 8;
    for (int k = 1; k <= last_header; ++k) header.append({stop[k], kind_header.TextMatrix(0, k)});
    return header;
}

// The pieces of text, each at most width characters, that a cell too long for its column is
// printed in, one under the other: broken after the last blank that fits, else at the width.
QStringList wrapped(const QString& text, int width) {
    if (width <= 0 || text.size() <= width) return {text};
    QStringList pieces;
    QString rest = text;
    while (rest.size() > width) {
        const qsizetype blank = rest.left(width + 1).lastIndexOf(u' ');
        const qsizetype cut = blank > 0 ? blank : width;
        QString piece = rest.left(cut);
        while (piece.endsWith(u' ')) piece.chop(1);
        pieces << piece;
        rest = rest.mid(cut);
        while (rest.startsWith(u' ')) rest.remove(0, 1);
    }
    if (!rest.isEmpty()) pieces << rest;
    return pieces;
}

// A channel row's printed lines: each cell in its column, as in the window's grid, and wrapped
// within it where it is too long, so that it neither runs into the next column nor loses its
// end on the paper; a row is as many lines as its longest cell takes. The last column runs to
// the line's end.
using RowLines = QList<QList<PrintItem>>;

QList<RowLines> row_items(const std::array<int, 9>& stop, const FlexGrid& grid) {
    const int last = grid.Rows() - 1;
    QList<RowLines> rows;
    for (int r = 1; r <= last; ++r) {
        RowLines lines;
        for (int c = 0; c <= 8; ++c) {
            const int width = c < 8 ? stop[c + 1] - stop[c] : 0;
            const QStringList pieces = wrapped(grid.TextMatrix(r, c), width);
            for (qsizetype k = 0; k < pieces.size(); ++k) {
                if (k >= lines.size()) lines.append(QList<PrintItem>());
                lines[k].append({stop[c], pieces[k], width});
            }
        }
        rows.append(lines);
    }
    return rows;
}

// The listing's font and place on the page, for lines as long as columns characters.
void start_listing(PrintDevice& printer, int columns) {
    printer.set_origin(kOriginX, kOriginY);
    printer.set_font(listing_font(), kListingPoints);
    // The widest line ends under the rule's end, inside the paper.
    printer.fit_font(columns, printer.page_width() - kRuleInset);
    printer.set_current_x(0);
    printer.set_current_y(0);
}

// The lines above the header: the date, the system, the department and the system's file.
QStringList heading_lines(const QDate& date, int group, int system, const StoreState& st,
                          const ListTables& lists) {
    QStringList lines;
    lines << QStringLiteral("Zorm ") + QStringLiteral(" - ") +
                 QLocale::system().toString(date, QLocale::ShortFormat)
          << QString();
    QString sys_line = QStringLiteral("System: ") + stored_system_name(st, system);
    const QString sys_qk = st.system_table.row(system).quick_key;
    if (!sys_qk.isEmpty()) sys_line += QStringLiteral(" QK:") + sys_qk;
    QString group_line = QStringLiteral("Groupname: ") + stored_group_name(st, system, group);
    const QString group_qk = st.group_table.row(system, group).quick_key;
    if (!group_qk.isEmpty()) group_line += QStringLiteral(" QK:") + group_qk;
    lines << sys_line << QStringLiteral("Group#: %1").arg(group) << group_line
          << QStringLiteral("Filename: ") + lists.system_file(system) << QString();
    return lines;
}

bool print_heading(PrintDevice& printer, const QStringList& lines) {
    for (const QString& line : lines) {
        const bool ok =
            line.isEmpty() ? printer.print_empty_line() : printer.print_line({{0, line}});
        if (!ok) return false;
    }
    return true;
}

// The rule under the header.
bool print_rule(PrintDevice& printer) {
    const int rule_y = printer.current_y() + kRuleGap;
    printer.set_current_y(rule_y);
    return printer.draw_line(0, rule_y, printer.page_width() - kRuleInset, rule_y);
}

// The channel rows, an empty line after every tenth; the lines of one row on one sheet.
bool print_rows(PrintDevice& printer, const QList<RowLines>& rows) {
    for (int r = 1; r <= rows.size(); ++r) {
        const RowLines& lines = rows[r - 1];
        if (lines.size() > 1 && !printer.keep_together(int(lines.size()))) return false;
        for (const QList<PrintItem>& line : lines)
            if (!printer.print_line(line)) return false;
        if (r % 10 == 0 && !printer.print_empty_line()) return false;
    }
    return true;
}

}  // namespace

bool print_grid(PrintState& job, int group, int system, const FlexGrid& grid, bool talkgroups,
                const StoreState& st, const ListTables& lists) {
    if (holds_no_channel(grid)) return true;
    if (system < 0 || system >= SystemTable::kRows || group < 0 || group >= GroupTable::kGroups)
        return fail(job, group, kErrMissing, QStringLiteral("Subscript out of range"));
    const FlexGrid* conv_header = job.header_grid ? job.header_grid(false) : nullptr;
    const FlexGrid* kind_header = job.header_grid ? job.header_grid(talkgroups) : nullptr;
    if (!conv_header || !kind_header)
        return fail(job, group, kErrMissing, QStringLiteral("no department editor grid"));
    PrintDevice* printer = current_printer(job);
    if (!printer) {
        // A declined choice of where to print ends the run without a word.
        if (job.make_printer) return false;
        return fail(job, group, kErrPrinter, QStringLiteral("no printer"));
    }

    const std::array<int, 9> stop = tab_stops(grid, *conv_header, *kind_header);
    const QList<PrintItem> header = header_items(stop, *kind_header, talkgroups);
    const QList<RowLines> rows = row_items(stop, grid);
    int columns = line_end(header);
    for (const RowLines& row : rows)
        for (const QList<PrintItem>& line : row) columns = std::max(columns, line_end(line));
    start_listing(*printer, columns);
    if (!print_heading(*printer, heading_lines(print_date(job), group, system, st, lists)) ||
        !printer->print_line(header) || !print_rule(*printer) || !print_rows(*printer, rows))
        return fail(job, group, kErrPrinter, printer->error_text());
    printer->new_page();
    return true;
}

bool end_print_document(PrintState& job) {
    if (!job.printer) return true;
    const bool ok = job.printer->end_document();
    const QString why = job.printer->error_text();
    job.printer.reset();
    if (!ok)
        msg_box(QStringLiteral("Problem in printerroutine bank: %1 Err = %2 Error: %3")
                    .arg(0)
                    .arg(kErrPrinter)
                    .arg(why));
    return ok;
}
