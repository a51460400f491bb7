/*
 * Runs import_memory_file over memory files and compares what lands in the document store, the
 * department channel files, the report and the prompts with literal text. Input is either the
 * county.mem fixture or a small file put together by memory_file and saved through file_with.
 * GoogleTest builds a new fixture object for each test, but doc and prompts last through a whole
 * test, so loops that import repeatedly must clear them between rounds. Reported line numbers
 * count from 1 at the mark, so adding or moving a header line changes the expected numbers.
 */
#include "transfer/memory_import.h"

#include "store/list_tables.h"
#include "store/node_keys.h"
#include "transfer_fixture.h"

namespace {

// A memory file: the mark, header lines up to line 24, the bank counts, then the blocks.
QByteArray memory_file(const QByteArray& mark, const QList<QByteArray>& tagged,
                       const QList<int>& counts, const QList<QByteArray>& blocks) {
    QList<QByteArray> lines{mark};
    lines += tagged;
    while (lines.size() < 24) lines << "HDR";
    QByteArray c = "CNT";
    // QList::value gives 0 past the end, so {5} means five lines in bank 0 and none in the other
    // nineteen.
    for (int i = 0; i < 20; ++i) c += ',' + QByteArray::number(counts.value(i));
    lines << c;
    lines += blocks;
    return lines.join("\r\n") + "\r\n";
}

}  // namespace

using MemoryImportTest = FormatsDocumentTest;

