// The trunked system of a 96-family bank: controls, band plan, rebanding and talkgroups.

#include "core/afs_text.h"
#include "other_models_fixture.h"
#include "rr/client/rr_tables.h"
#include "rr/other_models/builders.h"

// Checks create_data96, which turns a trunked system into the editor controls, the band plan table
// and the talkgroup grid of one bank. prepare() sets up the controls that the builder writes and
// binds them, plan() supplies a band plan, and build() runs the builder on a fresh context.
// Results are read back from the shared model table through cell(), from the editor's slots and
// from the recorded prompts. After a restart() prepare() has to run again before build().
class BankSystem96Test : public OtherModelsTest {
  protected:
    void SetUp() override {
        OtherModelsTest::SetUp();
        prepare();
    }
    void prepare() {
        clear_models(rr.tables);
        m.model_code = 160;
        // Bank 1 is the target, so the combos and the talkgroup grid below are set up under key 1
        // and the tests read cell(1, ...).
        s.Combo7 = 1;
        s.option1 = 0;
        // The highest list index expected is 12, so the combos need at least 13 items to make it
        // selectable.
        for (const EditorMember combo : {EditorMember::cmb_type, EditorMember::cm_afs,
                                         EditorMember::cm_b0, EditorMember::cm_b7})
            editor->combos[{combo, 1}].items = QStringList(15, "x");
        for (int r = 10; r <= 13; ++r) {
            editor->combos[{EditorMember::cm_step, r}].items = QStringList(15, "x");
            editor->values[{EditorMember::opt_3600, r}] = 0;
            editor->values[{EditorMember::opt_splint, r}] = 0;
            editor->texts[{EditorMember::txt_fr, r}] = "";
        }
        // The grid has more rows than the 150 talkgroups that are imported, so row 151 can be read
        // and shown to be empty.
        FakeBankEditor::lay_out(editor->trunkgrid[1], {"id", "tag"}, 160);
        w = EditorMembers{};
        editor->bind(w);
    }
    // Writes the same plan to the service record and to the selection's labels, so both sources
    // agree, and sets the count from the list. Row i gets the base frequency 85i.0, for example
    // 851.0 for i = 1, which holds for up to ten rows.
    void plan(const QStringList& offsets) {
        RrTrsDetails& d = rr.records.rr_trs_details;
        d.bandplanCount = qint16(offsets.size());
        d.bandplan.clear();
        for (int i = 0; i < offsets.size(); ++i) {
            d.bandplan.push_back({QStringLiteral("85%1.0").arg(i), "12.5", offsets[i]});
            s.Label22[size_t(i)] = offsets[i];
            s.Label21[size_t(i)] = QStringLiteral("85%1.0").arg(i);
            s.Label23[size_t(i)] = "12.5";
        }
    }
    void build() {
        ImportContext ctx = context();
        create_data96(ctx);
    }
    // The indexes are bank, row and field. In a band plan row, field 1 is the low channel, field 2
    // the high channel and field 4 the base frequency.
    QString cell(int bank, int row, int field) const {
        return rr.tables.model_table[size_t(bank)][size_t(row)][size_t(field)];
    }
    int combo(const FakeBankEditor::Slot& slot) { return editor->combos[slot].ListIndex; }
};

