// A squelch code keeps the kind it entered with, whichever way its row's squelch mode or code
// was set afterwards (the grid's SQ Mode cell, the bulk channel editor, Easy Fill, Edit > Paste,
// Find & Replace, an import): the saved list holds each code in the form of its own kind. A row
// whose mode does not take its code's kind is marked, named by the Check, and stops the save
// with one message naming each such channel, and the file keeps its bytes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include "app_fixture.h"
#include "bulk_ui/frm_superedit.h"
#include "checks/squelch_cells.h"
#include "core/csv_fields.h"
#include "editors/frm_mdi_systemedit.h"
#include "grid/find_replace.h"
#include "grid/set_bar.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
#include "tools_ui/frm_efill.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary_ui/combo_selection.h"

namespace {

constexpr int kModeCol = 5;
constexpr int kCodeCol = 6;

const QByteArray kHead =
    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
    "Conventional\t\t\tCodes\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
    "C-Group\t\t\tKinds\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";

// Channel n is on 150 + n .5 MHz.
QByteArray hz(int n) {
    return QByteArray::number((150 + n) * 1000000 + 500000);
}
QString mhz(int n) {
    return QString::number(150 + n) + QStringLiteral(".500000");
}

// The saved record of channel n, named "Ch<n>" when named, with this audio option.
QByteArray channel(int n, const QByteArray& audio, bool named = true) {
    return "C-Freq\t\t\t" + (named ? "Ch" + QByteArray::number(n) : QByteArray()) + "\tOff\t" +
           hz(n) + "\tAUTO\t" + audio + "\t208\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
}

QByteArray list_of(const std::vector<const char*>& audio) {
    QByteArray bytes = kHead;
    for (size_t i = 0; i < audio.size(); ++i) bytes += channel(int(i) + 1, audio[i]);
    return bytes;
}

// One channel of every kind of code the reader tells by its form, real cards' codes among them
// (NACs of three octal digits, a DCS code outside the table, a one-digit colour code), and a raw
// text; with the mode each is read under ("" for the raw text, whose mode is "All" when set).
struct FileCode {
    const char* audio;
    const char* code;
    const char* own_mode;
    const char* kind;  // as the grid's tip names it
};
const FileCode kEveryKind[] = {
    {"TONE=C100.0", "100.0", "CTCSS", "CTCSS tone"},
    {"TONE=D023", "023", "DCS", "DCS code"},
    {"TONE=D015", "015", "DCS", "DCS code"},
    {"NAC=293", "293", "P25", "NAC"},
    {"NAC=123", "123", "P25", "NAC"},
    {"NAC=660", "660", "P25", "NAC"},
    {"ColorCode=1", "1", "DMR", "colour code"},
    {"RAN=5", "5", "RAN", "RAN"},
    {"Area=1", "1", "IDAS", "IDAS area"},
    {"abc", "abc", "All", "text as read"},
};
constexpr int kFileCodes = int(std::size(kEveryKind));

std::vector<const char*> every_kinds_audio() {
    std::vector<const char*> audio;
    for (const FileCode& c : kEveryKind) audio.push_back(c.audio);
    return audio;
}

// The message line naming channel n of the list with its squelch and what is wrong with it.
QString named(int n, const QString& mode, const QString& code, const QString& fault) {
    return QStringLiteral("Codes / Kinds / %1 Ch%2: SQ Mode \"%3\", SQ Code \"%4\", %5")
        .arg(mhz(n))
        .arg(n)
        .arg(mode, code, fault);
}
QString named(int n, const char* mode, const char* code, const char* fault) {
    return named(n, QString::fromLatin1(mode), QString::fromLatin1(code),
                 QString::fromLatin1(fault));
}

class SquelchFormsTest : public AppTest {
  protected:
    void open_list(const QByteArray& bytes) {
        path_ = tmp_path("lists/codes.hpd");
        write_bytes(path_, bytes);
        prompts.answer_file(path_);
        file_open_list(document());
        ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    }
    void show_department() {
        click("GRP-999-001-000");
        ASSERT_EQ(conv().TextMatrix(0, kModeCol), "SQ Mode");
        ASSERT_EQ(conv().TextMatrix(0, kCodeCol), "SQ Code");
    }

