// The department listing on a recording printer and on a PDF file.

#include "print/grid_printout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfDocument>
#include <QPrinter>

#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "print/pdf_readback.h"
#include "print/print_device.h"
#include "print/print_state.h"
#include "print_ui/qt_print_device.h"
#include "store/list_tables.h"
#include "store/store_state.h"
#include "support/test_env.h"

namespace {

// Widths and heights are round numbers, so a recorded x turns back into a character column and a y
// difference into a count of lines by plain division.
constexpr int kCharWidth = 100;
constexpr int kLineHeight = 200;

// One put_text call, converted from device units to sheet number and character columns. The y
// stays in device units and is compared as it is.
struct Put {
    int page;
    int tab;  // 1-based character column
    int y;
    QString text;
    int width;  // the character columns it may fill; 0: no limit
};

// Records what the listing puts where; fails to open the document on request.
class RecordingPrinter : public PrintDevice {
  public:
    int page_width() const override { return 12000; }
    int page_height() const override { return height; }
    QString error_text() const override { return QStringLiteral("out of paper"); }

    // Kept in the order of the calls; lines_of relies on the items of one line standing next to
    // each other here.
    std::vector<Put> puts;
    std::vector<int> rules_y;
    // Zero until open_document runs, then the number of the sheet being filled. Each Put takes its
    // page from it.
    int pages = 0;
    int height = 16000;
    // Makes open_document return false, which stands for a printer that can't start a job.
    bool refuse = false;
    bool closed = false;

    // The lines of one page as their items' texts joined by "|".
    QStringList lines_of(int page) const {
        QStringList out;
        int last_y = -1;
        for (const Put& p : puts) {
            if (p.page != page) continue;
            // A change of y from the item before starts a new line, and -1 makes the first item
            // start one. Items at y 0, 0 and 200 give two entries, the first holding two texts
            // joined by "|".
            if (p.y != last_y)
                out.append(p.text);
            else
                out.last() += "|" + p.text;
            last_y = p.y;
        }
        return out;
    }
    // The tab stops of the line that holds text.
    std::vector<int> tabs_of_line(const QString& text) const {
        // The match is on the whole text of an item, and the first hit in print order counts. The
        // stops come from the items sharing its page and y; an unknown text gives an empty vector.
        const auto hit =
            std::find_if(puts.begin(), puts.end(), [&](const Put& p) { return p.text == text; });
        std::vector<int> tabs;
        if (hit == puts.end()) return tabs;
        for (const Put& p : puts)
            if (p.page == hit->page && p.y == hit->y) tabs.push_back(p.tab);
        return tabs;
    }

