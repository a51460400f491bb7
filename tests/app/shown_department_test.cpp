// The department on screen is the one the grid tools act on, however the user reached it: by a
// click in the browser from its system, from a site, from a department of another system, from
// the keyboard, or as a department just added. The browser is driven as a user drives it (the
// mouse on its rows, the arrow keys), the tools through the running window's menus.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <ostream>

#include "app_fixture.h"
#include "core/csv_fields.h"
#include "find_ui/frm_find.h"
#include "grid/grid_columns.h"
#include "support/test_sessions.h"
#include "tools_ui/frm_efill.h"

namespace {

class ShownDepartmentTest : public AppTest {
  public:
    // The ways and tools of the tables below play the user through these.
    using ZormTest::prompts;
    using ZormTest::tmp_path;
    QAction* action(const char* menu, const char* caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), QString::fromLatin1(caption));
        EXPECT_NE(a, nullptr) << menu << " / " << caption;
        return a;
    }
};

// A way of reaching a department; it leaves the department's key in reached.
struct DepartmentWay {
    const char* name;
    std::function<void(ShownDepartmentTest&, QString& reached)> reach;
};

// Department 0 of system 1 is conventional, department 0 of system 2 holds talkgroups.
const DepartmentWay kWays[] = {
    {"FromItsSystem",
     [](ShownDepartmentTest& t, QString& reached) {
         t.click_row("SYS-001");
         reached = "GRP-999-001-000";
         t.click_row(reached);
     }},
    {"FromASiteOfItsSystem",
     [](ShownDepartmentTest& t, QString& reached) {
         t.click_row("SIT-002-001");
         reached = "GRP-999-002-000";
         t.click_row(reached);
     }},
    {"FromADepartmentOfAnotherSystem",
     [](ShownDepartmentTest& t, QString& reached) {
         t.click_row("GRP-999-002-000");
         reached = "GRP-999-001-000";
         t.click_row(reached);
     }},
    {"FromAnotherDepartmentOfItsSystem",
     [](ShownDepartmentTest& t, QString& reached) {
         t.click_row("GRP-999-001-001");
         reached = "GRP-999-001-000";
         t.click_row(reached);
     }},
    {"ByTheArrowKeysFromItsSystem",
     [](ShownDepartmentTest& t, QString& reached) {
         t.click_row("SYS-001");
         reached = "GRP-999-001-000";
         t.arrow_to(reached);
     }},
    {"ByTheArrowKeysFromASite",
     [](ShownDepartmentTest& t, QString& reached) {
         t.click_row("SIT-002-001");
         reached = "GRP-999-002-000";
         t.arrow_to(reached);
     }},
    {"AddedToTheSystemShownThenClicked",
     [](ShownDepartmentTest& t, QString& reached) {
         t.click_row("SYS-001");
         const QStringList before = browser_keys();
         t.action("mnu_add1", "New Department")->trigger();
         for (const QString& key : browser_keys())
             if (key.startsWith("GRP-999-001-") && !before.contains(key)) reached = key;
         ASSERT_FALSE(reached.isEmpty()) << "no department was added";
         t.click_row(reached);
     }},
};

// A tool that reads the current grid, run on the department reached; it checks that it acted
// on the grid shown (grid, of the department keyed key).
struct GridTool {
    const char* name;
    std::function<void(ShownDepartmentTest&, FlexGrid& grid, const QString& key)> check;
};

