// The location editor against targets of four and of two members, the Setup menu's openings
// and the editors' "Edit GPS Data".

#include "gps_ui/frm_gps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "editors/frm_mdi_editor.h"
#include "editors/frm_mdi_siteedit.h"
#include "gps_ui_fixture.h"
#include "listfiles_ui/program_session.h"
#include "shell/windows.h"
#include "support/test_sessions.h"
#include "vocabulary/value_tables.h"

namespace {

// A window with the location editor's target members, by name, as the editors name them.
struct FakeTarget {
    // The members' initialisers run before this body, so lat and lon already exist when they are
    // named. The object names are what the location editor finds the boxes by, and leaving out
    // range and check makes a target of two members.
    explicit FakeTarget(bool all_four) {
        lat->setObjectName("lat_text");
        lon->setObjectName("long_text");
        if (!all_four) return;
        range = new QLineEdit(&window);
        range->setObjectName("range");
        check = new QCheckBox(&window);
        check->setObjectName("check_gps");
    }
    // Declared first because the boxes below take its address as their parent. As their parent it
    // also deletes them, so the raw pointers need no clean-up of their own.
    QWidget window;
    QLineEdit* lat = new QLineEdit(&window);
    QLineEdit* lon = new QLineEdit(&window);
    QLineEdit* range = nullptr;
    QCheckBox* check = nullptr;
};

class LocationEditorTest : public GpsWindowTest {
  protected:
    // Stores just the window's address, so the FakeTarget must outlive the frm_gps that reads and
    // writes it.
    void target(FakeTarget& t) { editor_state().gps_target_form = &t.window; }
    QString gps_setting(const char* name) {
        return get_setting(QString::fromLatin1(name), "?x", "gps");
    }
};

TEST_F(LocationEditorTest, OkClampsAndWritesTheFourMembers) {
    struct Case {
        const char *lat, *lon, *range;
        const char *want_lat, *want_lon, *want_range;
    };
    // Values beyond a limit are set to it: latitude to 90 either way, longitude to 180 either way,
    // range to 0 through 150. So "95", "-200", "400" become "90", "-180", "150". Text within the
    // limits keeps its digits, as "40.7127753" does. An empty position stays empty, but an empty
    // range becomes "0".
    const Case cases[] = {
        {"95", "-200", "400", "90", "-180", "150"},
        {"45,5", "-74.25", "12.5", "45.5", "-74.25", "12.5"},
        // A decimal comma is a point before the limits are checked.
        {"90,5", "-180,5", "25", "90", "-180", "25"},
        {"-90,25", "180,75", "25", "-90", "180", "25"},
        {"-100", "181", "-3", "-90", "180", "0"},
        {"40.7127753", "-74.0059728", "150", "40.7127753", "-74.0059728", "150"},
        {"", "", "", "", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lat);
        FakeTarget t(true);
        t.lat->setText(c.lat);
        t.lon->setText(c.lon);
        t.range->setText(c.range);
        t.check->setChecked(true);
        // The target has to be set before the window is built, since the constructor is what
        // copies the members into the boxes.
        target(t);
        // The change marks start cleared so that Ok can be seen to set them: unsaved_changes to 1,
        // and the entry of the current system, 3, to -1.
        list_settings().current_system = 3;
        list_settings().unsaved_changes = 0;
        list_settings().system_changed[3] = 0;
        frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
                  sessions->windows, nullptr, county_file);
        EXPECT_EQ(w.txt_lat->text(), QString::fromLatin1(c.lat));  // read as they stand
        EXPECT_EQ(w.cmb_range->currentText(), QString::fromLatin1(c.range));
        EXPECT_TRUE(w.chk_gps->isChecked());
        // The box is turned off in the window while the target's is still on, so the check after
        // Ok proves that the state is written back and not merely left alone.
        w.chk_gps->setChecked(false);
        w.ok();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(t.lat->text(), QString::fromLatin1(c.want_lat));
        EXPECT_EQ(t.lon->text(), QString::fromLatin1(c.want_lon));
        EXPECT_EQ(t.range->text(), QString::fromLatin1(c.want_range));
        EXPECT_FALSE(t.check->isChecked());
        EXPECT_FALSE(editor_state().gps_cancelled);
        EXPECT_EQ(list_settings().unsaved_changes, 1);
        EXPECT_EQ(list_settings().system_changed[3], -1);
    }
}

