// The department editor's set bar, above its grids, speaks of the current cell of the grid in
// front, the one its choices are written into, and of no other grid.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "app_fixture.h"
#include "shell/mdi_editor_patrol.h"

namespace {

class SetBarTest : public AppTest {
  protected:
    static QString bar_text() { return dept_editor().edit_text->text(); }
    // No panel of the bar shows: no choices, no entry box.
    static bool bar_empty() {
        const auto& panels = dept_editor().editpic;
        return panels[1]->isHidden() && panels[2]->isHidden() && panels[3]->isHidden() &&
               bar_text().isEmpty() && dept_editor().Label3->text().isEmpty();
    }
};

TEST_F(SetBarTest, ShowsTheCurrentCellOfTheGridInFrontOrNothing) {
    open_fixture_list();
    click("GRP-999-001-000");
    click_cell(conv_view(), 2, kTagField);
    ASSERT_EQ(bar_text(), "Fire Tac");
    ASSERT_EQ(dept_editor().Label3->text(), "8");

    // Another department of channels: the same grid in front, now with its rows.
    click("GRP-999-001-001");
    ASSERT_FALSE(conv().Text().isEmpty());
    EXPECT_NE(conv().Text(), "Fire Tac");
    EXPECT_EQ(bar_text(), conv().Text());

    // A department of talkgroups: shown, its grid is the current one, and the bar shows its
    // cell before the grid is entered.
    click("GRP-999-002-000");
    ASSERT_TRUE(trunk_view()->isVisible());
    EXPECT_EQ(bar_text(), trunk().Text());

    // Entering it on its current cell, where the cursor does not move, shows that cell.
    click_cell(trunk_view(), trunk().Row(), trunk().Col());
    EXPECT_EQ(bar_text(), trunk().Text());
    click_cell(trunk_view(), 2, kTagField);
    EXPECT_EQ(bar_text(), "PD Tac");

    // And back to channels: the channel grid's cell.
    click("GRP-999-001-000");
    ASSERT_TRUE(conv_view()->isVisible());
    EXPECT_EQ(bar_text(), conv().Text());
}

// A verb that changes the current cell (from the grid's popup, the Edit menu or the Options
// menu) leaves the set bar showing the cell as it is now.
TEST_F(SetBarTest, ShowsTheCurrentCellAsAVerbLeftIt) {
    open_fixture_list();
    click("GRP-999-001-000");
    click_cell(conv_view(), 2, kTagField);
    ASSERT_EQ(bar_text(), "Fire Tac");
    const struct {
        const char* menu;
        const char* item;
        const char* cell;
    } verbs[] = {
        {"mnu_pop", "Upper Case", "FIRE TAC"},
        {"mnu_pop", "Lower Case", "fire tac"},
        {"mnu_editt", "Delete", ""},
        {"mnu_editt", "Paste", "fire tac"},
        {"mnu_options1", "Clear Selected Line(s)", ""},
    };
    window->menu_action("mnu_pop", "Copy")->trigger();
    for (const auto& v : verbs) {
        SCOPED_TRACE(v.item);
        conv_view()->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(2, kTagField);
        QAction* item =
            window->menu_action(QString::fromLatin1(v.menu), QString::fromLatin1(v.item));
        ASSERT_NE(item, nullptr);
        item->trigger();
        if (std::string_view(v.item) == "Lower Case")
            window->menu_action("mnu_pop", "Copy")->trigger();
        EXPECT_EQ(conv().TextMatrix(2, kTagField), QString::fromUtf8(v.cell));
        EXPECT_EQ(bar_text(), conv().TextMatrix(2, kTagField));
    }
}

}  // namespace
