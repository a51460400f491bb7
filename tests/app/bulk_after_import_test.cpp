// An imported channel or talkgroup is a whole row, whatever its source held: after an import
// through the File menu the bulk channel editor sets a field of every one (the short lines of
// another producer's system text file, a memory file's three fields, the talkgroups of the
// other format alike), the save writes it, and the department shows every cell of an imported
// row as the save wrote it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "app_fixture.h"
#include "bulk/superedit.h"
#include "bulk_ui/frm_superedit.h"
#include "core/frequency.h"
#include "listfiles/record_codec.h"
#include "store/node_keys.h"
#include "store/record_fields.h"

namespace {

// The Delay row of the bulk editor (check1(15), cmb_s(15)).
constexpr int kDelayRow = 15;

struct ImportCase {
    const char* name;
    const char* caption;  // of File > Import
    const char* file;
    QByteArray bytes;
    bool talkgroups;
    int channels;  // in department 0 of system 1
};

// Written from the formats' layouts: another producer's system text file holds a channel's
// cells up to its last one that says something, a memory file three fields of each channel.
const ImportCase kCases[] = {
    {"OtherProducersConventionalFile", "Import Zorm XT File", "shore.qxf",
     "QX,1.00,Other system file\r\n"
     "[Zorm],OtherEdition\r\n"
     "[SYSDATA],SIN,Conventional,Shore\r\n"
     "[C-BANK],0,Harbor\r\n"
     "[C-CHAN],1,\"156.8000\",\"Ch 16\",\"FM\"\r\n"
     "[C-CHAN],2,\"156.4500\",\"Ch 9\",\"NFM\",\"100.0\"\r\n"
     "[C-CHAN],3,\"155.1000\",\"Port\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
     "\"\",\"\",\"\",\"293\"\r\n"
     "[C-CHAN],4,\"155.2000\"\r\n",
     false, 4},
    {"OtherProducersTalkgroups", "Import Zorm XT File", "metro.qxf",
     "QX,1.00,Other system file\r\n"
     "[Zorm],OtherEdition\r\n"
     "[SYSDATA],SIN,Motorola,Metro\r\n"
     "[SITEDATA],SIF,1,North,,,,,,,,,,40123456N,074002124W,25\r\n"
     "[SITETFQ],TFQ,0,851.0125,1\r\n"
     "[T-BANK],0,Dispatch\r\n"
     "[T-CHAN],1,\"100\",\"Disp A\"\r\n"
     "[T-CHAN],2,\"200\",\"Disp B\",\"Off\"\r\n"
     "[T-CHAN],3,\"300\"\r\n",
     true, 3},
    {"MemoryFileChannels", "Import Zorm396/996 File", "county.mem",
     "Zorm996 MEM V1.00\r\n"
     "SYSDATA#,County,,,,,,,,,0\r\n"
     "GROUPDATA#,Fire,,,,1\r\n"
     "HDR,4\r\nHDR,5\r\nHDR,6\r\nHDR,7\r\nHDR,8\r\nHDR,9\r\nHDR,10\r\nHDR,11\r\nHDR,12\r\n"
     "HDR,13\r\nHDR,14\r\nHDR,15\r\nHDR,16\r\nHDR,17\r\nHDR,18\r\nHDR,19\r\nHDR,20\r\n"
     "HDR,21\r\nHDR,22\r\nHDR,23\r\nHDR,24\r\n"
     "CNT,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
     "CHN,154.4300,Fire Disp,Off\r\n"
     "CHN,154.1900,Tac\r\n"
     "CHN,155.0000\r\n",
     false, 3},
    {"MemoryFileTalkgroups", "Import Zorm396/996 File", "metro.mem",
     "Zorm996 MEM V1.00\r\n"
     "SYSDATA#,Metro,,,,,,,,,1\r\n"
     "GROUPDATA#,Dispatch,,,,1\r\n"
     "SITESET#,North\r\n"
     "SITEFR#,08510125,1\r\n"
     "HDR,6\r\nHDR,7\r\nHDR,8\r\nHDR,9\r\nHDR,10\r\nHDR,11\r\nHDR,12\r\nHDR,13\r\nHDR,14\r\n"
     "HDR,15\r\nHDR,16\r\nHDR,17\r\nHDR,18\r\nHDR,19\r\nHDR,20\r\nHDR,21\r\nHDR,22\r\n"
     "HDR,23\r\nHDR,24\r\n"
     "CNT,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
     "CHN,100,Disp A,Off\r\n"
     "CHN,200\r\n",
     true, 2},
};

// The channel and talkgroup records of a list file, each decoded into the department line the
// list reader makes of it, numbered from 1 in file order.
std::vector<QStringList> saved_rows(const QByteArray& list, bool talkgroups) {
    std::vector<QStringList> rows;
    for (QByteArray line : list.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        const QStringList tokens = list_tokens(line);
        const int n = int(rows.size()) + 1;
        if (!talkgroups && tokens.value(list_token::kTag) == u"C-Freq")
            rows.push_back(decode_conv_channel(tokens, n).fields);
        if (talkgroups && tokens.value(list_token::kTag) == u"TGID")
            rows.push_back(decode_talkgroup(tokens, n).fields);
    }
    return rows;
}

void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

class BulkImportFixture : public AppTest {
  protected:
    // File > Import > caption, the dialog answered with the fixture written into the test's
    // folder.
    void import_through_the_menu(const ImportCase& c) {
        const QString path = tmp_path(QStringLiteral("in/") + QString::fromLatin1(c.file));
        write_bytes(path, c.bytes);
        prompts.answer_file(path);
        QAction* import = window->menu_action("mnu_ex_csv", QString::fromLatin1(c.caption));
        ASSERT_NE(import, nullptr);
        import->trigger();
        ASSERT_TRUE(store().tv_data.contains(group_key(1, 0)));
        ASSERT_EQ(prompts.messages(), QStringList()) << "the fixture imports whole";
    }

