// Names, tags and tones from the web service, through the whole program: the service's
// stand-in on 127.0.0.1 answers, the import window shows the system, "Import" builds it and
// File > Save As writes the list. The saved bytes hold each text as the service sent it: its
// "," and ";" as they were, its control characters gone, a tone's decimal comma a point.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "../rr/import/import_fixture.h"
#include "app_fixture.h"
#include "listfiles_ui/program_session.h"

using namespace Qt::StringLiterals;

namespace {

// A county of two subcategories: a name with both marks and one with a TAB.
const QByteArray kCounty =
    "<return><ctid>100</ctid><countyName>Albany</countyName><lat>42.6</lat><lon>-73.9</lon>"
    "<range>20</range><cats SOAP-ENC:arrayType=\"x[1]\"><item><cid>11</cid><cName>Transit"
    "</cName><subcats SOAP-ENC:arrayType=\"x[2]\"><item><scid>201</scid><scName>Bus, transit; "
    "Claremont area</scName></item><item><scid>202</scid><scName>Tab\tDept</scName></item>"
    "</subcats></item></cats></return>";

// Builds one frequency item. The texts go into the XML unescaped, so a caller must not pass "<" or
// "&". An empty string yields an empty element, not a missing one. The order here is descr, then
// alpha; talkgroup() takes them the other way round, and since both are plain strings a swap
// compiles.
QByteArray frequency(const char* out, const char* descr, const char* alpha, const char* tone) {
    return QByteArray("<item><fid>1</fid><out>") + out + "</out><descr>" + descr +
           "</descr><alpha>" + alpha + "</alpha><tone>" + tone +
           "</tone><mode>1</mode><tags SOAP-ENC:arrayType=\"x[1]\"><item><tagId>2</tagId>"
           "</item></tags><lastUpdated>2024-02-01</lastUpdated></item>";
}

// Builds one talkgroup item, with alpha before descr. The cid must match a tgCid of the category
// reply, as that is what places the talkgroup under its department. The fixed mode "D" is saved as
// DIGITAL.
QByteArray talkgroup(int dec, const char* alpha, const char* descr, int cid) {
    return "<item><tgDec>" + QByteArray::number(dec) + "</tgDec><tgDescr>" + descr +
           "</tgDescr><tgAlpha>" + alpha +
           "</tgAlpha><tgMode>D</tgMode><enc>0</enc><tags SOAP-ENC:arrayType=\"x[1]\"><item>"
           "<tagId>2</tagId></item></tags><tgCid>" +
           QByteArray::number(cid) + "</tgCid><tgDate>2024-02-01</tgDate></item>";
}

// Brings the import window to the point where a user is logged in and a state is chosen. Each test
// then picks the conventional or the trunked branch, checks the nodes and calls import_and_save().
class RrServiceTextsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        use_import_stand_in(*sessions, stand, tmp_path(u"appdata"_s));
        // Long enough that no refresh of the lists falls into the test.
        sessions->rr_import.timings.refresh_first = 600000;
        stand.set_method_reply(u"getCountyInfo"_s, rr_envelope(u"getCountyInfo"_s, kCounty));
        // The same method answers differently by subcategory id; 201 and 202 are the scid values
        // of kCounty. Here the first item has no alpha tag and is saved under its description
        // "A,B;C", while the second has one, so "R,1;2" wins over "Ramp". The tone "100,0 PL" is
        // saved as TONE=C100.0.
        stand.set_method_reply_for(
            u"getSubcatFreqs"_s, u"201"_s,
            rr_envelope(u"getSubcatFreqs"_s,
                        "<return SOAP-ENC:arrayType=\"x[2]\">" +
                            frequency("154.4300", "A,B;C", "", "100,0 PL") +
                            frequency("155.5500", "Ramp", "R,1;2", "123,0 PL") + "</return>"));
        // A TAB separates the fields of the saved file, so one left inside a name would shift the
        // fields after it. "Tab\tName" must come out as "TabName", and the empty tone as an empty
        // field.
        stand.set_method_reply_for(
            u"getSubcatFreqs"_s, u"202"_s,
            rr_envelope(u"getSubcatFreqs"_s, "<return SOAP-ENC:arrayType=\"x[1]\">" +
                                                 frequency("460.1250", "Tab\tName", "", "") +
                                                 "</return>"));
        // A trunked system whose categories and talkgroups carry the same texts.
        stand.set_method_reply(
            u"getTrsTalkgroupCats"_s,
            rr_envelope(u"getTrsTalkgroupCats"_s,
                        "<return SOAP-ENC:arrayType=\"x[2]\"><item><tgCid>601</tgCid><tgCname>Bus,"
                        " transit; Claremont area</tgCname></item><item><tgCid>602</tgCid>"
                        "<tgCname>Tab\tDept</tgCname></item></return>"));
        // Talkgroups 100 and 101 belong to category 601 and 102 to 602, which gives the saved list
        // two departments of two and one talkgroups.
        stand.set_method_reply(
            u"getTrsTalkgroups"_s,
            rr_envelope(u"getTrsTalkgroups"_s,
                        "<return SOAP-ENC:arrayType=\"x[3]\">" + talkgroup(100, "", "A,B;C", 601) +
                            talkgroup(101, "R,1;2", "Ramp", 601) +
                            talkgroup(102, "", "Tab\tName", 602) + "</return>"));
        show_import_window(import_sessions_of(*sessions), false);
        run_events_for(0);
        w = import_window(sessions->rr_import);
        // A fatal failure in SetUp skips the test body, so the tests can use w without checking it
        // again. TearDown still runs, and therefore works from the session instead of w.
        ASSERT_NE(w, nullptr);
        w->UNameTxt->setText(u"scanfan"_s);
        w->UPassTxt->setText(u"s3cret!pw"_s);
        w->LogInBtn_Click();
        ASSERT_TRUE(w->logged_in);
        run_events_for(0);
        // The handler is called by hand once the box holds the entry, since it is to act on the
        // state chosen.
        select(w->CboState, u"NY / New York"_s);
        w->CboState_Click();
        run_events_for(0);
        w->Check5->setChecked(true);  // "Use short Alpha Tag"
        w->Check7->setChecked(false);
    }
    void TearDown() override {
        unload_import_window(sessions->rr_import);
        AppTest::TearDown();
    }
    // A text that is not in the box gives index -1 and clears the choice without an error here;
    // the mistake only shows in a later check.
    static void select(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
    }
    // Sets each node itself, so the result does not depend on a parent's check mark passing down
    // to its children.
    static void check_all(NodeTree& t) {
        t.for_each([&t](TreeNode* n) { t.set_checked(n, true); });
    }
    // "Import", then the import's list saved as a file of its own; its bytes.
    QByteArray import_and_save() {
        w->Command2->click();
        run_events_for(0);
        // This function returns a value, so it cannot use the ASSERT macros; after a failure it
        // goes on and the byte comparison fails as well.
        EXPECT_EQ(prompts.messages(), QStringList{});
        click(u"FAV-000"_s);
        QDir().mkpath(tmp_path(u"lists"_s));
        const QString path = tmp_path(u"lists/imported.hpd"_s);
        // The answer to the file prompt is queued before the save that asks for it.
        prompts.answer_file(path);
        EXPECT_TRUE(file_save_list_as(document())) << prompts.messages().join(u'|').toStdString();
        return read_bytes(path);
    }
    RrStandIn stand;
    FrmImportRR* w = nullptr;
};