    // F2 on the cell, the entry picked in the list that opens over it, Return.
    void choose_in_cell(int row, int col, const QString& entry) {
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, col);
        QTest::keyClick(view, Qt::Key_F2);
        QComboBox* list = dept_editor().cmb_conv;
        ASSERT_TRUE(list->isVisible()) << "F2 opened no list";
        const int at = list->findText(entry, Qt::MatchExactly);
        ASSERT_GE(at, 0) << entry.toStdString() << " is not offered";
        list->setCurrentIndex(at);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(conv().TextMatrix(row, col), entry);
    }

    // A new channel on row: its frequency typed into the empty row.
    void new_channel(int row) {
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, 1);
        QTest::keyClicks(view, mhz(row).left(1));
        QTest::keyClicks(dept_editor().txt_conv, mhz(row).mid(1, 4));
        QTest::keyClick(dept_editor().txt_conv, Qt::Key_Return);
        ASSERT_EQ(conv().TextMatrix(row, 1), mhz(row));
    }

    // Runs the Options menu's command of caption, and act on its window of type W once that
    // is the modal one; false when the command or the window is not there.
    template <typename W>
    bool in_modal_window(const char* caption, const std::function<void(W&)>& act) {
        bool reached = false;
        auto* timer = new QTimer;
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [timer, &act, &reached] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!w) return;
            timer->stop();
            timer->deleteLater();
            act(*w);
            reached = true;
        });
        timer->start();
        return run_command("mnu_options1", caption) && reached;
    }

    // Options > Bulk Channel Edit: every channel of every system ticked, SQ Mode set to mode;
    // the department shown first, so the list is the one a save writes.
    void bulk_squelch_mode(const QString& mode) {
        show_department();
        bool applied = false;
        prompts.clear();
        ASSERT_TRUE(in_modal_window<frm_superedit>("Bulk Channel Edit", [&](frm_superedit& w) {
            w.Combo1->setCurrentIndex(0);
            w.Combo1_Click();
            w.Command2_Click(0);
            w.check1[2]->setChecked(true);
            const int at = w.cmb_s[2]->findText(mode);
            if (at >= 0) {
                w.cmb_s[2]->setCurrentIndex(at);
                w.Command3_Click();
                applied = true;
            }
            w.close();
        }));
        ASSERT_TRUE(applied) << mode.toStdString() << " is not offered";
        bulk_messages_ = prompts.messages();
        prompts.clear();
    }

    // Options > Easy Fill Channels on the department shown, its boxes set by fill, then "Ok".
    void run_easy_fill_dialog(const std::function<void(frm_efill&)>& fill) {
        conv_view()->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(1, 1);
        ASSERT_TRUE(in_modal_window<frm_efill>("Easy Fill Channels", [&](frm_efill& w) {
            fill(w);
            w.Command4_Click();
        }));
    }

    // Save: refused, with one message that names exactly these channels, and the file as it
    // was.
    void expect_save_refused(const QByteArray& before, const QStringList& channels) {
        prompts.clear();
        EXPECT_FALSE(file_save_list(document()));
        const QStringList said = prompts.messages();
        ASSERT_EQ(said.size(), 1) << said.join("|").toStdString();
        QStringList lines = said.first().split(u'\r');
        lines.removeFirst();
        EXPECT_EQ(lines, channels);
        EXPECT_TRUE(same_bytes(read_bytes(path_), before));
        prompts.clear();
    }

    QString path_;
    QStringList bulk_messages_;  // what the bulk editor said while it was open
};

