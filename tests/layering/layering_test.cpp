// The libraries use only what the graph declares: checked on the program's own tree, and on a
// small tree of the test's own that shows what is accepted and what is refused.

#include <gtest/gtest.h>

#include <QFile>

#include "layering_check.h"
#include "source_text.h"
#include "support/test_env.h"

namespace {

// A violation prints as its file, its line and what is wrong, as in "leaf/up.cpp:2: leaf includes
// view, ...". The table below compares that text exactly, so rewording a message means changing it
// there too.
QString text_of(const std::vector<LayeringViolation>& violations) {
    return located_text(violations);
}

QSet<QString> widget_headers() {
    return widget_header_names(QStringLiteral(ZORM_QT_WIDGETS_DIR));
}

TEST(LayeringTest, TheProgramsIncludesFollowItsGraph) {
    QFile graph(QStringLiteral(ZORM_SOURCE_DIR "/src/library_graph.txt"));
    ASSERT_TRUE(graph.open(QIODevice::ReadOnly));
    const QSet<QString> widgets = widget_headers();
    // With no widget names the check could not tell a widget header from any other, and a model
    // folder including one would pass. One known name shows that the directory was read.
    ASSERT_TRUE(widgets.contains(QStringLiteral("QComboBox"))) << ZORM_QT_WIDGETS_DIR;
    const auto violations = check_layering(QStringLiteral(ZORM_SOURCE_DIR "/src"),
                                           QString::fromUtf8(graph.readAll()), widgets);
    EXPECT_TRUE(violations.empty()) << text_of(violations).toStdString();
}

class LayeringFixture : public ZormTest {
  protected:
    // The tree agrees with the fixture's graph as it stands, so a case that adds one faulty file
    // or passes one faulty graph can expect exactly one violation.
    void SetUp() override {
        ZormTest::SetUp();
        put("base/text.h", "#pragma once\n#include <QString>\n");
        put("view/window.cpp", "#include <QWidget>\n#include \"base/text.h\"\n");
        // A small leaf folder, added with its one graph line.
        put("leaf/parse.h", "#pragma once\n#include \"base/text.h\"\n");
        put("leaf/parse.cpp", "#include \"leaf/parse.h\"\n#include <QStringList>\n");
    }
    void put(const QString& path, const QByteArray& text) {
        write_bytes(tmp_path("src/" + path), text);
    }
    // The graph is passed as text and is not written into the tree, so a case can change it alone.
    std::vector<LayeringViolation> check(const QString& graph) {
        return check_layering(tmp_path("src"), graph, widget_headers());
    }
    // A line gives a folder, its kind and the folders it uses; outside libraries would follow a
    // "|". A folder stands below those it uses, so base comes first.
    const QString graph = QStringLiteral(
        "# folder kind uses\n"
        "base   model\n"
        "view   ui    base\n"
        "leaf   model base\n");
};

TEST_F(LayeringFixture, ALeafFolderWithItsGraphLineIsAccepted) {
    EXPECT_TRUE(check(graph).empty()) << text_of(check(graph)).toStdString();
}

// Only the folders that include an outside library's headers link it, so a program that does
// not use them (a test of the store, say) is not linked against the serial port or the network.
TEST_F(LayeringFixture, AFolderLinkingTheOutsideLibraryItIncludesIsAccepted) {
    // Both spellings of an include, the bare header and the one with its module's folder, are
    // covered by the single link to Qt6::Network.
    put("net/fetch.cpp", "#include <QNetworkReply>\n#include <QtNetwork/QHostAddress>\n");
    const QString linked = graph + QStringLiteral("net model base | Qt6::Network\n");
    EXPECT_TRUE(check(linked).empty()) << text_of(check(linked)).toStdString();
}

TEST_F(LayeringFixture, EachFaultIsNamedWithItsFileAndLine) {
    const struct {
        const char* name;
        const char* file;
        const char* text;
        const char* graph;  // the fixture's graph when empty
        const char* expected;
    } cases[] = {
        {"an upward include", "leaf/up.cpp",
         "#include \"leaf/parse.h\"\n#include \"view/window.h\"\n", "",
         "leaf/up.cpp:2: leaf includes view, which is not among its uses"},
        {"a widget header in a model folder", "leaf/box.cpp", "// a list\n\n#include <QComboBox>\n",
         "",
         "leaf/box.cpp:3: leaf is a model library and includes the Qt Widgets header QComboBox"},
        {"the whole widgets module", "base/all.cpp", "#include <QtWidgets/QLabel>\n", "",
         "base/all.cpp:1: base is a model library and includes the Qt Widgets header "
         "QtWidgets/QLabel"},
        {"a folder without a line", "extra/x.cpp", "#include \"base/text.h\"\n", "",
         "extra/x.cpp:0: the folder extra has no line in the graph"},
        {"a model library using a ui one", "leaf/ok.cpp", "\n",
         "base model\nview ui base\nleaf model base view\n",
         "library_graph.txt:3: leaf is a model library and uses the ui library view"},
        {"a use declared before its folder", "leaf/ok.cpp", "\n",
         "leaf model base\nbase model\nview ui base\n",
         "library_graph.txt:1: leaf uses base, which is not declared above it"},
        {"an outside library's header without its link", "leaf/port.cpp",
         "#include \"leaf/parse.h\"\n\n#include <QSerialPort>\n", "",
         "leaf/port.cpp:3: leaf includes QSerialPort of Qt6::SerialPort, which its line does not "
         "link"},
        {"a link no file needs", "leaf/ok.cpp", "\n",
         "base model\nview ui base | Qt6::Network\nleaf model base\n",
         "library_graph.txt:2: view links Qt6::Network, which none of its files includes"},
    };
    for (const auto& c : cases) {
        const QString path = tmp_path("src/") + QString::fromLatin1(c.file);
        put(QString::fromLatin1(c.file), c.text);
        const QString g = *c.graph ? QString::fromLatin1(c.graph) : graph;
        const auto violations = check(g);
        // A fault that sets off a second message fails here even when the expected one is present.
        // The assertion also ends the test, so no later case runs with this one's file still in
        // the tree.
        ASSERT_EQ(violations.size(), 1u) << c.name << "\n" << text_of(violations).toStdString();
        EXPECT_EQ(text_of(violations), QString::fromLatin1(c.expected)) << c.name;
        // Left in place, the file would add its violation to the next case: leaf/up.cpp would
        // still be reported beside leaf/box.cpp, making two where one is expected.
        QFile::remove(path);
    }
}

}  // namespace