const GridTool kTools[] = {
    {"FileHtmlCreateHtmlOfGroup",
     [](ShownDepartmentTest& t, FlexGrid&, const QString& key) {
         const QString page = t.tmp_path("group.html");
         t.prompts.answer_file(page);
         t.action("mnu_ex_csv1", "Create HTML of Group")->trigger();
         EXPECT_TRUE(t.prompts.messages().isEmpty())
             << t.prompts.messages().join('|').toStdString();
         const QString name = csv_field(AppTest::record(key), kNameField);
         EXPECT_TRUE(read_bytes(page).contains(name.toUtf8())) << name.toStdString();
     }},
    {"OptionsEasyFillChannelsApply",
     [](ShownDepartmentTest& t, FlexGrid& grid, const QString&) {
         const bool channels = grid.TextMatrix(0, 1) == u"Frequency";
         const int tag = g_get_colnum(&grid, grid_headers().tag_column);
         bool applied = false;
         ASSERT_TRUE(play_modal<frm_efill>(
             [&] { t.action("mnu_options1", "Easy Fill Channels")->trigger(); },
             [](frm_efill&) { return true; },
             [&](frm_efill& w) {
                 w.Text1->setText("1");
                 w.Text2->setText("2");
                 w.ef[2]->setChecked(true);
                 w.Text3->setText("Filled");
                 applied = w.Command5_Click();
                 w.close();
             }));
         if (channels) {
             EXPECT_TRUE(applied);
             EXPECT_TRUE(t.prompts.messages().isEmpty())
                 << t.prompts.messages().join('|').toStdString();
             EXPECT_TRUE(grid.TextMatrix(1, tag).startsWith("Filled"));
         } else {
             // Easy Fill fills channels only: a talkgroup department is refused by name.
             EXPECT_FALSE(applied);
             EXPECT_EQ(t.prompts.messages(),
                       QStringList{"Please open a conventional department first."});
         }
     }},
    {"EditFindByCtrlF",
     [](ShownDepartmentTest& t, FlexGrid& grid, const QString&) {
         QTest::keyClick(t.window, Qt::Key_F, Qt::ControlModifier);
         auto* find = t.window->findChild<frm_find*>();
         ASSERT_NE(find, nullptr) << "Ctrl+F showed no find window";
         EXPECT_TRUE(find->isVisible());
         ASSERT_GT(find->Combo1->count(), 0);
         EXPECT_EQ(find->Combo1->itemText(0), grid.TextMatrix(0, 1));
         // A search for the first row's key finds it in the grid shown.
         find->Combo1->setCurrentIndex(0);
         find->Text1->setText(grid.TextMatrix(1, 1));
         if (!find->Text1->text().isEmpty()) {
             find->Command1_Click();
             EXPECT_EQ(t.window->status_panel(1), "Ready");
         }
         find->close();
     }},
    {"OptionsInsertEmptyLine",
     [](ShownDepartmentTest& t, FlexGrid& grid, const QString&) {
         const int rows = grid.Rows();
         t.action("mnu_options1", "Insert Empty Line")->trigger();
         EXPECT_EQ(grid.Rows(), rows + 1);
     }},
    {"EditSelectAll",
     [](ShownDepartmentTest& t, FlexGrid& grid, const QString&) {
         t.action("mnu_editt", "Select All")->trigger();
         EXPECT_EQ(grid.RowSel(), grid.Rows() - 1);
         EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);
     }},
};

// A failure names the way and the tool.
void PrintTo(const DepartmentWay& way, std::ostream* os) {
    *os << way.name;
}
void PrintTo(const GridTool& tool, std::ostream* os) {
    *os << tool.name;
}

class WayAndToolTest : public ShownDepartmentTest,
                       public ::testing::WithParamInterface<std::tuple<DepartmentWay, GridTool>> {};

TEST_P(WayAndToolTest, TheToolActsOnTheDepartmentShown) {
    const auto& [way, tool] = GetParam();
    open_fixture_list();
    QString reached;
    way.reach(*this, reached);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(shell().labels.Label16, "GROUP");
    // The department is on screen and nothing of it was clicked.
    FlexGridView* shown = trunk_view()->isVisible() ? trunk_view() : conv_view();
    ASSERT_TRUE(shown->isVisible());
    ASSERT_FALSE(shown->hasFocus());
    prompts.clear();
    tool.check(*this, shown->grid(), reached);
}

INSTANTIATE_TEST_SUITE_P(EveryWayEveryTool, WayAndToolTest,
                         ::testing::Combine(::testing::ValuesIn(kWays),
                                            ::testing::ValuesIn(kTools)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// With a system or a site on screen, or the sites branch selected, no department grid is
// shown, and the tools leave the hidden grid of the department shown before alone; with no grid
// on screen there is none to find in, and no group to export.
TEST_F(ShownDepartmentTest, WithNoDepartmentOnScreenTheToolsLeaveTheHiddenGridAlone) {
    open_fixture_list();
    const struct {
        const char* before;
        const char* away;
        bool nothing_shown;  // no editor with a grid: the site editor has its own
    } rows[] = {{"GRP-999-001-001", "SYS-001", true},
                {"GRP-999-002-001", "SIT-002-001", false},
                {"GRP-999-002-001", "SITELVL-002", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.away);
        click_row(r.before);
        click_row(r.away);
        const int conv_rows = conv().Rows(), trunk_rows = trunk().Rows();
        prompts.clear();
        action("mnu_options1", "Insert Empty Line")->trigger();
        action("mnu_editt", "Find")->trigger();
        EXPECT_EQ(conv().Rows(), conv_rows);
        EXPECT_EQ(trunk().Rows(), trunk_rows);
        auto* find = window->findChild<frm_find*>();
        if (r.nothing_shown) {
            EXPECT_TRUE(!find || !find->isVisible()) << "Find opened on no grid";
        }
        if (find) find->close();
        action("mnu_ex_csv1", "Create HTML of Group")->trigger();
        EXPECT_EQ(prompts.messages(), QStringList{"Please click on a group first."});
    }
}

}  // namespace
