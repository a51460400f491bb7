// The 500 group's trunk system in the fake main window's grids and the model table.

#include "core/afs_text.h"
#include "other_models_fixture.h"
#include "rr/client/rr_tables.h"
#include "rr/other_models/builders.h"

// Runs create_data500() against the fake editor grids and the model table, then reads back what it
// wrote. SetUp() lays out the grids through prepare(), and a test that calls restart() calls
// prepare() again before build() wherever it needs those grids. ts() finds a cell of the system
// grid by its header text, while cell() reads the model table by plain indexes.
class System500Test : public OtherModelsTest {
  protected:
    void SetUp() override {
        OtherModelsTest::SetUp();
        prepare();
    }
    void prepare() {
        clear_models(rr.tables);
        FakeBankEditor::lay_out(
            editor->tsgrid, {"System Type", "Alpha Tag", "T-Tables", "index", "Dwell", "Other"}, 0);
        // The header text is filler: the tests read this grid by column number, up to column 22.
        FakeBankEditor::lay_out(editor->tgrid1, QStringList(22, "h"), 0);
        m.channel_limit = 100;
        run.b.import_system_name = "Metro";
    }
    // Handed to create_data500() on each build. prepare() does not reset it, so a loop over cases
    // sets it for every case.
    bool rebanded = false;
    void build() {
        ImportContext ctx = context();
        create_data500(ctx, rebanded);
    }
    QString ts(const char* header) {
        for (int c = 1; c < editor->tsgrid.Cols(); ++c)
            if (editor->tsgrid.TextMatrix(0, c) == header)
                return editor->tsgrid.TextMatrix(editor->tsgrid.Rows() - 1, c);
        return "<none>";
    }
    // System 1 is the first one built after a restart. The indexes must not be negative, since the
    // casts would turn them into huge ones.
    QString cell(int system, int row, int field) const {
        return rr.tables.model_table[size_t(system)][size_t(row)][size_t(field)];
    }
};

TEST_F(System500Test, SystemRowAndTTables) {
    struct Case {
        const char* type;
        const char* flavor;
        const char* band;
        bool rebanded;
        const char* type_text;
        const char* t_tables;
        // Check2 is set before each build; the LTR and EDACS cases expect it cleared, the Motorola
        // and Project 25 ones expect it kept.
        bool check2_after;
    };
    // The odd capitals of "narrowBAND" pin that the flavor still gives "EDACS NARROW".
    const Case cases[] = {
        {"Motorola", "Type II", "", false, "MOT 800/900", "Default", true},
        {"Motorola", "Type II", "", true, "MOT 800/900", "Custom", true},
        {"LTR", "", "", false, "LTR", "Default", false},
        {"EDACS", "narrowBAND", "", false, "EDACS NARROW", "Default", false},
        {"EDACS", "Wide", "", false, "EDACS STANDARD", "Default", false},
        {"Project 25", "", "", false, "P25 AUTO", "Default", true},
        {"Motorola", "Type I", "VHF", false, "MOT VHF/UHF", "Custom", true},
    };
    for (const Case& c : cases) {
        // Starting over for each case is what lets every one expect system number 1.
        restart();
        prepare();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        s.Label20 = c.band;
        // The band plan is filled in for all cases, so the empty row 1 of those without a band
        // shows that the build ignored it.
        s.Label21 = {"150.0", "", ""};
        s.Label22 = {"380", "", ""};
        s.Label23 = {"12.5", "", ""};
        s.Check2 = true;
        rebanded = c.rebanded;
        build();
        EXPECT_EQ(tables.trunk_system_number, 1);
        EXPECT_EQ(ts("System Type"), c.type_text) << c.type;
        EXPECT_EQ(ts("T-Tables"), c.t_tables) << c.type;
        EXPECT_EQ(ts("Alpha Tag"), "Metro");
        EXPECT_EQ(ts("index"), "1");
        EXPECT_EQ(ts("Other"), "");
        EXPECT_EQ(s.Check2, c.check2_after) << c.type;
        // Joining the fields lets one comparison cover all three; "//" means that each is empty.
        const QString t6 = cell(1, 6, 1) + "/" + cell(1, 6, 2) + "/" + cell(1, 6, 4);
        EXPECT_EQ(t6, c.rebanded ? "961/1022/843.400" : "//") << c.type;
        const QString row1 = cell(1, 1, 1) + "/" + cell(1, 1, 2) + "/" + cell(1, 1, 3) + "/" +
                             cell(1, 1, 4) + "/" + cell(1, 1, 5);
        // A rebanded system without a band enters neither branch, so its row 1 is not checked.
        if (*c.band) {
            // Fields 1 and 3 both take the 380 of Label22, field 4 the 150.0 of Label21 and field
            // 5 the 12.5 of Label23. With no second entry the range runs up to 759.
            EXPECT_EQ(row1, "380/759/380/150.0/12.5");
            EXPECT_EQ(cell(1, 2, 1), "");
        } else if (!c.rebanded) {
            EXPECT_EQ(row1, "////");
        }
    }
}