    // Plays the bulk editor that Options > Bulk Channel Edit shows as a user does: the kind
    // chosen, "< All Systems >" picked, every row ticked, "Delay:" ticked and set to delay, the
    // apply clicked, then whatever act does before the window is closed.
    void bulk_delay(bool talkgroups, const QString& delay,
                    const std::function<void(frm_superedit&)>& before_apply = {}) {
        bool played = false;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* w = qobject_cast<frm_superedit*>(QApplication::activeModalWidget());
            if (!w) return;
            timer.stop();
            play_bulk_editor(*w, talkgroups, delay, before_apply);
            QTest::mouseClick(w->Command4, Qt::LeftButton);
            played = true;
        });
        timer.start();
        QAction* bulk = window->menu_action("mnu_options1", "Bulk Channel Edit");
        ASSERT_NE(bulk, nullptr);
        bulk->trigger();
        ASSERT_TRUE(played) << "the bulk editor did not open";
    }
    static void play_bulk_editor(frm_superedit& w, bool talkgroups, const QString& delay,
                                 const std::function<void(frm_superedit&)>& before_apply) {
        if (talkgroups) QTest::mouseClick(w.Option2[1], Qt::LeftButton);
        w.Combo1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Combo1, Qt::Key_Home);
        EXPECT_EQ(w.Combo1->currentText(), "   < All Systems >");
        QTest::mouseClick(w.Command2[0], Qt::LeftButton);
        QTest::mouseClick(w.check1[kDelayRow], Qt::LeftButton);
        EXPECT_TRUE(w.check1[kDelayRow]->isChecked());
        w.cmb_s[kDelayRow]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.cmb_s[kDelayRow], delay);
        EXPECT_EQ(w.cmb_s[kDelayRow]->currentText(), delay);
        if (before_apply) before_apply(w);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
    }

    // File > Save HPD File As from the system's node, into a new file of the test's folder:
    // the bytes written.
    QByteArray save_as() {
        click(sys_key(1));
        QDir().mkpath(tmp_path("lists"));
        const QString path = tmp_path("lists/imported.hpd");
        prompts.answer_file(path);
        QAction* save = window->menu_action("mnu_file", "Save HPD File As");
        EXPECT_NE(save, nullptr);
        if (!save) return {};
        save->trigger();
        EXPECT_TRUE(QFile::exists(path)) << prompts.messages().join("|").toStdString();
        return read_bytes(path);
    }
};

class BulkAfterImportTest : public BulkImportFixture,
                            public ::testing::WithParamInterface<ImportCase> {};

TEST_P(BulkAfterImportTest, EveryImportedRowTakesTheBulkValueAndShowsWhatTheSaveWrote) {
    const ImportCase& c = GetParam();
    import_through_the_menu(c);
    prompts.clear();
    bulk_delay(c.talkgroups, QStringLiteral("5"));
    EXPECT_EQ(prompts.messages(), QStringList()) << "every ticked row took the value";

    const QByteArray saved = save_as();
    const std::vector<QStringList> rows = saved_rows(saved, c.talkgroups);
    ASSERT_EQ(int(rows.size()), c.channels) << saved.toStdString();
    const int delay = c.talkgroups ? int(talkgroup_field::kDelay) : int(channel_field::kDelay);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.value(delay), "5") << row.join(u',').toStdString();

    click(group_key(1, 0));
    FlexGrid& grid = c.talkgroups ? trunk() : conv();
    ASSERT_EQ(grid.Cols(),
              c.talkgroups ? int(talkgroup_field::kCount) : int(channel_field::kCount));
    for (int r = 1; r <= c.channels; ++r) {
        const QStringList& written = rows[size_t(r - 1)];
        for (int col = 1; col < grid.Cols(); ++col) {
            SCOPED_TRACE(
                QStringLiteral("row %1, %2").arg(r).arg(grid.TextMatrix(0, col)).toStdString());
            const QString shown = grid.TextMatrix(r, col);
            // A frequency is shown as its source wrote it, and written in hertz.
            if (!c.talkgroups && col == channel_field::kFrequency)
                EXPECT_EQ(Frequency::from_mhz_text(shown), Frequency::from_mhz_text(written[col]));
            else  // spelled as the column's list spells it ("All"), the file as it does ("ALL")
                EXPECT_EQ(shown.toUpper(), written.value(col).toUpper());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachImport, BulkAfterImportTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using BulkLinesGoneTest = BulkImportFixture;

// A ticked channel whose department file went while the editor was open takes nothing, and the
// editor says so instead of passing over it.
TEST_F(BulkLinesGoneTest, TheEditorSaysHowManyTickedChannelsItCouldNotChange) {
    import_through_the_menu(kCases[0]);
    prompts.clear();
    bulk_delay(false, QStringLiteral("5"), [](frm_superedit&) {
        QFile::remove(group_file_path(1, 0, list_settings().temp_folder));
    });
    EXPECT_EQ(prompts.messages(), QStringList{channels_not_changed_text(4, false)});
    EXPECT_EQ(channels_not_changed_text(4, false),
              "4 ticked channels were not changed: their department files no longer hold them.");
    EXPECT_EQ(channels_not_changed_text(1, true),
              "1 ticked talkgroup was not changed: its department file no longer holds it.");
}

}  // namespace
