// A tone chosen in the channel grid reaches the list file as the grid shows it, in the form
// of its kind ("TONE=C100.0", "TONE=D754"): a row whose squelch mode does not take the tone
// gets the mode the tone belongs to, whichever mode it had and whichever way the tone came.
// (A mode changed afterwards: squelch_forms_test.cpp.)

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QRadioButton>

#include "app_fixture.h"
#include "grid/grid_columns.h"
#include "grid/grid_state.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"

namespace {

// One conventional department without channels: every row is a new channel.
const QByteArray kEmptyDepartment =
    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
    "Conventional\t\t\tTones\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
    "C-Group\t\t\tNew\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";

// The squelch modes a row can have before the tone is chosen: a new channel's (a frequency
// typed on an empty row, which shows "All" as the saved list reads a channel without a code)
// and every mode of the "SQ Mode" list.
const char* const kModes[] = {"", "All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", "dPMR"};

struct ToneSet {
    const char* name;
    const char* tone;  // chosen in the cell editor, and the start of the series
    const char* mode;  // the mode the tone belongs to
    const char* form;  // the file's form of the kind
    // The series Fill Series continues from the tone, one per row after it.
    std::array<const char*, std::size(kModes)> series;

    // The list a row of the mode is offered holds the tone.
    bool on_own_list(const char* row_mode) const {
        const std::string m = row_mode;
        if (std::string(mode) == "CTCSS") return m.empty() || m == "All" || m == "CTCSS";
        return m == "DCS";
    }
};

const ToneSet kKinds[] = {
    {"Ctcss",
     "100.0",
     "CTCSS",
     "TONE=C",
     {"103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5"}},
    {"Dcs",
     "023",
     "DCS",
     "TONE=D",
     {"025", "026", "031", "032", "036", "043", "047", "051", "053"}},
};

void PrintTo(const ToneSet& kind, std::ostream* os) {
    *os << kind.name;
}

enum class Way { CellEditor, SetBar };

void PrintTo(Way way, std::ostream* os) {
    *os << (way == Way::CellEditor ? "the cell editor" : "the set bar");
}

class SquelchTonesTest : public AppTest {
  protected:
    static constexpr int kModeCol = 5;
    static constexpr int kCodeCol = 6;

    void open_empty_department() {
        path_ = tmp_path("lists/tones.hpd");
        write_bytes(path_, kEmptyDepartment);
        prompts.answer_file(path_);
        file_open_list(document());
        click("GRP-999-001-000");
        ASSERT_EQ(conv().TextMatrix(0, kModeCol), "SQ Mode");
        ASSERT_EQ(conv().TextMatrix(0, kCodeCol), "SQ Code");
    }

    // The mode a row shows once it was given mode: a new channel's "All" for none.
    static QString shown_mode(const QString& mode) {
        return mode.isEmpty() ? QStringLiteral("All") : mode;
    }
    static QString shown_mode(const char* mode) { return shown_mode(QString::fromLatin1(mode)); }

    // A new channel on row: its frequency typed, then its squelch mode chosen from the list
    // that F2 opens on the cell (none left empty).
    void new_channel(int row, const QString& mode) {
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, 1);
        QTest::keyClicks(view, frequency(row).left(1));
        QTest::keyClicks(dept_editor().txt_conv, frequency(row).mid(1));
        QTest::keyClick(dept_editor().txt_conv, Qt::Key_Return);
        ASSERT_FALSE(conv().TextMatrix(row, 1).isEmpty());
        if (!mode.isEmpty()) {
            ASSERT_TRUE(choose_in_cell(row, kModeCol, mode));
        }
        ASSERT_EQ(conv().TextMatrix(row, kModeCol), shown_mode(mode));
    }

    // F2 on the cell, the entry picked in the list that opens over it, Return; false when the
    // list does not offer the entry.
    bool choose_in_cell(int row, int col, const QString& entry) {
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, col);
        QTest::keyClick(view, Qt::Key_F2);
        QComboBox* list = dept_editor().cmb_conv;
        EXPECT_TRUE(list->isVisible()) << "F2 opened no list";
        const int at = list->findText(entry, Qt::MatchExactly);
        if (at < 0) {
            QTest::keyClick(list, Qt::Key_Escape);
            return false;
        }
        list->setCurrentIndex(at);
        QTest::keyClick(list, Qt::Key_Return);
        return true;
    }

    // The entry typed into the set bar's list, which completes what it offers, and Return;
    // false when the list does not offer the entry.
    bool choose_in_set_bar(int row, int col, const QString& entry) {
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, col);
        // The set bar shows itself once the mouse moves over the grid.
        const QRect cell = view->visualRect(view->table_model()->table_index(row, col));
        QTest::mouseMove(view->viewport(), cell.center());
        QComboBox* bar = dept_editor().cmb_setbar;
        if (!bar->isVisible()) {
            // A short list shows as buttons.
            for (QRadioButton* button : dept_editor().opt_setbar) {
                if (!button->isVisible() || button->text() != entry) continue;
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
            return false;
        }
        if (bar->findText(entry, Qt::MatchExactly) < 0) return false;
        bar->setFocus(Qt::MouseFocusReason);
        bar->lineEdit()->selectAll();
        QTest::keyClicks(bar->lineEdit(), entry);
        EXPECT_EQ(bar->currentText(), entry);
        QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
        return true;
    }

    void fill_series(int first, int last, int col) {
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(first, col);
        for (int r = first; r < last; ++r) QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_EQ(conv().RowSel(), last);
        ASSERT_EQ(grid_state().current_grid, &conv());
        QAction* item = window->menu_action(QStringLiteral("mnu_options1"), "Fill Series");
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    // Each new channel is 151.5, 152.5, ... MHz.
    static QString frequency(int row) { return QString::number(150 + row) + QStringLiteral(".5"); }

    // The saved channel line of a new channel with nothing but its frequency and this audio
    // option set.
    static QByteArray channel_line(int row, const QByteArray& audio) {
        return "C-Freq\t\t\t\tOff\t" + QByteArray::number((150 + row) * 1000000 + 500000) +
               "\tAUTO\t" + audio + "\t208\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff";
    }

    // The saved list's channel lines, in order.
    QList<QByteArray> saved_channel_lines() const {
        QList<QByteArray> lines;
        for (const QByteArray& line : read_bytes(path_).split('\n'))
            if (line.startsWith("C-Freq")) lines << line.chopped(1);
        return lines;
    }

    QString path_;
};

