// The import window's "Import" in the whole program: the window filled by its own views from
// records made here, the command run by the button, the result in the store, the department
// files and the rebuilt browser. No request leaves the process: the county lookup is answered
// here.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app_fixture.h"
#include "listfiles_ui/program_session.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "rr/import/trunk_view.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/import_window_state.h"
#include "store/node_keys.h"
#include "support/rr_import_stand_in.h"
#include "support/test_sessions.h"
#include "vocabulary/service_types.h"

namespace {

// Gives each test an open import window in w, with screen size, date and data folder fixed so that
// results don't depend on the machine. A test fills the window, checks the nodes to import and
// clicks Command2; the import then calls the lookup installed in SetUp, which notes the window's
// state for the test to check afterwards.
class RrImportTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // 1920 by 1080 pixels at 15 twips each, the ratio at 96 dpi.
        sessions->rr_import.surroundings.screen_twips = QSize(1920 * 15, 1080 * 15);
        sessions->rr_import.surroundings.today = QDate(2024, 3, 1);
        sessions->rr_import.surroundings.app_data = tmp_path("appdata");
        // Installed before the window is shown; it reads w through this only when an import calls
        // it, by which time SetUp has set w.
        rr_session().county_lookup = [this](qint32 ctid) {
            lookups.push_back(ctid);
            // The import runs one at a time: the button is off and the cursor busy meanwhile.
            button_during_lookup = w->Command2->isEnabled();
            cursor_during_lookup = QApplication::overrideCursor() != nullptr;
            // Delivers waiting events in the middle of the import, as a user's input would arrive.
            // The handler is then called directly because a disabled button would swallow a click;
            // a second import starting here would show up as a further entry in lookups.
            QApplication::processEvents();
            w->Command2_Click();  // a click that came in meanwhile starts nothing
            // The answer goes into the session's records, not the return value. These three
            // numbers come back in the text of the site that needed the lookup.
            RrCounty& c = rr_session().records.rr_county;
            c.lat = 41.25;
            c.lon = -73.5;
            c.range = 20;
            return RrCallResult{};
        };
        show_import_window(import_sessions_of(*sessions), false);
        QApplication::processEvents();
        w = import_window(sessions->rr_import);
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        // The window goes first, while the session it belongs to still exists.
        unload_import_window(sessions->rr_import);
        AppTest::TearDown();
    }

    // One trunked system of two sites and two talkgroup categories, shown by the window's own
    // view.
    void show_trunked_system() {
        RrRecords& rec = rr_session().records;
        // One element more than the count of 2 set below; the loop fills the first two and the
        // last stays blank.
        rec.rr_sites.assign(3, RrSite{});
        rec.rr_site_count = 2;
        const char* names[] = {"North Hill", "Harbor"};
        for (int n = 0; n < 2; ++n) {
            RrSite& site = rec.rr_sites[size_t(n)];
            site.siteDescr = names[n];
            // Only Harbor has a county, and it has no coordinates of its own, while North Hill has
            // coordinates and no county. One import thus covers both ways a site gets its
            // position, with a single lookup expected, for 55.
            site.siteCtid = n == 1 ? "55" : "";
            site.lat = n == 0 ? 40.5 : 0;
            site.lon = n == 0 ? -74.25 : 0;
            site.range = 10;
            site.siteFreqCount = 2;
            // The numbers differ by site so that a mix-up shows: North Hill has 1 and 2 from
            // 851.0125 and 852.5, Harbor 11 and 12 from 852.0125 and 853.5.
            site.siteFreqs = {{qint16(1 + 10 * n), 851.0125 + n, "d", "", "", 0},
                              {qint16(2 + 10 * n), 852.5 + n, "a", "", "", 0}};
        }
        rec.rr_tg_cats.assign(3, RrTalkgroupCategory{});
        rec.rr_tg_cat_count = 2;
        const char* cats[] = {"Police", "Fire"};
        for (int c = 0; c < 2; ++c) {
            RrTalkgroupCategory& cat = rec.rr_tg_cats[size_t(c)];
            cat.tgCid = 10 + c;
            cat.tgCname = cats[c];
            cat.talkgroupCount = 1;
            RrTalkgroup t;
            t.tgDec = 100 + c;
            t.tgDescr = c == 0 ? "Police Dispatch" : "Fire, Main";
            // Police has no alpha tag, so its row is expected to carry the description; Fire's row
            // carries the tag.
            t.tgAlpha = c == 0 ? "" : "FIRE MAIN";  // "Use short Alpha Tag" is on
            t.tgMode = "D";
            t.enc = "0";
            t.tgCid = cat.tgCid;
            // Tag 2 for Police and 3 for Fire, expected in the department files as "Law Dispatch"
            // and "Fire Dispatch".
            t.tags = {{2 + c, QString()}};
            t.tagCount = 1;
            cat.talkgroups.push_back(t);
        }
        w->view_type = 0;
        w->selected_sid = 4321;
        w->Label2[0]->setText("Motorola");
        w->Label2[16]->setText("1");
        w->Label2[4]->setText("2024-01-15");
        for (QCheckBox* b : w->Check12) b->setChecked(true);
        TrunkViewSettings how;
        how.types.fill(true);
        how.type_name = "Motorola";
        how.today = QDate(2024, 3, 1);
        TrunkViewCounts counts;
        // The view writes straight into the window's own trees and lists, so the import reads what
        // it would after a real lookup.
        const TrunkViewTarget to{&w->TV1,       &w->tv2,       &w->ListView4, &w->ListView2,
                                 &w->ListView5, &w->ListView1, &w->ListView6, &w->List2};
        ASSERT_TRUE(
            build_trunk_view(rr_session().records, to, how, counts, [](int) { return true; }));
        // Done before the import: the test expects Fire as department 000 and Police as 001, the
        // reverse of the order the records were made in.
        w->ListView1.sort(lv1::kGroup, true);
        w->CboSystem->addItem("Metro / Motorola / Type II");
        w->CboSystem->setCurrentIndex(w->CboSystem->count() - 1);
        // Both trees must be checked after they are filled, since check_all reaches only nodes
        // that exist already.
        check_all(w->TV1);
        check_all(w->tv2);
    }
    static void check_all(NodeTree& t) {
        t.for_each([&t](TreeNode* n) { t.set_checked(n, true); });
    }

    // Not owned here: taken from the session in SetUp and unloaded in TearDown.
    FrmImportRR* w = nullptr;
    std::vector<qint32> lookups;
    // Both flags start at the opposite of what the test expects, so it fails if the lookup never
    // runs.
    bool button_during_lookup = true;
    bool cursor_during_lookup = false;
};

