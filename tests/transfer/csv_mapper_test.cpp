#include "transfer/csv_mapper.h"

#include "platform/flex_grid.h"
#include "transfer/mapper_import.h"
#include "transfer_fixture.h"

namespace {

// A grid as the window holds it: one fixed row and column.
void shape(FlexGrid& g, int rows, int cols) {
    g.setRows(rows);
    g.setCols(cols);
    g.setFixedRows(1);
    g.setFixedCols(1);
}

QStringList row_cells(const FlexGrid& g, int r, int from = 1) {
    QStringList out;
    for (int c = from; c < g.Cols(); ++c) out << g.TextMatrix(r, c);
    return out;
}

void select(FlexGrid& g, int row, int col, int row_sel, int col_sel) {
    g.set_cursor(row, col);
    g.setRowSel(row_sel);
    g.setColSel(col_sel);
}

}  // namespace

TEST(CsvMapperReader, BytesBecomeLinesByTheReadersRules) {
    const struct {
        QByteArray bytes;
        QStringList lines;
        qsizetype dropped;
    } cases[] = {
        {"a,b\r\nc,d", {"a,b", "c,d"}, 0},
        {"a\nb\rc\r\n\r\nd\n\r", {"a", "b", "c", "d"}, 0},
        {"\r\nx", {"", "x"}, 0},
        // Windows-1252 where the bytes are no UTF-8: "\x80" is the euro sign.
        {"1\t2,\x80x\xff\r\n", {"12,\u20acx\u00ff"}, 1},
        {QByteArray("\xff\xfe"
                    "a\0,\0b\0",
                    8),
         {"a,b"},
         0},
        // UTF-8, what Linux spreadsheets write, with and without its mark; a letter the code
        // page cannot hold is left out.
        {"R\xc3\xa9seau 8,1", {"R\u00e9seau 8,1"}, 0},
        {"\xef\xbb\xbfR\xc3\xa9seau 8,1", {"R\u00e9seau 8,1"}, 0},
        {"A\xe2\x86\x92"
         "B,1",
         {"AB,1"},
         1},
        // A quoted cell holding a line break is one cell; a quote never closed ends at its line.
        {"\"Line\r\nbreak\",1\r\n2,3", {"\"Line break\",1", "2,3"}, 0},
        {"\"abc,1\r\n2,3", {"\"abc,1", "2,3"}, 0},
        {"\x01\x02\r\n\x05", {""}, 3},
        {"", {}, 0},
        {"\x0b\x0c\x1e~", {"\x0b\x0c\x1e~"}, 0},
    };
    for (const auto& c : cases) {
        const MapperRead r = read_mapper_lines(c.bytes, kMapperLineLimit);
        EXPECT_EQ(r.lines, c.lines) << c.bytes.toStdString();
        EXPECT_EQ(r.dropped, c.dropped) << c.bytes.toStdString();
        EXPECT_EQ(r.dropped_lines.empty(), c.dropped == 0) << c.bytes.toStdString();
        EXPECT_FALSE(r.too_large);
    }
}

