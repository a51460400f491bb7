// The 330 family's trunked system: tree, tables and the import file.

#include <QDir>

#include "listfiles_ui/program_session.h"
#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

// Each test builds a trunked system for the 330 family and looks at up to four results: the tree
// of the fake editor, the legacy tables, the store's system table and the text file in the work
// folder.
class System330Test : public OtherModelsTest {
  protected:
    void SetUp() override {
        OtherModelsTest::SetUp();
        prepare();
    }
    // restart() replaces the selection and the model, so a case that needs these talkgroups calls
    // this again after it.
    void prepare() {
        QDir().mkpath(m.work_folder_copy + "/temp");
        s.option1 = 0;
        s.Check5 = true;
        s.Label2[0] = "Motorola";
        s.Label2[1] = "Type II";
        tg("100", "Fire &amp; Dispatch", "FD", "B");
        tg("200", "Police", "", "A");
        tg("1234", "Ops \"North\"", "", "B");
    }
    // The builder takes the system number by reference. Here it gets the by-value copy, so a
    // change it makes to the number does not reach the test.
    void build(int sys = 0) {
        ImportContext ctx = context();
        create_data330(ctx, sys);
    }
    QString file(int sys = 0) const {
        return m.work_folder_copy + QStringLiteral("/temp/temp%1.txt").arg(sys);
    }
};

// Groups are numbered in the order their categories first appear: B, A, B gives B number 1 and A
// number 2, and the third talkgroup opens no group of its own.
TEST_F(System330Test, GoldenFileAndGroups) {
    m.product_variant = 1996;
    build();
    // The comparison is by bytes, so line ends and quoting count as much as the values.
    EXPECT_EQ(read_bytes(file()), fixture_bytes("other_models/temp0_1996.txt"));
    const NodeTree& tree = editor->TreeView1;
    ASSERT_NE(tree.find("SYSTEM0"), nullptr);
    EXPECT_EQ(tree.find("group-0- 1")->text, "B");
    EXPECT_EQ(tree.find("group-0- 2")->text, "A");
    EXPECT_EQ(tree.find("group-0- 3"), nullptr);
    const OtherModelTables& t = tables;
    EXPECT_EQ(t.legacy_group_table.at({1, 2, 0}), "A");
    // The indexes run field, group, system. Field 5 is "1" for group 2, which exists, and "0" for
    // group 3, which does not.
    EXPECT_EQ(t.legacy_group_table.at({5, 2, 0}), "1");
    EXPECT_EQ(t.legacy_group_table.at({5, 3, 0}), "0");
    EXPECT_EQ(store().system_table.row(0).type_code, 3);
    EXPECT_EQ(t.legacy_system_table.at({6, 0}), "1");
}

TEST_F(System330Test, TalkgroupLinesByVariant) {
    struct Case {
        int variant;
        int values;  // after the kind word
    };
    for (const Case c : {Case{1230, 5}, Case{1246, 5}, Case{1396, 7}, Case{1996, 9}, Case{2, 0}}) {
        // SetUp has already added the three talkgroups. Without a restart, prepare would add them
        // a second time and the file would no longer have five lines.
        restart();
        prepare();
        m.product_variant = c.variant;
        build(4);
        const QStringList lines = read_text_lines(file(4)).value_or(QStringList{});
        // Two lines come before the talkgroups, so three talkgroups make five lines and lines[2]
        // is the first of them.
        ASSERT_EQ(lines.size(), 5) << c.variant;
        EXPECT_EQ(lines[2].split(u',').size() - 1, c.values) << c.variant;
        if (c.values == 0) {
            EXPECT_EQ(lines[2], "CHN");
        }
    }
}

