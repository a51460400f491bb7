// The sites of a trunked system as the web service's stand-in sends them, imported through the
// window and saved as a list: the channel number, colour code or RAN of each frequency and the
// name of each site, read back from the saved list file.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app_fixture.h"
#include "platform_ui/node_tree_model.h"
#include "rr/import/import_columns.h"
#include "rr/import_ui/frm_import_rr.h"
#include "rr/import_ui/install_rr_import.h"
#include "support/rr_import_stand_in.h"

namespace {

// A site of the saved list: its name and quick key, then each frequency's LCN and colour code
// or RAN field, "LCN/field".
struct SavedSite {
    QString name;
    QStringList freqs;
};

struct SiteShape {
    const char* case_name;
    const char* system;              // the start of the system's entry in the system list
    std::vector<const char*> check;  // selection nodes checked, a site with its frequencies
    std::vector<const char*> uncheck;
    std::vector<SavedSite> saved;  // in the list's order
    QString message;               // what the import says at its end, if anything
};

// The saved list's sites and their frequencies, in file order.
std::vector<SavedSite> saved_sites(const QByteArray& list, QStringList* quick_keys) {
    std::vector<SavedSite> out;
    for (const QByteArray& line : list.split('\n')) {
        const QStringList t = QString::fromLatin1(line).remove(u'\r').split(u'\t');
        if (t.value(0) == u"Site") {
            out.push_back({t.value(3), {}});
            if (quick_keys) *quick_keys << t.value(16);
        } else if (t.value(0) == u"T-Freq" && !out.empty()) {
            out.back().freqs << t.value(6) + u'/' + t.value(7);
        }
    }
    return out;
}

class RrSiteImportTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        stand.serve_trunk_shapes();
        use_import_stand_in(*sessions, stand, tmp_path("appdata"));
        sessions->rr_import.timings.refresh_first = 600000;  // no refresh of the lists meanwhile
        show_import_window(import_sessions_of(*sessions), false);
        run_events_for(0);
        w = import_window(sessions->rr_import);
        ASSERT_NE(w, nullptr);
        w->UNameTxt->setText(kImportUser);
        w->UPassTxt->setText(kImportPassword);
        w->LogInBtn_Click();
        ASSERT_TRUE(w->logged_in);
        run_events_for(0);
        w->CboState->setCurrentIndex(w->CboState->findText("NJ / New Jersey"));
        w->CboState_Click();
        w->TypeOpt[0]->setChecked(true);
        w->TypeOpt_Click(0);
        run_events_for(0);
    }
    void TearDown() override {
        unload_import_window(sessions->rr_import);
        AppTest::TearDown();
    }
    // The system whose entry starts with name, shown with its sites.
    void pick_system(const QString& name) {
        int index = -1;
        for (int i = 0; i < w->CboSystem->count(); ++i)
            if (w->CboSystem->itemText(i).startsWith(name)) index = i;
        ASSERT_GE(index, 0) << name.toStdString();
        w->CboSystem->setCurrentIndex(index);
        w->CboSystem_Click();
        run_events_for(50);
        ASSERT_EQ(w->status(), "Done");
    }
    // A check box of the site tree clicked as the user clicks it.
    void mark(const char* key, bool on) {
        NodeTreeModel* m = w->TV1_view->node_model();
        TreeNode* n = w->TV1.find(key);
        ASSERT_NE(n, nullptr) << key;
        m->setData(m->index_of(n), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // Imports what is checked and saves the list; its bytes.
    QByteArray import_and_save() {
        w->check8[0]->setChecked(false);
        w->check8[1]->setChecked(false);
        w->check8[3]->setChecked(true);
        prompts.clear();
        w->Command2->click();
        QApplication::processEvents();
        messages = prompts.messages();
        prompts.clear();
        click("FAV-000");
        QDir().mkpath(tmp_path("lists"));
        const QString path = tmp_path("lists/imported.hpd");
        prompts.answer_file(path);
        EXPECT_TRUE(file_save_list_as(document())) << prompts.messages().join(u'|').toStdString();
        return read_bytes(path);
    }

    RrStandIn stand;
    FrmImportRR* w = nullptr;
    QStringList messages;
};

// A case's name in the test's report, in place of its bytes.
void PrintTo(const SiteShape& c, std::ostream* os) {
    *os << c.case_name;
}

class RrSiteShapeTest : public RrSiteImportTest, public ::testing::WithParamInterface<SiteShape> {};

TEST_P(RrSiteShapeTest, TheSavedListHoldsTheServicesNumbers) {
    const SiteShape& c = GetParam();
    pick_system(c.system);
    for (const char* key : c.check) mark(key, true);
    for (const char* key : c.uncheck) mark(key, false);
    const std::vector<SavedSite> saved = saved_sites(import_and_save(), nullptr);
    ASSERT_EQ(saved.size(), c.saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].name, c.saved[i].name) << i;
        EXPECT_EQ(saved[i].freqs, c.saved[i].freqs) << c.saved[i].name.toStdString();
    }
    EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
}

