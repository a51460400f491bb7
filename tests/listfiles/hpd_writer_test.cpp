/*
 * Checks what the list writer makes of a store: which systems it picks, how each stored record
 * turns into a tab-separated line, and what it leaves untouched when it declines or fails. A
 * typical test fills the store through the fixture, by reading a list or by adding records and
 * channel files by hand, then calls write_hpd_file and compares the file's lines or bytes, the
 * messages shown and the list entry's columns. Two tests call write_list_file directly with a
 * ListWriteState, which reports its outcome as a status and shows no prompt. Conventional channels
 * and talkgroups are read from the per-department .tmp files, so a test has to write those before
 * it saves.
 */
#include "listfiles/hpd_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "list_file_fixture.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/record_codec.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "support/coded_lines.h"

namespace {

using HpdWriterTest = ListFileTest;

// Splits on CRLF alone, so a line ended by a bare LF would stay joined to the next one and show up
// in a comparison. A file that ends with CRLF gives one empty last element, which is dropped; just
// one is removed, so an extra blank line at the end still counts.
QStringList file_lines(const QString& path) {
    QStringList lines = QString::fromLatin1(read_bytes(path)).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// A system is added first so that the refusal can come from the empty path alone; with an empty
// store the writer shows a message instead, as the next test has it.
TEST_F(HpdWriterTest, EmptyPathOnlyBeeps) {
    add_system(1);
    const WriteResult r = write_hpd_file(doc, "", tv());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(HpdWriterTest, EmptyStoreWritesNothing) {
    const QString out = tmp_path("a.hpd");
    EXPECT_FALSE(write_hpd_file(doc, out, tv()).ok);
    EXPECT_EQ(prompts.messages(), QStringList{"No data to save, please add at least one system."});
    EXPECT_FALSE(QFile::exists(out));
}

// The list is read first so that both an old file and a list entry exist to be damaged. The old
// bytes, the entry's path, the companion and the folder's contents are then each checked after the
// write breaks off.
TEST_F(HpdWriterTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(read_hpd_file(doc, fixture("round_trip.hpd"), tv(), 0, 1).ok());
    const QString out = tmp_path("lists/round_trip.hpd");
    const QByteArray old = read_bytes(out);
    // A marker value no write would produce: a successful write replaces the entry's path with the
    // output path, so finding "before" again shows that nothing was recorded.
    doc.lists.edit_fav(1)->path = "before";
    {
        // The limit lasts only to the end of this block, so the checks below run without it.
        FileSizeLimit full_disk(1000);
        EXPECT_FALSE(write_hpd_file(doc, out, tv(), {.list_no = 1}).ok);
    }
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("There was an error saving this file: "));
    EXPECT_TRUE(prompts.messages()[0].contains(" / "));
    EXPECT_EQ(read_bytes(out), old);
    EXPECT_EQ(doc.lists.fav(1).path, "before");
    EXPECT_FALSE(QFile::exists(hpi_path(out)));
    // Listing the whole folder also catches a partial or temporary file left beside the target,
    // which a look at the target alone would miss.
    EXPECT_EQ(QDir(tmp_path("lists")).entryList(QDir::Files), QStringList{"round_trip.hpd"});
}

// Gaps are counted per system. An incomplete system must not be saved to a file of its own, since
// that file would pass for the whole system, while a complete one from the same list can still be
// saved.
TEST_F(HpdWriterTest, ASystemReadInPartIsNotWrittenAlone) {
    using namespace sample_records;
    // One department more than a system holds: the last one and its channel are left out.
    QStringList lines{kHeader1, kHeader2, conv("Big")};
    // Departments count from 0, so a system holds max_groups + 1 of them and this loop makes
    // max_groups + 2. The surplus department and its channel are the two skipped records expected
    // below.
    for (int g = 0; g <= doc.settings.max_groups + 1; ++g) lines << kCGroup << kCFreq;
    lines << conv("Small") << kCGroup << kCFreq;
    const QString path = list_file("big.hpd", lines);
    const ReadResult r = read_hpd_file(doc, path, tv(), 0, 1);
    ASSERT_EQ(r.skipped, 2);
    EXPECT_EQ(doc.lists.system_gap(1), 2);
    EXPECT_EQ(doc.lists.system_gap(2), 0);
    // Drops whatever the read showed, so that the comparison below sees the write's message alone.
    prompts.clear();

    const QString folder = tmp_path("saved/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const WriteResult big =
        write_hpd_file(doc, folder + "Big.hpd", tv(),
                       {.sys_no = 1, .avoid_overwrite = true, .record_path = false});
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(prompts.messages(),
              QStringList{"\"Big\" was read incomplete: 2 records were not loaded; a file saved "
                          "from it would lack them."});
    EXPECT_FALSE(QFile::exists(folder + "Big.hpd"));
    // The same options succeed for the second system, whose gap is 0, although it came from the
    // same partly loaded file.
    EXPECT_TRUE(write_hpd_file(doc, folder + "Small.hpd", tv(),
                               {.sys_no = 2, .avoid_overwrite = true, .record_path = false})
                    .ok);
    // The mark goes with the system's file.
    doc.lists.set_system_file(1, folder + "Big.qxf");
    // Giving the system another file resets its gap from 2 to 0, because the count describes what
    // was lost from the earlier file.
    EXPECT_EQ(doc.lists.system_gap(1), 0);
}

// Walks one ListWriteState through the outcomes in turn: Refused, Busy, Written, Unconfirmed,
// Written once confirmed, and Failed. The order matters, as the question about a changed file can
// only arise after a write of the same path has been remembered.
TEST_F(HpdWriterTest, TheModelStepTellsWhatHappenedAndSaysNothing) {
    using Status = WriteResult::Status;
    // Taken before any system is stored and used for all the calls below; the system added later
    // is still found, since the tree is passed separately as tv().
    const ListWriteState state = ListWriteState::of(doc);
    const QString out = tmp_path("lists/a.hpd");
    ASSERT_TRUE(QDir().mkpath(tmp_path("lists")));
    EXPECT_EQ(write_list_file(out, tv(), {}, state).status, Status::Refused);
    EXPECT_EQ(write_list_file(out, tv(), {}, state).message,
              "No data to save, please add at least one system.");
    add_system(1);
    // The empty path that makes write_hpd_file beep comes back here as Busy, with the caller left
    // to tell the user.
    EXPECT_EQ(write_list_file("", tv(), {}, state).status, Status::Busy);

    // A file this program wrote, then another program changed.
    ASSERT_EQ(write_list_file(out, tv(), {}, state).status, Status::Written);
    write_bytes(out, "another program's list, longer than ours was");
    const WriteResult asked = write_list_file(out, tv(), {}, state);
    EXPECT_EQ(asked.status, Status::Unconfirmed);
    EXPECT_EQ(asked.questions,
              QStringList{"The file \"" + out +
                          "\" was changed on disk since it was opened or saved here.\r"
                          "Overwrite it?"});
    // Asking must come before writing: while the question is open, the other program's bytes have
    // to be intact.
    EXPECT_EQ(read_bytes(out), "another program's list, longer than ours was");
    // The caller repeats the call with confirmed set once the user has agreed; the same changed
    // file is then overwritten without a further question.
    EXPECT_EQ(write_list_file(out, tv(), {.confirmed = true}, state).status, Status::Written);

    const QString folder = tmp_path("lists/b.hpd");
    // A folder that already has the target's name cannot be opened as a file, which forces a
    // failure without any limit on the disk.
    ASSERT_TRUE(QDir().mkpath(folder));
    const WriteResult failed = write_list_file(folder, tv(), {}, state);
    EXPECT_EQ(failed.status, Status::Failed);
    EXPECT_TRUE(failed.message.startsWith("There was an error saving this file: "));
    // Checked last so that it covers each outcome above: messages and questions travel in the
    // result and none reaches the prompts.
    EXPECT_TRUE(prompts.shown.empty());
}

// The folder carries the same ".hpd" ending as the file, so a rename that searched the whole path
// for the suffix would alter the folder's name and fail here.
TEST_F(HpdWriterTest, AvoidingOverwriteRenamesOnlyTheFileName) {
    add_system(1);
    QDir().mkpath(tmp_path("x.hpd"));
    const QString a = tmp_path("x.hpd/a.hpd");
    const QString expected[] = {a, tmp_path("x.hpd/a_.hpd"), tmp_path("x.hpd/a__.hpd")};
    for (const QString& e : expected) {
        // Each turn asks for the same name and finds the files of the turns before it, so the
        // underscores pile up ahead of the suffix: a, a_, a__. The result's path is how a caller
        // learns which name was really used.
        const WriteResult r = write_hpd_file(doc, a, tv(), {.avoid_overwrite = true});
        EXPECT_EQ(r.path, e);
        EXPECT_TRUE(QFile::exists(e));
    }
    // A free name comes back unchanged. This one has no suffix, so once it is taken the underscore
    // goes at the very end, and the dot in the folder's name must not be mistaken for the start of
    // a suffix.
    EXPECT_EQ(unused_file_path(tmp_path("x.hpd/b")), tmp_path("x.hpd/b"));
    write_bytes(tmp_path("x.hpd/b"), "x");
    EXPECT_EQ(unused_file_path(tmp_path("x.hpd/b")), tmp_path("x.hpd/b_"));
    // The recorder's numbered names.
    const QString w = tmp_path("x.hpd/r.wav");
    EXPECT_EQ(unused_file_path(w, UnusedNameStyle::Numbered), w);
    write_bytes(w, "x");
    // Numbering starts at 2, the unnumbered file being the first, and it counts on from the
    // original name: with r and r_2 taken the next is r_3, not r_2_2.
    EXPECT_EQ(unused_file_path(w, UnusedNameStyle::Numbered), tmp_path("x.hpd/r_2.wav"));
    write_bytes(tmp_path("x.hpd/r_2.wav"), "x");
    EXPECT_EQ(unused_file_path(w, UnusedNameStyle::Numbered), tmp_path("x.hpd/r_3.wav"));
}

// Systems 2 and 4 share list 2 and system 3 belongs to no list, so every filter gives a different
// set of names.
TEST_F(HpdWriterTest, ChoosingTheSystems) {
    add_system(1, "Conventional", 1, "One");
    add_system(2, "Conventional", 2, "Two");
    add_system(3, "Conventional", 0, "Loose");
    add_system(4, "Conventional", 2, "Four");
    // A sys_no or list_no of 0 sets no restriction. The two combine: system 4 with list 1 yields
    // nothing because that system is in list 2. no_list_only outranks list_no, so asking for list
    // 7 along with it still gives "Loose".
    struct Case {
        int sys_no;
        int list_no;
        bool no_list_only;
        QStringList names;
    } cases[] = {
        {0, 0, false, {"One", "Two", "Loose", "Four"}},
        {0, 2, false, {"Two", "Four"}},
        {0, 0, true, {"Loose"}},
        {0, 7, true, {"Loose"}},
        {4, 0, false, {"Four"}},
        {4, 1, false, {}},
    };
    // All the cases share one output file. The last case expects no names although the one before
    // it wrote "Four" there, so stale contents would be noticed.
    const QString out = tmp_path("c.hpd");
    for (const Case& c : cases) {
        // The result is not checked here; the names found in the file decide the case.
        write_hpd_file(doc, out, tv(),
                       {.sys_no = c.sys_no,
                        .list_no = c.list_no,
                        .no_list_only = c.no_list_only,
                        .record_path = false});
        QStringList names;
        for (const QString& l : file_lines(out))
            if (l.startsWith("Conventional\t")) names << l.split('\t')[3];
        EXPECT_EQ(names, c.names) << c.sys_no << "/" << c.list_no;
    }
}

TEST_F(HpdWriterTest, EntryColumnsAndCompanionFile) {
    add_system(1, "Conventional", 2);
    ListTables& t = doc.lists;
    // The list name has to come from this stored file name without its suffix, "North", and not
    // from the output file's name, which is "South.hpd" for that reason.
    t.edit_fav(2)->file_name = "North.hpd";
    const QString out = tmp_path("South.hpd");
    write_hpd_file(doc, out, tv(), {.list_no = 2});
    EXPECT_EQ(t.fav(2).list_name, "North");
    EXPECT_EQ(t.fav(2).path, out);
    // The fourth line of the companion file holds the list's name.
    EXPECT_EQ(file_lines(hpi_path(out)).value(3), "North");

    // A copy on the card: its path goes to column 11 and no companion is written.
    const QString card = tmp_path("card/f_000002.hpd");
    QDir().mkpath(tmp_path("card"));
    write_hpd_file(doc, card, tv(), {.list_no = 2, .card_copy = true});
    // Still South.hpd: a card copy must not move the entry away from the computer's file, or a
    // later save would go to the card.
    EXPECT_EQ(t.fav(2).path, out);
    EXPECT_EQ(t.fav(2).card_path, card);
    EXPECT_FALSE(QFile::exists(hpi_path(card)));

    // A single system's own file leaves the entry of no list alone.
    const QString single = tmp_path("single.hpd");
    // With record_path off and no list_no given, the write would otherwise have entry 0 to record
    // into, which is why that entry's path is checked.
    write_hpd_file(doc, single, tv(),
                   {.sys_no = 1, .format_no = 2, .avoid_overwrite = true, .record_path = false});
    EXPECT_EQ(t.fav(0).path, "");
    EXPECT_FALSE(QFile::exists(hpi_path(single)));
}

// The write keeps to the tables it is given: the companion file is made from them, and the
// document's own tables are not read or changed.
TEST_F(HpdWriterTest, TheCompanionComesFromTheTablesTheWriteIsGiven) {
    // The system sits in the shared tree, so both writes below save the same data and differ only
    // in the tables they are handed.
    add_system(1, "Conventional", 1);
    doc.lists.edit_fav(1)->list_name = "The document's";
    ListTables first;
    ListTables second;
    first.edit_fav(1)->list_name = "First";
    second.edit_fav(1)->list_name = "Second";
    ListFileState files;
    ListSettings write_program;
    write_program.unsaved_changes = 1;
    const QString out = tmp_path("two.hpd");
    for (ListTables* own : {&first, &second}) {
        const ListWriteState state{*own, files, doc.store.system_table, write_program};
        ASSERT_TRUE(write_list_file(out, tv(), {.list_no = 1}, state).ok);
        // Reads the companion back through the program's own parser, so the name and path are
        // compared as a later opening would see them.
        const std::optional<FavListEntry> settings = parse_hpi(file_lines(hpi_path(out)));
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->list_name, own->fav(1).list_name);
        EXPECT_EQ(settings->path, out);
        EXPECT_EQ(own->fav(1).path, out);
    }
    EXPECT_EQ(doc.lists.fav(1).list_name, "The document's");
    EXPECT_EQ(doc.lists.fav(1).path, "");
}

// Two systems in different lists, so a write filtered by list or by system always leaves one of
// them unsaved. Clearing the flag after such a write would lose the reminder for the other; only
// the unfiltered third write may set it to 0.
TEST_F(HpdWriterTest, UnsavedChangesClearOnlyWhenEverySystemWasWritten) {
    add_system(1, "Conventional", 1);
    add_system(2, "Conventional", 2);
    doc.settings.unsaved_changes = 1;
    write_hpd_file(doc, tmp_path("a.hpd"), tv(), {.list_no = 1});
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
    write_hpd_file(doc, tmp_path("b.hpd"), tv(), {.sys_no = 2});
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
    write_hpd_file(doc, tmp_path("c.hpd"), tv());
    EXPECT_EQ(doc.settings.unsaved_changes, 0);
}

// The gap between systems 1 and 7 shows that numbers with no system behind them produce no status
// text.
TEST_F(HpdWriterTest, ProgressTexts) {
    add_system(1);
    add_system(7);
    write_hpd_file(doc, tmp_path("a.hpd"), tv());
    EXPECT_EQ(sink.status,
              (QStringList{"Saving System: SYS-001", "Saving System: SYS-007", "Done Saving."}));
    // Events run at the first system, then at most once per pacing interval.
    EXPECT_GE(sink.yields, 1);
}

// A store made only by the web import's builders: short record lines with empty fields.
TEST_F(HpdWriterTest, BuilderRecordsGetEveryTokenAndTheDefaults) {
    // The record stops well short of a full Trunk line; the fields it leaves empty come out as
    // defaults such as Off, Auto, Ignore and Srch.
    tv().add("", "SYS-001",
             "SIN,Motorola,1234,StateId=0,Metro,Off,10-10-2001 10:10:10,Motorola,,,,,,,,,,,,,,,,0");
    tv().add("SYS-001", "UID-001-001", "UID,UID Editor");
    tv().add("SYS-001", "GRP-999-001-000",
             "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,0.000000,-00.000000,0.0,,0,");
    tv().add(
        "SYS-001", "SIT-001-001",
        "SIF,Site,SiteId=1,TrunkId=1234,Tower,Off,40.7128,-74.006,25,AUTO,Custom/Rebanded,Wide,"
        "Circle,0,,,,,,,,,,,,");
    // Stored frequencies are in MHz and spacings in kHz, while the file wants hertz: 851.0250
    // becomes 851025000 and 25.0 becomes 25000. The offset 440 passes through unscaled.
    tv().add("SYS-001", "MCP-001-001",
             "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,");
    tv().add("SIT-001-001", "TFQ-001-001-001", "TFQ,851.01250,1,,");
    // The service type is written as its number: "Law Dispatch" becomes 2, and an empty one
    // becomes 208. The audio type goes to capitals, and empty alert fields fall back to Off, On,
    // Off, Off, whereas the second row keeps its Red and Slow Blink.
    write_bytes(temp_file("GRP-999-001-000.tmp"),
                "1,100,PD Main,Off,Analog,Law Dispatch,2,0,Off,Auto,,,,,Any\r\n"
                "2,200,,Off,Digital,,2,0,Off,Auto,Red,Slow Blink,,\r\n");
    tv().add("", "SYS-002",
             "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional");
    tv().add("SYS-002", "GRP-999-002-000",
             "GIN,C-Group,CGroupId=0,AgencyId=0,County,Off,0.000000,-00.000000,0.0,Circle,0");
    // with_kind attaches the kind of the squelch code to the row, and the writer needs it to
    // choose the form: a CTCSS code 100.0 becomes TONE=C100.0, and a search is written as an empty
    // field.
    write_bytes(
        temp_file("GRP-999-002-000.tmp"),
        with_kind("1,154.430000,Fire,Off,AUTO,CTCSS,100.0,Fire Dispatch,Off,2,0,Off,Auto",
                  "CTCSS") +
            "\r\n" +
            with_kind("2,155.100000,EMS,Off,AUTO,All,Search,,Off,2,0,Off,Auto,Blue,On", "Search") +
            "\r\n");

    const QString out = tmp_path("builders.hpd");
    ASSERT_TRUE(write_hpd_file(doc, out, tv()).ok);
    const QStringList expected{
        "TargetModel\tBCDx36HP",
        "FormatVersion\t1.00",
        "Trunk\t1234\tStateId=0\tMetro\tOff\t10-10-2001 "
        "10:10:10\tMotorola\tOff\tOff\tAuto\tIgnore\t"
        "Srch\tOff\tOff\t0\tOff\tOff\tAnalog\tOff",
        "Site\tSiteId=1\tTrunkId=1234\tTower\tOff\t40.7128\t-74."
        "006\t25\tAUTO\tCustom\tWide\tCircle\t"
        "Off\t400\tAuto\t8\tOff\tSrch\tGlobal",
        "BandPlan_"
        "Mot\t\t851025000\t854000000\t25000\t440\t851012500\t868987500\t25000\t0\t\t\t\t\t\t"
        "\t\t\t\t\t\t\t\t\t\t",
        "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t",
        "T-Group\tCGroupId=0\tAgencyId=0\tPolice\tOff\t0.000000\t-00.000000\t0.0\tCircle\t0",
        "TGID\t\t\tPD Main\tOff\t100\tANALOG\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny",
        "TGID\t\t\t\tOff\t200\tDIGITAL\t208\t2\t0\tOff\tAuto\tRed\tSlow Blink\tOff\tOff\tAny",
        "Conventional\t0\tStateId=0\tNew System\tOff\t01/01/2010 "
        "10:00:00\tConventional\tOff\tOff\t0\t"
        "Off\tOff\t400\tAuto\t8",
        "C-Group\tCGroupId=0\tAgencyId=0\tCounty\tOff\t0.000000\t-00.000000\t0."
        "0\tCircle\t0\tGlobal",
        "C-Freq\t\t\tFire\tOff\t154430000\tAUTO\tTONE=C100."
        "0\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff",
        "C-Freq\t\t\tEMS\tOff\t155100000\tAUTO\t\t208\tOff\t2\t0\tOff\tAuto\tBlue\tOn\tOff\tOff",
    };
    const QStringList lines = file_lines(out);
    EXPECT_EQ(lines, expected);
    // Expected token counts by tag, the tag itself included. Trailing empty tokens count too: the
    // T-Freq line above ends in a tab and so has eight.
    const std::pair<const char*, int> counts[] = {
        {"Trunk", modelled::kTrunk},        {"Conventional", modelled::kConventional},
        {"Site", modelled::kSite},          {"BandPlan_Mot", modelled::kBandPlan},
        {"T-Freq", modelled::kSiteFreq},    {"T-Group", modelled::kTGroup},
        {"C-Group", modelled::kCGroup},     {"TGID", modelled::kTalkgroup},
        {"C-Freq", modelled::kConvChannel},
    };
    // The first two lines are the file's header and have no entry in the table of counts.
    for (const QString& l : lines.mid(2)) {
        const QStringList t = l.split('\t');
        for (const auto& [tag, count] : counts)
            if (t[0] == tag) {
                EXPECT_EQ(t.size(), count) << tag;
            }
    }
}

// The packed form is degrees, minutes, seconds and hundredths, then a hemisphere letter: 40123456N
// is 40 + 12/60 + 34.56/3600 = 40.209600, and 074003600W is 74 + 36/3600 = 74.01, negative for
// west. South turns the sign in the same way, and both sites and departments are converted.
TEST_F(HpdWriterTest, PackedPositionsAreWrittenInDecimalDegrees) {
    add_system(1, "Motorola");
    tv().add("SYS-001", "SIT-001-001",
             "SIF,Site,,,S,Off,40123456N,074003600W,5,AUTO,Standard,Wide,Circle,Off,,,,,,");
    tv().add("SYS-001", "GRP-999-001-000",
             "GIN,T-Group,,,D,Off,40123456S,122300000W,5,Circle,Off,");
    const QString out = tmp_path("pos.hpd");
    write_hpd_file(doc, out, tv());
    const QStringList lines = file_lines(out);
    EXPECT_EQ(lines[3].split('\t').mid(5, 2), (QStringList{"40.209600", "-74.010000"}));
    EXPECT_EQ(lines[4].split('\t').mid(5, 2), (QStringList{"-40.209600", "-122.500000"}));
}

// Kept records are lines the store has no model for; each hangs on the object it followed. The
// store is edited here in three ways after reading, and each kept line must stay with its object
// or go with it.
TEST_F(HpdWriterTest, KeptRecordsFollowTheirObjects) {
    ASSERT_TRUE(read_hpd_file(doc, fixture("round_trip.hpd"), tv(), 0, 1).ok());
    // The band plan is left out once the site is no longer of the custom band type; what
    // was kept after it stays.
    set_record_field(tv(), "SIT-002-001", "Standard", 10);
    // A deleted site takes its kept records along.
    remove_node(tv(), "SIT-002-002");
    // Channels removed behind a kept record: it follows the last line left.
    write_bytes(temp_file("GRP-999-002-000.tmp"),
                "1,1001,PD Main,Off,ALL,Law Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any\r\n"
                "2,,,,,,,,,,,,,,\r\n");
    const QString out = tmp_path("edited.hpd");
    write_hpd_file(doc, out, tv(), {.list_no = 1});
    const QStringList lines = file_lines(out);
    QStringList tags;
    for (const QString& l : lines) tags << l.section('\t', 0, 0);
    const int site = tags.indexOf("Site");
    // BandPlan_Mot is gone from between Rectangle and BandPlan_P25, while those two keep their
    // order ahead of the four frequencies.
    EXPECT_EQ(tags.mid(site, 7), (QStringList{"Site", "Rectangle", "BandPlan_P25", "T-Freq",
                                              "T-Freq", "T-Freq", "T-Freq"}));
    EXPECT_EQ(tags.count("Site"), 1);
    EXPECT_EQ(tags.count("Rectangle"), 2);  // the department's and the first site's
    const int group = tags.indexOf("T-Group");
    EXPECT_EQ(tags.mid(group, 4), (QStringList{"T-Group", "TGID", "AvoidTgids", "T-Group"}));
}

TEST_F(HpdWriterTest, KeptRecordsStayWhenEditorsRenumberTheirNeighbours) {
    // Each unknown tag is named after the object it follows, so the expected order at the end can
    // be read directly as a list of anchors.
    const QString path = list_file(
        "k.hpd",
        {"TargetModel\tBCDx36HP", "FormatVersion\t1.00",
         "Trunk\t\t\tT\tOff\t\tMotorola\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff\t0\tOff\tOff\t"
         "Analog\tOff",
         "FleetMap\t\t0\t0\t0\t0\t0\t0\t0\t0", "AfterFleetMap",
         "UnitIds\t\t\tU\t5\tOff\tAuto\tOff\tOn", "AfterUnitId",
         "Site\t\t\tS\tOff\t0\t0\t0\tAUTO\tCustom\tWide\tCircle\tOff\t400\tAuto\t8\tOff\tSrch\t"
         "Global",
         "BandPlan_Mot\t\t1\t2\t3\t4\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t", "AfterBandPlan",
         "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t", "AfterSiteFreq"});
    ASSERT_TRUE(read_hpd_file(doc, path, tv()).ok());
    // The system editor drops an all-zero fleet map, the unit-ID editor and the site editor
    // write their rows under new keys, the site editor stores a new band plan.
    remove_node(tv(), "FMP-001-000");
    // The replacement row gets a different key from the one the reader made, so a kept record tied
    // strictly to the old key would be lost.
    clear_node_children("UID-001-001", tv());
    tv().add("UID-001-001", "UDD-001-01-0001", "UIDDATA:1,5,U,Off,Auto,Off,On");
    clear_node_children("SIT-001-001", tv());
    tv().add("SIT-001-001", "TFQ-001-001-002", "TFQ,0851.012500,1,,");
    remove_node(tv(), "MCP-001-001");
    const QString out = tmp_path("k_out.hpd");
    write_hpd_file(doc, out, tv());
    QStringList tags;
    for (const QString& l : file_lines(out)) tags << l.section('\t', 0, 0);
    // AfterFleetMap and AfterBandPlan have lost the object before them and move up behind the
    // Trunk and Site lines; the other two still follow the rows stored under new keys.
    EXPECT_EQ(tags.mid(2), (QStringList{"Trunk", "AfterFleetMap", "UnitIds", "AfterUnitId", "Site",
                                        "AfterBandPlan", "T-Freq", "AfterSiteFreq"}));
}

TEST_F(HpdWriterTest, DepartmentTagFollowsTheSystemType) {
    add_system(1, "Conventional");
    // The record calls itself a T-Group under a conventional system. The system's type wins, for
    // the department line and for its channels alike.
    tv().add("SYS-001", "GRP-999-001-000", "TIN,T-Group,,,D,Off,0,0,0,Circle,Off,");
    write_bytes(temp_file("GRP-999-001-000.tmp"),
                "1,154.430000,Ch,Off,FM,All,,,Off,2,0,Off,Auto,Off,On,Off,Off\r\n");
    const QString out = tmp_path("t.hpd");
    write_hpd_file(doc, out, tv());
    EXPECT_TRUE(file_lines(out)[3].startsWith("C-Group\t"));
    EXPECT_TRUE(file_lines(out)[4].startsWith("C-Freq\t"));
}

// A channel whose squelch code cannot be written as its row shows it stops every write, to the
// computer or to the card, before a byte is written: a code of a kind its mode does not take,
// one of no kind, one the file has no form for. The message names each such channel of every
// system with what is wrong.
TEST_F(HpdWriterTest, ASquelchCodeWithoutAFormStopsTheWrite) {
    // Ch B is a valid CTCSS code and must not be named in the message. Row 4 has no name, so it is
    // listed by frequency alone, and row 5 has no frequency, which makes it an unused row whose
    // dPMR code does not matter.
    add_system(1, "Conventional", 0, "North");
    add_group(1, 0, "Fire");
    write_bytes(group_file_path(1, 0, doc.settings.temp_folder),
                with_kind("1,154.430000,Ch A,Off,FM,dPMR,7", "dPMR") + "\r\n" +
                    with_kind("2,154.450000,Ch B,Off,FM,CTCSS,100.0", "CTCSS") + "\r\n" +
                    with_kind("3,154.470000,Ch C,Off,FM,CTCSS,123", "NAC") + "\r\n" +
                    "4,154.490000,,Off,FM,,5\r\n" + with_kind("5,,Unused,Off,FM,dPMR,7", "dPMR") +
                    "\r\n");
    add_system(2, "Conventional", 0, "South");
    add_group(2, 3, "EMS");
    write_bytes(group_file_path(2, 3, doc.settings.temp_folder),
                with_kind("1,155.100000,Med,Off,FM,RAN,Search", "Search") + "\r\n");
    const QString out = tmp_path("lists/squelch.hpd");
    QDir().mkpath(tmp_path("lists"));
    // Stands for an earlier save; finding "old" again after each refusal shows that the check ran
    // before the file was opened for writing.
    write_bytes(out, "old");
    const QString expected =
        "These channels have a squelch code that their squelch mode does not take, or one the "
        "list file has no form for. Choose the mode of each code's kind, or another code; the "
        "file was not saved.\r"
        "North / Fire / 154.430000 Ch A: SQ Mode \"dPMR\", SQ Code \"7\", a dPMR code, which "
        "the list file has no form for\r"
        "North / Fire / 154.470000 Ch C: SQ Mode \"CTCSS\", SQ Code \"123\", a NAC, which SQ "
        "Mode CTCSS does not take\r"
        "North / Fire / 154.490000: SQ Mode \"\", SQ Code \"5\", a code of no kind\r"
        "South / EMS / 155.100000 Med: SQ Mode \"RAN\", SQ Code \"Search\", a search, which SQ "
        "Mode RAN does not take";
    // Both destinations must give the same refusal; the prompts are cleared on each turn so that
    // one message is expected each time, not two.
    for (const bool card : {false, true}) {
        SCOPED_TRACE(card ? "card" : "computer");
        prompts.clear();
        const WriteResult r = write_hpd_file(doc, out, tv(), {.card_copy = card});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, WriteResult::Status::Refused);
        EXPECT_EQ(prompts.messages(), QStringList{expected});
        EXPECT_EQ(read_bytes(out), "old");
        EXPECT_FALSE(QFile::exists(hpi_path(out)));
    }
    // The channels in forms the file has, and the list is written.
    write_bytes(group_file_path(1, 0, doc.settings.temp_folder),
                with_kind("1,154.430000,Ch A,Off,FM,DMR,7", "ColorCode") + "\r\n");
    write_bytes(group_file_path(2, 3, doc.settings.temp_folder),
                with_kind("1,155.100000,Med,Off,FM,RAN,5", "RAN") + "\r\n");
    EXPECT_TRUE(write_hpd_file(doc, out, tv()).ok);
    QStringList audio;
    // Token 7 of a C-Freq line holds the squelch code in the file's own form, such as ColorCode=7
    // for a DMR code of 7.
    for (const QString& line : file_lines(out))
        if (line.startsWith("C-Freq\t")) audio << line.split(u'\t').value(7);
    EXPECT_EQ(audio, QStringList({"ColorCode=7", "RAN=5"}));
}

// What makes a row used is its number, not its name. The unit row with a name but no ID is left
// out, and the one with ID 77 but no name is written as "No Tag". The same goes for talkgroups,
// where a blank line in the channel file is passed over as well.
TEST_F(HpdWriterTest, UnusedRowsAreNotWritten) {
    add_system(1, "Motorola");
    tv().add("SYS-001", "UID-001-001", "UID,UID Editor");
    tv().add("UID-001-001", "UDD-001-01-0001", "UIDDATA:1,,Nobody,Off,Auto,Off,On");
    tv().add("UID-001-001", "UDD-001-01-0002", "UIDDATA:2,77,,Off,Auto,Off,On");
    tv().add("SYS-001", "GRP-999-001-000", "GIN,T-Group,,,D,Off,0,0,0,Circle,Off,");
    write_bytes(temp_file("GRP-999-001-000.tmp"), "1,,Empty,Off\r\n\r\n2,300,Used,Off\r\n");
    const QString out = tmp_path("u.hpd");
    write_hpd_file(doc, out, tv());
    const QStringList lines = file_lines(out);
    // Two header lines, the system, one unit ID, the department and one talkgroup; a seventh line
    // would mean an unused row got through.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[3].startsWith("UnitIds\t\t\tNo Tag\t77\t"));
    EXPECT_TRUE(lines[5].startsWith("TGID\t\t\tUsed\tOff\t300\t"));
}

}  // namespace