TEST_F(SquelchFormsTest, EveryKindIsShownAsReadAndAListSavedWithoutAnEditKeepsItsBytes) {
    // Raw texts the reader keeps as read ("D", "abc") go back as they came, whatever they hold.
    std::vector<const char*> audio = every_kinds_audio();
    for (const char* raw : {"D", "TONE=C100.0,L/O", "NAC=", "Srch"}) audio.push_back(raw);
    const QByteArray bytes = list_of(audio);
    open_list(bytes);
    show_department();
    for (int row = 1; row <= kFileCodes; ++row) {
        const FileCode& c = kEveryKind[row - 1];
        EXPECT_EQ(conv().TextMatrix(row, kCodeCol), c.code) << c.audio;
        const QString mode = conv().TextMatrix(row, kModeCol);
        EXPECT_EQ(mode, QString::fromLatin1(c.own_mode) == "All" ? "" : c.own_mode) << c.audio;
        EXPECT_TRUE(conv().cell_note(row, kCodeCol).tip.isEmpty()) << c.audio;
    }
    ASSERT_TRUE(file_save_list(document())) << prompts.messages().join("|").toStdString();
    EXPECT_TRUE(same_bytes(read_bytes(path_), bytes));
    // The Check leaves every code of its kind, and the raw texts as read.
    prompts.clear();
    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    EXPECT_EQ(prompts.messages(), QStringList());
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path_), bytes));
}

// Every row's SQ Mode set to one mode, by F2 on each row's SQ Mode cell or by Options > Bulk
// Channel Edit: a code stays of its kind under every mode. A row whose new mode does not take
// its code's kind is marked with a tip naming the kind, and the save stops naming each such
// channel; once each has its own mode back the list is saved byte for byte as it was read.
enum class ModePath { GridCell, BulkEditor };
void PrintTo(ModePath p, std::ostream* os) {
    *os << (p == ModePath::GridCell ? "GridCell" : "BulkEditor");
}

class ModeChangeTest : public SquelchFormsTest,
                       public ::testing::WithParamInterface<std::tuple<ModePath, const char*>> {};

TEST_P(ModeChangeTest, KeepsEveryCodesKindAndStopsTheSaveOnTheRowsItDoesNotFit) {
    const auto [path, mode_text] = GetParam();
    const QString mode = QString::fromLatin1(mode_text);
    const QByteArray before = list_of(every_kinds_audio());
    open_list(before);
    show_department();
    if (path == ModePath::GridCell) {
        for (int row = 1; row <= kFileCodes; ++row) choose_in_cell(row, kModeCol, mode);
    } else {
        bulk_squelch_mode(mode);
        show_department();
    }
    QStringList refused;
    int other_kind = 0;
    for (int row = 1; row <= kFileCodes; ++row) {
        const FileCode& c = kEveryKind[row - 1];
        SCOPED_TRACE(std::string(c.audio) + " under " + mode_text);
        EXPECT_EQ(conv().TextMatrix(row, kModeCol), mode);
        EXPECT_EQ(conv().TextMatrix(row, kCodeCol), c.code) << "a mode change keeps the code";
        const QString tip = conv().cell_note(row, kCodeCol).tip;
        if (mode == QLatin1String(c.own_mode)) {
            EXPECT_TRUE(tip.isEmpty()) << tip.toStdString();
            continue;
        }
        ++other_kind;
        const QString kind = QString::fromLatin1(c.kind);
        EXPECT_TRUE(tip.contains(kind + QStringLiteral(", which SQ Mode ") + mode))
            << tip.toStdString();
        EXPECT_EQ(conv().cell_note(row, kCodeCol).back, kOtherKindCellColor);
        refused << named(row, mode, QString::fromLatin1(c.code),
                         QStringLiteral("a %1, which SQ Mode %2 does not take").arg(kind, mode));
    }
    if (path == ModePath::BulkEditor) {
        EXPECT_EQ(bulk_messages_, QStringList{codes_of_another_kind_text(other_kind)});
    }
    expect_save_refused(before, refused);

    for (int row = 1; row <= kFileCodes; ++row)
        if (mode != QLatin1String(kEveryKind[row - 1].own_mode))
            choose_in_cell(row, kModeCol, QString::fromLatin1(kEveryKind[row - 1].own_mode));
    ASSERT_TRUE(file_save_list(document())) << prompts.messages().join("|").toStdString();
    EXPECT_TRUE(same_bytes(read_bytes(path_), before));
}