// A quote opens a quoted cell only as the first character of a field; inside a field it is a
// letter of the field, and lines join only inside a quoted cell that a later quote closes.
TEST(CsvMapperReader, AQuoteOpensACellOnlyWhereItsFieldBegins) {
    const struct {
        const char* bytes;
        std::vector<QStringList> cells;  // of each line read
    } cases[] = {
        {"154.4300,12\" Dish\r\n155.1000,\"Quoted\"\r\n156.0000,Third",
         {{"154.4300", "12\" Dish"}, {"155.1000", "Quoted"}, {"156.0000", "Third"}}},
        {"1,Say \"Hi\n2,x\"\n3,\"y\"\n", {{"1", "Say \"Hi"}, {"2", "x\""}, {"3", "y"}}},
        {"a,12\"\nb,c", {{"a", "12\""}, {"b", "c"}}},
        // A lone quote before a quoted cell: the cell still opens where its field begins.
        {"x\"y,\"z\nw\",1\n2,3", {{"x\"y", "z w", "1"}, {"2", "3"}}},
        // A cell of several lines, and one whose doubled quotes fall on either side of a break.
        {"\"a\r\nb\r\nc\",1\r\n2,3", {{"a b c", "1"}, {"2", "3"}}},
        {"\"say \"\"hi\"\"\nthere\",1\n2", {{"say \"hi\" there", "1"}, {"2"}}},
        // A quoted cell never closed ends at its line, also where the next line's quote opens
        // a cell of its own.
        {"\"abc,1\r\n2,3", {{"abc,1"}, {"2", "3"}}},
        {"\"abc,1\n2,\"x\",3", {{"abc,1"}, {"2", "x", "3"}}},
        {"\"\",1\n\"\"\"\",2", {{"", "1"}, {"\"", "2"}}},
    };
    for (const auto& c : cases) {
        const MapperRead r = read_mapper_lines(c.bytes, kMapperLineLimit);
        std::vector<QStringList> cells;
        for (const QString& line : r.lines) cells.push_back(mapper_cells(line));
        EXPECT_EQ(cells, c.cells) << c.bytes;
        EXPECT_EQ(r.dropped, 0) << c.bytes;
    }
}

// A line break inside a quoted cell becomes a blank of the one cell, and the file's line where
// it stood is named, blank lines counted (and passed over); a break outside quotes ends the
// row.
TEST(CsvMapperReader, ALineBreakInsideACellIsNamedByItsLine) {
    const MapperRead read =
        read_mapper_lines("1,\"North\r\nGate\"\r\n\r\n2,Plain\n3,\"A\nB\nC\"\n", 100);
    EXPECT_EQ(read.lines, (QStringList{"1,\"North Gate\"", "2,Plain", "3,\"A B C\""}));
    EXPECT_EQ(read.blanked_lines, (std::vector<int>{1, 5, 6}));
    EXPECT_TRUE(read.dropped_lines.empty());
}

// A line that lost characters is named by the file's own line, blank lines counted.
TEST(CsvMapperReader, LinesThatLostCharactersAreTheFilesOwn) {
    EXPECT_EQ(
        read_mapper_lines("a,1\x01\r\n\r\n\r\n\r\nx\x01,2\n\n\"q\nr\",3\x02", 100).dropped_lines,
        (std::vector<int>{1, 5, 8}));
    // A quote inside a field joins no lines, so each keeps its own number.
    const MapperRead lone = read_mapper_lines("1,12\" Dish\x01\n2,\"B\"\x01\n3,C\x01", 100);
    EXPECT_EQ(lone.dropped_lines, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lone.lines.size(), 3);
}

TEST(CsvMapperReader, TheLineLimitStopsAfterOneLineMore) {
    QByteArray exact;
    for (int i = 0; i < kMapperLineLimit; ++i) exact += "1,2\r\n";
    EXPECT_FALSE(read_mapper_lines(exact, kMapperLineLimit).too_large);
    const MapperRead over = read_mapper_lines(exact + "3,4\r\n5,6\r\n", kMapperLineLimit);
    EXPECT_TRUE(over.too_large);
    EXPECT_EQ(over.lines.size(), kMapperLineLimit + 1);
    EXPECT_EQ(over.lines.last(), "3,4");
    EXPECT_FALSE(read_mapper_lines(exact + "3,4\r\n", kMapperLineLimit + 5).too_large);
}

