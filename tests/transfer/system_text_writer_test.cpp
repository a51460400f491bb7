#include "transfer/system_text_writer.h"

#include <QDir>
#include <map>
#include <memory>

#include "core/list_settings.h"
#include "platform/flex_grid.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "transfer/system_records.h"
#include "transfer/system_text_import.h"
#include "transfer_fixture.h"

namespace {

// The grids of a system's departments as Quick Save hands them over: each filled from the
// department's channel file.
struct Departments {
    std::map<int, std::unique_ptr<FlexGrid>> grids;
    SystemTextSource source(int system, const ListSettings& p, const StoreState& st) {
        SystemTextSource s;
        s.sys_record = get_record(sys_key(system), st.tv_data);
        s.trn_record = get_record(trunk_key(system), st.tv_data);
        s.qgl_record = get_record(qgl_key(system), st.tv_data);
        for (int g = 0; g <= p.max_groups; ++g) {
            if (!st.tv_data.contains(group_key(system, g))) continue;
            auto& grid = grids[g];
            grid = std::make_unique<FlexGrid>();
            tmpfile_to_grid(system, g, *grid, p.temp_folder);
            s.departments[g] = grid.get();
        }
        return s;
    }
};

// Every record of a system's subtree, the system's own number taken out of the keys.
QStringList subtree(int system, const StoreState& st) {
    QStringList out;
    const TreeNode* root = st.tv_data.find(sys_key(system));
    std::function<void(const TreeNode*)> walk = [&](const TreeNode* n) {
        QString key = n->key;
        key.replace(key.startsWith(QStringLiteral("GRP-")) ? 8 : 4, 3, QStringLiteral("s"));
        out << key + u'=' + n->text;
        for (const TreeNode* c : n->children) walk(c);
    };
    if (root)
        for (const TreeNode* c : root->children) walk(c);
    return out;
}

// Lines of a department file up to their last field that holds something: a line read back
// from a file ends there, whatever shape its producer gave it.
QStringList trimmed(QStringList lines) {
    for (QString& line : lines)
        while (line.endsWith(u',')) line.chop(1);
    return lines;
}

}  // namespace

class SystemTextWriterTest : public FormatsDocumentTest {
  protected:
    // Gives the test's document a fresh program, store and tables, as when the program starts.
    void renew_document() {
        // The store's trees are not copied: a fresh session is made in the old one's place.
        std::destroy_at(&own_session);
        std::construct_at(&own_session);
    }
};

TEST_F(SystemTextWriterTest, WrittenFilesReadBackToTheSameRecordsAndLines) {
    for (const char* name : {"conventional.qxf", "trunked.qxf"}) {
        renew_document();
        use_session_folder();
        doc.settings.options[Option::DefaultServiceType] = QStringLiteral("Fire Dispatch");
        import_system_text_file(fixture(name), headers, doc.settings, doc.store);
        Departments d;
        const QString out = tmp_path(QStringLiteral("out/") + name);
        QDir().mkpath(tmp_path("out"));
        const SystemTextSource source = d.source(1, doc.settings, doc.store);
        ASSERT_TRUE(save_qxf_file(out, 1, source, headers, doc.settings, doc.store)) << name;
        const ImportOutcome again = import_system_text_file(out, headers, doc.settings, doc.store);
        EXPECT_TRUE(again.report.empty()) << again.report.message(out).toStdString();
        EXPECT_EQ(record(sys_key(2)).section(u',', 1), record(sys_key(1)).section(u',', 1));
        EXPECT_EQ(subtree(2, doc.store), subtree(1, doc.store)) << name;
        // The copy's lines carry every field of the department's kind, empty where the file
        // read first had none.
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(trimmed(channel_lines(2, g)), trimmed(channel_lines(1, g))) << name;
    }
}

