// The location boxes of the site and department editors take a position as the map link reads
// one: a decimal number with one "-" at most, in front, one "." at most and inside its bounds.
// A key that would make anything else is refused, so what the list file gets is a number.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "app_fixture.h"
#include "editors/frm_mdi_siteedit.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"

namespace {

using LocationBoxesTest = AppTest;

// Every key typed, as a user types them, into the box with its text selected; then the focus
// leaves the box.
void type_over(QLineEdit* box, const QString& keys) {
    ASSERT_TRUE(box->isVisible());
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, keys);
    box->clearFocus();
}

// The saved list's line that begins with start.
QByteArray saved_line(const QString& path, const QByteArray& start) {
    for (const QByteArray& line : read_bytes(path).split('\n'))
        if (line.startsWith(start)) return line.chopped(1);
    return {};
}

enum class Box { SiteLat, SiteLong, SiteRange, DeptLat, DeptLong, DeptRange };

bool on_site(Box b) {
    return b == Box::SiteLat || b == Box::SiteLong || b == Box::SiteRange;
}

// The box, found anew in its editor as that is shown.
QLineEdit* location_box(Box b) {
    switch (b) {
        case Box::SiteLat:
            return site_editor().lat_text;
        case Box::SiteLong:
            return site_editor().long_text;
        case Box::SiteRange:
            return site_editor().cmb_range;
        case Box::DeptLat:
            return dept_editor().txt_lat_box;
        case Box::DeptLong:
            return dept_editor().txt_long_box;
        case Box::DeptRange:
            return dept_editor().txt_range_box;
    }
    return nullptr;
}

TEST_F(LocationBoxesTest, TakeOnlyANumberInBoundsWhateverIsTyped) {
    open_fixture_list();
    const struct {
        const char* what;
        Box box;
        const char* keys;
        const char* shown;
    } cases[] = {
        {"second sign and point", Box::SiteLat, "4-0..2", "40.2"},
        {"signs and points", Box::SiteLat, "--1.2.3", "-1.23"},
        {"past 90", Box::SiteLat, "95", "9"},
        {"a sign alone", Box::SiteLat, "-", ""},
        {"a point alone", Box::SiteLat, ".", ""},
        {"a sign after the number", Box::SiteLong, "74-", "74"},
        {"past -180", Box::SiteLong, "-181.5", "-18.5"},
        {"a plus and blanks", Box::SiteLong, "+ 74.5", "74.5"},
        {"a negative range", Box::SiteRange, "-5", "5"},
        {"past 150 miles", Box::SiteRange, "200", "20"},
        {"two points in a range", Box::SiteRange, "1.5.0", "1.50"},
        {"department, signs and points", Box::DeptLat, "--4.0.5", "-4.05"},
        {"department, past 180", Box::DeptLong, "190", "19"},
        {"department, a negative range", Box::DeptRange, "-2..5", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(on_site(c.box) ? QStringLiteral("SIT-002-001") : QStringLiteral("GRP-999-001-000"));
        type_over(location_box(c.box), QString::fromLatin1(c.keys));
        EXPECT_EQ(location_box(c.box)->text(), c.shown);
    }
}

TEST_F(LocationBoxesTest, TheListFileGetsTheNumbersTheBoxesShow) {
    const QString path = open_fixture_list();
    click(QStringLiteral("SIT-002-001"));
    type_over(location_box(Box::SiteLat), QStringLiteral("4-0..2"));
    type_over(location_box(Box::SiteLong), QStringLiteral("--7.4.5"));
    type_over(location_box(Box::SiteRange), QStringLiteral("1.5.0"));
    click(QStringLiteral("GRP-999-001-000"));
    type_over(location_box(Box::DeptLat), QStringLiteral("-"));
    type_over(location_box(Box::DeptLong), QStringLiteral("--1.2.3"));
    type_over(location_box(Box::DeptRange), QStringLiteral("-2..5"));
    click(QStringLiteral("SIT-002-001"));
    ASSERT_TRUE(file_save_list(document()));

    EXPECT_EQ(saved_line(path, "Site\t\t\tNorth Tower\t").toStdString(),
              "Site\t\t\tNorth Tower\tOff\t40.2\t-7.45\t1.50\tAUTO\tCustom\tWide\tRectangles\tOff"
              "\t400\tAuto\t8\t3\tSrch\tGlobal");
    // The latitude left holding a sign alone is no position: the department has none.
    EXPECT_EQ(saved_line(path, "C-Group\t\t\tDispatch\t").toStdString(),
              "C-Group\t\t\tDispatch\tOff\t0.000000\t-1.23\t2.5\tCircle\t1\tGlobal");
}

}  // namespace
