// The program names the fields it reads: checked on the program's own tree, and on a small
// tree of the test's own that shows what counts as a field by number.

#include <gtest/gtest.h>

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
    std::vector<FieldNumber> check(const char* text) {
        write_bytes(tmp_path("src/a/f.cpp"), text);
        return literal_field_numbers(tmp_path("src"));
    }
};

// What counts as a record field read by number, and what does not: a case the check must name
// ("expected" its finding) beside a case it must let pass ("expected" empty).
TEST_F(FieldNumberFixture, RecordFieldsByNumberAreNamedWithTheirFileAndLine) {
    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"a record field in a choice",
         "void f() { l = set_csv_field(line, p, card_copy ? 11 : 3); }\n",
         "a/f.cpp:1: set_csv_field(line, p, card_copy ? 11 : 3)"},
        {"a call over lines, named at its field",
         "void f() {\n    csv_field(\n        line,\n"
         "        3);\n}\n",
         "a/f.cpp:4: csv_field(line, 3)"},
        {"a record line's field", "QString f() { return csv_field(line, 4); }\n",
         "a/f.cpp:1: csv_field(line, 4)"},
        {"a named position plus a number", "QString f() { return csv_field(line, kFirst + 2); }\n",
         "a/f.cpp:1: csv_field(line, kFirst + 2)"},
        {"a cast of a digit", "void f() { set_record_field(tree, key, v, int(3)); }\n",
         "a/f.cpp:1: set_record_field(tree, key, v, int(3))"},
        {"a field before other arguments",
         "void f() { justify_record_field(tree, key, 2, 1, 8); }\n",
         "a/f.cpp:1: justify_record_field(tree, key, 2, …)"},
        {"a session channel's field", "void f() { set_tmp_channel_field(s, g, c, 5, v); }\n",
         "a/f.cpp:1: set_tmp_channel_field(s, g, c, 5, …)"},
        {"a named field", "QString f() { return csv_field(line, system_field::kName); }\n", ""},
        {"a number in another argument",
         "void f() { set_csv_field(line, QString::number(3), channel_field::kTone); }\n", ""},
        {"a position function", "QString f() { return csv_field(line, group_field(3)); }\n", ""},
        {"a digit inside a name", "QString f() { return csv_field(line, k2Name); }\n", ""},
        {"a declaration", "QString csv_field(const QString& line, int field);\n", ""},
        {"another function ending in an accessor's name",
         "QString f() { return my_csv_field(line, 3); }\n", ""},
        {"a comment and a text",
         "// set_csv_field(line, x, 3) in a comment\n"
         "const char* text = \"csv_field(line, 4)\";\n",
         ""},
        {"the hit and display fields, which their types name",
         "void f(VcLogInputs& in) {\n    in.ldat.frequency = x;\n"
         "    in.display_fields[line_text(13)] = y;\n}\n",
         ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_of(check(c.text)), QString::fromUtf8(c.expected)) << c.name;
}

}  // namespace