// A line of the other kind than its system's is read as one of the system's kind, which the
// writer writes and reads back whole: before, a talkgroup line went into a conventional
// department's file as it was, and its settings came back in other fields, or none.
TEST_F(SystemTextWriterTest, LinesOfTheOtherKindReadBackAsTheyWereRead) {
    // The first cell as the department's grid is filled by it: a frequency has a ".".
    const auto cells = [](const QByteArray& first) {
        QByteArray line = ",\"" + first + '"';
        for (int c = 2; c <= 31; ++c) line += ",\"c" + QByteArray::number(c) + '"';
        return line;
    };
    const QByteArray files[] = {
        "[ZormLayout],2\n[SYSDATA]SIN,Conventional\r[C-BANK]\r[T-CHAN],,u,,, ",
        "[ZormLayout],3\n[SYSDATA],SIN,Conventional,C\n[C-BANK],0,D\n[T-CHAN],1" +
            cells("154.4300"),
        "[ZormLayout],3\n[SYSDATA],SIN,Motorola,M\n[T-BANK],0,D\n[C-CHAN],1" + cells("100"),
        "[SYSDATA],SIN,Conventional,C\n[T-BANK],0,D\n[T-CHAN],1,\"100\",\"Disp\",\"0\"\n",
    };
    for (const QByteArray& bytes : files) {
        renew_document();
        use_session_folder();
        doc.settings.options[Option::DefaultServiceType] = QStringLiteral("Fire Dispatch");
        import_system_text_file(file_with("kind.qxf", bytes), headers, doc.settings, doc.store);
        ASSERT_FALSE(channel_lines(1, 0).isEmpty()) << bytes.data();
        Departments d;
        const QString out = tmp_path("kind_copy.qxf");
        ASSERT_TRUE(save_qxf_file(out, 1, d.source(1, doc.settings, doc.store), headers,
                                  doc.settings, doc.store))
            << bytes.data();
        const ImportOutcome again = import_system_text_file(out, headers, doc.settings, doc.store);
        EXPECT_TRUE(again.report.empty()) << again.report.message(out).toStdString();
        EXPECT_EQ(subtree(2, doc.store), subtree(1, doc.store)) << bytes.data();
        EXPECT_EQ(trimmed(channel_lines(2, 0)), trimmed(channel_lines(1, 0))) << bytes.data();
    }
}

// In this program's layout every name keeps its "," and ";": written as they are (a field
// holding a comma in quotes) and read back as they were.
TEST_F(SystemTextWriterTest, NamesKeepTheirCommasAndSemicolonsThroughQuickSaveAndImport) {
    const QByteArray head = "[Zorm],Zorm536PRO\r\n[ZormLayout],2\r\n";
    const QByteArray conventional =
        "[SYSDATA],SIN,Conventional,\"Bus, transit; Claremont area\"\r\n"
        "[C-BANK],0,North;South,,,40123456N,074002124W,5,\r\n"
        "[C-CHAN],1,\"154.430000\",\"A, B; C\",\"NFM\"\r\n"
        "[C-CHAN],2,\"155.430000\",\"\"\"Quoted\"\" Net\",\"NFM\"\r\n";
    const QByteArray trunked =
        "[SYSDATA],SIN,Motorola,Rail\r\n"
        "[SITEDATA],SIF,,\"Yard, East; 2\",,,,,,,,,,40123456N,074002124W,15\r\n"
        "[SITETFQ],TFQ,,935.012500,1\r\n"
        "[T-BANK],0,\"Ops, Main\",,,40000000N,074000000W,3,\r\n"
        "[T-CHAN],1,\"100\",\"Disp; A, 2\",\"0\"\r\n";
    import_system_text_file(file_with("c.qxf", head + conventional), headers, doc.settings,
                            doc.store);
    import_system_text_file(file_with("t.qxf", head + trunked), headers, doc.settings, doc.store);
    EXPECT_EQ(csv_field(record(sys_key(1)), system_field::kName), "Bus, transit; Claremont area");
    EXPECT_EQ(csv_field(record(group_key(1, 0)), group_field::kName), "North;South");
    EXPECT_EQ(csv_field(record(site_key(2, 1)), site_field::kName), "Yard, East; 2");
    EXPECT_EQ(csv_field(record(group_key(2, 0)), group_field::kName), "Ops, Main");
    EXPECT_EQ(field_value(channel_lines(1, 0).value(0).split(u',').value(2)), "A, B; C");
    EXPECT_EQ(channel_lines(1, 0).value(1).split(u',').value(2), "\"Quoted\" Net");
    EXPECT_EQ(field_value(channel_lines(2, 0).value(0).split(u',').value(2)), "Disp; A, 2");

    for (int system : {1, 2}) {
        Departments d;
        QDir().mkpath(tmp_path("out"));
        const QString out = tmp_path(QStringLiteral("out/%1.qxf").arg(system));
        ASSERT_TRUE(save_qxf_file(out, system, d.source(system, doc.settings, doc.store), headers,
                                  doc.settings, doc.store));
        const QByteArray bytes = read_bytes(out);
        if (system == 1) {
            // The format's cells, then the whole record.
            EXPECT_TRUE(
                bytes.contains("\r\n[SYSDATA],SIN,Conventional,\"Bus, transit; Claremont "
                               "area\",SIN,Conventional,0,StateId=0,\"Bus, transit; "
                               "Claremont area\",Off,"));
            EXPECT_TRUE(bytes.contains("\r\n[C-BANK],0,North;South,"));
            EXPECT_TRUE(bytes.contains("\r\n[C-CHAN],1,\"154.430000\",\"A, B; C\",\"NFM\","));
            EXPECT_TRUE(bytes.contains(",\"\"\"Quoted\"\" Net\","));
        } else {
            EXPECT_TRUE(bytes.contains("\r\n[SITEDATA],SIF,1,\"Yard, East; 2\","));
            EXPECT_TRUE(bytes.contains("\r\n[T-BANK],0,\"Ops, Main\","));
            EXPECT_TRUE(bytes.contains(",\"Disp; A, 2\","));
        }
        const ImportOutcome again = import_system_text_file(out, headers, doc.settings, doc.store);
        EXPECT_TRUE(again.report.empty()) << again.report.message(out).toStdString();
        const int copy = system + 2;
        EXPECT_EQ(record(sys_key(copy)).section(u',', 1), record(sys_key(system)).section(u',', 1));
        EXPECT_EQ(subtree(copy, doc.store), subtree(system, doc.store)) << system;
        EXPECT_EQ(trimmed(channel_lines(copy, 0)), trimmed(channel_lines(system, 0))) << system;
    }
}

