// The program names the fields it reads: checked on the program's own tree, and on a small
// tree of the test's own that shows what counts as a field by number.

#include <gtest/gtest.h>

#include <QFile>

#include "field_number_check.h"
#include "source_text.h"
#include "support/test_env.h"

namespace {

QString text_of(const std::vector<FieldNumber>& found) {
    return located_text(found);
}

TEST(FieldNumberTest, TheProgramNamesEveryFieldItReads) {
    const auto found = literal_field_numbers(QStringLiteral(ZORM_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.empty()) << text_of(found).toStdString();
}

class FieldNumberFixture : public ZormTest {
  protected:
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
    std::vector<FieldNumber> check() { return literal_field_numbers(tmp_path("src")); }
};

TEST_F(FieldNumberFixture, EachFieldByNumberIsNamedWithItsFileAndLine) {
    const struct {
        const char* name;
        const char* header;  // the .h beside the file, when not empty
        const char* text;
        const char* expected;
    } cases[] = {
        {"a list column in a choice", "", "void f() { t.set_fav(entry, card_copy ? 11 : 3, p); }\n",
         "a/f.cpp:1: set_fav(entry, card_copy ? 11 : 3, …)"},
        {"a call over lines, named at its field", "",
         "void f() {\n    t.fav(\n        n,\n        3);\n}\n", "a/f.cpp:4: fav(n, 3)"},
        {"the department table by its member", "",
         "bool f() { return store().group_table.get(s, g, 0) == \"1\"; }\n",
         "a/f.cpp:1: get(s, g, 0)"},
        {"the department table by a variable of its type", "",
         "void f(const GroupTable& table) {\n    table.set(s, g, 1, x);\n}\n",
         "a/f.cpp:2: set(s, g, 1, …)"},
        {"a log table declared in the header", "class H {\n    LogTable& table_;\n};\n",
         "void H::f() { table_.set_cell(r, 9, x); }\n", "a/f.cpp:1: set_cell(r, 9, …)"},
        {"a record line's field", "", "QString f() { return csv_field(line, 4); }\n",
         "a/f.cpp:1: csv_field(line, 4)"},
        {"a recording's information", "", "void f() { recording_info[6] = x; }\n",
         "a/f.cpp:1: recording_info[6]"},
        {"a cast of a digit", "", "void f() { in.ldat[size_t(3)] = x; }\n",
         "a/f.cpp:1: ldat[size_t(3)]"},
        {"a log row", "",
         "bool f() {\n    const LogRow& row = cells_[r];\n    return row[2] == t;\n}\n",
         "a/f.cpp:3: row[2]"},
    };
    for (const auto& c : cases) {
        put("a/f.cpp", c.text);
        if (*c.header) put("a/f.h", c.header);
        const auto found = check();
        EXPECT_EQ(text_of(found), QString::fromUtf8(c.expected)) << c.name;
        QFile::remove(tmp_path("src/a/f.cpp"));
        QFile::remove(tmp_path("src/a/f.h"));
    }
}

TEST_F(FieldNumberFixture, NamesNumbersOfOtherArgumentsAndTextsAreAccepted) {
    put("a/ok.h",
        "#pragma once\n"
        "QString fav(int list, int column) const;\n"
        "struct Other { QString get(int a, int b, int c) const; };\n");
    put("a/ok.cpp",
        "// t.set_fav(n, 3, x) in a comment\n"
        "void f(Other& settings, const GroupTable& table) {\n"
        "    t.fav(n, fav_column::kPath);\n"
        "    const char* text = \"csv_field(line, 4)\";\n"
        "    settings.get(a, b, 3);\n"  // not a department table
        "    table.get(s, 3, GroupTable::kName);\n"
        "    d.display_fields[line_text(13)];\n"  // a position function names its field
        "    in.ldat[kExtraInfoFirst + i];\n"
        "    QString ListTables::fav(int list, int column) const;\n"
        "}\n");
    EXPECT_TRUE(check().empty()) << text_of(check()).toStdString();
}

}  // namespace
