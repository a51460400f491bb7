// The Options menu's quick-key name commands change every name in the store; the editors then
// show the changed names, so the commit on the next click or on a save keeps them, and the
// change is marked as any edit is, so closing asks before the new names are lost.

#include <gtest/gtest.h>

#include <functional>

#include "app_fixture.h"
#include "core/csv_fields.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"

namespace {

struct ShownName {
    const char* name;
    const char* node;  // the node shown while the command runs
    std::function<QLineEdit*()> box;
    const char* elsewhere;  // a node of another system, whose click commits the editors
    const char* bracketed;  // a name of this kind that begins with a bracket but no prefix
};

void PrintTo(const ShownName& s, std::ostream* os) {
    *os << s.name;
}

const ShownName kShownNames[] = {
    {"SystemName", "SYS-001", [] { return system_editor().txt_sysname; }, "SYS-002",
     "[SW] Southwest Fire"},
    {"SiteName", "SIT-002-001", [] { return site_editor().txt_sysname; }, "SYS-001", "[T] North"},
    {"DepartmentName", "GRP-999-001-000", [] { return dept_editor().grp_text_box; }, "SYS-002",
     "[DA] Dispatch A"},
};

class QuickKeyCommandTest : public AppTest {
  protected:
    void run_options_item(const char* caption) {
        QAction* item =
            window->menu_action(QStringLiteral("mnu_options1"), QString::fromLatin1(caption));
        ASSERT_NE(item, nullptr) << caption;
        item->trigger();
    }
};

class QuickKeyNamesTest : public QuickKeyCommandTest,
                          public ::testing::WithParamInterface<ShownName> {
  protected:
    QString stored_name() const {
        return csv_field(record(QString::fromLatin1(GetParam().node)), kNameField);
    }
};

TEST_P(QuickKeyNamesTest, TheEditorsShowTheNewNamesAndTheSaveKeepsThem) {
    const ShownName& shown = GetParam();
    const QString path = open_fixture_list();
    const QByteArray original = read_bytes(path);
    click(QString::fromLatin1(shown.node));
    const QString plain = shown.box()->text();
    ASSERT_FALSE(plain.isEmpty());

    run_options_item("Copy QuickKey In Names");
    const QString prefixed = stored_name();
    ASSERT_TRUE(prefixed.startsWith(u'[') && prefixed.endsWith(plain)) << prefixed.toStdString();
    EXPECT_EQ(shown.box()->text(), prefixed);
    const QByteArray token = '\t' + encode_ansi(prefixed) + '\t';
    // The save commits the editors first, and so does the click on another system.
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(read_bytes(path).contains(token));
    click(QString::fromLatin1(shown.elsewhere));
    EXPECT_EQ(stored_name(), prefixed);
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(read_bytes(path).contains(token));

    click(QString::fromLatin1(shown.node));
    run_options_item("Remove QuickKey From Names");
    EXPECT_EQ(shown.box()->text(), plain);
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path), original));
}

// A name typed into its editor that only begins with a bracket is no prefix: removing leaves it
// whole in the editor and in the saved file.
TEST_P(QuickKeyNamesTest, ANameThatOnlyBeginsWithABracketKeepsItOnRemoval) {
    const ShownName& shown = GetParam();
    const QString path = open_fixture_list();
    click(QString::fromLatin1(shown.node));
    const QString typed = QString::fromLatin1(shown.bracketed);
    shown.box()->setText(typed);

    run_options_item("Remove QuickKey From Names");
    EXPECT_EQ(stored_name(), typed);
    EXPECT_EQ(shown.box()->text(), typed);
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(read_bytes(path).contains('\t' + encode_ansi(typed) + '\t'));
}

// The systems of the fixture list; both have a quick key.
const QStringList kSystems = {"SYS-001", "SYS-002"};

class QuickKeyNamesMarkTest : public QuickKeyCommandTest {
  protected:
    // The browser paints a changed system red.
    static QStringList painted_changed() {
        QStringList keys;
        for (const QString& key : kSystems) {
            const TreeNode* n = shell().TreeView2.find(key);
            if (n && shell().TreeView2.fore_of(*n) == QColor(Qt::red)) keys << key;
        }
        return keys;
    }
    // Closing asks first; the answer Cancel keeps the program open.
    void expect_close_asks() {
        prompts.answer(MsgAnswer::Cancel);
        EXPECT_FALSE(window->close());
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Changes are not saved yet.")});
        prompts.clear();
    }
};

TEST_F(QuickKeyNamesMarkTest, ACommandThatChangesNamesMarksTheirSystemsAndClosingAsks) {
    const QString path = open_fixture_list();
    const QByteArray original = read_bytes(path);
    click(QStringLiteral("SYS-001"));
    // No name carries a prefix yet: removing changes nothing and marks nothing.
    run_options_item("Remove QuickKey From Names");
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    EXPECT_TRUE(painted_changed().isEmpty());

    run_options_item("Copy QuickKey In Names");
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(painted_changed(), kSystems);
    expect_close_asks();
    ASSERT_TRUE(file_save_list(document()));
    ASSERT_EQ(list_settings().unsaved_changes, 0);
    const QByteArray prefixed = read_bytes(path);
    EXPECT_NE(prefixed, original);

    // A second copy finds every name prefixed already.
    run_options_item("Copy QuickKey In Names");
    EXPECT_EQ(list_settings().unsaved_changes, 0);

    run_options_item("Remove QuickKey From Names");
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(painted_changed(), kSystems);
    expect_close_asks();
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path), original));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, QuickKeyNamesTest, ::testing::ValuesIn(kShownNames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
