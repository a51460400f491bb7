// The composition root sets every hook a lower library calls up through, before any window is
// made; no accessor sets one on first use.

#include <gtest/gtest.h>

#include <QMap>

#include "app/install_program.h"
#include "app_fixture.h"
#include "editors/editor_windows.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_uidedit.h"
#include "grid/grid_state.h"
#include "listfiles/file_menu.h"
#include "shell/menus.h"

namespace {

// The slots named in the allow-list beside this test, with the step that sets each.
QMap<QString, QString> slots_set_later() {
    // Each line is a slot name, a space, then the step's description. The split is at the first
    // space, so the description may hold spaces but the name may not.
    QMap<QString, QString> later;
    for (const QString& line : table_file_lines(QStringLiteral("hooks_set_later.txt"))) {
        const qsizetype gap = line.indexOf(u' ');
        later.insert(line.left(gap), line.mid(gap).trimmed());
    }
    return later;
}

class CompositionRootTest : public ZormTest {};

// The allow-list is checked both ways: a slot it names must still be empty after install_program,
// and a slot it does not name must be set. A new hook therefore has to be installed there or
// listed.
TEST_F(CompositionRootTest, InstallProgramLeavesNoHookEmptyButThoseOfLaterSteps) {
    install_program(*sessions);
    const QMap<QString, QString> later = slots_set_later();
    QStringList names;
    for (const NamedHookSlot& slot : program_hook_slots(*sessions)) {
        names << slot.name;
        if (later.contains(slot.name))
            EXPECT_FALSE(slot.set) << slot.name.toStdString()
                                   << " is set now: remove its line from hooks_set_later.txt";
        else
            EXPECT_TRUE(slot.set) << slot.name.toStdString() << " is left empty";
    }
    // A listed name that matches no slot, for example after a hook is renamed, would otherwise
    // stay in the file unnoticed.
    for (const QString& name : later.keys())
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " is no hook slot";
    // Setting them made no window.
    EXPECT_EQ(existing_editor<frm_mdi_editor>(sessions->editors), nullptr);
    EXPECT_EQ(existing_editor<frm_mdi_uidedit>(sessions->editors), nullptr);
}

using UnitIdFileTest = AppTest;

// The second of the three units lands in row 2, which must have the band colour while row 1 must
// not. Checking both rows rules out a grid painted in one colour throughout.
TEST_F(UnitIdFileTest, AUnitIdFileOpenedFromTheFileMenuIsBanded) {
    const QString path = tmp_path("units.hpu");
    write_bytes(path,
                "TargetModel HomePatrol-1\r\nZorm PATROL UID LIST V=1.00\r\n"
                "1,1001,Chief,Off,Auto,Off,On\r\n2,1002,Medic,Off,Auto,Off,On\r\n"
                "3,1003,Unit 3,Off,Auto,Off,On\r\n");
    // The answer is queued first because the command asks for its file while it runs.
    prompts.answer_file(path);
    ASSERT_TRUE(
        run_command(QStringLiteral("mnu_file"), file_menu_caption(FileCommand::OpenUnitIds)));
    const FlexGrid& grid = uid_editor().grid();
    ASSERT_EQ(grid.TextMatrix(2, 2), "Medic");
    EXPECT_EQ(grid.cell_back_color(2, 1), grid_state().band_color);
    EXPECT_NE(grid.cell_back_color(1, 1), grid_state().band_color);
}

}  // namespace
