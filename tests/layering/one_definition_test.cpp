// No two files of the program define one inline function, inline variable or template:
// checked on the program's own tree, and on small trees of the test's own that show what
// counts as one name.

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
    // The check sees the program's inline functions and templates at all.
    QStringList seen;
    for (const NamedDefinition& d : namespace_scope_definitions(root))
        if (d.file == QStringLiteral("vc/link/vc_fields.h")) seen << d.name;
    EXPECT_TRUE(seen.contains("display_field::line_text(int)")) << seen.join(", ").toStdString();
    EXPECT_TRUE(seen.contains("HitFields<T1>::all_empty() const")) << seen.join(", ").toStdString();
    const auto twice = names_defined_twice(root);
    EXPECT_TRUE(twice.empty()) << text_of(twice).toStdString();
}

class OneDefinitionFixture : public ZormTest {
  protected:
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
};

TEST_F(OneDefinitionFixture, DefinitionsOfOneNameInTwoFilesAreNamedWithTheirFilesAndLines) {
    put("platform/busy.h",
        "#pragma once\n"
        "// inline int pick(int value) { in a comment is none.\n"
        "inline int pick(int value) {\n"
        "    return value + 1;\n"
        "}\n"
        "namespace vc {\n"
        "inline const char* kBrace = \"{\";\n"
        "}  // namespace vc\n");
    put("import/busy_scope.h",
        "#pragma once\n"
        "template <typename T>\n"
        "struct Box {};\n"
        "inline const char* kBrace = \"}\";\n"  // not vc::kBrace
        "inline int pick(int other) { return other - 1; }\n");
    put("import/window.cpp",
        "namespace {\n"
        "inline int pick(int v) { return v; }\n"  // each file's own
        "}  // namespace\n"
        "void f() { struct Local { int pick(int v) { return v; } }; }\n"
        "template <class U>\n"
        "struct Box : Base<U> {\n"
        "};\n");

    QStringList names;
    for (const NamedDefinition& d : namespace_scope_definitions(tmp_path("src")))
        names << QStringLiteral("%1 %2:%3").arg(d.name, d.file).arg(d.line);
    EXPECT_EQ(names, (QStringList{"Box import/busy_scope.h:2", "kBrace import/busy_scope.h:4",
                                  "pick(int) import/busy_scope.h:5", "Box import/window.cpp:5",
                                  "pick(int) platform/busy.h:3", "vc::kBrace platform/busy.h:7"}));
    EXPECT_EQ(text_of(names_defined_twice(tmp_path("src"))),
              "import/busy_scope.h:2: Box\nimport/window.cpp:5: Box\n"
              "import/busy_scope.h:5: pick(int)\nplatform/busy.h:3: pick(int)");
}

