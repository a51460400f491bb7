// Whichever way a channel's squelch mode or code was set (the grid's SQ Mode cell, the bulk
// channel editor, Edit > Paste, an import), the saved list holds the code in the form of its
// own kind. A code the file has no form for under its mode, or one that could be of more than
// one kind, stops the save with a message naming the channel, and the file keeps its bytes.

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
#include "core/csv_fields.h"
#include "editors/frm_mdi_systemedit.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"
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

// Codes each kind of which the file and the code itself tell apart: a tone, a DCS code of the
// table and one outside it, a NAC.
const std::vector<const char*> kOwnKinds = {"TONE=C100.0", "TONE=D023", "NAC=293", "TONE=D017"};
// And the short numbers that only their mode makes a colour code, a RAN or an area.
const std::vector<const char*> kEveryKind = {"TONE=C100.0", "TONE=D023", "NAC=293", "TONE=D017",
                                             "ColorCode=1", "RAN=5",     "Area=1"};

// The message line naming channel n of the list with its squelch.
QString named(int n, const char* mode, const char* code) {
    return QStringLiteral("Codes / Kinds / %1 Ch%2: SQ Mode \"%3\", SQ Code \"%4\"")
        .arg(mhz(n))
        .arg(n)
        .arg(QString::fromLatin1(mode), QString::fromLatin1(code));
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

    // Options > Bulk Channel Edit: every channel of every system ticked, SQ Mode set to mode;
    // the department shown first, so the list is the one a save writes.
    void bulk_squelch_mode(const QString& mode) {
        show_department();
        bool applied = false;
        auto* timer = new QTimer;
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [timer, mode, &applied] {
            auto* w = qobject_cast<frm_superedit*>(QApplication::activeModalWidget());
            if (!w) return;
            timer->stop();
            timer->deleteLater();
            w->Combo1->setCurrentIndex(0);
            w->Combo1_Click();
            w->Command2_Click(0);
            w->check1[2]->setChecked(true);
            const int at = w->cmb_s[2]->findText(mode);
            if (at >= 0) {
                w->cmb_s[2]->setCurrentIndex(at);
                w->Command3_Click();
                applied = true;
            }
            w->close();
        });
        timer->start();
        ASSERT_TRUE(run_command("mnu_options1", "Bulk Channel Edit"));
        ASSERT_TRUE(applied) << mode.toStdString() << " is not offered";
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
};

TEST_F(SquelchFormsTest, ADcsCodeOutsideTheTableIsShownAsDcsAndSavedAsRead) {
    const QByteArray bytes = list_of({"TONE=D015", "TONE=D017", "TONE=D023"});
    open_list(bytes);
    show_department();
    for (const auto& [row, code] : {std::pair{1, "015"}, {2, "017"}, {3, "023"}}) {
        EXPECT_EQ(conv().TextMatrix(row, kModeCol), "DCS") << code;
        EXPECT_EQ(conv().TextMatrix(row, kCodeCol), code);
    }
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path_), bytes));
}

// F2 on each row's SQ Mode cell, the same mode chosen for all.
class GridModeChangeTest : public SquelchFormsTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(GridModeChangeTest, KeepsEveryCodeInItsOwnFormOrStopsTheSave) {
    const char* mode = GetParam();
    const QByteArray before = list_of(kEveryKind);
    open_list(before);
    show_department();
    for (int row = 1; row <= int(kEveryKind.size()); ++row)
        choose_in_cell(row, kModeCol, QString::fromLatin1(mode));
    // "1" and "5" are a NAC, a colour code, a RAN, an area or a dPMR code as much as the
    // other: under a mode that does not make them one, the file cannot tell.
    expect_save_refused(before, {named(5, mode, "1"), named(6, mode, "5"), named(7, mode, "1")});

    // Their own modes back, and the rest of the codes are saved in their own kinds' forms.
    choose_in_cell(5, kModeCol, "DMR");
    choose_in_cell(6, kModeCol, "RAN");
    choose_in_cell(7, kModeCol, "IDAS");
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path_), before));
}

INSTANTIATE_TEST_SUITE_P(ToneModes, GridModeChangeTest, ::testing::Values("CTCSS", "DCS", "dPMR"));

