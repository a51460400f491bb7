/*
 * Checks that text copied from a grid or a spreadsheet splits into rows of cells, and that the
 * rows join again into one block. A TAB ends a cell and a line end ends a row, except inside
 * quotes that enclose a whole cell. The width and block checks work on rows that tab_table_rows
 * made, so a wrong split shows there too.
 */
#include "core/tab_table.h"

#include <gtest/gtest.h>

namespace {

struct TableCase {
    const char* name;
    QString text;
    TabTable rows;
};

// Quotes come off only when they enclose the whole cell and hold a TAB, a line end or a doubled
// quote. An opening quote that is never closed is ordinary text, so the TABs and line ends after
// it split as usual.
const TableCase kTables[] = {
    {"the grid's own copy", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
    {"a comma is part of its cell", "Fire, North\t154.28", {{"Fire, North", "154.28"}}},
    {"a last line end starts no row", "a\tb\r\n", {{"a", "b"}}},
    {"an empty line in the middle is a row", "a\tb\r\n\r\nc\td", {{"a", "b"}, {""}, {"c", "d"}}},
    {"LF and a lone CR end rows too", "a\tb\nc\td\re\tf\n", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
    {"empty cells, a last one too", "\ta\t\r\n\t", {{"", "a", ""}, {"", ""}}},
    {"a quoted TAB", "\"a\tb\"\tc", {{"a\tb", "c"}}},
    {"a doubled quote", "\"say \"\"hi\"\"\"\tx", {{"say \"hi\"", "x"}}},
    {"a quoted line break, CR LF and LF",
     "\"two\nlines\"\t\"and\r\nmore\"\r\nnext\t",
     {{"two\nlines", "and\r\nmore"}, {"next", ""}}},
    {"a quoted cell last in the text", "x\t\"a\tb\"", {{"x", "a\tb"}}},
    // Quotes a spreadsheet would not have written are the cell's own.
    {"quotes around a plain cell", "\"Hi\"\tx", {{"\"Hi\"", "x"}}},
    {"a quote inside a cell",
     "Say \"Hi\", 1\t\"Big\" Engine",
     {{"Say \"Hi\", 1", "\"Big\" Engine"}}},
    {"text after the closing quote", "\"a\tb\"c\td", {{"\"a", "b\"c", "d"}}},
    {"a quote never closed", "\"a\tb\r\nc", {{"\"a", "b"}, {"c"}}},
    {"a lone quote", "\"\tx", {{"\"", "x"}}},
    {"a quoted TAB alone", "\"\t\"", {{"\t"}}},
    {"the empty text", "", {}},
};

TEST(TabTable, ReadsCellsAsASpreadsheetWritesThem) {
    for (const TableCase& c : kTables) EXPECT_EQ(tab_table_rows(c.text), c.rows) << c.name;
}

TEST(TabTable, OnlyATextWithATabIsATable) {
    EXPECT_TRUE(is_tab_table(u"a\tb"));
    EXPECT_TRUE(is_tab_table(u"\"a\tb\""));
    EXPECT_FALSE(is_tab_table(u"Fire, North\r\n154.28"));
    EXPECT_FALSE(is_tab_table(u""));
}

TEST(TabTable, WidthAndBlockForm) {
    // The quoted TAB and CR LF do not split, so the rows hold three cells and one; the width is
    // that of the longer.
    const TabTable rows = tab_table_rows(u"a\t\"b\tc\"\t\"d\r\ne\"\r\nf");
    EXPECT_EQ(tab_table_width(rows), 3);
    EXPECT_EQ(tab_table_width({}), 0);
    // A cell's own TABs and line ends go: in the block they would split it again.
    EXPECT_EQ(tab_table_block(rows), u"a\tbc\tde\rf");
    EXPECT_EQ(tab_table_block({}), u"");
}

}  // namespace
