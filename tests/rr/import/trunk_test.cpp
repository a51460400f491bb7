// The trunked system view and its band plan: the sites and talkgroups as trees, their rows,
// the filters and counters, and the labels the record builders read.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "import_fixture.h"
#include "platform_ui/node_tree_model.h"
#include "rr/client/client_helpers.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "rr/import/trunk_view.h"

namespace {

// Builds one talkgroup item of the service's reply. The texts go in unescaped, so they must hold
// no XML markup characters. A negative tag leaves out the whole tags element, which is how
// talkgroup 102 comes to have no service tag.
QByteArray talkgroup(int dec, const char* alpha, const char* descr, const char* mode,
                     const char* enc, int cid, const char* date, int tag = -1) {
    const QByteArray tags = tag < 0 ? QByteArray()
                                    : "<tags SOAP-ENC:arrayType=\"x[1]\"><item><tagId>" +
                                          QByteArray::number(tag) + "</tagId></item></tags>";
    return "<item><tgDec>" + QByteArray::number(dec) + "</tgDec><tgSubfleet></tgSubfleet>" +
           "<tgDescr>" + descr + "</tgDescr><tgAlpha>" + alpha + "</tgAlpha><tgMode>" + mode +
           "</tgMode><enc>" + enc + "</enc>" + tags + "<tgCid>" + QByteArray::number(cid) +
           "</tgCid><tgDate>" + date + "</tgDate></item>";
}

// SetUp logs in, picks the state and the trunked type, but leaves the system unpicked. A test can
// therefore change a reply or a filter box first and then call pick_system() to build the view.
class TrunkTest : public ImportTest {
  protected:
    void SetUp() override {
        ImportTest::SetUp();
        sessions->rr_import.timings.refresh_first = 600000;
        stand.set_method_reply(
            "getTrsTalkgroupCats",
            rr_envelope("getTrsTalkgroupCats",
                        "<return SOAP-ENC:arrayType=\"x[2]\"><item><tgCid>601</tgCid><sid>40000"
                        "</sid><tgCname>Police, City</tgCname><lat>40.5</lat><lon>-74</lon>"
                        "<range>5</range></item><item><tgCid>602</tgCid><sid>40000</sid>"
                        "<tgCname>Fire</tgCname></item></return>"));
        // The stand gives this same reply to the request for either category, so two requests
        // bring ten talkgroups, five of them twice. The view has to match tgCid against the
        // category to keep 601's entries out of 602 and the reverse.
        stand.set_method_reply(
            "getTrsTalkgroups",
            rr_envelope(
                "getTrsTalkgroups",
                "<return SOAP-ENC:arrayType=\"x[5]\">" +
                    talkgroup(1234, "PD Main", "Police Dispatch", "D", "2", 601, "2021-03-05", 2) +
                    talkgroup(100, "TAC", "Tac, One", "A", "0", 601, "2024-02-29", 210) +
                    talkgroup(101, "X", "Odd mode", "X", "0", 601, "2024-02-29", 3) +
                    talkgroup(102, "P", "Partial", "", "1", 602, "2024-02-01") +
                    talkgroup(40001, "T", "Tdma", "T", "0", 602, "2023-12-02", 2) + "</return>"));
        w = open();
        w->UNameTxt->setText(kImportUser);
        w->UPassTxt->setText(kImportPassword);
        w->LogInBtn_Click();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a window
        // that is not logged in.
        ASSERT_TRUE(w->logged_in);
        settle();
        w->CboState->setCurrentIndex(w->CboState->findText("NY / New York"));
        w->CboState_Click();
        w->TypeOpt[0]->setChecked(true);
        w->TypeOpt_Click(0);
        settle();
    }
    void pick_system() {
        w->CboSystem->setCurrentIndex(1);
        w->CboSystem_Click();
        settle(50);
    }
    QString tg(const char* key) const {
        const TreeNode* n = w->tv2.find(key);
        return n ? n->text : QStringLiteral("<none>");
    }
    FrmImportRR* w = nullptr;
};

// A talkgroup's key ends in its position in the reply, counted from 0 across both categories.
// Talkgroup 102 is fourth, so it is d3 under category 2 even though it is the first one shown
// there.
TEST_F(TrunkTest, SitesAndTalkgroupsFillTheTreesAndRows) {
    pick_system();
    EXPECT_EQ(w->status(), "Done");
    // One request for each of the two categories.
    EXPECT_EQ(posts("getTrsTalkgroups"), 2);
    // Talkgroups.
    EXPECT_EQ(tg("c2"), "TalkGroups: 10");
    // The count in the category's text takes in 1234, 100 and 101, although 101 gets no node
    // because of its mode.
    EXPECT_EQ(tg("c2s1"), "Police, City /3 Tgid's");
    EXPECT_EQ(tg("c2s2"), "Fire /2 Tgid's");
    EXPECT_EQ(tg("tgr-c2s1d0"), "ID:  1234  [" + center_tag16("PD Main") +
                                    "]  Police Dispatch/ / Law Dispatch /Upd1: " +
                                    rr_view_date(QDate(2021, 3, 5)) + " / Full Encrypted");
    EXPECT_EQ(tg("tgr-c2s1d2"), "<none>");  // mode "X" passes no type test
    EXPECT_EQ(tg("tgr-c2s2d0"), "<none>");  // another category's talkgroup
    EXPECT_TRUE(tg("tgr-c2s2d3").endsWith(" / Partial Encrypted"));
    // Encryption decides the colour ahead of age: d0 from 2021 and d3 from February 2024 share one
    // colour, while the unencrypted d1 and d4 each get another.
    const struct {
        const char* key;
        QColor back;
    } colours[] = {{"tgr-c2s1d0", QColor(128, 255, 255)},
                   {"tgr-c2s1d1", QColor(255, 128, 128)},
                   {"tgr-c2s2d3", QColor(128, 255, 255)},
                   {"tgr-c2s2d4", QColor(128, 255, 128)}};
    for (const auto& c : colours) EXPECT_EQ(w->tv2.find(c.key)->back, c.back) << c.key;
    // Rows: every matching talkgroup, sorted by group.
    ASSERT_EQ(w->ListView1.count(), 5);
    // Fire is the second category in the reply but sorts ahead of Police, City.
    EXPECT_EQ(w->ListView1.text(0, lv1::kGroup), "Fire");
    // Sorting moves the rows, so a row is looked up by its node's key and not by its place in the
    // reply.
    const int r = w->ListView1.row_of("tgr-c2s1d1");
    EXPECT_EQ(w->ListView1.text(r, lv1::kTalkgroup), "100");
    EXPECT_EQ(w->ListView1.text(r, lv1::kDescription), "Tac, One");
    EXPECT_EQ(w->ListView1.text(r, lv1::kGroup), "Police, City");
    // The row keeps the service tag's number, where the node's text shows its name.
    EXPECT_EQ(w->ListView1.text(r, lv1::kTag), "210");
    EXPECT_EQ(w->ListView1.text(r, lv1::kMode), "A");
    EXPECT_EQ(w->ListView1.text(r, lv1::kGps), "40.5,-74,5");
    EXPECT_EQ(w->ListView1.text(w->ListView1.row_of("tgr-c2s2d3"), lv1::kTag), "");
    EXPECT_EQ(w->ListView5.count(), 2);
    EXPECT_EQ(w->ListView6.count(), 3);  // 1234 is older than 90 days
    // Counters.
    const char* const types[] = {"1", "1", "0", "1", "1", "1"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->Label12[i]->text(), types[i]) << i;
    // Talkgroups 1234 and 40001 carry tag 2. Each counts once, although it arrived in both
    // replies; counting all that was received would give 4.
    EXPECT_EQ(w->svc_count[2]->text(), "2");
    // This is 101: it has no node, yet its tag is counted.
    EXPECT_EQ(w->svc_count[3]->text(), "1");
    EXPECT_EQ(w->Label11->text(), "3");
    // Counts everything received, 2 replies of 5, and so differs from the 5 rows.
    EXPECT_EQ(w->Label2[7]->text(), "10");
    // The checked and shown totals are read only after pending events have run. The 4 are the
    // talkgroup nodes in the tree: five matching talkgroups less 101.
    settle(50);
    EXPECT_EQ(w->Label3->text(), "0 / 4");
    // Sites.
    EXPECT_EQ(w->TV1.find("cc1")->text, "Sites: 2");
    EXPECT_TRUE(w->TV1.find("cc1s1")->text.startsWith("North, Hill  Site: 1  Channels: 02"));
    EXPECT_EQ(w->ListView4.text(0, lv4::kSiteNumber), "1");
    EXPECT_EQ(w->ListView2.text(w->ListView2.row_of("cc1s1d1"), lv2::kNoLcn), "");
    const QString freq = w->TV1.find("cc1s1d1")->text;
    EXPECT_TRUE(freq.startsWith("Frequency:   851.01250  LCN: ")) << freq.toStdString();
    EXPECT_TRUE(freq.contains(" / Prim."));
    // The row holds the service's own letter, where the node's text turns it into "Prim.".
    EXPECT_EQ(w->ListView2.text(w->ListView2.row_of("cc1s1d1"), lv2::kUse), "d");
    EXPECT_EQ(w->ListView2.text(w->ListView2.row_of("cc1s1d1"), lv2::kSite), "North, Hill");
    EXPECT_EQ(w->ListView4.count(), 2);
    EXPECT_EQ(w->ListView4.text(0, lv4::kKey), "cc1s1");
    EXPECT_EQ(w->List2.size(), 2);
    EXPECT_EQ(w->Label2[6]->text(), "2");
    // The band plan and fleet map of the details.
    EXPECT_EQ(w->Label2[16]->text(), "2");
    EXPECT_EQ(w->Label24[0]->text(), "0");  // block "2"
    EXPECT_EQ(w->Label2[5]->text(), rr_session().records.rr_trs_details.sysid.front().sysid);
    EXPECT_EQ(w->LV1.count(), rr_session().records.rr_trs_details.bandplanCount);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(TrunkTest, TheEncryptionBoxesKeepEncryptedTalkgroupsOutOfTheTree) {
    // Unchecked before the system is picked, so that the first build of the tree already follows
    // the boxes.
    w->Check12[4]->setChecked(false);
    w->Check12[5]->setChecked(false);
    pick_system();
    EXPECT_EQ(tg("tgr-c2s1d0"), "<none>");
    EXPECT_EQ(tg("tgr-c2s2d3"), "<none>");
    // The boxes act on the tree alone: the rows stay at 5 and the encryption counter still counts
    // what is hidden. Of the 4 nodes, 1234 and 102 drop out, which leaves the 2 below.
    EXPECT_EQ(w->ListView1.count(), 5);
    EXPECT_EQ(w->Label12[4]->text(), "1");
    settle(50);
    EXPECT_EQ(w->Label3->text(), "0 / 2");
}

TEST_F(TrunkTest, AFailedTalkgroupRequestEndsTheView) {
    stand.set_method_reply("getTrsTalkgroups", "garbage");
    pick_system();
    // The first category's failure stops the loop, so the second category is not asked for and the
    // user gets a single message.
    EXPECT_EQ(posts("getTrsTalkgroups"), 1);
    EXPECT_EQ(w->status(), "Error, no data from the web service.");
    EXPECT_EQ(prompts.messages().size(), 1);
    // Import is checked after the pending events, so that a late step turning it on again would
    // show.
    settle();
    EXPECT_FALSE(w->Command2->isEnabled());
}

// The builders read the data lists through the keys of the checked nodes: every checked
// selectable node has its row.
TEST_F(TrunkTest, ImportReachesTheBuildersWithARowForEveryCheckedNode) {
    pick_system();
    QStringList seen;
    // The hook stands in for the builders and runs inside Command2_Click. It ignores the selection
    // it is handed and walks the window's own trees, noting each checked key in seen.
    sessions->rr_import.hooks.Command2_Click = [&](ImportSelection&) {
        w->TV1.for_each([&](const TreeNode* n) {
            // The root of the sites is checked too but has no row of its own.
            if (!n->checked || n->key == "cc1") return;
            // A site's key such as cc1s1 has no "d", while its frequency's key cc1s1d1 has one.
            // That decides which of the two lists must hold the row.
            const bool site = !n->key.contains(u'd');
            seen << n->key;
            EXPECT_GE((site ? w->ListView4 : w->ListView2).row_of(n->key), 0)
                << n->key.toStdString();
        });
        w->tv2.for_each([&](const TreeNode* n) {
            // Only the tgr- nodes stand for talkgroups; c2 and the categories below it are
            // headings without rows.
            if (!n->checked || !n->key.startsWith("tgr-")) return;
            seen << n->key;
            EXPECT_GE(w->ListView1.row_of(n->key), 0) << n->key.toStdString();
        });
    };
    // The check goes through the model, which passes it from the root down to every node below;
    // the total at the end depends on that.
    NodeTreeModel* sites = w->TV1_view->node_model();
    NodeTreeModel* groups = w->tv2_view->node_model();
    sites->setData(sites->index_of(w->TV1.find("cc1")), Qt::Checked, Qt::CheckStateRole);
    groups->setData(groups->index_of(w->tv2.find("c2")), Qt::Checked, Qt::CheckStateRole);
    settle();
    w->Command2_Click();
    // Sites, site frequencies and the 4 talkgroup nodes. The talkgroup rows cannot be counted
    // here, as they are 5 with 101 among them. An empty seen would also show that the hook never
    // ran.
    EXPECT_EQ(seen.size(), w->ListView4.count() + w->ListView2.count() + 4);
}

// The other models' builders read the band plan, the fleet map and the categories too.
TEST_F(TrunkTest, TheSelectionCarriesBandPlanFleetMapAndCategories) {
    pick_system();
    const ImportSelection s = w->import_selection();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.Label21[i], w->Label21[i]->text());
        EXPECT_EQ(s.Label22[i], w->Label22[i]->text());
        EXPECT_EQ(s.Label23[i], w->Label23[i]->text());
    }
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(s.Label24[i], w->Label24[i]->text());
    EXPECT_EQ(s.ListView5.count(), w->ListView5.count());
    // Without this, two empty lists would pass the comparison above.
    EXPECT_GT(s.ListView5.count(), 0);
}