INSTANTIATE_TEST_SUITE_P(EveryModeByEveryPath, ModeChangeTest,
                         ::testing::Combine(::testing::Values(ModePath::GridCell,
                                                              ModePath::BulkEditor),
                                            ::testing::Values("All", "CTCSS", "DCS", "P25", "DMR",
                                                              "RAN", "IDAS", "dPMR")));

TEST_F(SquelchFormsTest, ADpmrCodeChosenInTheGridStopsTheSave) {
    const QByteArray before = list_of({"TONE=C100.0"});
    open_list(before);
    show_department();
    new_channel(2);
    choose_in_cell(2, kModeCol, "dPMR");
    choose_in_cell(2, kCodeCol, "7");
    EXPECT_EQ(SquelchKind(conv().cell_kind(2, kCodeCol)), SquelchKind::Dpmr);
    prompts.clear();
    EXPECT_FALSE(file_save_list(document()));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().endsWith(
        QStringLiteral("\rCodes / Kinds / %1: SQ Mode \"dPMR\", SQ Code \"7\", a dPMR code, "
                       "which the list file has no form for")
            .arg(mhz(2))))
        << prompts.messages().first().toStdString();
    EXPECT_TRUE(same_bytes(read_bytes(path_), before));

    // The code picked again from the colour codes' list is a colour code, and is saved.
    choose_in_cell(2, kModeCol, "DMR");
    choose_in_cell(2, kCodeCol, "7");
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path_), before + channel(2, "ColorCode=7", false)));
}

// A code entered into a row by Edit > Paste, by Find & Replace in the SQ Code column or typed
// into the set bar takes the kind of its own mark, or of the row's mode at that moment; with
// neither it is refused with a message saying what to type, and the cell keeps what it held.
enum class EntryPath { Paste, Replace, SetBar };
void PrintTo(EntryPath p, std::ostream* os) {
    *os << (p == EntryPath::Paste ? "Paste" : p == EntryPath::Replace ? "Replace" : "SetBar");
}

class CodeEntryTest : public SquelchFormsTest, public ::testing::WithParamInterface<EntryPath> {
  protected:
    // Enters text into row's code cell by the path; what was said.
    QStringList enter(int row, const QString& text) {
        prompts.clear();
        FlexGridView* view = conv_view();
        view->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, kCodeCol);
        switch (GetParam()) {
            case EntryPath::Paste: {
                QGuiApplication::clipboard()->setText(text);
                QAction* paste = window->menu_action(QStringLiteral("mnu_editt"), "Paste");
                EXPECT_NE(paste, nullptr);
                if (paste) paste->trigger();
                break;
            }
            case EntryPath::Replace: {
                // Every row's cell holds "x" first; the replace turns row's into the text.
                const QString marker = QStringLiteral("x%1").arg(row);
                conv().setTextMatrix(row, kCodeCol, marker);
                g_replace_in_column(&conv(), QStringLiteral("SQ Code"), marker, text);
                break;
            }
            case EntryPath::SetBar:
                g_setbar_commit_text(text);
                break;
        }
        return prompts.messages();
    }
};