const SiteShape kShapes[] = {
    // The user picks LCNs 1, 3 and 5 of an EDACS site: the scanner follows calls by them.
    {"EdacsLcnsWithGaps",
     "Shore EDACS",
     {"cc1s1"},
     {"cc1s1d2", "cc1s1d4"},
     {{"Central", {"1/Srch", "3/Srch", "5/Srch"}}},
     {}},
    // A nil and an empty lcn are counted in list order, and the import says so.
    {"EdacsFrequenciesWithoutLcn",
     "Shore EDACS",
     {"cc1s2"},
     {},
     {{"Harbor", {"1/Srch", "2/Srch", "3/Srch", "4/Srch"}}},
     "The web service gave no LCN for some frequencies; they were numbered in list order. "
     "Check the LCNs of the sites: Harbor."},
    // DMR Tier 3: ch_id is the channel number; a nil or empty colour code is a search. Site
    // numbers count within zones: two sites of one name and number are saved apart by zone.
    {"DmrTier3ChannelNumbersAndColourCodes",
     "Metro Tier 3",
     {"cc1"},
     {},
     {{"Downtown", {"302/1", "347/Srch", "411/3"}},
      {"Uptown", {"1/Srch"}},
      {"Adams (1 Zone 2 Region 2)", {"512/2"}},
      {"Adams (1 Zone 3 Region 3)", {"522/2"}}},
     {}},
    {"NxdnChannelNumbersAndRan",
     "Port NXDN",
     {"cc1"},
     {},
     {{"Pier", {"12/RAN=5", "27/RAN=5"}}},
     {}},
    // Project 25: the service's RAN "0" of a site is none; sites of one name imported together
    // are saved apart, one of them alone keeps its name.
    {"P25SitesOfOneName",
     "State P25",
     {"cc1s1", "cc1s3", "cc1s4"},
     {},
     {{"Ames (310011)", {"1/Srch", "2/Srch"}},
      {"Ames (310012)", {"5/Srch", "6/Srch"}},
      {"Marshalltown", {"7/Srch", "8/Srch"}}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, RrSiteShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<SiteShape>& info) {
                             return std::string(info.param.case_name);
                         });

// Each site shows the zone the service gives it, after its number; a system whose replies give
// no zone (0, empty or nil) shows none.
TEST_F(RrSiteImportTest, TheSiteListShowsEachSitesZone) {
    const struct {
        const char* system;
        const char* key;
        const char* line;
    } cases[] = {
        {"Metro Tier 3", "cc1s1", "Downtown  Site: 10  Zone 1 Region 1  Channels: 03"},
        {"Metro Tier 3", "cc1s3", "Adams  Site: 1  Zone 2 Region 2  Channels: 01"},
        {"Metro Tier 3", "cc1s4", "Adams  Site: 1  Zone 3 Region 3  Channels: 01"},
        {"Port NXDN", "cc1s1", "Pier  Site: 1  Channels: 02"},
        {"State P25", "cc1s1", "Ames  Site: 310011  Channels: 02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        pick_system(c.system);
        const TreeNode* site = w->TV1.find(c.key);
        ASSERT_NE(site, nullptr);
        EXPECT_TRUE(site->text.startsWith(QString::fromLatin1(c.line) + "  "))
            << site->text.toStdString();
    }
}

// The window's site list tells sites of one name apart by the service's site number, and the
// saved sites of one name take quick keys of their own.
TEST_F(RrSiteImportTest, TheSiteListShowsSiteNumbersAndTheSavedSitesTheirOwnKeys) {
    pick_system("State P25");
    const TreeNode* first = w->TV1.find("cc1s1");
    const TreeNode* third = w->TV1.find("cc1s3");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(first->text.startsWith("Ames  Site: 310011  Channels: 02"))
        << first->text.toStdString();
    EXPECT_TRUE(third->text.startsWith("Ames  Site: 310012  Channels: 02"))
        << third->text.toStdString();
    EXPECT_EQ(w->ListView4.text(2, lv4::kSiteNumber), "310012");
    for (const char* key : {"cc1s1", "cc1s3", "cc1s5"}) mark(key, true);
    QStringList keys;
    const std::vector<SavedSite> saved = saved_sites(import_and_save(), &keys);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].name, "Ames (310013)");
    ASSERT_EQ(keys.size(), 3);
    EXPECT_NE(keys[0], keys[1]);
    EXPECT_NE(keys[1], keys[2]);
    EXPECT_NE(keys[0], keys[2]);
}

}  // namespace
