// The geocoding lookup against a geocoding service on 127.0.0.1, its county centres, its
// clipboards and map page, and its saved state.

#include "gps_ui/frm_gpslookup.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrlQuery>
#include <QtTest/QTest>

#include "gps/map_page.h"
#include "gps_ui_fixture.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "shell/windows.h"
#include "support/local_http_server.h"
#include "support/test_sessions.h"

namespace {

// Drives frm_gpslookup through its widgets and click handlers while a LocalHttpServer plays the
// geocoding service, then checks what reached the fields, the clipboards, the map page and the
// settings. The fixture writes the server's address and a test key into the settings before a
// window is made. A test then gives the server a reply, picks a mode through Option1 and calls
// Command3s_Click(). The results are checked straight after that call, so it has to return only
// when the lookup has ended in a result, an error or a timeout.
const QString kPath = QStringLiteral("/maps/api/geocode/xml");

// A reply as the service words it: the status, one result with a postal code and a position.
QByteArray geocode_xml(const QByteArray& status, const QByteArray& lat, const QByteArray& lng) {
    // The arguments go in unescaped, and the result block is written whatever the status. That
    // lets a test pair ZERO_RESULTS or a bad latitude with otherwise complete data, so the one
    // wrong part must be the reason for a refusal.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>" + status +
           "</status>\n <result>\n  <type>street_address</type>\n"
           "  <address_component><long_name>62701</long_name><short_name>62701</short_name>"
           "<type>postal_code</type></address_component>\n"
           "  <geometry><location><lat>" +
           lat + "</lat><lng>" + lng +
           "</lng></location></geometry>\n </result>\n</GeocodeResponse>\n";
}

class LookupTest : public GpsWindowTest {
  protected:
    void SetUp() override {
        GpsWindowTest::SetUp();
        ASSERT_TRUE(server.listening());
        save_setting("geocode_url", server.url(kPath).toString(), "gps");
        save_setting("geocode_key", "test-key-1", "gps");
    }
    void answer(const QByteArray& body, int status = 200) {
        server.set_reply(kPath, {status, body, "application/xml", false, {}});
    }
    // The decoded query value of the last request.
    QString sent(const QString& name) const {
        // last() needs at least one recorded request, so this may be called only after a search
        // has reached the server. FullyDecoded turns %26 back into &. An & sent unencoded would
        // end the value early: "1 Main St & Co" would come back as "1 Main St ".
        const QByteArray path = server.requests().last().path;
        return QUrlQuery(QUrl(QString::fromLatin1(path)).query())
            .queryItemValue(name, QUrl::FullyDecoded);
    }
    // The fallback "?x" tells a setting that was never written apart from one saved as an empty
    // text.
    QString rr(const char* name) { return get_rr_setting(QString::fromLatin1(name), "?x"); }

    LocalHttpServer server;
};

TEST_F(LookupTest, AStreetAddressIsSentWholeAndItsResultReachesClipboardAndMap) {
    frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state, nullptr,
                    county_file);
    // Starts as true so that the later EXPECT_FALSE also fails if the handler never ran.
    bool find_enabled_meanwhile = true;
    // Called while Command3s_Click() is still waiting for its reply, so it can read the button in
    // the middle of a lookup. It captures w and the flag by reference, so both must outlive the
    // request.
    server.set_handler(kPath, [&](const LocalHttpServer::Request&) {
        find_enabled_meanwhile = w.Command3s->isEnabled();
        return LocalHttpServer::Reply{
            200, geocode_xml("OK", "40.7127753", "-74.0059728"), "application/xml", false, {}};
    });
    w.Option1[frm_gpslookup::kStreet]->setChecked(true);
    w.text1s->setEditText("1 Main St & Co");
    w.Text2s->setText("Springfield");
    w.Combo1s->setCurrentIndex(w.Combo1s->findText("IL"));
    w.Command3s_Click();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().last().method, "GET");
    EXPECT_EQ(sent("address"), "1 Main St & Co, Springfield, IL");
    EXPECT_EQ(sent("key"), "test-key-1");
    EXPECT_EQ(w.Text7s->text(), "40.7127753");
    EXPECT_EQ(w.Text8s->text(), "-74.0059728");
    EXPECT_EQ(w.Text4->text(), "62701");
    EXPECT_EQ(w.Label1->text(), "");
    EXPECT_FALSE(find_enabled_meanwhile);
    EXPECT_TRUE(w.Command3s->isEnabled());
    EXPECT_EQ(editor_state().gps_clip_lat, "40.7127753");
    EXPECT_EQ(editor_state().gps_clip_long, "-74.0059728");
    const auto page = read_text_lines(map_page_path(list_settings().temp_folder));
    ASSERT_TRUE(page);
    // Fatal, because at(18) needs a page this long. Counting from 0 it is the 19th line, and it
    // carries latitude and longitude exactly as the reply spelled them.
    ASSERT_EQ(page->size(), 40);
    EXPECT_EQ(page->at(18), "center: new google.maps.LatLng(40.7127753,-74.0059728),");
}

