// A right click in an editing grid opens the main window's grid popup, whose commands act on
// that grid; which items it enables and shows follows the grid's current column.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>

#include "app_fixture.h"
#include "editing_grids.h"
#include "editors/frm_mdi_systemedit.h"
#include "grid/grid_columns.h"
#include "grid/grid_state.h"
#include "shell/menus.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_layouts.h"

namespace {

class GridPopupTest : public AppTest {
  protected:
    QMenu* popup() const { return window->menu_by_name(QStringLiteral("mnu_pop")); }
    QAction* item(const char* caption) const {
        return window->menu_action(QStringLiteral("mnu_pop"), QString::fromLatin1(caption));
    }
    // A right press on a data cell of the grid, as the mouse delivers it.
    static void right_click(FlexGridView* view, int row, int col) {
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, cell_point(view, row, col));
    }
    // Chooses an item of the open popup with the mouse.
    void choose(const char* caption) {
        ASSERT_NE(popup(), nullptr);
        ASSERT_TRUE(popup()->isVisible());
        QTest::mouseClick(popup(), Qt::LeftButton, {},
                          popup()->actionGeometry(item(caption)).center());
        EXPECT_FALSE(popup()->isVisible());
    }
    void TearDown() override {
        if (popup()) popup()->close();
        AppTest::TearDown();
    }
};

class RightClickTest : public GridPopupTest, public ::testing::WithParamInterface<EditingGrid> {};

TEST_P(RightClickTest, OpensThePopupForThatGrid) {
    open_fixture_list();
    click(GetParam().node);
    FlexGridView* view = GetParam().view(*this);
    ASSERT_TRUE(view->isVisible());
    // Shown, the grid is the current one already; the right click keeps it so.
    ASSERT_EQ(grid_state().current_grid, &view->grid());

    right_click(view, 1, 1);
    ASSERT_NE(popup(), nullptr) << "the window has no grid popup";
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), popup());
    // The popup's commands act on the current grid: the one clicked.
    EXPECT_EQ(grid_state().current_grid, &view->grid());
}

TEST_P(RightClickTest, TheClickedCellIsTheOneThePopupActsOn) {
    open_fixture_list();
    click(GetParam().node);
    FlexGridView* view = GetParam().view(*this);
    FlexGrid& g = view->grid();
    ASSERT_TRUE(view->isVisible());
    const QString first = g.TextMatrix(1, 1);
    const QString second = g.TextMatrix(2, 1);
    const QString third = g.TextMatrix(3, 1);
    ASSERT_FALSE(first.isEmpty() || second.isEmpty() || third.isEmpty());
    view->setFocus(Qt::MouseFocusReason);
    g.set_cursor(1, 1);

    // Outside the selection: the click selects its cell, and Delete empties that cell alone.
    right_click(view, 2, 1);
    EXPECT_EQ(g.selection(), (FlexRange{2, 1, 2, 1}));
    choose("Delete");
    EXPECT_EQ(g.TextMatrix(1, 1), first);
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    EXPECT_EQ(g.TextMatrix(3, 1), third);

    // Inside it: the selection stays for the popup's commands.
    g.set_cursor(1, 1);
    g.setRowSel(3);
    right_click(view, 3, 1);
    EXPECT_EQ(g.selection(), (FlexRange{1, 1, 3, 1}));
    choose("Delete");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.TextMatrix(r, 1), "") << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(EveryEditingGrid, RightClickTest, ::testing::ValuesIn(kEditingGrids),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridPopupTest, AnItemChosenFromThePopupActsOnTheClickedGrid) {
    open_fixture_list();
    click("GRP-999-001-000");
    const int tag = g_get_colnum(&conv(), grid_headers().tag_column);
    ASSERT_GT(tag, 0);
    conv_view()->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(2, tag);
    ASSERT_EQ(conv().TextMatrix(2, tag), "Fire Tac");

    right_click(conv_view(), 2, tag);
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(popup()->isVisible());
    item("Upper Case")->trigger();
    EXPECT_EQ(conv().TextMatrix(2, tag), "FIRE TAC");
}

struct ColumnItems {
    const char* header;
    bool case_items_enabled;  // "Lower Case", "Upper Case", "Special Case (Sample Text)"
    bool conversions_shown;   // "Convert Decimal", "Convert AFS"
};

