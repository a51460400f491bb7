// The conventional groups of an import and the 330 family's conventional system: tree, tables
// and the import file.

#include <QDir>

#include "listfiles_ui/program_session.h"
#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

// The tests fill ListView3 through cv, run the group counter with or without the system builder,
// and compare the group table, the tree, the legacy tables and the written file. A case that needs
// a fresh start calls again(), not restart() alone, because the builder's output needs the temp
// folder.
class Conv330Test : public OtherModelsTest {
  protected:
    void SetUp() override {
        OtherModelsTest::SetUp();
        QDir().mkpath(m.work_folder_copy + "/temp");
    }
    void again() {
        restart();
        QDir().mkpath(m.work_folder_copy + "/temp");
    }
    // A frequency of ListView3 in a group ("SubCategory/Category:").
    int cv(const QString& mhz, const QString& desc, const QString& group,
           const QString& tone = QString(), const QString& alpha = QString(), bool checked = true) {
        // The argument order differs from conv, which takes the alpha tag before the tone. The
        // group has no place in conv's arguments here, so it is set afterwards in the row that
        // conv returned.
        const int r = conv(mhz, desc, alpha, QString(), tone, {}, {}, {}, {}, checked);
        s.ListView3.set(r, lv3::kSubcatCat, group);
        return r;
    }
    // Runs the counter alone, so the group table can be checked before the system builder has
    // worked with it.
    void count_groups() {
        ImportContext ctx = context();
        build_groupienumbers250(ctx);
    }
    // The counter runs before the builder on the same context. Keep this order: the group table
    // has to describe the present list when the builder starts.
    void build() {
        ImportContext ctx = context();
        build_groupienumbers250(ctx);
        maak_detemp330(ctx);
    }
    QString file() const { return m.work_folder_copy + "/temp/temp0.txt"; }
    // An unreadable file gives one marker line. Tests that index into the result assert the size
    // first, since that single line would otherwise be read out of range.
    QStringList lines() const { return read_text_lines(file()).value_or(QStringList{"<none>"}); }
    // The values of a line after its kind word.
    static QStringList values(const QString& line) {
        const int comma = int(line.indexOf(u','));
        // Skips the comma and the opening quote, drops the closing quote and splits at the
        // quote-comma-quote between values. CHN,"a","b" becomes a","b and then the two values a
        // and b. The line must hold at least one quoted value.
        return line.mid(comma + 2).chopped(1).split(QStringLiteral("\",\""));
    }
    // Column 1 holds the key and column 0 the count. A cleared row therefore reads " 0", and a key
    // without a count ends in a blank.
    QString group(int row) const {
        const TextTable<2>& g = tables.import_group_table;
        return g.at({row, 1}) + u' ' + g.at({row, 0});
    }
    // The list of the golden files: two groups of three and two checked frequencies.
    void golden_list() {
        s.Text1 = "County Of Somewhere Long";
        s.Check3 = true;
        s.Check5 = true;
        cv("155.1234", "North Police Dispatch", "Law Enforcement#/#Some County", "123.0 PL");
        cv("154.0000", "Fire Tactical", "Fire#/#Some County", "023 DPL", "FD Tac");
        cv("460.5000", "Sheriff", "Law Enforcement#/#Some County", "293 NAC", "SO");
        cv("151.0000", "Unchecked", "Law Enforcement#/#Some County", "", "", false);
        cv("153.5000", "Roads", "Law Enforcement#/#Some County", "CSQ");
        cv("152.0000", "Parks \"Ops\"", "Fire#/#Some County");
    }
};

