// The model libraries keep no state of their own: checked on the program's own tree against
// its allow-list, and on small trees of the test's own that show what counts as mutable.

#include <gtest/gtest.h>

#include "layering_check.h"
#include "mutable_global_check.h"
#include "source_text.h"
#include "support/test_env.h"

namespace {

TEST(LayeringGlobalsTest, TheModelLibrariesKeepNoMutableGlobalBeyondTheAllowList) {
    const QString src = QStringLiteral(ZORM_SOURCE_DIR "/src");
    const QString graph = source_text(src, QStringLiteral("library_graph.txt"));
    const QString allowed = source_text(src, QStringLiteral("model_globals.txt"));
    // Were both texts empty, there would be no model folder to look into and no entry left over,
    // and the test would pass without having checked anything.
    ASSERT_FALSE(graph.isEmpty());
    // A list that no longer allows anything still needs some text, such as a comment line, to get
    // past this.
    ASSERT_FALSE(allowed.isEmpty());
    const auto found = unallowed_mutable_globals(src, model_folders(graph), allowed);
    EXPECT_TRUE(found.empty()) << located_text(found).toStdString();
}

// What one file declares, as "kind name" a global each.
QString globals_of(const QString& code) {
    QStringList out;
    // The same steps as unallowed_mutable_globals takes for a file, without the reading and the
    // allow-list, so a case shows the kinds and names alone.
    for (const MutableGlobal& g : mutable_globals(scan_declarations(code_only(code))))
        out << g.kind + u' ' + g.name;
    return out.join(QStringLiteral("; "));
}

TEST(LayeringGlobalsTest, EveryKindOfMutableGlobalIsFoundAndConstantsAreNot) {
    const struct {
        // Some cases turn on small differences. A static member defined again outside its class is
        // reported once, at its declaration in the class. One in a class of an anonymous namespace
        // counts as static-member, since the class decides first. A lambda held in a variable that
        // is not const gives two globals, the variable and the static in its body, while the const
        // table gives only the static inside. A variable made by a constructor call is told from a
        // function's declaration, and an extern declaration is left to the place that defines it.
        const char* code;
        // Empty when the code declares nothing mutable. Variables declared together at namespace
        // scope are listed one by one, while statics declared together in a function share one
        // entry, as in "function-static seen, last".
        const char* expected;
    } cases[] = {
        {"int g_count = 0;", "namespace-variable g_count"},
        {"static QString g_cache;", "namespace-variable g_cache"},
        {"thread_local int t_depth;", "namespace-variable t_depth"},
        {"constinit int g_start = 0;", "namespace-variable g_start"},
        // A pointer to constants is itself a variable.
        {"const char* g_text = \"y\";", "namespace-variable g_text"},
        {"QString a, *b;", "namespace-variable a; namespace-variable b"},
        {"void (*g_hook)(int) = nullptr;", "namespace-variable g_hook"},
        {"QRegularExpression re(QStringLiteral(\"x\"));", "namespace-variable re"},
        {"std::function<void(int)> g_callback;", "namespace-variable g_callback"},
        {"std::map<int, QString> g_names{{1, \"a\"}};", "namespace-variable g_names"},
        {"struct { int x; } g_state;", "namespace-variable g_state"},
        {"namespace named::inner {\nint in_named;\n}", "namespace-variable in_named"},
        {"inline QStringList g_names;", "inline-variable g_names"},
        {"namespace {\nQHash<int, QString> cache;\n}", "anonymous-namespace cache"},
        {"namespace {\nstd::vector<int> seen{1, 2};\n}", "anonymous-namespace seen"},
        {"namespace {\nstruct Held {\n    static int count;\n};\n}", "static-member count"},
        {"struct S {\n    static int n;\n};\nint S::n = 0;", "static-member n"},
        {"class S {\n    Q_OBJECT\n  public:\n    static inline QString last;\n};",
         "static-member last"},
        {"int f() {\n    static int calls = 0;\n    return ++calls;\n}", "function-static calls"},
        {"void f() {\n    auto g = [] { static QString seen, *last; };\n}",
         "function-static seen, last"},
        {"auto g_pick = [](int x) {\n    static int seen;\n    return x;\n};",
         "namespace-variable g_pick; function-static seen"},
        {"const Row kRows[] = {\n    {\"a\", [](int x) {\n        static int calls;\n    }},\n};",
         "function-static calls"},
        // What may stand in a model library:
        {"const int kLimit = 3;", ""},
        {"constexpr const char* kName = \"x\";", ""},
        {"const char* const kText = \"z\";", ""},
        {"inline constexpr int kInline = 1;", ""},
        {"static const QRegularExpression kWord(QStringLiteral(\"\\\\w+\"));", ""},
        {"namespace {\nconst QHash<int, QString> kTable = {{1, \"a\"}};\n}", ""},
        {"extern int g_defined_elsewhere;", ""},
        {"int declared(int x);\nQString named(const QString& s = \"x\", int n = 0);\n"
         "std::function<void(int)> make_hook();\n"
         "QString read(const QString& s, QString (Frequency::*layout)() const);",
         ""},
        {"struct S {\n    static constexpr int kMax = 3;\n    static const QString kTitle;\n"
         "    int member = 0;\n    mutable int cached;\n    static S& make();\n"
         "    S() : member{1} {}\n    S& operator=(const S&) = delete;\n};",
         ""},
        {"int f() {\n    static const QRegularExpression re(\"x\");\n"
         "    static constexpr int kMax = 3;\n    int local = 0;\n    return local;\n}",
         ""},
        {"enum { kA = 1 };\nenum class E : int { kB };\nusing Alias = int;\ntypedef int Other;\n"
         "struct T;\nnamespace a = b;\ntemplate <typename X> struct Box { X x; };",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // An expectation and not an assertion, so one failing case does not hide the rest; the
        // trace above tells which code it was.
        EXPECT_EQ(globals_of(QString::fromLatin1(c.code)), QString::fromLatin1(c.expected));
    }
}

class LayeringGlobalsFixture : public ZormTest {
  protected:
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
    // The two platform folders are passed as model folders on purpose of the rule: it is the check
    // itself that has to leave them out, not its caller. Without an argument the allow-list is
    // empty, and every mutable global in model is reported.
    QString check(const QString& allowed = QString()) {
        return located_text(unallowed_mutable_globals(
            tmp_path("src"),
            {QStringLiteral("model"), QStringLiteral("platform"), QStringLiteral("platform_x")},
            allowed));
    }
};

TEST_F(LayeringGlobalsFixture, MutableStaticsOfModelFunctionsAreNamed) {
    const QByteArray code =
        "static int counter;\n"  // namespace scope: a global too
        "int f() {\n"
        "    static const QRegularExpression re(\"x\");\n"
        "    static constexpr int kMax = 3;\n"
        "    static const std::vector<int>& v = make();\n"
        "    static std::function<void(const QString&)> hook;\n"
        "    static std::vector<const int*> seen;\n"
        "    static QString folder, prefix;\n"
        "    // static int in_a_comment;\n"
        "    return 0;\n"
        "}\n"
        "struct T {\n"
        "    static T make();\n"
        "    static T other() { return {}; }\n"
        "    void g() { if (a < b) return; static int calls; x->y(); }\n"
        "};\n";
    // The same code goes into four folders and only this copy is reported: the platform ones are
    // left out by their names, and view is not among the model folders.
    put("model/a.cpp", code);
    put("platform/b.cpp", code);
    put("platform_x/c.cpp", code);
    put("view/d.cpp", code);
    const QString tail =
        QStringLiteral(" in a model library (0 allowed): give the state to the call");
    EXPECT_EQ(check(), "model/a.cpp:1: a mutable variable at namespace scope (counter)" + tail +
                           "\nmodel/a.cpp:6: a mutable static of a function (hook)" + tail +
                           "\nmodel/a.cpp:7: a mutable static of a function (seen)" + tail +
                           "\nmodel/a.cpp:8: a mutable static of a function (folder, prefix)" +
                           tail + "\nmodel/a.cpp:15: a mutable static of a function (calls)" +
                           tail);
}

TEST_F(LayeringGlobalsFixture, TheAllowListGivesAReasonAndOnlyShrinks) {
    put("model/a.cpp", "int a, b;\nint f() {\n    static int n;\n    return n;\n}\n");
    // No case has an entry for this variable and none expects it in the report, as its folder is
    // left out.
    put("platform/p.cpp", "int installed;\n");
    // The first case fits and is silent. In the second, one is allowed and two are found, so both
    // are named. In the third, an allowance of 3 for two variables has to come down, and an entry
    // for a file that is not there is refused. In the fourth, each entry is faulty, for want of a
    // reason, a number or a known kind, so none counts and all three globals are reported with 0
    // allowed.
    const struct {
        const char* allowed;
        // The findings are sorted by file, then line, then text, so those of the allow-list stand
        // before those of model/a.cpp.
        const char* expected;
    } cases[] = {
        {"model/a.cpp namespace-variable 2  # why\nmodel/a.cpp function-static 1  # why\n", ""},
        {"model/a.cpp namespace-variable 1  # why\nmodel/a.cpp function-static 1  # why\n",
         "model/a.cpp:1: a mutable variable at namespace scope (a) in a model library (1 allowed): "
         "give the state to the call\n"
         "model/a.cpp:1: a mutable variable at namespace scope (b) in a model library (1 allowed): "
         "give the state to the call"},
        {"model/a.cpp namespace-variable 3  # why\nmodel/a.cpp function-static 1  # why\n"
         "model/gone.cpp function-static 1  # why\n",
         "allow-list:1: model/a.cpp namespace-variable allows 3 and has 2: lower it\n"
         "allow-list:3: model/gone.cpp function-static names no model library's file"},
        {"# comment\nmodel/a.cpp namespace-variable 2\nmodel/a.cpp function-static one  # why\n"
         "model/a.cpp static 1  # why\n",
         "allow-list:2: model/a.cpp namespace-variable gives no reason\n"
         "allow-list:3: a line is a path, a kind (namespace-variable, anonymous-namespace, "
         "inline-variable, static-member, function-static) and a count above 0\n"
         "allow-list:4: a line is a path, a kind (namespace-variable, anonymous-namespace, "
         "inline-variable, static-member, function-static) and a count above 0\n"
         "model/a.cpp:1: a mutable variable at namespace scope (a) in a model library (0 allowed): "
         "give the state to the call\n"
         "model/a.cpp:1: a mutable variable at namespace scope (b) in a model library (0 allowed): "
         "give the state to the call\n"
         "model/a.cpp:3: a mutable static of a function (n) in a model library (0 allowed): give "
         "the state to the call"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed);
        EXPECT_EQ(check(QString::fromLatin1(c.allowed)), QString::fromLatin1(c.expected));
    }
}

}  // namespace
