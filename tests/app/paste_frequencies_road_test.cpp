// Edit > Paste Frequencies in the running window: a list of air and marine channels copied
// from a page keeps every channel, those on a CTCSS tone's value too, and the tone column of
// a copied table stays out; the saved list holds exactly those channels.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "app_fixture.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "shell/menus.h"

namespace {

using PasteFrequenciesRoadTest = AppTest;

TEST_F(PasteFrequenciesRoadTest, ChannelsOnToneValuesArePastedAndSaved) {
    const QString path = tmp_path("lists/air.hpd");
    write_bytes(
        path,
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "Conventional\t\t\tAir\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n"
        "C-Group\t\t\tTowers\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n");
    prompts.answer_file(path);
    file_open_list(document());
    click("GRP-999-001-000");

    // A column of channels, then a table whose rows end in a tone.
    QGuiApplication::clipboard()->setText(
        "123.0000\r\n118.8000\r\n156.7000\r\n"
        "Tower\t127.3000\tAM\r\n"
        "Repeater\t146.5200\t100.0\r\n");
    conv_view()->setFocus(Qt::MouseFocusReason);
    conv().set_cursor(1, 1);
    QAction* paste = window->menu_action(QStringLiteral("mnu_editt"), "Paste Frequencies");
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    QStringList column;
    for (int r = 1; r < conv().Rows() && !conv().TextMatrix(r, 1).isEmpty(); ++r)
        column << conv().TextMatrix(r, 1);
    EXPECT_EQ(column,
              QStringList({"123.000000", "118.800000", "156.700000", "127.300000", "146.520000"}));

    ASSERT_TRUE(file_save_list(document()));
    QList<QByteArray> hz;
    for (const QByteArray& line : read_bytes(path).split('\n'))
        if (line.startsWith("C-Freq")) hz << line.split('\t').value(5);
    EXPECT_EQ(hz,
              QList<QByteArray>({"123000000", "118800000", "156700000", "127300000", "146520000"}));
}

}  // namespace