// The first row's upper channel is one below the second row's start: 400 gives 399 and 758 gives
// 757. A second start of 380 or 759 gives 759 instead.
TEST_F(System500Test, BandPlanUpperChannels) {
    struct Case {
        const char* second;
        const char* upper;
    };
    for (const Case c :
         {Case{"400", "399"}, Case{"380", "759"}, Case{"759", "759"}, Case{"758", "757"}}) {
        restart();
        prepare();
        s.Label20 = "UHF";
        s.Label21 = {"450", "460", ""};
        s.Label22 = {"0", c.second, ""};
        s.Label23 = {"12.5", "25", ""};
        build();
        EXPECT_EQ(cell(1, 1, 2), c.upper) << c.second;
        // The third entry is blank, so the second row runs to 759 and no third row is written.
        EXPECT_EQ(cell(1, 2, 2), "759");
        EXPECT_EQ(cell(1, 3, 1), "");
    }
}

TEST_F(System500Test, TalkgroupRows) {
    s.Label2[0] = "EDACS";
    s.Check5 = false;
    s.Check3 = true;
    s.option2 = 1;
    s.check8[4] = true;
    // Only "Fire" is a checked category: its talkgroup gets "-2" in column 3, while the "Police"
    // one is still listed but with an empty cell.
    run.b.checked_tg_categories[2] = "Fire";
    editor->texts[{EditorMember::qtext, 11}] = "";
    editor->values[{EditorMember::Check2, 1}] = 0;
    // Both entries are in the fake editor before w is emptied and bound again; the build is
    // expected to fill them.
    w = EditorMembers{};
    editor->bind(w);
    tg("2047", "A description of 24 chr", "", "Fire");
    tg("0", "Short one", "", "Police", QString(), "D", QString(), true, "33");
    m.channel_limit = 3;  // header and two rows
    tg("5", "third", "", "Fire");
    build();
    const FlexGrid& g = editor->tgrid1;
    // The limit of 3 counts the header, so the third talkgroup is dropped. The assertion stops the
    // test before rows that do not exist are read.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), decimal_to_afs(2047));
    // The 23 characters are too many, so the blanks go first, leaving 19, and the rest is cut at
    // 16. "Short one" fits and keeps its blank.
    EXPECT_EQ(g.TextMatrix(1, 2), "Adescriptionof24");
    EXPECT_EQ(g.TextMatrix(1, 3), "-2");
    // A talkgroup of 0 takes its number from the last argument, 33.
    EXPECT_EQ(g.TextMatrix(2, 1), decimal_to_afs(33));
    EXPECT_EQ(g.TextMatrix(2, 2), "Short one");
    EXPECT_EQ(g.TextMatrix(2, 3), "");
    EXPECT_EQ(g.TextMatrix(1, 4), "Metro");
    EXPECT_EQ(g.TextMatrix(1, 5), "Group");
    EXPECT_EQ(g.TextMatrix(1, 22), "1");
    EXPECT_EQ((editor->texts[{EditorMember::qtext, 11}]), "Fire");
    EXPECT_EQ((editor->values[{EditorMember::Check2, 1}]), 1);
    EXPECT_TRUE(editor->calls.contains("Command11_Click 4"));
    EXPECT_TRUE(editor->calls.contains("maak_tscombo"));
    // The single-scanlist choice and the chosen lists.
    restart();
    prepare();
    s.option2 = 2;
    s.Combo7 = 4;
    tg("100", "x", "", "A");
    build();
    // Entry 4 of Combo7 is written as its one-based number with a minus sign, -5.
    EXPECT_EQ(editor->tgrid1.TextMatrix(1, 3), "-5");
    // No trunk-system grid: no system, one message.
    restart();
    w = EditorMembers{};
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"Failed to create new trunk system"});
    // The refusal comes without using up a system number.
    EXPECT_EQ(tables.trunk_system_number, 0);
}
