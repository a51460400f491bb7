// No two files of the program define one inline function, inline variable or template:
// checked on the program's own tree, and on small trees of the test's own that show what
// counts as one name.

#include <gtest/gtest.h>

#include "one_definition_check.h"
#include "support/test_env.h"

namespace {

// Gives one "file:line: name" line per definition, group after group, with nothing to mark where
// one group ends and the next begins. The form matters twice: the test on the program's tree
// prints it as its failure message, and the fixture's first test compares it letter for letter, so
// a change of the format has to be made in that expected text too.
QString text_of(const std::vector<std::vector<NamedDefinition>>& twice) {
    QStringList lines;
    for (const auto& defs : twice)
        for (const NamedDefinition& d : defs)
            lines << QStringLiteral("%1:%2: %3").arg(d.file).arg(d.line).arg(d.name);
    // The newline stands only between lines, so the text has none at its end, and no groups give
    // an empty string.
    return lines.join(u'\n');
}

TEST(OneDefinitionTest, NoTwoFilesOfTheProgramDefineOneName) {
    // ZORM_SOURCE_DIR has to be a string literal, because the compiler joins it to "/src" before
    // QStringLiteral makes one string of both. Only src is walked, so what the tests themselves
    // define is outside the check.
    const QString root = QStringLiteral(ZORM_SOURCE_DIR "/src");
    // The check sees the program's inline functions and templates at all.
    QStringList seen;
    // Without this step a scan that found nothing, for instance because of a wrong root, would
    // also find no name twice and the test would pass. One known header is therefore searched for
    // names that have to be there; moving or renaming it, or these three functions, means changing
    // the expectations below.
    for (const NamedDefinition& d : namespace_scope_definitions(root))
        if (d.file == QStringLiteral("vc/link/vc_fields.h")) seen << d.name;
    // The three names cover different spellings: a plain parameter list, a class template's member
    // with its parameter written by place as T1, and an operator whose name holds brackets. The
    // message lists what was found in the header, so a changed spelling can be told from a missing
    // definition.
    EXPECT_TRUE(seen.contains("display_field::line_text(int)")) << seen.join(", ").toStdString();
    EXPECT_TRUE(seen.contains("HitFields<T1>::all_empty() const")) << seen.join(", ").toStdString();
    EXPECT_TRUE(seen.contains("DisplayFields<T1>::operator[](DisplayField) const"))
        << seen.join(", ").toStdString();
    // Takes the same root as the scan above, so the names just seen show that this call had
    // something to compare.
    const auto twice = names_defined_twice(root);
    // On failure the message names each place of each shared name, which is what is needed to
    // rename one of them or to move both into one header.
    EXPECT_TRUE(twice.empty()) << text_of(twice).toStdString();
}

class OneDefinitionFixture : public ZormTest {
  protected:
    // The path is relative to the test's own source root: tmp_path("src") is what the tests hand
    // to the check, so "platform/busy.h" put here is reported as "platform/busy.h", without the
    // "src/".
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
        "inline int pick(int other) { return other - 1; }\n"
        "struct Hit { int width() const { return 3; } };\n");
    // Box pairs with the header's although its parameter is called U and it has a base class,
    // since a class template goes by its name alone. Hit::width() const pairs too: being in a .cpp
    // file gives a class no scope of its own. Row::width, the anonymous pick and Local::pick must
    // not appear, and neither must f, which is not inline.
    put("import/window.cpp",
        "namespace {\n"
        "inline int pick(int v) { return v; }\n"  // each file's own
        "struct Row {\n"
        "    int width() const { return 1; }\n"
        "};\n"
        "}  // namespace\n"
        "void f() { struct Local { int pick(int v) { return v; } }; }\n"
        "template <class U>\n"
        "struct Box : Base<U> {\n"
        "};\n"
        "struct Hit {\n"  // shared by the program, as a header's class is
        "    int width() const { return 2; }\n"
        "};\n");

