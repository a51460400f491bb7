// Names with commas and semicolons, as real databases hold them: each is shown by the
// browser, the boxes and the grids as the list file has it, and comes back byte for byte
// through an open and a save; a ";" typed stays a ";".

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "shell/shell_state.h"

using namespace Qt::StringLiterals;

namespace {

struct Named {
    const char* fixture;  // the name the fixture list holds
    const char* name;     // the name put in its place
};

const Named kNames[] = {
    {"County Fire", "Bus, transit; Claremont area"},  // a system
    {"Dispatch", "North;South, East"},                // a department
    {"Fire Disp", "City Transit 1, Ch 1"},            // a channel
    {"North Tower", "Tower; A, B"},                   // a site
    {"Chief 1", "Chief; 1, A"},                       // a unit ID
    {"PD Tac", "PD; Tac, 2"},                         // a talkgroup
};

class NameCommasTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        std::vector<std::pair<QByteArray, QByteArray>> tokens;
        for (const Named& n : kNames) tokens.emplace_back(n.fixture, n.name);
        path = open_fixture_list_with(tokens, original);
    }

    static QString browser_text(const char* key) {
        const TreeNode* n = shell().TreeView2.find(QString::fromLatin1(key));
        return n ? n->text : u"(no node)"_s;
    }

    QString path;
    QByteArray original;
};

TEST_F(NameCommasTest, EveryNameIsShownAsTheFileHasItAndSavedUnchanged) {
    EXPECT_TRUE(browser_text("SYS-001").endsWith(u"Bus, transit; Claremont area"_s))
        << browser_text("SYS-001").toStdString();
    EXPECT_EQ(browser_text("GRP-999-001-000"), u"North;South, East"_s);
    EXPECT_EQ(browser_text("SIT-002-001"), u"Tower; A, B"_s);

    click(u"SYS-001"_s);
    EXPECT_EQ(system_editor().txt_sysname->text(), u"Bus, transit; Claremont area"_s);
    click(u"GRP-999-001-000"_s);
    EXPECT_EQ(dept_editor().grp_text_box->text(), u"North;South, East"_s);
    EXPECT_EQ(conv().TextMatrix(1, kTagField), u"City Transit 1, Ch 1"_s);
    click(u"SIT-002-001"_s);
    EXPECT_EQ(site_editor().txt_sysname->text(), u"Tower; A, B"_s);
    click(u"UID-002"_s);
    EXPECT_EQ(uid_editor().convgrid[0]->grid().TextMatrix(1, kTagField), u"Chief; 1, A"_s);
    click(u"GRP-999-002-000"_s);
    EXPECT_EQ(trunk().TextMatrix(2, kTagField), u"PD; Tac, 2"_s);

    // Every node shown, each editor left for the next, and the list saved.
    for (const QString& key : browser_keys()) click(key);
    click(u"FAV-001"_s);
    const QString copy = tmp_path(u"lists/copy.hpd"_s);
    prompts.answer_file(copy);
    ASSERT_TRUE(file_save_list_as(document()));
    EXPECT_TRUE(same_bytes(read_bytes(copy), original));
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

TEST_F(NameCommasTest, ASemicolonOrCommaTypedIsSavedAsTyped) {
    click(u"GRP-999-001-000"_s);
    type_in_cell(conv_view(), 2, kTagField, u"North;South"_s);
    type_in_cell(conv_view(), 3, kTagField, u"Ham, Rpt"_s);
    click(u"SYS-001"_s);
    QLineEdit* name = system_editor().txt_sysname;
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, u"A, B; C"_s);
    EXPECT_EQ(name->text(), u"A, B; C"_s);
    click(u"FAV-001"_s);
    ASSERT_TRUE(file_save_list(document()));

    QByteArray expected = original;
    expected.replace("\tFire Tac\t", "\tNorth;South\t");
    expected.replace("\tHam Rpt\t", "\tHam, Rpt\t");
    expected.replace("\tBus, transit; Claremont area\t", "\tA, B; C\t");
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
}

}  // namespace
