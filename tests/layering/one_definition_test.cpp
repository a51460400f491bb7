// No two files of the program define one name (a class, union, enum, inline function or inline
// variable): checked on the program's own tree, and on small trees of the test's own that show
// what counts as a definition.

#include <gtest/gtest.h>

#include "one_definition_check.h"
#include "support/test_env.h"

namespace {

QString text_of(const std::vector<std::vector<NamedDefinition>>& twice) {
    QStringList lines;
    for (const auto& defs : twice)
        for (const NamedDefinition& d : defs)
            lines << QStringLiteral("%1:%2: %3").arg(d.file).arg(d.line).arg(d.name);
    return lines.join(u'\n');
}

TEST(OneDefinitionTest, NoTwoFilesOfTheProgramDefineOneName) {
    const QString root = QStringLiteral(ZORM_SOURCE_DIR "/src");
    // The check sees the program's classes at all.
    bool seen = false;
    for (const NamedDefinition& d : namespace_scope_definitions(root))
        seen = seen || (d.name == "SerialControl" && d.file.endsWith("serial_control.h"));
    EXPECT_TRUE(seen);
    const auto twice = names_defined_twice(root);
    EXPECT_TRUE(twice.empty()) << text_of(twice).toStdString();
}

class OneDefinitionFixture : public ZormTest {
  protected:
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
};

TEST_F(OneDefinitionFixture, DefinitionsOfOneNameInTwoFilesAreNamed) {
    put("platform/busy.h",
        "#pragma once\n"
        "// A class BusyScope { in a comment is none.\n"
        "class BusyScope {\n"
        "  public:\n"
        "    struct Inner {};\n"  // nested: a name of its own class
        "};\n"
        "class Forward;\n"
        "namespace vc {\n"
        "struct Decoder final : public Base<int> {\n"
        "    const char* brace = \"{\";\n"
        "};\n"
        "}  // namespace vc\n");
    put("import/busy_scope.h",
        "#pragma once\n"
        "class BusyScope\n"
        "    : public Other {\n"
        "};\n"
        "struct Decoder {};\n"  // not vc::Decoder
        "template <>\n"
        "struct Traits<int> {};\n");
    put("import/window.cpp",
        "namespace {\n"
        "class Forward {};\n"  // each file's own
        "struct Inner {};\n"
        "}  // namespace\n"
        "void f() { struct Local {}; }\n"
        "class Forward2 {};\n");
    put("other/forward.cpp", "class Forward2 {\n};\n");

    QStringList names;
    for (const NamedDefinition& d : namespace_scope_definitions(tmp_path("src")))
        names << QStringLiteral("%1 %2:%3").arg(d.name, d.file).arg(d.line);
    EXPECT_EQ(names,
              (QStringList{"BusyScope import/busy_scope.h:2", "Decoder import/busy_scope.h:5",
                           "Forward2 import/window.cpp:6", "Forward2 other/forward.cpp:1",
                           "BusyScope platform/busy.h:3", "vc::Decoder platform/busy.h:9"}));
    EXPECT_EQ(text_of(names_defined_twice(tmp_path("src"))),
              "import/busy_scope.h:2: BusyScope\nplatform/busy.h:3: BusyScope\n"
              "import/window.cpp:6: Forward2\nother/forward.cpp:1: Forward2");
}

// Heads with attributes, unions, enums, inline functions and inline variables are names of
// the program as classes are: two libraries' inline functions of one signature link into one
// program as silently as their classes, whatever their bodies.
TEST_F(OneDefinitionFixture, AttributedHeadsUnionsEnumsAndInlineFunctionsAreDefinitionsToo) {
    put("model/reply.h",
        "#pragma once\n"
        "struct [[nodiscard]] Outcome {\n"
        "    bool ok = false;\n"
        "};\n"
        "class alignas(alignof(double)) Sample final {};\n"
        "union Raw {\n"
        "    int i;\n"
        "    float f;\n"
        "};\n"
        "enum class Mode : int { A, B };\n"
        "enum class Later : int;\n"  // a declaration
        "enum : int { kUnnamed = 1 };\n"
        "inline int pick(int value) {\n"
        "    return value + 1;\n"
        "}\n"
        "inline int pick(const QString& text, int base = 10) { return base; }\n"
        "static inline int own() { return 1; }\n"
        "constexpr int kOwn = 3;\n"  // const: each file's own
        "inline const QString kShared = QStringLiteral(\"a\");\n"
        "inline const QColor kMark(0, 255, 255);\n"
        "namespace vc {\n"
        "constexpr int twice(int v) { return 2 * v; }\n"
        "}  // namespace vc\n");
    put("other/reply.h",
        "#pragma once\n"
        "struct [[nodiscard]] alignas(8) Outcome { int code; };\n"
        "class Sample {};\n"
        "union Raw { char c; };\n"
        "enum Mode { A };\n"
        "inline int pick(int other) { return other - 1; }\n"
        "inline int pick(double value) { return 0; }\n"
        "static inline int own() { return 2; }\n"
        "constexpr int kOwn = 4;\n"
        "inline const QString kShared = QStringLiteral(\"b\");\n"
        "inline const QColor kMark(255, 0, 0);\n"
        "constexpr int twice(int v) { return v; }\n"  // not vc::twice
        "[[nodiscard]] inline bool ready(\n"
        "    const QString& name) {\n"
        "    return true;\n"
        "}\n");

    QStringList names;
    for (const NamedDefinition& d : namespace_scope_definitions(tmp_path("src")))
        names << QStringLiteral("%1 %2:%3").arg(d.name, d.file).arg(d.line);
    EXPECT_EQ(names, (QStringList{
                         "Outcome model/reply.h:2", "Sample model/reply.h:5", "Raw model/reply.h:6",
                         "Mode model/reply.h:10", "pick(int) model/reply.h:13",
                         "pick(const QString&, int) model/reply.h:16", "kShared model/reply.h:19",
                         "kMark model/reply.h:20", "vc::twice(int) model/reply.h:22",
                         "Outcome other/reply.h:2", "Sample other/reply.h:3", "Raw other/reply.h:4",
                         "Mode other/reply.h:5", "pick(int) other/reply.h:6",
                         "pick(double) other/reply.h:7", "kShared other/reply.h:10",
                         "kMark other/reply.h:11", "twice(int) other/reply.h:12",
                         "ready(const QString&) other/reply.h:13"}));
    EXPECT_EQ(text_of(names_defined_twice(tmp_path("src"))),
              "model/reply.h:10: Mode\nother/reply.h:5: Mode\n"
              "model/reply.h:2: Outcome\nother/reply.h:2: Outcome\n"
              "model/reply.h:6: Raw\nother/reply.h:4: Raw\n"
              "model/reply.h:5: Sample\nother/reply.h:3: Sample\n"
              "model/reply.h:20: kMark\nother/reply.h:11: kMark\n"
              "model/reply.h:19: kShared\nother/reply.h:10: kShared\n"
              "model/reply.h:13: pick(int)\nother/reply.h:6: pick(int)");
}

}  // namespace