// Groups take rows from 1 in the order in which their first checked frequency appears, and the key
// comparison is exact. Only rows 1 to 20 are counted.
TEST_F(Conv330Test, GroupCounter) {
    struct Case {
        const char* name;
        QStringList groups;  // one checked frequency each, "-" prefix: unchecked
        QStringList rows;    // rows 1 on, "key count"
    };
    const Case cases[] = {
        {"list order", {"A", "B", "A", "C", "A"}, {"A 3", "B 1", "C 1", " 0"}},
        {"none checked", {"-A", "-B"}, {" 0", " 0"}},
        {"unchecked pass over", {"A", "-B", "-A", "B"}, {"A 1", "B 1", " 0"}},
        {"case matters", {"Fire", "FIRE", "Fire"}, {"Fire 2", "FIRE 1", " 0"}},
    };
    for (const Case& c : cases) {
        again();
        TextTable<2>& t = tables.import_group_table;
        // Row 5 lies beyond the groups of these cases, so it reads " 0" afterwards only if the
        // counter clears old rows before it fills new ones.
        t.set({5, 1}, "old");  // an earlier import's group
        t.set({5, 0}, "9");
        for (const QString& g : c.groups)
            cv("155.0", "x", g.startsWith(u'-') ? g.mid(1) : g, {}, {}, !g.startsWith(u'-'));
        count_groups();
        QStringList rows;
        for (int r = 1; r <= c.rows.size(); ++r) rows << group(r);
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(group(5), " 0") << c.name;
        EXPECT_EQ(group(20), " 0") << c.name;
    }
    // A 21st group stands in row 21 uncounted, each of its frequencies in a row of its own;
    // keys past row 99 are refused, and the groups are counted all the same.
    again();
    // The 7 must survive: it shows that the counter neither clears nor raises the count in row 21.
    tables.import_group_table.set({21, 0}, "7");
    for (int g = 1; g <= 21; ++g) cv("155.0", "x", QStringLiteral("G%1").arg(g));
    // The second G21 does not find the first one and goes to row 22, while the G1 after it is
    // still found and counted to 2.
    cv("156.0", "x", "G21");
    cv("157.0", "x", "G1");
    count_groups();
    EXPECT_EQ(group(1), "G1 2");
    EXPECT_EQ(group(20), "G20 1");
    EXPECT_EQ(group(21), "G21 7");
    EXPECT_EQ(group(22), "G21 ");
    again();
    // Rows 21 to 99 take G21 to G99 without a count, and the key of G100 is the single one
    // refused. G20 keeps its count of 1.
    for (int g = 1; g <= 100; ++g) cv("155.0", "x", QStringLiteral("G%1").arg(g));
    count_groups();
    EXPECT_EQ(group(99), "G99 ");
    EXPECT_EQ(tables.import_group_table.refused(), 1);
    EXPECT_EQ(group(20), "G20 1");
}

TEST_F(Conv330Test, GoldenFilesTreeAndTables) {
    for (const int variant : {1996, 1230}) {
        again();
        golden_list();
        m.product_variant = variant;
        // The index and the text differ on purpose. Variant 1230 takes its quick key from the
        // text, "2", and variant 1996 from the index, 3, so using the wrong source shows.
        s.Combo8_index = 3;
        s.Combo8 = "2";
        build();
        EXPECT_EQ(read_bytes(file()),
                  fixture_bytes(QStringLiteral("other_models/temp0_conv%1.txt").arg(variant)));
        EXPECT_EQ(s.Text1, "County Of Somewh");
        const NodeTree& tree = editor->TreeView1;
        const TreeNode* system = tree.find("SYSTEM0");
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->text, "County Of Somewh");
        EXPECT_EQ(system->image, 1);
        // The blank before the number is part of the node key, and a lookup without it finds
        // nothing.
        const TreeNode* law = tree.find("group-0- 1");
        ASSERT_NE(law, nullptr);
        // The blanks go first and the cut to 16 characters follows: "LawEnforcement" has 14, which
        // leaves room for "#/" only.
        EXPECT_EQ(law->text, "LawEnforcement#/");
        EXPECT_EQ(law->parent, system);
        EXPECT_EQ(law->image, 7);
        EXPECT_EQ(tree.find("group-0- 2")->text, "Fire#/#SomeCount");
        EXPECT_EQ(tree.find("group-0- 3"), nullptr);
        const OtherModelTables& t = tables;
        // The indexes are field, group and system. Field 3 is the running number of the group and
        // not its count of frequencies, although both are 2 here; the eleven groups in
        // HeadersGroupsAndVariants tell them apart.
        const QStringList group2 = {
            t.legacy_group_table.at({1, 2, 0}), t.legacy_group_table.at({2, 2, 0}),
            t.legacy_group_table.at({3, 2, 0}), t.legacy_group_table.at({4, 2, 0}),
            t.legacy_group_table.at({5, 2, 0})};
        EXPECT_EQ(group2, (QStringList{"Fire#/#SomeCount", "10", "2", "0", "1"}));
        EXPECT_EQ(t.legacy_group_table.at({2, 3, 0}), "0");
        const SystemRow& st = store().system_table.row(0);
        const QString key = variant == 1230 ? "2" : "3";
        EXPECT_EQ((QStringList{st.name, st.quick_key}), (QStringList{"County Of Somewh", key}))
            << variant;
        EXPECT_EQ(st.type_code, 0) << variant;
        EXPECT_TRUE(prompts.messages().isEmpty());
    }
}

