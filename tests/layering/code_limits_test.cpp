// The tree keeps to its limits of file length and function length: checked on the program's
// own tree against its allow-list, and on small trees of the test's own that
// show what is measured.

#include <gtest/gtest.h>

#include "code_limits_check.h"
#include "source_text.h"
#include "support/test_env.h"

namespace {

// Stops at an empty allow-list, because running on without allowances would bury that cause under
// a finding for each excused file. On failure the message prints every finding.
TEST(CodeLimitsTest, TheTreeKeepsItsLimitsBeyondItsAllowList) {
    const QString src = QStringLiteral(ZORM_SOURCE_DIR "/src");
    const QString allowed = source_text(src, QStringLiteral("code_limits.txt"));
    ASSERT_FALSE(allowed.isEmpty());
    const auto found = code_limit_faults(src, allowed);
    EXPECT_TRUE(found.empty()) << located_text(found).toStdString();
}

// Each test builds its own tree under the temporary src folder with put, then compares the whole
// report of check as one text. With no argument the allow-list is empty, so everything over a
// limit shows.
class CodeLimitsFixture : public ZormTest {
  protected:
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
    QString check(const QString& allowed = QString()) {
        return located_text(code_limit_faults(tmp_path("src"), allowed));
    }
};

// Every line ends in '\n', so count is exactly the number of lines the check measures.
QByteArray lines(int count, const QByteArray& line = "int x;") {
    QByteArray out;
    for (int i = 0; i < count; ++i) out += line + '\n';
    return out;
}

// Covers both sides of the boundary: 500 lines pass and 501 fail. The header has 500 line ends
// plus an unfinished line, which also makes 501.
TEST_F(CodeLimitsFixture, FilesAboveTheLimitAreNamed) {
    put("model/at.cpp", lines(kMaxFileLines));
    put("model/over.cpp", lines(kMaxFileLines + 1));
    put("view/over.h", lines(kMaxFileLines) + "int y;");  // no line end after the last
    EXPECT_EQ(check(),
              "model/over.cpp:501: 501 lines, above 500: split it along a seam\n"
              "view/over.h:501: 501 lines, above 500: split it along a seam");
}

TEST_F(CodeLimitsFixture, FunctionBodiesAreMeasuredFromBraceToBrace) {
    // 78 lines, so that a function whose opening and closing lines enclose just this body has 80
    // and sits exactly at the limit.
    const QByteArray body = lines(kMaxFunctionLines - 2, "    x += 1;");
    put("view/a.cpp",
        "namespace {\n"  // 1
        "int at(int x) {\n" +
            body +
            "}\n"                // 2..81: 80 lines
            "}  // namespace\n"  // 82
            "struct S {\n"       // 83
            "    S(int a) : a_{a}, b_(a) {\n" +
            body +
            "    x;\n}\n"  // 84..164: 81 lines
            "    int a_, b_;\n"
            "};\n"
            "auto f() -> int {\n" +
            body +
            "    if (x) {\n    }\n}\n"  // a nested brace
            "const char* t = \"{\";  // {\n"
            "int tables[] = {\n" +
            body + body +
            "};\n"  // no function
            "const Row rows[] = {\n"
            "    {1, [](int x) {\n" +  // a function in a table: 409..489
            body +
            "        x;\n    }},\n};\n");
    EXPECT_EQ(check(),
              "view/a.cpp:84: a function of 81 lines, above 80\n"
              "view/a.cpp:167: a function of 82 lines, above 80\n"
              "view/a.cpp:409: a function of 81 lines, above 80");
}

TEST_F(CodeLimitsFixture, TheAllowListGivesAReasonAndOnlyShrinks) {
    // The opening line, 79 body lines and the closing brace make 81, one over the limit, while
    // b.cpp is one line over the file limit. Both stay in place for all the cases below; the
    // allow-list alone changes.
    put("model/a.cpp", "int f() {\n" + lines(kMaxFunctionLines - 1, "    x += 1;") + "}\n");
    put("model/b.cpp", lines(kMaxFileLines + 1));
    const struct {
        const char* allowed;
        const char* expected;
    } cases[] = {
        {"model/a.cpp function-length  # why\nmodel/b.cpp file-length  # why\n", ""},
        {"model/a.cpp function-length\nmodel/b.cpp file-length  # why\n",
         "allow-list:1: model/a.cpp function-length gives no reason\n"
         "model/a.cpp:1: a function of 81 lines, above 80"},
        {"# comment\nmodel/a.cpp function-length  # why\nmodel/b.cpp file-length  # why\n"
         "model/b.cpp function-length  # why\nmodel/b.cpp length  # why\n"
         "model/a.cpp static  # why\n",
         "allow-list:4: model/b.cpp function-length is within the limit: remove its line\n"
         "allow-list:5: a line is a path and file-length or function-length\n"
         "allow-list:6: a model library's statics are allowed in src/model_globals.txt"},
    };
    for (const auto& c : cases) {
        // Adds the allow-list to a failure message, since the cases share one expectation.
        SCOPED_TRACE(c.allowed);
        EXPECT_EQ(check(QString::fromLatin1(c.allowed)), QString::fromLatin1(c.expected));
    }
}

}  // namespace