TEST_P(CodeEntryTest, ACodeTakesTheKindOfItsMarkOrOfItsRowsModeOrIsRefused) {
    struct Case {
        const char* mode;  // the row's before ("" a new channel's)
        const char* text;
        SquelchKind kind;  // None: refused
        const char* code;
        const char* mode_after;
        const char* saved;
    };
    using K = SquelchKind;
    const Case cases[] = {
        {"", "D023", K::Dcs, "023", "DCS", "TONE=D023"},
        {"", "C100.0", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
        {"", "100.0 PL", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
        {"", "100.0", K::Ctcss, "100.0", "CTCSS", "TONE=C100.0"},
        {"", "NAC=293", K::Nac, "293", "P25", "NAC=293"},
        {"", "Srch", K::Search, "Search", "CTCSS", "TONE=Srch"},
        {"", "123", K::None, "", "", ""},
        {"CTCSS", "67", K::Ctcss, "67.0", "CTCSS", "TONE=C67.0"},
        {"CTCSS", "NAC=123", K::Nac, "123", "P25", "NAC=123"},
        {"CTCSS", "293", K::None, "", "CTCSS", ""},
        {"DCS", "23", K::Dcs, "023", "DCS", "TONE=D023"},
        {"P25", "123", K::Nac, "123", "P25", "NAC=123"},
        {"P25", "660", K::Nac, "660", "P25", "NAC=660"},
        {"P25", "D023", K::Dcs, "023", "DCS", "TONE=D023"},
        {"DMR", "1", K::ColourCode, "1", "DMR", "ColorCode=1"},
        {"DMR", "RAN=5", K::Ran, "5", "RAN", "RAN=5"},
        {"RAN", "ColorCode=1", K::ColourCode, "1", "DMR", "ColorCode=1"},
        {"P25", "Area=1", K::Area, "1", "IDAS", "Area=1"},
    };
    const QByteArray before = kHead;
    open_list(before);
    show_department();
    conv().setRows(int(std::size(cases)) + 2);
    QByteArray expected = before;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " under \"" + c.mode + "\"");
        new_channel(++row);
        if (*c.mode) choose_in_cell(row, kModeCol, c.mode);
        const QStringList said = enter(row, QString::fromLatin1(c.text));
        if (c.kind == K::None) {
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said.first().contains(QStringLiteral("own mark")) ||
                        said.first().contains(QStringLiteral("with its mark")))
                << said.first().toStdString();
            const QString kept = conv().TextMatrix(row, kCodeCol);
            EXPECT_TRUE(kept.isEmpty() || kept == QStringLiteral("x%1").arg(row))
                << "the cell keeps what it held: " << kept.toStdString();
            // Emptied again, as a new channel's code cell was.
            conv().setTextMatrix(row, kCodeCol, QString());
            expected += channel(row, "", false);
            continue;
        }
        EXPECT_EQ(said, QStringList());
        EXPECT_EQ(conv().TextMatrix(row, kCodeCol), c.code);
        EXPECT_EQ(SquelchKind(conv().cell_kind(row, kCodeCol)), c.kind);
        EXPECT_EQ(conv().TextMatrix(row, kModeCol), c.mode_after);
        expected += channel(row, c.saved, false);
    }
    prompts.clear();
    ASSERT_TRUE(file_save_list(document())) << prompts.messages().join("|").toStdString();
    EXPECT_TRUE(same_bytes(read_bytes(path_), expected));
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, CodeEntryTest,
                         ::testing::Values(EntryPath::Paste, EntryPath::Replace,
                                           EntryPath::SetBar));

// A row copied with Edit > Copy and pasted keeps its code's kind, also where the row's mode
// would read the digits as another kind: the copy holds the code with its kind's mark.
TEST_F(SquelchFormsTest, ARowCopiedAndPastedKeepsItsCodesKind) {
    open_list(list_of({"NAC=123", "TONE=D023"}));
    show_department();
    choose_in_cell(1, kModeCol, "CTCSS");
    FlexGridView* view = conv_view();
    view->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(1, 1);
    conv().setRowSel(2);
    conv().setColSel(conv().Cols() - 1);
    QAction* copy = window->menu_action(QStringLiteral("mnu_editt"), "Copy");
    QAction* paste = window->menu_action(QStringLiteral("mnu_editt"), "Paste");
    ASSERT_TRUE(copy && paste);
    copy->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("\tCTCSS\tNAC=123\t")))
        << QGuiApplication::clipboard()->text().toStdString();
    conv().set_cursor(4, 1);
    paste->trigger();
    EXPECT_EQ(conv().TextMatrix(4, kCodeCol), "123");
    EXPECT_EQ(SquelchKind(conv().cell_kind(4, kCodeCol)), SquelchKind::Nac);
    EXPECT_EQ(conv().TextMatrix(4, kModeCol), "P25") << "the code entered takes its kind's mode";
    EXPECT_EQ(conv().TextMatrix(5, kCodeCol), "023");
    EXPECT_EQ(SquelchKind(conv().cell_kind(5, kCodeCol)), SquelchKind::Dcs);
    EXPECT_EQ(conv().TextMatrix(5, kModeCol), "DCS");
}

