// What the user types is what the row holds: a squelch code typed into the running window by
// any of its entry widgets reaches the saved list in the form of the kind its text names (or a
// message says what to type), and a row made new by any way there is shows every cell as the
// saved list then reads back. The keys are pressed on the focused widget and the menus' actions
// triggered, as a user does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include "app_fixture.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/frm_mdi_uidedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "platform/flex_grid.h"
#include "store/node_keys.h"
#include "tools_ui/frm_efill.h"
#include "vocabulary/squelch_entry.h"

namespace {

constexpr int kSquelchModeCol = 5;
constexpr int kSquelchCodeCol = 6;

QAction* file_action(mdi_editor_patrol* window, FileCommand command) {
    return window->menu_action(QStringLiteral("mnu_file"), file_menu_caption(command));
}

// ---------------------------------------------------------------------------------------------
// Codes typed into every entry widget.

enum class CodeWay {
    SetBarList,    // typed into the set bar's list box above the grid, Return
    CellFirstKey,  // typed on the selected cell: the first key opens the cell's editor, Return
    CellF2,        // F2 opens the cell's list, the keys typed there, Return
    EditPaste,     // Edit > Paste of the text on the clipboard
    CtrlV,         // Ctrl+V on the grid
    FillDown,      // typed on the cell above, then Options > Fill Down over both rows
};

void PrintTo(CodeWay w, std::ostream* os) {
    const char* names[] = {"SetBarList", "CellFirstKey", "CellF2",
                           "EditPaste",  "CtrlV",        "FillDown"};
    *os << names[int(w)];
}

struct CodeCase {
    const char* mode;  // the row's SQ Mode before the code, chosen in the SQ Mode cell's list
    const char* text;
    SquelchKind kind;  // None: refused with a message
    const char* code;
    const char* mode_after;
    const char* saved;  // the channel's audio option in the saved list
};

using K = SquelchKind;
const CodeCase kCodes[] = {
    {"", "C100.0", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
    {"", "100.0 PL", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
    {"", "D023", K::Dcs, "023", "DCS", "TONE=D023"},
    {"", "NAC=293", K::Nac, "293", "P25", "NAC=293"},
    {"", "NAC 293", K::Nac, "293", "P25", "NAC=293"},
    {"", "CC 1", K::ColourCode, "1", "DMR", "ColorCode=1"},
    {"", "RAN=5", K::Ran, "5", "RAN", "RAN=5"},
    {"", "Srch", K::Search, "Search", "CTCSS", "TONE=Srch"},
    {"", "100.0", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
    {"CTCSS", "100.0", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
    {"P25", "100.0", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
    {"P25", "293", K::Nac, "293", "P25", "NAC=293"},
    {"DCS", "23", K::Dcs, "023", "DCS", "TONE=D023"},
    {"", "23", K::None, "", "All", ""},
    {"CTCSS", "D0x", K::None, "", "CTCSS", ""},
};
constexpr int kCodeCount = int(std::size(kCodes));

// Department 2k holds case k on its first row, department 2k + 1 holds it below a channel with
// a CTCSS tone of its own, which the set bar's list and the cell's list then offer first.
constexpr const char* kToneAbove =
    "C-Freq\t\t\tAbove\tOff\t151400000\tFM\tTONE=C233.6\t208\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\t"
    "Off\r\n";

QByteArray department(int n, bool tone_above) {
    QByteArray d = "C-Group\t\t\tD" + QByteArray::number(n) +
                   "\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";
    if (tone_above) d += kToneAbove;
    return d;
}

QByteArray code_list() {
    QByteArray bytes =
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "Conventional\t\t\tCodes\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n";
    for (int k = 0; k < kCodeCount; ++k)
        bytes += department(2 * k, false) + department(2 * k + 1, true);
    return bytes;
}

// The saved record of a new channel on 150 + n .5 MHz with nothing but its code set.
QByteArray new_channel_record(int n, const QByteArray& audio) {
    return "C-Freq\t\t\t\tOff\t" + QByteArray::number((150 + n) * 1000000 + 500000) + "\tAUTO\t" +
           audio + "\t208\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff";
}

// The saved list's channel records, department by department.
std::vector<QList<QByteArray>> saved_departments(const QByteArray& bytes) {
    std::vector<QList<QByteArray>> out;
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.startsWith("C-Group")) out.emplace_back();
        if (line.startsWith("C-Freq") && !out.empty()) out.back() << line;
    }
    return out;
}

class TypedCodeTest : public AppTest, public ::testing::WithParamInterface<CodeWay> {
  protected:
    QString path_;

    void open_codes() {
        path_ = tmp_path("lists/codes.hpd");
        write_bytes(path_, code_list());
        prompts.answer_file(path_);
        file_open_list(document());
        ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    }

    void focus_cell(int row, int col) {
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, col);
    }

    // The frequency typed on the empty row, Return.
    void new_channel(int row, int n) {
        const QString f = QString::number(150 + n) + QStringLiteral(".5");
        focus_cell(row, 1);
        QTest::keyClicks(conv_view(), f.left(1));
        ASSERT_FALSE(dept_editor().txt_conv->isHidden()) << "no in-cell editor opened";
        QTest::keyClicks(dept_editor().txt_conv, f.mid(1));
        QTest::keyClick(dept_editor().txt_conv, Qt::Key_Return);
        ASSERT_FALSE(conv().TextMatrix(row, 1).isEmpty());
    }

    // F2 on the SQ Mode cell, the mode picked in its list, Return.
    void choose_mode(int row, const QString& mode) {
        focus_cell(row, kSquelchModeCol);
        QTest::keyClick(conv_view(), Qt::Key_F2);
        QComboBox* list = dept_editor().cmb_conv;
        ASSERT_TRUE(list->isVisible());
        const int at = list->findText(mode, Qt::MatchExactly);
        ASSERT_GE(at, 0) << mode.toStdString();
        list->setCurrentIndex(at);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(conv().TextMatrix(row, kSquelchModeCol), mode);
    }

    // The text typed into the box of the cell's editor after its first key opened it.
    void type_rest_and_return(const QString& rest) {
        QLineEdit* box = dept_editor().txt_conv;
        ASSERT_FALSE(box->isHidden()) << "no in-cell editor opened";
        QTest::keyClicks(box, rest);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void enter_code(int row, const QString& text) {
        switch (GetParam()) {
            case CodeWay::SetBarList: {
                focus_cell(row, kSquelchCodeCol);
                // The set bar shows itself once the mouse moves over the grid.
                FlexGridView* view = conv_view();
                QTest::mouseMove(view->viewport(), cell_point(view, row, kSquelchCodeCol));
                QComboBox* bar = dept_editor().cmb_setbar;
                ASSERT_TRUE(bar->isVisible()) << "the set bar shows no list";
                bar->setFocus(Qt::MouseFocusReason);
                bar->lineEdit()->selectAll();
                QTest::keyClicks(bar->lineEdit(), text);
                ASSERT_EQ(bar->lineEdit()->text(), text) << "the box changed what was typed";
                QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
                break;
            }
            case CodeWay::CellFirstKey:
                focus_cell(row, kSquelchCodeCol);
                QTest::keyClicks(conv_view(), text.left(1));
                type_rest_and_return(text.mid(1));
                break;
            case CodeWay::CellF2: {
                focus_cell(row, kSquelchCodeCol);
                QTest::keyClick(conv_view(), Qt::Key_F2);
                QComboBox* list = dept_editor().cmb_conv;
                ASSERT_TRUE(list->isVisible()) << "F2 opened no list";
                QTest::keyClicks(list, text.left(1));
                type_rest_and_return(text.mid(1));
                break;
            }
            case CodeWay::EditPaste: {
                focus_cell(row, kSquelchCodeCol);
                QGuiApplication::clipboard()->setText(text);
                QAction* paste = window->menu_action(QStringLiteral("mnu_editt"), "Paste");
                ASSERT_NE(paste, nullptr);
                paste->trigger();
                break;
            }
            case CodeWay::CtrlV:
                focus_cell(row, kSquelchCodeCol);
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(conv_view(), Qt::Key_V, Qt::ControlModifier);
                break;
            case CodeWay::FillDown:
                break;
        }
    }
};

// Each case in its department, told by its text, its mode and whether a tone stands above it.
void each_code_case(const std::function<void(const CodeCase&, int dept, bool tone_above)>& f) {
    for (int k = 0; k < kCodeCount; ++k) {
        const CodeCase& c = kCodes[k];
        for (const bool tone_above : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + " under \"" + c.mode + "\"" +
                         (tone_above ? " below a tone" : ""));
            f(c, 2 * k + (tone_above ? 1 : 0), tone_above);
        }
    }
}

TEST_P(TypedCodeTest, IsSavedInTheFormOfTheKindItsTextNames) {
    open_codes();
    each_code_case([&](const CodeCase& c, int dept, bool tone_above) {
        click(group_key(1, dept));
        int row = tone_above ? 2 : 1;
        const bool fill = GetParam() == CodeWay::FillDown;
        // Fill Down copies the code typed on the row above, with its kind.
        if (fill) {
            new_channel(row, dept);
            if (*c.mode) choose_mode(row, QString::fromLatin1(c.mode));
            focus_cell(row, kSquelchCodeCol);
            QTest::keyClicks(conv_view(), QString::fromLatin1(c.text).left(1));
            prompts.clear();
            type_rest_and_return(QString::fromLatin1(c.text).mid(1));
            if (c.kind == K::None) QTest::keyClick(dept_editor().txt_conv, Qt::Key_Escape);
            ++row;
        }
        new_channel(row, dept);
        if (*c.mode) choose_mode(row, QString::fromLatin1(c.mode));
        prompts.clear();
        if (fill) {
            focus_cell(row - 1, kSquelchCodeCol);
            QTest::keyClick(conv_view(), Qt::Key_Down, Qt::ShiftModifier);
            window->menu_action(QStringLiteral("mnu_options1"), "Fill Down")->trigger();
        } else {
            enter_code(row, QString::fromLatin1(c.text));
        }
        const QStringList said = prompts.messages();
        if (c.kind == K::None) {
            if (!fill) {
                ASSERT_EQ(said.size(), 1) << "a refused code is said";
                EXPECT_TRUE(said.first().contains(QStringLiteral("SQ Code")))
                    << said.first().toStdString();
                if (GetParam() == CodeWay::CellFirstKey || GetParam() == CodeWay::CellF2) {
                    QLineEdit* box = dept_editor().txt_conv;
                    EXPECT_FALSE(box->isHidden()) << "the text stays in the editor";
                    EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
                    QTest::keyClick(box, Qt::Key_Escape);
                }
            }
            EXPECT_EQ(conv().TextMatrix(row, kSquelchCodeCol), QString());
            EXPECT_EQ(conv().TextMatrix(row, kSquelchModeCol), QString::fromLatin1(c.mode_after));
            return;
        }
        EXPECT_EQ(said, QStringList());
        EXPECT_EQ(conv().TextMatrix(row, kSquelchCodeCol), c.code);
        EXPECT_EQ(SquelchKind(conv().cell_kind(row, kSquelchCodeCol)), c.kind);
        EXPECT_EQ(conv().TextMatrix(row, kSquelchModeCol), c.mode_after);
    });
    prompts.clear();
    const QByteArray before = read_bytes(path_);
    file_action(window, FileCommand::SaveList)->trigger();
    ASSERT_EQ(prompts.messages(), QStringList());
    ASSERT_NE(read_bytes(path_), before) << "File > Save wrote nothing";

    const std::vector<QList<QByteArray>> saved = saved_departments(read_bytes(path_));
    ASSERT_EQ(int(saved.size()), 2 * kCodeCount);
    each_code_case([&](const CodeCase& c, int dept, bool) {
        const QList<QByteArray>& lines = saved[size_t(dept)];
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(
            lines.last().toStdString(),
            new_channel_record(dept, QByteArray(c.kind == K::None ? "" : c.saved)).toStdString());
    });
}

INSTANTIATE_TEST_SUITE_P(EveryEntryWidget, TypedCodeTest,
                         ::testing::Values(CodeWay::SetBarList, CodeWay::CellFirstKey,
                                           CodeWay::CellF2, CodeWay::EditPaste, CodeWay::CtrlV,
                                           CodeWay::FillDown));

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// A row made new, every way there is, in every grid that holds rows of its own kind.

enum class NewRowWay {
    CellFirstKey,      // the key typed on the empty row's first cell, Return
    CellF2,            // F2 on the cell, the key typed into its editor, Return
    SetBarText,        // the set bar's text box above the grid, Return
    EditPaste,         // Edit > Paste of the key alone
    PasteRow,          // Edit > Paste of a row copied from a spreadsheet: the key and a tag
    PasteFrequencies,  // Edit > Paste Frequencies
    FillDown,          // Options > Fill Down from the row above
    EasyFill,          // Options > Easy Fill Channels over the row
};

const char* const kNewRowWayNames[] = {"CellFirstKey", "CellF2",   "SetBarText",
                                       "EditPaste",    "PasteRow", "PasteFrequencies",
                                       "FillDown",     "EasyFill"};

enum class GridWindow { Department, UnitIds, Site };

struct RowGrid {
    const char* name;
    const char* node;  // the browser node whose editor shows the grid
    const char* key;   // what a new row is given in its first column
    GridWindow window;
    std::vector<NewRowWay> ways_not_taken;  // the ways the grid has not
    std::function<FlexGridView*(AppTest&)> view;
};

const RowGrid kRowGrids[] = {
    {"Channels",
     "GRP-999-001-000",
     "151.5",
     GridWindow::Department,
     {},
     [](AppTest& t) { return t.conv_view(); }},
    {"Talkgroups",
     "GRP-999-002-000",
     "2101",
     GridWindow::Department,
     {NewRowWay::PasteFrequencies, NewRowWay::EasyFill},
     [](AppTest& t) { return t.trunk_view(); }},
    {"UnitIds",
     "UID-002",
     "3101",
     GridWindow::UnitIds,
     {NewRowWay::PasteFrequencies, NewRowWay::EasyFill},
     [](AppTest&) { return uid_editor().convgrid[0]; }},
    // A site's frequencies: its own editor, and no set bar.
    {"SiteFrequencies",
     "SIT-002-001",
     "852.0125",
     GridWindow::Site,
     {NewRowWay::SetBarText, NewRowWay::EasyFill},
     [](AppTest&) {
         QTabBar* tabs = site_editor().systab1;
         if (tabs->currentIndex() != 1)
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
         return site_editor().convgrid[0];
     }},
};

using NewRowCase = std::tuple<NewRowWay, int>;  // the way, the grid's index in kRowGrids

std::string new_row_case_name(const ::testing::TestParamInfo<NewRowCase>& info) {
    return std::string(kNewRowWayNames[int(std::get<0>(info.param))]) +
           kRowGrids[std::get<1>(info.param)].name;
}

class NewRowTest : public AppTest, public ::testing::WithParamInterface<NewRowCase> {
  protected:
    const RowGrid& grid_kind() const { return kRowGrids[std::get<1>(GetParam())]; }
    NewRowWay way() const { return std::get<0>(GetParam()); }
    FlexGridView* view() { return grid_kind().view(*this); }
    FlexGrid& grid() { return view()->grid(); }

    // The editor window the grid lives in: its text box and its set bar.
    QLineEdit* cell_box() {
        switch (grid_kind().window) {
            case GridWindow::Department:
                return dept_editor().txt_conv;
            case GridWindow::UnitIds:
                return uid_editor().txt_conv;
            case GridWindow::Site:
                break;
        }
        // The site grid's own editor box, the one line edit over its cells.
        for (QLineEdit* box : view()->viewport()->findChildren<QLineEdit*>())
            if (box->isVisible()) return box;
        return view()->viewport()->findChild<QLineEdit*>();
    }
    QLineEdit* bar_text() {
        return grid_kind().window == GridWindow::UnitIds ? uid_editor().edit_text
                                                         : dept_editor().edit_text;
    }

    int first_empty_row() {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 1).isEmpty()) return r;
        return -1;
    }
    QStringList row_cells(int row) {
        QStringList cells;
        for (int c = 1; c < grid().Cols(); ++c) cells << grid().TextMatrix(row, c);
        return cells;
    }
    void focus_cell(int row, int col) {
        view()->setFocus(Qt::MouseFocusReason);
        grid().set_cursor(row, col);
    }
    QAction* action(const char* menu, const char* caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), QString::fromLatin1(caption));
        EXPECT_NE(a, nullptr) << caption;
        return a;
    }

    void make_new_row(int row) {
        const QString key = QString::fromLatin1(grid_kind().key);
        switch (way()) {
            case NewRowWay::CellFirstKey:
                focus_cell(row, 1);
                QTest::keyClicks(view(), key.left(1));
                ASSERT_FALSE(cell_box()->isHidden()) << "no in-cell editor opened";
                QTest::keyClicks(cell_box(), key.mid(1));
                QTest::keyClick(cell_box(), Qt::Key_Return);
                break;
            case NewRowWay::CellF2:
                focus_cell(row, 1);
                QTest::keyClick(view(), Qt::Key_F2);
                ASSERT_FALSE(cell_box()->isHidden()) << "F2 opened no editor";
                QTest::keyClicks(cell_box(), key);
                QTest::keyClick(cell_box(), Qt::Key_Return);
                break;
            case NewRowWay::SetBarText:
                focus_cell(row, 1);
                QTest::mouseMove(view()->viewport(), cell_point(view(), row, 1));
                ASSERT_TRUE(bar_text()->isVisible()) << "the set bar shows no text box";
                bar_text()->setFocus(Qt::MouseFocusReason);
                QTest::keyClicks(bar_text(), key);
                QTest::keyClick(bar_text(), Qt::Key_Return);
                break;
            case NewRowWay::EditPaste:
            case NewRowWay::PasteRow:
                focus_cell(row, 1);
                QGuiApplication::clipboard()->setText(
                    way() == NewRowWay::PasteRow ? key + QStringLiteral("\tPasted, Tag\r\n") : key);
                action("mnu_editt", "Paste")->trigger();
                break;
            case NewRowWay::PasteFrequencies:
                focus_cell(row, 1);
                QGuiApplication::clipboard()->setText(key + QStringLiteral("\r\n"));
                action("mnu_editt", "Paste Frequencies")->trigger();
                break;
            case NewRowWay::FillDown:
                focus_cell(row - 1, 1);
                QTest::keyClick(view(), Qt::Key_Down, Qt::ShiftModifier);
                ASSERT_EQ(grid().RowSel(), row);
                action("mnu_options1", "Fill Down")->trigger();
                break;
            case NewRowWay::EasyFill: {
                focus_cell(row, 1);
                const QString number = grid().TextMatrix(row, 0);
                bool played = play_modal<frm_efill>(
                    [&] { action("mnu_options1", "Easy Fill Channels")->trigger(); },
                    [](frm_efill&) { return true; },
                    [&](frm_efill& w) {
                        w.Text1->setText(number);
                        w.Text2->setText(number);
                        w.Text6->setText(key);
                        w.ef[1]->setChecked(true);
                        w.Command4_Click();
                    });
                ASSERT_TRUE(played);
                break;
            }
        }
    }
};

