/*
 * Exercises the window that names, places and switches on a system's departments twenty at a time,
 * and follows its values into the department editor and the stored records. Opening the window or
 * turning a page copies values from the editor into the rows, Apply copies them back to the
 * editor, and closing the window lets the editor store them. Some tests build the window directly
 * and stop at the editor; those that check the stored records open it through the editor with
 * run_setup. Department number is page times 20 plus row, so row 2 of page 1 is department 22. The
 * GPS clipboard is shared editor state, so tests that fill it empty it again.
 */
#include "tools_ui/frm_groupies.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "editors/editor_state.h"
#include "editors/editors_fixture.h"
#include "editors/frm_mdi_editor.h"
#include "listfiles_ui/program_session.h"
#include "shell/windows.h"
#include "support/pasted_texts.h"
#include "support/test_sessions.h"
#include "tools/department_page.h"
#include "tools_ui/install_tools.h"

namespace {

class DepartmentSetupTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        install_tools({sessions->list, sessions->shell, sessions->grid_headers, sessions->settings,
                       sessions->tools, sessions->grid, editor_sessions(*sessions)});
    }
    frm_mdi_editor& ed() { return dept_editor(); }

    // A system of the type code ("0" conventional) with its departments in use, each with
    // its record and its values in the editor, as showing the system leaves them.
    void add_system(int s, const QString& code, std::initializer_list<int> groups) {
        tv().add(QString(), sys_key(s), code == "0" ? "SIN,Conventional" : "SIN,Motorola");
        store().system_table.edit(s)->in_use = true;
        store().system_table.edit(s)->type_code = code.toInt();
        const QString kind = code == "0" ? "C-Group" : "T-Group";
        // Each department needs its tree record, its table row and its editor controls. The
        // controls are loaded before vul_group is called for them, and max_loaded_group is only
        // ever raised, so {0, 21} leaves it at 21 or more.
        for (int g : groups) {
            const QString name = "Dept " + QString::number(g);
            tv().add(
                sys_key(s), group_key(s, g),
                "GIN," + kind + ",CGroupId=0,AgencyId=0," + name + ",Off,40.5,-74.25,5,Circle,Off");
            store().group_table.set_row(s, g, {.in_use = true, .name = name});
            ed().load_group_controls(g);
            store().max_loaded_group = std::max(store().max_loaded_group, g);
            ed().vul_group(s, g);
        }
        select(s);
    }
    bool in_use(int s, int g) { return store().group_table.row(s, g).in_use; }

    // Opens the set-up as the editor does, runs f in it and closes it.
    void run_setup(const std::function<void(frm_groupies&)>& f) {
        // show_window blocks while the modal window is open, so f has to be queued beforehand; the
        // zero timer fires inside the window's own event loop. Clicking Command10 closes the
        // window and lets show_window return. The ASSERT in the lambda ends the lambda, not the
        // calling test.
        QTimer::singleShot(0, [f] {
            auto* w = qobject_cast<frm_groupies*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            f(*w);
            w->Command10->click();
        });
        ASSERT_TRUE(show_window("frm_mdi_editor.Command4", true));
    }
};

TEST_F(DepartmentSetupTest, PagesShowTheEditorsDepartmentsAndStopAtTheEnds) {
    // Department 0 is row 0 of page 0 and department 21 is row 1 of page 1, so both pages have
    // something to show.
    add_system(1, "0", {0, 21});
    frm_groupies w(editor_sessions(*sessions));
    EXPECT_EQ(w.windowTitle(), "Setup/Enable Departments:");
    EXPECT_EQ(w.page(), 0);
    EXPECT_TRUE(w.Check1[0]->isChecked());
    EXPECT_EQ(w.Text1[0]->text(), "Dept 0");
    EXPECT_EQ(w.txt_lat[0]->text(), "40.5");
    EXPECT_EQ(w.txt_long[0]->text(), "-74.25");
    EXPECT_EQ(w.txt_range[0]->text(), "5");
    // Label2 shows the length of the name: "Dept 0" has 6 characters.
    EXPECT_EQ(w.Label2[0]->text(), "6");
    EXPECT_FALSE(w.Check1[1]->isChecked());
    EXPECT_EQ(w.Check1[1]->text(), "Group 2");

    w.Command4[0]->click();
    EXPECT_EQ(w.page(), 1);
    EXPECT_TRUE(w.Check1[1]->isChecked());
    EXPECT_EQ(w.Text1[1]->text(), "Dept 21");
    EXPECT_EQ(w.Text1[2]->text(), QString());  // no controls in the editor: an empty row
    EXPECT_EQ(w.txt_lat[2]->text(), QString());
    EXPECT_EQ(w.Check1[1]->text(), "Group 2");  // captions stay with the row

    w.Command4[1]->click();
    // The second click back is already at page 0 and must stay there.
    w.Command4[1]->click();
    EXPECT_EQ(w.page(), 0);
    // One click more than the 13 needed to reach the last page, so the extra one tests the stop.
    for (int i = 0; i < 14; ++i) w.Command4[0]->click();
    EXPECT_EQ(w.page(), kLastDepartmentPage);
    w.Text1[0]->setText("typed");
    w.Command4[0]->click();  // reloads page 13, dropping the edit
    EXPECT_EQ(w.page(), kLastDepartmentPage);
    EXPECT_EQ(w.Text1[0]->text(), QString());
}