// A site's zone follows its number; a description that already names the zone is not doubled.
TEST(TrunkLinesTest, SiteZones) {
    // Number 0 means no zone, so the trimmed description stands alone. Otherwise "Zone n" goes in
    // front unless the description already starts with it in any letter case: "zone 3" becomes
    // "Zone 3". The match must cover the whole number, so zone 40 with "Zone 4" keeps both parts.
    const struct {
        int number;
        const char* descr;
        const char* zone;
    } cases[] = {
        {1, "Region 1", "Zone 1 Region 1"},
        {2, "", "Zone 2"},
        {3, "zone 3", "Zone 3"},
        {4, "Zone 4 North", "Zone 4 North"},
        {0, "North", "North"},
        {0, " ", ""},
        {0, "", ""},
        {40, "Zone 4", "Zone 40 Zone 4"},
    };
    for (const auto& c : cases) {
        RrSite s;
        s.siteDescr = "Adams";
        s.siteNumber = 1;
        s.zoneNumber = c.number;
        s.zoneDescr = c.descr;
        EXPECT_EQ(rr_site_zone(s), c.zone) << c.number << c.descr;
        const QString zone = QString::fromLatin1(c.zone);
        // The zone is set off by two spaces, and an empty zone leaves no gap. No frequencies are
        // given, so the channels read 00.
        EXPECT_EQ(rr_site_line(s),
                  "Adams  Site: 1" + (zone.isEmpty() ? QString() : "  " + zone) + "  Channels: 00");
    }
}