TEST(CsvMapperFilters, EachFilterPassesItsLines) {
    MapperFilters frequency;
    frequency.comma = false;
    frequency.frequency = true;
    MapperFilters digits;
    digits.comma = false;
    digits.digits = true;
    digits.digit_count = 4;
    MapperFilters dash;
    dash.dash = true;
    MapperFilters text;
    text.string = true;
    text.text = "Fire";
    MapperFilters empty_text = text;
    empty_text.text.clear();
    const struct {
        const MapperFilters* filters;
        const char* line;
        bool passes;
    } cases[] = {
        {&frequency, "1,145.500", true}, {&frequency, "145.500,x", false},
        {&frequency, "1,25.0", false},   {&frequency, "1,1300.0", false},
        {&frequency, "1,146", false},    {&frequency, "Ch,145.5 MHz", true},
        {&digits, "x1234", true},        {&digits, "12 34", false},
        {&digits, "12.34", false},       {&dash, "a,b-c", true},
        {&dash, "a,b", false},           {&text, "Fire,1", true},
        {&text, "fire,1", false},        {&empty_text, "any,1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passes_mapper_filters(c.line, *c.filters), c.passes) << c.line;
    EXPECT_FALSE(passes_mapper_filters("Title line", MapperFilters{}));
    EXPECT_EQ(mapper_number(u" 145.500 "), 145.5);
    EXPECT_EQ(mapper_number(u"1 45.5"), 145.5);
    EXPECT_EQ(mapper_number(u"1.2.3"), 1.2);
    EXPECT_EQ(mapper_number(u"."), 0);
}

TEST(CsvMapperCells, NormalisationAndSplitting) {
    const struct {
        const char* line;
        const char* normalised;
    } norm[] = {{",fm,fm,", ",FM,fm,"},
                {"a,am,b,wfm,", "a,AM,b,WFM,"},
                {"x,OFFSET,ONE", "x,OffSET,OnE"},
                {"fm,x", "fm,x"}};
    for (const auto& n : norm) EXPECT_EQ(normalise_mapper_line(n.line), n.normalised);
    // A quoted comma stays in its cell; a quote inside a bare field stays in it.
    EXPECT_EQ(mapper_cells("\"Police, Fire\",145.5"), (QStringList{"Police, Fire", "145.5"}));
    EXPECT_EQ(mapper_cells("a\"b,\"say \"\"hi\"\"\""), (QStringList{"a\"b", "say \"hi\""}));
    EXPECT_EQ(mapper_cells(""), QStringList{});
}

TEST(CsvMapperGrid, AcceptedLinesFillFromRowTwoAndColumnsGetTheirTypes) {
    FlexGrid g;
    shape(g, 100, 10);
    const QStringList lines{"Title", "Frequency,Name,Mode", "145.500,Rpt,fm", "146.520,,FM"};
    EXPECT_EQ(fill_mapper_grid(g, lines, MapperFilters{}), 3);
    EXPECT_EQ(g.Rows(), 13);
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_TRUE(row_cells(g, 1).join("").isEmpty());
    EXPECT_EQ(row_cells(g, 2).mid(0, 3), (QStringList{"Frequency", "Name", "Mode"}));
    EXPECT_EQ(g.TextMatrix(3, 3), "fm");  // no comma after it: not normalised
    EXPECT_EQ(g.TextMatrix(4, 0), "4");
    EXPECT_EQ(g.TextMatrix(0, 0), "0");
    // Under 21 rows the typing ends at the first column without a hit: column 2 holds "Name"
    // (no keyword), so column 3's "Mode" is never looked at.
    EXPECT_EQ(g.TextMatrix(0, 1), "Frequency (MHz)");
    EXPECT_EQ(g.TextMatrix(0, 2), "");
    EXPECT_EQ(g.TextMatrix(0, 3), "");

    QStringList many{"FREQ,Name,TSQL,x"};
    for (int i = 0; i < 25; ++i) many << QStringLiteral("%1.0,NAME,,y").arg(150 + i);
    fill_mapper_grid(g, many, MapperFilters{});
    const std::array<int, kMapperTypeColumns> types = auto_filter(g);
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[1], 9);   // "NAME" holds "AM"
    EXPECT_EQ(types[2], 17);  // "TSQL" is a subtone, not a step
    EXPECT_EQ(types[3], -1);
    EXPECT_EQ(g.TextMatrix(0, 3), "Subtone");

    QStringList wide{QString("a,").repeated(24) + "b"};
    fill_mapper_grid(g, wide, MapperFilters{});
    EXPECT_EQ(g.Cols(), 26);

    EXPECT_EQ(fill_mapper_grid(g, {"no comma"}, MapperFilters{}), 0);
    EXPECT_EQ(g.Rows(), 100);
    EXPECT_EQ(g.Cols(), 10);
}

TEST_F(FormatsDocumentTest, MapperSaveWritesItsLayoutAndReadsBackTheSameCells) {
    FlexGrid g;
    shape(g, 4, 3);
    vul_eerstecol(g);
    g.setTextMatrix(1, 1, "Police, Fire");
    g.setTextMatrix(1, 2, "145.5");
    g.setTextMatrix(3, 1, "say \"hi\"");
    const QStringList lines = mapper_save_lines(g);
    EXPECT_EQ(lines, (QStringList{"Pellmark,data,Merrow,The Netherlands",
                                  "1,\"Police, Fire\",145.5,", "2,,,", "3,\"say \"\"hi\"\"\",,"}));
    FlexGrid back;
    shape(back, 100, 10);
    fill_mapper_grid(back, lines, MapperFilters{});
    // Behind the identification line (row 2) and the saved row numbers (column 1).
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_EQ(row_cells(back, r + 2, 2).mid(0, 2), row_cells(g, r)) << r;

    EXPECT_EQ(mapper_save_path(tmp_path("a.b/list")), tmp_path("a.b/list.csv"));
    EXPECT_EQ(mapper_save_path(tmp_path("list.txt")), tmp_path("list.txt"));
}

TEST(CsvMapperClipboard, CleaningAndLines) {
    EXPECT_EQ(clean_clip_text(QString::fromUtf8("a\tb~é°\x0e"
                                                "c       d")),
              "a,bc d \r");
    EXPECT_EQ(clip_lines("1.5\r\n\r\nword\r\n2,3\rtail"), (QStringList{"1.5", "2,3"}));
    FlexGrid g;
    shape(g, 5, 5);
    fill_from_clipboard(g, "a,b\r\nc,d");
    EXPECT_EQ(g.Rows(), 200);
    EXPECT_EQ(g.Cols(), 20);
    EXPECT_EQ(g.TextMatrix(0, 19), "19");
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(row_cells(g, 1).mid(0, 2), (QStringList{"a", "b"}));
    EXPECT_EQ(row_cells(g, 2).mid(0, 2), (QStringList{"c", "d "}));
    QString many;
    for (int i = 0; i < 250; ++i) many += QString("%1,").arg(i).repeated(25) + "\r\n";
    fill_from_clipboard(g, many);
    EXPECT_EQ(g.TextMatrix(199, 1), "198");
    EXPECT_EQ(g.TextMatrix(1, 19), "0");
    // The line the length limit cuts is not taken.
    const QString longer = QString("1.0\r\n") + QString(58000, u'x') + "1.5\r\n";
    fill_from_clipboard(g, longer);
    EXPECT_EQ(g.TextMatrix(1, 1), "1.0");
    EXPECT_EQ(g.TextMatrix(2, 1), "");
}

TEST(CsvMapperCleaning, RemoveEmptyLinesAndApply) {
    FlexGrid g, temp;
    shape(g, 6, 3);
    vul_eerstecol(g);
    g.setTextMatrix(0, 1, "Head");
    g.setTextMatrix(2, 1, " ");
    g.setTextMatrix(4, 2, "x");
    remove_empty_lines(g, temp);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), " ");
    EXPECT_EQ(g.TextMatrix(2, 2), "x");
    EXPECT_EQ(g.TextMatrix(2, 0), "2");
    EXPECT_EQ(g.TextMatrix(0, 1), "Head");

    FlexGrid empty, t2;
    shape(empty, 7, 3);
    remove_empty_lines(empty, t2);
    EXPECT_EQ(empty.Rows(), 7);

    shape(g, 4, 3);
    g.setTextMatrix(1, 1, "Fire fire");
    g.setTextMatrix(2, 1, "Abc");
    select(g, 1, 1, 2, 1);
    apply_to_selection(g, 0, "fire", "EMS");
    EXPECT_EQ(g.TextMatrix(1, 1), "Fire EMS");
    apply_to_selection(g, 2, "", "");
    EXPECT_EQ(g.TextMatrix(2, 1), "ABC");
    select(g, 2, 1, 1, 1);  // dragged upward: no target
    apply_to_selection(g, 1, "", "");
    EXPECT_EQ(g.TextMatrix(2, 1), "ABC");
}