TEST_F(LookupTest, EachModeAsksForItsOwnAddress) {
    answer(geocode_xml("OK", "52.3", "4.76"));
    frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state, nullptr,
                    county_file);
    w.Check2->setChecked(false);
    w.Text3s->setText("62701");
    w.Text2->setText("Tower #1 = top");
    w.Text3->setText("ams");
    // The place text is sent as typed, and its # has to be encoded: a bare # would start the URL's
    // fragment and cut the query off. The airport code is put in upper case and followed by "
    // airport", so "ams" gives "AMS airport", and Text3 itself changes too.
    const std::pair<int, const char*> modes[] = {{frm_gpslookup::kZip, "zipcode: 62701"},
                                                 {frm_gpslookup::kPlace, "Tower #1 = top"},
                                                 {frm_gpslookup::kAirport, "AMS airport"}};
    for (const auto& [mode, address] : modes) {
        w.Option1[mode]->setChecked(true);
        // Picture3 is indexed by the same constants as Option1, and choosing a mode leaves just
        // that mode's panel enabled.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Picture3[i]->isEnabled(), i == mode);
        w.Command3s_Click();
        EXPECT_EQ(sent("address"), QString::fromLatin1(address));
    }
    EXPECT_EQ(w.Text3->text(), "AMS");
    EXPECT_FALSE(
        QFile::exists(map_page_path(list_settings().temp_folder)));  // "Show Map" unticked: no page

    // Enter in the zip code box searches; in the city box it does not.
    const qsizetype before = server.requests().size();
    w.Option1[frm_gpslookup::kZip]->setChecked(true);
    QTest::keyClick(w.Text3s, Qt::Key_Return);
    EXPECT_EQ(server.requests().size(), before + 1);
    EXPECT_EQ(sent("address"), "zipcode: 62701");
    w.Option1[frm_gpslookup::kStreet]->setChecked(true);
    QTest::keyClick(w.Text2s, Qt::Key_Return);
    EXPECT_EQ(server.requests().size(), before + 1);
}

TEST_F(LookupTest, AFailedLookupLeavesFieldsEmptyAndClipboardAndMapAsTheyWere) {
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        const char* status;
    };
    // The bodies isolate one cause each. The HTTP 500 reply holds a good result, so the status
    // code alone must refuse it; ZERO_RESULTS comes with coordinates, so the status element must
    // be read; 95.5 is a number but lies beyond the 90 degrees a latitude can reach.
    const Case cases[] = {
        {"silent", {200, "", "text/plain", true, {}}, "Timeout"},
        {"HTTP 500",
         {500, geocode_xml("OK", "1", "2"), "application/xml", false, {}},
         "Network error"},
        {"not XML", {200, "<html><body>busy", "text/html", false, {}}, "No result"},
        {"zero results",
         {200, geocode_xml("ZERO_RESULTS", "1", "2"), "application/xml", false, {}},
         "No result"},
        {"no geometry",
         {200,
          "<GeocodeResponse><status>OK</status><result><type>x</type></result>"
          "</GeocodeResponse>",
          "application/xml",
          false,
          {}},
         "No result"},
        {"latitude 95.5",
         {200, geocode_xml("OK", "95.5", "2"), "application/xml", false, {}},
         "No result"},
        {"latitude abc",
         {200, geocode_xml("OK", "abc", "2"), "application/xml", false, {}},
         "No result"},
    };
    ASSERT_TRUE(write_map_page("1.5", "2.5", list_settings().temp_folder));
    const QByteArray page = read_bytes(map_page_path(list_settings().temp_folder));
    frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state, nullptr,
                    county_file);
    w.timeout_ms = 300;
    w.Option1[frm_gpslookup::kPlace]->setChecked(true);
    editor_state().gps_clip_lat = "1.5";
    editor_state().gps_clip_long = "2.5";
    const auto check = [&](const char* status) {
        EXPECT_EQ(w.Label1->text(), QString::fromLatin1(status));
        EXPECT_EQ(w.Label1->toolTip(), QString::fromLatin1(status));
        EXPECT_EQ(w.Text7s->text(), "");
        EXPECT_EQ(w.Text8s->text(), "");
        EXPECT_EQ(w.Text4->text(), "");
        EXPECT_EQ(editor_state().gps_clip_lat, "1.5");
        EXPECT_EQ(editor_state().gps_clip_long, "2.5");
        EXPECT_EQ(read_bytes(map_page_path(list_settings().temp_folder)), page);
        EXPECT_TRUE(w.Command3s->isEnabled());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.set_reply(kPath, c.reply);
        w.Text7s->setText("7");  // an earlier result, emptied before the request
        // Setting Text7s also writes the latitude clipboard, so the "7" above has overwritten
        // "1.5". It is put back here, and the check then shows that emptying the field during a
        // search does not reach the clipboard.
        editor_state().gps_clip_lat = "1.5";
        w.Command3s_Click();
        check(c.status);
    }
    SCOPED_TRACE("refused");
    server.close();
    w.Command3s_Click();
    check("Network error");
}