    QStringList names;
    // The two-argument arg() fills %1 and %2 in one go, so a percent sign in a name would not be
    // taken for a place to fill.
    for (const NamedDefinition& d : namespace_scope_definitions(tmp_path("src")))
        names << QStringLiteral("%1 %2:%3").arg(d.name, d.file).arg(d.line);
    // The order is part of what is checked: files by their path, then definitions by line. Hit
    // itself is missing from the list because it is a class that is no template; only its member
    // defined in the body is named.
    EXPECT_EQ(
        names,
        (QStringList{"Box import/busy_scope.h:2", "kBrace import/busy_scope.h:4",
                     "pick(int) import/busy_scope.h:5", "Hit::width() const import/busy_scope.h:6",
                     "Box import/window.cpp:8", "Hit::width() const import/window.cpp:12",
                     "pick(int) platform/busy.h:3", "vc::kBrace platform/busy.h:7"}));
    // Groups come by name and, within a group, by file. The two kBrace variables make no group,
    // because one is vc::kBrace, and the pick of window.cpp's anonymous namespace does not join
    // the other two.
    EXPECT_EQ(text_of(names_defined_twice(tmp_path("src"))),
              "import/busy_scope.h:2: Box\nimport/window.cpp:8: Box\n"
              "import/busy_scope.h:6: Hit::width() const\nimport/window.cpp:12: Hit::width() "
              "const\n"
              "import/busy_scope.h:5: pick(int)\nplatform/busy.h:3: pick(int)");
}