TEST(CsvMapperEditing, VerbsOnTheSelection) {
    FlexGrid g;
    shape(g, 11, 4);
    vul_eerstecol(g);
    for (int r = 1; r < 11; ++r) g.setTextMatrix(r, 1, QString("r%1").arg(r));
    g.setTextMatrix(2, 2, "b");
    select(g, 2, 1, 3, 2);
    EXPECT_EQ(selection_text(g), "r2\tb\r\nr3\t");
    EXPECT_EQ(selection_status(g), (QStringList{"Selection: 2 Rows x 2 Cols", "Row:2", "RowSel:3",
                                                "Col:1", "ColSel:2"}));
    select(g, 6, 1, 4, 1);
    EXPECT_EQ(selection_status(g)[0], "Selection: 3 Rows x 1 Cols");

    // Paste: two lines ending in CR LF with one TAB each fill a 2 x 2 block.
    select(g, 5, 2, 5, 2);
    paste_text(g, "p\tq\r\ns\tt\r\n");
    EXPECT_EQ(g.RowSel(), 6);
    EXPECT_EQ(g.ColSel(), 3);
    EXPECT_EQ(g.TextMatrix(6, 3), "t");
    select(g, 10, 1, 10, 1);
    paste_text(g, "1\r2\r3");
    EXPECT_EQ(g.TextMatrix(10, 1), "r10");
    EXPECT_EQ(g.RowSel(), 10);
    select(g, 1, 2, 1, 2);
    paste_text(g, "x\ny");  // LF alone: one row
    EXPECT_EQ(g.TextMatrix(1, 2), "xy");

    // Fill down, remove selected lines.
    select(g, 3, 1, 6, 1);
    fill_down(g);
    EXPECT_EQ(g.TextMatrix(6, 1), "r3");
    select(g, 3, 1, 4, 1);
    remove_selected_lines(g, 3, 4);
    EXPECT_EQ(g.TextMatrix(3, 1), "r3");  // former row 5 was filled with r3
    EXPECT_EQ(g.TextMatrix(5, 1), "r7");
    EXPECT_EQ(g.TextMatrix(9, 1), "");
    EXPECT_EQ(g.TextMatrix(10, 1), "");
    EXPECT_EQ(g.TextMatrix(9, 0), "9");
    EXPECT_EQ(g.Rows(), 11);

    // Select All then Delete empties the data rows and the row numbers, not the header.
    g.setTextMatrix(0, 1, "H");
    select_all(g);
    delete_selection(g);
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.TextMatrix(5, 1), "");
    EXPECT_EQ(g.TextMatrix(0, 1), "H");
}