TEST_F(SquelchFormsTest, ADpmrCodeChosenInTheGridStopsTheSave) {
    const QByteArray before = list_of(kOwnKinds);
    open_list(before);
    show_department();
    const int row = int(kOwnKinds.size()) + 1;
    new_channel(row);
    choose_in_cell(row, kModeCol, "dPMR");
    choose_in_cell(row, kCodeCol, "7");
    prompts.clear();
    EXPECT_FALSE(file_save_list(document()));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().endsWith(
        QStringLiteral("\rCodes / Kinds / %1: SQ Mode \"dPMR\", SQ Code \"7\"").arg(mhz(row))))
        << prompts.messages().first().toStdString();
    EXPECT_TRUE(same_bytes(read_bytes(path_), before));

    // Under a mode the file has a form for, the code is saved.
    choose_in_cell(row, kModeCol, "DMR");
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path_), before + channel(row, "ColorCode=7", false)));
}

// The toolbar's Check holds a code to the list writer's rule: what it passes is saved, what
// the save would refuse it reports, and it gives no channel a mode its code is not of.
TEST_F(SquelchFormsTest, TheCheckReportsTheCodesTheSaveWouldRefuse) {
    const QByteArray before = kHead;
    open_list(before);
    show_department();
    QAction* paste = window->menu_action(QStringLiteral("mnu_editt"), "Paste");
    ASSERT_NE(paste, nullptr);
    const auto paste_code = [&](int row, const char* code) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(code));
        conv_view()->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, kCodeCol);
        paste->trigger();
        ASSERT_EQ(conv().TextMatrix(row, kCodeCol), code);
    };
    new_channel(1);
    paste_code(1, "5");
    new_channel(2);
    choose_in_cell(2, kModeCol, "dPMR");
    choose_in_cell(2, kCodeCol, "7");
    new_channel(3);
    paste_code(3, "293");
    prompts.clear();
    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    EXPECT_NE(conv().TextMatrix(1, kModeCol), "P25") << "a short number is no NAC by itself";
    EXPECT_EQ(conv().TextMatrix(2, kModeCol), "dPMR");
    EXPECT_EQ(conv().TextMatrix(3, kModeCol), "P25");
    ASSERT_EQ(prompts.messages().size(), 1);
    QStringList lines = prompts.messages().first().split(u'\n');
    lines.removeFirst();
    EXPECT_EQ(lines, QStringList({QStringLiteral("SQ Code, row 1: 5"),
                                  QStringLiteral("SQ Code, row 2: 7")}));
    prompts.clear();
    EXPECT_FALSE(file_save_list(document())) << "the save refuses what the Check reported";
    EXPECT_TRUE(same_bytes(read_bytes(path_), before));

    // Given modes whose codes the file holds, the Check passes them and the save writes them.
    choose_in_cell(1, kModeCol, "RAN");
    choose_in_cell(2, kModeCol, "DMR");
    prompts.clear();
    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    EXPECT_EQ(prompts.messages(), QStringList());
    ASSERT_TRUE(file_save_list(document()));
    // The Check gave the new channels their modulation too.
    QByteArray channels = channel(1, "RAN=5", false) + channel(2, "ColorCode=7", false) +
                          channel(3, "NAC=293", false);
    channels.replace("\tAUTO\t", "\tFM\t");
    EXPECT_TRUE(same_bytes(read_bytes(path_), before + channels));
}

// A bare number another program left in a channel's audio field is of no kind the list can
// write back: the Check gives it no mode of a kind and reports it, and the codes of their own
// kinds pass.
TEST_F(SquelchFormsTest, TheCheckReportsABareNumberTheListHeld) {
    open_list(list_of({"TONE=C100.0", "5", "NAC=293"}));
    show_department();
    ASSERT_EQ(conv().TextMatrix(2, kCodeCol), "5");
    prompts.clear();
    ASSERT_TRUE(run_command(QStringLiteral("toolbar"), QStringLiteral("Check")));
    EXPECT_EQ(conv().TextMatrix(2, kModeCol), "All") << "no NAC the channel never had";
    ASSERT_EQ(prompts.messages().size(), 1);
    QStringList lines = prompts.messages().first().split(u'\n');
    lines.removeFirst();
    EXPECT_EQ(lines, QStringList({QStringLiteral("SQ Code, row 2: 5")}));
}

