// The editors keep their state in the program's sessions, and a window works on the sessions
// it was given, not on the ones the program holds.

#include "editors/editor_sessions.h"

#include "browser/browser_state.h"
#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_uidedit.h"
#include "editors/quick_save.h"
#include "editors_fixture.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "listfiles/list_session.h"
#include "platform/flex_grid.h"
#include "vocabulary/value_tables.h"

namespace {

class EditorSessionsTest : public EditorTest {};

// Addresses are compared, not values: each accessor has to hand out the very object inside the
// held sessions, and an equal copy would fail here.
TEST_F(EditorSessionsTest, TheEditorsStateIsTheHeldSessionsOwn) {
    EditorFamily& family = sessions->editors;
    EXPECT_EQ(&editor_state(), &family.state);
    EXPECT_EQ(&editor_hooks(), &family.hooks);
    EXPECT_EQ(&quick_save_paths(), &family.quick_save.List4);
    // The pointer is empty until dept_editor() is first called, so this check has to come before
    // that call, which makes the window and records it in the family.
    EXPECT_EQ(std::get<QPointer<frm_mdi_editor>>(family.windows), nullptr);
    frm_mdi_editor& made = dept_editor();
    EXPECT_EQ(std::get<QPointer<frm_mdi_editor>>(family.windows), &made);
    EXPECT_EQ(existing_editor<frm_mdi_editor>(sessions->editors), &made);
    // The install set the hooks of the sessions it was given.
    EXPECT_TRUE(family.hooks.show_department_grids);
    EXPECT_TRUE(sessions->shell.hooks.display_data);
    EXPECT_TRUE(sessions->list.store.hooks.commit);
}

// List, shell, headers, family, grid and browser state are fresh objects, while settings, bulk
// fields, windows and commands are still the held ones. The grid host keeps to the local shell,
// not the program's.
TEST_F(EditorSessionsTest, AUnitIdEditorReadsAndWritesTheSessionsItWasGiven) {
    ListSession list;
    ShellState shell;
    GridHeaders headers;
    EditorFamily family;
    GridState grid;
    MainWindowGridHost grid_host{shell};
    BrowserState browser_state;
    // SetUp filled only the held sessions' headers, so the local ones are loaded here before the
    // window sets up its grid.
    load_grid_headers(headers);
    build_value_tables();
    NodeTree& tree = list.store.tv_data;
    tree.add(QString(), sys_key(2), "SIN,Motorola");
    tree.add(sys_key(2), uid_list_key(2), "UID, OPEN FILE");
    tree.add(uid_list_key(2), uid_key(2, 0, 1), "UID,1001,Chief,1,2,RED,ON");
    shell.edit_system = 2;

    frm_mdi_uidedit w({list, shell, headers, sessions->settings, family, grid, grid_host,
                       sessions->bulk_fields, browser_state, sessions->windows,
                       sessions->commands});
    w.setup_grid();
    w.vul_data_grid(2, w.grid());
    // Row 0 is the header, so one unit ID needs two rows; the assert stops the test before row 1
    // is read from a grid without it.
    ASSERT_GE(w.grid().Rows(), 2);
    EXPECT_EQ(w.grid().TextMatrix(1, 1), "1001");
    w.grid().setTextMatrix(1, 2, "Captain");
    w.Command2_Click();
    EXPECT_EQ(get_record(uid_key(2, 0, 1), tree), "UIDDATA:1,1001,Captain,1,2,RED,ON");
    // The held sessions were left alone.
    EXPECT_EQ(tv().find(uid_list_key(2)), nullptr);
    // A window built directly is not entered in the held family; its slot is still empty.
    EXPECT_EQ(std::get<QPointer<frm_mdi_uidedit>>(sessions->editors.windows), nullptr);
}

}  // namespace
