// A tag or name with the code page's letters, reached every way a user reaches it: F2 and
// Return, typing, the cell's own editor, copy and paste within the grid, Find & Replace and
// the name boxes. Each keeps what the list file can hold, and the saved list says so.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "app_fixture.h"
#include "find_ui/frm_find.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "shell/menus.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"\u00c9quipe Montr\u00e9al"_s;  // "Équipe Montréal"
// Letters whose other case the code page holds ("ÿ" and "Ÿ" among them) and letters whose
// other case it does not ("µ", "ƒ", "ß").
const QString kCaseTag = u"\u00b5-Wave \u0192 \u00ff \u0160 \u0153 \u017d \u00df \u00e9"_s;

class NameEntryTest : public AppTest {
  protected:
    // The fixture list with the second channel of the first department tagged kTag.
    void SetUp() override {
        AppTest::SetUp();
        path = open_fixture_list_with(
            {{"Fire Tac", encode_ansi(kTag)}, {"Fire Disp", encode_ansi(kCaseTag)}}, original);
        click(u"GRP-999-001-000"_s);
        ASSERT_EQ(conv().TextMatrix(kRow, kCol), kTag);
    }

    // The list saved, with the tag's token as the file holds it now.
    QByteArray saved_with(const QString& tag) {
        click(u"SYS-002"_s);  // the edits are stored as the user leaves the department
        EXPECT_TRUE(file_save_list(document()));
        QByteArray expected = original;
        expected.replace("\t" + encode_ansi(kTag) + "\t", "\t" + encode_ansi(tag) + "\t");
        return expected;
    }

    // The cell's own editor, opened with F2 on the cell.
    QLineEdit* open_editor(int row) {
        conv_view()->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, kCol);
        QTest::keyClick(conv_view(), Qt::Key_F2);
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    QAction* edit_item(const char* caption) const {
        return window->menu_action(u"mnu_editt"_s, QString::fromLatin1(caption));
    }
    QAction* popup_item(const char* caption) const {
        return window->menu_action(u"mnu_pop"_s, QString::fromLatin1(caption));
    }

    static constexpr int kRow = 2;
    static constexpr int kCol = kTagField;
    QString path;
    QByteArray original;
};

TEST_F(NameEntryTest, F2AndReturnLeaveTheTagAndTheFileAsTheyWere) {
    QLineEdit* box = open_editor(kRow);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), kTag);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(conv().TextMatrix(kRow, kCol), kTag);
    EXPECT_TRUE(same_bytes(read_bytes(path), saved_with(kTag)));
}

TEST_F(NameEntryTest, TypedLettersOfTheCodePageStayAndOthersAreRefused) {
    QLineEdit* box = open_editor(kRow);
    ASSERT_NE(box, nullptr);
    // "Ω" is no character of the code page; "ÿ" is the byte a refused key used to pass as.
    type_text(box, u"2 \u00e9\u03a9\u00ff"_s);
    QTest::keyClick(box, Qt::Key_Return);
    const QString typed = kTag + u"2 \u00e9\u00ff"_s;
    EXPECT_EQ(conv().TextMatrix(kRow, kCol), typed);

    // A key that starts the edit of an empty cell.
    conv_view()->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(8, kCol);
    type_text(conv_view(), u"\u00e9"_s);
    box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr) << "no in-cell editor opened";
    type_text(box, u"t\u00e9"_s);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(conv().TextMatrix(8, kCol), u"\u00e9t\u00e9"_s);

    EXPECT_TRUE(same_bytes(read_bytes(path), saved_with(typed)));
}