// Takes the path through county, subcategories and frequencies. The order matters: the county is
// chosen first, then the conventional type.
TEST_F(RrServiceTextsTest, TheConventionalImportSavesTheServicesTextsAndTones) {
    select(w->CboCounty, u"Albany"_s);
    w->CboCounty_Click();
    run_events_for(0);
    w->TypeOpt[1]->setChecked(true);
    w->TypeOpt_Click(1);
    run_events_for(0);
    // Two frequencies of subcategory 201 and one of 202. Checking the count first tells a failed
    // load apart from a wrongly written file.
    ASSERT_EQ(w->ListView3.count(), 3);
    check_all(w->TV1);
    // The whole file is compared, so an extra field or line fails too. Frequencies are saved in
    // hertz, 154.4300 as 154430000, and both departments take the county's position and range, as
    // the subcategories carry none.
    EXPECT_TRUE(same_bytes(
        import_and_save(),
        "TargetModel\tBCDx36HP\r\n"
        "FormatVersion\t1.00\r\n"
        "Conventional\t0\tStateId=0\tAlbany\tOff\t01/01/2010 "
        "10:00:00\tConventional\tOff\tOff\t0\tOff"
        "\tOff\t400\tAuto\t8\r\n"
        "C-Group\tCGroupId=0\tAgencyId=0\tBus, transit; Claremont "
        "area\tOff\t42.6\t-73.9\t20\tCircle"
        "\t0\tGlobal\r\n"
        "C-Freq\t\t\tA,B;C\tOff\t154430000\tAUTO\tTONE=C100."
        "0\t2\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff"
        "\tOff\r\n"
        "C-Freq\t\t\tR,1;2\tOff\t155550000\tAUTO\tTONE=C123."
        "0\t2\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff"
        "\tOff\r\n"
        "C-Group\tCGroupId=0\tAgencyId=0\tTabDept\tOff\t42.6\t-73.9\t20\tCircle\t1\tGlobal\r\n"
        "C-Freq\t\t\tTabName\tOff\t460125000\tAUTO\t\t2\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff"
        "\r\n"));
}

