// The start-up and quick keys through the card window: a card's key fields that are not the
// index's own "On"/"Off" are shown as they read best and go back to the card as they came,
// and a key the user turns is written as "On" or "Off".

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <functional>

#include "editors/frm_edit_fav.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "patrol_fixture.h"
#include "platform/text_file.h"

namespace {

const QByteArray kHead = "F-List\tKeys\tf_000001.hpd\tOn\tOn\t5\t12";
// Start-up keys 0 to 9 and quick keys 0 to 2 in other words than "On"/"Off"; the others plain.
const QStringList kStartup = {"On", "on", "Off", "1", "\"Off\"", "", "Off", "Yes", "Off", "maybe"};
const QStringList kQuick = QStringList({"off", "Off", "maybe"}) + QStringList(97, "On");

class CardKeysTest : public PatrolTest {
  protected:
    // A card whose index has the one list "Keys" with the key fields given.
    void card_with_keys(const QStringList& startup, const QStringList& quick) {
        const QString root = card("card", kInfo536);
        folder = root + "/BCDx36HP";
        put_list(folder, "f_000001.hpd");
        write_bytes(card_index_path(folder), "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n" +
                                                 line(startup, quick) + "\r\n");
        volumes.roots = {root};
    }
    static QByteArray line(const QStringList& startup, const QStringList& quick) {
        return kHead + "\t" + (startup + quick).join('\t').toLatin1() + "\t";
    }
    // The key fields of the index's line of "Keys".
    QStringList key_fields() const {
        for (const QByteArray& l : index_bytes().split('\n'))
            if (l.startsWith("F-List\tKeys"))
                return QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l).split('\t').mid(7);
        return {};
    }
};

// The list entry editor over the card list's row: only the keys whose boxes were turned are
// written anew, as "On"/"Off"; the rest, and a row applied unchanged, go back as read.
TEST_F(CardKeysTest, TheEditorWritesOnlyTheKeysItsBoxesTurned) {
    const struct {
        const char* name;
        std::function<void(frm_edit_fav*)> edit;
        std::function<void(QStringList&, QStringList&)> written;  // from the fields read
    } cases[] = {
        {"nothing turned", [](frm_edit_fav*) {}, [](QStringList&, QStringList&) {}},
        {"start-up key 1 off, 5 on",
         [](frm_edit_fav* d) {
             d->start[1]->setChecked(false);
             d->start[5]->setChecked(true);
         },
         [](QStringList& s, QStringList&) {
             s[1] = "Off";
             s[5] = "On";
         }},
        {"all quick keys off", [](frm_edit_fav* d) { d->Command2_Click(1); },
         [](QStringList&, QStringList& q) {
             // "off" reads off already; "maybe" read on.
             q = QStringList({"off", "Off", "Off"}) + QStringList(97, "Off");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        card_with_keys(kStartup, kQuick);
        auto w = open(0);
        ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
        QTreeWidgetItem* row = w->ListView1->topLevelItem(0);
        EXPECT_EQ(row->text(CardColumn::kStartupKeys), "1101000100");
        EXPECT_EQ(row->text(CardColumn::kQuickKeys), "001" + QString(97, u'1'));
        w->ListView1->setCurrentItem(row);
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<frm_edit_fav*>(QApplication::activeModalWidget())) {
                c.edit(d);
                d->Command1_Click(0);
            }
        });
        w->ListView1_DblClick();
        QStringList startup = kStartup;
        QStringList quick = kQuick;
        c.written(startup, quick);
        EXPECT_EQ(key_fields(), startup + quick + QStringList{""});
    }
}

// A list another program added to the card while the window was open: the index the window
// writes next keeps its key fields as that program wrote them.
TEST_F(CardKeysTest, AListTheCardGainedKeepsItsKeyFields) {
    card_with_keys(kStartup, kQuick);
    auto w = open(0);
    put_list(folder, "f_000002.hpd");
    const QByteArray gained = line(kQuick.mid(0, 10), kStartup + kQuick.mid(10))
                                  .replace("Keys\tf_000001", "Gained\tf_000002");
    write_bytes(card_index_path(folder), index_bytes() + gained + "\r\n");
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<frm_edit_fav*>(QApplication::activeModalWidget()))
            d->Command1_Click(0);
    });
    w->ListView1_DblClick();
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_TRUE(index_bytes().contains(gained + "\r\n"));
}

// A list read from the card into the program and written back over its file keeps the card's
// key fields: the program's entry keeps them beside its keys.
TEST_F(CardKeysTest, AListReadFromTheCardAndWrittenBackKeepsItsKeyFields) {
    card_with_keys(kStartup, kQuick);
    const QByteArray index = index_bytes();
    auto w = open(3);
    w->command10_Click(2);
    ASSERT_TRUE(list_tables().list_in_use(1));
    w = open(0);
    ASSERT_GE(w->ListView2->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView2->topLevelItem(0)->text(CardColumn::kStartupKeys), "1101000100");
    ASSERT_TRUE(w->Check8->isChecked());
    w->command10_Click(4);
    EXPECT_EQ(key_fields(), kStartup + kQuick + QStringList{""});
    EXPECT_EQ(index_bytes(), index);
}

// The settings file's key lines as another tool may leave them: the upload list shows the
// keys as they read, a save keeps the lines as they came, and the card gets "On"/"Off".
TEST_F(CardKeysTest, ACompanionsKeyLinesAreShownAsTheyReadAndSavedAsTheyCame) {
    card_with_keys(kStartup, kQuick);
    const QString path = copy_fixture("card/list_b.hpd", tmp_path("pc/Keys"));
    const QStringList hpi{kHpiHeader,
                          "1",
                          "list_b.hpd",
                          "Keys",
                          path,
                          "1",
                          "0",
                          "None",
                          "None",
                          "1x1",
                          "0" + QString(120, u'1'),
                          "0",
                          ""};
    const QByteArray hpi_bytes = text_lines_bytes(hpi);
    write_bytes(hpi_path(path), hpi_bytes);
    const int n = laad_file(document(), path);
    ASSERT_GT(n, 0);

    auto w = open(0);
    QTreeWidgetItem* upload = nullptr;
    for (int i = 0; i < w->ListView2->topLevelItemCount(); ++i)
        if (w->ListView2->topLevelItem(i)->text(0) == QString::number(n))
            upload = w->ListView2->topLevelItem(i);
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->text(CardColumn::kStartupKeys), "1010000000");
    EXPECT_EQ(upload->text(CardColumn::kQuickKeys), "0" + QString(99, u'1'));

    ASSERT_TRUE(write_hpd_file(document(), path, store().tv_data, {.list_no = n}).ok);
    EXPECT_EQ(read_bytes(hpi_path(path)), hpi_bytes);

    w->command10_Click(4);
    EXPECT_EQ(key_fields(), QStringList({"On", "Off", "On"}) + QStringList(7, "Off") +
                                QStringList({"Off"}) + QStringList(99, "On") + QStringList{""});
}

}  // namespace