  protected:
    int char_width() const override { return kCharWidth; }
    int line_height() const override { return kLineHeight; }
    bool open_document() override {
        if (refuse) return false;
        pages = 1;
        return true;
    }
    bool open_page() override {
        ++pages;
        return true;
    }
    void put_text(int x, int y, const QString& text, int width) override {
        // Takes the left margin of 1000 off and counts columns from 1: x 1400 becomes (1400 -
        // 1000) / 100 + 1 = 5. A width of 1400 becomes 14 characters, and 0 stays 0, meaning no
        // limit.
        puts.push_back({pages, (x - 1000) / kCharWidth + 1, y, text, width / kCharWidth});
    }
    void put_line(int, int y1, int, int) override { rules_y.push_back(y1); }
    bool close_document() override {
        closed = true;
        return true;
    }
    void drop_document() override {}
};

// The tab stops expected below follow from these titles: a column is as wide as its title plus 2,
// so "Frequency" reaches from 5 to 16. Alpha Tag with 20 columns and Avoid with 9 are the
// exceptions. The empty first title belongs to grid column 0.
const QStringList kConvHeaders = {"",        "Frequency", "Alpha Tag",    "Avoid",     "Mode",
                                  "SQ Mode", "SQ Code",   "Service Type", "Attenuator"};
const QStringList kTrunkHeaders = {"",          "Talkgroup",    "Alpha Tag",  "Avoid",
                                   "AudioType", "Service Type", "Delay Time", "Volume Offset"};

class GridPrintoutTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        set_headers(conv_header, kConvHeaders);
        set_headers(trunk_header, kTrunkHeaders);
        // Gives the grid whose row 0 titles the columns; the flag chooses between talkgroup and
        // conventional titles.
        job.header_grid = [this](bool tg) -> const FlexGrid* {
            return tg ? &trunk_header : &conv_header;
        };
        // A fixed day keeps the title line predictable.
        job.today = [] { return QDate(2024, 5, 6); };
        // Runs when the printout asks for a printer, so refuse and height are read at that moment
        // and a test may set them after SetUp. The unique_ptr hands the printer over; the raw
        // pointer kept here only looks at it, which is why the tests read it before they end the
        // document.
        job.make_printer = [this] {
            auto p = std::make_unique<RecordingPrinter>();
            printer = p.get();
            p->refuse = refuse;
            p->height = height;
            return std::unique_ptr<PrintDevice>(std::move(p));
        };
        // System 4 and its group 0 supply the heading lines, such as "System: County QK:7" and
        // "Groupname: Police".
        store().system_table.edit(4)->name = QStringLiteral("County");
        store().system_table.edit(4)->quick_key = QStringLiteral("7");
        store().group_table.set_row(4, 0, {.name = QStringLiteral("Police")});
        list_tables().set_system_file(4, QStringLiteral("/lists/county.txt"));
    }
    static void set_headers(FlexGrid& g, const QStringList& h) {
        // Row 0 carries the titles; the printout reads nothing else from these grids that the
        // tests depend on.
        g.setRows(2);
        g.setCols(static_cast<int>(h.size()));
        for (int c = 0; c < h.size(); ++c) g.setTextMatrix(0, c, h[c]);
    }
    // A print grid of rows - 1 channels (at least 11 rows, as loaded from a file).
    static void fill(FlexGrid& g, int channels, int cols = 17) {
        g.setCols(cols);
        // Row 0 is the title row, hence channels + 1. With 3 channels the grid still has 11 rows,
        // and rows 4 to 10 stay blank.
        g.setRows(std::max(11, channels + 1));
        for (int r = 1; r <= channels; ++r) {
            // The row number is padded to four digits, so row 10 reads "155.0010" and no frequency
            // is the beginning of another.
            g.setTextMatrix(r, 1, QStringLiteral("155.%1").arg(r, 4, 10, QLatin1Char('0')));
            g.setTextMatrix(r, 2, QStringLiteral("Tag %1").arg(r));
        }
    }

    FlexGrid conv_header, trunk_header;
    // The print job of the test's own.
    PrintState job;
    RecordingPrinter* printer = nullptr;
    bool refuse = false;
    int height = 16000;
};

TEST_F(GridPrintoutTest, ListingLinesAndTabStops) {
    FlexGrid grid;
    fill(grid, 3);
    ASSERT_TRUE(print_grid(job, 0, 4, grid, false, store(), list_tables()));
    const QStringList lines = printer->lines_of(1);
    // Formatted through the system locale as the listing does it, so the expected title holds on
    // machines with other date formats.
    const QString date = QLocale::system().toString(QDate(2024, 5, 6), QLocale::ShortFormat);
    // Five heading lines, the column titles and at least one row.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines.mid(0, 5), QStringList({"Zorm  - " + date, "System: County QK:7", "Group#: 0",
                                            "Groupname: Police", "Filename: /lists/county.txt"}));
    EXPECT_EQ(printer->tabs_of_line("Frequency"),
              std::vector<int>({5, 16, 36, 45, 51, 60, 69, 83}));
    // A row has one item more than the title line, at column 1. Cells left empty are put as well,
    // so the row shows all nine stops although only two cells were filled.
    EXPECT_EQ(printer->tabs_of_line("155.0001"),
              std::vector<int>({1, 5, 16, 36, 45, 51, 60, 69, 83}));
    EXPECT_EQ(printer->rules_y.size(), 1u);
    // Three channels, rows 4 to 10 empty, a blank line after row 10; nothing is printed yet
    // on a second page.
    EXPECT_EQ(printer->pages, 1);
    // A y of 0 while pages is still 1 means the sheet has been ended but open_page has not been
    // called. The next sheet is opened only once something is printed on it.
    EXPECT_EQ(printer->current_y(), 0);
    EXPECT_TRUE(end_print_document(job));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(GridPrintoutTest, TalkgroupStopsAndALongTagShiftsThem) {
    struct Case {
        bool talkgroups;
        int tag_length;
        std::vector<int> stops;  // of the header line, P1 on
    };
    const Case cases[] = {
        {false, 16, {5, 16, 36, 45, 51, 60, 69, 83}},
        {true, 16, {5, 16, 36, 45, 56, 70, 82}},
        {false, 20, {5, 16, 40, 49, 55, 64, 73, 87}},
        {true, 20, {5, 16, 40, 49, 60, 74, 86}},
    };
    for (const Case& c : cases) {
        FlexGrid grid;
        fill(grid, 2, c.talkgroups ? 15 : 17);
        // The long tag sits in row 2, yet the stops are read from the title line and row 1, so the
        // column width has to be known before the first line is printed. A tag of 20 instead of 16
        // moves the stops after it by 4, such as 36 to 40.
        grid.setTextMatrix(2, 2, QString(c.tag_length, QLatin1Char('x')));
        for (int k = 3; k <= 8; ++k) grid.setTextMatrix(1, k, QStringLiteral("v%1").arg(k));
        ASSERT_TRUE(print_grid(job, 0, 4, grid, c.talkgroups, store(), list_tables()));
        const QString first = c.talkgroups ? "Talkgroup" : "Frequency";
        EXPECT_EQ(printer->tabs_of_line(first), c.stops) << c.talkgroups << c.tag_length;
        std::vector<int> row = {1};
        row.insert(row.end(), c.stops.begin(), c.stops.end());
        // The title line is found by its first title and ends at the start of "Volume Offset". A
        // talkgroup row has one more cell after it: 13 characters plus 2 give 15, so 82 leads to
        // 97.
        if (c.talkgroups) row.push_back(c.stops.back() + 15);  // P8 after "Volume Offset"
        EXPECT_EQ(printer->tabs_of_line("155.0001"), row) << c.talkgroups << c.tag_length;
        end_print_document(job);
    }
}