// Two files' definitions, and the names both define that the check must give: the cases that
// share a name beside cases that only look alike, and what the link holds (a class that is no
// template, a function that is not inline), which the check leaves to it.
TEST_F(OneDefinitionFixture, InlineFunctionsVariablesAndTemplatesOfOneNameAreFound) {
    // Each pair is decided by what makes one function for the linker. A const on the parameter
    // itself is no part of a signature, so count(const int n) and count(int) are one name; a const
    // on what a pointer points at is, so poke(const int* p) and poke(int* const p) stay apart as
    // poke(const int*) and poke(int*). A new case needs just a row here.
    const struct {
        // Printed when the case fails; it should say what sets the two texts apart.
        const char* name;
        // Goes to a/one.h, and the next field to b/two.h. Both are only read as text and never
        // compiled, so names such as Base or Fields need no declaration.
        const char* first;
        const char* second;
        // Has to be in the order of the check's groups, which is by name and not by place in the
        // file: the first text of one case defines kShared before kMark, yet "kMark, kShared" is
        // expected. Capitals come before small letters and "~" after both, as in
        // "Reply::Reply(int), Reply::code() const, Reply::~Reply()".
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
        {"a class's members defined in its body, whatever their bodies",
         "struct Reply {\n    int code() const { return 1; }\n"
         "    explicit Reply(int c) : code_(c), extra_{0} {}\n    ~Reply() {}\n\n"
         "  private:\n    int code_;\n    int extra_;\n};\n",
         "struct Reply {\n    int code() const {\n        return code_ + 1;\n    }\n"
         "    explicit Reply(int c) : code_{c} { extra_ = 2; }\n    ~Reply() { code_ = 0; }\n"
         "    int code_;\n    int extra_;\n};\n",
         "Reply::Reply(int), Reply::code() const, Reply::~Reply()"},
        {"a member defined in its class's body and outside it",
         "struct Reply {\n    bool empty() const { return true; }\n};\n",
         "inline bool Reply::empty() const { return false; }\n", "Reply::empty() const"},
        {"a class template's members in its body and outside it",
         "template <typename Text>\nclass Fields {\n  public:\n    bool empty() const { return "
         "true; }\n    void set(const Text& t) { value_ = t; }\n};\n",
         "template <typename T>\nbool Fields<T>::empty() const { return false; }\n"
         "template <typename T>\nvoid Fields<T>::set(T const& t) {}\n",
         "Fields<T1>::empty() const, Fields<T1>::set(const T1&)"},
        {"a nested class's member, static data, an operator, a conversion, after a macro",
         "namespace vc {\nclass Outer {\n    Q_OBJECT\n  public slots:\n"
         "    struct Inner { int pick(int v) { return v; } };\n    static inline int kCount = 1;\n"
         "    static constexpr int kMax = 3;\n"
         "    bool operator<(const Outer&) const { return false; }\n"
         "    operator QString() const { return {}; }\n};\n}  // namespace vc\n",
         "namespace vc {\nclass Outer {\n    Q_OBJECT\n\n  public:\n    struct Inner {\n"
         "        int pick(int value) { return 0; }\n    };\n    static inline int kCount = 2;\n"
         "    static constexpr int kMax = 4;\n    bool operator<(Outer const&) const { return "
         "true; "
         "}\n    explicit operator QString() const { return \"x\"; }\n};\n}  // namespace vc\n",
         "vc::Outer::Inner::pick(int), vc::Outer::kCount, vc::Outer::kMax, vc::Outer::operator "
         "QString() const, vc::Outer::operator<(const Outer&) const"},
        {"a specialisation's member in its body",
         "template <>\nstruct std::hash<Reply> {\n    size_t operator()(const Reply& r) const { "
         "return 1; }\n};\n",
         "template <>\nstruct std::hash<Reply> {\n    size_t operator()(Reply const&) const {\n"
         "        return 2;\n    }\n};\n",
         "std::hash<Reply>, std::hash<Reply>::operator()(const Reply&) const"},
        {"members of other classes, another namespace, another const",
         "struct Reply {\n    int code() const { return 1; }\n    int size() { return 0; }\n};\n",
         "struct Report {\n    int code() const { return 2; }\n};\nnamespace vc {\nstruct Reply {\n"
         "    int code() const { return 1; }\n};\n}  // namespace vc\n"
         "struct Reply {\n    int size() const { return 0; }\n};\n",
         ""},
        {"members declared, defaulted, deleted or pure, data, local and anonymous classes",
         "struct Reply {\n    Reply() = default;\n    Reply(const Reply&) = delete;\n"
         "    virtual int code() const = 0;\n    int size() const;\n    int count_ = 0;\n"
         "    static const int kLimit = 3;\n    QString name_{\"x\"};\n};\n"
         "namespace {\nstruct Row {\n    int width() const { return 1; }\n};\n}  // namespace\n"
         "inline int make() {\n    struct Local { int width() const { return 1; } };\n"
         "    return 0;\n}\n",
         "struct Reply {\n    Reply() = default;\n    Reply(const Reply&) = delete;\n"
         "    virtual int code() const = 0;\n    int size() const;\n    int count_ = 1;\n"
         "    static const int kLimit = 4;\n    QString name_{\"y\"};\n};\n"
         "namespace {\nstruct Row {\n    int width() const { return 2; }\n};\n}  // namespace\n"
         "inline int build() {\n    struct Local { int width() const { return 2; } };\n"
         "    return 0;\n}\n",
         ""},
        {"declarations, an explicit instantiation, comments and texts",
         "template <typename T>\nstruct Box;\ntemplate struct Box<int>;\n"
         "// inline int pick(int v) { return v; }\n",
         "template <typename T>\nstruct Box;\ntemplate struct Box<int>;\n"
         "const char* text = \"inline int pick(int v) {\";\n",
         ""},
    };
    for (const auto& c : cases) {
        // The same two paths serve each case, so a case's texts take the place of the last one's
        // and the tree holds a single pair of files. With paths of their own, earlier cases'
        // definitions would turn up as partners of later ones.
        put("a/one.h", c.first);
        put("b/two.h", c.second);
        QStringList names;
        // One name stands for its group, as the definitions in a group share it; a group has at
        // least two, so front() has something to return.
        for (const auto& defs : names_defined_twice(tmp_path("src"))) names << defs.front().name;
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's
        // name tells which one it was.
        EXPECT_EQ(names.join(QStringLiteral(", ")), QString::fromUtf8(c.expected)) << c.name;
    }
}

}  // namespace