TEST(TrunkLinesTest, SitesFleetMapsAndFrequencies) {
    RrSite s;
    s.siteDescr = "Hill";
    // Six frequencies against a count of 5: the line shows 05, so it goes by siteFreqCount and not
    // by the size of the list.
    s.siteFreqs.resize(6);
    s.siteFreqCount = 5;
    s.rebanded = 1;
    s.lat = 47.6;
    s.lon = -122.33;
    EXPECT_EQ(rr_site_line(s), "Hill  Channels: 05  / Rebanded  GPS: 47.6 /-122.33");
    // A zero longitude drops the whole GPS part, although the latitude is still set.
    s.lon = 0;
    s.rebanded = 0;
    EXPECT_EQ(rr_site_line(s), "Hill  Channels: 05");
    s.siteNumber = 310011;  // sites of one name are told apart by it
    EXPECT_EQ(rr_site_line(s), "Hill  Site: 310011  Channels: 05");
    EXPECT_EQ(rr_site_number(s), "310011");
    s.siteNumber = 0;
    EXPECT_EQ(rr_site_number(s), "");
    RrSiteFreq f;
    f.freq = 851.0125;
    f.lcn = 1;
    f.use = "d";
    EXPECT_EQ(rr_site_freq_line(f, "Motorola"), "Frequency:   851.01250  LCN: 1  / Prim. / CC: ");
    // Project 25 is the type here that leaves out the CC part; an empty type and DMR both keep it,
    // even with no value to show.
    EXPECT_EQ(rr_site_freq_line(f, "Project 25"), "Frequency:   851.01250  LCN: 1  / Prim.");
    f.use = "x";
    // A use without a word of its own is shown as the service sent it.
    EXPECT_TRUE(rr_site_freq_line(f, "").endsWith(" / x / CC: "));
    // A frequency the service gave no lcn shows none rather than a 0 it did not send.
    f.lcn = 0;
    f.lcn_missing = true;
    // The channel id takes the place of the number after "LCN:".
    f.ch_id = "302";
    EXPECT_EQ(rr_site_freq_line(f, "DMR"), "Frequency:   851.01250  LCN:  302 / x / CC: ");
}

}  // namespace
