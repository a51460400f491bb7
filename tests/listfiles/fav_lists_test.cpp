/*
 * Checks how a favorites list gets its entry in the list tables, and how its settings travel to
 * the companion file beside the list and back. Tests set entries through edit_fav or write files
 * at temporary paths, then call alloc_fav_list or laad_file; the result is a slot number, or 0 or
 * less when no slot was taken. Entries stay in use from one call to the next within a test, so the
 * order of the steps decides which slot is expected.
 */
#include "listfiles/fav_lists.h"

#include <gtest/gtest.h>

#include "list_file_fixture.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"

namespace {

using FavListTest = ListFileTest;

// The smallest list used here: two header records and one system without groups, which loads as
// one root.
const QString kList =
    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
    "Conventional\t\t\tC\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n";

TEST_F(FavListTest, AllocationTakesTheFirstFreeEntryWithTheDefaults) {
    ListTables& t = doc.lists;
    const QString stale = "stale";
    *t.edit_fav(2) = {false,
                      stale,
                      stale,
                      stale,
                      true,
                      true,
                      stale,
                      stale,
                      StartupKeys::from_digits(stale),
                      QuickKeyFlags::from_digits(stale),
                      true,
                      stale};
    // With entry 1 taken, the first free one is entry 2, whose every field was just filled with a
    // value that must not survive.
    t.edit_fav(1)->in_use = true;
    EXPECT_EQ(alloc_fav_list(doc, ""), 2);
    const FavListEntry expected{.in_use = true,
                                .monitor = true,
                                .location = false,
                                .quick_key = "None",
                                .number_tag = "None",
                                .startup_keys = StartupKeys::from_digits("0000000000"),
                                .quick_keys = QuickKeyFlags::from_digits(QString(100, u'1')),
                                .editor_mark = false};
    EXPECT_EQ(hpi_bytes(t.fav(2)), hpi_bytes(expected));
    EXPECT_EQ(t.fav(2), expected);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The result -2 means the path belongs to an entry in use; the question is settled by the file,
// not by the spelling of its path.
TEST_F(FavListTest, APathAlreadyOpenIsRefused) {
    const QString path = list_file("a.hpd", {});
    *doc.lists.edit_fav(5) = {.in_use = true, .path = path};
    EXPECT_EQ(alloc_fav_list(doc, path), -2);
    // The same file by another name is the same list.
    EXPECT_EQ(alloc_fav_list(doc, tmp_path("lists/../lists/a.hpd")), -2);
    EXPECT_EQ(prompts.messages(),
              QStringList(2, "Error, this filename is already in use in browser!"));
    // An entry not in use does not count, nor does the empty path.
    doc.lists.edit_fav(5)->in_use = false;
    prompts.clear();
    EXPECT_EQ(alloc_fav_list(doc, path), 1);
    doc.lists.edit_fav(1)->path = path;
    // Getting 2 here shows that the call before marked entry 1 as in use by itself.
    EXPECT_EQ(alloc_fav_list(doc, ""), 2);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A full table gives -1, with or without a path, unlike the -2 of a path already open.
TEST_F(FavListTest, NinetyNineListsAtMost) {
    for (int n = 1; n <= 99; ++n) doc.lists.edit_fav(n)->in_use = true;
    EXPECT_EQ(alloc_fav_list(doc, tmp_path("new.hpd")), -1);
    EXPECT_EQ(alloc_fav_list(doc, ""), -1);
    EXPECT_EQ(prompts.messages(), QStringList(2, "Error, maximum numbur of hpd files is 99!"));
    // Entries above 99 are never list slots.
    EXPECT_FALSE(doc.lists.fav(100).in_use);
}

// laad_file gives the slot it filled, -2 for a path already open and 0 for a file it cannot read.
// last_list_path moves on only with a list that was loaded, so it still names a.hpd at the end.
TEST_F(FavListTest, LoadingAFileTakesASlot) {
    const QString a = tmp_path("lists/a.hpd");
    write_bytes(a, kList.toLatin1());
    EXPECT_EQ(laad_file(doc, a), 1);
    EXPECT_EQ(doc.lists.last_list_path, a);
    EXPECT_EQ(doc.lists.fav(1).path, a);
    EXPECT_EQ(sink.busy, (QList<bool>{true, false}));
    // Twice the same file: nothing more is loaded.
    EXPECT_EQ(laad_file(doc, a), -2);
    EXPECT_EQ(tv().roots().size(), 1u);
    // A file that cannot be read leaves no slot taken.
    EXPECT_EQ(laad_file(doc, tmp_path("lists/none.hpd")), 0);
    EXPECT_FALSE(doc.lists.list_in_use(2));
    EXPECT_EQ(doc.lists.last_list_path, a);
}

TEST_F(FavListTest, CompanionFileRestoresTheListSettings) {
    add_system(1, "Conventional", 2);
    // Each setting differs from the default a new entry gets (monitor off, location on, half of
    // the quick keys off), so a load that ignored the companion would show.
    ListTables& t = doc.lists;
    *t.edit_fav(2) = {
        .in_use = true,
        .file_name = "North.hpd",
        .list_name = "North",
        .monitor = false,
        .location = true,
        .quick_key = "5",
        .number_tag = "7",
        .startup_keys = StartupKeys::from_digits("1000000000"),
        .quick_keys = QuickKeyFlags::from_digits(QString(50, u'1') + QString(50, u'0')),
        .editor_mark = true,
        .card_path = "/card/BCDx36HP/favorites_lists/f_000002.hpd"};
    const FavListEntry before = t.fav(2);
    const QString path = tmp_path("lists/North.hpd");
    QDir().mkpath(tmp_path("lists"));
    ASSERT_TRUE(write_hpd_file(doc, path, tv(), {.list_no = 2}).ok);
    // The header is 17 characters and its line end 2, hence 19.
    EXPECT_EQ(read_bytes(hpi_path(path)).left(19), "Zorm536 HPI V1.00\r\n");

    start_afresh();
    EXPECT_EQ(laad_file(doc, path), 1);
    FavListEntry expected = before;
    // The list comes back in slot 1 instead of 2, with the path it was opened by; nothing else may
    // differ.
    expected.path = path;
    EXPECT_EQ(hpi_bytes(doc.lists.fav(1)), hpi_bytes(expected));
}

// The companion's flag lines: "1" and "0" are the flag, and so are the other ways of saying
// it ("On", "Off", " 1"), written back as "1" and "0"; nothing is a flag no one set (the
// systems of no list before their first save), and an unset flag is written as nothing again.
TEST_F(FavListTest, CompanionFlagLinesAndTheirEntry) {
    const struct {
        const char* line;
        std::optional<bool> flag;
        const char* written;
    } cases[] = {{"1", true, "1"},      {"0", false, "0"},      {"", std::nullopt, ""},
                 {"On", true, "1"},     {"Off", false, "0"},    {" 1", true, "1"},
                 {"0 ", false, "0"},    {"on", true, "1"},      {"True", true, "1"},
                 {"False", false, "0"}, {"-1", true, "1"},      {"Yes", true, "1"},
                 {"No", false, "0"},    {"2", std::nullopt, ""}};
    for (const auto& c : cases) {
        QStringList lines{kHpiHeader, "1",    "a.hpd", "A",          "/a.hpd",           c.line,
                          c.line,     "None", "None",  "0000000000", QString(100, u'1'), c.line,
                          ""};
        const std::optional<FavListEntry> e = parse_hpi(lines);
        ASSERT_TRUE(e) << c.line;
        EXPECT_EQ(e->monitor, c.flag) << c.line;
        EXPECT_EQ(e->location, c.flag) << c.line;
        EXPECT_EQ(e->editor_mark, c.flag) << c.line;
        lines[5] = lines[6] = lines[11] = c.written;
        // Besides the three flags, every line has to come back as it was read.
        EXPECT_EQ(hpi_bytes(*e), text_lines_bytes(lines)) << c.line;
    }
}

// A companion whose flag lines say "On", "Off" and " 1" opens with those flags, and the next
// save writes them as this program does.
TEST_F(FavListTest, ACompanionsOtherFlagWordsAreReadAndSavedAsFlags) {
    const QString path = tmp_path("lists/a.hpd");
    write_bytes(path, kList.toLatin1());
    const QStringList lines{
        kHpiHeader,         "1",  "a.hpd", "A", path, "Off", "On", "None", "None", "0000000000",
        QString(100, u'1'), " 1", ""};
    write_bytes(hpi_path(path), lines.join("\r\n").toLatin1() + "\r\n");
    const int n = laad_file(doc, path);
    ASSERT_GT(n, 0);
    const FavListEntry& e = doc.lists.fav(n);
    EXPECT_EQ(e.monitor, false);
    EXPECT_EQ(e.location, true);
    EXPECT_EQ(e.editor_mark, true);
    ASSERT_TRUE(write_hpd_file(doc, path, tv(), {.list_no = n}).ok);
    QStringList saved = lines;
    saved[5] = "0";
    saved[6] = saved[11] = "1";
    EXPECT_EQ(QString::fromLatin1(read_bytes(hpi_path(path))).split("\r\n").mid(5, 7),
              saved.mid(5, 7));
}

// One companion has the right header but too few lines, the other a wrong header. Either way the
// list itself loads and its entry keeps the defaults.
TEST_F(FavListTest, AMalformedCompanionChangesNothing) {
    const QString path = tmp_path("lists/a.hpd");
    write_bytes(path, kList.toLatin1());
    for (const QByteArray& hpi : {QByteArray("Zorm536 HPI V1.00\r\n1\r\n2\r\n"),
                                  QByteArray("Other header\r\n") + QByteArray(13 * 3, 'x')}) {
        write_bytes(hpi_path(path), hpi);
        const int n = laad_file(doc, path);
        ASSERT_GT(n, 0);
        EXPECT_EQ(doc.lists.fav(n).quick_key, "None");
        // Both rounds load the same path; with the slot still in use the second would get -2.
        doc.lists.clear_fav(n);
    }
}

}  // namespace
