// The sanitized build links the program's objects and every library through gcc's link-time
// optimiser with -Werror=odr, with the options CMakeLists.txt gives it. A model of that build:
// a program of two static libraries that each define a reply class and an inline function
// over it, the second differently.

#include <gtest/gtest.h>

#include "support/test_env.h"
#include "tool_run.h"

namespace {

QStringList option_list(const char* options) {
    return QString::fromLatin1(options).split(u' ', Qt::SkipEmptyParts);
}

class OdrLinkTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(compile("main",
                                        "int alpha_code();\nint beta_code();\n"
                                        "int main() { return alpha_code() + beta_code(); }\n"));
    }
    // Compiles source as the program's files are compiled.
    void compile(const QString& name, const QByteArray& source) {
        write_bytes(tmp_path(name + ".cpp"), source);
        const ToolRun compiled =
            run_tool(ZORM_ODR_CXX,
                     option_list(ZORM_ODR_COMPILE_OPTIONS) +
                         QStringList{"-std=c++20", "-c", name + ".cpp", "-o", name + ".o"},
                     tmp.path());
        ASSERT_EQ(compiled.status, 0) << compiled.output.toStdString();
    }
    // Compiles source and archives it as library name.
    void library(const QString& name, const QByteArray& source) {
        ASSERT_NO_FATAL_FAILURE(compile(name, source));
        const ToolRun archived =
            run_tool(ZORM_ODR_AR, {"qc", "lib" + name + ".a", name + ".o"}, tmp.path());
        ASSERT_EQ(archived.status, 0) << archived.output.toStdString();
    }
    // The program, linked as every program of the build is.
    ToolRun link_program() {
        return run_tool(ZORM_ODR_CXX,
                        {"-fno-lto", "main.o", "libalpha.a", "libbeta.a", "-o", "program"},
                        tmp.path());
    }
    // The program's objects and both libraries through the optimiser, as the build checks them.
    ToolRun check_program() {
        return run_tool(ZORM_ODR_CXX,
                        option_list(ZORM_ODR_CHECK_OPTIONS) +
                            QStringList{"main.o", "-Wl,--whole-archive", "libalpha.a", "libbeta.a",
                                        "-Wl,--no-whole-archive", "-o", "checked.o"},
                        tmp.path());
    }
};

const QByteArray kAlpha =
    "struct Reply { int code; };\n"
    "inline int reply_code(const Reply& r) { return r.code; }\n"
    "int alpha_code() { return reply_code(Reply{1}); }\n";

TEST_F(OdrLinkTest, TwoLibrariesDefiningOneClassAndItsInlineFunctionDifferentlyFailTheCheck) {
    ASSERT_NO_FATAL_FAILURE(library("alpha", kAlpha));
    ASSERT_NO_FATAL_FAILURE(
        library("beta",
                "struct Reply { int code; int extra; };\n"
                "inline int reply_code(const Reply& r) { return r.code + r.extra; }\n"
                "int beta_code() { return reply_code(Reply{1, 2}); }\n"));
    // The program links without a word, and beta's call runs alpha's function: 1 + 1, not
    // 1 + 3.
    const ToolRun linked = link_program();
    ASSERT_EQ(linked.status, 0) << linked.output.toStdString();
    EXPECT_EQ(run_tool(tmp_path("program"), {}, tmp.path()).status, 2);

    const ToolRun checked = check_program();
    EXPECT_NE(checked.status, 0);
    EXPECT_TRUE(checked.output.contains(
        QStringLiteral("type 'struct Reply' violates the C++ One Definition Rule")))
        << checked.output.toStdString();
}

TEST_F(OdrLinkTest, LibrariesThatAgreePassTheCheck) {
    ASSERT_NO_FATAL_FAILURE(library("alpha", kAlpha));
    ASSERT_NO_FATAL_FAILURE(library("beta",
                                    "struct Reply { int code; };\n"
                                    "inline int reply_code(const Reply& r) { return r.code; }\n"
                                    "int beta_code() { return reply_code(Reply{2}); }\n"));
    const ToolRun checked = check_program();
    EXPECT_EQ(checked.status, 0) << checked.output.toStdString();
}

}  // namespace