// The longest position and a name as long as the display's line, accented or not, show whole:
// a box shows its text inside its frame and its two-pixel margins.
TEST_F(DepartmentSetupTest, PositionsAndNamesShowWhole) {
    add_system(1, "0", {0});
    frm_groupies w(editor_sessions(*sessions));
    // Shown first so that the layout has given the boxes the widths measured below.
    w.show();
    const auto shows_whole = [](QLineEdit* box, const QString& text) {
        box->setText(text);
        // The frame width depends on the style in use, so it is asked for and not assumed; it
        // counts twice, once for each side.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        return box->fontMetrics().horizontalAdvance(text) + 2 * 2 + 2 * frame <= box->width();
    };
    for (const char* place : {"-105.418609", "-180.000000", "40.209600"}) {
        EXPECT_TRUE(shows_whole(w.txt_long[0], QString::fromLatin1(place))) << place;
        EXPECT_TRUE(shows_whole(w.txt_lat[19], QString::fromLatin1(place))) << place;
    }
    EXPECT_TRUE(shows_whole(w.txt_range[3], QStringLiteral("999.9")));
    for (const QString& name : {QStringLiteral("\u00C9quipe Montr\u00E9al"),
                                QStringLiteral("Stra\u00DFe"), QStringLiteral("WWWWWWWWWWWWWWWW")})
        EXPECT_TRUE(shows_whole(w.Text1[5], name)) << name.toStdString();
    // Each row's "Group N" shows beside its box.
    for (QCheckBox* c : w.Check1)
        EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
}

TEST_F(DepartmentSetupTest, ApplyWithNoneTickedSwitchesOnThePagesFirstDepartment) {
    add_system(1, "0", {0});
    frm_groupies w(editor_sessions(*sessions));
    // Page 1 begins at department 20, which has no controls in the editor until Apply needs them.
    w.Command4[0]->click();
    ASSERT_FALSE(ed().has_control_set(20));
    w.Text1[0]->setText("North");
    // With no row ticked, Apply gives the message, ticks the page's first row and still carries
    // on, so department 20 is switched on and named in the same click.
    w.Command11->click();
    EXPECT_EQ(prompts.messages(), QStringList{"At least one group must be selected"});
    EXPECT_TRUE(w.Check1[0]->isChecked());
    EXPECT_TRUE(in_use(1, 20));
    // It got controls in the editor, so its close stores it.
    ASSERT_TRUE(ed().has_control_set(20));
    EXPECT_GE(store().max_loaded_group, 20);
    EXPECT_EQ(ed().grp_text(20).text(), "North");
    EXPECT_FALSE(in_use(1, 21));
}

class PastedNamesTest : public DepartmentSetupTest,
                        public ::testing::WithParamInterface<PastedText> {};

