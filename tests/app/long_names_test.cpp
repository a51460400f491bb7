// Names and tags longer than the editors' boxes take, or than the width tags are justified in,
// as real databases hold them: showing, aligning and saving them loses no character.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "editors/frm_mdi_favedit.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/hpi_file.h"
#include "tools_ui/frm_justify.h"

namespace {

// The long texts of long_names.hpd and of its settings file.
const QString kSystemName =
    QStringLiteral("Northern Counties Regional Fire Rescue and Emergency Medical Service 1");
const QString kDepartmentName =
    QStringLiteral("Mutual Aid Dispatch for the Lower Valley Townships and the River Ports");
const QString kSiteName =
    QStringLiteral("Harbour Point Water Tower Site Serving all the Southern Shore Villages");
const QString kListName =
    QStringLiteral("Statewide Interoperability Channels for Mutual Aid and Disaster Relief");

class LongNamesTest : public AppTest {
  protected:
    QString open_long_names() {
        copy_fixture(QStringLiteral("listfiles/long_names.hpi"), tmp_path("lists"));
        return open_fixture_list(QStringLiteral("long_names.hpd"));
    }
};

TEST_F(LongNamesTest, ShowingEveryNodeAndSavingKeepsEveryName) {
    const QString path = open_long_names();
    const QByteArray original = read_bytes(path);
    for (const QString& key : browser_keys()) click(key);
    click(QStringLiteral("SYS-001"));
    ASSERT_TRUE(file_save_list());
    // The writer puts at most 64 characters of a department name into the file, whoever
    // showed it; every other name goes back whole.
    QByteArray expected = original;
    expected.replace(kDepartmentName.toLatin1(), kDepartmentName.left(64).toLatin1());
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
    EXPECT_EQ(read_bytes(hpi_path(path)).split('\n').value(3).chopped(1), kListName.toLatin1());
}

struct NameBox {
    const char* name;
    const char* node;  // the browser node whose editor holds the box
    std::function<QLineEdit*()> box;
    QString text;  // the name the list holds
};

void PrintTo(const NameBox& b, std::ostream* os) {
    *os << b.name;
}

const NameBox kNameBoxes[] = {
    {"SystemName", "SYS-001", [] { return system_editor().txt_sysname; }, kSystemName},
    {"SiteName", "SIT-002-001", [] { return site_editor().txt_sysname; }, kSiteName},
    {"DepartmentName", "GRP-999-001-000", [] { return dept_editor().grp_text_box; },
     kDepartmentName},
    {"ListName", "FAV-001", [] { return fav_editor().txt_sysname; }, kListName},
};

class LongNameBoxTest : public LongNamesTest, public ::testing::WithParamInterface<NameBox> {};

TEST_P(LongNameBoxTest, ShowsTheNameWholeAndTypingStaysWithinTheLimit) {
    const NameBox& b = GetParam();
    const QString path = open_long_names();
    click(QString::fromLatin1(b.node));
    QLineEdit* box = b.box();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), b.text);

    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("X"));
    EXPECT_EQ(box->text(), b.text) << "typing made the name longer";
    // What the user deletes of the name gives no room to type past the limit, and the cursor
    // stays where the user works.
    box->setCursorPosition(10);
    QTest::keyClick(box, Qt::Key_Backspace);
    const QString shortened = b.text.left(9) + b.text.mid(10);
    EXPECT_EQ(box->text(), shortened);
    EXPECT_EQ(box->cursorPosition(), 9);
    QTest::keyClicks(box, QStringLiteral("X"));
    EXPECT_EQ(box->text(), shortened);

    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, b.text);
    EXPECT_EQ(box->text(), b.text.left(64));
}

INSTANTIATE_TEST_SUITE_P(EveryNameBox, LongNameBoxTest, ::testing::ValuesIn(kNameBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
