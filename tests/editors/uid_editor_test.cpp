/*
 * Checks the unit id editor: records below a system's unit id list node fill a grid, buttons edit
 * the grid, and a commit writes the rows back as tree records. The row number is part of each
 * record's key, so gaps between rows have to survive the trip. The same grid can also be saved to
 * and loaded from a list file. Row 0 is the header and column 0 the row number, which leaves
 * columns 1 to 6 for data.
 */
#include "editors/frm_mdi_uidedit.h"
#include "editors/uid_records.h"
#include "editors_fixture.h"
#include "grid/grid_state.h"
#include "listfiles/list_file_state.h"
#include "listfiles/uid_files.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform_ui/flex_grid_view.h"
#include "support/test_sessions.h"
#include "vocabulary/value_tables.h"

namespace {

class UidEditorTest : public EditorTest {
  protected:
    // The list node must exist and system 2 be selected before a handler runs, since handlers take
    // the system from the selection and the commit puts its records below that node.
    void SetUp() override {
        EditorTest::SetUp();
        build_value_tables();
        ed().setup_grid();
        tv().add(QString(), sys_key(2), "SIN,Motorola");
        tv().add(sys_key(2), uid_list_key(2), "UID, OPEN FILE");
        select(2);
    }
    frm_mdi_uidedit& ed() { return uid_editor(); }
    FlexGrid& grid() { return ed().grid(); }
    // Gives key and raw text in child order. The list node must be present, as the result of find
    // is used without a check.
    QStringList children() {
        QStringList out;
        for (const TreeNode* c : tv().find(uid_list_key(2))->children)
            out << c->key + " " + c->text;
        return out;
    }
};

TEST_F(UidEditorTest, FillAndCommitKeepRowsAndWriteUiddataRecords) {
    tv().add(uid_list_key(2), uid_key(2, 0, 1), "UID,1001,Chief,1,2,RED,ON");
    tv().add(uid_list_key(2), uid_key(2, 0, 2), "UIDDATA:2,1002,Deputy,,,,");
    tv().add(uid_list_key(2), uid_key(2, 0, 25), "UID,1025,Far,3,,,");
    tv().add(uid_list_key(2), uid_key(2, 0, 3), "XYZ,not a unit id");
    ed().vul_data_grid(2, grid());
    // The row comes from the key and not from the order of adding, so the record keyed 25 needs 25
    // rows plus the header. Key 3 holds a record of another kind and leaves its row blank.
    ASSERT_EQ(grid().Rows(), 26);
    EXPECT_EQ(grid().TextMatrix(1, 6), "ON");
    EXPECT_EQ(grid().TextMatrix(3, 1), "");
    EXPECT_EQ(grid().TextMatrix(25, 0), "25");

    grid().setTextMatrix(2, 2, "Deputy, North");
    grid().setTextMatrix(4, 2, "no unit id");  // not stored
    ed().Command2_Click();
    // Both UID and UIDDATA records are written back as UIDDATA with the row number. The comma
    // typed in the tag is stored as a tab, which keeps the field count right, and the foreign
    // record under key 3 is gone.
    EXPECT_EQ(children(), (QStringList{"UDD-002-00-0001 UIDDATA:1,1001,Chief,1,2,RED,ON",
                                       "UDD-002-00-0002 UIDDATA:2,1002,Deputy\t North,,,,",
                                       "UDD-002-00-0025 UIDDATA:25,1025,Far,3,,,"}));

    ed().vul_data_grid(2, grid());
    EXPECT_EQ(grid().TextMatrix(25, 1), "1025");
    EXPECT_EQ(grid().TextMatrix(4, 2), "");
}

TEST_F(UidEditorTest, ARecordKeyedRowZeroNeverReachesTheHeader) {
    tv().add(uid_list_key(2), uid_key(2, 0, 0), "UID,999,Header");
    ed().vul_data_grid(2, grid());
    EXPECT_EQ(grid().TextMatrix(0, 1), "Unit ID");
    // Ten data rows and the header are the least a fill leaves, even with no usable record.
    EXPECT_EQ(grid().Rows(), 11);
}

TEST_F(UidEditorTest, ListFileRoundTripKeepsAllSixColumns) {
    const QStringList row = {"4711", "Chief; One", "5", "12", "BLUE", "SLOW"};
    for (int c = 1; c <= 6; ++c) grid().setTextMatrix(3, c, row[c - 1]);
    const QString path = tmp_path("units.hpu");
    ASSERT_TRUE(save_uid_file(path, grid(), 0));
    EXPECT_EQ(read_bytes(path),
              "TargetModel HomePatrol-1\r\nZorm PATROL UID LIST V=1.00\r\n"
              "3,4711,Chief; One,5,12,BLUE,SLOW\r\n");
    FlexGrid& g = grid();
    ASSERT_TRUE(load_uid_file(list_files(), list_settings(), path, g));
    // The row saved from grid row 3 comes back in row 1: the leading 3 in the file does not decide
    // where it is loaded.
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.TextMatrix(1, c), row[c - 1]) << c;
}

TEST_F(UidEditorTest, ButtonsChangeTheGridAndMarkTheSystem) {
    grid().setTextMatrix(1, 1, "1");
    grid().setTextMatrix(1, 2, "Chief");
    grid().setTextMatrix(2, 2, "no id");
    grid_state().current_conv_grid = 0;
    const struct {
        const char* name;
        std::function<void()> act;
        QString tag1;
        int rows;
    } cases[] = {
        {"add prefix", [&] { ed().SonicClick3_Click(); }, "UID:Chief", 11},
        {"add prefix again", [&] { ed().SonicClick3_Click(); }, "UID:Chief", 11},
        {"remove prefix", [&] { ed().SonicClick2_Click(); }, "Chief", 11},
        {"add row", [&] { ed().SonicClick4_Click(); }, "Chief", 12},
    };
    // The cases build on each other and must run in this order. Adding the prefix twice must not
    // double it, and row 2 keeps its tag throughout because it has no unit id. The flags are
    // cleared each time, so each button has to set them itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list_settings().unsaved_changes = 0;
        list_settings().system_changed.fill(0);
        c.act();
        EXPECT_EQ(grid().TextMatrix(1, 2), c.tag1);
        EXPECT_EQ(grid().TextMatrix(2, 2), "no id");
        EXPECT_EQ(grid().Rows(), c.rows);
        EXPECT_EQ(list_settings().unsaved_changes, 1);
        EXPECT_EQ(list_settings().system_changed[2], -1);
    }
    EXPECT_EQ(grid().TextMatrix(11, 0), "11");

    // With -1 here the handler must leave the grid's 12 rows alone.
    grid_state().current_conv_grid = -1;
    ed().SonicClick1_Click();
    EXPECT_EQ(grid().Rows(), 12);
}

TEST_F(UidEditorTest, UnloadStoresTheColumnWidths) {
    // Column 6 is the last data column, so a loop over the widths that stops one short would show
    // up here.
    grid().setColWidth(6, 2222);
    ed().Form_QueryUnload();
    EXPECT_EQ(get_setting("ucol_width6", "x", "colwidth"), "2222");
}

}  // namespace