TEST_F(BankSystem96Test, BandPlanRows) {
    struct Case {
        QStringList offsets;
        // The upper end of row 1. It is one below the next offset, so 400 gives 399 and 758 gives
        // 757. With no second row it is 759, and second offsets of 380 and 759 leave it at 759
        // too.
        QString hi1;
    };
    const Case cases[] = {{{"0"}, "759"},
                          {{"0", "400"}, "399"},
                          {{"0", "380"}, "759"},
                          {{"0", "759"}, "759"},
                          {{"0", "758"}, "757"}};
    for (const Case& c : cases) {
        restart();
        prepare();
        // A mark in a bank that is not the target shows whether the whole table is emptied or just
        // the selected bank.
        rr.tables.model_table[5][1][1] = "other bank";
        plan(c.offsets);
        build();
        EXPECT_EQ(cell(1, 1, 2), c.hi1) << c.offsets.join(u' ').toStdString();
        EXPECT_EQ(cell(1, 1, 4), "850.0");
        EXPECT_EQ(cell(1, 2, 1), c.offsets.size() > 1 ? c.offsets[1] : "");
        // The last row of a plan runs up to 759, whatever its own start is.
        EXPECT_EQ(cell(1, 2, 2), c.offsets.size() > 1 ? "759" : "");
        EXPECT_EQ(cell(5, 1, 1), "");  // every bank emptied first
        EXPECT_EQ((editor->texts[{EditorMember::txt_fr, 10}]), "850.0");
        EXPECT_EQ(combo({EditorMember::cm_step, 10}), 3);  // 12.5 kHz
        EXPECT_EQ((editor->values[{EditorMember::opt_3600, 12}]), 1);
        // This option follows the second plan row: it is set when there is one and keeps its
        // initial 0 otherwise.
        EXPECT_EQ((editor->values[{EditorMember::opt_3600, 13}]), c.offsets.size() > 1 ? 1 : 0);
    }
    // No band plan: the table is left alone, but a rebanded Motorola bank gets the six rows.
    restart();
    prepare();
    // The same mark as above, but here it has to survive, because no plan is given.
    rr.tables.model_table[5][1][1] = "other bank";
    s.Label2[0] = "Motorola";
    s.system_rebanded = true;
    build();
    EXPECT_EQ(cell(5, 1, 1), "other bank");
    const QString row6 = cell(1, 6, 1) + "/" + cell(1, 6, 2) + "/" + cell(1, 6, 3) + "/" +
                         cell(1, 6, 4) + "/" + cell(1, 6, 5);
    // The sixth row as low, high, offset, base and step.
    EXPECT_EQ(row6, "961/1022/0/843.4/25.0");
    EXPECT_EQ(cell(1, 1, 4), "851.025");
    EXPECT_EQ((editor->values[{EditorMember::opt_splint, 12}]), 1);
    // A bank past the table: the rows are refused and counted.
    restart();
    prepare();
    s.Label2[0] = "Motorola";
    s.system_rebanded = true;
    s.Combo7 = 30;
    build();
    // Six rows of five fields are refused, which makes 30. That the bank number is also 30 is a
    // coincidence.
    EXPECT_EQ(tables.refused_model_cells, 30);
}

TEST_F(BankSystem96Test, TypesFleetMapAndTalkgroups) {
    struct Case {
        const char* type;
        const char* flavor;
        int model;
        int cmb_type;
        int cm_b7;
        // What row 1 of the talkgroup grid shows for id 1234. LTR on model 300 pads it to six
        // digits, and LTR on model 96 is turned down, so the cell stays empty and the combos stay
        // at -1.
        const char* first_id;
        QString message;
    };
    const Case cases[] = {
        {"Motorola", "Type I", 160, 1, 12, "1234", ""},
        {"Motorola", "Type II", 160, 1, 0, "1234", ""},
        {"LTR", "", 300, 3, 0, "001234", ""},
        {"LTR", "", 96, -1, -1, "", "Scanner does not support this system type"},
        {"EDACS", "Narrowband", 160, 2, 0, "1234", ""},
        {"Project 25", "", 160, 1, 0, "1234", ""},
    };
    for (const Case& c : cases) {
        restart();
        prepare();
        m.model_code = c.model;
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        // The same value is given in every case, but it reaches cm_b7 only for Motorola Type I;
        // the other accepted systems get index 0.
        s.Label24[7] = "12";
        tg("1234", "Dispatch", "", "A");
        build();
        EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(combo({EditorMember::cmb_type, 1}), c.cmb_type) << c.type;
        EXPECT_EQ(combo({EditorMember::cm_b7, 1}), c.cm_b7) << c.type << c.flavor;
        EXPECT_EQ(editor->trunkgrid[1].TextMatrix(1, 1), c.first_id) << c.type;
    }
    // EDACS ids by "Convert Edacs To AFS"; 151 talkgroups give 150 rows and the message.
    for (const bool afs : {true, false}) {
        restart();
        prepare();
        s.Label2[0] = "EDACS";
        s.Check9 = afs;
        // The ids run from 100 to 250 and row r gets 99 + r, so row 150 holds 249 and id 250 is
        // the one left out.
        for (int i = 0; i < 151; ++i) tg(QString::number(100 + i), "x", "", "A");
        // The last argument leaves this talkgroup unchecked, so it must not take a row.
        tg("9", "unchecked", "", "A", QString(), "D", QString(), false);
        build();
        EXPECT_EQ(editor->trunkgrid[1].TextMatrix(1, 1), afs ? decimal_to_afs(100) : "100");
        EXPECT_EQ(combo({EditorMember::cm_afs, 1}), afs ? 1 : 0);
        EXPECT_EQ(editor->trunkgrid[1].TextMatrix(150, 1), afs ? decimal_to_afs(249) : "249");
        EXPECT_EQ(editor->trunkgrid[1].TextMatrix(151, 1), "");
        // The limit message appears once, and the first 150 rows are kept.
        EXPECT_EQ(prompts.messages(), QStringList{"TG Limit reached"});
    }
}
