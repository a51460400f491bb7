// The card's index is a symbolic link to a file off the card, and Write All is run from the
// Scanner menu: the file behind the link is never written; the link is replaced by the new
// index only on the user's yes.

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

#include "app_fixture.h"
#include "card/card_fixture.h"
#include "card/card_index.h"
#include "card_ui/frm_patrol.h"
#include "shell/menus.h"

namespace {

class CardIndexLinkTest : public CardVolumes<AppTest> {
  protected:
    // Opens the list file from the File menu, then Scanner > Write and Write All, answering
    // its questions by answer.
    void write_all(const QString& list, MsgAnswer answer) {
        prompts.answer_file(list);
        const QString file = QStringLiteral("mnu_file");
        const QString open = file_menu_caption(FileCommand::OpenList);
        ASSERT_TRUE(run_command(file, open, menu_index(file, open)));
        prompts.answer(answer);
        const QString menu = QStringLiteral("mnu_scanner_misc");
        const bool played =
            play_modal<frm_patrol>([&] { run_command(menu, "Write", menu_index(menu, "Write")); },
                                   [](frm_patrol& w) { return w.scanner_detected(); },
                                   [](frm_patrol& w) {
                                       QPointer<frm_patrol> shown(&w);
                                       QTest::mouseClick(w.Command10[4], Qt::LeftButton);
                                       if (shown) shown->close();
                                   });
        ASSERT_TRUE(played) << "Scanner > Write showed no card window that found the card";
    }
};

TEST_F(CardIndexLinkTest, WriteAllReplacesALinkedIndexOnlyOnYesAndNeverWritesBehindIt) {
    const QByteArray index =
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "F-List\tOne\tf_000001.hpd\tOff\tOn\tOff\tOff\t\r\n";
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        const bool yes = answer == MsgAnswer::Yes;
        SCOPED_TRACE(yes ? "yes" : "no");
        QDir(tmp_path("volumes")).removeRecursively();
        const QString folder = card(QStringLiteral("card"), kInfo536) + "/BCDx36HP";
        volumes.roots = {tmp_path("volumes/card")};
        put_list(folder, "f_000001.hpd");
        const QString outside = tmp_path("elsewhere/f_list.cfg");
        write_bytes(outside, index);
        const QString path = card_index_path(folder);
        ASSERT_TRUE(QFile::link(outside, path));
        const QString question = "The file \"" + path + "\" is a link to \"" + outside +
                                 "\", not a file of the card.\rReplace the link with the file? \"" +
                                 outside + "\" stays as it is.";
        prompts.clear();

        // A list file of each round's own: the one of the round before is still open.
        const QString list = tmp_path(yes ? "pc/Two yes.hpd" : "pc/Two no.hpd");
        write_bytes(list, fixture_bytes("card/list_b.hpd"));
        write_all(list, answer);

        EXPECT_EQ(prompts.messages().count(question), 1)
            << prompts.messages().join(" | ").toStdString();
        EXPECT_FALSE(prompts.messages().join(" ").contains("already in use"));
        EXPECT_EQ(read_bytes(outside), index);
        EXPECT_EQ(QFileInfo(path).isSymLink(), !yes);
        const QByteArray on_card = read_bytes(path);
        // Yes: the card's own index names the list written; No: the list went back off the card.
        EXPECT_EQ(on_card.contains("\tf_000002.hpd\t"), yes) << on_card.toStdString();
        EXPECT_EQ(QFileInfo::exists(lists(folder) + "/f_000002.hpd"), yes);
        EXPECT_TRUE(on_card.contains("\tOne\tf_000001.hpd\t")) << on_card.toStdString();
    }
}

}  // namespace