TEST_F(LocationEditorTest, OkIsRefusedWhileAPositionIsNoNumber) {
    // Each text starts or ends like a number but is not one as a whole, or is no number at all.
    // Reading just the leading part, such as 40.5 from "40.5N", would wrongly let it through.
    for (const char* bad : {"abc", "40.5N", "1.2.3", "--4"}) {
        SCOPED_TRACE(bad);
        FakeTarget t(true);
        t.lat->setText("1");
        target(t);
        frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
                  sessions->windows, nullptr, county_file);
        w.txt_long->setText(bad);
        // Beeps are counted from here, so the check holds whatever the earlier passes of the loop
        // have added.
        const int beeps = prompts.beeps();
        w.ok();
        EXPECT_EQ(prompts.beeps(), beeps + 1);
        EXPECT_NE(w.result(), QDialog::Accepted);
        // The latitude was valid, yet it is not written either: both positions are checked before
        // the target is touched.
        EXPECT_EQ(t.lat->text(), "1");
        EXPECT_EQ(gps_setting("home_lat"), "?");  // not closed: nothing stored yet
    }
}

TEST_F(LocationEditorTest, ATargetOfTwoMembersGetsOnlyThePosition) {
    FakeTarget t(false);
    t.lat->setText("39.5");
    t.lon->setText("-104,25");
    target(t);
    frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
              sessions->windows, nullptr, county_file);
    // Members the target lacks show as an empty range and an unticked box.
    EXPECT_EQ(w.cmb_range->currentText(), "");
    EXPECT_FALSE(w.chk_gps->isChecked());
    EXPECT_EQ(w.cmb_range->count(), 7);  // the range list's values to choose from
    // The range typed here has no member to go to, and Ok must simply drop it. The longitude still
    // gets its comma turned into a point, "-104,25" to "-104.25".
    w.cmb_range->setEditText("25");
    w.ok();
    EXPECT_EQ(t.lat->text(), "39.5");
    EXPECT_EQ(t.lon->text(), "-104.25");

    // No target at all: nothing read, nothing written, no crash.
    editor_state().gps_target_form = nullptr;
    frm_gps none(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
                 sessions->windows, nullptr, county_file);
    none.txt_lat->setText("1");
    none.ok();
    EXPECT_EQ(none.result(), QDialog::Accepted);
}

TEST_F(LocationEditorTest, CancelKeepsTargetAndDefaultsButStoresTheClampedHome) {
    FakeTarget t(true);
    t.lat->setText("1");
    target(t);
    shell().def_lat = "40123456N";
    frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
              sessions->windows, nullptr, county_file);
    EXPECT_EQ(w.home_lat->text(), "");  // nothing stored yet
    // One edit is made in each of three groups: the target's position, the defaults and the home
    // position. Cancel drops the first two and keeps the third.
    w.txt_lat->setText("2");
    w.def_lat_box->setText("10");
    w.home_lat->setText("95");
    w.home_long->setText("");
    w.home_range->setEditText("");
    // Cancel also limits the home values on the way out: "95" is stored as "90" and an empty
    // longitude as "0". An empty home range stays empty here, unlike on Ok.
    w.cancel();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(editor_state().gps_cancelled);
    EXPECT_EQ(t.lat->text(), "1");
    EXPECT_EQ(shell().def_lat, "40123456N");
    EXPECT_EQ(gps_setting("home_lat"), "90");
    EXPECT_EQ(gps_setting("home_long"), "0");
    EXPECT_EQ(gps_setting("home_range"), "");
    EXPECT_EQ(gps_setting("gpsstate"), "?");  // the lookup's state choice is not this window's

    // The next opening shows the stored home; Ok stores an empty home range as "0".
    frm_gps again(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
                  sessions->windows, nullptr, county_file);
    // Building the window clears the cancelled mark the previous one left, so a caller reads the
    // mark of the latest opening.
    EXPECT_FALSE(editor_state().gps_cancelled);
    EXPECT_EQ(again.home_lat->text(), "90");
    // Home texts do not get the comma treatment of the target's position: there "45,5" becomes
    // "45.5", here reading stops at the comma.
    again.home_long->setText("-12,5");
    again.home_range->setEditText("");
    again.ok();
    EXPECT_EQ(gps_setting("home_long"), "-12");  // the leading number of "-12,5"
    EXPECT_EQ(gps_setting("home_range"), "0");
}