// The file always starts with two header lines, even for an empty import, so channel lines begin
// at index 2 in these tests.
TEST_F(Conv330Test, HeadersGroupsAndVariants) {
    // Nothing checked: twenty 5 and twenty 0, no group.
    cv("155.0", "x", "A", {}, {}, false);
    build();
    EXPECT_EQ(lines(), (QStringList{"C," + QStringList(20, "\"5\"").join(u','),
                                    "C," + QStringList(20, "\"0\"").join(u',')}));
    EXPECT_EQ(editor->TreeView1.find("group-0- 1"), nullptr);
    // Eleven groups: the eleventh runs as 1 again; a 21st group gets no line.
    again();
    // The frequencies run from 151.5 for G1 to 171.5 for G21, so the last one identifies the group
    // that must be missing. Two headers and twenty channels make the 22 lines.
    for (int g = 1; g <= 21; ++g)
        cv(QStringLiteral("%1.5").arg(150 + g), "x", QStringLiteral("G%1").arg(g));
    build();
    const OtherModelTables& t = tables;
    EXPECT_EQ(t.legacy_group_table.at({3, 10, 0}), "10");
    EXPECT_EQ(t.legacy_group_table.at({3, 11, 0}), "1");
    EXPECT_EQ(lines().size(), 22);
    EXPECT_FALSE(lines().join("\n").contains("171.5"));
    // A variant without a layout says so once; its lines hold one value.
    again();
    golden_list();
    // The missing layout does not stop the build: the five checked frequencies still get their
    // lines after the two headers, with frequency, tag and description run together in one value.
    m.product_variant = 2;
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"not defined"});
    ASSERT_EQ(lines().size(), 7);
    EXPECT_EQ(lines()[2], "CHN,\"155.1234NPDDisp./NPDDisp.\"");
    EXPECT_EQ(lines()[6], "CHN,\"152.0000Parks Ops/Parks Ops\"");
    // A work folder without room for the file: one message, tree and tables written.
    again();
    golden_list();
    m.product_variant = 1396;
    QDir(m.work_folder_copy + "/temp").removeRecursively();
    // A plain file under the folder's name makes opening temp0.txt inside it fail. The tree and
    // the group table must be filled regardless.
    write_bytes(m.work_folder_copy + "/temp", "not a folder");
    build();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("Could not write the import file "));
    EXPECT_NE(editor->TreeView1.find("group-0- 2"), nullptr);
    EXPECT_EQ(tables.legacy_group_table.at({1, 1, 0}), "LawEnforcement#/");
}