TEST_F(MemoryImportTest, EveryValueOfTheFileArrives) {
    const ImportOutcome out =
        import_memory_file(fixture("county.mem"), doc.settings, doc.store, doc.lists);
    // Records are compared as whole strings, so a changed default, column order or number format
    // fails here even when the values mean the same.
    EXPECT_EQ(record(sys_key(1)),
              QString::fromUtf8("SIN,Conventional,0,StateId=0,County é,Off,01/01/2010 10:00:00,"
                                "Conventional"));
    // A conventional system gets a band plan too, stored under its site 1.
    EXPECT_EQ(record(band_plan_key(1, 1)),
              "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,0,0,25.0,0,0,0,25.0,"
              "0,0,0,25.0,0,0,0,25.0,0");
    // Departments count from 0, while systems, sites and site frequencies count from 1.
    EXPECT_EQ(record(group_key(1, 0)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Fire; One,Off,0.000000,-00.000000,0.0");
    // The unused department keeps its number: Police is department 2.
    EXPECT_FALSE(doc.store.tv_data.contains(group_key(1, 1)));
    EXPECT_EQ(record(group_key(1, 2)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,0.000000,-00.000000,0.0");
    EXPECT_EQ(record(site_key(1, 1)),
              "SIF,Site,SiteId=0,TrunkId=0,North,Off,00.000000,-00.000000,0.0,AUTO,Standard,Wide,"
              "Circle,0");
    EXPECT_EQ(record(site_freq_key(1, 1, 1)), "TFQ,0851.1250,7");
    EXPECT_EQ(channel_lines(1, 0),
              (QStringList{
                  "1,154.4300,Fire Disp,0,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off",
                  "2,154.1900,Tac\t B,1,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"}));
    // Bank 1's department is not in use, yet its channels are written to the file of its index.
    EXPECT_EQ(
        channel_lines(1, 1),
        QStringList{"1,155.0000,Unused,0,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off"});
    // Channel numbers may have gaps: 3 follows 1 here and is not renumbered to 2.
    EXPECT_EQ(
        channel_lines(1, 2),
        (QStringList{
            "1,460.1250,PD,0,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off",
            QString::fromUtf8(
                "3,460.2250,PD €,1,AUTO,All,,Fire Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off")}));
    // The site frequency on line 2 comes before the system and its site.
    EXPECT_EQ(out.report.count(mem_reason::kNoSystem), 1);
    // One line number in the list also proves that nothing else in the fixture was reported with a
    // line.
    EXPECT_EQ(out.report.lines(), (std::vector<int>{2}));
    EXPECT_TRUE(doc.store.system_table.row(1).in_use);
    EXPECT_EQ(doc.lists.system_file(1), "");
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
}

TEST_F(MemoryImportTest, OnlyTheFirstLineDecidesWhetherTheFileIsRead) {
    // The version matters as well as the model: Zorm996 passes with V1.00B and fails with V2.00. A
    // mark holding a file name that ends in .m96 passes with no version at all.
    const struct {
        const char* mark;
        bool accepted;
    } cases[] = {{"Zorm996 MEM V1.00B", true}, {"Zorm246 MEM V1.03", true},
                 {"saved as x.m96", true},     {"Zorm330R MEM V1.00", true},
                 {"Zorm996 MEM V2.00", false}, {"", false}};
    for (const auto& c : cases) {
        // Without these resets the V2.00 row would still find system 1 from the accepted rows
        // before it, and the last row would see two messages instead of one.
        prompts.clear();
        doc.store.tv_data.clear();
        import_memory_file(
            file_with("m.dat", memory_file(c.mark, {"SYSDATA#,S,,,,,,,,,0"}, {}, {})), doc.settings,
            doc.store, doc.lists);
        EXPECT_EQ(doc.store.tv_data.contains(sys_key(1)), c.accepted) << c.mark;
        EXPECT_EQ(prompts.messages(),
                  c.accepted ? QStringList{}
                             : QStringList{"File not compatible, or saved in newer format"})
            << c.mark;
    }
}

TEST_F(MemoryImportTest, TypeCodesPickTheRecord) {
    // Codes are told apart by their text, not their numeric value: "12" is Conventional but "12.0"
    // is Motorola, and "01" is unknown although "1" makes a system in the tests below.
    const struct {
        const char* code;
        const char* type;  // "" = no system
        bool band_plan;
        qsizetype fields;  // the record ends after the fields the type table gives
    } cases[] = {{"12", "Conventional", true, 8},
                 {"12.0", "Motorola", false, 13},
                 {"01", "", false, 0},
                 {"13", "P25 Standard", false, 8},
                 {"8", "Edacs Narrow/Wide", false, 8},
                 {"2", "Motorola", false, 13},
                 {"11", "LTR", false, 8},
                 {"10", "", false, 0}};
    for (const auto& c : cases) {
        // An empty store makes the next import take system 1 again, the key every check below
        // reads.
        doc.store.tv_data.clear();
        const ImportOutcome out = import_memory_file(
            file_with("t.mem", memory_file("Zorm246 MEM V1.00",
                                           {QByteArray("SYSDATA#,S,,,,,,,,,") + c.code}, {}, {})),
            doc.settings, doc.store, doc.lists);
        // This holds for the unknown codes too: their expected type is "", which is what the
        // lookup must give when no system was added.
        EXPECT_EQ(csv_field(record(sys_key(1)), 1), c.type) << c.code;
        EXPECT_EQ(doc.store.tv_data.contains(band_plan_key(1, 1)), c.band_plan) << c.code;
        // The first character is the terminating zero when type is "", so rows without a system
        // take the else branch and must be reported once.
        if (*c.type) {
            EXPECT_EQ(csv_field(record(sys_key(1)), 4), "S") << c.code;
            EXPECT_EQ(record(sys_key(1)).split(u',').size(), c.fields) << c.code;
        } else {
            EXPECT_EQ(out.report.count(mem_reason::kUnknownType), 1) << c.code;
        }
    }
    // The Motorola record carries its own five further fields and no list field.
    doc.store.tv_data.clear();
    import_memory_file(
        file_with("m.mem", memory_file("Zorm246 MEM V1.00", {"SYSDATA#,M,,,,,,,,,2"}, {}, {})),
        doc.settings, doc.store, doc.lists);
    // Thirteen fields: the eight a Conventional record has, then 0, Off, Auto, 0 and Search.
    EXPECT_EQ(record(sys_key(1)),
              "SIN,Motorola,0,StateId=0,M,Off,01/01/2010 10:00:00,Motorola,0,Off,Auto,0,Search");
}

TEST_F(MemoryImportTest, SiteFrequencyOfTheSecondSiteOfSystemSeven) {
    // Systems 1 to 6 are occupied, so the import has to take number 7, and the keys below must
    // carry it rather than 1.
    for (int s = 1; s <= 6; ++s) doc.store.tv_data.add("", sys_key(s), "SIN");
    const ImportOutcome out = import_memory_file(
        file_with("s.mem", memory_file("Zorm996 MEM V1.00",
                                       {"SITEFR#,08000000,1", "SYSDATA#,T,,,,,,,,,1", "SITESET#,A",
                                        "SITESET#,B", "SITEFR#,08511250,07", "SITEFR#,08520000,"},
                                       {}, {})),
        doc.settings, doc.store, doc.lists);
    // Frequencies go under the latest site, here B, and their numbers start at 1 there. The eight
    // digits 08511250 get a point after the fourth, giving 0851.1250, and 07 loses its leading
    // zero.
    EXPECT_EQ(record(site_freq_key(7, 2, 1)), "TFQ,0851.1250,7");
    // An empty last cell is stored as 0, not left blank.
    EXPECT_EQ(record(site_freq_key(7, 2, 2)), "TFQ,0852.0000,0");
    // The site frequency before the system has nothing to go under.
    EXPECT_EQ(out.report.count(mem_reason::kNoSystem), 1);
}

// The counts line claims five channels for bank 0 but only two lines follow. The import must stop
// at the end of the file and keep what it has read.
TEST_F(MemoryImportTest, BankCountsPastTheEndAndTrunkFrequenciesAreReported) {
    const ImportOutcome out = import_memory_file(
        file_with("b.mem",
                  memory_file("Zorm996 MEM V1.00",
                              {"SYSDATA#,T,,,,,,,,,1", "GROUPDATA#,G,,,,1", "TRKFR#,851.0,,1"}, {5},
                              {"CHN,100,A,0", "CHN,200,B,0"})),
        doc.settings, doc.store, doc.lists);
    // Channels of this system use the shorter fifteen-column layout ending in Any, unlike the
    // conventional lines of the first test.
    EXPECT_EQ(channel_lines(1, 0),
              (QStringList{"1,100,A,0,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any",
                           "2,200,B,0,All,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any"}));
    // The shortage counts once, not once for each of the three absent lines.
    EXPECT_EQ(out.report.count(mem_reason::kMissingBankLines), 1);
    EXPECT_EQ(out.report.count(mem_reason::kTrunkFrequency), 1);
    EXPECT_EQ(out.report.lines(), (std::vector<int>{4}));
}

TEST_F(MemoryImportTest, FullStoreAndMissingFile) {
    // System 1 is taken, so a system wrongly added for the missing file would show up as number 2.
    doc.store.tv_data.add("", sys_key(1), "SIN");
    import_memory_file(tmp_path("none.mem"), doc.settings, doc.store, doc.lists);
    // A path that does not exist is passed over without a prompt, unlike a file with a refused
    // mark.
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(doc.store.system_table.row(2).in_use);
    // Fills the remaining numbers up to max_systems, so a readable file now fails for lack of room
    // alone and the status must say so.
    for (int s = 2; s <= doc.settings.max_systems; ++s)
        doc.store.tv_data.add("", sys_key(s), "SIN");
    EXPECT_EQ(import_memory_file(fixture("county.mem"), doc.settings, doc.store, doc.lists).status,
              "out of storage space, reached system limit.");
}

// A name loses its control characters as a typed or pasted name does.
TEST_F(MemoryImportTest, NamesLoseTheirControlCharacters) {
    // The three characters are 0x01, 0x7f and 0x1f, so DEL counts as a control character as well.
    // A C++ hex escape takes in every hex digit after it; these end properly because t, m and a
    // space are not hex digits.
    import_memory_file(file_with("c.mem", memory_file("Zorm246 MEM V1.00",
                                                      {"SYSDATA#,Sys\x01te\x7fm,,,,,,,,,12",
                                                       "GROUPDATA#,Fire\x1f One,,,,1"},
                                                      {}, {})),
                       doc.settings, doc.store, doc.lists);
    EXPECT_EQ(csv_field(record(sys_key(1)), 4), "System");
    // Only the control character goes; the space after it stays.
    EXPECT_EQ(csv_field(record(group_key(1, 0)), 4), "Fire One");
}