// A site's settings and its band plan go through Quick Save and Import whole: a P25 system's
// custom band plan, its site's P25 waiting time, threshold level, band type and location.
TEST_F(SystemTextWriterTest, ASitesSettingsAndBandPlanReadBackWhole) {
    NodeTree& t = doc.store.tv_data;
    t.add("", sys_key(1),
          "SIN,P25 Standard,0,StateId=0,County,Off,01/01/2010 10:00:00,P25 Standard,0,Off,Auto,0,"
          "Search");
    doc.store.system_table.edit(1)->type_code = 2;
    const QString site =
        "SIF,Site,SiteId=0,TrunkId=0,North,On,40.209600,-74.005900,12.5,NFM,Custom/Rebanded,"
        "Narrow,Circle,1,500,Manual,9,3,293,Global";
    t.add(sys_key(1), site_key(1, 1), site);
    t.add(site_key(1, 1), site_freq_key(1, 1, 1), "TFQ,851.0125,1");
    const QString plan =
        "MCP,type,851.0000,852.0000,12.5,380,852.0000,853.0000,6.25,400,,,,,,,,,,,,,,,,";
    t.add(sys_key(1), band_plan_key(1, 1), plan);
    SystemTextSource source{get_record(sys_key(1), t), {}, {}, {}};
    const QString path = tmp_path("p25.qxf");
    ASSERT_TRUE(save_qxf_file(path, 1, source, headers, doc.settings, doc.store));
    const ImportOutcome again = import_system_text_file(path, headers, doc.settings, doc.store);
    EXPECT_TRUE(again.report.empty()) << again.report.message(path).toStdString();
    EXPECT_EQ(record(site_key(2, 1)), site);
    EXPECT_EQ(record(band_plan_key(2, 1)), plan);

    // A file of the layout before (version 2) holds no such cells: its sites take the defaults,
    // and the report says so.
    QByteArray older = read_bytes(path);
    older.replace("[ZormLayout],4", "[ZormLayout],2");
    write_bytes(path, older);
    const ImportOutcome before = import_system_text_file(path, headers, doc.settings, doc.store);
    EXPECT_EQ(before.report.count(qxf_reason::kSiteDefaults), 1);
    EXPECT_EQ(record(site_key(3, 1)),
              "SIF,Site,SiteId=0,TrunkId=0,North,Off,40.209600,-74.005900,12.5,AUTO,Standard,Wide,"
              "Circle,0");
}