// Two files' definitions, and the names both define that the check must give: the cases that
// share a name beside cases that only look alike, and what the link holds (a class that is no
// template, a function that is not inline), which the check leaves to it.
TEST_F(OneDefinitionFixture, InlineFunctionsVariablesAndTemplatesOfOneNameAreFound) {
    const struct {
        const char* name;
        const char* first;
        const char* second;
        const char* expected;  // the names defined twice, ", " between them
    } cases[] = {
        {"inline functions of one signature, whatever their bodies",
         "inline int pick(int value) { return value + 1; }\n",
         "inline int pick(int other) {\n    return other - 1;\n}\n", "pick(int)"},
        {"a qualifier after its type and before it",
         "inline int pick(int const& v) { return v; }\n",
         "inline int pick(const int &value) { return 0; }\n", "pick(const int&)"},
        {"blanks, a built-in type's spellings, names and defaults",
         "inline bool fits(unsigned n, long int size, const QString &text = {}) { return 1; }\n",
         "inline bool fits(unsigned int, long  , const QString& ) { return 0; }\n",
         "fits(unsigned int, long, const QString&)"},
        {"a parameter's own qualifier", "inline int count(const int n) { return n; }\n",
         "inline int count(int) { return 0; }\n", "count(int)"},
        {"a qualified pointer and a pointer to what is qualified",
         "inline int peek(const char* const text) { return 1; }\n",
         "inline int peek(char const *text) { return 0; }\n", "peek(const char*)"},
        {"a pointer to const and a const pointer", "inline int poke(const int* p) { return 1; }\n",
         "inline int poke(int* const p) { return 0; }\n", ""},
        {"a head over lines, with an attribute, after a macro's call",
         "[[nodiscard]] inline bool ready(\n    const QString& name) {\n    return true;\n}\n",
         "Q_DECLARE_METATYPE(Reply)\ninline bool ready(const QString&) { return false; }\n",
         "ready(const QString&)"},
        {"constexpr and consteval functions in a namespace",
         "namespace vc {\nconstexpr int twice(int v) { return 2 * v; }\n"
         "consteval int four() { return 4; }\n}  // namespace vc\n",
         "namespace vc {\nconstexpr int twice(int v) { return v; }\n"
         "consteval int four() { return 5; }\n}\n",
         "vc::four(), vc::twice(int)"},
        {"one name in two namespaces", "namespace vc {\ninline int twice(int v) { return v; }\n}\n",
         "inline int twice(int v) { return v; }\n", ""},
        {"other parameters", "inline int pick(int value) { return value; }\n",
         "inline int pick(double value) { return 0; }\n", ""},
        {"an inline variable, made by its constructor too",
         "inline const QString kShared = QStringLiteral(\"a\");\n"
         "inline const QColor kMark(0, 255, 255);\n",
         "inline const QString kShared = QStringLiteral(\"b\");\n"
         "inline const QColor kMark(255, 0, 0);\n",
         "kMark, kShared"},
        {"each file's own: static, const, in an anonymous namespace",
         "static inline int own() { return 1; }\nconstexpr int kOwn = 3;\n"
         "namespace {\ninline int mine() { return 1; }\n}\n",
         "static inline int own() { return 2; }\nconstexpr int kOwn = 4;\n"
         "namespace {\ninline int mine() { return 2; }\n}\n",
         ""},
        {"a function template, its parameters named differently",
         "template <typename T>\nT largest(const T& a, const T& b) {\n    return a < b ? b : "
         "a;\n}\n",
         "template <typename U>\nU largest(U const& x, U const& y) { return x; }\n",
         "largest(const T1&, const T1&)"},
        {"a member of a class template, defined outside it",
         "template <typename Text>\nbool Fields<Text>::empty() const {\n    return true;\n}\n",
         "template <typename T>\nbool Fields<T>::empty() const { return false; }\n",
         "Fields<T1>::empty() const"},
        {"a const member and one that is not", "inline bool Fields::empty() const { return 1; }\n",
         "inline bool Fields::empty() { return 0; }\n", ""},
        {"a class template and a specialisation of one",
         "template <typename T>\nstruct Box {\n    T value;\n};\n"
         "template <>\nstruct std::hash<Reply> {\n};\n",
         "template <class T>\nstruct Box : Base<T> {};\n"
         "template <>\nstruct std::hash<Reply> { int seed = 1; };\n",
         "Box, std::hash<Reply>"},
        {"one specialisation of a function template",
         "template <>\ninline int width<QString>(const QString& s) { return 1; }\n",
         "template <>\ninline int width<QString>(QString const& s) { return 2; }\n",
         "width<QString>(const QString&)"},
        {"specialisations for other arguments",
         "template <>\ninline int width<int>(const int& s) { return 1; }\n"
         "template <>\ninline constexpr int kSize<int> = 1;\n",
         "template <>\ninline int width<QString>(const QString& s) { return 2; }\n"
         "template <>\ninline constexpr int kSize<QString> = 2;\n",
         ""},
        {"one specialisation of a variable template, its arguments spelled two ways",
         "template <>\ninline constexpr int kSize<QList<int const>> = 1;\n",
         "template <>\ninline constexpr int kSize<QList<const int>> = 2;\n",
         "kSize<QList<const int>>"},
        {"an operator whose name holds a bracket",
         "inline bool operator<(const Reply& a, const Reply& b) { return a.code < b.code; }\n",
         "inline bool operator<(Reply const&, Reply const&) { return false; }\n",
         "operator<(const Reply&, const Reply&)"},
        {"what the link holds: classes and enums, functions that are not inline",
         "struct Reply {\n    int code;\n};\nenum class Mode { A };\nint count(int n) { return n; "
         "}\n",
         "struct Reply { int code; int extra; };\nenum class Mode { B };\n"
         "int count(int n) { return 0; }\n",
         ""},
        {"declarations, an explicit instantiation, comments and texts",
         "template <typename T>\nstruct Box;\ntemplate struct Box<int>;\n"
         "// inline int pick(int v) { return v; }\n",
         "template <typename T>\nstruct Box;\ntemplate struct Box<int>;\n"
         "const char* text = \"inline int pick(int v) {\";\n",
         ""},
    };
    for (const auto& c : cases) {
        put("a/one.h", c.first);
        put("b/two.h", c.second);
        QStringList names;
        for (const auto& defs : names_defined_twice(tmp_path("src"))) names << defs.front().name;
        EXPECT_EQ(names.join(QStringLiteral(", ")), QString::fromUtf8(c.expected)) << c.name;
    }
}

}  // namespace