// The cell editor and the set bar offer the list of the row's mode; where it offers the tone,
// the tone chosen from it is saved in its kind's form and the row takes the kind's mode. No
// other list offers a tone of the kind.
class ChosenToneTest : public SquelchTonesTest,
                       public ::testing::WithParamInterface<std::tuple<ToneSet, Way>> {};

TEST_P(ChosenToneTest, IsSavedInItsKindsForm) {
    const ToneSet& kind = std::get<0>(GetParam());
    const Way way = std::get<1>(GetParam());
    open_empty_department();
    const QString tone = QString::fromLatin1(kind.tone);
    std::vector<bool> offered;
    for (int i = 0; i < int(std::size(kModes)); ++i) {
        const int row = i + 1;
        SCOPED_TRACE(std::string("mode \"") + kModes[i] + "\"");
        new_channel(row, QString::fromLatin1(kModes[i]));
        offered.push_back(way == Way::CellEditor ? choose_in_cell(row, kCodeCol, tone)
                                                 : choose_in_set_bar(row, kCodeCol, tone));
        EXPECT_EQ(conv().TextMatrix(row, kCodeCol), offered.back() ? tone : QString());
    }
    for (int i = 0; i < int(std::size(kModes)); ++i)
        EXPECT_EQ(offered[i], kind.on_own_list(kModes[i])) << "mode \"" << kModes[i] << '"';

    ASSERT_TRUE(file_save_list(document()));
    const QList<QByteArray> lines = saved_channel_lines();
    ASSERT_EQ(lines.size(), qsizetype(std::size(kModes)));
    for (int i = 0; i < int(std::size(kModes)); ++i) {
        const int row = i + 1;
        SCOPED_TRACE(std::string("mode \"") + kModes[i] + "\"");
        if (!offered[i]) {
            EXPECT_EQ(conv().TextMatrix(row, kModeCol), shown_mode(kModes[i]));
            continue;
        }
        EXPECT_EQ(conv().TextMatrix(row, kModeCol), kind.mode);
        EXPECT_EQ(lines[i].toStdString(),
                  channel_line(row, QByteArray(kind.form) + kind.tone).toStdString());
    }
}

// The series runs on from a tone in a row of its kind's mode through rows of every mode.
class ToneSeriesTest : public SquelchTonesTest, public ::testing::WithParamInterface<ToneSet> {};

TEST_P(ToneSeriesTest, FillSeriesSavesEveryRowInItsKindsForm) {
    const ToneSet& kind = GetParam();
    open_empty_department();
    new_channel(1, QString::fromLatin1(kind.mode));
    ASSERT_TRUE(choose_in_cell(1, kCodeCol, QString::fromLatin1(kind.tone)));
    for (int i = 0; i < int(std::size(kModes)); ++i)
        new_channel(i + 2, QString::fromLatin1(kModes[i]));
    const int last = int(std::size(kModes)) + 1;
    fill_series(1, last, kCodeCol);

    ASSERT_TRUE(file_save_list(document()));
    const QList<QByteArray> lines = saved_channel_lines();
    ASSERT_EQ(lines.size(), last);
    EXPECT_EQ(lines[0].toStdString(),
              channel_line(1, QByteArray(kind.form) + kind.tone).toStdString());
    for (int i = 0; i < int(std::size(kModes)); ++i) {
        const int row = i + 2;
        SCOPED_TRACE(std::string("mode \"") + kModes[i] + "\"");
        EXPECT_EQ(conv().TextMatrix(row, kCodeCol), kind.series[i]);
        EXPECT_EQ(conv().TextMatrix(row, kModeCol), kind.mode);
        EXPECT_EQ(lines[row - 1].toStdString(),
                  channel_line(row, QByteArray(kind.form) + kind.series[i]).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryToneKind, ToneSeriesTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(EveryToneKind, ChosenToneTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(Way::CellEditor, Way::SetBar)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Way::CellEditor ? "ByTheCellEditor"
                                                                                : "ByTheSetBar");
                         });

}  // namespace