// Options > Bulk Channel Edit, SQ Mode set for every channel.
class BulkModeChangeTest : public SquelchFormsTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(BulkModeChangeTest, KeepsCodesOfTheirOwnKindInTheirForms) {
    const QByteArray before = list_of(kOwnKinds);
    open_list(before);
    bulk_squelch_mode(QString::fromLatin1(GetParam()));
    const QStringList lines = channel_lines(1, 0);
    ASSERT_GE(lines.size(), qsizetype(kOwnKinds.size()));
    for (const QString& line : lines) {
        if (!csv_field(line, 1).isEmpty()) {
            EXPECT_EQ(csv_field(line, 5), GetParam());
        }
    }
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path_), before));
}

TEST_P(BulkModeChangeTest, StopsTheSaveOnCodesOnlyTheirModeMadeAKind) {
    const char* mode = GetParam();
    const QByteArray before = list_of(kEveryKind);
    open_list(before);
    bulk_squelch_mode(QString::fromLatin1(mode));
    expect_save_refused(before, {named(5, mode, "1"), named(6, mode, "5"), named(7, mode, "1")});
}

INSTANTIATE_TEST_SUITE_P(ToneModes, BulkModeChangeTest, ::testing::Values("CTCSS", "DCS", "dPMR"));

// Edit > Paste onto the SQ Code cell of new channels, which have no squelch mode.
TEST_F(SquelchFormsTest, ACodePastedOntoANewChannelIsSavedInItsKindsForm) {
    const QByteArray before = kHead;
    open_list(before);
    show_department();
    const std::pair<const char*, const char*> pasted[] = {
        {"100.0", "TONE=C100.0"}, {"023", "TONE=D023"}, {"Search", "TONE=Srch"},
        {"293", "NAC=293"},       {"017", "TONE=D017"},
    };
    QAction* paste = window->menu_action(QStringLiteral("mnu_editt"), "Paste");
    ASSERT_NE(paste, nullptr);
    QByteArray expected = before;
    int row = 0;
    for (const auto& [code, form] : pasted) {
        new_channel(++row);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(code));
        conv_view()->setFocus(Qt::MouseFocusReason);
        conv().set_cursor(row, kCodeCol);
        paste->trigger();
        ASSERT_EQ(conv().TextMatrix(row, kCodeCol), code);
        expected += channel(row, form, false);
    }
    ASSERT_TRUE(file_save_list(document()));
    EXPECT_TRUE(same_bytes(read_bytes(path_), expected));

    // A number that could be of any kind is no code the file can hold without its mode.
    new_channel(++row);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    conv_view()->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(row, kCodeCol);
    paste->trigger();
    ASSERT_EQ(conv().TextMatrix(row, kCodeCol), "5");
    ASSERT_EQ(conv().TextMatrix(row, kModeCol), "");
    prompts.clear();
    EXPECT_FALSE(file_save_list(document()));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().endsWith(
        QStringLiteral("\rCodes / Kinds / %1: SQ Mode \"\", SQ Code \"5\"").arg(mhz(row))))
        << prompts.messages().first().toStdString();
    EXPECT_TRUE(same_bytes(read_bytes(path_), expected));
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
    import({{1, "100.0", ""}, {2, "023", ""}, {3, "", "293"}, { 4, "017", "" }});
    ASSERT_TRUE(file_save_list(document())) << prompts.messages().join("|").toStdString();
    QList<QByteArray> audio;
    for (const QByteArray& line : read_bytes(path_).split('\n'))
        if (line.startsWith("C-Freq\t")) audio << line.split('\t').value(7);
    EXPECT_EQ(audio, (QList<QByteArray>{"TONE=C100.0", "TONE=D023", "NAC=293", "TONE=D017"}));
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
        QStringLiteral("\rCodes / Kinds / %1 Ch5: SQ Mode \"DCS\", SQ Code \"5\"")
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

}  // namespace