// Both name boxes take only what the list file can hold, so the department gets the name shown.
TEST_P(PastedNamesTest, TheDepartmentGetsTheNameTheBoxShows) {
    add_system(1, "0", {0});
    frm_groupies w(editor_sessions(*sessions));
    EXPECT_EQ(paste_into(w.Text1[0], GetParam().text), GetParam().shown);
    w.Command11->click();
    EXPECT_EQ(ed().grp_text(0).text(), GetParam().shown);

    EXPECT_EQ(paste_into(w.Text2, GetParam().text), GetParam().shown);
    // With Check2 off the text goes into the rows as it stands; with it on, the text would have to
    // end in a number to change them.
    w.Check2->setChecked(false);
    w.Command12->click();
    EXPECT_EQ(w.Text1[0]->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, PastedNamesTest, ::testing::ValuesIn(kPastedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DepartmentSetupTest, ApplySwitchesOnNeverOffAndKeepsAvoid) {
    add_system(1, "0", {0, 1});
    // Avoid has no part in the rows set below, so Apply must leave the editor's tick alone.
    ed().chk_grp_lo(1).setChecked(true);
    frm_groupies w(editor_sessions(*sessions));
    // Row 1 is unticked but its department is in use: Apply leaves it in use and still takes its
    // new name and range.
    w.Check1[1]->setChecked(false);
    // 8 characters and 70 more make 78, which is over the width, so both the box and the editor
    // end up with the first 64.
    w.Text1[1]->setText("Renamed " + QString(70, u'x'));
    w.txt_range[1]->setText("12");
    w.Check1[2]->setChecked(true);
    w.Command11->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(in_use(1, 1));
    EXPECT_TRUE(in_use(1, 2));
    EXPECT_TRUE(ed().chk_grp_lo(1).isChecked());
    EXPECT_EQ(ed().grp_text(1).text(), ("Renamed " + QString(70, u'x')).left(64));
    EXPECT_EQ(w.Text1[1]->text().size(), 64);
    EXPECT_EQ(ed().txt_range(1).text(), "12");
}

TEST_F(DepartmentSetupTest, EasyFillNamesEveryRow) {
    struct Case {
        QString text;
        bool series;
        QString first, last;  // of rows 0 and 19; both "keep" when nothing changes
    };
    // A series drops trailing spaces, takes the number at the end of the text and adds the row to
    // it, without leading zeros: "Fire 08" gives 8 in row 0 and 8 + 19 = 27 in row 19. Long
    // numbers carry in the same way, 123456789 + 19 = 123456808. A series without a number changes
    // nothing, while a plain fill with empty text clears the names.
    const Case cases[] = {
        {"Fire 08", true, "Fire 8", "Fire 27"},
        {"Fire 08  ", true, "Fire 8", "Fire 27"},
        {"A123456789", true, "A123456789", "A123456808"},
        {"Fire", true, "keep", "keep"},
        {"", true, "keep", "keep"},
        {"Same", false, "Same", "Same"},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        frm_groupies w(editor_sessions(*sessions));
        // A known name in each row makes "nothing changed" visible, as distinct from "cleared".
        for (QLineEdit* t : w.Text1) t->setText("keep");
        w.Text2->setText(c.text);
        w.Check2->setChecked(c.series);
        w.Command12->click();
        EXPECT_EQ(w.Text1[0]->text(), c.first);
        EXPECT_EQ(w.Text1[19]->text(), c.last);
        // Easy Fill writes names and ticks no department.
        EXPECT_FALSE(w.Check1[5]->isChecked());
    }
}

TEST_F(DepartmentSetupTest, NameButtonsShapeTheNames) {
    frm_groupies w(editor_sessions(*sessions));
    w.Text1[0]->setText("abc");
    w.Text1[1]->setText(QString(63, u'y'));
    w.Text1[2]->setText("  left  ");
    w.Text1[3]->setText("   ");
    w.Command16->click();  // Center
    // Centring trims the name and puts half of the spare room, rounded down, in front: (64 - 3) /
    // 2 = 30 for "abc" and (64 - 4) / 2 = 30 for "left". With 63 characters the half is 0 and the
    // name stays as it is; a name of spaces becomes empty.
    EXPECT_EQ(w.Text1[0]->text(), QString(30, u' ') + "abc");
    EXPECT_EQ(w.Text1[1]->text(), QString(63, u'y'));
    EXPECT_EQ(w.Text1[2]->text(), QString(30, u' ') + "left");
    EXPECT_EQ(w.Text1[3]->text(), QString());
    w.Command15->click();  // Justify Left
    EXPECT_EQ(w.Text1[0]->text(), "abc");
    EXPECT_EQ(w.Text1[2]->text(), "left");

    w.Command14->click();  // Default
    EXPECT_EQ(w.Text1[0]->text(), "Group: 0");
    EXPECT_EQ(w.Text1[19]->text(), "Group: 19");
    // Default ticks the rows as well as naming them; the two buttons after it untick and tick them
    // again.
    EXPECT_TRUE(w.Check1[19]->isChecked());
    w.Command8->click();
    EXPECT_FALSE(w.Check1[0]->isChecked());
    w.Command7->click();
    EXPECT_TRUE(w.Check1[0]->isChecked());
    // Command13 clears the names.
    w.Command13->click();
    EXPECT_EQ(w.Text1[7]->text(), QString());
}

// A name read longer than the tag width is left whole by everything but the user's own typing:
// the page, Apply, the alignments; typing stays within the width.
TEST_F(DepartmentSetupTest, ALongNameStaysWholeUntilTheUserEditsIt) {
    add_system(1, "0", {0, 1});
    // 72 characters is past the width of 64, and the two spaces on each side make the 76 that
    // Label2 shows.
    const QString long_name = QString(72, u'L');
    ed().grp_text(0).setText(QStringLiteral("  ") + long_name + QStringLiteral("  "));
    ed().grp_text(1).setText(QString(70, u'x'));
    frm_groupies w(editor_sessions(*sessions));
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("  ") + long_name + QStringLiteral("  "));
    EXPECT_EQ(w.Label2[0]->text(), "76");
    w.Command16->click();  // Center
    // Centring still trims the outer spaces, but 72 characters leave no room to pad and none are
    // cut off.
    EXPECT_EQ(w.Text1[0]->text(), long_name);
    w.Command15->click();  // Justify Left
    EXPECT_EQ(w.Text1[0]->text(), long_name);
    w.Text1[1]->setFocus();
    // The cursor goes to the end with nothing selected, so Backspace removes a single character:
    // 70 becomes 69. That is still over 64, so "y" and "z" are refused.
    w.Text1[1]->end(false);
    QTest::keyClick(w.Text1[1], Qt::Key_Backspace);
    QTest::keyClicks(w.Text1[1], "yz");
    EXPECT_EQ(w.Text1[1]->text(), QString(69, u'x'));
    // Apply carries names over the width to the editor uncut, 72 and 69 characters here.
    w.Command11->click();
    EXPECT_EQ(ed().grp_text(0).text(), long_name);
    EXPECT_EQ(ed().grp_text(1).text(), QString(69, u'x'));

    // A shorter name put in the row leaves no room past the width.
    w.Command13->click();  // Clear All
    w.Text1[1]->setFocus();
    QTest::keyClicks(w.Text1[1], QString(70, u'y'));
    // The earlier long name gives the row no larger allowance: of 70 typed characters the first 64
    // are kept.
    EXPECT_EQ(w.Text1[1]->text(), QString(64, u'y'));
}

TEST_F(DepartmentSetupTest, SaveCurrentKeepsNamesByRowAndSkipsEmptyOnes) {
    // A name is saved under its row number. Row 1 has an older entry, which shows that an empty
    // row is skipped and does not overwrite it.
    save_setting("defgroups1", "Before", "groupnames");
    frm_groupies w(editor_sessions(*sessions));
    w.Text1[0]->setText("Fire");
    w.Text1[1]->clear();
    w.Command3->click();
    EXPECT_EQ(get_setting("defgroups0", "x", "groupnames"), "Fire");
    EXPECT_EQ(get_setting("defgroups1", "x", "groupnames"), "Before");
    EXPECT_EQ(get_setting("defgroups2", "x", "groupnames"), QString());
}

TEST_F(DepartmentSetupTest, GpsButtonsFillTheRows) {
    frm_groupies w(editor_sessions(*sessions));
    w.txt_lat[0]->setText("1.5");
    w.txt_long[0]->setText("2.5");
    w.Command1->click();  // empty clipboard: nothing changes
    EXPECT_EQ(w.txt_lat[0]->text(), "1.5");
    editor_state().gps_clip_lat = "40.712800";
    editor_state().gps_clip_long = "-74.006000";
    w.txt_range[0]->setText("3");
    // Paste GPS fills the latitude and longitude of row 0 and leaves its range at 3.
    w.Command1->click();
    EXPECT_EQ(w.txt_lat[0]->text(), "40.712800");
    EXPECT_EQ(w.txt_long[0]->text(), "-74.006000");
    // Command2 copies row 0 down the page, the range included.
    w.Command2->click();
    EXPECT_EQ(w.txt_long[19]->text(), "-74.006000");
    EXPECT_EQ(w.txt_range[19]->text(), "3");
    editor_state().gps_clip_lat.clear();
    editor_state().gps_clip_long.clear();
}

// The location boxes take what the department editor's take: typing can make nothing else.
TEST_F(DepartmentSetupTest, LocationBoxesTakeOnlyANumberInBoundsWhateverIsTyped) {
    add_system(1, "0", {0});
    frm_groupies w(editor_sessions(*sessions));
    w.show();
    w.activateWindow();
    // Key presses and the loss of focus reach a box reliably only in an active window, and some of
    // the cases depend on losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    enum Box { Lat, Long, Range };
    const struct {
        Box box;
        const char* keys;
        const char* shown;
    } cases[] = {
        {Lat, "4-0..2", "40.2"}, {Lat, "--1.2.3", "-1.23"}, {Lat, "95", "9"},
        {Lat, "-", ""},          {Long, ".", ""},           {Long, "-181.5", "-18.5"},
        {Range, "200", "20"},    {Range, "-2..5", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        QLineEdit* box = c.box == Lat    ? w.txt_lat[3]
                         : c.box == Long ? w.txt_long[3]
                                         : w.txt_range[3];
        box->setFocus(Qt::MouseFocusReason);
        // Selecting everything lets the first accepted key replace what the case before left in
        // the box.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
        // Leaving the box is what clears a lone sign or point, since while typing it may be the
        // start of a number.
        box->clearFocus();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    }
    // A sign or point left alone is no position: the department gets none.
    w.txt_lat[3]->setText("-");
    w.Check1[3]->setChecked(true);
    w.Command11->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(ed().txt_lat(3).text(), "");
    // 2.5 is what the last typed case left in this row's range box.
    EXPECT_EQ(ed().txt_range(3).text(), "2.5");
}

// Paste GPS takes a position by the editors' rule and refuses, with their message, what is none.
TEST_F(DepartmentSetupTest, PasteGpsRefusesWhatIsNoPosition) {
    add_system(1, "0", {0});
    frm_groupies w(editor_sessions(*sessions));
    const struct {
        const char* lat;
        const char* lon;
        const char* lat_shown;
        const char* lon_shown;
        QStringList messages;
    } cases[] = {
        {"4-0..2",
         "",
         "40.5",
         "-74.25",
         {"\"4-0..2\" is not a latitude: a latitude is a decimal number from -90 to 90."}},
        {"",
         "-181.5",
         "40.5",
         "-74.25",
         {"\"-181.5\" is not a longitude: a longitude is a decimal number from -180 to 180."}},
        {"--1.2.3",
         ".",
         "40.5",
         "-74.25",
         {"\"--1.2.3\" is not a latitude: a latitude is a decimal number from -90 to 90.",
          "\".\" is not a longitude: a longitude is a decimal number from -180 to 180."}},
        {"-",
         "12",
         "40.5",
         "12",
         {"\"-\" is not a latitude: a latitude is a decimal number from -90 to 90."}},
        {"40123456N", "074002124W", "40.209600", "-74.005900", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lat);
        prompts.clear();
        // Both boxes go back to a known position, so a refused half can be seen to keep it.
        w.txt_lat[0]->setText("40.5");
        w.txt_long[0]->setText("-74.25");
        editor_state().gps_clip_lat = c.lat;
        editor_state().gps_clip_long = c.lon;
        w.Command1->click();
        EXPECT_EQ(w.txt_lat[0]->text(), c.lat_shown);
        EXPECT_EQ(w.txt_long[0]->text(), c.lon_shown);
        EXPECT_EQ(prompts.messages(), c.messages);
    }
    editor_state().gps_clip_lat.clear();
    editor_state().gps_clip_long.clear();
}

// A value the boxes show as read (a list's own) that is no position is not applied: the
// user is told which, and neither the editor nor the stored department changes.
TEST_F(DepartmentSetupTest, ApplyRefusesABoxThatHoldsNoPositionAndStoresNothing) {
    const struct {
        int row;
        int box;  // 0 latitude, 1 longitude, 2 range
        const char* text;
        const char* message;
    } cases[] = {
        {0, 0, "4-0..2",
         "\"4-0..2\" is not a latitude: a latitude is a decimal number from -90 to 90."},
        {0, 1, "-181.5",
         "\"-181.5\" is not a longitude: a longitude is a decimal number from -180 to 180."},
        {2, 2, "200", "\"200\" is not a range: a range is a decimal number from 0 to 150."},
        {0, 0, "95", "\"95\" is not a latitude: a latitude is a decimal number from -90 to 90."},
    };
    add_system(1, "0", {0});
    // The name and the location fields of the stored department.
    const auto stored = [this] {
        // Counting from 0, field 4 is the name and 6 to 8 are latitude, longitude and range; field
        // 5 is passed over.
        const QStringList f = record(group_key(1, 0)).split(u',');
        return QStringList{f.value(4), f.value(6), f.value(7), f.value(8)};
    };
    const QStringList before = stored();
    ASSERT_EQ(before, (QStringList{"Dept 0", "40.5", "-74.25", "5"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompts.clear();
        // Run through the editor because closing the window is what stores departments: a refused
        // Apply must leave nothing behind for that step.
        run_setup([&c](frm_groupies& w) {
            // A good name beside the bad value must not get through, so the checks show that one
            // bad box holds back the whole Apply.
            w.Text1[0]->setText("Renamed");
            QLineEdit* boxes[] = {w.txt_lat[c.row], w.txt_long[c.row], w.txt_range[c.row]};
            boxes[c.box]->setText(QString::fromLatin1(c.text));
            w.Command11->click();
            // The refused text stays in its box for the user to correct.
            EXPECT_EQ(boxes[c.box]->text(), QString::fromLatin1(c.text));
        });
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(ed().grp_text(0).text(), "Dept 0");
        EXPECT_EQ(ed().txt_lat(0).text(), "40.5");
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(DepartmentSetupTest, EasyFillBoxTakesWhatANameHoldsAndRefusesEnter) {
    // 0x81 is a byte the code page leaves undefined; 256 a character it lacks.
    for (int code : {13, 26, 31, 127, 0x81, 256}) EXPECT_FALSE(accept_easy_fill_key(code)) << code;
    // Backspace (8) passes although it is a control code, and so do the comma and the quotation
    // mark, which matter to a comma-separated record. 0x80 passes because, unlike 0x81, the code
    // page defines it.
    for (int code : {8, 32, int('A'), int('9'), 126, int(','), int('"'), 0xE9, 0x80})
        EXPECT_TRUE(accept_easy_fill_key(code)) << code;
}

// --- through the department editor ---

TEST_F(DepartmentSetupTest, ClosingStoresAppliedDepartmentsOfAnyPageByTheSystemsKind) {
    struct Case {
        QString code;
        QString head;
    };
    for (const Case& c :
         {Case{"0", "GIN,C-Group,CGroupId=0,"}, Case{"5", "GIN,T-Group,TGroupId=0,"}}) {
        SCOPED_TRACE(c.code.toStdString());
        // Each kind gets its own system number, so the second case does not meet the records of
        // the first.
        const int s = c.code == "0" ? 1 : 2;
        add_system(s, c.code, {0});
        // Set back to 0 after the system is built, so the 1 checked below comes from closing the
        // window.
        list_settings().unsaved_changes = 0;
        run_setup([](frm_groupies& w) {
            // Row 2 of page 1 is department 20 + 2 = 22, which has no record before this.
            w.Command4[0]->click();
            w.Check1[2]->setChecked(true);
            w.Text1[2]->setText("North");
            w.txt_lat[2]->setText("41.1");
            w.Command11->click();
        });
        // Longitude and range were left empty and are stored as empty fields, not as zeros.
        EXPECT_EQ(record(group_key(s, 22)),
                  c.head + "AgencyId=0,North,Off,41.1,,,Circle,None,Global");
        EXPECT_TRUE(tv().contains(group_key(s, 0)));
        EXPECT_EQ(list_settings().unsaved_changes, 1);
        EXPECT_EQ(list_settings().system_changed[s], -1);
    }
}

TEST_F(DepartmentSetupTest, ClosingWithoutApplyStoresNothingNew) {
    add_system(1, "0", {0});
    run_setup([](frm_groupies& w) {
        w.Check1[4]->setChecked(true);
        w.Text1[4]->setText("Lost");
    });
    EXPECT_FALSE(tv().contains(group_key(1, 4)));
    // The end reads Circle,None,Global where add_system wrote Circle,Off, so the record has been
    // written afresh, yet its name and position are unchanged.
    EXPECT_EQ(record(group_key(1, 0)),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Dept 0,Off,40.5,-74.25,5,Circle,None,Global");
}

TEST_F(DepartmentSetupTest, NoSystemSelectedOpensNothing) {
    select(0);
    // run_setup is not used here because no modal window opens for its timer to find. show_window
    // returns true all the same, and the message is the only sign of the refusal.
    ASSERT_TRUE(show_window("frm_mdi_editor.Command4", true));
    EXPECT_EQ(prompts.messages(), QStringList{"Please select a system"});
}

}  // namespace
