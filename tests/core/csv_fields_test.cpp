/*
 * Pins down how one comma-separated line is read, changed and built. A comma inside a value is
 * held as TAB while the value sits in a line, and the value readers turn it back, so splitting at
 * commas never cuts a value in two. Several readers also strip the line end from the caller's own
 * string, which is why many tests look at the line again after the call.
 */
#include "core/csv_fields.h"

#include <gtest/gtest.h>

TEST(CsvFields, GetFieldTable) {
    struct Case {
        QString line;
        int n;
        QString want;
    } cases[] = {
        {"SIN,Conventional,,abc", 2, ""},
        {"SIN,Conventional,,abc", 3, "abc"},
        {"SIN,Conventional,,abc", 4, ""},
        {"SIN,Conventional,,abc", -1, ""},
        {"abc", 0, "abc"},
        {"abc,", 1, ""},
        {"", 0, ""},
        {"", 5, ""},
        {" a , b ", 1, " b "},
    };
    // Each case is copied because get_csv_field changes the line it is given; the table itself
    // stays as written.
    for (auto c : cases) {
        EXPECT_EQ(get_csv_field(c.line, c.n), c.want) << c.line.toStdString();
        // The fields of one pass are the fields read one at a time.
        if (c.n >= 0) {
            // Index n is read even where the line is shorter, so the result must hold as many
            // entries as were asked for: an empty line asked for 6 fields still has an empty one
            // at index 5.
            EXPECT_EQ(csv_field_views(c.line, c.n + 1)[size_t(c.n)], c.want);
        }
    }
    EXPECT_TRUE(csv_field_views(u"a,b", 0).empty());
}

TEST(CsvFields, GetFieldDropsLineEndsFromTheCallersLine) {
    QString v = QStringLiteral("GIN,T-Group\r\n");
    EXPECT_EQ(get_csv_field(v, 0), QStringLiteral("GIN"));
    EXPECT_EQ(v, QStringLiteral("GIN,T-Group"));
    QString only_ends = QStringLiteral("\r\n");
    EXPECT_EQ(get_csv_field(only_ends, 0), QString());
}

// Quotes go only as one pair, one at each end of the field: ""x"" keeps its inner pair, and a
// field that is a single quote mark stays, since one character cannot be both ends. The third
// argument is a field count: the three fields of "a,b,c" give "0" when it is 3, but "b" when it is
// 2 or 0.
TEST(CsvFields, UnquotedTable) {
    struct Case {
        QString line;
        int n;
        int expected;
        QString want;
    } cases[] = {
        {"a,\"b c\",d", 1, 0, "b c"},
        {"a,\"\",d", 1, 0, ""},
        {"a,\",d", 1, 0, "\""},
        // A quote at one end alone is the name's own ("Quoted" Net, Say "Hi").
        {"a,\"x,d", 1, 0, "\"x"},
        {"a,x\",d", 1, 0, "x\""},
        {"a,\"\"x\"\",d", 1, 0, "\"x\""},
        {"a,\"Quoted\" Net,d", 1, 0, "\"Quoted\" Net"},
        {"a,Say \"Hi\",d", 1, 0, "Say \"Hi\""},
        {"a,b,c", 1, 3, "0"},
        {"a,b,c", 1, 2, "b"},
        {"a,b,c", 1, 0, "b"},
        {"a,,c", 1, 3, ""},  // an empty field returns before the count test
        {"a,b,c", 7, 0, ""},
    };
    for (auto c : cases)
        EXPECT_EQ(get_csv_field_unquoted(c.line, c.n, c.expected), c.want) << c.line.toStdString();
}