TEST_F(LocationEditorTest, DefaultsShowInDecimalDegreesAndStorePacked) {
    ShellState& s = shell();
    // The packed form is degrees, two digits of minutes and four of seconds with hundredths, then
    // the hemisphere. 40123456N is 40 degrees, 12 minutes and 34.56 seconds: 40 + 0.2 + 0.0096 =
    // 40.2096. Longitude has three digits of degrees, and W makes the shown value negative.
    s.def_lat = "40123456N";
    s.def_long = "074002124W";
    s.def_range = "10";
    s.def_ena[2] = 0;
    editor_state().gps_target_form = nullptr;
    frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
              sessions->windows, nullptr, county_file);
    EXPECT_EQ(w.def_lat_box->text(), "40.209600");
    EXPECT_EQ(w.def_long_box->text(), "-74.005900");
    EXPECT_EQ(w.def_range_box->text(), "10");
    EXPECT_TRUE(w.chk_def[0]->isChecked());
    EXPECT_FALSE(w.chk_def[2]->isChecked());
    // On the way back 40.5 becomes 40 degrees 30 minutes, packed as 40300000N. A longitude of 0 is
    // stored as an empty text, and the range is limited to 150 as the target's is.
    w.def_lat_box->setText("40.5");
    w.def_long_box->setText("0");
    w.def_range_box->setText("400");
    // Both directions are tried: box 2 goes on and box 3 goes off, stored as 1 and 0.
    w.chk_def[2]->setChecked(true);
    w.chk_def[3]->setChecked(false);
    w.ok();
    EXPECT_EQ(s.def_lat, "40300000N");
    EXPECT_EQ(s.def_long, "");
    EXPECT_EQ(s.def_range, "150");
    EXPECT_EQ(s.def_ena[2], 1);
    EXPECT_EQ(s.def_ena[3], 0);
}

TEST_F(LocationEditorTest, ClipboardHomeAndClearButtons) {
    FakeTarget t(true);
    t.lat->setText("41.5");
    t.lon->setText("-87.5");
    target(t);
    frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
              sessions->windows, nullptr, county_file);
    w.chk_gps->setChecked(true);
    w.paste_gps();  // nothing copied in this run: texts stay, the box goes off
    EXPECT_EQ(w.txt_lat->text(), "41.5");
    EXPECT_FALSE(w.chk_gps->isChecked());

    w.cmb_range->setEditText("5");
    w.chk_gps->setChecked(true);
    // Copying takes the range and the box along with the position, and the box's state is kept as
    // the number 1.
    w.copy_gps();
    const EditorState& e = editor_state();
    EXPECT_EQ(e.gps_clip_lat, "41.5");
    EXPECT_EQ(e.gps_clip_long, "-87.5");
    EXPECT_EQ(e.gps_clip_range, "5");
    EXPECT_EQ(e.gps_clip_ena, 1);

    // Clearing empties the position but leaves the range, so the "5" checked next comes from
    // before the copy and not from a paste.
    w.clear_position();
    EXPECT_EQ(w.txt_lat->text(), "");
    EXPECT_EQ(w.cmb_range->currentText(), "5");
    // The box is turned off so that the paste has to turn it on again from the copied state.
    w.chk_gps->setChecked(false);
    w.paste_gps();
    EXPECT_EQ(w.txt_long->text(), "-87.5");
    EXPECT_TRUE(w.chk_gps->isChecked());

    w.home_lat->setText("10");
    // An empty home text leaves its counterpart alone: the longitude keeps the pasted -87.5 while
    // the latitude and range are taken from home. Using home also ticks the box, which was cleared
    // just above.
    w.home_long->setText("");
    w.home_range->setEditText("50");
    w.chk_gps->setChecked(false);
    w.use_home();
    EXPECT_EQ(w.txt_lat->text(), "10");
    EXPECT_EQ(w.txt_long->text(), "-87.5");
    EXPECT_EQ(w.cmb_range->currentText(), "50");
    EXPECT_TRUE(w.chk_gps->isChecked());
}

TEST_F(LocationEditorTest, OutOfRangePositionsShowLightRed) {
    editor_state().gps_target_form = nullptr;
    frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
              sessions->windows, nullptr, county_file);
    const QColor red(255, 192, 192);
    // Reads the box's background from its palette, which is where the warning colour is set.
    const auto base = [](QLineEdit* b) { return b->palette().color(QPalette::Base); };
    // The order of these steps matters. The latitude must be red before it is emptied, or keeping
    // the colour could not be told from never having had it. The limit itself counts as in range,
    // so "-90" takes the red away.
    w.txt_lat->setText("91");
    EXPECT_EQ(base(w.txt_lat), red);
    w.txt_lat->setText("");  // an emptied latitude keeps its colour
    EXPECT_EQ(base(w.txt_lat), red);
    w.txt_lat->setText("-90");
    EXPECT_NE(base(w.txt_lat), red);
    w.txt_long->setText("-180.5");
    EXPECT_EQ(base(w.txt_long), red);
    w.txt_long->setText("");  // an emptied longitude does not
    EXPECT_NE(base(w.txt_long), red);
}