// The toolbar's Check holds a code to the list writer's rule: it gives a row without a mode
// the mode of its code's kind, reports the rows whose mode does not take their code's kind,
// and never gives a code another kind.
TEST_F(SquelchFormsTest, TheCheckReportsTheCodesTheSaveWouldRefuse) {
    const QByteArray before = list_of({"NAC=123", "TONE=D015", "ColorCode=1"});
    open_list(before);
    show_department();
    choose_in_cell(1, kModeCol, "CTCSS");
    choose_in_cell(2, kModeCol, "P25");
    new_channel(4);
    choose_in_cell(4, kModeCol, "dPMR");
    choose_in_cell(4, kCodeCol, "7");
    prompts.clear();
    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    EXPECT_EQ(conv().TextMatrix(1, kModeCol), "CTCSS");
    EXPECT_EQ(conv().TextMatrix(1, kCodeCol), "123");
    EXPECT_EQ(SquelchKind(conv().cell_kind(1, kCodeCol)), SquelchKind::Nac);
    ASSERT_EQ(prompts.messages().size(), 1);
    QStringList lines = prompts.messages().first().split(u'\n');
    lines.removeFirst();
    EXPECT_EQ(lines, QStringList({QStringLiteral("SQ Code, row 1: 123"),
                                  QStringLiteral("SQ Code, row 2: 015"),
                                  QStringLiteral("SQ Code, row 4: 7")}));
    prompts.clear();
    EXPECT_FALSE(file_save_list(document())) << "the save refuses what the Check reported";
    EXPECT_TRUE(same_bytes(read_bytes(path_), before));

    choose_in_cell(1, kModeCol, "P25");
    choose_in_cell(2, kModeCol, "DCS");
    choose_in_cell(4, kModeCol, "DMR");
    choose_in_cell(4, kCodeCol, "7");
    prompts.clear();
    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    EXPECT_EQ(prompts.messages(), QStringList());
    ASSERT_TRUE(file_save_list(document()));
    // The new channel showed its modulation from its first frequency on, as it is saved.
    EXPECT_TRUE(same_bytes(read_bytes(path_), before + channel(4, "ColorCode=7", false)));
}

// Options > Easy Fill with "Auto Increase" from a DCS code of its tone list over P25 channels:
// the codes are DCS codes, the rows keep their mode, and Easy Fill says at once how many rows
// then hold a code of another kind; the save stops on them.
TEST_F(SquelchFormsTest, EasyFillCountingUpGivesCodesOfTheListsKind) {
    const QByteArray before = list_of({"NAC=293", "NAC=294", "NAC=295"});
    open_list(before);
    show_department();
    prompts.clear();
    run_easy_fill_dialog([](frm_efill& w) {
        w.Text1->setText(QStringLiteral("1"));
        w.Text2->setText(QStringLiteral("3"));
        w.ef[8]->setChecked(true);
        w.ctc->setCurrentIndex(w.ctc->findText(QStringLiteral("023")));
        w.Check1->setChecked(true);
    });
    EXPECT_EQ(prompts.messages(), QStringList{codes_of_another_kind_text(3)});
    for (const auto& [row, code] : {std::pair{1, "023"}, {2, "025"}, {3, "026"}}) {
        EXPECT_EQ(conv().TextMatrix(row, kCodeCol), code);
        EXPECT_EQ(conv().TextMatrix(row, kModeCol), "P25");
        EXPECT_EQ(SquelchKind(conv().cell_kind(row, kCodeCol)), SquelchKind::Dcs);
    }
    expect_save_refused(before,
                        {named(1, "P25", "023", "a DCS code, which SQ Mode P25 does not take"),
                         named(2, "P25", "025", "a DCS code, which SQ Mode P25 does not take"),
                         named(3, "P25", "026", "a DCS code, which SQ Mode P25 does not take")});
}