TEST_F(NameEntryTest, ATextPastedIntoTheCellsEditorIsStoredAsShown) {
    QLineEdit* box = open_editor(kRow);
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QApplication::clipboard()->setText(u"Caf\u00e9 \u20ac\x01\u03a9 [\"1\"]"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const QString shown = u"Caf\u00e9 \u20ac [\"1\"]"_s;
    EXPECT_EQ(box->text(), shown);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(conv().TextMatrix(kRow, kCol), shown);
    EXPECT_TRUE(same_bytes(read_bytes(path), saved_with(shown)));
}

TEST_F(NameEntryTest, ACellCopiedAndPastedOntoAnEmptyRowKeepsItsText) {
    conv_view()->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(kRow, kCol);
    edit_item("Copy")->trigger();
    conv().set_cursor(8, kCol);
    edit_item("Paste")->trigger();
    EXPECT_EQ(conv().TextMatrix(8, kCol), kTag);
    EXPECT_EQ(conv().TextMatrix(kRow, kCol), kTag);
}

TEST_F(NameEntryTest, FindAndReplaceKeepsTheRestOfTheTag) {
    show_window(u"frm_find"_s, false);
    auto* find = window->findChild<frm_find*>();
    ASSERT_NE(find, nullptr);
    find->Combo1->setCurrentIndex(find->Combo1->findText(u"Alpha Tag"_s));
    ASSERT_EQ(find->Combo1->currentText(), u"Alpha Tag"_s);
    find->Text1->setText(u"quipe"_s);
    find->Text2->setText(u"quipe 1"_s);
    find->Command2_Click();
    const QString replaced = u"\u00c9quipe 1 Montr\u00e9al"_s;
    EXPECT_EQ(conv().TextMatrix(kRow, kCol), replaced);
    find->close();
    EXPECT_TRUE(same_bytes(read_bytes(path), saved_with(replaced)));
}

TEST_F(NameEntryTest, ChangesOfCaseKeepEveryLetterInTheCodePage) {
    // The grid's own verb on the two tags, then the Alpha Tags menu on the whole system.
    conv_view()->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(1, kCol);
    conv().setRowSel(kRow);
    popup_item("Lower Case")->trigger();
    EXPECT_EQ(conv().TextMatrix(1, kCol),
              u"\u00b5-wave \u0192 \u00ff \u0161 \u0153 \u017e \u00df \u00e9"_s);
    EXPECT_EQ(conv().TextMatrix(kRow, kCol), u"\u00e9quipe montr\u00e9al"_s);
    ASSERT_TRUE(run_command(u"mnu_case_group"_s, u"Upper Case"_s));
    const QString upper = u"\u00b5-WAVE \u0192 \u0178 \u0160 \u0152 \u017d \u00df \u00c9"_s;
    EXPECT_EQ(conv().TextMatrix(1, kCol), upper);
    EXPECT_EQ(conv().TextMatrix(kRow, kCol), u"\u00c9QUIPE MONTR\u00c9AL"_s);

    click(u"SYS-002"_s);
    ASSERT_TRUE(file_save_list(document()));
    const QByteArray saved = read_bytes(path);
    EXPECT_TRUE(saved.contains("\t" + encode_ansi(upper) + "\t"));
    EXPECT_TRUE(saved.contains("\t" + encode_ansi(u"\u00c9QUIPE MONTR\u00c9AL"_s) + "\t"));
    EXPECT_FALSE(saved.contains('?')) << "a letter the code page lacks was written";
}

TEST_F(NameEntryTest, ADepartmentNameTypedWithAccentsIsSavedSo) {
    QLineEdit* box = dept_editor().grp_text_box;
    ASSERT_TRUE(box->isVisible());
    box->setFocus(Qt::MouseFocusReason);
    box->end(false);
    type_text(box, u" \u00e9\u03a9\u00c7"_s);
    EXPECT_EQ(box->text(), u"Dispatch \u00e9\u00c7"_s);
    click(u"SYS-002"_s);
    ASSERT_TRUE(file_save_list(document()));
    QByteArray expected = original;
    expected.replace("C-Group\t\t\tDispatch\t",
                     "C-Group\t\t\t" + encode_ansi(u"Dispatch \u00e9\u00c7"_s) + "\t");
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
}

}  // namespace