TEST_F(LocationEditorTest, CountyEntriesApplyWhenTheirPositionIsInRange) {
    editor_state().gps_target_form = nullptr;
    frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
              sessions->windows, nullptr, county_file);
    ASSERT_EQ(w.Combo3->count(), 3);
    EXPECT_EQ(w.Combo3->itemText(0), "Adams / CO");
    // Filling the list selects nothing, so applying straight away has no entry to work from and
    // must leave the boxes empty.
    EXPECT_EQ(w.Combo3->currentIndex(), -1);
    w.apply_to_target();  // nothing chosen
    EXPECT_EQ(w.txt_lat->text(), "");

    choose_county(w.Combo3, 0);  // the file's first line applies too
    w.apply_to_target();
    EXPECT_EQ(w.txt_lat->text(), "41.84");
    EXPECT_EQ(w.txt_long->text(), "-87.82");
    // Applying an entry also sets a range of 25 and ticks the box, since the county file gives
    // just a position.
    EXPECT_EQ(w.cmb_range->currentText(), "25");
    EXPECT_TRUE(w.chk_gps->isChecked());

    choose_county(w.Combo3, 1);  // "abc" is no longitude
    w.apply_to_target();
    // With an unusable position neither button changes anything: the latitude is still the 41.84
    // applied before, and the default box still reads "0".
    w.set_as_default();
    EXPECT_EQ(w.txt_lat->text(), "41.84");
    EXPECT_EQ(w.def_lat_box->text(), "0");

    // The boxes are cleared first so that the ticks found afterwards can only come from
    // set_as_default().
    for (QCheckBox* c : w.chk_def) c->setChecked(false);
    choose_county(w.Combo3, 2);
    w.set_as_default();
    EXPECT_EQ(w.def_lat_box->text(), "39.76");
    EXPECT_EQ(w.def_long_box->text(), "-104.88");
    EXPECT_EQ(w.def_range_box->text(), "25");
    for (QCheckBox* c : w.chk_def) EXPECT_TRUE(c->isChecked());

    // A missing county file leaves the list empty.
    frm_gps none(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
                 sessions->windows, nullptr, tmp_path("missing.dll"));
    EXPECT_EQ(none.Combo3->count(), 0);
}

TEST_F(LocationEditorTest, ShowMapOpensTheWebMapOfEachPage) {
    editor_state().gps_target_form = nullptr;
    frm_gps w(sessions->shell, sessions->list, sessions->settings, sessions->editors.state,
              sessions->windows, nullptr, county_file);
    w.txt_lat->setText("40.5");
    w.txt_long->setText("-74.25");
    w.home_lat->setText("39.5");
    w.home_long->setText("-104.5");
    // The argument picks the boxes the map is made from: false takes the target's position, true
    // the home position, which the two different latitudes tell apart.
    w.show_map(false);
    w.show_map(true);
    ASSERT_EQ(urls.opened.size(), 2);
    EXPECT_TRUE(urls.opened[0].query().contains("ll=40.5"));
    EXPECT_TRUE(urls.opened[1].query().contains("ll=39.5"));
    // Pasted into the address, this text would add a query item of its own. It is refused as no
    // number, so the count of opened pages stays at 2.
    w.txt_lat->setText("40.5&x=1");
    w.show_map(false);  // no number: no page
    EXPECT_EQ(urls.opened.size(), 2);
}

