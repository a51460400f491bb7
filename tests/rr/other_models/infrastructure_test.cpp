// The members, the bounded tables, the import file and the selection's columns.

#include <QDir>

#include "other_models_fixture.h"
#include "rr/other_models/legacy_import_file.h"

// Checks the parts the builders stand on: finding window members by name and kind, tables that
// refuse cells outside their shape, the quoted text file, and the column numbers of the data
// lists. The common rule is that a request which cannot be met changes nothing and reports it,
// through false, a null pointer, -1, a refusal count or a message. Most tests therefore pair a
// request that succeeds with near misses, such as an index one too high or a wrong argument count.
TEST_F(OtherModelsTest, MembersByName) {
    editor->combos[{EditorMember::cmb_type, 0}].items = {"a", "b"};
    EditorMembers fresh_w;
    editor->bind(fresh_w);
    EXPECT_EQ(fresh_w.grid(EditorMember::convgrid, 0), &editor->convgrid[0]);
    EXPECT_EQ(fresh_w.grid(EditorMember::convgrid, 3), nullptr);
    EXPECT_EQ(fresh_w.grid(EditorMember::grid1, 0), nullptr);
    EXPECT_EQ(fresh_w.tree(EditorMember::TreeView1), &editor->TreeView1);
    // A member is found only as the kind it was registered as.
    EXPECT_EQ(fresh_w.tree(EditorMember::convgrid), nullptr);
    // A combo box is registered as a list, not as a plain value, so this lookup finds nothing
    // although offers() below knows the member.
    EXPECT_EQ(fresh_w.value(EditorMember::cmb_type, 0), nullptr);
    EXPECT_TRUE(fresh_w.offers(EditorMember::cmb_type));
    EXPECT_TRUE(fresh_w.offers(EditorMember::Command11_Click));
    EXPECT_FALSE(fresh_w.offers(EditorMember::grid1));
    EXPECT_FALSE(fresh_w.offers(EditorMember::apply_bn_Click));
    // Statements on what the window lacks do nothing and say so.
    EXPECT_FALSE(fresh_w.set_list_index(EditorMember::cm_step, 12, 1));
    EXPECT_FALSE(fresh_w.set_value(EditorMember::opt_3600, 0, 1));
    EXPECT_FALSE(fresh_w.set_text(EditorMember::txt_fr, 0, "x"));
    EXPECT_FALSE(fresh_w.call(EditorMember::apply_bn_Click));
    // A list index past the items is refused; -1 and a real item are taken.
    EXPECT_FALSE(fresh_w.set_list_index(EditorMember::cmb_type, 0, 2));
    EXPECT_TRUE(fresh_w.set_list_index(EditorMember::cmb_type, 0, 1));
    // Read from the editor's own combo: binding hands out the real object, so a change made
    // through the members shows there.
    EXPECT_EQ((editor->combos[{EditorMember::cmb_type, 0}].ListIndex), 1);
    // Procedures answer only with their own argument count.
    EXPECT_TRUE(fresh_w.call(EditorMember::Command11_Click, 4));
    // The same name succeeded with an argument one line earlier; without one it must fail and
    // leave no entry in the call list.
    EXPECT_FALSE(fresh_w.call(EditorMember::Command11_Click));
    EXPECT_FALSE(fresh_w.call(EditorMember::count_objects, 1));
    EXPECT_TRUE(fresh_w.call(EditorMember::count_objects));
    EXPECT_EQ(editor->calls, (QStringList{"Command11_Click 4", "count_objects"}));
    // Unset grid verbs do nothing.
    EditorMembers bare;
    // The default answer is -1, which no column can have, so a caller can tell that the header was
    // not found.
    EXPECT_EQ(bare.g_get_colnum(&editor->convgrid[0], "x"), -1);
    bare.g_r_elines(nullptr, 1);
}

TEST(EditorMemberNamesTest, EachConstantHasItsWindowsName) {
    EXPECT_EQ(editor_member_name(EditorMember::convgrid), "convgrid");
    EXPECT_EQ(editor_member_name(EditorMember::Command11_Click), "Command11_Click");
    EXPECT_EQ(editor_member_name(EditorMember::apply_bn_Click), "apply_bn_Click");
    // cm_b(k) must follow the numbers in the names, so members 0 to 7 are checked one by one.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(editor_member_name(cm_b(k)), QStringLiteral("cm_b%1").arg(k));
    QStringList names;
    // Casting a counter to the enum works because the constants run from 0 without gaps up to
    // kEditorMemberCount.
    for (int m = 0; m < kEditorMemberCount; ++m) names << editor_member_name(EditorMember(m));
    // removeDuplicates() returns how many entries it took out, so 0 means that no two constants
    // share a name.
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(u' ').toStdString();
}

TEST(TextTableTest, RefusesOutsideItsShape) {
    // The numbers are the highest index allowed in each dimension, not sizes: {1, 100, 999} is
    // accepted and 1000 in the last place is not.
    TextTable<3> t({3, 100, 999});
    EXPECT_TRUE(t.set({1, 100, 999}, "a"));
    EXPECT_EQ(t.at({1, 100, 999}), "a");
    EXPECT_EQ(t.at({0, 0, 0}), "");
    const std::array<int, 3> outside[] = {
        {4, 1, 1}, {1, 101, 1}, {1, 1, 1000}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& at : outside) EXPECT_FALSE(t.set(at, "x"));
    EXPECT_EQ(t.refused(), 5);
    // Reading outside the shape gives an empty text and counts as a refusal too, which takes the
    // count from 5 to 6.
    EXPECT_EQ(t.at({1, 1, 1000}), "");
    EXPECT_EQ(t.refused(), 6);
    // Cells of different indexes never meet.
    EXPECT_TRUE(t.set({0, 1, 0}, "b"));
    // Would fail if the indexes were merged into one key without regard to their place, since {0,
    // 1, 0} and {1, 0, 0} hold the same numbers.
    EXPECT_EQ(t.at({1, 0, 0}), "");
}

