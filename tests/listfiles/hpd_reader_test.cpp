/*
 * Runs read_hpd_file over small list files and checks what ends up in the store, in the list
 * entries, in the prompts and in the status texts. A test joins tab-separated record lines into a
 * file with list_file, reads it into the fixture's doc and the tree tv(), then looks up nodes by
 * key and reads their fields with csv_field. Some tests go on to write the store with
 * write_hpd_file and compare the output with the source. Reading adds to what the tree already
 * holds, so loops over several cases call clear_tree or start_afresh before the next read.
 */
#include "listfiles/hpd_reader.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/csv_fields.h"
#include "list_file_fixture.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_parser.h"
#include "store/free_numbers.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "support/same_bytes.h"

namespace {

using HpdReaderTest = ListFileTest;

using namespace sample_records;

// Takes field 4 of the root nodes only, in tree order. The tests compare this list with the order
// of systems in the file, so a change in root order fails them as surely as a missing system.
QStringList names_in_store(NodeTree& tree) {
    QStringList names;
    for (const TreeNode* n : tree.roots()) names << csv_field(n->text, 4);
    return names;
}

// Filter 1 takes the conventional systems, 2 the trunked ones and 0 both. The expected counts
// follow from the lines: C1, C2, T1 and T2 have one department each and T3 has none, while the
// only site is in T1 and the only UnitIds record in T2.
TEST_F(HpdReaderTest, KindFilterTakesOneKindWithEverythingBelongingToIt) {
    const QString path = list_file("mixed.hpd", {kHeader1,
                                                 kHeader2,
                                                 conv("C1"),
                                                 kCGroup,
                                                 kCFreq,
                                                 "Rectangle\t\t1\t2\t3\t4",
                                                 trunk("T1"),
                                                 kSite,
                                                 "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t",
                                                 kTGroup,
                                                 kTgid,
                                                 conv("C2"),
                                                 kCGroup,
                                                 kCFreq,
                                                 kCFreq,
                                                 trunk("T2"),
                                                 kTGroup,
                                                 "UnitIds\t\t\tU\t5\tOff\tAuto\tOff\tOn",
                                                 trunk("T3"),
                                                 "DQKs_Status\t\tOn"});
    // The kept counts add up across filters: one record from the conventional systems and one from
    // the trunked ones make the two of filter 0. This shows that a system filtered out takes its
    // kept records with it.
    struct Case {
        int filter;
        QStringList systems;
        int groups;
        int kept;
    } cases[] = {
        {1, {"C1", "C2"}, 2, 1},
        {2, {"T1", "T2", "T3"}, 2, 1},
        {0, {"C1", "T1", "C2", "T2", "T3"}, 4, 2},
    };
    for (const Case& c : cases) {
        // Without this the systems of the previous filter would still be roots and show up in the
        // name list.
        clear_tree(tv());
        const ReadResult r = read_hpd_file(doc, path, tv(), c.filter, 0);
        EXPECT_EQ(names_in_store(tv()), c.systems) << c.filter;
        EXPECT_EQ(r.systems, c.systems.size());
        EXPECT_EQ(r.kept_records, c.kept) << c.filter;
        // Systems passed over by the filter are not losses, so they are not counted as skipped
        // and, as checked after the loop, raise no prompt.
        EXPECT_EQ(r.skipped, 0);
        int groups = 0, sites = 0, uids = 0;
        tv().for_each([&](TreeNode* n) {
            groups += n->key.startsWith("GRP-");
            sites += n->key.startsWith("SIT-");
            uids += n->key.startsWith("UDD-");
        });
        EXPECT_EQ(groups, c.groups) << c.filter;
        EXPECT_EQ(sites, c.filter == 1 ? 0 : 1);
        EXPECT_EQ(uids, c.filter == 1 ? 0 : 1);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Pins the number stored for a type name. The lower-case "nxdn" gets the same 10 as "Nxdn", and
// the unknown "SomethingNew" falls back to 1, the code of "Motorola".
TEST_F(HpdReaderTest, SystemTypeCodes) {
    const std::pair<const char*, int> types[] = {
        {"Motorola", 1},
        {"Edacs", 2},
        {"Scat", 3},
        {"Ltr", 4},
        {"P25Standard", 5},
        {"P25OneFrequency", 6},
        {"P25X2_TDMA", 7},
        {"MotoTrbo", 8},
        {"DmrOneFrequency", 9},
        {"Nxdn", 10},
        {"NxdnOneFrequency", 11},
        {"nxdn", 10},
        {"SomethingNew", 1},
    };
    QStringList lines{kHeader1, kHeader2, conv("C")};
    // The type text also serves as the system's name, so the name check below proves that a row
    // belongs to the type being tested.
    for (const auto& [type, code] : types) lines << trunk(type, type);
    read_hpd_file(doc, list_file("types.hpd", lines), tv());
    EXPECT_EQ(doc.store.system_table.row(1).type_code, 0);
    // Row 1 is the conventional system "C" with code 0, so the trunked systems start at row 2 and
    // follow the order of the table: "Motorola" in row 2, "Edacs" in row 3.
    int s = 2;
    for (const auto& [type, code] : types) {
        EXPECT_EQ(doc.store.system_table.row(s).type_code, code) << type;
        EXPECT_TRUE(doc.store.system_table.row(s).in_use);
        EXPECT_EQ(doc.store.system_table.row(s).name, type);
        ++s;
    }
}

// Records in the store are read back as comma-separated fields, so a comma inside a name could
// split it and shift the fields after it. The names are checked in the store and again in the
// written file, for a system, a department and a channel.
TEST_F(HpdReaderTest, ImportFileKeepsCommasAndSemicolonsApart) {
    const QString path = list_file(
        "import.hpd",
        {conv("Bus, transit; Claremont area"),
         "C-Group\t\t\tA;B\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal",
         "C-Freq\t\t\tX,Y\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff"});
    write_bytes(hpi_path(path), "Zorm536 HPI V1.00\r\n");  // never looked at for this name
    ASSERT_TRUE(read_hpd_file(doc, path, tv(), 0, 0).ok());
    EXPECT_EQ(csv_field(get_record("SYS-001", tv()), 4), "Bus, transit; Claremont area");
    EXPECT_EQ(csv_field(get_record("GRP-999-001-000", tv()), 4), "A;B");
    EXPECT_EQ(csv_field(channel_lines(1, 0)[0], 2), "X,Y");
    const QString out = tmp_path("out.hpd");
    ASSERT_TRUE(write_hpd_file(doc, out, tv(), {.record_path = false}).ok);
    const QByteArray bytes = read_bytes(out);
    // The tabs on both sides are part of the match: they show that the name came out as one whole
    // field with nothing added or cut.
    EXPECT_TRUE(bytes.contains("\tBus, transit; Claremont area\t"));
    EXPECT_TRUE(bytes.contains("\tA;B\t"));
    EXPECT_TRUE(bytes.contains("\tX,Y\t"));
    // No headers in the file: the status says how it was read.
    EXPECT_TRUE(sink.status.contains("File format  read as 1.00"));
}

// How the read mode changes the entry of list 3. Normal stores the file's name and path and sets
// location from option 21, CardCopy empties name and path, and KeepNames leaves the old ones. The
// last two do not touch location even though the option is "1".
TEST_F(HpdReaderTest, EntryOfTheList) {
    const QString path = list_file("North.hpd", {kHeader1, kHeader2, conv("C")});
    struct Case {
        ReadMode mode;
        const char* option21;
        QString name, full_path;
        std::optional<bool> gps;  // unset: kept as it was
        QString system_file;
    } cases[] = {
        {ReadMode::Normal, "1", "North.hpd", path, true, path},
        {ReadMode::Normal, "0", "North.hpd", path, false, path},
        {ReadMode::CardCopy, "1", "", "", std::nullopt, ""},
        {ReadMode::KeepNames, "1", "old name", "old path", std::nullopt, path},
    };
    for (const Case& c : cases) {
        // Location must be unset before each case, or the value from a Normal read would hide
        // whether the later modes leave it alone.
        start_afresh();
        doc.settings.options[21] = c.option21;
        *doc.lists.edit_fav(3) = {.file_name = "old name", .path = "old path"};
        ASSERT_TRUE(read_hpd_file(doc, path, tv(), 0, 3, c.mode).ok());
        const FavListEntry& e = doc.lists.fav(3);
        EXPECT_TRUE(e.in_use);
        EXPECT_EQ(e.file_name, c.name);
        EXPECT_EQ(e.path, c.full_path);
        EXPECT_EQ(e.location, c.gps);
        // The file is the first thing read into a fresh store, so its system has number 1.
        // KeepNames still records the real path here although the entry keeps "old path"; CardCopy
        // records nothing.
        EXPECT_EQ(doc.lists.system_file(1), c.system_file);
        // Field 23 of the system record holds the list number padded to three digits, so list 3
        // gives "003" and list 0 below gives "000".
        EXPECT_EQ(csv_field(get_record("SYS-001", tv()), 23), "003");
    }
    // List 0 touches no entry.
    start_afresh();
    read_hpd_file(doc, path, tv(), 0, 0);
    EXPECT_FALSE(doc.lists.fav(0).in_use);
    EXPECT_EQ(csv_field(get_record("SYS-001", tv()), 23), "000");
}

// The entry is marked in use first, so the check at the end shows that the failed open cleared it
// rather than that it was never set. The path is only named and no file is created there.
TEST_F(HpdReaderTest, AFileThatCannotBeOpenedFreesItsEntry) {
    doc.lists.edit_fav(4)->in_use = true;
    const QString path = tmp_path("lists/missing.hpd");
    const ReadResult r = read_hpd_file(doc, path, tv(), 0, 4);
    EXPECT_EQ(r.status, ReadResult::Status::CouldNotOpen);
    EXPECT_EQ(prompts.messages(), QStringList{"Error opening file: " + path});
    EXPECT_FALSE(doc.lists.list_in_use(4));
    EXPECT_TRUE(tv().empty());
}

// "Mine" holds number 1, so the two reads produce systems 2 and 3; the channel check on system 3
// shows that the second copy is complete and not merged into the first.
TEST_F(HpdReaderTest, ReadingTwiceGivesTwoCopiesAndKeepsWhatTheStoreHeld) {
    add_system(1, "Conventional", 0, "Mine");
    const QString path = list_file("a.hpd", {kHeader1, kHeader2, conv("C"), kCGroup, kCFreq});
    doc.settings.unsaved_changes = 1;
    read_hpd_file(doc, path, tv());
    read_hpd_file(doc, path, tv());
    EXPECT_EQ(names_in_store(tv()), (QStringList{"Mine", "C", "C"}));
    EXPECT_EQ(channel_lines(3, 0).size(), 1);
    // The store held edits of its own: reading must not hide them.
    EXPECT_EQ(doc.settings.unsaved_changes, 1);

    // With the store emptied, what it holds afterwards is just what the file holds, so this read
    // ends with the unsaved flag at 0.
    clear_tree(tv());
    read_hpd_file(doc, path, tv());
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
}

// Numbers 2 and 4 are taken, so the four systems fill the gaps first and then go past the end: 1,
// 3, 5, 6. File order decides which system gets which number.
TEST_F(HpdReaderTest, SystemsReadIntoAStoreTakeTheLowestFreeNumbers) {
    add_system(2);
    add_system(4);
    const QString path =
        list_file("n.hpd", {kHeader1, kHeader2, conv("A"), conv("B"), conv("C"), conv("D")});
    ASSERT_TRUE(read_hpd_file(doc, path, tv()).ok());
    for (const auto& [number, name] : {std::pair{1, "A"}, {3, "B"}, {5, "C"}, {6, "D"}})
        EXPECT_EQ(csv_field(get_record(sys_key(number), tv()), 4), name) << number;
}

// The exact list also fixes the order: one text per system as it is reached, then the format line,
// then the closing text. The semicolon in "First; one" must reach the status unchanged.
TEST_F(HpdReaderTest, ProgressTexts) {
    const QString path = list_file("p.hpd", {"TargetModel\tBCDx36HP", "FormatVersion\t1.03",
                                             conv("First; one"), trunk("Second")});
    read_hpd_file(doc, path, tv());
    EXPECT_EQ(sink.status, (QStringList{"Opening System: First; one", "Opening System: Second",
                                        "File format 1.03 read as 1.00", "Finished Loading."}));
    EXPECT_EQ(sink.panel, QStringList{"Load Ok."});
    // Events run at the first system, then at most once per pacing interval.
    EXPECT_GE(sink.yields, 1);
    // The version found in the file is remembered as it stood, under list 0 here, although the
    // status says the file was read as 1.00.
    EXPECT_EQ(doc.files.formats.value(0).format_version, "1.03");
}

// The yield callback runs in the middle of a read, which is where a user action could start
// another one. Both a nested read and a nested write are tried from there and must be turned down
// without changing the store or creating a file.
TEST_F(HpdReaderTest, ASecondReadWhileOneRunsIsRefused) {
    const QString path = list_file("p.hpd", {kHeader1, kHeader2, conv("C")});
    // Both stay unset until the callback has run, so the assertions further down also prove that
    // the read yielded at all.
    std::optional<ReadResult> inner;
    std::optional<WriteResult> write;
    sink.on_yield = [&] {
        // Only the first yield tries the nested calls. Repeating them on later yields would make
        // the number of beeps depend on timing.
        if (!inner) inner = read_hpd_file(doc, path, tv());
        if (!write) write = write_hpd_file(doc, tmp_path("w.hpd"), tv());
    };
    EXPECT_TRUE(read_hpd_file(doc, path, tv()).ok());
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->status, ReadResult::Status::Busy);
    // Nor is a half-read store written.
    ASSERT_TRUE(write);
    EXPECT_FALSE(write->ok);
    EXPECT_FALSE(QFile::exists(tmp_path("w.hpd")));
    // One beep for the refused read and one for the refused write.
    EXPECT_EQ(prompts.beeps(), 2);
    EXPECT_EQ(names_in_store(tv()), QStringList{"C"});
    // The guard is released afterwards.
    sink.on_yield = nullptr;
    EXPECT_TRUE(read_hpd_file(doc, path, tv()).ok());
}

// Department numbers run from 0 to 399, so of 402 departments the last two, 400 and 401, do not
// fit. What follows a left-out department must go with it and not be attached to department 399.
TEST_F(HpdReaderTest, DepartmentsBeyondTheLimitAreCountedAndReported) {
    QStringList lines{kHeader1, kHeader2, conv("Big")};
    for (int g = 0; g < 402; ++g) lines << kCGroup << kCFreq;
    lines << "Rectangle\t\t1\t2\t3\t4" << conv("Next") << kCGroup << kCFreq;
    std::vector<int> loaded;
    // Records the department numbers the reader asks controls for. Numbers 0 to 19 cause no call,
    // which leaves 400 - 20 = 380 calls.
    doc.store.hooks.load_group_controls = [&](int g) { loaded.push_back(g); };
    const QString path = list_file("big.hpd", lines);
    const ReadResult r = read_hpd_file(doc, path, tv());
    // Two departments, their channels and the rectangle that belongs to the last one.
    EXPECT_EQ(r.skipped, 5);
    EXPECT_EQ(prompts.messages(), QStringList{"5 records could not be loaded from " + path +
                                              ": more than 400 departments in a system"});
    EXPECT_TRUE(tv().contains(group_key(1, 399)));
    EXPECT_FALSE(tv().contains(group_key(1, 400)));
    EXPECT_EQ(channel_lines(1, 399).size(), 1);
    EXPECT_EQ(channel_lines(2, 0).size(), 1);  // the next system is whole
    EXPECT_EQ(loaded.size(), 380u);            // 20 to 399
    EXPECT_EQ(loaded.front(), 20);
    EXPECT_EQ(doc.store.max_loaded_group, 399);
}

// Fills the store until exactly three places are free, then reads a file that needs more. The
// count must stop at the limit while the remaining records are still counted for the message.
TEST_F(HpdReaderTest, AFullStoreStopsAddingAndSaysSo) {
    add_system(1);
    // The current count goes into the key, and it grows with each node added, so the filler keys
    // do not repeat.
    while (tv().count() < kMaxStoreNodes - 3)
        tv().add(sys_key(1), QStringLiteral("X-%1").arg(tv().count()), "x");
    const QString path = list_file(
        "a.hpd", {kHeader1, kHeader2, trunk("T"), kSite, kTGroup, kTgid, conv("C"), kCGroup});
    const ReadResult r = read_hpd_file(doc, path, tv());
    // The system, its unit-ID list and its site fit; the department and its talkgroup do
    // not, nor does the next system with its department.
    EXPECT_EQ(tv().count(), kMaxStoreNodes);
    EXPECT_EQ(r.skipped, 4);
    EXPECT_EQ(prompts.messages(), QStringList{"4 records could not be loaded from " + path +
                                              ": the store is full (30000 objects)"});
}

// A field far beyond any the format holds, or a record far longer than any: a damaged record,
// told with the other records that could not be loaded and taking along what belongs to it.
TEST_F(HpdReaderTest, DamagedRecordsAreToldAndWhatBelongsToThemGoesWithThem) {
    // One character over the limit, the shortest field that must be refused.
    const QString huge(list_limits::kFieldCharacters + 1, u'x');
    const QString fine_site = kSite;
    const QString damaged_site = QString(kSite).replace("\tS\t", "\t" + huge + "\t");
    // Made of one-character fields, so only the length of the whole record is over the limit. That
    // brings the second reason into the message.
    QString many_fields = QStringLiteral("AvoidTgids\t");
    while (many_fields.size() <= list_limits::kRecordCharacters) many_fields += "\t1";
    // Records are numbered from 1 in file order. By that count the damaged site is 17 and its
    // frequency 18, the huge-named system is 13 with its department and channel at 14 and 15, and
    // the overlong record is 20.
    const QStringList lines{
        "TargetModel\t" + huge,  // 1: before the systems
        kHeader2,
        conv("Fine"),
        kCGroup,
        kCFreq,
        QString(kCFreq).replace("\tCh\t", "\t" + huge + "\t"),  // 6: a channel
        kCFreq,
        QString(kCGroup).replace("\tDept\t", "\t" + huge + "\t"),  // 8: a department ...
        kCFreq,
        "Rectangle\t\t1\t2\t3\t4",  // ... with its own
        kCGroup,
        kCFreq,
        conv(huge),
        kCGroup,
        kCFreq,  // 13: a whole system
        trunk("T"),
        damaged_site,
        "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t",  // 17
        fine_site,
        many_fields,  // 20: a record too long
        kTGroup,
        kTgid};
    const ReadResult r = read_hpd_file(doc, list_file("damaged.hpd", lines), tv(), 0, 1);
    EXPECT_EQ(r.skipped, 11);
    // The damaged system counts once here, and its three records are also part of the 11 above.
    EXPECT_EQ(r.systems_skipped, 1);
    EXPECT_EQ(prompts.messages(),
              QStringList{"11 records could not be loaded from " + tmp_path("lists/damaged.hpd") +
                          ": " + load_issue::kFieldTooLong + "; " + load_issue::kRecordTooLong});
    // The damaged system uses up no number: "T" becomes system 2, which is why the later checks
    // use 2 for its keys.
    EXPECT_EQ(names_in_store(tv()), (QStringList{"Fine", "T"}));
    // Records 5 and 7 remain in department 0; the damaged channel between them is dropped alone.
    // The damaged department takes no number either, so record 11 becomes department 1 with one
    // channel and there is no department 2.
    EXPECT_EQ(channel_lines(1, 0).size(), 2);
    EXPECT_EQ(channel_lines(1, 1).size(), 1);
    EXPECT_FALSE(tv().contains(group_key(1, 2)));
    EXPECT_TRUE(tv().contains(site_key(2, 1)));
    EXPECT_FALSE(tv().contains(site_key(2, 2)));
    // The frequency came after the damaged site and was dropped with it. Finding it under the
    // intact site would mean it had been given to the wrong owner.
    EXPECT_TRUE(tv().find(site_key(2, 1))->children.empty());
    EXPECT_EQ(channel_lines(2, 0).size(), 1);
    // No write shrinks the file without a word.
    EXPECT_EQ(doc.lists.load_gap(1).records, 11);
    EXPECT_EQ(doc.lists.load_gap(1).systems, 1);

    // What the reader left out is what the parse says cannot be loaded, line by line.
    const ParsedList parsed = parse_list(read_bytes(tmp_path("lists/damaged.hpd")));
    QList<int> issue_lines;
    for (const ListIssue& i : parsed.issues) issue_lines << i.line;
    EXPECT_EQ(issue_lines, (QList<int>{1, 6, 8, 9, 10, 13, 14, 15, 17, 18, 20}));
    // Damaged records are reported as issues only. They must not also appear among the kept or
    // prefix records, not even record 1, which stands before the first system.
    EXPECT_TRUE(parsed.kept.isEmpty());
    EXPECT_TRUE(parsed.prefix.isEmpty());
}

// Prefix records are held in comma form under the list number, and the blank line is kept as an
// empty entry. The two header lines are not among them. Writing the same list must give back the
// file byte for byte, so blank lines and their places count.
TEST_F(HpdReaderTest, RecordsBeforeTheFirstSystemAreKeptForTheList) {
    const QString path =
        list_file("pre.hpd", {kHeader1, kHeader2, "AreaState\t\t5", "", conv("C")});
    read_hpd_file(doc, path, tv(), 0, 2);
    EXPECT_EQ(doc.files.prefix_records[2], (QStringList{"AreaState,,5", ""}));
    const QString out = tmp_path("pre_out.hpd");
    write_hpd_file(doc, out, tv(), {.list_no = 2});
    EXPECT_TRUE(same_bytes(read_bytes(out), read_bytes(path)));
    // A single system is no whole list: the records stay out.
    write_hpd_file(doc, out, tv(), {.sys_no = 1, .list_no = 2});
    EXPECT_FALSE(read_bytes(out).contains("AreaState"));
}

TEST_F(HpdReaderTest, RecordsWithoutTheirOwner) {
    // Channels before any department, a band plan and site frequencies before any site, unit
    // IDs of a conventional system and a second fleet map: kept as they stand.
    const QString path = list_file(
        "odd.hpd",
        {kHeader1, kHeader2, conv("C"), kCFreq, "UnitIds\t\t\tU\t5\tOff\tAuto\tOff\tOn", trunk("T"),
         "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t",
         "BandPlan_Mot\t\t1\t2\t3\t4\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
         "FleetMap\t\t0\t0\t0\t0\t0\t0\t0\t0", "FleetMap\t\t1\t0\t0\t0\t0\t0\t0\t0", kTgid});
    const ReadResult r = read_hpd_file(doc, path, tv());
    // Two come from the conventional system (the channel and the unit IDs) and four from the
    // trunked one: the frequency, the band plan, the second FleetMap and the talkgroup. The first
    // FleetMap is not counted, as the system takes it.
    EXPECT_EQ(r.kept_records, 6);
    EXPECT_FALSE(tv().contains(band_plan_key(2, 0)));
    const QString out = tmp_path("odd_out.hpd");
    write_hpd_file(doc, out, tv());
    // Equal bytes show that the kept records return to their old places among the others, not
    // merely that they survive.
    EXPECT_TRUE(same_bytes(read_bytes(out), read_bytes(path)));
}

// The first case is the one in which the companion file is read. The others change a single thing
// from it, be it the file name, the list number or the mode, so a failure points to the rule
// concerned.
TEST_F(HpdReaderTest, CompanionFileIsReadOnlyForListsOfThisComputer) {
    const QStringList lines{kHeader1, kHeader2, conv("C")};
    const QString hpi_text =
        "Zorm536 HPI V1.00\r\n1\r\nfile\r\nNorth\r\npath\r\n1\r\n1\r\n5\r\n7\r\n"
        "1000000000\r\n" +
        QString(100, u'0') + "\r\n1\r\ncard\r\n";
    struct Case {
        const char* name;
        int list;
        ReadMode mode;
        bool read;
    } cases[] = {
        {"North.hpd", 1, ReadMode::Normal, true},     {"f_000001.hpd", 1, ReadMode::Normal, false},
        {"North.hpd", 0, ReadMode::Normal, false},    {"North.hpd", 1, ReadMode::CardCopy, false},
        {"North.hpd", 1, ReadMode::KeepNames, false}, {"import.hpd", 1, ReadMode::Normal, false},
    };
    for (const Case& c : cases) {
        // Clears the list name set by the first case; if it stayed, the later cases would seem to
        // have read the companion file.
        start_afresh();
        const QString path = list_file(c.name, lines);
        // Written for all cases, so where the name is not taken over, the reason is the rule and
        // not a missing file.
        write_bytes(hpi_path(path), hpi_text.toLatin1());
        read_hpd_file(doc, path, tv(), 0, c.list, c.mode);
        EXPECT_EQ(doc.lists.fav(1).list_name == "North", c.read) << c.name << c.list;
    }
}

}  // namespace