TEST_F(SystemTextWriterTest, SmallSystemGivesTheseBytes) {
    NodeTree& t = doc.store.tv_data;
    t.add("", sys_key(1),
          "SIN,Motorola,0,StateId=0,Metro,Off,01/01/2010 10:00:00,Motorola,0,Off,Auto,0,Search");
    doc.store.system_table.edit(1)->type_code = 1;
    t.add(sys_key(1), trunk_key(1), "TRN,0,1");
    t.add(sys_key(1), site_key(1, 1),
          "SIF,Site,SiteId=0,TrunkId=0,North,Off,40.209600,-74.005900,25,AUTO");
    t.add(site_key(1, 1), site_freq_key(1, 1, 1), "TFQ,851.0125,1");
    t.add(sys_key(1), band_plan_key(1, 1), "MCP,type,851.0250,854.0000,25.0,440");
    t.add(sys_key(1), group_key(1, 25), "GIN,T-Group,TGroupId=0,AgencyId=0,Ops,Off,0,0,");
    FlexGrid grid;
    grid.setCols(15);
    grid.setRows(4);
    grid.setTextMatrix(1, 1, "100");
    grid.setTextMatrix(1, 2, "Disp");
    grid.setTextMatrix(1, 3, "0");
    grid.setTextMatrix(2, 2, "no talkgroup, not written");
    grid.setTextMatrix(3, 1, "300");
    grid.setTextMatrix(3, 2, "Ops \"One\"");
    grid.setTextMatrix(3, 3, "1");
    SystemTextSource source{get_record(sys_key(1), t), get_record(trunk_key(1), t), {}, {}};
    source.departments[25] = &grid;
    const QString path = tmp_path("small.qxf");
    ASSERT_TRUE(save_qxf_file(path, 1, source, headers, doc.settings, doc.store));
    const QByteArray empties = QByteArray(",\"\"").repeated(15);
    EXPECT_EQ(read_bytes(path),
              "QX,1.00,Zorm536PRO\r\n[MDL],x2a\r\n[Zorm],Zorm536PRO\r\n[ZormLayout],4\r\n"
              "[NUMBANKS],20\r\n"
              "[NUMCHAN],10\r\n[NUMOFFS],1\r\n[HASFLAGS],False,False,False,False,False,False,"
              "False,False,False,False,False,False,False\r\n"
              "[SYSDATA],SIN,Motorola,Metro,SIN,Motorola,0,StateId=0,Metro,Off,01/01/2010 "
              "10:00:00,Motorola,0,Off,Auto,0,Search\r\n"
              "[TRNDATA],TRN,0,1\r\n"
              "[SITEDATA],SIF,1,North,,,,,,,,,,40123456N,074002124W,25,SIF,Site,SiteId=0,TrunkId=0,"
              "North,Off,40.209600,-74.005900,25,AUTO\r\n"
              "[SITETFQ],TFQ,1,851.0125,1\r\n[PLANDATA],MCP,type,851.0250,854.0000,25.0,440\r\n"
              "[T-BANK],25,Ops,,,,,,,GIN,T-Group,TGroupId=0,AgencyId=0,Ops,Off,0,0,\r\n"
              "[T-CHAN],1,\"100\",\"Disp\",\"0\"" +
                  empties + "\r\n[T-CHAN],3,\"300\",\"Ops \"\"One\"\"\",\"1\"" + empties + "\r\n");
}

TEST_F(SystemTextWriterTest, UnwritableTargetKeepsTheOldFile) {
    doc.store.tv_data.add("", sys_key(1), "SIN,Conventional,0,StateId=0,C");
    doc.store.system_table.edit(1)->type_code = 0;
    const QString path = tmp_path("old.qxf");
    write_bytes(path, "old");
    {
        const FileSizeLimit limit(10);
        EXPECT_FALSE(save_qxf_file(path, 1, {get_record(sys_key(1), doc.store.tv_data), {}, {}, {}},
                                   headers, doc.settings, doc.store));
    }
    EXPECT_EQ(read_bytes(path), "old");
}