TEST_F(RrImportTest, TrunkedImportLandsInTheStoreFilesAndBrowser) {
    show_trunked_system();
    // A department file of the same name left from before is replaced, not appended to.
    write_bytes(group_file_path(1, 0, list_settings().temp_folder),
                "1,999,stale,Off,All,,2,0,Off,Auto,,,,,Any\r\n");
    // Cleared so that the 1 expected at the end can only come from the import.
    list_settings().unsaved_changes = 0;
    w->Command2->click();
    QApplication::processEvents();
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(button_during_lookup);
    EXPECT_TRUE(cursor_during_lookup);
    // Exactly one entry shows both that North Hill caused no lookup and that the click made during
    // the lookup started nothing.
    EXPECT_EQ(lookups, std::vector<qint32>{55});
    EXPECT_TRUE(w->Command2->isEnabled());

    const NodeTree& t = store().tv_data;
    QStringList keys;
    t.for_each([&keys](const TreeNode* n) { keys << n->key; });
    // The order is checked along with the keys: the system, its unit ID node, the departments,
    // then each site followed by its own frequencies.
    EXPECT_EQ(keys, (QStringList{"SYS-001", "UID-001-001", "GRP-999-001-000", "GRP-999-001-001",
                                 "SIT-001-001", "TFQ-001-001-001", "TFQ-001-001-002", "SIT-001-002",
                                 "TFQ-001-002-001", "TFQ-001-002-002"}));
    // The name is the chosen entry of CboSystem without its spaces: "Metro / Motorola / Type II"
    // becomes "Metro/Motorola/TypeII".
    EXPECT_EQ(t.find("SYS-001")->text,
              "SIN,Motorola,4321,StateId=0,Metro/Motorola/TypeII,Off,2024-01-15,Motorola,,,,,,,,,,,"
              ",,,,,0");
    // Categories sorted by name: Fire first.
    EXPECT_EQ(t.find("GRP-999-001-000")->text,
              "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,0.000000,-00.000000,0.0,,0,");
    // Position and range are the lookup's 41.25, -73.5 and 20; the record's own range of 10 is not
    // used.
    EXPECT_EQ(
        t.find("SIT-001-002")->text,
        "SIF,Site,SiteId=2,TrunkId=4321,Harbor,Off,41.25,-73.5,20,AUTO,Standard,Wide,Circle,0,"
        ",,,0,,,,,,,,");
    // Field 17 is 0 in Harbor's text above, so the two sites are numbered by name while their keys
    // keep the order of the records.
    EXPECT_EQ(t.find("SIT-001-001")->text.split(u',')[17], "1");  // "North Hill" after "Harbor"
    // Harbor's first frequency, 851.0125 + 1, written with five decimals, and its number 1 + 10.
    EXPECT_EQ(t.find("TFQ-001-002-001")->text, "TFQ,852.01250,11,,RAN=");
    // Comparing the whole file also proves that the stale row written at the start is gone.
    EXPECT_TRUE(same_bytes(
        read_bytes(group_file_path(1, 0, list_settings().temp_folder)),
        "1,101,FIRE MAIN,Off,Digital,Fire Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any\r\n"));
    EXPECT_TRUE(same_bytes(
        read_bytes(group_file_path(1, 1, list_settings().temp_folder)),
        "1,100,Police Dispatch,Off,Digital,Law Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any\r\n"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(w->Text1->text(), "Metro/Motorola/TypeII");
    EXPECT_EQ(w->ListView4.text(1, lv4::kQkey), "0");

    const TreeNode* sys = shell().TreeView2.find("SYS-001");
    ASSERT_NE(sys, nullptr);
    ASSERT_NE(sys->parent, nullptr);
    EXPECT_EQ(sys->parent->key, "FAV-000");
}

TEST_F(RrImportTest, ConventionalImportLandsInTheStoreFilesAndBrowser) {
    w->view_type = 1;
    w->CboCounty->addItem("Kings, NY");
    w->CboCounty->setCurrentIndex(w->CboCounty->count() - 1);
    FrequencyViewSettings how;
    how.today = QDate(2024, 3, 1);
    std::array<int, kServiceBoxes> services{};
    const FrequencyViewTarget to{&w->TV1, &w->ListView3, &w->ListView6, &w->ListView7, &services};
    // The key "c1s1" ties the pieces together: the place below names it, so the frequencies belong
    // under this node.
    w->TV1.add(QString(), "c1", "Law");
    w->TV1.add("c1", "c1s1", "Police");
    FrequencyPlace at{"Law", "Police", "c1s1", 40.65, -73.95, 15};
    RrFrequency f;
    f.out = 154.43;
    f.descr = "Precinct \"5\", North";
    f.alpha = "PCT 5";
    f.tone = "127.3 PL";
    f.mode = "1";
    f.tags = {{2, QString()}};
    f.tagCount = 1;
    add_frequency_item(rr_session().records, to, at, 1, f, how);
    // The second frequency differs where another path is taken: without an alpha tag the
    // description has to serve as the name, and "DPL" in place of "PL" makes the tone DCS instead
    // of CTCSS.
    RrFrequency g = f;
    g.alpha.clear();
    g.out = 460.05;
    g.tone = "023 DPL";
    add_frequency_item(rr_session().records, to, at, 2, g, how);
    check_all(w->TV1);
    w->Command2->click();
    QApplication::processEvents();
    EXPECT_EQ(prompts.messages(), QStringList{});
    // A comma would split the field, so the one in "Kings, NY" is stored as a tab, and the space
    // is dropped. The number after the type is 0, where the trunked system has its 4321.
    EXPECT_EQ(store().tv_data.find("SYS-001")->text,
              "SIN,Conventional,0,StateId=0,Kings\tNY,Off,01/01/2010 10:00:00,Conventional,,,,,,,,,"
              ",,,,,,,0");
    EXPECT_EQ(store().tv_data.find("GRP-999-001-000")->text,
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,40.65,-73.95,15,Circle,0");
    // The second row's name comes from the description: its double quotes become single ones and
    // its comma a tab, with the space after it kept. Its tone "023 DPL" is split into DCS and 023.
    EXPECT_TRUE(same_bytes(read_bytes(group_file_path(1, 0, list_settings().temp_folder)),
                           "1,154.43000,PCT 5,Off,AUTO,CTCSS,127.3,Law "
                           "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,CTCSS\r\n"
                           "2,460.05000,Precinct '5'\t North,Off,AUTO,DCS,023,Law "
                           "Dispatch,Off,2,0,Off,Auto,Off,On,Off,Off,"
                           "DCS\r\n"));
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    const TreeNode* sys = shell().TreeView2.find("SYS-001");
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(sys->parent->key, "FAV-000");
}

}  // namespace