TEST(CsvMapperEditing, SortToggleNumbersTheRowsAgain) {
    FlexGrid g;
    shape(g, 5, 3);
    const char* values[] = {"10", "9", "b", "a"};
    for (int r = 1; r < 5; ++r) g.setTextMatrix(r, 2, values[r - 1]);
    select(g, 1, 2, 4, 2);
    sort_by_column(g, 2, 1);
    EXPECT_EQ((QStringList{g.TextMatrix(1, 2), g.TextMatrix(2, 2), g.TextMatrix(3, 2),
                           g.TextMatrix(4, 2)}),
              (QStringList{"9", "10", "a", "b"}));
    EXPECT_EQ(g.TextMatrix(4, 0), "4");
    sort_by_column(g, 2, 2);
    EXPECT_EQ(g.TextMatrix(1, 2), "b");
    EXPECT_EQ(g.TextMatrix(4, 2), "9");
}

// The import's choice of columns: each field from the column whose type names it, a tone or
// code column's kind given to the codes it holds.
TEST(CsvMapperImport, FieldsTakeTheColumnsTheirTypesNameAndCodesTheirColumnsKind) {
    FlexGrid g;
    shape(g, 5, 6);
    const QStringList header{"Frequency", "Name", "Mode", "PL", "DCS"};
    const QStringList row{"146.52", "Tower", "FM", "100.0", "023"};
    for (int c = 1; c <= 5; ++c) {
        g.setTextMatrix(2, c, header[c - 1]);
        g.setTextMatrix(3, c, row[c - 1]);
    }
    MapperTypes types;
    types.fill(-1);
    types[0] = mapper_type::kFrequency;
    types[1] = mapper_type::kTag;
    types[2] = mapper_type::kMode;
    types[3] = mapper_type::kCtcss;
    types[4] = mapper_type::kDcs;

    const std::vector<MapperField> channels = default_mapper_fields(types, false);
    auto column_of = [](const std::vector<MapperField>& fields, const QString& header) {
        for (const MapperField& f : fields)
            if (f.header == header) return f.column;
        return -1;
    };
    EXPECT_EQ(channels.front(), (MapperField{"Frequency", 1, {}}));
    EXPECT_EQ(column_of(channels, "Alpha Tag"), 2);
    EXPECT_EQ(column_of(channels, "Mode"), 3);
    EXPECT_EQ(column_of(channels, "SQ Code"), 4) << "the first code column";
    EXPECT_EQ(channels[5], (MapperField{"SQ Code", 4, "CTCSS"})) << "read as its type's codes";
    EXPECT_EQ(column_of(channels, "SQ Mode"), 0);
    const std::vector<MapperField> talkgroups = default_mapper_fields(types, true);
    EXPECT_EQ(talkgroups.front(), (MapperField{"Talkgroup", 0, {}}))
        << "a frequency is no talkgroup";
    EXPECT_EQ(column_of(talkgroups, "Alpha Tag"), 2);
    EXPECT_EQ(column_of(talkgroups, "DMR Tslot"), 0);

    EXPECT_EQ(mapper_first_value(g, 2), "Name");
    EXPECT_EQ(mapper_first_value(g, 9), "");

    const std::vector<EnteredRow> rows =
        mapper_rows(g, {{"Frequency", 1, {}}, {"SQ Code", 5, "DCS"}, {"Mode", 0, {}}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].source, 3);
    ASSERT_EQ(rows[2].values.size(), 2u) << "a field not taken gives no value";
    EXPECT_EQ(rows[2].values[0].text, "146.52");
    EXPECT_EQ(rows[2].values[1].text, "023");
    EXPECT_EQ(rows[2].values[1].list_mode, "DCS");
}

TEST(CsvMapperImport, TheReportCountsTheRowsAndNamesWhatWasNotKept) {
    RowsEntered entered;
    entered.rows = 1;
    EXPECT_EQ(mapper_import_message(entered, false, "department \"Air\""),
              "1 channel imported into department \"Air\".");
    entered.rows = 2;
    for (int i = 0; i < 45; ++i) entered.not_kept << QStringLiteral("Row %1, Mode: x").arg(i + 2);
    const QString text = mapper_import_message(entered, true, "department \"Air\"");
    EXPECT_TRUE(
        text.startsWith("2 talkgroups imported into department \"Air\".\n\nThese values "
                        "were not kept:\nRow 2, Mode: x\n"));
    EXPECT_TRUE(text.endsWith("\nRow 41, Mode: x\n... and 5 more."));
}