TEST_F(LookupTest, NothingIsSentWithoutAKeyOrToAPlainHttpHost) {
    answer(geocode_xml("OK", "1", "2"));
    frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state, nullptr,
                    county_file);
    w.Option1[frm_gpslookup::kPlace]->setChecked(true);
    save_setting("geocode_key", "", "gps");
    w.Command3s_Click();
    EXPECT_EQ(w.Label1->text(), "No geocoding key set");
    // The key is back before the address changes, so the key check passes and the address alone
    // decides the outcome.
    save_setting("geocode_key", "k", "gps");
    save_setting("geocode_url", "http://example.com" + kPath, "gps");
    w.Command3s_Click();
    EXPECT_EQ(w.Label1->text(), "Network error");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LookupTest, CountyCentresComeFromTheLocalList) {
    frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state, nullptr,
                    county_file);
    w.Option1[frm_gpslookup::kCounty]->setChecked(true);
    // A leftover postal code, to show that a county search clears it even when no county is
    // chosen. The "0" in Text7s is the field's starting value.
    w.Text4->setText("9");
    w.Command3s_Click();  // nothing chosen: only the postal code goes
    EXPECT_EQ(w.Text4->text(), "");
    EXPECT_EQ(w.Text7s->text(), "0");

    choose_county(w.Combo3, 0);
    w.Command3s_Click();
    EXPECT_EQ(w.Text7s->text(), "41.84");
    EXPECT_EQ(w.Text8s->text(), "-87.82");
    EXPECT_EQ(w.Combo3->toolTip(), "Cook / IL");
    EXPECT_EQ(
        read_text_lines(map_page_path(list_settings().temp_folder)).value_or(QStringList()).size(),
        40);

    choose_county(w.Combo3, 1);  // "abc" is no longitude
    w.Command3s_Click();
    EXPECT_EQ(w.Text7s->text(), "41.84");
    EXPECT_TRUE(server.requests().isEmpty());

    w.text1s->setEditText("x");
    w.Text2s->setText("y");
    w.Text3s->setText("1");
    w.Command24_Click();
    EXPECT_EQ(w.text1s->currentText(), "");
    EXPECT_EQ(w.Text2s->text(), "");
    EXPECT_EQ(w.Combo3->currentIndex(), -1);
    EXPECT_EQ(w.Text3s->text(), "1");
}

TEST_F(LookupTest, CopyGpsAndTheFollowingClipboard) {
    frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state, nullptr,
                    county_file);
    EditorState& e = editor_state();
    w.Text7s->setText("0");  // the starting "0" never reaches the clipboard
    EXPECT_EQ(e.gps_clip_lat, "");
    // No button is pressed: a change of either field goes straight into the program's own
    // clipboard, apart from the starting "0".
    w.Text7s->setText("40.5");
    w.Text8s->setText("-74.25");
    EXPECT_EQ(e.gps_clip_lat, "40.5");
    EXPECT_EQ(e.gps_clip_long, "-74.25");
    QGuiApplication::clipboard()->setText("before");
    // The range keeps its leading number: "12.5km" becomes 12.5, and a text with none, such as
    // "abc", becomes 0. The cleaned text goes back into the box and into the clipboard.
    const std::pair<const char*, const char*> ranges[] = {
        {"abc", "0"}, {"12.5km", "12.5"}, {"25", "25"}};
    for (const auto& [typed, want] : ranges) {
        w.Text5->setText(typed);
        w.Command19_Click();
        EXPECT_EQ(w.Text5->text(), QString::fromLatin1(want));
        EXPECT_EQ(e.gps_clip_range, QString::fromLatin1(want));
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "40.5,-74.25");

    QGuiApplication::clipboard()->setText("before");
    // An empty longitude is still copied to the program's clipboard, but half a position is not
    // put on the system clipboard.
    w.Text8s->clear();
    w.Command19_Click();
    EXPECT_EQ(e.gps_clip_long, "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(LookupTest, ShowMapOpensTheMapPageOnlyWhenThereIsOne) {
    frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state, nullptr,
                    county_file);
    w.Command26_Click();
    EXPECT_TRUE(urls.opened.isEmpty());
    EXPECT_EQ(prompts.beeps(), 0);
    ASSERT_TRUE(write_map_page("1.5", "2.5", list_settings().temp_folder));
    w.Command26_Click();
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(map_page_path(list_settings().temp_folder)));
}

