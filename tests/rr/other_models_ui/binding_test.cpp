// The command as the program installs it: the department editor's grids are the only bank
// members, and imports for other models run against them without harm.

#include <QMap>

#include "editors/frm_mdi_editor.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform_ui/flex_grid_view.h"
#include "rr/import/import_columns.h"
#include "rr/import_ui/import_window_state.h"
#include "rr/other_models/other_model_tables.h"
#include "rr/other_models_ui/editor_binding.h"
#include "rr/other_models_ui/install_rr_other_models.h"
#include "shell/shell_state.h"
#include "store/store_state.h"
#include "support/test_env.h"

// Installs the import command on the program's sessions and runs it against a real department
// editor. A test creates the editor and sets it as shell.work_form, which is where the binding
// looks for its grids, and then either inspects the bound members or calls the installed
// Command2_Click with a prepared selection. What an import did is read from the sessions: the
// store, the unsaved-changes mark and the count of refused cells.
class BindingTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
        // The last argument is where the command is put, so the tests call it through
        // rr_import.hooks.
        install_rr_other_models(
            {sessions->rr,
             sessions->other_models,
             {sessions->list.settings, sessions->list.store, sessions->list.lists},
             sessions->shell,
             grid_sessions(*sessions)},
            sessions->rr_import.hooks);
    }

    // The sessions the program gives the department editor.
    EditorSessions binding_editor_sessions() { return editor_sessions(*sessions); }
};

TEST_F(BindingTest, EditorGridsOnly) {
    frm_mdi_editor editor(binding_editor_sessions());
    sessions->shell.work_form = &editor;
    EditorMembers w;
    bind_editor_members(w, grid_sessions(*sessions));
    ASSERT_NE(w.grid(EditorMember::convgrid, 0), nullptr);
    // Addresses are compared, so the binding must hand out the very grid behind the editor's view
    // and not a copy.
    EXPECT_EQ(w.grid(EditorMember::convgrid, 0), &editor.convgrid[0]->grid());
    EXPECT_EQ(w.grid(EditorMember::trunkgrid, 0), &editor.trunkgrid[0]->grid());
    // An index beyond the bound grid gives null; it does not fall back to grid 0.
    EXPECT_EQ(w.grid(EditorMember::convgrid, 1), nullptr);
    EXPECT_EQ(w.tree(EditorMember::TreeView1), nullptr);
    // A call or a set on a member that is not bound answers false and does nothing else, which
    // lets import code written for other editors run here.
    EXPECT_FALSE(w.call(EditorMember::Command11_Click, 4));
    EXPECT_FALSE(w.call(EditorMember::Command11_Click));
    EXPECT_FALSE(w.set_value(EditorMember::Timer1, 0, 1));
    // The grid verbs are the engine's.
    FlexGrid& g = editor.convgrid[0]->grid();
    g.setTextMatrix(0, 1, QStringLiteral("Frequency"));
    // The lookup ignores case: "FREQUENCY" finds the "Frequency" just written to column 1.
    EXPECT_EQ(w.g_get_colnum(&g, QStringLiteral("FREQUENCY")), 1);
    // The editor still exists here, but without a work form the binding has no grid to offer.
    sessions->shell.work_form = nullptr;
    EditorMembers none;
    bind_editor_members(none, grid_sessions(*sessions));
    EXPECT_EQ(none.grid(EditorMember::convgrid, 0), nullptr);
}

// The members named in the allow-list beside this test, with the reason each is left out.
QMap<QString, QString> members_not_bound() {
    QMap<QString, QString> reasons;
    for (const QString& line :
         table_lines(QStringLiteral("rr/other_models_ui/members_not_bound.txt"))) {
        // The first blank splits the line: "Name some reason" gives "Name" and "some reason". With
        // no blank the gap is -1, left() returns the whole line as the name, and the check on the
        // gap reports it.
        const qsizetype gap = line.indexOf(u' ');
        const QString name = line.left(gap);
        // Checked before the insert, which would silently replace the earlier reason.
        EXPECT_FALSE(reasons.contains(name)) << name.toStdString() << " is listed twice";
        EXPECT_GT(gap, 0) << name.toStdString() << " has no reason";
        reasons.insert(name, line.mid(gap).trimmed());
    }
    return reasons;
}

