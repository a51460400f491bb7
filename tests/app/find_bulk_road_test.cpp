// The duplicate search and the bulk channel editor as the user reaches them: through the
// Options menu, over the department files of an opened list, with the modal windows played by
// timers while they are shown.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include "app_fixture.h"
#include "bulk_ui/frm_superedit.h"
#include "core/csv_fields.h"
#include "core_ui/list_view_helpers.h"
#include "find_ui/frm_find_enh.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"

namespace {

// Runs f on the modal window of type W once it is shown and ready, then closes it.
template <typename W, typename Ready, typename F>
void when_ready(Ready ready, F f) {
    auto* timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, f] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !ready(*w)) return;
        timer->stop();
        timer->deleteLater();
        f(*w);
        w->close();
    });
    timer->start();
}

}  // namespace

using FindBulkRoadTest = AppTest;

TEST_F(FindBulkRoadTest, DuplicatesFoundInAllSystemsAreDeletedButOne) {
    open_fixture_list();
    QStringList dispatch = channel_lines(1, 0);
    ASSERT_FALSE(dispatch.isEmpty());
    QString copy = dispatch.first();
    ASSERT_TRUE(set_csv_field(copy, "9", 0));
    const QStringList ems = channel_lines(1, 1);
    write_bytes(group_file_path(1, 1, list_settings().temp_folder),
                (ems + QStringList{copy}).join("\r\n").toLatin1() + "\r\n");

    QString caption;
    int rows = 0;
    prompts.answer(MsgAnswer::Yes);
    when_ready<frm_find_enh>([](frm_find_enh& w) { return !w.Timer1->isActive(); },
                             [&](frm_find_enh& w) {
                                 caption = w.windowTitle();
                                 rows = w.ListView1->topLevelItemCount();
                                 w.Command6_Click();
                                 w.Command3_Click();
                             });
    const QString entry = "In All Systems (Frequencies)";
    ASSERT_TRUE(run_command("mnu_find_dup", entry, menu_index("mnu_find_dup", entry)));
    EXPECT_EQ(caption, "Find: 12");
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(channel_lines(1, 1), ems);
    EXPECT_EQ(channel_lines(1, 0), dispatch);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[1], -1);
}

// More talkgroups than the channel index holds: the search compares the first ones, and both
// the message and the result list say how many of how many.
TEST_F(FindBulkRoadTest, ASearchOverMoreTalkgroupsThanTheIndexHoldsSaysHowMuchItCompared) {
    open_fixture_list();
    constexpr int kTalkgroups = 38553;
    constexpr int kPerDepartment = 10000;
    // Talkgroups 1 to 38552, then 7 again: a duplicate of one compared, but itself past the
    // index's limit. 20 and 9020 in the first department are one talkgroup.
    QByteArray lines[4];
    for (int i = 1; i <= kTalkgroups; ++i) {
        const int tgid = i == kTalkgroups ? 7 : (i == 9020 ? 20 : i);
        lines[(i - 1) / kPerDepartment] += QByteArray::number((i - 1) % kPerDepartment + 1) + ',' +
                                           QByteArray::number(tgid) + ",TG\r\n";
    }
    // These are the only channels of the session.
    kill_tempies("all", list_settings().temp_folder);
    for (int g = 0; g < 4; ++g)
        write_bytes(group_file_path(2, 10 + g, list_settings().temp_folder), lines[g]);

    QStringList data;
    QString compared;
    when_ready<frm_find_enh>([](frm_find_enh& w) { return !w.Timer1->isActive(); },
                             [&](frm_find_enh& w) {
                                 for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
                                     data << w.ListView1->topLevelItem(i)->text(1);
                                 compared = w.lbl_compared->text();
                             });
    QAction* all_tgids = window->menu_action("mnu_find_dup", "In All Systems (TGid)");
    ASSERT_NE(all_tgids, nullptr);
    all_tgids->trigger();
    EXPECT_EQ(prompts.messages(),
              QStringList{"Too many talkgroups to take at once: only the first 30001 of 38553 "
                          "are taken."});
    EXPECT_EQ(compared, "Compared the first 30001 of 38553 talkgroups.");
    ASSERT_EQ(data.size(), 2) << data.join(" / ").toStdString();
    EXPECT_TRUE(data[1].startsWith("DUP")) << data[1].toStdString();

    // Within the limit the list says it compared them all.
    for (int g = 1; g < 4; ++g)
        QFile::remove(group_file_path(2, 10 + g, list_settings().temp_folder));
    compared.clear();
    when_ready<frm_find_enh>([](frm_find_enh& w) { return !w.Timer1->isActive(); },
                             [&](frm_find_enh& w) { compared = w.lbl_compared->text(); });
    all_tgids->trigger();
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(compared.startsWith("Compared ") && !compared.contains("first"))
        << compared.toStdString();
}

TEST_F(FindBulkRoadTest, BulkEditSetsAlertLightOfEveryConventionalChannel) {
    open_fixture_list();
    const QStringList before0 = channel_lines(1, 0);
    const QStringList before1 = channel_lines(1, 1);
    when_ready<frm_superedit>([](frm_superedit&) { return true; },
                              [](frm_superedit& w) {
                                  w.Combo1->setCurrentIndex(0);
                                  w.Combo1_Click();
                                  w.Command2_Click(0);
                                  w.check1[19]->setChecked(true);
                                  w.cmb_s[19]->setCurrentIndex(w.cmb_s[19]->findText("Red"));
                                  w.Command3_Click();
                              });
    ASSERT_TRUE(run_command("mnu_options1", "Bulk Channel Edit"));
    for (const auto& [before, after] :
         {std::pair{before0, channel_lines(1, 0)}, std::pair{before1, channel_lines(1, 1)}}) {
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            QString expected = before[i];
            set_csv_field(expected, "Red", 13);
            EXPECT_EQ(after[i], expected);
        }
    }
    EXPECT_EQ(list_settings().system_changed[1], -1);
}