class PopupColumnsTest : public GridPopupTest {
  protected:
    // Moves the grid's cursor through the columns in order, checking the popup at each; the
    // first column must not be the one the cursor is on, or the cursor does not move.
    void expect_items(FlexGridView* view, std::initializer_list<ColumnItems> columns) {
        ASSERT_NE(popup(), nullptr);
        view->setFocus(Qt::MouseFocusReason);
        for (const ColumnItems& c : columns) {
            SCOPED_TRACE(c.header);
            const int col = g_get_colnum(&view->grid(), QString::fromLatin1(c.header));
            ASSERT_GT(col, 0) << "the grid has no such column";
            view->grid().set_cursor(1, col);
            for (const char* caption : {"Lower Case", "Upper Case", "Special Case (Sample Text)"})
                EXPECT_EQ(item(caption)->isEnabled(), c.case_items_enabled) << caption;
            EXPECT_EQ(item("Convert Decimal")->isVisible(), c.conversions_shown);
            EXPECT_EQ(item("Convert AFS")->isVisible(), c.conversions_shown);
            // No grid of this scanner has a comments column.
            EXPECT_FALSE(item("Split Comments")->isVisible());
        }
    }
};

TEST_F(PopupColumnsTest, OnlyTheTagColumnEnablesTheCaseItems) {
    open_fixture_list();
    click("GRP-999-001-000");
    expect_items(
        conv_view(),
        {{"Alpha Tag", true, false}, {"Frequency", false, false}, {"Alpha Tag", true, false}});
    // Talkgroups of a system that is not EDACS have nothing to convert.
    click("GRP-999-002-000");
    expect_items(trunk_view(), {{"Alpha Tag", true, false}, {"Talkgroup", false, false}});
}

TEST_F(PopupColumnsTest, AnEdacsTalkgroupColumnShowsTheConversions) {
    open_fixture_list();
    click("FAV-001");
    const QString add = QStringLiteral("mnu_add1");
    for (const char* caption : {"New Edacs Trunk System", "New Department"})
        ASSERT_TRUE(run_command(add, caption, menu_index(add, caption))) << caption;
    click("GRP-999-003-000");
    expect_items(
        trunk_view(),
        {{"Alpha Tag", true, false}, {"Talkgroup", false, true}, {"Alpha Tag", true, false}});
}

}  // namespace

namespace {

class EditMenusTest : public GridPopupTest {
  protected:
    bool shown(const char* menu) const {
        QMenu* m = window->menu_by_name(QString::fromLatin1(menu));
        return m && m->menuAction()->isVisible();
    }
    QAction* text_item(const char* caption) const {
        return window->menu_action(QStringLiteral("mnu_edit2"), QString::fromLatin1(caption));
    }
};

TEST_F(EditMenusTest, ATextBoxOwnsTheTextEditMenuWhileItHasTheFocus) {
    open_fixture_list();
    click("SYS-001");
    QLineEdit* name = system_editor().txt_sysname;
    ASSERT_TRUE(name->isVisible());
    EXPECT_TRUE(shown("mnu_editt"));
    EXPECT_FALSE(shown("mnu_edit2"));

    name->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(name->hasFocus());
    EXPECT_FALSE(shown("mnu_editt"));
    EXPECT_TRUE(shown("mnu_edit2"));

    name->setText("County Fire");
    name->setSelection(0, 7);
    text_item("Copy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "County ");
    // Opening a menu takes the focus for a moment; the box keeps its menu through it.
    QFocusEvent to_menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(name, &to_menu);
    EXPECT_TRUE(shown("mnu_edit2"));
    text_item("Delete")->trigger();
    EXPECT_EQ(name->text(), "Fire");
    text_item("Paste")->trigger();
    EXPECT_EQ(name->text(), "County Fire");

    // Another control takes the focus: the grid Edit menu is back, the text menu acts on nothing.
    click("GRP-999-001-000");
    conv_view()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(shown("mnu_editt"));
    EXPECT_FALSE(shown("mnu_edit2"));
    text_item("Delete")->trigger();
    EXPECT_EQ(name->text(), "County Fire");
}

TEST_F(EditMenusTest, TheGridDeleteRestsWhileACellIsEdited) {
    open_fixture_list();
    click("GRP-999-001-000");
    QAction* del = window->menu_action(QStringLiteral("mnu_editt"), QStringLiteral("Delete"));
    ASSERT_NE(del, nullptr);
    FlexGridView* view = conv_view();
    view->setFocus(Qt::MouseFocusReason);
    view->grid().set_cursor(1, 2);  // the alpha tag
    QTest::keyClicks(view, "X");
    ASSERT_FALSE(dept_editor().txt_conv->isHidden());
    EXPECT_FALSE(del->isEnabled());
    QTest::keyClick(dept_editor().txt_conv, Qt::Key_Return);
    EXPECT_TRUE(del->isEnabled());
}

}  // namespace
