// The grid commands of the Edit and Options menus and of the grid popup.
#include "grid/grid_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "shell/windows.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the grid commands as the menus do, by menu name and caption, and checks which grid each one
// acts on and what it does there. The setup installs the commands, fills four rows and counts how
// often a command asks for the department grid to be saved. The menus choose their grid
// differently: the Edit commands fall back to the active editor grid when none is current, while
// those of the popup then do nothing. Tests run several commands in a row, so later expectations
// build on the cells left by earlier ones.
const QString kEdit = u"mnu_editt"_s;
const QString kOptions = u"mnu_options1"_s;
const QString kPopup = u"mnu_pop"_s;

class GridCommands : public GridTest {
  protected:
    void SetUp() override {
        // The base setup comes first: installing the commands and filling rows need its sessions
        // and grid.
        GridTest::SetUp();
        install_grid_commands(grid_sessions());
        list_settings().current_system = 3;
        for (int r = 1; r <= 4; ++r) {
            set_cell(r, u"Frequency"_s, QString::number(r));
            set_cell(r, u"Alpha Tag"_s, u"Unit "_s + QString::number(r));
        }
        shell().hooks.save_department_grid = [this] { ++saves; };
    }
    bool run(const QString& menu, const QString& caption) {
        // The position is looked up from the caption, so these tests do not depend on where an
        // item stands in its menu.
        return run_command(menu, caption, menu_index(menu, caption));
    }
    int saves = 0;
};

}  // namespace

TEST_F(GridCommands, EveryGridItemOfTheMenusHasItsCommand) {
    for (const char* caption :
         {"Cut", "Copy", "Paste", "Cut Line", "Copy Line", "Paste Line", "Delete", "Select All",
          "Shift Up", "Shift Down", "Copy ID/Freq to Alpha Tag", "Clear Current Grid",
          "Paste Frequencies", "Find", "Replace"})
        EXPECT_TRUE(has_command(kEdit, QString::fromLatin1(caption))) << caption;
    for (const char* caption :
         {"Insert Empty Line", "Clear Selected Line(s)", "Cleanup Grid", "Clear LockOut Channels",
          "Unlock All Channels", "Remove Empty Line(s)", "Fill Down", "Fill Series"})
        EXPECT_TRUE(has_command(kOptions, QString::fromLatin1(caption))) << caption;
    // The engine shows and enables popup items by these positions.
    const std::pair<const char*, int> positions[] = {
        {"Lower Case", 17},      {"Upper Case", 18},  {"Special Case (Sample Text)", 19},
        {"Convert Decimal", 24}, {"Convert AFS", 25}, {"Split Comments", 26}};
    for (const auto& [caption, index] : positions)
        EXPECT_EQ(menu_index(kPopup, QString::fromLatin1(caption)), index) << caption;
    for (const MenuEntry& item : grid_popup_menu().children) {
        // Separators, whose caption is "-", and hidden items are passed over, as they need no
        // command.
        if (item.caption != u"-" && !item.hidden) {
            EXPECT_TRUE(has_command(kPopup, item.caption)) << item.caption.toStdString();
        }
    }
}

TEST_F(GridCommands, EditItemsWriteTheGridFirstAndReachTheirVerbs) {
    // Shifting row 3 up swaps it with row 2, so the keys read 1, 3, 2, 4, followed by the six
    // empty rows of the ten.
    go_to(3, u"Mode"_s);
    EXPECT_TRUE(run(kEdit, u"Shift Up"_s));
    EXPECT_EQ(key_column(), u"1|3|2|4||||||"_s);
    EXPECT_EQ(saves, 1);

    // Row 2 now holds key 3 and "Unit 3" because of the shift above, and that is the line copied,
    // with tabs between its cells.
    go_to(2, u"Mode"_s);
    EXPECT_TRUE(run(kEdit, u"Copy Line"_s));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"3\tUnit 3"_s));
    go_to(6, u"Mode"_s);
    EXPECT_TRUE(run(kEdit, u"Paste Line"_s));
    EXPECT_EQ(cell(6, u"Alpha Tag"_s), u"Unit 3"_s);

    // A frequency is copied as a tag with " MHz" after it; the talkgroup test below gets "ID:"
    // before its number instead.
    set_cell(5, u"Frequency"_s, u"146.5200"_s);
    EXPECT_TRUE(run(kEdit, u"Copy ID/Freq to Alpha Tag"_s));
    EXPECT_EQ(cell(5, u"Alpha Tag"_s), u"146.5200 MHz"_s);

    // The command asks first: No must leave the data, and the same command answered with Yes
    // clears it.
    prompts.answer(MsgAnswer::No);
    EXPECT_TRUE(run(kEdit, u"Clear Current Grid"_s));
    EXPECT_EQ(cell(1, u"Frequency"_s), u"1"_s);
    prompts.answer(MsgAnswer::Yes);
    EXPECT_TRUE(run(kEdit, u"Clear Current Grid"_s));
    EXPECT_EQ(key_column(), u"|||||||||"_s);
    EXPECT_EQ(prompts.messages().last(), u"All data in current grid will be lost, Continue?"_s);
    // Slot 3 belongs to the current system chosen in the setup.
    EXPECT_EQ(list_settings().system_changed[3], -1);
}

