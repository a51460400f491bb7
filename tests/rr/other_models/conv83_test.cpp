// Model code 83's conventional frequencies into the chosen bank's channels.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

class Conv83Test : public OtherModelsTest {
  protected:
    void SetUp() override {
        OtherModelsTest::SetUp();
        again();
    }
    void again() {
        restart();
        s.Combo7 = 1;
        tables.legacy_channels.emplace(20, 3);
    }
    void build() {
        ImportContext ctx = context();
        maak_detemp83(ctx);
    }
    QString channel(int field, int ch, int bank = 1) const {
        return tables.legacy_channels->table.at({field, ch, bank});
    }
};

TEST_F(Conv83Test, Names) {
    struct Case {
        const char* desc;
        bool check6, check3;
        const char* name;
    };
    const Case cases[] = {
        {"Sixteen, exactly", true, true, "Sixteen; exactly"},
        {"Sixteen, exactly", false, true, "Sixteen; exactly"},
        {"Twenty chars a b c d", true, true, "Twentycharsabcd"},
        {"Twenty chars a b c d", false, false, "Twenty chars a b"},
        {"Ten  chars", false, true, "Ten  chars"},
        {"Seventeen chars a", true, true, "Seventeencharsa"},
        {"Seventy characters of description with blanks in it and more of it, yes", false, false,
         "Seventy characte"},
    };
    for (const Case& c : cases) {
        again();
        s.Check6 = c.check6;
        s.Check3 = c.check3;
        conv("155.1250", c.desc, "", "");
        build();
        EXPECT_EQ(channel(2, 1), c.name) << c.desc;
        EXPECT_EQ(channel(1, 1), "155.1250") << c.desc;
    }
}

TEST_F(Conv83Test, BankFilling) {
    // Twenty-five checked: the first twenty in list order; the unchecked one is passed over.
    s.Text1 = "A bank name of more than sixteen";
    for (int i = 1; i <= 26; ++i)
        conv(QStringLiteral("%1.0").arg(150 + i), QStringLiteral("ch %1").arg(i), "", "", {}, {},
             {}, {}, {}, i != 2);
    build();
    EXPECT_EQ(channel(1, 1), "151.0");
    EXPECT_EQ(channel(1, 2), "153.0");
    EXPECT_EQ(channel(2, 20), "ch 21");
    EXPECT_EQ(tables.refused_cells(), 0);
    EXPECT_EQ(s.Text1, "A bank name of m");
    EXPECT_EQ(s.Combo7, -1);
    EXPECT_EQ((editor->values[{EditorMember::Timer1, 0}]), 1);
    // A second import into the same bank starts at channel 1 again and leaves the rest.
    s.ListView3.clear();
    s.Combo7 = 1;
    conv("160.0", "new", "", "");
    build();
    EXPECT_EQ(channel(1, 1), "160.0");
    EXPECT_EQ(channel(2, 1), "new");
    EXPECT_EQ(channel(1, 2), "153.0");
    // Without a bank, or without channel tables (as in this program), nothing is written.
    s.Combo7 = -1;
    build();
    EXPECT_EQ(tables.refused_cells(), 2);
    tables.legacy_channels.reset();
    s.Combo7 = 1;
    build();
    EXPECT_EQ(tables.absent_channel_writes, 2);
    EXPECT_EQ(s.Combo7, -1);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Conv83Test, ThroughTheImportCommand) {
    m.model_code = 83;
    s.view_type = 2;
    conv("155.1250", "Agency", "", "");
    run_other(default_builders());
    EXPECT_EQ(channel(2, 1), "Agency");
    EXPECT_EQ(s.Combo7, -1);
    // The next import finds no bank chosen and asks for one.
    run_other(default_builders());
    EXPECT_EQ(prompts.messages(), QStringList{"Please first select a bank for import"});
}
