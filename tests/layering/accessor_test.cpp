// The model libraries are given what they read: checked on the program's own tree against its
// allow-list, and on small trees of the test's own that show what counts as an accessor and as
// a call.

#include <gtest/gtest.h>

#include <QFile>

#include "accessor_check.h"
#include "layering_check.h"
#include "source_text.h"
#include "support/test_env.h"

namespace {

// Gives an empty text when the file can't be opened, which the program's own test below turns into
// a failure.
QString read_text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Keeps the order it is given. ui_accessors sorts by name, so the result can be compared with one
// fixed string.
QString names_of(const std::vector<Accessor>& accessors) {
    QStringList names;
    for (const Accessor& a : accessors) names << a.name;
    return names.join(u' ');
}

// Runs both steps on the program's src folder: the library graph says which folders are ui and
// which are model, and the accessors found in the first are looked for in the second.
TEST(AccessorTest, TheModelLibrariesCallNoAccessorTheAllowListDoesNotAllow) {
    const QString src = QStringLiteral(ZORM_SOURCE_DIR "/src");
    const QString graph = read_text(src + QStringLiteral("/library_graph.txt"));
    const QString allowed = read_text(src + QStringLiteral("/model_accessors.txt"));
    // Stops when either file is missing or empty. The allow-list therefore has to keep some text,
    // if only a comment, even when no call is left to allow.
    ASSERT_FALSE(graph.isEmpty());
    ASSERT_FALSE(allowed.isEmpty());
    const std::vector<Accessor> accessors = ui_accessors(src, ui_folders(graph));
    // The desktop's own, installed once a process, to show that the reading finds what is left.
    const QString known = names_of(accessors);
    // With no accessors the pattern matches nothing and no call would be found, so two known names
    // prove that the reading works. The list is split into words so that a longer name holding one
    // of these does not count.
    for (const char* name : {"qt_prompter", "wait_cursor_indicator"})
        EXPECT_TRUE(known.split(u' ').contains(QString::fromLatin1(name)))
            << name << " in " << known.toStdString();
    const auto found = unallowed_accessor_calls(src, model_folders(graph), accessors, allowed);
    EXPECT_TRUE(found.empty()) << located_text(found).toStdString();
}

// Builds a small source tree under the test's temporary src folder, with view and view/sub as the
// ui folders and model and model/sub as the model folders.
class AccessorFixture : public ZormTest {
  protected:
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
    // Reads the tree as it stands on disk, so the view files have to be put before this is called.
    std::vector<Accessor> accessors() const {
        return ui_accessors(tmp_path("src"), {QStringLiteral("view"), QStringLiteral("view/sub")});
    }
    // Takes the accessors as an argument, so a test can pass those read from its view tree or a
    // fixed list that needs no view files. An empty result means that nothing was found.
    QString check(const QString& allowed, const std::vector<Accessor>& known) {
        return located_text(unallowed_accessor_calls(
            tmp_path("src"), {QStringLiteral("model"), QStringLiteral("model/sub")}, known,
            allowed));
    }
    // The ui library of the tests below: what is an accessor and what is not.
    void put_view() {
        // Apart from slot_of, these functions have no body here; the marks come from the .cpp
        // files below and are joined to these declarations by name.
        put("view/session.h",
            "struct Session { int n = 0; };\n"
            "Session& session();\n"         // reaches its file's global
            "Session* session_if_any();\n"  // through session()
            "template <typename T>\n"
            "T& slot_of() {\n"  // in the header, through session_if_any()
            "    return *static_cast<T*>(session_if_any()->part);\n"
            "}\n"
            "Window& window(void (*made)(Window&) = nullptr);\n"  // its static; a default
            "namespace sub {\n"
            "const Registry& registry();\n"  // defined in another folder of the ui
            "}\n"
            "QString title();\n"               // reaches nothing
            "void reset_session();\n"          // returns nothing
            "Session& session_for(int id);\n"  // takes an argument
            "bool sessions_closed();\n"        // an answer, not an object
            "struct Holder {\n"
            "    static Holder& instance();\n"  // a member
            "};\n");
        // g_session is the one mutable global; kParts and title's static are const and mark
        // nothing. window is marked by its own static. reset_session, sessions_closed and
        // session_for reach the state as well, so it is their return type or parameter that keeps
        // them out.
        put("view/session.cpp",
            "namespace {\n"
            "std::unique_ptr<Session> g_session;\n"
            "const int kParts = 3;\n"
            "}\n"
            "Session& session() { return *g_session; }\n"
            "Session* session_if_any() {\n    return &session();\n}\n"
            "QString title() { static const QString t = \"x\"; return t + kParts; }\n"
            "void reset_session() { g_session.reset(); }\n"
            "Session& session_for(int id) { return session(); }\n"
            "bool sessions_closed() { return !g_session; }\n"
            "Holder& Holder::instance() { static Holder h; return h; }\n"
            "Window& window(void (*made)(Window&)) {\n    static Window w;\n    return w;\n}\n");
        // The end of the longest chain: registry calls slot_of, which calls session_if_any, which
        // calls session, which names g_session. It also shows that a call with template arguments
        // is followed.
        put("view/sub/registry.cpp",
            "namespace sub {\nconst Registry& registry() { return slot_of<Registry>(); }\n}\n");
    }
};

// Five of the ten functions declared in session.h pass. title fails for want of state,
// reset_session and sessions_closed by what they return, session_for by its argument and instance
// as a member of a class.
TEST_F(AccessorFixture, TheAccessorsAreReadFromTheUiLibrariesHeaders) {
    put_view();
    EXPECT_EQ(names_of(accessors()), "registry session session_if_any slot_of window");
}

// The program's five oldest accessors, as the calls below use them.
std::vector<Accessor> oldest_accessors() {
    std::vector<Accessor> out;
    for (const char* name : {"program", "store", "list_tables", "list_files", "document"})
        out.push_back({QString::fromLatin1(name), {}, {}, 0, false});
    return out;
}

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
    // Calls the same accessor from a ui folder, which the check passes over.
    put("view/w.cpp", "void w() { store(); }\n");
    EXPECT_EQ(check(QString(), oldest_accessors()),
              "model/a.cpp:7: store() in a model library (0 allowed)\n"
              "model/a.cpp:7: program() in a model library (0 allowed)\n"
              "model/a.cpp:8: list_files() in a model library (0 allowed)\n"
              "model/a.cpp:9: program() in a model library (0 allowed)\n"
              "model/a.cpp:9: list_tables() in a model library (0 allowed)\n"
              "model/a.cpp:10: store() in a model library (0 allowed)\n"
              "model/sub/b.h:1: document() in a model library's header: never allowed");
    // An allowance of exactly 6 silences a.cpp, neither too low nor too high, while the header's
    // call stays refused.
    EXPECT_EQ(check(QStringLiteral("model/a.cpp 6  # why\n"), oldest_accessors()),
              "model/sub/b.h:1: document() in a model library's header: never allowed");
}

