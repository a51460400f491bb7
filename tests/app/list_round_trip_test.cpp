// A list file opened, looked at in every editor and saved under another name is the same
// file, also when its names hold every printable character of the code page and every tag has
// been opened with F2 and closed with Return; one edit changes that one field and nothing else.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "app_fixture.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "store/list_tables.h"

namespace {

using ListRoundTripTest = AppTest;

TEST_F(ListRoundTripTest, ShowingEveryNodeAndSavingUnderANewNameGivesTheSameBytes) {
    const QString path = open_fixture_list();
    const QByteArray original = read_bytes(path);
    const QStringList keys = browser_keys();
    // Every kind of node the list has is shown at least once.
    for (const char* key :
         {"FAV-001", "SYS-001", "GRP-999-001-000", "GRP-999-001-001", "SYS-002", "SITELVL-002",
          "SIT-002-001", "SIT-002-002", "UID-002", "GRP-999-002-000", "GRP-999-002-001"})
        ASSERT_TRUE(keys.contains(key)) << key;
    for (const QString& key : keys) click(key);
    // And backwards, so every editor is left for every other one.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) click(*it);

    click("FAV-001");
    const QString copy = tmp_path("lists/copy.hpd");
    prompts.answer_file(copy);
    ASSERT_TRUE(file_save_list_as(document()));
    EXPECT_TRUE(same_bytes(read_bytes(copy), original));
    EXPECT_TRUE(same_bytes(read_bytes(path), original));
    EXPECT_EQ(list_tables().fav(1).path, copy);
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

// The name tokens of a list file's records: systems, sites, departments, channels, talkgroups
// and unit IDs.
QByteArray name_tokens(const QByteArray& list) {
    static const QList<QByteArray> kNamed = {"Conventional", "Trunk",  "Site", "C-Group",
                                             "T-Group",      "C-Freq", "TGID", "UnitIds"};
    QByteArray names;
    for (const QByteArray& line : list.split('\n')) {
        const QList<QByteArray> tokens = line.split('\t');
        if (kNamed.contains(tokens.value(0))) names += tokens.value(3);
    }
    return names;
}

// F2 on a tag cell and Return at once, as a user looks at a tag; the cell must not change.
void open_and_close_tag(FlexGridView* view, int row) {
    FlexGrid& g = view->grid();
    const QString tag = g.TextMatrix(row, kTagField);
    view->setFocus(Qt::MouseFocusReason);
    g.set_cursor(row, kTagField);
    QTest::keyClick(view, Qt::Key_F2);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr) << "F2 opened no editor on row " << row;
    EXPECT_EQ(box->text(), tag);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(row, kTagField), tag) << "row " << row;
}

TEST_F(ListRoundTripTest, EveryPrintableCharacterOfTheCodePageSurvivesLookingAndSaving) {
    const QString path = open_fixture_list(QStringLiteral("every_character.hpd"));
    const QByteArray original = read_bytes(path);
    const QByteArray names = name_tokens(original);
    for (int b = 0; b < 256; ++b) {
        if (is_file_text_char(ansi_to_unicode(uchar(b)))) {
            EXPECT_TRUE(names.contains(char(b))) << "the fixture's names lack byte " << b;
        }
    }

    int tags = 0;
    for (const QString& key : browser_keys()) {
        click(key);
        std::vector<FlexGridView*> views;
        if (key.startsWith(QStringLiteral("GRP-"))) views = {conv_view(), trunk_view()};
        if (key.startsWith(QStringLiteral("UID-"))) views = {uid_editor().convgrid[0]};
        for (FlexGridView* view : views) {
            if (!view->isVisible()) continue;
            for (int row = 1; row < view->grid().Rows(); ++row) {
                if (view->grid().TextMatrix(row, kTagField).isEmpty()) continue;
                open_and_close_tag(view, row);
                ++tags;
            }
        }
    }
    EXPECT_EQ(tags, original.count("\nC-Freq\t") + original.count("\nTGID\t") +
                        original.count("\nUnitIds\t"));

    click(QStringLiteral("FAV-001"));
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path), original));
}

TEST_F(ListRoundTripTest, OneAlphaTagEditChangesExactlyThatField) {
    const QString path = open_fixture_list();
    const QByteArray original = read_bytes(path);
    ASSERT_EQ(original.count("\tFire Tac\t"), 1);
    ASSERT_EQ(original.count("\tPD Tac\t"), 1);

    click("GRP-999-001-000");
    type_in_cell(conv_view(), 2, 2, "Fire Talk");
    click("FAV-001");
    const QString first = tmp_path("lists/first.hpd");
    prompts.answer_file(first);
    ASSERT_TRUE(file_save_list_as(document()));
    QByteArray expected = original;
    expected.replace("\tFire Tac\t", "\tFire Talk\t");
    EXPECT_TRUE(same_bytes(read_bytes(first), expected));

    // A talkgroup of the trunked system, saved in its turn while its department is shown.
    click("GRP-999-002-000");
    type_in_cell(trunk_view(), 2, 2, "PD Talk");
    const QString second = tmp_path("lists/second.hpd");
    prompts.answer_file(second);
    ASSERT_TRUE(file_save_list_as(document()));
    expected.replace("\tPD Tac\t", "\tPD Talk\t");
    EXPECT_TRUE(same_bytes(read_bytes(second), expected));
}

}  // namespace

namespace {

// A standard site read from a list has no band plan of its own. Showing it gives it none, so
// when it is made Custom/Rebanded later the list gets no band plan the user never saw.
TEST_F(ListRoundTripTest, AStandardSiteMadeCustomIsSavedWithoutABandPlan) {
    const QString path = open_fixture_list();
    QByteArray expected = read_bytes(path);
    const QByteArray standard =
        "Site\t\t\tSouth Tower\tOn\t39.900000\t-74.500000\t10.0\tFM\tStandard";
    ASSERT_EQ(expected.count(standard), 1);
    expected.replace(standard,
                     "Site\t\t\tSouth Tower\tOn\t39.900000\t-74.500000\t10.0\tFM\tCustom");

    click("SIT-002-002");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(site_editor().Text1[i]->text() + site_editor().Text2[i]->text() +
                      site_editor().Text3[i]->text(),
                  "")
            << "row " << i + 1;
    }
    click("SIT-002-001");
    click("SIT-002-002");
    QComboBox* band = site_editor().cmb_mtype;
    band->setFocus(Qt::MouseFocusReason);
    while (band->currentText() != "Custom/Rebanded" && band->currentIndex() + 1 < band->count())
        QTest::keyClick(band, Qt::Key_Down);
    ASSERT_EQ(band->currentText(), "Custom/Rebanded");
    click("SIT-002-001");

    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
}

}  // namespace
