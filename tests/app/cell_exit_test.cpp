// A frequency typed into a cell is stored as its check gives it, however the user leaves the
// cell: the saved list holds what Return would have stored, whichever key, click, window or
// command ends the edit.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "editing_grids.h"
#include "editors/frm_mdi_editor.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"

namespace {

// Both the channel grid and the site frequency grid are addressed with this column, so the two
// tests rely on the frequency sitting in the same place in each.
constexpr int kFrequencyColumn = 1;
constexpr int kEmptyRow = 7;  // the first row below the six channels of "Dispatch"

// The channel the check makes of an entry below the lowest frequency, in the list file's form.
const QByteArray kStoredChannel =
    "C-Freq\t\t\t\tOff\t25000000\tAUTO\t\t208\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
// Only the start of the record is given, enough to find it in the fixture list. The new channel's
// record is expected on the line straight after it.
const QByteArray kLastDispatchChannel = "C-Freq\t\t\tP25 NAC\t";

// One way of typing an entry. The first key goes to the grid, which opens the cell's editor, and
// any further keys have to go to the editor itself.
struct Typing {
    const char* name;
    std::function<void(QWidget* grid, QLineEdit* editor)> keys;
};

const Typing kTypings[] = {
    {"Four", [](QWidget* grid, QLineEdit*) { QTest::keyClicks(grid, "4"); }},
    {"OneFourSixLessTwo",
     [](QWidget* grid, QLineEdit* editor) {
         // The text runs 1, 146, 14, 1. The edit therefore ends on a lone "1" after digits were
         // added and taken back, and it must be stored as the same 25 MHz that "4" gives.
         QTest::keyClicks(grid, "1");
         QTest::keyClicks(editor, "46");
         QTest::keyClick(editor, Qt::Key_Backspace);
         QTest::keyClick(editor, Qt::Key_Backspace);
     }},
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the
// object's raw bytes.
void PrintTo(const Typing& t, std::ostream* os) {
    *os << t.name;
}

// The helpers are public because the lambdas in kExits call them on a fixture passed in from
// outside the class.
class CellExitTest : public AppTest {
  public:
    QLineEdit* editor() { return dept_editor().txt_conv; }
    void click_toolbar(const char* caption) {
        QToolButton* button = nullptr;
        for (const ToolbarButton& b : toolbar_buttons())
            if (b.caption == QLatin1String(caption)) button = window->toolbar_button(b.index);
        // A fatal assertion returns only from this helper. The calling test carries on and is
        // still marked as failed.
        ASSERT_NE(button, nullptr) << caption;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Chooses an item of one of the running window's menus with the mouse.
    void choose(const char* menu, const char* caption) {
        QMenu* m = window->menu_by_name(QString::fromLatin1(menu));
        QAction* a = window->menu_action(QString::fromLatin1(menu), QString::fromLatin1(caption));
        ASSERT_TRUE(m && a) << menu << " " << caption;
        // popup() returns at once, where exec() would block until the menu closed. The menu must
        // be on screen before the click, which is aimed at the action's own rectangle in the
        // menu's coordinates.
        m->popup(editor()->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    }
};

struct Exit {
    const char* name;
    std::function<void(CellExitTest&)> leave;
    bool saves = false;  // the way out is itself the save
};

const Exit kExits[] = {
    {"Return", [](CellExitTest& t) { QTest::keyClick(t.editor(), Qt::Key_Return); }},
    {"Tab", [](CellExitTest& t) { QTest::keyClick(t.editor(), Qt::Key_Tab); }},
    {"Down", [](CellExitTest& t) { QTest::keyClick(t.editor(), Qt::Key_Down); }},
    {"Up", [](CellExitTest& t) { QTest::keyClick(t.editor(), Qt::Key_Up); }},
    {"ClickOnAnotherCell", [](CellExitTest& t) { t.click_cell(t.conv_view(), 2, 2); }},
    {"ClickOnTheDepartmentName",
     [](CellExitTest& t) { QTest::mouseClick(dept_editor().grp_text_box, Qt::LeftButton); }},
    {"AnotherWindow",
     [](CellExitTest&) {
         // Activation is asynchronous, so the wait comes before typing; without it the "x" could
         // arrive while the cell's window is still active. The window is destroyed when the lambda
         // returns, before the test looks at the cell.
         QWidget other;
         auto* box = new QLineEdit(&other);
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         box->setFocus();
         QTest::keyClicks(box, "x");
     }},
    {"EditMenuCopy", [](CellExitTest& t) { t.choose("mnu_editt", "Copy"); }},
    {"FileMenuSave", [](CellExitTest& t) { t.choose("mnu_file", "Save HPD File"); }, true},
    {"CtrlS", [](CellExitTest& t) { QTest::keyClick(t.editor(), Qt::Key_S, Qt::ControlModifier); },
     true},
    {"ToolbarSave", [](CellExitTest& t) { t.click_toolbar("Save"); }, true},
};

void PrintTo(const Exit& e, std::ostream* os) {
    *os << e.name;
}

// Two ways of typing times eleven ways out give 22 tests, each starting from a freshly opened
// list.
class EveryWayOut : public CellExitTest,
                    public ::testing::WithParamInterface<std::tuple<Typing, Exit>> {};

TEST_P(EveryWayOut, StoresWhatReturnStores) {
    const auto& [typing, exit] = GetParam();
    const QString path = open_fixture_list();
    QByteArray expected = read_bytes(path);
    const qsizetype last = expected.indexOf(kLastDispatchChannel);
    ASSERT_GE(last, 0);
    // The search starts at the found record, and the 2 steps over its "\r\n", so the insertion
    // lands at the start of the next line.
    expected.insert(expected.indexOf("\r\n", last) + 2, kStoredChannel);

    click("GRP-999-001-000");
    FlexGridView* view = conv_view();
    view->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(kEmptyRow, kFrequencyColumn);
    typing.keys(view, editor());
    ASSERT_TRUE(editor()->isVisible()) << "no edit is open";
    // If the text already had its checked form here, the test could not tell whether leaving the
    // cell ran the check.
    ASSERT_NE(editor()->text(), "025.000000");

    exit.leave(*this);
    EXPECT_TRUE(editor()->isHidden());
    EXPECT_EQ(conv().TextMatrix(kEmptyRow, kFrequencyColumn), "025.000000");
    // Exits marked as saving get no second save, which would hide one that wrote the file before
    // the edit was stored.
    if (!exit.saves) {
        ASSERT_TRUE(file_save_list(document()));
    }
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
}

INSTANTIATE_TEST_SUITE_P(TypedFrequency, EveryWayOut,
                         ::testing::Combine(::testing::ValuesIn(kTypings),
                                            ::testing::ValuesIn(kExits)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parts are joined by a word, as in FourThenCtrlS.
                             return std::string(std::get<0>(info.param).name) + "Then" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// The same rule in the site's frequency grid, where a new row also gets a "0" in the field after
// its frequency.
TEST_F(CellExitTest, ASiteFrequencyBeingTypedIsCheckedAndSavedByTheToolbarSave) {
    const QString path = open_fixture_list();
    QByteArray expected = read_bytes(path);
    const QByteArray fourth = "T-Freq\tTFreqId=0\t\t\tOff\t854012500\t4\t3\r\n";
    const qsizetype at = expected.indexOf(fourth);
    ASSERT_GE(at, 0);
    // The searched text includes its line end, so adding its size gives the start of the following
    // line.
    expected.insert(at + fourth.size(), "T-Freq\tTFreqId=0\t\t\tOff\t25000000\t0\t\r\n");

    click("SIT-002-001");
    FlexGridView* view = kEditingGrids[2].view(*this);
    ASSERT_TRUE(view->isVisible());
    view->setFocus(Qt::MouseFocusReason);
    view->grid().set_cursor(5, kFrequencyColumn);
    QTest::keyClicks(view, "4");
    // The toolbar's button takes no focus from the cell's editor.
    click_toolbar("Save");
    // This grid shows four digits before the point where the channel grid shows three; the file
    // holds 25000000 for both.
    EXPECT_EQ(view->grid().TextMatrix(5, kFrequencyColumn), "0025.000000");
    EXPECT_TRUE(same_bytes(read_bytes(path), expected));
}

}  // namespace