// Each case is the whole text of one model file, checked with no allowance, so each call found
// gives one line of output.
TEST_F(AccessorFixture, EachCallOfAnAccessorIsNamedAndOtherFunctionsAreNot) {
    put_view();
    const struct {
        const char* code;
        const char* expected;  // the accessors called, in order
    } cases[] = {
        {"void f() { session().n = 1; }", "session"},
        {"void f() { ::session().n = 1; }", "session"},
        {"void f() { auto& p = slot_of<Part>(); }", "slot_of"},
        {"void f() { window(); window([](Window&) {}); }", "window window"},
        {"void f() { if (sub::registry().empty()) return; }", "sub::registry"},
        {"void f() { return registry(); }", "registry"},
        {"void f() { other::registry(); sub::session(); }", ""},  // other namespaces' names
        {"void f() { title(); reset_session(); session_for(1); sessions_closed(); }", ""},
        {"void f(Doc& d) { d.session(); d->session(); Holder::instance(); }", ""},
        {"void f() { session(1); }", ""},  // another function of the name
    };
    // Read once, as the view tree stays the same while the loop rewrites only the model file.
    const std::vector<Accessor> known = accessors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        put("model/a.cpp", c.code);
        QStringList called;
        // Cuts the accessor's name out of a finding: "model/a.cpp:1: sub::registry() in a model
        // library" gives what follows the first ": ", then what stands before the first "(". The
        // "::" has no blank after it, so it does not split the name.
        for (const QString& line : check(QString(), known).split(u'\n', Qt::SkipEmptyParts))
            called << line.section(QStringLiteral(": "), 1).section(u'(', 0, 0);
        EXPECT_EQ(called.join(u' '), QString::fromLatin1(c.expected));
    }
}

TEST_F(AccessorFixture, AnInlineFunctionOfAModelHeaderCallingAnAccessorIsRefused) {
    put_view();
    put("model/inline.h",
        "inline int parts() { return session().n; }\n"
        "template <typename T>\n"
        "T& first() {\n    return slot_of<T>();\n}\n"
        "inline int parts(const Session& s) { return s.n; }\n");  // given the session: legal
    // The name is called on an object here, so this header gives no finding although it is in a
    // model folder.
    put("model/sub/given.h",
        "const int kLimit = 3;\n"
        "inline int count(Session& s) { return s.session().n + kLimit; }\n");
    // One call against one allowed, so this file adds nothing to either result below.
    put("model/a.cpp", "int f() { return session().n; }\n");
    const QString refused =
        "model/inline.h:1: session() in a model library's header: never allowed\n"
        "model/inline.h:4: slot_of() in a model library's header: never allowed";
    EXPECT_EQ(check(QStringLiteral("model/a.cpp 1  # why\n"), accessors()), refused);
    // The count of 2 matches the header's two calls and still excuses neither. The entry itself
    // becomes a finding too, placed before the calls because it is reported first.
    EXPECT_EQ(check(QStringLiteral("model/a.cpp 1  # why\nmodel/inline.h 2  # why\n"), accessors()),
              "allow-list:2: model/inline.h is a header: its calls are never allowed\n" + refused);
}

// The allowance has to equal the number of calls, which is 2 here: 1 names both calls and 3 asks
// for a lower count.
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
        EXPECT_EQ(check(QString::fromLatin1(c.allowed), oldest_accessors()),
                  QString::fromLatin1(c.expected));
    }
}

}  // namespace