// Takes the trunked path, which needs the state from SetUp but no county.
TEST_F(RrServiceTextsTest, TheTrunkedImportSavesTheServicesTexts) {
    w->TypeOpt[0]->setChecked(true);
    w->TypeOpt_Click(0);
    run_events_for(0);
    w->CboSystem->setCurrentIndex(1);
    w->CboSystem_Click();
    run_events_for(50);
    ASSERT_EQ(w->ListView1.count(), 3);
    // The sites are in TV1 and the talkgroups in tv2. Both trees must be checked for the file to
    // hold the Site lines as well as the T-Group lines.
    check_all(w->TV1);
    check_all(w->tv2);
    // The name rules match the conventional import: talkgroup 100 falls back to its description
    // and 101 uses its alpha tag. The site name "North, Hill" keeps its comma too. The category
    // replies give no position, so the departments are saved with zero coordinates and range.
    EXPECT_TRUE(same_bytes(
        import_and_save(),
        "TargetModel\tBCDx36HP\r\n"
        "FormatVersion\t1.00\r\n"
        "Trunk\t40000\tStateId=0\tCountyTrunk/Motorola/Updated:Jan012023\tOff\t2023-04-05 10:11:12"
        "\tMotorola\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff\t0\tOff\tOff\tAnalog\tOff\r\n"
        "Site\tSiteId=1\tTrunkId=40000\tNorth, "
        "Hill\tOff\t40.5\t-74.25\t15\tAUTO\tCustom\tWide\tCircle"
        "\tOff\t400\tAuto\t8\tOff\tSrch\tGlobal\r\n"
        "BandPlan_Mot\t\t851025000\t854000000\t25000\t440\t851012500\t868987500\t25000\t0\t\t\t\t\t"
        "\t\t\t\t\t\t\t\t\t\t\t\r\n"
        "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\tSrch\r\n"
        "T-Freq\tTFreqId=0\t\t\tOff\t852500000\t7\tSrch\r\n"
        "Site\tSiteId=2\tTrunkId=40000\tSouth\tOff\t40.1\t-"
        "74\t10\tAUTO\tSplinter\tWide\tCircle\tOff"
        "\t400\tAuto\t8\tOff\tSrch\tGlobal\r\n"
        "T-Group\tCGroupId=0\tAgencyId=0\tBus, transit; Claremont area\tOff\t0.000000\t-00.000000"
        "\t0.0\tCircle\t0\r\n"
        "TGID\t\t\tA,B;C\tOff\t100\tDIGITAL\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny\r\n"
        "TGID\t\t\tR,1;2\tOff\t101\tDIGITAL\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny\r\n"
        "T-Group\tCGroupId=0\tAgencyId=0\tTabDept\tOff\t0.000000\t-00.000000\t0.0\tCircle\t1\r\n"
        "TGID\t\t\tTabName\tOff\t102\tDIGITAL\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny\r\n"));
}

}  // namespace