// The field is returned with its "\r" although the caller's line loses it, unlike get_csv_field,
// where both come back without the line end.
TEST(CsvFields, UnquotedKeepsLineEndsInsideTheField) {
    QString v = QStringLiteral("a,b\r");
    EXPECT_EQ(get_csv_field_unquoted(v, 1, 0), QStringLiteral("b\r"));
    EXPECT_EQ(v, QStringLiteral("a,b"));
    QString empty;
    EXPECT_EQ(get_csv_field_unquoted(empty, 0, 0), QString());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(CsvFields, FromEndSeesOnlyTheFirst51Fields) {
    QString abc = QStringLiteral("A,B,C");
    EXPECT_EQ(get_csv_field_from_end(abc, 0), QStringLiteral("C"));
    EXPECT_EQ(get_csv_field_from_end(abc, 2), QStringLiteral("A"));
    EXPECT_EQ(get_csv_field_from_end(abc, 3), QString());
    QStringList sixty;
    for (int i = 0; i < 60; ++i) sixty << QString::number(i);
    QString long_line = sixty.join(u',');
    EXPECT_EQ(get_csv_field_from_end(long_line, 0), QString());
    // Counting starts at the true last field, 59, so 9 from the end is field 50, the 51st and last
    // one visible. Fields 51 to 59 read as empty.
    EXPECT_EQ(get_csv_field_from_end(long_line, 9), QStringLiteral("50"));
    QString with_crlf = QStringLiteral("x,y\r\n");
    EXPECT_EQ(get_csv_field_from_end(with_crlf, 0), QStringLiteral("y"));
}

// Only a field that exists can be replaced. The empty text after a final comma is one, but an
// empty line has no field 0, even though reading it gives an empty value. On failure set_csv_field
// leaves the line as it was.
TEST(CsvFields, ReplaceFieldTable) {
    EXPECT_EQ(replace_csv_field("a,,c", "x", 1), std::optional<QString>("a,x,c"));
    EXPECT_EQ(replace_csv_field("a,,c", "x", 3), std::nullopt);
    // A value is one field whatever commas it holds; they are held as TAB.
    EXPECT_EQ(replace_csv_field("a,,c", "x,y", 1), std::optional<QString>("a,x\ty,c"));
    EXPECT_EQ(replace_csv_field("", "x", 0), std::nullopt);
    EXPECT_EQ(replace_csv_field(" a ,b,", "z", 2), std::optional<QString>(" a ,b,z"));
    QString line = QStringLiteral("a,,c");
    EXPECT_FALSE(set_csv_field(line, "x", 5));
    EXPECT_EQ(line, QStringLiteral("a,,c"));
}

TEST(CsvFields, CountCharPickListAndFieldText) {
    EXPECT_EQ(count_char("1,2,,3", ","), 3);
    EXPECT_EQ(count_char("abc", ""), 0);
    EXPECT_EQ(count_char("abc", "ab"), 0);
    EXPECT_EQ(count_char("aAa", "a"), 2);
    const QStringList list{"0", "2", "5"};
    // The value itself wins if it is in the list, otherwise the entry at the given index. An index
    // outside the list gives nullopt, except that an empty list with index 0 gives an empty text.
    EXPECT_EQ(pick_list_value("5", 2, list), std::optional<QString>("5"));
    EXPECT_EQ(pick_list_value("7", 2, list), std::optional<QString>("5"));
    EXPECT_EQ(pick_list_value("", 2, list), std::optional<QString>("5"));
    EXPECT_EQ(pick_list_value("2", 9, list), std::optional<QString>("2"));
    EXPECT_EQ(pick_list_value("7", 9, list), std::nullopt);
    EXPECT_EQ(pick_list_value("x", 0, {}), std::optional<QString>(""));
    // A TAB already in the text is dropped, because inside a line it would read back as a comma.
    EXPECT_EQ(to_field_text("Fire, EMS;\r\n\tx"), QStringLiteral("Fire\t EMS;x"));
    EXPECT_EQ(single_line_text("Fire, EMS;\r\n\tx"), QStringLiteral("Fire, EMS;x"));
    // An imported value loses every control character and what the code page cannot hold.
    EXPECT_EQ(imported_field_text(QString::fromUtf8("Fire, EMS;\r\n\tx\x01\x7f\u0085\u4e2d\u00e9")),
              QString::fromUtf8("Fire\t EMS;x\u00e9"));
}

TEST(CsvFields, ValuesKeepTheirCommasAndSemicolonsThroughALine) {
    const QStringList values{"SIN", "Bus, transit; Claremont area", "", ",;", "plain"};
    const QString line = record_line(values);
    EXPECT_EQ(line, QStringLiteral("SIN,Bus\t transit; Claremont area,,\t;,plain"));
    EXPECT_EQ(record_values(line), values);
    for (int n = 0; n < values.size(); ++n) EXPECT_EQ(csv_field(line, n), values[n]) << n;
    EXPECT_EQ(field_value(csv_field_views(line, 2)[1]), values[1]);
    QString copy = line;
    EXPECT_EQ(get_csv_field(copy, 3), ",;");
    ASSERT_TRUE(set_csv_field(copy, "a, b", 4));
    EXPECT_EQ(csv_field(copy, 4), "a, b");
    EXPECT_EQ(record_values(copy).size(), values.size());

    // A TAB-separated file line and its record line, both ways, every byte back.
    const QString file_line =
        QStringLiteral("C-Freq\t\t\tBus, transit; area\tOff\tTONE=C100.0,L/O");
    // Both characters must trade places in one step. Turning only TABs into commas would make the
    // comma in "C100.0,L/O" look like a field boundary, and the second swap could not restore the
    // line.
    const QString comma_form = swap_tabs_and_commas(file_line);
    EXPECT_EQ(comma_form, QStringLiteral("C-Freq,,,Bus\t transit; area,Off,TONE=C100.0\tL/O"));
    EXPECT_EQ(csv_field(comma_form, 3), "Bus, transit; area");
    EXPECT_EQ(swap_tabs_and_commas(comma_form), file_line);
}