// Tag, tone code and mode are read from the channel line by position: values 1, 3 and 12 in the
// layout of variant 1996. The last value joins tag and description with a slash.
TEST_F(Conv330Test, TagsAndTones) {
    struct Case {
        const char* desc;
        const char* alpha;
        const char* tone;
        bool check3, check5, check7;
        const char* tag;
        const char* description;
        const char* code;
        const char* mode;
    };
    const QString d70 = QString(70, u'x');
    // Names over 16 characters are abbreviated, and Check3 also removes their blanks: "N PD Disp."
    // becomes "NPDDisp.". The short tag and the upper case change the tag alone, so "wt" gives
    // "WT/West Tactical". A comma turns into a semicolon in the tag but stays in the description.
    // A NAC tone sets the mode to Digital and leaves the code empty.
    const Case cases[] = {
        {"North Police Dispatch", "", "123.0 PL", true, true, false, "NPDDisp.", "NPDDisp.",
         "123.0", "Analog"},
        {"North Police Dispatch", "", "023 DPL", false, true, false, "N PD Disp.", "N PD Disp.",
         "023", "Analog"},
        // Sixteen characters stay whole; seventeen are shortened.
        {"North Fire Chan.", "", "293 NAC", true, true, false, "North Fire Chan.",
         "North Fire Chan.", "", "Digital"},
        {"North Fire Chan. ", "", "F7E NAC", true, true, false, "NFDCh.", "NFDCh.", "", "Digital"},
        {"East Channel Operations", "", "CSQ", false, true, false, "E Ch. Ops.", "E Ch. Ops.", "",
         ""},
        {"West Tactical", "wt", "", false, true, true, "WT", "West Tactical", "", ""},
        {"West Tactical", "wt", "5 CC", false, false, false, "West Tactical", "West Tactical", "5",
         ""},
        {"South, \"Fire\"", "", "2 RAN", false, true, false, "South; Fire", "South, Fire", "2", ""},
        {"Radio", "", "136.5PL", false, true, false, "Radio", "Radio", "136.5", ""},
        {"Radio", "", "999.9 PL", false, true, false, "Radio", "Radio", "999.9", "Analog"},
        {"Radio", "", "0 PL", false, true, false, "Radio", "Radio", "", ""},
        {"Radio", "", "0 DPL", false, true, false, "Radio", "Radio", "", "Analog"},
    };
    for (const Case& c : cases) {
        again();
        m.product_variant = 1996;
        s.Check3 = c.check3;
        s.Check5 = c.check5;
        s.Check7 = c.check7;
        cv("155.0", c.desc, "A", c.tone, c.alpha);
        build();
        ASSERT_EQ(lines().size(), 3) << c.desc;
        const QString line = lines()[2];
        // A comma of a description stays in the last value, so it is read from the end.
        const QStringList v = values(line.left(int(line.lastIndexOf(",\""))) + ",\"\"");
        ASSERT_EQ(v.size(), 14) << c.desc;
        EXPECT_EQ(v[1], c.tag) << c.desc;
        EXPECT_EQ(v[3], c.code) << c.tone;
        EXPECT_EQ(v[12], c.mode) << c.tone;
        EXPECT_TRUE(line.endsWith(QStringLiteral(",\"%1/%2\"").arg(c.tag, c.description)))
            << line.toStdString();
    }
    // A seventy-character description is cut for the tag and kept whole after it.
    again();
    // In this variant's layout the joined value stands at index 11 instead of 13. value() returns
    // an empty text for an index out of range, so a shorter line fails the comparison without a
    // crash.
    m.product_variant = 1396;
    cv("155.0", d70, "A");
    build();
    EXPECT_EQ(values(lines()[2]).value(1), QString(16, u'x'));
    EXPECT_EQ(values(lines()[2]).value(11), QString(16, u'x') + u'/' + d70);
}

// Runs the import command with the default builders, so the choice of builder by model code is
// tested too. The three codes must give the same file as the direct call, and the list must be
// marked as changed.
TEST_F(Conv330Test, ThroughTheImportCommand) {
    for (const int model : {230, 330, 996}) {
        again();
        golden_list();
        m.model_code = model;
        m.product_variant = 1996;
        s.view_type = 1;
        run_other(default_builders());
        EXPECT_EQ(read_bytes(file()), fixture_bytes("other_models/temp0_conv1996.txt")) << model;
        EXPECT_EQ(list_settings().unsaved_changes, 1) << model;
    }
}