TEST_F(GridCommands, WithoutAGridInFocusTheEditMenuUsesTheActiveEditorGrid) {
    FlexGrid talkgroups;
    setup_tgrid(talkgroups, grid_headers(), list_settings(), settings_store());
    talkgroups.setTextMatrix(1, 1, u"100"_s);
    host.conv = &grid;
    host.trunk = &talkgroups;
    // No grid is current and the channel index is -1, so the talkgroup index 0 is the one that
    // leads to a grid.
    grid_state().current_grid = nullptr;
    grid_state().current_conv_grid = -1;
    grid_state().current_trunk_grid = 0;
    EXPECT_EQ(get_wobject(), &talkgroups);
    EXPECT_TRUE(run(kEdit, u"Copy ID/Freq to Alpha Tag"_s));
    EXPECT_EQ(talkgroups.TextMatrix(1, 2), u"ID:100"_s);

    int finds = 0;
    // A modal opening would add 100 and a modeless one 1, so a total of 1 shows a single modeless
    // opening across both commands.
    register_window(u"frm_find"_s, {[&](bool modal) { finds += modal ? 100 : 1; }, {}});
    EXPECT_TRUE(run(kEdit, u"Find"_s));
    // With both indexes at -1 there is no grid left. Replace still counts as run but opens no
    // window.
    grid_state().current_trunk_grid = -1;
    EXPECT_EQ(get_wobject(), nullptr);
    EXPECT_TRUE(run(kEdit, u"Replace"_s));
    EXPECT_EQ(finds, 1) << "modeless, and only while there is a grid";
}

TEST_F(GridCommands, OptionsItemsActOnTheCurrentGrid) {
    go_to(2, u"Mode"_s);
    // Two selected rows insert two empty lines ahead of row 2, which takes the ten data rows to
    // twelve.
    grid.setRowSel(3);
    EXPECT_TRUE(run(kOptions, u"Insert Empty Line"_s));
    EXPECT_EQ(key_column(), u"1|||2|3|4||||||"_s);
    EXPECT_EQ(grid.TextMatrix(12, 0), u"12"_s) << "the rows are numbered again";
    // All empty rows go, the spare ones at the end included, so row 4 is the last row from here
    // on.
    EXPECT_TRUE(run(kOptions, u"Remove Empty Line(s)"_s));
    EXPECT_EQ(key_column(), u"1|2|3|4"_s);

    go_to(1, u"Alpha Tag"_s);
    grid.setRowSel(3);
    EXPECT_TRUE(run(kOptions, u"Fill Series"_s));
    EXPECT_EQ(cell(3, u"Alpha Tag"_s), u"Unit 3"_s);
    // A different tag in row 2 makes sure the fill starts from the cursor's row 1, whose "Unit 1"
    // must reach row 4.
    set_cell(2, u"Alpha Tag"_s, u"Unit 9"_s);
    go_to(1, u"Alpha Tag"_s);
    grid.setRowSel(4);
    EXPECT_TRUE(run(kOptions, u"Fill Down"_s));
    EXPECT_EQ(cell(4, u"Alpha Tag"_s), u"Unit 1"_s);

    // Fill Series refuses other columns with a message, yet the command still reports that it ran.
    go_to(1, u"Mode"_s);
    EXPECT_TRUE(run(kOptions, u"Fill Series"_s));
    EXPECT_EQ(prompts.messages(), QStringList{u"Fill series only works in Alpha Tag Columns"_s});

    // Clearing empties the two selected lines but keeps them in the grid, unlike removing them.
    go_to(1, u"Frequency"_s);
    grid.setRowSel(2);
    EXPECT_TRUE(run(kOptions, u"Clear Selected Line(s)"_s));
    EXPECT_EQ(key_column(), u"||3|4"_s);
}

TEST_F(GridCommands, ThePopupActsOnlyOnTheCurrentGrid) {
    go_to(2, u"Alpha Tag"_s);
    EXPECT_TRUE(run(kPopup, u"Upper Case"_s));
    EXPECT_EQ(cell(2, u"Alpha Tag"_s), u"UNIT 2"_s);
    EXPECT_TRUE(run(kPopup, u"Edit  (F2)"_s));
    EXPECT_EQ(host.activated, 1);

    // An active channel grid is on offer through the host, which is enough for the Edit menu. The
    // popup commands must not use it: text and row order stay as they were.
    grid_state().current_grid = nullptr;
    host.conv = &grid;
    grid_state().current_conv_grid = 0;
    EXPECT_TRUE(run(kPopup, u"Lower Case"_s));
    EXPECT_TRUE(run(kPopup, u"Shift Up"_s));
    EXPECT_EQ(cell(2, u"Alpha Tag"_s), u"UNIT 2"_s);
    EXPECT_EQ(key_column(), u"1|2|3|4||||||"_s);
}