// A system whose sites, site frequencies, departments and channels do not run 1, 2, 3 (some
// were deleted) and whose list held records the program keeps by the object before them: each
// such record follows its object to the object's number in the new system, the unit IDs and the
// fleet map come whole.
TEST_F(SystemTextWriterTest, RecordsKeptByTheirPlaceFollowTheirObjectsToTheirNewNumbers) {
    NodeTree& t = doc.store.tv_data;
    t.add("", sys_key(3),
          "SIN,Motorola,TrunkId=9,StateId=3,Metro,1,01/02/2020 10:00:00,Motorola,1,3,5,1,1A3,"
          "2,7,10,1,Analog and Digital,1,0,400,Auto,8,001");
    doc.store.system_table.edit(3)->type_code = 1;
    t.add(sys_key(3), uid_list_key(3), "UID, OPEN FILE");
    t.add(uid_list_key(3), uid_key(3, 0, 1), "UID,1001,Chief\t 1,3,5,Red,Slow Blink");
    t.add(uid_list_key(3), uid_key(3, 0, 2), "UID,1002,Medic,Off,Auto,Off,On");
    t.add(sys_key(3), fleet_map_key(3), "FMP,1,2,10,3,14,15,4,5");
    t.add(sys_key(3), site_key(3, 2), "SIT,Site,,,North,0,40.2,-74.0,15,NFM,Standard");
    t.add(site_key(3, 2), site_freq_key(3, 2, 1), "TFQ,0851.012500,1,,");
    t.add(site_key(3, 2), site_freq_key(3, 2, 3), "TFQ,0852.012500,2,,RAN=");
    t.add(sys_key(3), band_plan_key(3, 2), imported_band_plan_record());
    t.add(sys_key(3), site_key(3, 5), "SIT,Site,,,South,0,39.9,-74.5,10,,Standard");
    t.add(sys_key(3), group_key(3, 1), "TIN,T-Group,,,Police,0,0,0,0,Circle,4");
    t.add(sys_key(3), group_key(3, 4), "TIN,T-Group,,,Fire,1,0,0,0,Rectangles,5");
    // Row 3 of Fire holds no talkgroup: the list writes no record for it.
    write_bytes(group_file_path(3, 1, doc.settings.temp_folder), "1,100,PD,Off\r\n");
    write_bytes(group_file_path(3, 4, doc.settings.temp_folder),
                "1,200,FD 1,Off\r\n2,201,FD 2,Off\r\n3,,,\r\n4,203,FD 4,Off\r\n");
    const struct {
        const char* anchor;  // of the written system
        const char* text;
        const char* moved;  // the anchor in the new system, "s" its number
    } kept[] = {
        {"SYS-003", "REC,DQKs_Status,,On,Off", "SYS-s"},
        {"SIT-003-005", "REC,Rectangle,,40.3,-74.1,40.1,-73.9", "SIT-s-002"},
        {"TFQ-003-002-003", "TAIL,Freq extra", "TFQ-s-001-002"},
        {"TFQ-003-002-002", "REC,After a deleted frequency", "TFQ-s-001-004"},
        {"GRP-999-003-004", "REC,Rectangle,,40.1,-74.1,39.9,-73.9", "GRP-999-s-001"},
        {"GRP-999-003-004#2", "TAIL,Talkgroup extra", "GRP-999-s-001#2"},
        {"GRP-999-003-004#3", "REC,After the empty row", "GRP-999-s-001#2"},
        {"GRP-999-003-004#4", "REC,After FD 4", "GRP-999-s-001#3"},
        {"UDD-003-00-0002", "REC,After Medic", "UDD-s-00-0002"},
    };
    int n = 0;
    for (const auto& k : kept)
        t.add(sys_key(3), QStringLiteral("XRC-003-%1").arg(++n, 4, 10, QChar(u'0')),
              QStringLiteral("XRC,") + k.anchor + u',' + k.text);

    Departments d;
    const QString path = tmp_path("metro.qxf");
    ASSERT_TRUE(save_qxf_file(path, 3, d.source(3, doc.settings, doc.store), headers, doc.settings,
                              doc.store));
    const ImportOutcome out = import_system_text_file(path, headers, doc.settings, doc.store);
    EXPECT_TRUE(out.report.empty()) << out.report.message(path).toStdString();
    const int s = key_system(t.roots().back()->key);
    ASSERT_NE(s, 3);
    const QString number = QStringLiteral("%1").arg(s, 3, 10, QChar(u'0'));
    n = 0;
    for (const auto& k : kept)
        EXPECT_EQ(record(QStringLiteral("XRC-%1-%2").arg(number).arg(++n, 4, 10, QChar(u'0'))),
                  QStringLiteral("XRC,") +
                      QString::fromLatin1(k.moved).replace("-s", "-" + number) + u',' + k.text)
            << k.anchor;
    // The record of the system, but for the list it belongs to, and every other record whole.
    EXPECT_EQ(record(sys_key(s)).section(u',', 0, -2), record(sys_key(3)).section(u',', 0, -2));
    EXPECT_EQ(record(sys_key(s)).section(u',', -1), "0");
    for (const auto& [from, to] :
         std::vector<std::pair<QString, QString>>{{uid_list_key(3), uid_list_key(s)},
                                                  {uid_key(3, 0, 1), uid_key(s, 0, 1)},
                                                  {uid_key(3, 0, 2), uid_key(s, 0, 2)},
                                                  {fleet_map_key(3), fleet_map_key(s)},
                                                  {site_key(3, 2), site_key(s, 1)},
                                                  {site_key(3, 5), site_key(s, 2)},
                                                  {site_freq_key(3, 2, 3), site_freq_key(s, 1, 2)},
                                                  {group_key(3, 4), group_key(s, 1)}})
        EXPECT_EQ(record(to), record(from)) << from.toStdString();
    EXPECT_EQ(channel_lines(s, 1).value(2).section(u',', 0, 3), "3,203,FD 4,Off");
}