TEST_F(LocationEditorTest, SetupMenuOpensItOnTheSiteEditorsHomeAndDefaultPages) {
    QWidget opener;
    // Each row gives the window's name, the page it must open on and the target it must have by
    // then. The home and defaults names replace the target with the site editor, while the plain
    // name keeps what the opener set.
    const std::tuple<const char*, int, QWidget*> openings[] = {
        {"frm_gps_home", frm_gps::kHomePage, &site_editor()},
        {"frm_gps_defaults", frm_gps::kDefaultPage, &site_editor()},
        {"frm_gps", frm_gps::kGpsPage, &opener}};  // the opener's own target stays
    for (const auto& [name, page, want_target] : openings) {
        SCOPED_TRACE(name);
        // Set anew on each pass, because an earlier opening may have replaced it with the site
        // editor.
        editor_state().gps_target_form = &opener;
        // Values no opening gives: if the window never appeared, -1 and null would fail the checks
        // below.
        int shown = -1;
        QWidget* seen_target = nullptr;
        // The handler is registered before the window is shown, because a modal window holds up
        // its caller until it closes. It has to close the window itself, here by cancel, or
        // show_window would not return.
        when_modal<frm_gps>([&](frm_gps& w) {
            shown = w.SSTab1->currentIndex();
            seen_target = editor_state().gps_target_form;
            w.cancel();
        });
        ASSERT_TRUE(show_window(QString::fromLatin1(name), true));
        EXPECT_EQ(shown, page);
        EXPECT_EQ(seen_target, want_target);
    }
}

TEST_F(LocationEditorTest, TheSiteEditorsEditGpsDataTargetsItsPosition) {
    frm_mdi_siteedit& site = site_editor();
    site.lat_text->setText("95");
    site.long_text->setText("-200");
    QString seen;
    // The site editor gives no range, so the text after the bar is empty. The latitude is seen as
    // "95", since limits are applied on Ok and not on reading.
    when_modal<frm_gps>([&](frm_gps& w) {
        seen = w.txt_lat->text() + u'|' + w.cmb_range->currentText();
        w.ok();
    });
    site.cmd_edit_gps->click();
    EXPECT_EQ(seen, "95|");
    // The button made the site editor the target, which is how Ok finds the boxes to write back
    // to.
    EXPECT_EQ(editor_state().gps_target_form, &site);
    EXPECT_EQ(site.lat_text->text(), "90");
    EXPECT_EQ(site.long_text->text(), "-180");
}

TEST_F(LocationEditorTest, TheDepartmentEditorsEditGpsDataTakesTheClampedPosition) {
    build_value_tables();
    frm_mdi_editor& ed = dept_editor();
    ed.setup_grids();
    // The system and its department must exist in both the tree and the tables, as system 1 and
    // group 0, before the editor can work on them. The record holds the same position and range as
    // the boxes filled in below.
    tv().add(QString(), sys_key(1), "SIN,Conventional");
    store().system_table.edit(1)->in_use = true;
    store().system_table.edit(1)->type_code = 0;
    tv().add(sys_key(1), group_key(1, 0),
             "GIN,C-Group,CGroupId=0,AgencyId=0,Dept 0,Off,40.5,-74.25,10,Circle,Off");
    store().group_table.set_row(1, 0, {.in_use = true, .name = "Dept 0"});
    select(1);
    // The settings and the shell's two labels name the same system and group as the tables, so the
    // editor's button works on department 0 of system 1.
    list_settings().current_group = 0;
    shell().labels.Label20 = "1";
    shell().labels.Label21 = "0";
    ed.group_set(0).setVisible(true);
    ed.move_controls(0);
    ed.txt_lat(0).setText("40.5");
    ed.txt_long(0).setText("-74.25");
    ed.txt_range(0).setText("10");

    QString seen;
    when_modal<frm_gps>([&](frm_gps& w) {
        seen = w.txt_lat->text() + u'|' + w.txt_long->text() + u'|' + w.cmb_range->currentText();
        // All three values lie beyond their limits, so the results 90, -180 and 150 show that the
        // department's boxes receive the limited values and not the typed ones.
        w.txt_lat->setText("95");
        w.txt_long->setText("-200");
        w.cmb_range->setEditText("400");
        w.ok();
    });
    ed.SonicClick4->click();
    EXPECT_EQ(seen, "40.5|-74.25|10");
    EXPECT_EQ(ed.txt_lat(0).text(), "90");
    EXPECT_EQ(ed.txt_long(0).text(), "-180");
    EXPECT_EQ(ed.txt_range(0).text(), "150");

    // Cancel after a home edit leaves the department and stores the clamped home.
    when_modal<frm_gps>([&](frm_gps& w) {
        w.txt_lat->setText("1");
        w.home_lat->setText("-95");
        w.cancel();
    });
    ed.SonicClick4->click();
    // The 90 is left from the first opening: the "1" typed in the second was dropped. The home
    // latitude of -95 is still stored, limited to -90.
    EXPECT_EQ(ed.txt_lat(0).text(), "90");
    EXPECT_EQ(gps_setting("home_lat"), "-90");
}

}  // namespace