TEST_P(NewRowTest, ShowsEveryCellAsTheSavedListReadsBack) {
    for (const NewRowWay not_taken : grid_kind().ways_not_taken)
        if (way() == not_taken) GTEST_SKIP() << "the grid has no such way";
    const QString path = open_fixture_list();
    click(QString::fromLatin1(grid_kind().node));
    ASSERT_TRUE(view()->isVisible());
    const int row = first_empty_row();
    ASSERT_GT(row, 1) << "the grid has an empty row below its rows";
    prompts.clear();
    make_new_row(row);
    EXPECT_EQ(prompts.messages(), QStringList());
    ASSERT_FALSE(grid().TextMatrix(row, 1).isEmpty()) << "no row was made";
    const QStringList shown = row_cells(row);

    file_action(window, FileCommand::SaveList)->trigger();
    ASSERT_EQ(prompts.messages(), QStringList());
    prompts.answer(MsgAnswer::Yes);
    file_action(window, FileCommand::CloseList)->trigger();
    ASSERT_FALSE(shell().TreeView2.contains(QString::fromLatin1(grid_kind().node)));
    prompts.answer_file(path);
    file_action(window, FileCommand::OpenList)->trigger();
    click(QString::fromLatin1(grid_kind().node));
    const QStringList read_back = row_cells(row);
    ASSERT_EQ(read_back.size(), shown.size());
    for (int c = 0; c < shown.size(); ++c) {
        const QString header = grid().TextMatrix(0, c + 1);
        // Spelled as the column's list spells it, written as the file spells it ("All", "ALL").
        EXPECT_EQ(shown[c].toUpper(), read_back[c].toUpper())
            << header.toStdString() << ": shown \"" << shown[c].toStdString() << "\", saved \""
            << read_back[c].toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayEveryGrid, NewRowTest,
    ::testing::Combine(::testing::Values(NewRowWay::CellFirstKey, NewRowWay::CellF2,
                                         NewRowWay::SetBarText, NewRowWay::EditPaste,
                                         NewRowWay::PasteRow, NewRowWay::PasteFrequencies,
                                         NewRowWay::FillDown, NewRowWay::EasyFill),
                       ::testing::Range(0, int(std::size(kRowGrids)))),
    new_row_case_name);

}  // namespace
