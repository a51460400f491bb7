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
        {"a record field in a choice", "",
         "void f() { l = set_csv_field(line, p, card_copy ? 11 : 3); }\n",
         "a/f.cpp:1: set_csv_field(line, p, card_copy ? 11 : 3)"},
        {"a call over lines, named at its field", "",
         "void f() {\n    csv_field(\n        line,\n        3);\n}\n",
         "a/f.cpp:4: csv_field(line, 3)"},
        {"a log table by a variable of its type", "",
         "void f(const LogTable& table) {\n    table.cell(r, 1);\n}\n", "a/f.cpp:2: cell(r, 1)"},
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
        "QString csv_field(const QString& line, int field);\n"
        "struct Other { QString cell(int row, int column) const; };\n");
    put("a/ok.cpp",
        "// set_csv_field(line, x, 3) in a comment\n"
        "void f(Other& settings, const LogTable& table) {\n"
        "    csv_field(line, system_field::kName);\n"
        "    const char* text = \"csv_field(line, 4)\";\n"
        "    settings.cell(a, 3);\n"  // not a log table
        "    table.cell(3, log_column::kTime);\n"
        "    d.display_fields[line_text(13)];\n"  // a position function names its field
        "    in.ldat[kExtraInfoFirst + i];\n"
        "    QString LogTable::cell(int row, int column) const;\n"
        "}\n");
    EXPECT_TRUE(check().empty()) << text_of(check()).toStdString();
}

}  // namespace
