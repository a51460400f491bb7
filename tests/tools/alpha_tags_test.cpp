/*
 * Checks the alpha tag tool at two levels: the shaping of one text, and a whole pass over the
 * store's records and the group files on disk. The fixture builds a small tree and matching files,
 * and each test reads names back from the tree and tags back from the files. A pass that succeeds
 * also marks the systems it touched, while one that cannot write a file has to leave tree, files
 * and change count as they were.
 */
#include "tools/alpha_tags.h"

#include <gtest/gtest.h>

#include <QDir>

#include "core/csv_fields.h"
#include "core/text_shaping.h"
#include "listfiles_ui/program_session.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"

namespace {

// One line of each kind a pass tells apart by the second field: a frequency with a decimal point,
// a talkgroup number without one, and a blank. The lines end in CR LF, and the blanks around
// "loose" are there to show that an unmatched line keeps them.
const QByteArray kFile1 = "1,0154.43000,FIRE DEPT-WEST,FM\r\n2,1234,main tg,\r\n3,,  loose  ,\r\n";
const QByteArray kFile2 = "1,0460.10000,abc,FM\r\n";

// Systems 1 and 501 are conventional and system 7 is trunked. Only system 1 has a group node, so
// file 7-2 has no node of its own and shows that files are handled without one.
class AlphaTagTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        // The files below are written to the test's temp folder, so the session has to be pointed
        // there before a pass runs.
        use_session_folder();
        NodeTree& t = store().tv_data;
        t.add(QString(), sys_key(1), QStringLiteral("SIN,Conventional,,,abc,0"));
        t.add(sys_key(1), group_key(1, 1), QStringLiteral("GIN,C-Group,,,FIRE DEPT-WEST"));
        t.add(QString(), sys_key(501), QStringLiteral("SIN,Conventional,,,abc,0"));
        t.add(QString(), sys_key(7), QStringLiteral("SIN,P25 Trunk,,,abc,0"));
        t.add(sys_key(7), site_key(7, 1), QStringLiteral("SIF,,,,abc"));
        write_bytes(file(group_file_name(1, 1)), kFile1);
        write_bytes(file(group_file_name(7, 2)), kFile2);
        // A stale temporary file, which a pass that rewrites files has to cope with and leave no
        // trace of.
        write_bytes(file(QStringLiteral("temp.tmp")), "leftover");
    }
    QString file(const QString& name) const { return tmp_path("temp/" + name); }
    QString name_of(const QString& key) const {
        // Fields count from 0: in "SIN,Conventional,,,abc,0" the name "abc" is field 4. The key
        // must exist, since the found node is used without a check.
        return csv_field(store().tv_data.find(key)->text, 4);
    }
    QString tag(const QString& file_name, int line) const {
        const QList<QByteArray> lines = read_bytes(file(file_name)).split('\n');
        return csv_field(QString::fromLatin1(lines[line]).trimmed(), 2);
    }
};

QString blanks(int n) {
    return QString(n, u' ');
}

}  // namespace