// A system text file of the other program, of one conventional system "Codes" with one
// department "Kinds": each channel a tone cell or a NAC cell, which the import takes for a
// CTCSS tone when it has a point, else for a DCS code, or for a NAC.
class ImportedCodesTest : public SquelchFormsTest {
  protected:
    struct Chan {
        int n;
        const char* tone;
        const char* nac;
    };
    void import(const std::vector<Chan>& channels) {
        QByteArray bytes =
            "QX,1.00,Zorm XT system file\r\n[MDL],x2a\r\n[Zorm],ZormXT\r\n[NUMBANKS],20\r\n"
            "[NUMCHAN],50\r\n[NUMOFFS],1\r\n[NUM_BANK_OFFS],1\r\n"
            "[SYSDATA],SIN,Conventional,Codes,0,Off\r\n[C-BANK],0,Kinds,,,,,,\r\n";
        for (const Chan& c : channels) {
            bytes += "[C-CHAN]," + QByteArray::number(c.n) + ",\"" + mhz(c.n).left(8).toLatin1() +
                     "\",\"Ch" + QByteArray::number(c.n) + "\",\"FM\",\"" + c.tone + '"';
            for (int cell = 6; cell <= 32; ++cell)
                bytes += cell == 18 ? ",\"" + QByteArray(c.nac) + '"' : QByteArray(",\"\"");
            bytes += "\r\n";
        }
        const QString file = tmp_path("in/codes.qxf");
        write_bytes(file, bytes);
        prompts.answer_file(file);
        ASSERT_TRUE(run_command("mnu_ex_csv", "Import Zorm XT File"));
        QDir().mkpath(tmp_path("lists"));
        path_ = tmp_path("lists/imported.hpd");
        prompts.answer_file(path_);
    }
};

TEST_F(ImportedCodesTest, AreSavedInTheirKindsForms) {
    import({{1, "100.0", ""}, {2, "023", ""}, {3, "", "293"}, {4, "017", ""}, {5, "", "123"}, {
                6,
                "",
                "660"
            }});
    ASSERT_TRUE(file_save_list(document())) << prompts.messages().join("|").toStdString();
    QList<QByteArray> audio;
    for (const QByteArray& line : read_bytes(path_).split('\n'))
        if (line.startsWith("C-Freq\t")) audio << line.split('\t').value(7);
    EXPECT_EQ(audio, (QList<QByteArray>{"TONE=C100.0", "TONE=D023", "NAC=293", "TONE=D017",
                                        "NAC=123", "NAC=660"}));
}

// A tone cell of a short number is no DCS code, and could be a code of any other kind.
TEST_F(ImportedCodesTest, AShortNumberInTheToneCellStopsTheSave) {
    import({{1, "100.0", ""}, { 5, "5", "" }});
    EXPECT_FALSE(file_save_list(document()));
    // The import says it kept the cell as it stands; the save then refuses it.
    const QStringList said = prompts.messages();
    ASSERT_EQ(said.size(), 2) << said.join("|").toStdString();
    EXPECT_TRUE(said.first().contains(QStringLiteral("kept as it stands: 1")))
        << said.first().toStdString();
    EXPECT_TRUE(said.last().endsWith(
        QStringLiteral("\rCodes / Kinds / %1 Ch5: SQ Mode \"DCS\", SQ Code \"5\", not a DCS code "
                       "the scanner takes")
            .arg(mhz(5).left(8))))
        << said.last().toStdString();
    EXPECT_FALSE(QFile::exists(path_));
}

}  // namespace

