// Keys typed with Ctrl held on the cells of the editing grids and in their in-cell editors. On
// a real display such a key carries its control code as the event's text (Ctrl+Z types 26);
// none may become a cell's text, so none can reach the saved list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "app_fixture.h"
#include "editing_grids.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "vocabulary/column_table.h"

namespace {

struct CtrlKey {
    Qt::Key key;
    char16_t code;  // the control code the key types
};

// Ctrl+Y to Ctrl+^ type the codes 25 to 30; Ctrl+B and Ctrl+E stand for the letters below.
const CtrlKey kCtrlKeys[] = {
    {Qt::Key_Y, 25},
    {Qt::Key_Z, 26},
    {Qt::Key_BracketLeft, 27},
    {Qt::Key_Backslash, 28},
    {Qt::Key_BracketRight, 29},
    {Qt::Key_AsciiCircum, 30},
    {Qt::Key_B, 2},
    {Qt::Key_E, 5},
};

void press_ctrl(QWidget* target, const CtrlKey& k) {
    const QString text(QChar(k.code));
    QTest::sendKeyEvent(QTest::Press, target, k.key, text, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, target, k.key, text, Qt::ControlModifier);
}

class CtrlKeysTest : public AppTest, public ::testing::WithParamInterface<EditingGrid> {};

TEST_P(CtrlKeysTest, NoCtrlKeyChangesATextCellOrTheSavedList) {
    const QString path = open_fixture_list();
    const QByteArray original = read_bytes(path);
    click(GetParam().node);
    FlexGridView* view = GetParam().view(*this);
    ASSERT_TRUE(view->isVisible());
    FlexGrid& g = view->grid();
    constexpr int row = 1;
    int text_columns = 0;
    for (int col = 1; col < g.Cols(); ++col) {
        const QString header = g.TextMatrix(0, col);
        const ColumnSpec& column = column_spec(header);
        if (column.kind != ColumnKind::Text) continue;
        ++text_columns;
        const bool name =
            column.edit_keys == KeySet::NameEdit || column.edit_keys == KeySet::NacEdit;
        const QString text = g.TextMatrix(row, col);
        for (const CtrlKey& k : kCtrlKeys) {
            SCOPED_TRACE(header.toStdString() + ", on the cell, code " + std::to_string(k.code));
            view->setFocus(Qt::MouseFocusReason);
            g.set_cursor(row, col);
            press_ctrl(view, k);
            EXPECT_EQ(g.TextMatrix(row, col), text);
            EXPECT_EQ(QApplication::focusWidget(), view) << "an in-cell editor opened";
            if (!name) continue;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(g.TextMatrix(row, col), text);
        }
        if (!name) continue;
        // The name's own editor refuses them too, and Return stores the name as it reads.
        view->setFocus(Qt::MouseFocusReason);
        g.set_cursor(row, col);
        QTest::keyClick(view, Qt::Key_F2);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr) << "F2 opened no editor on " << header.toStdString();
        ASSERT_EQ(box->text(), text);
        for (const CtrlKey& k : kCtrlKeys) {
            SCOPED_TRACE(header.toStdString() + ", in the editor, code " + std::to_string(k.code));
            press_ctrl(box, k);
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(g.TextMatrix(row, col), text);
        }
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(g.TextMatrix(row, col), text);
    }
    EXPECT_GT(text_columns, 0);

    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path), original));
}

INSTANTIATE_TEST_SUITE_P(EveryEditingGrid, CtrlKeysTest, ::testing::ValuesIn(kEditingGrids),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
