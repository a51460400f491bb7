// No two files of the program define a class of one name: checked on the program's own tree,
// and on a small tree of the test's own that shows what counts as a definition.

#include <gtest/gtest.h>

#include "one_definition_check.h"
#include "support/test_env.h"

namespace {

QString text_of(const std::vector<std::vector<ClassDefinition>>& twice) {
    QStringList lines;
    for (const auto& defs : twice)
        for (const ClassDefinition& d : defs)
            lines << QStringLiteral("%1:%2: %3").arg(d.file).arg(d.line).arg(d.name);
    return lines.join(u'\n');
}

TEST(OneDefinitionTest, NoTwoFilesOfTheProgramDefineOneClass) {
    const QString root = QStringLiteral(ZORM_SOURCE_DIR "/src");
    // The check sees the program's classes at all.
    bool seen = false;
    for (const ClassDefinition& d : namespace_scope_classes(root))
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
    for (const ClassDefinition& d : namespace_scope_classes(tmp_path("src")))
        names << QStringLiteral("%1 %2:%3").arg(d.name, d.file).arg(d.line);
    EXPECT_EQ(names,
              (QStringList{"BusyScope import/busy_scope.h:2", "Decoder import/busy_scope.h:5",
                           "Forward2 import/window.cpp:6", "Forward2 other/forward.cpp:1",
                           "BusyScope platform/busy.h:3", "vc::Decoder platform/busy.h:9"}));
    EXPECT_EQ(text_of(names_defined_twice(tmp_path("src"))),
              "import/busy_scope.h:2: BusyScope\nplatform/busy.h:3: BusyScope\n"
              "import/window.cpp:6: Forward2\nother/forward.cpp:1: Forward2");
}

}  // namespace