TEST_F(AlphaTagTest, EachModeShapesOneText) {
    // `mode` has a separate meaning for each value of `justify`: left, centre and right when it is
    // true; lower, upper, title and alternating case when it is false.
    struct Case {
        bool justify;
        int mode;
        const char* in;
        QString out;
    };
    // The width here is 30: "abc" right-justified gets 30 - 3 = 27 blanks, and centred gets 27 / 2
    // = 13, rounded down. Old blanks are trimmed first, so a second run adds none. Title case
    // starts a word after a blank but not after a hyphen. Alternating case counts blanks as
    // positions, which is why the "d" of "dept", at position 5, stays small.
    const Case cases[] = {
        {true, 0, "  abc  ", "abc"},
        {true, 1, "abc", blanks(13) + "abc"},
        {true, 2, "abc", blanks(27) + "abc"},
        {true, 1, "             abc", blanks(13) + "abc"},  // again: unchanged
        // Longer than the width: left whole.
        {true, 2, "0123456789012345678901234567890123456789",
         "0123456789012345678901234567890123456789"},
        {true, 1, " 0123456789012345678901234567890123456789 ",
         "0123456789012345678901234567890123456789"},
        {true, 0, "0123456789012345678901234567890123456789",
         "0123456789012345678901234567890123456789"},  // trimming cuts nothing
        {false, 0, "FiRe", "fire"},
        {false, 1, "FiRe", "FIRE"},
        {false, 2, "FIRE DEPT-WEST", "Fire Dept-west"},
        {false, 3, "fire dept", "FiRe dEpT"},
        // Latin-1 "µ ÿ ß é": "µ" and "ß" have no capital in the code page, "ÿ" has "Ÿ".
        {false, 1, "\xB5 \xFF \xDF \xE9", QStringLiteral("\u00B5 \u0178 \u00DF \u00C9")},
        {false, 3, "\xB5\xFF\xFF", QStringLiteral("\u00B5\u00FF\u0178")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(shape_alpha_tag(QString::fromLatin1(c.in), c.justify, c.mode,
                                  justify_field_width(list_settings())),
                  c.out);
    }
}

TEST_F(AlphaTagTest, EachTargetChangesItsRecordsOrLinesAndMarksTheirSystems) {
    const QString f1 = group_file_name(1, 1);
    const QString f2 = group_file_name(7, 2);
    {
        AlphaTagPass p;  // nothing ticked
        EXPECT_TRUE(run_alpha_tag_pass(store().tv_data, p, list_settings()));
        EXPECT_EQ(read_bytes(file(f1)), kFile1);
        EXPECT_EQ(list_settings().unsaved_changes, 0);
    }
    {
        AlphaTagPass p;
        // System names only: both conventional systems are centred, but the site under system 7
        // keeps its plain "abc".
        p.targets[int(AlphaTagTarget::SystemNames)] = true;
        p.mode = 1;
        EXPECT_TRUE(run_alpha_tag_pass(store().tv_data, p, list_settings()));
        EXPECT_EQ(name_of(sys_key(1)), blanks(13) + "abc");
        EXPECT_EQ(name_of(sys_key(501)), blanks(13) + "abc");
        EXPECT_EQ(name_of(site_key(7, 1)), QStringLiteral("abc"));
        EXPECT_EQ(list_settings().system_changed[501], -1);
        EXPECT_EQ(list_settings().unsaved_changes, 1);
        EXPECT_EQ(read_bytes(file(f1)), kFile1);
    }
    {
        AlphaTagPass p;
        p.targets[int(AlphaTagTarget::TalkgroupNames)] = true;
        p.mode = 2;
        EXPECT_TRUE(run_alpha_tag_pass(store().tv_data, p, list_settings()));
        EXPECT_EQ(tag(f1, 0), QStringLiteral("FIRE DEPT-WEST"));  // a conventional line
        // "main tg" has 7 characters, so right-justifying to 30 puts 23 blanks in front.
        EXPECT_EQ(tag(f1, 1), blanks(23) + "main tg");
        EXPECT_EQ(tag(f1, 2), QStringLiteral("  loose  "));  // no frequency: neither kind
        EXPECT_EQ(tag(f2, 0), QStringLiteral("abc"));
        EXPECT_FALSE(QFile::exists(file("temp.tmp")));
    }
    {
        // The blocks of this test build on each other, so the marks of the earlier passes are
        // cleared to show what this one sets. System 7 is then marked through its file alone, and
        // 501, with no group and no file, stays at 0.
        list_settings().system_changed = {};
        AlphaTagPass p;
        p.justify = false;
        p.mode = 2;
        p.targets[int(AlphaTagTarget::DepartmentNames)] = true;
        p.targets[int(AlphaTagTarget::ConvNames)] = true;
        EXPECT_TRUE(run_alpha_tag_pass(store().tv_data, p, list_settings()));
        EXPECT_EQ(name_of(group_key(1, 1)), QStringLiteral("Fire Dept-west"));
        EXPECT_EQ(tag(f1, 0), QStringLiteral("Fire Dept-west"));
        EXPECT_EQ(tag(f2, 0), QStringLiteral("Abc"));
        EXPECT_EQ(list_settings().system_changed[1], -1);
        EXPECT_EQ(list_settings().system_changed[7], -1);
        EXPECT_EQ(list_settings().system_changed[501], 0);
    }
}

TEST_F(AlphaTagTest, AFailedFileWriteLeavesStoreAndFilesAsTheyWere) {
    QByteArray big;
    // 400 lines come to 11,092 bytes, so the limit of half that stops this file's rewrite while
    // the two small files would still fit. The failure therefore concerns one file among several,
    // and the others must be untouched too.
    for (int i = 1; i <= 400; ++i) big += QByteArray::number(i) + ",0155.00000,some tag,FM\r\n";
    write_bytes(file(group_file_name(9, 1)), big);
    QStringList before;
    // Nodes count from 1 and the list from 0, hence the i - 1 in the comparison below.
    for (int i = 1; i <= store().tv_data.count(); ++i) before << store().tv_data.at(i)->text;
    AlphaTagPass p;
    for (bool& t : p.targets) t = true;
    p.mode = 2;
    {
        // The limit lasts until the closing brace, so the checks afterwards run without it.
        FileSizeLimit limit(big.size() / 2);
        EXPECT_FALSE(run_alpha_tag_pass(store().tv_data, p, list_settings()));
    }
    for (int i = 1; i <= store().tv_data.count(); ++i)
        EXPECT_EQ(store().tv_data.at(i)->text, before[i - 1]);
    EXPECT_EQ(read_bytes(file(group_file_name(1, 1))), kFile1);
    EXPECT_EQ(read_bytes(file(group_file_name(7, 2))), kFile2);
    EXPECT_EQ(read_bytes(file(group_file_name(9, 1))), big);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Could not write GRP-999-009-001.tmp; nothing was changed."});
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}