// Kinds of value a list holds that the program names no other way come back as the store held
// them: a trunked system of a type the program has no name for and one without a type, a site
// without a modulation, site frequencies whose RAN or area has no number. A file of an earlier
// layout takes its own cells as written, an empty one empty.
TEST_F(SystemTextWriterTest, KindsAListHoldsComeBackAsTheStoreHeldThem) {
    NodeTree& t = doc.store.tv_data;
    const QString types[] = {"dPMR", ""};
    for (int s : {1, 2}) {
        t.add("", sys_key(s),
              "SIN," + types[s - 1] + ",,,Port " + QString::number(s) +
                  ",0,,dPMR,0,Off,Auto,0,Search,None,Off,0,0,Analog,0,0,400,Auto,8,000");
        doc.store.system_table.edit(s)->type_code = 1;
        t.add(sys_key(s), site_key(s, 1),
              "SIT,Site,,,Pier,0,40.2,-74.0,15,,Standard,Wide,Circle,0,400,Auto,8,Off,Srch,Global");
        t.add(site_key(s, 1), site_freq_key(s, 1, 1), "TFQ,0451.012500,1,,RAN=");
        t.add(site_key(s, 1), site_freq_key(s, 1, 2), "TFQ,0452.012500,2,,Area=");
        t.add(sys_key(s), band_plan_key(s, 1), imported_band_plan_record());
    }
    const auto last_system = [&t] { return key_system(t.roots().back()->key); };
    for (int s : {1, 2}) {
        const QString path = tmp_path(QStringLiteral("port%1.qxf").arg(s));
        ASSERT_TRUE(save_qxf_file(path, s, {get_record(sys_key(s), t), {}, {}, {}}, headers,
                                  doc.settings, doc.store));
        const ImportOutcome out = import_system_text_file(path, headers, doc.settings, doc.store);
        EXPECT_TRUE(out.report.empty()) << out.report.message(path).toStdString();
        const int copy = last_system();
        EXPECT_EQ(doc.store.system_table.row(copy).type_code, 1);
        EXPECT_EQ(record(sys_key(copy)), record(sys_key(s)).replace(",000", ",0"));
        EXPECT_EQ(subtree(copy, doc.store), subtree(s, doc.store));

        // The release before wrote the type at its place, and version 3 the site's modulation
        // in its own cells.
        QByteArray older = read_bytes(path);
        older.replace("[ZormLayout],4", "[ZormLayout],3");
        const qsizetype site = older.indexOf("[SITEDATA]");
        const qsizetype end = older.indexOf("\r\n", site);
        older.replace(site, end - site,
                      "[SITEDATA],SIF,,Pier,,,,,,,,,,40120000N,074000000W,15,Off,,Standard");
        write_bytes(path, older);
        const ImportOutcome again = import_system_text_file(path, headers, doc.settings, doc.store);
        EXPECT_TRUE(again.report.empty()) << again.report.message(path).toStdString();
        const int third = last_system();
        EXPECT_EQ(csv_field(record(sys_key(third)), system_field::kType), types[s - 1]);
        EXPECT_EQ(doc.store.system_table.row(third).type_code, 1);
        EXPECT_EQ(csv_field(record(site_key(third, 1)), site_field::kModulation), "");
        EXPECT_EQ(record(site_freq_key(third, 1, 2)), "TFQ,0452.012500,2,,Area=");
    }
}