namespace {

// A trunked system's type changed in the system editor between NXDN and MotoTRBO: a site
// frequency's colour code or RAN that the new type's grid does not show is not saved.
class SiteCodeTypeChangeTest : public AppTest {};

TEST_F(SiteCodeTypeChangeTest, TheColumnTheNewTypeHidesIsNotSaved) {
    struct Case {
        const char* from;   // the file's type
        const char* to;     // chosen in the editor
        const char* saved;  // the type as the file spells it
        const char* code;   // the site frequencies' field
    } cases[] = {{"MotoTrbo", "Nxdn", "Nxdn", "3"},
                 {"MotoTrbo", "Nxdn One Frequency", "NxdnOneFrequency", "Srch"},
                 {"Nxdn", "MotoTRBO", "MotoTrbo", "RAN=1"},
                 {"NxdnOneFrequency", "DMR One Frequency", "DmrOneFrequency", "Srch"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const QString path = tmp_path(QStringLiteral("lists/site%1.hpd").arg(++n));
        write_bytes(path,
                    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
                    "Trunk\t\t\tMetro\tOff\t\t" +
                        QByteArray(c.from) +
                        "\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff\t0\tOff\tOff\tAnalog\tOff\r\n"
                        "Site\t\t\tTower\tOff\t40.712800\t-74.006000\t25.0\tAUTO\tStandard\t"
                        "Wide\tCircle\tOff\t400\tAuto\t8\tOff\tSrch\tGlobal\r\n"
                        "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t" +
                        c.code + "\r\n");
        prompts.answer_file(path);
        file_open_list(document());
        ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        const QString system = store().tv_data.roots().back()->key;
        click(system);
        ASSERT_TRUE(select_combo_text(system_editor().cmb_systype, QString::fromLatin1(c.to)));
        ASSERT_TRUE(file_save_list(document())) << prompts.messages().join("|").toStdString();
        QList<QByteArray> site_freqs;
        for (const QByteArray& line : read_bytes(path).split('\n')) {
            if (line.startsWith("Trunk\t")) {
                EXPECT_EQ(line.split('\t').value(6), c.saved);
            }
            if (line.startsWith("T-Freq\t")) site_freqs << line.chopped(1);
        }
        EXPECT_EQ(site_freqs, QList<QByteArray>{"T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t"});
        file_close_all(document());
    }
}

// Switched to a type whose site frequencies show neither column, the codes the former type
// showed are told of at once and kept as they are.
TEST_F(SiteCodeTypeChangeTest, CodesTheNewTypeShowsNeitherColumnOfAreToldOfAndKept) {
    struct Case {
        const char* from;
        const char* to;
        const char* code;
    } cases[] = {{"Nxdn", "P25 Standard", "RAN=1"},
                 {"Nxdn", "Motorola", "RAN=1"},
                 {"MotoTrbo", "P25 Standard", "3"},
                 {"MotoTrbo", "LTR", "3"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const QString path = tmp_path(QStringLiteral("lists/hidden%1.hpd").arg(++n));
        write_bytes(path,
                    "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
                    "Trunk\t\t\tMetro\tOff\t\t" +
                        QByteArray(c.from) +
                        "\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff\t0\tOff\tOff\tAnalog\tOff\r\n"
                        "Site\t\t\tTower\tOff\t40.712800\t-74.006000\t25.0\tAUTO\tStandard\t"
                        "Wide\tCircle\tOff\t400\tAuto\t8\tOff\tSrch\tGlobal\r\n"
                        "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t" +
                        c.code + "\r\nT-Freq\tTFreqId=0\t\t\tOff\t852012500\t2\t\r\n");
        prompts.answer_file(path);
        file_open_list(document());
        ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        click(store().tv_data.roots().back()->key);
        prompts.clear();
        ASSERT_TRUE(select_combo_text(system_editor().cmb_systype, QString::fromLatin1(c.to)));
        EXPECT_EQ(prompts.messages(),
                  QStringList{
                      QStringLiteral("Site frequencies of this system hold a colour code or RAN, "
                                     "which a %1 system does not show: 1. The list file keeps them "
                                     "as they are; choose the former type again to see or clear "
                                     "them.")
                          .arg(QString::fromLatin1(c.to))});
        prompts.clear();
        ASSERT_TRUE(file_save_list(document())) << prompts.messages().join("|").toStdString();
        EXPECT_TRUE(read_bytes(path).contains("\t851012500\t1\t" + QByteArray(c.code) + "\r\n"));
        file_close_all(document());
    }
}

}  // namespace