TEST_F(System330Test, TypeCodesAndLimits) {
    struct Case {
        const char* type;
        const char* flavor;
        const char* band;
        int code;
        int images;
    };
    const Case cases[] = {
        {"Motorola", "Type I", "", 1, 12}, {"LTR", "", "", 11, 10},
        {"EDACS", "", "", 9, 14},          {"Motorola", "Type I", "VHF", 6, 12},
        {"Motorola", "", "UHF", 7, 12},    {"Project 25", "", "UHF", 13, 20},
    };
    for (const Case& c : cases) {
        restart();
        QDir().mkpath(m.work_folder_copy + "/temp");
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        s.Label20 = c.band;
        s.Label24 = {"0", "1", "2", "", "", "", "", "12"};
        s.Label21 = {"136", "150", "160"};
        build(2);
        EXPECT_EQ(store().system_table.row(2).type_code, c.code) << c.type;
        EXPECT_EQ(editor->TreeView1.find("SYSTEM2")->image, c.images) << c.type;
        const OtherModelTables& t = tables;
        EXPECT_EQ(t.legacy_system_table.at({8, 2}), QString(*c.flavor == 'T' ? "01212" : ""));
        // With a band set, field 12 takes the second of the three Label21 values; without one it
        // stays empty.
        EXPECT_EQ(t.legacy_system_table.at({12, 2}), QString(*c.band ? "150" : ""));
    }
    // 21 categories: the 21st is not counted; 501 talkgroups: the message twice.
    restart();
    QDir().mkpath(m.work_folder_copy + "/temp");
    for (int i = 0; i < 501; ++i)
        tg(QString::number(i + 1), "x", "", QStringLiteral("C%1").arg(i % 21));
    build();
    EXPECT_EQ(prompts.messages(), (QStringList{"TG Limit reached", "TG Limit reached"}));
    const QStringList lines = read_text_lines(file()).value_or(QStringList{});
    // The two leading lines and 500 talkgroup lines; talkgroup 501 is left out.
    EXPECT_EQ(lines.size(), 502);
    const QStringList counts = lines[1].split(u',');
    EXPECT_EQ(counts[1], "\"24\"");  // C0: talkgroups 1, 22, ... up to 500
    // The leading word and 20 counts, with none for category C20.
    EXPECT_EQ(counts.size(), 21);
    // The quick key, with ten keys "0" stored as 10.
    restart();
    QDir().mkpath(m.work_folder_copy + "/temp");
    m.product_variant = 1230;
    s.Combo8_index = 1;
    s.Combo8 = "0";
    build();
    EXPECT_EQ(store().system_table.row(0).quick_key, "10");
}

TEST_F(System330Test, Sites996) {
    // Without site data the site has no number: nothing is written.
    s.Label2[0] = "EDACS";
    site("North Hill Site Number One");
    site("South");
    freq(0, "851.0125", "7");
    freq(0, "935.0125", "8");
    freq(1, "852.0125", "9");  // another site's
    // This puts SYSTEM0 into the tree, which the site branch needs as its parent further down.
    build();
    int sys = 0;
    ImportContext ctx = context();
    // An arbitrary mark: if it is still 42 afterwards, the builder returned before it touched the
    // frequency counter.
    tables.site_freq_count = 42;
    create_site330(ctx, sys, 1, "North Hill Site Number One");
    EXPECT_EQ(editor->TreeView1.find("sitetree0-"), nullptr);
    EXPECT_EQ(tables.site_freq_count, 42);
    // A source that places it as site 2 of system 0, the branch still to be added.
    QStringList handed;
    SiteDataSource& data = tables.site_data;
    data.return_empty1 = [] { return std::vector<QString>{""}; };
    data.return_empty2 = [] { return std::vector<QString>{"2"}; };
    data.return_empty3 = [] { return std::vector<QString>{"0"}; };
    data.return_empty4 = [&](int system, int site_number, int n, const QString& f) {
        handed << QStringLiteral("%1/%2/%3/%4").arg(system).arg(site_number).arg(n).arg(f);
    };
    // Replaces the code stored by the EDACS build with that of a Motorola Type II system. Label2
    // still says EDACS, so the frequency texts below keep the EDACS form.
    store().system_table.edit(0)->type_code = 3;
    s.Check2 = true;
    s.Combo7 = 3;
    s.Label21 = {"851.0125", "", ""};
    s.Label23 = {"25", "", ""};
    s.Label22 = {"0", "", ""};
    create_site330(ctx, sys, 1, "North Hill Site Number One");
    const TreeNode* branch = editor->TreeView1.find("sitetree0-");
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->parent->key, "SYSTEM0");
    EXPECT_EQ(editor->TreeView1.find("sites-0-  2")->text, "North Hill Site Number One");
    // 851.0125 becomes 08510125, followed by the channel number 7 as 007 and three zeros. The
    // third value counts the frequencies of this site, so the one belonging to South takes no
    // number.
    EXPECT_EQ(handed, (QStringList{"0/2/1/08510125007000", "0/2/2/09350125008000"}));
    const OtherModelTables& t = tables;
    // The table keeps 16 characters, here with the trailing space, while the tree node above shows
    // the whole name.
    EXPECT_EQ(t.legacy_site_table.at({1, 2, 0}), "North Hill Site ");
    EXPECT_EQ(t.legacy_site_table.at({10, 2, 0}), "5");  // above 935 MHz
    EXPECT_EQ(t.legacy_site_table.at({7, 2, 0}), "1");
    EXPECT_EQ(t.legacy_site_table.at({2, 2, 0}), "3");
    EXPECT_EQ(t.legacy_bandplan_line_table.at({1, 2, 0}), "MBP,851.0125,25,0,,,,,,");
    // No label holds 868.9875; the builder supplies it.
    EXPECT_EQ(t.legacy_bandplan_table.at({6, 2, 0}), "868.9875");
    // A Motorola system's frequency gets five zeros.
    s.Label2[0] = "Motorola";
    handed.clear();
    create_site330(ctx, sys, 2, "South");
    // Channel number 9 is not in the text, and the frequency count starts again at 1 for the new
    // site.
    EXPECT_EQ(handed, QStringList{"0/2/1/0852012500000"});
}
