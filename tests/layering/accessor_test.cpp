// The model libraries are given what they read: checked on the program's own tree against its
// allow-list, and on a small tree of the test's own that shows what counts as a call.

#include <gtest/gtest.h>

#include <QFile>

#include "accessor_check.h"
#include "layering_check.h"
#include "source_text.h"
#include "support/test_env.h"

namespace {

QString read_text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(AccessorTest, TheModelLibrariesCallNoAccessorTheAllowListDoesNotAllow) {
    const QString graph = read_text(QStringLiteral(ZORM_SOURCE_DIR "/src/library_graph.txt"));
    const QString allowed = read_text(QStringLiteral(ZORM_SOURCE_DIR "/src/model_accessors.txt"));
    ASSERT_FALSE(graph.isEmpty());
    ASSERT_FALSE(allowed.isEmpty());
    const auto found = unallowed_accessor_calls(QStringLiteral(ZORM_SOURCE_DIR "/src"),
                                                model_folders(graph), allowed);
    EXPECT_TRUE(found.empty()) << located_text(found).toStdString();
}

class AccessorFixture : public ZormTest {
  protected:
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
    QString check(const QString& allowed) {
        return located_text(unallowed_accessor_calls(
            tmp_path("src"), {QStringLiteral("model"), QStringLiteral("model/sub")}, allowed));
    }
};

TEST_F(AccessorFixture, CallsInModelFilesAreNamedAndTheRestIsNot) {
    put("model/a.cpp",
        "// store() in a comment\n"
        "const char* t = \"list_tables()\";\n"
        "StoreState& store() { return s; }\n"
        "ListDocument document();\n"
        "void f(Doc& d) { d.store(); p->program(); ns::list_files(); }\n"
        "void g() {\n"
        "    int n = store().x + program().y;\n"
        "    h(list_files ( ));\n"
        "    if (a && program().b) return *list_tables();\n"
        "    const auto& q = *store();\n"
        "}\n"
        "const Program &program();\n"
        "std::vector<int>* list_files();\n");
    put("model/sub/b.h", "inline void k() { document(); }\n");
    put("view/w.cpp", "void w() { store(); }\n");
    EXPECT_EQ(check(QString()),
              "model/a.cpp:7: store() in a model library (0 allowed)\n"
              "model/a.cpp:7: program() in a model library (0 allowed)\n"
              "model/a.cpp:8: list_files() in a model library (0 allowed)\n"
              "model/a.cpp:9: program() in a model library (0 allowed)\n"
              "model/a.cpp:9: list_tables() in a model library (0 allowed)\n"
              "model/a.cpp:10: store() in a model library (0 allowed)\n"
              "model/sub/b.h:1: document() in a model library (0 allowed)");
    EXPECT_EQ(check(QStringLiteral("model/a.cpp 6  # why\nmodel/sub/b.h 1\n")), "");
}

TEST_F(AccessorFixture, TheAllowListOnlyShrinks) {
    put("model/a.cpp", "void g() { store(); store(); }\n");
    const struct {
        const char* allowed;
        const char* expected;
    } cases[] = {
        {"model/a.cpp 1\n",
         "model/a.cpp:1: store() in a model library (1 allowed)\n"
         "model/a.cpp:1: store() in a model library (1 allowed)"},
        {"model/a.cpp 3\n", "allow-list:1: model/a.cpp allows 3 calls and has 2: lower it"},
        {"model/a.cpp 2\nmodel/gone.cpp 1\n",
         "allow-list:2: model/gone.cpp is no model library's file"},
        {"# comment\nmodel/a.cpp two\n",
         "allow-list:2: a line is a path and a count above 0\n"
         "model/a.cpp:1: store() in a model library (0 allowed)\n"
         "model/a.cpp:1: store() in a model library (0 allowed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed);
        EXPECT_EQ(check(QString::fromLatin1(c.allowed)), QString::fromLatin1(c.expected));
    }
}

}  // namespace