TEST_F(LookupTest, ItsStateIsSavedOnClosingAndCheckedOnOpening) {
    {
        frm_gpslookup w(sessions->settings, sessions->list.settings, sessions->editors.state,
                        nullptr, county_file);
        EXPECT_EQ(w.Combo1s->currentText(), "AK");  // "gps_state" never written
        EXPECT_TRUE(w.Option1[frm_gpslookup::kStreet]->isChecked());
        EXPECT_EQ(w.Text2->text(), "Grand Canyon");
        EXPECT_EQ(w.Text3->text(), "AMS");
        w.Combo1s->setCurrentIndex(16);
        w.Combo1->setCurrentIndex(6);
        w.Combo1_Click();
        EXPECT_TRUE(w.Combo1s->isHidden());
        EXPECT_TRUE(w.Check1->isHidden());
        w.Option1[frm_gpslookup::kPlace]->setChecked(true);
        w.Check1->setChecked(false);
        w.Check2->setChecked(false);
        w.text1s->setEditText("1 Main St");
        w.Text2s->setText("Springfield");
        w.Text3s->setText("62701");
        w.Text2->setText("Tower");
        w.Text3->setText("ORD");
        // Closing is what saves. The settings are read inside the block, while w still exists, so
        // the destructor cannot be what wrote them.
        w.Command3->click();
        // The state is stored as a list index, 16 for IL, under a key of its own; "gps_state",
        // used below, is another setting.
        EXPECT_EQ(get_setting("gpsstate", "?x", "gps"), "16");
        EXPECT_EQ(rr("gps_optie3"), "True");
        EXPECT_EQ(rr("gps_optie1"), "False");
        EXPECT_EQ(rr("gps_optie6"), "0");
    }
    frm_gpslookup again(sessions->settings, sessions->list.settings, sessions->editors.state,
                        nullptr, county_file);
    EXPECT_EQ(again.Combo1s->currentText(), "IL");
    EXPECT_EQ(again.Combo1->currentText(), "UK");
    EXPECT_TRUE(again.Combo1s->isHidden());
    EXPECT_TRUE(again.Option1[frm_gpslookup::kPlace]->isChecked());
    EXPECT_TRUE(again.Picture3[frm_gpslookup::kPlace]->isEnabled());
    EXPECT_FALSE(again.Picture3[frm_gpslookup::kStreet]->isEnabled());
    EXPECT_FALSE(again.Check1->isChecked());
    EXPECT_FALSE(again.Check2->isChecked());
    EXPECT_EQ(again.text1s->currentText(), "1 Main St");
    EXPECT_EQ(again.Text2s->text(), "Springfield");
    EXPECT_EQ(again.Text3s->text(), "62701");
    EXPECT_EQ(again.Text2->text(), "Tower");
    EXPECT_EQ(again.Text3->text(), "ORD");

    // Values no list or box can hold are not taken.
    save_rr_setting("gps_country", "9");
    save_rr_setting("gps_state", "77");
    save_rr_setting("gps_zip", "1234567890");
    save_rr_setting("gps_air", "ABCDEFG");
    frm_gpslookup checked(sessions->settings, sessions->list.settings, sessions->editors.state,
                          nullptr, county_file);
    EXPECT_EQ(checked.Combo1->currentText(), "US");
    EXPECT_FALSE(checked.Combo1s->isHidden());
    EXPECT_EQ(checked.Combo1s->currentText(), "IL");  // the "gpsstate" pick stays
    // Texts are cut and not dropped: six characters are left of the zip code and four of the
    // airport code. The country index out of range, in contrast, falls back to US.
    EXPECT_EQ(checked.Text3s->text(), "123456");
    EXPECT_EQ(checked.Text3->text(), "ABCD");
}

TEST_F(LookupTest, OneWindowAtATimeClosedWithTheProgram) {
    ASSERT_TRUE(show_window("frm_gpslookup", false));
    ASSERT_TRUE(show_window("frm_gpslookup", false));
    QList<frm_gpslookup*> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<frm_gpslookup*>(top)) open << w;
    // The second request reused the first window. Fatal, since open[0] is used next.
    ASSERT_EQ(open.size(), 1);
    open[0]->Text2s->setText("Chicago");
    // A modal request while it is open only brings it forward.
    ASSERT_TRUE(show_window("frm_gpslookup", true));
    // Unloading closes the window, and closing saves its fields, so the city typed above turns up
    // in the settings.
    unload_all_windows();
    EXPECT_EQ(rr("gps_city"), "Chicago");
    int left = 0;
    // Searched anew, because the pointers in open may no longer be valid after unloading.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<frm_gpslookup*>(top)) ++left;
    EXPECT_EQ(left, 0);
}

}  // namespace