TEST_F(OtherModelsTest, ChannelTablesAbsentUntilMade) {
    OtherModelTables& t = tables;
    EXPECT_FALSE(t.set_channel(1, 1, 0, "851.0125"));
    EXPECT_FALSE(t.set_channel_value(12, 1, 0, "7"));
    // Writes made while there are no channel tables count as refused, one for each call.
    EXPECT_EQ(t.refused_cells(), 2);
    t.legacy_channels.emplace(50, 20);
    // Channel 50 and bank 20 are the limits given to emplace(), and both are still inside; channel
    // 51 is the first one out.
    EXPECT_TRUE(t.set_channel(1, 50, 20, "851.0125"));
    EXPECT_FALSE(t.set_channel(1, 51, 20, "x"));
    EXPECT_EQ(t.refused_cells(), 3);
    t.reset_refused();
    EXPECT_EQ(t.refused_cells(), 0);
    EXPECT_EQ(t.legacy_channels->table.at({1, 50, 20}), "851.0125");
}

TEST_F(OtherModelsTest, ImportFileLines) {
    // The folder has to exist before write(): the second half of this test shows that a missing
    // one makes it fail.
    QDir().mkpath(m.work_folder_copy + "/temp");
    LegacyImportFile f(m.work_folder_copy, 7);
    EXPECT_EQ(f.path(), m.work_folder_copy + "/temp/temp7.txt");
    f.line(QStringLiteral("T"), {"250", "250"});
    // Covers the awkward characters in one field: the accented letter and the euro sign become the
    // single bytes E9 and 80, and the line break and tab are removed, since either would break up
    // the record.
    f.line(QStringLiteral("CHN"), {"12", QString::fromUtf8("Caf\u00e9 \u20ac\r\nA\tB"), ""});
    // A line without fields is the bare tag, with no comma after it, while an empty field in the
    // line above is written as two quotes.
    f.line(QStringLiteral("CHN"), {});
    EXPECT_TRUE(f.write());
    // The literal is split after the byte 80 because A and B are hex digits, and the compiler
    // would otherwise read them as part of the escape.
    EXPECT_EQ(read_bytes(f.path()), QByteArray("T,\"250\",\"250\"\r\nCHN,\"12\",\"Caf\xe9 \x80"
                                               "AB\",\"\"\r\nCHN\r\n"));
    // A folder that is not there: one message naming the file.
    LegacyImportFile missing(tmp_path(QStringLiteral("nowhere")), 0);
    missing.line(QStringLiteral("T"), {});
    EXPECT_FALSE(missing.write());
    // Stops the test here if the count is wrong, because the next line takes the first message.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].endsWith(QDir::toNativeSeparators(missing.path())));
}

// The window's SubItems(i) is column i + 1 of the data lists, Text column 1.
TEST_F(OtherModelsTest, SubItemsAreTheColumnsAfterTheText) {
    struct Case {
        const DataList* list;
        int sub_item;
        int column;
    };
    // One row for each kind of list, with a different text in each column read below, so that a
    // shifted column shows up as a wrong value.
    site(QStringLiteral("North"));
    freq(0, QStringLiteral("851.0125"), QStringLiteral("7"), QStringLiteral("d"));
    tg(QStringLiteral("100"), QStringLiteral("Dispatch"), QStringLiteral("DISP"),
       QStringLiteral("Police"));
    conv(QStringLiteral("154.43000"), QStringLiteral("desc"), QStringLiteral("alpha"),
         QStringLiteral("Sub"), QStringLiteral("100.0 PL"));
    const Case cases[] = {
        {&s.ListView1, 1, lv1::kTalkgroup},   {&s.ListView1, 2, lv1::kDescription},
        {&s.ListView1, 3, lv1::kDisplay},     {&s.ListView1, 4, lv1::kGroup},
        {&s.ListView1, 7, lv1::kMode},        {&s.ListView2, 1, lv2::kSite},
        {&s.ListView2, 2, lv2::kFreq},        {&s.ListView2, 3, lv2::kLcn},
        {&s.ListView2, 4, lv2::kUse},         {&s.ListView2, 9, lv2::kRan},
        {&s.ListView2, 11, lv2::kNac},        {&s.ListView4, 1, lv4::kSite},
        {&s.ListView4, 4, lv4::kReband},      {&s.ListView4, 5, lv4::kSplinter},
        {&s.ListView3, 1, lv3::kDescription}, {&s.ListView3, 3, lv3::kSubtone},
        {&s.ListView3, 6, lv3::kSubcategory},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sub_item + 1, c.column) << c.sub_item;
    // The column is written as sub-item plus one to check the rule on real rows: sub-item 3 of
    // ListView2 is column 4, which holds the "7" given to freq().
    EXPECT_EQ(s.ListView2.text(0, 3 + 1), "7");
    EXPECT_EQ(s.ListView4.text(0, 1 + 1), "North");
    EXPECT_EQ(s.ListView1.text(0, 3 + 1), "DISP");
    EXPECT_EQ(s.ListView3.text(0, 1), "154.43000");
}