// Each member must be either offered by the binding or listed as left out, not both and not
// neither. Binding a new member therefore means deleting its line from the list, and adding an
// unbound one means writing a line with a reason.
TEST_F(BindingTest, EveryMemberLeftOutIsListedWithItsReason) {
    frm_mdi_editor editor(binding_editor_sessions());
    sessions->shell.work_form = &editor;
    EditorMembers w;
    bind_editor_members(w, grid_sessions(*sessions));
    const QMap<QString, QString> left_out = members_not_bound();
    QStringList names;
    for (int m = 0; m < kEditorMemberCount; ++m) {
        const QString name = editor_member_name(EditorMember(m));
        names << name;
        if (left_out.contains(name))
            EXPECT_FALSE(w.offers(EditorMember(m)))
                << name.toStdString()
                << " is bound now: remove its line from members_not_bound.txt";
        else
            EXPECT_TRUE(w.offers(EditorMember(m)))
                << name.toStdString() << " is left out of the binding and not listed";
    }
    // Catches the opposite slip, a line whose name is misspelled or belongs to a member that is
    // gone.
    for (const QString& name : left_out.keys())
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " is no member";
    sessions->shell.work_form = nullptr;
}

// A trunked system of one site, three frequencies and one talkgroup, all chosen.
ImportSelection binding_test_selection(NodeTree& tv1, NodeTree& tv2) {
    // The selection keeps only pointers to the two trees, so the caller's trees must live as long
    // as the selection is used.
    ImportSelection s;
    s.CboSystem = QStringLiteral("Metro");
    s.Check12.fill(true);
    s.Label2[0] = QStringLiteral("Motorola");
    s.Combo7 = 0;
    const int site = s.ListView4.add(QStringLiteral("s1"), QStringLiteral("1"));
    s.ListView4.set(site, lv4::kSite, QStringLiteral("North"));
    s.ListView4.set_checked(site, true);
    for (int i = 0; i < 3; ++i) {
        const int r = s.ListView2.add(QStringLiteral("f%1").arg(i), QString::number(i));
        // Gives the frequencies 851.0, 851.1 and 851.2.
        s.ListView2.set(r, lv2::kFreq, QStringLiteral("851.%1").arg(i));
        s.ListView2.set(r, lv2::kUse, QStringLiteral("d"));
    }
    const int t = s.ListView1.add(QStringLiteral("t1"), QStringLiteral("1"));
    s.ListView1.set(t, lv1::kTalkgroup, QStringLiteral("100"));
    s.ListView1.set_checked(t, true);
    s.TV1 = &tv1;
    s.tv2 = &tv2;
    return s;
}

// Each model gets new trees and a new selection, so nothing carries over from the run before. An
// import must leave the store empty yet mark the lists as changed, whether or not its grids exist
// here.
TEST_F(BindingTest, OtherModelsRunHarmlessly) {
    frm_mdi_editor editor(binding_editor_sessions());
    sessions->shell.work_form = &editor;
    for (const int model : {96, 250, 0}) {
        list_settings().model_code = model;
        NodeTree tv1, tv2;
        ImportSelection s = binding_test_selection(tv1, tv2);
        prompts.clear();
        sessions->rr_import.hooks.Command2_Click(s);
        EXPECT_EQ(store().tv_data.count(), 0) << model;
        // The loop does not reset this value between models; it is expected to read 1 each time,
        // as a mark and not a running count.
        EXPECT_EQ(list_settings().unsaved_changes, 1) << model;
        // The 250 bank's site channels have no table here: each write is refused and counted.
        if (model == 250) {
            EXPECT_GT(sessions->other_models.refused_cells(), 0);
        }
    }
}

// An import works in the sessions the command was given, not in those the program holds: the
// model is theirs, and so are the lists it marks changed and the tables that count its refusals.
TEST_F(BindingTest, AnImportWorksInTheSessionsItsCommandWasGiven) {
    ProgramSessions other;
    // Sharing the temp folder keeps the second set of sessions inside the test's own folder.
    other.list.settings.temp_folder = list_settings().temp_folder;
    // The two models differ on purpose: 250 is the one whose writes are refused, so a refusal
    // counted below proves that the model was read from the given sessions and not from the
    // program's 96.
    other.list.settings.model_code = 250;
    list_settings().model_code = 96;
    // This goes into the hooks of the other sessions; the command that SetUp() installed for the
    // program stays as it was.
    install_rr_other_models({other.rr,
                             other.other_models,
                             {other.list.settings, other.list.store, other.list.lists},
                             other.shell,
                             grid_sessions(other)},
                            other.rr_import.hooks);
    frm_mdi_editor editor(binding_editor_sessions());
    // The editor is set only in the program's shell, not in the one the command was given.
    sessions->shell.work_form = &editor;
    NodeTree tv1, tv2;
    ImportSelection s = binding_test_selection(tv1, tv2);
    other.rr_import.hooks.Command2_Click(s);
    EXPECT_EQ(other.list.settings.unsaved_changes, 1);
    // The program's own sessions are checked as well, because a command that wrote to both would
    // pass the other half.
    EXPECT_EQ(sessions->list.settings.unsaved_changes, 0);
    EXPECT_GT(other.other_models.refused_cells(), 0);
    EXPECT_EQ(sessions->other_models.refused_cells(), 0);
    // The editor is a local, so the shell's pointer to it is cleared before it goes.
    sessions->shell.work_form = nullptr;
}