TEST_F(GridPrintoutTest, BlankLinesAfterEveryTenthRowAndPagesFollowOn) {
    FlexGrid grid;
    fill(grid, 25);
    ASSERT_TRUE(print_grid(job, 0, 4, grid, false, store(), list_tables()));
    QStringList lines = printer->lines_of(1);
    // 7 header lines (2 of them empty, given no item), then the rows.
    const QStringList texts = printer->lines_of(1).filter(QStringLiteral("155."));
    // Rows are counted by their frequency, which occurs once in each joined line.
    ASSERT_EQ(texts.size(), 25);
    // Rows 10 and 20 are followed by an empty line: 25 rows and 2 gaps after the header.
    const int header_y = printer->puts.front().y;
    int y10 = 0, y11 = 0, y20 = 0, y21 = 0, y24 = 0, y25 = 0;
    for (const Put& p : printer->puts) {
        if (p.text == "155.0010") y10 = p.y;
        if (p.text == "155.0011") y11 = p.y;
        if (p.text == "155.0020") y20 = p.y;
        if (p.text == "155.0021") y21 = p.y;
        if (p.text == "155.0024") y24 = p.y;
        if (p.text == "155.0025") y25 = p.y;
    }
    // Two line heights, 400 units, separate rows 10 and 11, against 200 between neighbours such as
    // 24 and 25.
    EXPECT_EQ(y11 - y10, 2 * kLineHeight);
    EXPECT_EQ(y21 - y20, 2 * kLineHeight);
    EXPECT_EQ(y25 - y24, kLineHeight);
    EXPECT_GT(y10, header_y);
    // Ends the document, so that the next print_grid asks make_printer for a new printer, one that
    // picks up the new height.
    end_print_document(job);

    // A page of few lines: the header once, the rows in order over the following pages.
    height = 500 + 12 * kLineHeight;
    FlexGrid long_grid;
    fill(long_grid, 40);
    ASSERT_TRUE(print_grid(job, 0, 4, long_grid, false, store(), list_tables()));
    // The height is 2900, at most 14 lines of 200. The 7 header lines and 40 rows alone make 47
    // lines, more than three such sheets hold.
    EXPECT_GT(printer->pages, 3);
    int frequency_headers = 0;
    QStringList rows;
    for (const Put& p : printer->puts) {
        if (p.text == "Frequency") ++frequency_headers;
        if (p.text.startsWith("155.")) rows.append(p.text);
    }
    EXPECT_EQ(frequency_headers, 1);
    ASSERT_EQ(rows.size(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(rows[i], QStringLiteral("155.%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    EXPECT_TRUE(end_print_document(job));
}

TEST_F(GridPrintoutTest, NothingForAnEmptyGridAndOneMessageOnFailure) {
    FlexGrid empty;
    // Ten blank rows remain under the titles, so a grid counts as empty by its cells and not by
    // its number of rows.
    fill(empty, 0);
    ASSERT_TRUE(print_grid(job, 0, 4, empty, false, store(), list_tables()));
    EXPECT_EQ(printer, nullptr);  // no printer was even asked for

    refuse = true;
    FlexGrid grid;
    fill(grid, 2);
    // The document can't be opened: one message carries the first number passed, here 3, and the
    // printer's own error_text.
    EXPECT_FALSE(print_grid(job, 3, 4, grid, false, store(), list_tables()));
    EXPECT_EQ(prompts.messages(),
              QStringList({"Problem in printerroutine bank: 3 Err = 1 Error: out of paper"}));
    prompts.clear();

    // No department editor grid to title the columns.
    refuse = false;
    // The callback itself is missing here, and the failure is reported with its own number and
    // text rather than the printer's.
    job.header_grid = nullptr;
    EXPECT_FALSE(print_grid(job, 2, 4, grid, false, store(), list_tables()));
    EXPECT_EQ(prompts.messages(),
              QStringList({"Problem in printerroutine bank: 2 Err = 2 Error: no department "
                           "editor grid"}));
}

TEST_F(GridPrintoutTest, APdfHoldsOneSheetPerDepartmentAndNoBlankLastSheet) {
    const QString path = tmp_path("out.pdf");
    // A real PDF replaces the recorder, so the fixture's printer pointer is not set in this test.
    job.make_printer = [path] { return std::unique_ptr<PrintDevice>(new QtPrintDevice(path)); };
    FlexGrid grid;
    fill(grid, 5);
    ASSERT_TRUE(print_grid(job, 0, 4, grid, false, store(), list_tables()));
    // The document stays open between the two calls and both departments land in one file. It is
    // complete only after end_print_document.
    ASSERT_TRUE(print_grid(job, 1, 4, grid, false, store(), list_tables()));
    ASSERT_TRUE(end_print_document(job));
    const QStringList pages = pdf_page_texts(path);
    // Exactly two: ending the document must not add a sheet after the second department.
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("155.0001"))) << page.toStdString();
        // pdf_page_texts drops white space, so "Tag 5" is read back as "Tag5".
        EXPECT_TRUE(page.contains(QStringLiteral("Tag5"))) << page.toStdString();
    }

    // A department longer than a page continues on the next.
    FlexGrid long_grid;
    fill(long_grid, 150);
    ASSERT_TRUE(print_grid(job, 0, 4, long_grid, false, store(), list_tables()));
    ASSERT_TRUE(end_print_document(job));
    const QStringList long_pages = pdf_page_texts(path);
    ASSERT_GE(long_pages.size(), 2);
    EXPECT_TRUE(long_pages.last().contains(QStringLiteral("155.0150")));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(GridPrintoutTest, EveryColumnLiesOnA4Paper) {
    struct Case {
        bool talkgroups;
        int tag_length;
    };
    const Case cases[] = {{true, 16}, {false, 16}, {true, 40}, {false, 40}};
    // The part of the paper a printer reaches, with the margins the PDF printer keeps.
    QPrinter a4(QPrinter::ScreenResolution);
    a4.setOutputFormat(QPrinter::PdfFormat);
    const QRectF printable = a4.pageRect(QPrinter::Point);
    for (const Case& c : cases) {
        const QString path = tmp_path("a4.pdf");
        job.make_printer = [path] { return std::unique_ptr<PrintDevice>(new QtPrintDevice(path)); };
        FlexGrid grid;
        fill(grid, 3, c.talkgroups ? 15 : 17);
        grid.setTextMatrix(1, 2, QString(c.tag_length, QLatin1Char('x')));
        for (int r = 1; r <= 3; ++r) {
            for (int k = 3; k <= 7; ++k) grid.setTextMatrix(r, k, QStringLiteral("v%1").arg(k));
            grid.setTextMatrix(r, 8, QStringLiteral("Off"));
        }
        ASSERT_TRUE(print_grid(job, 0, 4, grid, c.talkgroups, store(), list_tables()));
        ASSERT_TRUE(end_print_document(job));
        QPdfDocument doc;
        ASSERT_EQ(doc.load(path), QPdfDocument::Error::None);
        // A4 is 595 by 842 points.
        EXPECT_NEAR(doc.pagePointSize(0).width(), 595, 1);
        const QStringList pages = pdf_page_texts(path);
        ASSERT_EQ(pages.size(), 1);
        // Without white space, cells 7 and 8 of a row read "v7Off". Three hits show that the last
        // filled column of each of the three rows reached the sheet.
        EXPECT_EQ(pages[0].count(QStringLiteral("v7Off")), 3)
            << c.talkgroups << " " << c.tag_length << " " << pages[0].toStdString();
        EXPECT_EQ(pdf_text_outside(path, printable), QString())
            << c.talkgroups << " " << c.tag_length;
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A cell longer than its column ("Service Type" is 14 characters wide) goes on in the lines
// below, in its column, broken at a blank where one fits: nothing of it is drawn over the next
// column, and all of it reaches the paper.
TEST_F(GridPrintoutTest, ACellLongerThanItsColumnWrapsWithinIt) {
    // With 14 columns, "Racing Officials" (16) breaks at its blank, and "Operations Center" (17)
    // can't share a line either, which makes three pieces of the second value. A word without a
    // blank is cut after 14 letters, and the 12 letters of "Law Dispatch" need no break.
    const struct {
        const char* service_type;
        QStringList pieces;
    } cases[] = {
        {"Racing Officials", {"Racing", "Officials"}},
        {"Emergency Operations Center", {"Emergency", "Operations", "Center"}},
        {"FireTacDispatchNorth", {"FireTacDispatc", "hNorth"}},
        {"Law Dispatch", {"Law Dispatch"}},
    };
    for (const auto& c : cases) {
        FlexGrid grid;
        fill(grid, 2);
        grid.setTextMatrix(1, 7, QString::fromLatin1(c.service_type));
        grid.setTextMatrix(1, 8, QStringLiteral("Off"));
        ASSERT_TRUE(print_grid(job, 0, 4, grid, false, store(), list_tables()));
        const std::vector<int> stops = printer->tabs_of_line("155.0001");
        ASSERT_EQ(stops.size(), 9u);
        QStringList column;
        int y1 = 0, y2 = 0;
        for (const Put& p : printer->puts) {
            const auto at = std::find(stops.begin(), stops.end(), p.tab);
            // Seven lines from the first item on are heading and are left out, and so is the last
            // column, which has no stop after it to compare with.
            if (p.y > printer->puts.front().y + 7 * kLineHeight && at != stops.end() &&
                at + 1 != stops.end()) {
                // The stop itself may be reached but not passed: "FireTacDispatc" starts at 69 and
                // 69 + 14 is 83, the next stop.
                EXPECT_LE(p.tab + p.text.size(), *(at + 1)) << p.text.toStdString();
                EXPECT_EQ(p.width, *(at + 1) - p.tab) << p.text.toStdString();
            }
            // Index 7 is the Service Type stop, 69. Its title and the empty cells are skipped, so
            // only the pieces of the one filled value remain.
            if (p.tab == stops[7] && !p.text.isEmpty() && p.text != "Service Type")
                column << p.text;
            if (p.text == "155.0001") y1 = p.y;
            if (p.text == "155.0002") y2 = p.y;
        }
        EXPECT_EQ(column, c.pieces) << c.service_type;
        // Row 2 starts under the last piece of row 1; three pieces put it 3 * 200 = 600 units
        // lower.
        EXPECT_EQ(y2 - y1, int(c.pieces.size()) * kLineHeight) << c.service_type;
        EXPECT_TRUE(end_print_document(job));
    }

    // On paper: no glyph over another, and the whole value there.
    const QString path = tmp_path("wrapped.pdf");
    job.make_printer = [path] { return std::unique_ptr<PrintDevice>(new QtPrintDevice(path)); };
    FlexGrid grid;
    fill(grid, 2);
    grid.setTextMatrix(1, 7, QStringLiteral("Racing Officials"));
    grid.setTextMatrix(1, 8, QStringLiteral("Off"));
    ASSERT_TRUE(print_grid(job, 0, 4, grid, false, store(), list_tables()));
    ASSERT_TRUE(end_print_document(job));
    const QStringList pages = pdf_page_texts(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Officials")) << pages[0].toStdString();
    // The text alone would read the same if columns ran into each other, so the glyph boxes are
    // compared too.
    EXPECT_EQ(overlapping_glyphs(path), QString());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The lines of one wrapped row stay on one sheet.
TEST_F(GridPrintoutTest, ABlockKeptTogetherStartsANewSheetOnlyWhereItWouldBeSplit) {
    RecordingPrinter p;
    // A sheet of exactly ten lines. No job is involved; the first print_line opens the document,
    // which sets pages to 1.
    p.height = 10 * kLineHeight;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(p.print_line({{0, QStringLiteral("x")}}));
    ASSERT_TRUE(p.keep_together(2));  // lines 9 and 10 fit
    EXPECT_EQ(p.pages, 1);
    ASSERT_TRUE(p.print_line({{0, QStringLiteral("x")}}));
    ASSERT_TRUE(p.keep_together(2));  // line 10 alone fits: a new sheet
    EXPECT_EQ(p.pages, 2);
    // The new sheet is still unused, which is why the following request for 20 lines gains nothing
    // from another one.
    EXPECT_EQ(p.current_y(), 0);
    ASSERT_TRUE(p.keep_together(20));  // longer than a sheet: no use in another
    EXPECT_EQ(p.pages, 2);
}

}  // namespace
