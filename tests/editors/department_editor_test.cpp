/*
 * Drives the department editor's controls, grids and buttons and checks what they leave in the
 * record tree, the channel files and the changed flags. A department is addressed by system and
 * group number; it can have a tree node holding a comma-separated record, an in-use row in the
 * group table, a numbered control set and a channel file. Tests build these pieces separately, so
 * that they can disagree on purpose, load the controls with vul_group or show_department, act, and
 * read the result back. cmd_opslaan_Click is the step that carries controls into records. The
 * second fixture adds a focused, exposed window for in-cell editing.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest/QTest>

#include "browser/add_menu.h"
#include "browser/browser_popup.h"
#include "browser/browser_sessions.h"
#include "core/csv_fields.h"
#include "editors/cell_edit_controls.h"
#include "editors/department_files.h"
#include "editors/editor_hooks.h"
#include "editors/editor_state.h"
#include "editors/frm_mdi_editor.h"
#include "editors/location_handover.h"
#include "editors/mdi_child.h"
#include "editors_fixture.h"
#include "grid/grid_columns.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "support/test_sessions.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/value_tables.h"

namespace {

// Ends every line with CRLF, the last one included, because the result is compared byte for byte
// with a written file. Text goes through Latin-1, so only characters of that set survive.
QByteArray crlf_lines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += l.toLatin1() + "\r\n";
    return out;
}

// Stands for a run of empty fields: a line of 17 fields needs 16 commas in total, so
// "3,460.025000" is followed by commas(15) to reach column 16.
QString commas(int n) {
    return QString(n, u',');
}

class DepartmentEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        build_value_tables();
        ed().setup_grids();
    }
    frm_mdi_editor& ed() { return dept_editor(); }
    // Both accessors return references into the editor's own grids at index 0, so a test's edit is
    // what the editor itself later saves.
    FlexGrid& conv() { return ed().convgrid[0]->grid(); }
    FlexGrid& trunk() { return ed().trunkgrid[0]->grid(); }

    // A system of the type code with departments in use, as the browser's rebuild leaves the
    // tables.
    void add_system(int s, const QString& code, std::initializer_list<int> groups) {
        // Only the code "0" gives a conventional system; any other code gets the Motorola record.
        // The department records below are C-Group ones for either kind, so a test that depends on
        // the record's text overwrites it.
        tv().add(QString(), sys_key(s), code == "0" ? "SIN,Conventional" : "SIN,Motorola");
        store().system_table.edit(s)->in_use = true;
        store().system_table.edit(s)->type_code = code.toInt();
        for (int g : groups) {
            tv().add(sys_key(s), group_key(s, g),
                     "GIN,C-Group,CGroupId=0,AgencyId=0,Dept " + QString::number(g) +
                         ",Off,0.000000,-00.000000,0.0,Circle,Off");
            in_use(s, g, "Dept " + QString::number(g));
        }
    }
    // Reads the row, clears one flag and writes it back, so the name and the other fields stay.
    // The tree node is left alone, which gives the state a commit has to clean up.
    static void out_of_use(int s, int g) {
        DepartmentRow row = store().group_table.row(s, g);
        row.in_use = false;
        store().group_table.set_row(s, g, row);
    }
    // Replaces the whole row: fields other than the flag and the name fall back to their defaults.
    // No tree node is made, so calling this alone gives a department that is in use but has no
    // record yet.
    void in_use(int s, int g, const QString& name) {
        store().group_table.set_row(s, g, {.in_use = true, .name = name});
    }
    // The browser's department node, as its rebuild makes it.
    void browser_node(int s, int g, const QString& caption) {
        NodeTree& b = shell().TreeView2;
        // Departments of one system share its node, so it is added on the first call only.
        if (!b.contains(sys_key(s))) b.add(QString(), sys_key(s), "system");
        b.add(sys_key(s), group_key(s, g), caption);
    }
    // Puts the selection, the current group and the two labels in agreement before the panel
    // moves, since the editor's handlers may read the department from more than one of them. All
    // loaded sets are hidden first, up to and including max_loaded_group, so that g's set ends as
    // the one shown.
    void show_department(int s, int g) {
        select(s);
        list_settings().current_group = g;
        shell().labels.Label20 = QString::number(s);
        shell().labels.Label21 = QString::number(g);
        for (int i = 0; i <= store().max_loaded_group; ++i) ed().group_set(i).setVisible(false);
        ed().group_set(g).setVisible(true);
        ed().move_controls(g);
    }
    QString file_of(int s, int g) { return group_file_path(s, g, list_settings().temp_folder); }
    // Call this right before the action under test; otherwise a flag raised by the set-up would
    // satisfy marked().
    void flags_clear() {
        list_settings().unsaved_changes = 0;
        list_settings().system_changed.fill(0);
    }
    // The two flags use different values for "set": 1 for the unsaved changes and -1 for the
    // system's own entry. Both must be set for the system to count as marked.
    bool marked(int s) {
        return list_settings().unsaved_changes == 1 && list_settings().system_changed[s] == -1;
    }
};

// --- channel files ---

TEST_F(DepartmentEditorTest, ChannelFileHoldsEveryRowOfTheGridAndReadsBackInPlace) {
    FlexGrid grid;
    setup_grid(grid, grid_headers(), list_settings(), settings_store());
    grid.setTextMatrix(1, 1, "146.520000");
    grid.setTextMatrix(1, 2, "Fire, Dispatch; 1");  // a pasted comma
    grid.setTextMatrix(2, 1, "155.475000");
    grid.setTextMatrix(2, 2, "Line\nbreak");
    grid.setTextMatrix(3, 1, "460.025000");
    grid.setTextMatrix(3, 16, "On");
    const QString path = tmp_path("temp/GRP-999-001-000.tmp");
    ASSERT_TRUE(grid_to_channel_file(path, grid));

    // The cell's comma is held as TAB, so every line keeps its fields and the ";" its meaning.
    QStringList expected = {"1,146.520000,Fire\t Dispatch; 1" + commas(14),
                            "2,155.475000,Linebreak" + commas(14),
                            "3,460.025000" + commas(15) + "On"};
    // Rows without data are written too, each as its number and empty fields; the standard grid
    // has ten data rows under its header.
    for (int r = 4; r <= 10; ++r) expected << QString::number(r) + commas(16);
    EXPECT_EQ(read_bytes(path), crlf_lines(expected));
    for (const QString& line : expected) EXPECT_EQ(line.count(u','), 16) << line.toStdString();

    // A fresh grid is used so that the text found in it can only come from the file. The TAB turns
    // back into a comma on the way in, and the header row keeps its captions.
    FlexGrid back;
    setup_grid(back, grid_headers(), list_settings(), settings_store());
    channel_file_to_grid(sessions->shell, sessions->grid, path, back);
    EXPECT_EQ(back.Rows(), 11);
    EXPECT_EQ(back.TextMatrix(1, 2), "Fire, Dispatch; 1");
    EXPECT_EQ(back.TextMatrix(3, 16), "On");
    EXPECT_EQ(back.TextMatrix(0, 1), "Frequency");
    for (int r = 1; r < 11; ++r) EXPECT_EQ(back.TextMatrix(r, 0), QString::number(r));
}

// A line's first field decides its row, not its position in the file. The line "30,30.000000" is
// second in its file but lands in row 30, and the grid grows to 31 rows, header included.
TEST_F(DepartmentEditorTest, ChannelFileRowsKeepTheirPlaces) {
    struct Case {
        const char* name;
        QStringList lines;
        // Expected row count after loading, with the header counted: 11 is the standard size,
        // which shorter files don't reduce.
        int rows;
        std::map<int, QString> frequencies;  // row -> column 1
    };
    const std::vector<Case> cases = {
        {"five lines",
         {"1,1.000000", "2,2.000000", "3,", "4,", "5,5.000000"},
         11,
         {{1, "1.000000"}, {5, "5.000000"}, {6, ""}}},
        {"a row number past the line count keeps its row",
         {"1,1.000000", "30,30.000000"},
         31,
         {{30, "30.000000"}}},
        {"row 0 and negative rows never reach the header",
         {"0,999.000000", "-3,998.000000", "abc,997.000000", "2,2.000000"},
         11,
         {{0, "Frequency"}, {2, "2.000000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tmp_path("temp/case.tmp");
        write_bytes(path, crlf_lines(c.lines));
        FlexGrid grid;
        setup_grid(grid, grid_headers(), list_settings(), settings_store());
        channel_file_to_grid(sessions->shell, sessions->grid, path, grid);
        EXPECT_EQ(grid.Rows(), c.rows);
        for (const auto& [row, text] : c.frequencies) EXPECT_EQ(grid.TextMatrix(row, 1), text);
    }
}

// Twenty-five data rows exceed the standard ten, so reading back has to enlarge the second grid
// from 11 to 26 rows.
TEST_F(DepartmentEditorTest, LongGridRoundTripsAndAnEmptyGridDeletesItsFile) {
    FlexGrid grid;
    setup_grid(grid, grid_headers(), list_settings(), settings_store());
    grid.setRows(26);
    for (int r = 1; r < 26; ++r) grid.setTextMatrix(r, 2, "tag " + QString::number(r));
    grid.setTextMatrix(25, 1, "851.012500");
    const QString path = tmp_path("temp/long.tmp");
    ASSERT_TRUE(grid_to_channel_file(path, grid));
    FlexGrid back;
    setup_grid(back, grid_headers(), list_settings(), settings_store());
    channel_file_to_grid(sessions->shell, sessions->grid, path, back);
    ASSERT_EQ(back.Rows(), 26);
    for (int r = 1; r < 26; ++r)
        for (int c = 1; c < 17; ++c) EXPECT_EQ(back.TextMatrix(r, c), grid.TextMatrix(r, c));

    // Column 1 decides whether a row is a channel. Row 25 held the only frequency, so clearing it
    // makes the grid empty although 25 names remain; the writer then removes the file of the first
    // save and still reports success.
    grid.setTextMatrix(25, 1, QString());  // names remain, but no channel
    ASSERT_TRUE(grid_to_channel_file(path, grid));
    EXPECT_FALSE(QFile::exists(path));
}

// The system's type picks the grid that a load fills and a save reads, and a load empties the
// other grid, so no channels of the previous department stay behind.
TEST_F(DepartmentEditorTest, EachSystemKindUsesItsOwnGrid) {
    add_system(1, "0", {0});
    add_system(2, "5", {0});
    write_bytes(file_of(1, 0), crlf_lines({"1,146.520000,Fire" + commas(14)}));
    // A talkgroup line has 15 fields against the 17 of a conventional one: two commas in the text
    // plus twelve more make 14 separators.
    write_bytes(file_of(2, 0), crlf_lines({"1,1234,Police" + commas(12)}));

    ed().open_tmpfile(1, 0);
    EXPECT_EQ(conv().TextMatrix(1, 2), "Fire");
    EXPECT_TRUE(g_grid_is_empty(&trunk()));

    ed().open_tmpfile(2, 0);
    EXPECT_TRUE(g_grid_is_empty(&conv()));
    EXPECT_EQ(trunk().TextMatrix(1, 1), "1234");
    EXPECT_EQ(trunk().TextMatrix(1, 2), "Police");

    trunk().setTextMatrix(2, 1, "5678");
    ed().save_tmpfile(2, 0, false);
    // Lines follow the row order, so index 1 is row 2, the row just edited.
    const QStringList lines = QString::fromLatin1(read_bytes(file_of(2, 0))).split("\r\n");
    EXPECT_EQ(lines[1], "2,5678" + commas(13));  // 15 fields

    ed().open_tmpfile(1, 7);  // no file: both grids empty, sizes kept
    EXPECT_TRUE(g_grid_is_empty(&conv()));
    EXPECT_TRUE(g_grid_is_empty(&trunk()));
    EXPECT_EQ(trunk().Rows(), 11);
}

// The number at the end of a child's key is its row. Key 0015 enlarges the grid to 16 rows, key
// 0000 is ignored because row 0 is the header, and the TID child is passed over because the call
// asks for "FRQ".
TEST_F(DepartmentEditorTest, ChannelChildrenFillTheRowsTheirKeysName) {
    add_system(3, "0", {4});
    const QString dept = group_key(3, 4);
    tv().add(dept, "FRQ-003-004-0002", "FRQ,146.520000,Two");
    tv().add(dept, "FRQ-003-004-0015", "FRQ,155.000000,Fifteen");
    tv().add(dept, "TID-003-004-0003", "TID,1234,not a channel");
    tv().add(dept, "FRQ-003-004-0000", "FRQ,999.000000,Header");
    FlexGrid grid;
    setup_grid(grid, grid_headers(), list_settings(), settings_store());
    ed().vul_data_grid(3, 4, grid, "FRQ");
    EXPECT_EQ(grid.Rows(), 16);
    EXPECT_EQ(grid.TextMatrix(2, 2), "Two");
    EXPECT_EQ(grid.TextMatrix(15, 1), "155.000000");
    EXPECT_EQ(grid.TextMatrix(3, 1), "");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Frequency");

    // The same grid is reused, so this also shows that a load shrinks an enlarged grid to 11 rows
    // and clears old channels while the row numbers in column 0 remain.
    ed().vul_data_grid(3, 9, grid, "FRQ");  // no such department
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_TRUE(g_grid_is_empty(&grid));
    EXPECT_EQ(grid.TextMatrix(10, 0), "10");
}

// --- department records ---

TEST_F(DepartmentEditorTest, CommitUpdatesRecordsInPlaceAndKeepsChildNodes) {
    add_system(1, "0", {0, 1});
    tv().find(group_key(1, 0))->text =
        "GIN,C-Group,CGroupId=77,AgencyId=12,Fire,Off,40.5,-74.25,5,Rectangles,Off,Normal";
    tv().add(group_key(1, 0), "FRQ-001-000-0001", "FRQ,146.520000,Child");
    in_use(1, 2, "New");  // in use, no node yet
    ed().load_group_controls(30);
    tv().add(sys_key(1), group_key(1, 30), "GIN,C-Group,CGroupId=0,AgencyId=0,Far");
    select(1);
    // Only departments 0 and 1 are loaded into their controls. Department 2 keeps the defaults of
    // its control set, and these are what its new record shows below.
    for (int g : {0, 1}) ed().vul_group(1, g);

    EXPECT_EQ(ed().qk_combo(0).currentText(), "None");  // "Off" is no quick key
    EXPECT_EQ(ed().d_filter(0).currentText(), "Normal");
    ed().grp_text(0).setText("Fire, Rescue " + QString(70, u'x'));
    ed().chk_grp_lo(0).setChecked(true);
    ASSERT_TRUE(ed().qk_combo(0).select_text("12"));
    // A refused choice must leave the earlier one in place: the record below still ends up with
    // quick key 12.
    EXPECT_FALSE(ed().qk_combo(0).select_text("Off"));
    out_of_use(1, 1);               // department 1 no longer in use
    // Department 30 has a node but was given no in-use row, much like department 1 after
    // out_of_use. Lowering the limit keeps the commit from reaching it, so its short record must
    // survive as it was.
    store().max_loaded_group = 19;  // department 30 is past the loaded sets
    ed().cmd_opslaan_Click();

    // A name longer than a user may type is the program's: it is stored whole, its comma held
    // as the record line holds one.
    const QString name = "Fire\t Rescue " + QString(70, u'x');
    EXPECT_EQ(record(group_key(1, 0)), "GIN,C-Group,CGroupId=77,AgencyId=12," + name +
                                           ",On,40.5,-74.25,5,Rectangles,12,Normal");
    // "Fire, Rescue " is 13 characters and the filler 70, so 83 shows that the box did not cut the
    // name.
    EXPECT_EQ(ed().grp_text(0).text().size(), 83);
    ASSERT_TRUE(tv().contains("FRQ-001-000-0001"));
    // The channel still hangs under the same department node, which shows that the record's text
    // was changed in place; removing and adding the node again would put its children at risk.
    EXPECT_EQ(tv().find("FRQ-001-000-0001")->parent, tv().find(group_key(1, 0)));
    EXPECT_FALSE(tv().contains(group_key(1, 1)));
    EXPECT_EQ(record(group_key(1, 2)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,,Off,0.00,0.00,0,Circle,None,Global");
    EXPECT_EQ(record(group_key(1, 30)), "GIN,C-Group,CGroupId=0,AgencyId=0,Far");
}

TEST_F(DepartmentEditorTest, ShowAndCommitKeepEmptyIdsAndAFilterTheListLacks) {
    add_system(1, "0", {0});
    // The ids and the shape are empty here and must stay empty, not turn into 0 or Circle. The
    // filter also has to come through a show and commit unchanged as long as nobody picks another.
    const QString stored = "GIN,C-Group,,,Fire,Off,40.5,-74.25,5,,7,Digital";
    tv().find(group_key(1, 0))->text = stored;
    select(1);
    ed().vul_group(1, 0);
    ed().cmd_opslaan_Click();
    EXPECT_EQ(record(group_key(1, 0)), stored);

    // The user's choice replaces it.
    ASSERT_TRUE(ed().d_filter(0).select_text("Normal"));
    ed().cmd_opslaan_Click();
    EXPECT_EQ(record(group_key(1, 0)), "GIN,C-Group,,,Fire,Off,40.5,-74.25,5,,7,Normal");
}

// The stored "Invert" becomes "Global", since a talkgroup department has no filter of its own to
// show. An existing record keeps its C-Group start even in this system; only the newly made record
// for department 3 takes the T-Group form.
TEST_F(DepartmentEditorTest, TalkgroupDepartmentsHideTheFilterAndStoreGlobal) {
    add_system(2, "5", {0});
    tv().find(group_key(2, 0))->text =
        "GIN,C-Group,CGroupId=0,AgencyId=0,Police,On,1,2,3,Circle,7,Invert";
    editor_hooks().show_department_grids(false);
    select(2);
    ed().vul_group(2, 0);
    EXPECT_FALSE(ed().d_filter(0).isVisible());
    EXPECT_TRUE(ed().chk_grp_lo(0).isChecked());
    in_use(2, 3, "New");  // in use, no node yet: its record takes the system's kind
    ed().cmd_opslaan_Click();
    EXPECT_EQ(record(group_key(2, 0)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,On,1,2,3,Circle,7,Global");
    EXPECT_EQ(record(group_key(2, 3)),
              "GIN,T-Group,TGroupId=0,AgencyId=0,,Off,0.00,0.00,0,Circle,None,Global");
}

// The department is put out of use first, so a commit that ignored edit_system being 0 would
// delete its node and be noticed.
TEST_F(DepartmentEditorTest, CommitWithoutEditSystemChangesNothing) {
    add_system(1, "0", {0});
    const QString before = record(group_key(1, 0));
    out_of_use(1, 0);
    shell().edit_system = 0;
    ed().cmd_opslaan_Click();
    EXPECT_EQ(record(group_key(1, 0)), before);
}

// Sets 0 to 19 are there from the start. A higher one is made through the store's hook and must
// begin with the same defaults that a new record is built from.
TEST_F(DepartmentEditorTest, ControlSetsExistFromLoadAndGrowOnDemand) {
    EXPECT_EQ(store().max_loaded_group, 19);
    EXPECT_TRUE(ed().has_control_set(19));
    EXPECT_FALSE(ed().has_control_set(20));
    store().hooks.load_group_controls(20);
    EXPECT_TRUE(ed().has_control_set(20));
    EXPECT_EQ(ed().txt_lat(20).text(), "0.00");
    EXPECT_EQ(ed().qk_combo(20).currentText(), "None");
}

// --- name echo ---

TEST_F(DepartmentEditorTest, NameEchoesIntoTabAndBrowser) {
    add_system(1, "0", {0, 3});
    browser_node(1, 0, "Dept 0");
    browser_node(1, 3, "Dept 3");
    show_department(1, 3);
    ed().update_tabcaption();
    ASSERT_EQ(ed().TabStrip1->count(), 2);
    // Departments 0 and 3 give tabs 0 and 1, so a tab's index is not its department number. The
    // key carries the number, with 999 in the place of the system.
    EXPECT_EQ(ed().tab_key(1), "GRP-999-003");

    // Typed into the panel shown.
    ed().grp_text_box->setText("  Ambulance");
    // The tab shows the name without its leading spaces, while the browser and the department's
    // own box keep the text exactly as typed.
    EXPECT_EQ(ed().TabStrip1->tabText(1), "Ambulance");
    EXPECT_EQ(shell().TreeView2.find(group_key(1, 3))->text, "  Ambulance");
    EXPECT_EQ(ed().grp_text(3).text(), "  Ambulance");

    // Set by another window on a department not shown.
    ed().grp_text(0).setText("Fire");
    EXPECT_EQ(ed().TabStrip1->tabText(0), "Fire");
    EXPECT_EQ(shell().TreeView2.find(group_key(1, 0))->text, "Fire");
    EXPECT_EQ(ed().grp_text_box->text(), "  Ambulance");

    list_settings().current_system = 0;  // no system: only the box changes
    ed().grp_text(0).setText("Other");
    EXPECT_EQ(ed().TabStrip1->tabText(0), "Fire");
    EXPECT_EQ(shell().TreeView2.find(group_key(1, 0))->text, "Fire");
}

TEST_F(DepartmentEditorTest, TabClickSelectsTheDepartmentUnlessTheProgramSelects) {
    add_system(1, "0", {0, 3});
    browser_node(1, 0, "Dept 0");
    browser_node(1, 3, "Dept 3");
    show_department(1, 0);
    shell().current_group_key = "GRP-999-000";
    ed().update_tabcaption();
    EXPECT_EQ(ed().TabStrip1->currentIndex(), 0);

    // While building_editor is set, a tab change still updates current_group_key but must not move
    // the browser's selection. With the flag off, the same change selects the department's node as
    // well.
    shell().building_editor = true;
    ASSERT_TRUE(ed().select_tab("GRP-999-003"));
    EXPECT_EQ(shell().current_group_key, "GRP-999-003");
    EXPECT_NE(shell().TreeView2.selected(), shell().TreeView2.find(group_key(1, 3)));

    shell().building_editor = false;
    ASSERT_TRUE(ed().select_tab("GRP-999-000"));
    EXPECT_EQ(shell().current_group_key, "GRP-999-000");
    EXPECT_EQ(shell().TreeView2.selected(), shell().TreeView2.find(group_key(1, 0)));
    // An unknown key is reported by the return value, so a caller can tell that no tab was
    // changed.
    EXPECT_FALSE(ed().select_tab("GRP-999-009"));
}

// --- fields and buttons ---

TEST_F(DepartmentEditorTest, EveryDataChangingControlMarksTheSystemChanged) {
    add_system(4, "0", {0});
    show_department(4, 0);
    editor_state().gps_clip_lat = "40.500000";
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"avoid box", [&] { ed().chk_grp_lo_box->click(); }},
        {"quick key",
         [&] {
             ed().qk_combo_box->setCurrentIndex(5);
             // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the
             // signal is emitted by hand to stand for the user's choice.
             Q_EMIT ed().qk_combo_box->activated(5);
         }},
        {"latitude typed", [&] { QTest::keyClicks(ed().txt_lat_box, "4"); }},
        {"name typed", [&] { QTest::keyClicks(ed().grp_text_box, "A"); }},
        {"align",
         [&] {
             ed().grp_text(0).setText("Name  ");
             ed().Picture14_Click(0);
         }},
        {"paste GPS", [&] { ed().SonicClick5_Click(); }},
        {"add channel", [&] { ed().SonicClick1_Click(); }},
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        flags_clear();
        act();
        EXPECT_TRUE(marked(4));
    }
    EXPECT_EQ(ed().txt_lat(0).text(), "40.500000");
    EXPECT_EQ(ed().grp_text(0).text(), "Name");
}

TEST_F(DepartmentEditorTest, LocationCrossesTheLocationEditorInDecimalDegrees) {
    add_system(1, "0", {0});
    show_department(1, 0);
    ed().txt_lat(0).setText("40.209600");
    ed().txt_long(0).setText("-74.005900");
    ed().txt_range(0).setText("10");
    flags_clear();
    // The click still copies the position into the hand-over boxes, but without a registered
    // window no answer is taken back.
    ed().SonicClick4_Click();  // no location editor yet: nothing changes
    EXPECT_EQ(ed().lat_text->text(), "40.209600");
    EXPECT_EQ(ed().long_text->text(), "-74.005900");
    EXPECT_EQ(ed().range->text(), "10");
    EXPECT_EQ(ed().txt_lat(0).text(), "40.209600");
    // The location editor finds the hand-over boxes by name.
    EXPECT_EQ(ed().findChild<QLineEdit*>("lat_text"), ed().lat_text);
    EXPECT_EQ(ed().findChild<QLineEdit*>("range"), ed().range);
    EXPECT_EQ(ed().findChild<QCheckBox*>("check_gps"), ed().check_gps);

    QString answer_lat = "41.5";
    // This callback plays the location editor during the click: it writes its answer into the
    // hand-over boxes. It captures answer_lat by reference, so the later change to "-10" is what
    // the second click receives.
    register_window("frm_gps", {[&](bool) {
                                    EXPECT_EQ(editor_state().gps_target_form, &ed());
                                    ed().lat_text->setText(answer_lat);
                                    ed().long_text->clear();
                                    ed().range->setText("15");
                                },
                                {}});
    ed().SonicClick4_Click();
    EXPECT_EQ(ed().txt_lat(0).text(), "41.5");
    EXPECT_EQ(ed().txt_long(0).text(), "-74.005900");  // left empty: the box keeps its text
    EXPECT_EQ(ed().txt_range(0).text(), "15");
    EXPECT_TRUE(marked(1));

    flags_clear();
    // The callback still puts "-10" into the hand-over box, but a cancelled session must not carry
    // it into the department or mark the system as changed.
    editor_state().gps_cancelled = true;
    answer_lat = "-10";
    ed().SonicClick4_Click();
    EXPECT_EQ(ed().txt_lat(0).text(), "41.5");
    EXPECT_FALSE(marked(1));
}

// Both positions go into the link's ll value, latitude first. A latitude over 90, text with an
// extra query part and an empty box each cause a beep instead, so three refusals leave the count
// of opened links at 1.
TEST_F(DepartmentEditorTest, MapOpensOnlyForPositionsInRange) {
    add_system(1, "0", {0});
    show_department(1, 0);
    ed().txt_lat(0).setText("40.5");
    ed().txt_long(0).setText("-74.25");
    ed().SonicClick7_Click(0);
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0].query(), "ie=UTF8&om=1&ll=40.5,-74.25&spn=0.024282,0.040255");
    for (const char* lat : {"91", "40.5&q=x", ""}) {
        ed().txt_lat(0).setText(lat);
        ed().grp_label_DblClick(0);
    }
    EXPECT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(prompts.beeps(), 3);
}

// Paste GPS puts each clipboard value through the location boxes' rule: what is no position is
// refused with its message and the box keeps its value; the range is checked too.
TEST_F(DepartmentEditorTest, PasteGpsRefusesWhatIsNoPosition) {
    add_system(4, "0", {0});
    show_department(4, 0);
    ed().txt_lat(0).setText("40.5");
    ed().txt_long(0).setText("-74.25");
    ed().txt_range(0).setText("5");
    EditorState& e = editor_state();
    e.gps_clip_lat = "--1.2.3";
    // Packed form is accepted as well: 074 degrees, 00 minutes and 21.24 seconds west is 74 +
    // 21.24 / 3600, which gives -74.005900. Each value is judged alone, so this one is stored
    // although its two neighbours are refused.
    e.gps_clip_long = "074002124W";
    e.gps_clip_range = "200";
    ed().SonicClick5_Click();
    EXPECT_EQ(ed().txt_lat(0).text(), "40.5");
    EXPECT_EQ(ed().txt_long(0).text(), "-74.005900");
    EXPECT_EQ(ed().txt_range(0).text(), "5");
    EXPECT_EQ(prompts.messages(),
              (QStringList{
                  "\"--1.2.3\" is not a latitude: a latitude is a decimal number from -90 to 90.",
                  "\"200\" is not a range: a range is a decimal number from 0 to 150."}));
    e.gps_clip_lat.clear();
    e.gps_clip_long.clear();
    e.gps_clip_range.clear();
}

// Packed digits are degrees (two for a latitude, three for a longitude), minutes, seconds in
// hundredths and a hemisphere letter. For 40.209600, 0.2096 * 60 is 12.576 minutes and 0.576 * 60
// is 34.56 seconds, hence 40123456N. Zero, an out-of-range value and plain text all give an empty
// string.
TEST_F(DepartmentEditorTest, PackedPositionsConvertBothWays) {
    const struct {
        const char* decimal;
        bool longitude;
        const char* packed;
    } cases[] = {{"40.209600", false, "40123456N"},
                 {"-33.865000", false, "33515400S"},
                 {"-74.005900", true, "074002124W"},
                 {"151.209300", true, "151123348E"},
                 {"0", false, ""},
                 {"95", false, ""},
                 {"abc", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(decimal_to_packed(c.decimal, c.longitude), c.packed);
        if (*c.packed) {
            // The "?" turns a failed conversion into an ordinary mismatch that is reported with
            // its case, where reading an empty optional would be an error.
            EXPECT_EQ(packed_to_decimal(c.packed, c.longitude).value_or("?"), c.decimal);
        }
    }
    EXPECT_FALSE(packed_to_decimal("12ab", false));
}

TEST_F(DepartmentEditorTest, AddAndDeleteDepartmentButtonsRunTheMenuCommands) {
    const BrowserSessions browser_sessions{sessions->list, sessions->shell, sessions->browser,
                                           sessions->windows, sessions->commands};
    // The buttons run commands that these two calls register, so both have to come before the
    // first click.
    register_add_menu(browser_sessions);
    register_browser_popup(browser_sessions);
    add_system(1, "0", {0});
    show_department(1, 0);
    flags_clear();
    ed().SonicClick2_Click();
    ASSERT_TRUE(tv().contains(group_key(1, 1)));
    EXPECT_EQ(ed().grp_text(1).text(), "Department: 1");
    EXPECT_TRUE(marked(1));

    shell().labels.Label16 = "GROUP";
    // The channel file is created so that the deletion can be seen to take it along with the tree
    // node; a file left behind could be loaded again by a later department with the same number.
    write_bytes(file_of(1, 0), crlf_lines({"1,146.520000"}));
    flags_clear();
    ed().SonicClick3_Click();  // no question asked
    EXPECT_FALSE(tv().contains(group_key(1, 0)));
    EXPECT_FALSE(QFile::exists(file_of(1, 0)));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(list_settings().system_changed[1], -1);
}

// The alpha tag in column 2 is stored with its width only when the user set it: 2345 for the
// channels, but "0" for the talkgroups, whose 1800 came from the program. Column 14 has no such
// condition here and is stored as 777.
TEST_F(DepartmentEditorTest, UnloadStoresTheColumnWidthsOfBothGrids) {
    // The user sized the channels' alpha tag; the talkgroups' one is as the program fitted it.
    conv().setColWidth(2, 2345);
    conv().set_col_width_by_user(2, true);
    trunk().setColWidth(2, 1800);
    trunk().setColWidth(14, 777);
    grid_state().current_conv_grid = 0;
    ed().Form_QueryUnload();
    EXPECT_EQ(get_setting("ccol_width2", "x", "colwidth"), "2345");
    EXPECT_EQ(get_setting("tcol_width14", "x", "colwidth"), "777");
    EXPECT_EQ(get_setting("tcol_width2", "x", "colwidth"), "0");
    EXPECT_EQ(list_settings().col_width_table[2][0], 2345);
}

TEST_F(DepartmentEditorTest, EditDepartmentsNeedsASystem) {
    list_settings().current_system = 0;
    ed().SonicClick6_Click();
    EXPECT_EQ(prompts.messages(), QStringList{"Please select a system"});
}

// --- in-cell editing ---

class DepartmentGridTest : public DepartmentEditorTest {
  protected:
    // The order matters: the department must exist before it is shown, and the window must be
    // exposed before the grid can be relied on to hold the keyboard focus. A failed assertion here
    // keeps the test body from running.
    void SetUp() override {
        DepartmentEditorTest::SetUp();
        add_system(1, "0", {0});
        show_department(1, 0);
        sessions->shell.work_form = &ed();
        set_form_visible(&ed(), true);
        ed().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
        ed().convgrid[0]->setFocus();
        // The in-cell editing works on the grid named here, so it must be the same one that has
        // the focus.
        grid_state().current_grid = &conv();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(ed().convgrid[0], k, m);
    }
};

TEST_F(DepartmentGridTest, TabAndShiftTabStepOverHiddenColumnsAndStopAtTheEnds) {
    // A width of 0 hides a column. Columns 1 and 5 to 14 stay visible, so Tab from column 1 goes
    // to 5, and 14 is the last stop before the next row.
    for (int c : {2, 3, 4, 15, 16}) conv().setColWidth(c, 0);
    const int last_row = conv().Rows() - 1;
    const struct {
        const char* name;
        int row, col;
        bool back;
        int want_row, want_col;
    } cases[] = {
        {"over hidden columns", 1, 1, false, 1, 5},
        {"from the last visible column to the next row", 1, 14, false, 2, 1},
        {"last visible cell stays", last_row, 14, false, last_row, 14},
        {"back over hidden columns", 2, 5, true, 2, 1},
        {"back to the previous row's last visible column", 2, 1, true, 1, 14},
        {"first cell stays", 1, 1, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        conv().set_cursor(c.row, c.col);
        // Qt reports Shift+Tab as its own key, Key_Backtab, not as Key_Tab with a modifier.
        key(c.back ? Qt::Key_Backtab : Qt::Key_Tab, c.back ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(conv().Row(), c.want_row);
        EXPECT_EQ(conv().Col(), c.want_col);

        // The focus traps take the same step.
        conv().set_cursor(c.row, c.col);
        grid_state().cell_edit_done = 0;
        if (c.back)
            ed().cell_controls().picprev_GotFocus();
        else
            ed().cell_controls().picnext_GotFocus();
        EXPECT_EQ(conv().Row(), c.want_row);
        EXPECT_EQ(conv().Col(), c.want_col);
    }
}

TEST_F(DepartmentGridTest, SetBarWritesIntoEverySelectedCell) {
    const int avoid = 3;
    conv().set_cursor(2, avoid);
    // Extends the selection from the cursor's row 2 down to row 5. The rows just outside it, 1 and
    // 6, are checked afterwards to catch a write that runs one row too far.
    conv().setRowSel(5);
    ASSERT_FALSE(ed().opt_setbar[1]->isHidden());
    ASSERT_EQ(ed().opt_setbar[1]->text(), "On");
    ed().cell_controls().opt_setbar_MouseDown(1);
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(conv().TextMatrix(r, avoid), "On");
    EXPECT_EQ(conv().TextMatrix(1, avoid), "");
    EXPECT_EQ(conv().TextMatrix(6, avoid), "");

    conv().set_cursor(7, 2);  // the alpha tag: the text bar
    conv().setRowSel(8);
    ASSERT_FALSE(ed().editpic[3]->isHidden());
    ed().edit_text->setText("Tower");
    // Return writes the text to rows 7 and 8 and then empties the box, so that the next selection
    // does not start with old text.
    QTest::keyClick(ed().edit_text, Qt::Key_Return);
    EXPECT_EQ(conv().TextMatrix(7, 2), "Tower");
    EXPECT_EQ(conv().TextMatrix(8, 2), "Tower");
    EXPECT_EQ(ed().edit_text->text(), "");
}

// Both grids have a valid index and the cursor on the same cell, so neither can tell which grid is
// meant. Only the kind passed to show_department_grids decides; a write to the wrong grid would
// replace "FM".
TEST_F(DepartmentGridTest, ListChoiceWritesOnlyTheGridOfTheKindShown) {
    GridState& g = grid_state();
    g.current_conv_grid = 0;
    g.current_trunk_grid = 0;  // the unit-ID editor left its index behind
    ed().show_department_grids(false);
    trunk().set_cursor(1, 4);
    conv().set_cursor(1, 4);
    trunk().setTextMatrix(1, 4, "ALL");
    conv().setTextMatrix(1, 4, "FM");
    ed().cmb_conv->clear();
    ed().cmb_conv->addItems({"ANALOG", "DIGITAL"});
    ed().cmb_conv->setCurrentIndex(1);
    ed().cell_controls().cmb_conv_Click();
    EXPECT_EQ(trunk().TextMatrix(1, 4), "DIGITAL");
    EXPECT_EQ(conv().TextMatrix(1, 4), "FM");
}

// The key that opens the editor becomes its first character instead of being lost. The cell stays
// empty until the edit is stored, so Escape has only to hide the box and needs no old value to
// restore.
TEST_F(DepartmentGridTest, TypingAFrequencyOpensTheTextEditorOverTheCell) {
    conv().set_cursor(1, 1);
    key(Qt::Key_4);
    EXPECT_FALSE(ed().txt_conv->isHidden());
    EXPECT_EQ(ed().txt_conv->text(), "4");
    EXPECT_EQ(conv().TextMatrix(1, 1), "") << "the cell is written when the edit is stored";
    QTest::keyClick(ed().txt_conv, Qt::Key_Escape);
    EXPECT_TRUE(ed().txt_conv->isHidden());
    EXPECT_EQ(conv().TextMatrix(1, 1), "");
}

}  // namespace
