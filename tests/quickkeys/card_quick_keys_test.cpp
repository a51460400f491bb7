/*
 * Checks how a scanner card's favorites lists become rows of quick keys, and how the card is found
 * among the volumes. The helpers build TAB-separated lines, which either go to files on a made-up
 * card, read by read_card_quick_keys, or straight to quick_key_rows with a callback in place of
 * the disk. The scan tests follow the whole path: scan_for_quick_key_card picks a folder, writes a
 * log of the places tried and stores the scanner's identity in the settings.
 */
#include "quickkeys/card_quick_keys.h"

#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "card/card_fixture.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

// A TAB-separated line: the tag, then the given fields; the others empty up to count.
QString tab_line(const QString& tag, const std::map<int, QString>& fields, int count = 18) {
    // The line has count fields whatever is given, so a field number must stay below count. A tag
    // with fields 3 and 9 still makes 18 fields, those between them empty.
    QStringList f(count, QString());
    f[0] = tag;
    for (const auto& [n, v] : fields) f[n] = v;
    return f.join(u'\t');
}

// An index line: the name is field 1, the file field 2 and the quick key field 5.
QString f_list(const QString& name, const QString& file, const QString& key) {
    return tab_line(QStringLiteral("F-List"), {{1, name}, {2, file}, {5, key}}, 8);
}

QByteArray crlf(const QStringList& lines) {
    // Every line, the last included, ends in CR LF, and letters are stored as Latin-1, so an
    // accented e is the single byte e9.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

class CardQuickKeyTest : public CardTest {
  protected:
    static void put(const QString& card_folder, const QString& file, const QStringList& lines) {
        write_bytes(card_folder + "/favorites_lists/" + file, crlf(lines));
    }
};

// The tag, then model, serial number and firmware version, separated by TABs.
const QString kInfo = QStringLiteral("Scanner\tBCD536HP\tSN1234\t1.05.01");

}  // namespace

TEST_F(CardQuickKeyTest, TheCardGivesRowsShortcutsAndSortKeys) {
    const QString root = card("a", kInfo);
    const QString folder = root + "/BCDx36HP";
    // Only lines tagged "F-List" give rows; the two header lines and "Other" are passed over. No
    // file is written for "Gone", which still keeps its own row.
    put(folder, "f_list.cfg",
        {"TargetModel\tBCDx36HP", "FormatVersion\t1.00", f_list("Three", "f_000001.hpd", "3"),
         "Other\tline", f_list("Loose", "f_000002.hpd", "Off"),
         f_list("Gone", "f_000009.hpd", "7")});
    // The trunk system stands first here, but the rows list conventional systems before trunked
    // ones. A department whose key is "Off" is left out, while one with a blank key stays, without
    // a shortcut.
    put(folder, "f_000001.hpd",
        {tab_line("Trunk", {{3, "Metro"}, {12, "8"}}), tab_line("Site", {{3, "North"}, {16, ""}}),
         tab_line("Conventional", {{3, "County"}, {7, "5"}}),
         tab_line("C-Group", {{3, "Fire"}, {9, "2"}}),
         tab_line("C-Group", {{3, "Hidden"}, {9, "Off"}}),
         tab_line("C-Group", {{3, "Blank"}, {9, ""}}),
         tab_line("T-Group", {{3, "Police"}, {9, "4"}}),
         tab_line("Site", {{3, "South"}, {16, "Off"}})});
    // The list itself is "Off", so its department gets "-" as shortcut. The site has no trunk
    // system before it, which leaves the system's key blank.
    put(folder, "f_000002.hpd",
        {tab_line("Conventional", {{3, "\"Quoted\""}, {7, "1"}}),
         tab_line("C-Group", {{3, QString::fromLatin1("Caf\xe9")}, {9, "6"}}),
         tab_line("Site", {{3, "Short"}})});
    const QList<QuickKeyRow> rows = read_card_quick_keys(folder);
    // A sort key is 1, the list's key in three digits (100 for "Off") and six digits for the row's
    // place. The place counts on over all lists, blank rows included: County is row 2, giving
    // 1003000002, and Quoted is row 11, giving 1100000011. "FL:" rows have zeros there, so they
    // lead their list.
    const QList<QuickKeyRow> expected{
        {"FL:", "Three", "3", "-", "-", "3", "1003000000"},
        {"[CONV]", "County", "3", "5", "-", "3.5", "1003000002"},
        {"[DEP]", "Fire", "3", "5", "2", "3.5.2", "1003000003"},
        {"[DEP]", "Blank", "3", "5", "", "", "1003000004"},
        {"[TRUNK]", "Metro", "3", "8", "-", "3.8", "1003000005"},
        {"[SITE]", "North", "3", "8", "", "3.8", "1003000006"},
        {"[DEP]", "Police", "3", "8", "4", "3.8.4", "1003000007"},
        {"[SITE]", "South", "3", "8", "Off", "3.8.Off", "1003000008"},
        {" ", "", "", "", "", "", ""},
        {"FL:", "Loose", "Off", "-", "-", "Off", "1100000000"},
        {"[CONV]", "Quoted", "Off", "1", "-", "Off.1", "1100000011"},
        {"[DEP]", QString::fromLatin1("Caf\xe9"), "Off", "1", "6", "-", "1100000012"},
        {"[SITE]", "Short", "Off", "", "", "Off.", "1100000013"},
        {" ", "", "", "", "", "", ""},
        {"FL:", "Gone", "7", "-", "-", "7", "1007000000"},
        {" ", "", "", "", "", "", ""},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;

    QList<QuickKeyRow> sorted = rows;
    // The blank rows have an empty key and move to the front. "Gone" with 007 comes before "Loose"
    // with 100, though the index lists them the other way round.
    sort_quick_key_rows(sorted);
    QStringList order;
    for (const QuickKeyRow& r : sorted) order << r.kind + r.name;
    EXPECT_EQ(order, (QStringList{" ", " ", " ", "FL:Three", "[CONV]County", "[DEP]Fire",
                                  "[DEP]Blank", "[TRUNK]Metro", "[SITE]North", "[DEP]Police",
                                  "[SITE]South", "FL:Gone", "FL:Loose", "[CONV]Quoted",
                                  QString::fromLatin1("[DEP]Caf\xe9"), "[SITE]Short"}));
}

// A list's name in the index and every name in its file lose only a pair of quotes around the
// whole name; a quote at one end alone is part of the name.
TEST_F(CardQuickKeyTest, OnlyAPairOfQuotesAroundTheNameIsDropped) {
    // The last case is one quote that is both the first and the last character, which does not
    // make a pair.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"\"Quoted\"", "Quoted"},
        {"Say \"Hi\"", "Say \"Hi\""},
        {"\"Quoted\" Net", "\"Quoted\" Net"},
        {"\"", "\""},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        const QString shown = QString::fromLatin1(c.shown);
        // The callback stands for reading a list file: it gets the file name and returns its
        // lines, or nullopt when there are none to read.
        const auto rows = quick_key_rows({f_list(stored, "f", "1")}, [&](const QString&) {
            return std::optional<QStringList>{{tab_line("Conventional", {{3, stored}, {7, "2"}}),
                                               tab_line("C-Group", {{3, stored}, {9, "3"}}),
                                               tab_line("Trunk", {{3, stored}, {12, "4"}}),
                                               tab_line("Site", {{3, stored}, {16, "5"}}),
                                               tab_line("T-Group", {{3, stored}, {9, "6"}})}};
        });
        // The list, five entries of its file and the closing blank row, which has no name and is
        // left out of the loop.
        ASSERT_EQ(rows.size(), 7) << c.stored;
        for (qsizetype i = 0; i < 6; ++i)
            EXPECT_EQ(rows[i].name, shown)
                << c.stored << " in row " << i << " " << rows[i].kind.toStdString();
    }
}

TEST_F(CardQuickKeyTest, ListKeysOtherThanWholeNumbersSortAsOff) {
    const auto rows = quick_key_rows({f_list("A", "", "03"), f_list("B", "", ""),
                                      f_list("C", "", "x1"), f_list("D", "", "1234")},
                                     [](const QString&) { return std::nullopt; });
    // With no file to read, each list gives its own row and a blank one, so the lists are at the
    // even indexes.
    ASSERT_EQ(rows.size(), 8);
    // "03" counts as 3, giving 003. A blank key, "x1" and the four-digit "1234" all get 100, the
    // same as a list that is off.
    EXPECT_EQ(rows[0].sort_key, QStringLiteral("1003000000"));
    EXPECT_EQ(rows[2].sort_key, QStringLiteral("1100000000"));
    EXPECT_EQ(rows[4].sort_key, QStringLiteral("1100000000"));
    EXPECT_EQ(rows[6].sort_key, QStringLiteral("1100000000"));
    // A department's shortcut writes the list's number plainly.
    const auto dep = quick_key_rows({f_list("A", "f", "03")}, [](const QString&) {
        return std::optional<QStringList>{
            {tab_line("Conventional", {{7, "5"}}), tab_line("C-Group", {{9, "2"}})}};
    });
    // The system's row keeps the key as written, "03", while the department's row below turns it
    // into 3.
    EXPECT_EQ(dep[1].shortcut, QStringLiteral("03.5"));
    EXPECT_EQ(dep[2].shortcut, QStringLiteral("3.5.2"));
}

TEST_F(CardQuickKeyTest, AListFileOutsideTheListFolderIsNotOpened) {
    const QString folder = card("a", kInfo) + "/BCDx36HP";
    put(folder, "f_list.cfg", {f_list("Out", "../x.hpd", "1"), f_list("Abs", "/etc/x.hpd", "1")});
    // This is where "../x.hpd" leads from the lists folder, so the file does exist; opening it
    // would add a row for "Leak".
    write_bytes(folder + "/x.hpd", crlf({tab_line("Conventional", {{3, "Leak"}, {7, "5"}})}));
    const QList<QuickKeyRow> rows = read_card_quick_keys(folder);
    // Two lists, each with its own row and a blank one, and nothing from any file.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].name, QStringLiteral("Out"));
    EXPECT_EQ(rows[1].kind, QStringLiteral(" "));
    EXPECT_TRUE(read_card_quick_keys(tmp_path("nothing")).isEmpty());
}

TEST_F(CardQuickKeyTest, TheScanTakesTheFirstCardAndPrefersUbcdx36) {
    const QString data = tmp_path("data");
    // The scan writes drivetest.txt here, so the folder is made beforehand.
    QDir().mkpath(data);
    const QString empty = tmp_path("volumes/empty");
    QDir().mkpath(empty);
    // One volume with both folders: BCDx36HP with an unknown identity and UBCDx36 with a full one.
    // The result tells which of them was used.
    const QString both = card("both", QStringLiteral("unknown"));
    card("both", kInfo, "UBCDx36");
    const QString later = card("later", kInfo);

    const QuickKeyScan none = scan_for_quick_key_card({"D:"}, {empty}, data, settings_store());
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.status_text, kQuickKeyScannerNotFound);
    // The log names the drives and volumes tried even when no card is found.
    EXPECT_EQ(read_bytes(data + "/drivetest.txt"),
              ("D:\r\n" + empty + " / 76 / " + empty + ":\\HomePatrol\r\n").toUtf8());

    const QuickKeyScan s =
        scan_for_quick_key_card({}, {empty, both, later}, data, settings_store());
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.card_folder, both + "/UBCDx36");
    EXPECT_EQ(s.status_text,
              "UBCDx36HP detected at drive " + both + " DBase= Firmware=1.05.01 Serial=SN1234");
    EXPECT_EQ(get_setting(QStringLiteral("serienum"), QString(), QStringLiteral("general")),
              QStringLiteral("SN1234"));
    // The identity line is stored whole, with commas in place of its TABs.
    EXPECT_EQ(get_setting(QStringLiteral("hpinfo"), QString(), QStringLiteral("general")),
              QStringLiteral("Scanner,BCD536HP,SN1234,1.05.01"));
    // The scan stops at the first card, so the volume after it is never tried and does not show up
    // in the log.
    EXPECT_FALSE(read_bytes(data + "/drivetest.txt").contains("later"));
}

TEST_F(CardQuickKeyTest, AnUnknownOrShortIdentityStillFindsTheCard) {
    const QString data = tmp_path("data");
    QDir().mkpath(data);
    const QString root = tmp_path("volumes/short");
    // The file is there but has no identity line; the folder alone is enough for the card to be
    // found.
    write_bytes(root + "/BCDx36HP/scanner.inf", "one line\r\n");
    const QuickKeyScan s = scan_for_quick_key_card({}, {root}, data, settings_store());
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.status_text, "BCDx36HP detected at drive " + root + " DBase= Firmware= Serial=");
    // The fallback "nonex" differs from the expected "none", which proves that the scan stored a
    // value and the default was not returned.
    EXPECT_EQ(
        get_setting(QStringLiteral("firmware"), QStringLiteral("nonex"), QStringLiteral("general")),
        QStringLiteral("none"));
}

TEST_F(CardQuickKeyTest, CardFoldersAndFilesInAnyLetterCase) {
    const QString data = tmp_path("data");
    QDir().mkpath(data);
    struct Case {
        const char* scanner;
        const char* info;
        const char* lists;
        const char* index;
        const char* list;
    } cases[] = {
        {"bcdx36hp", "scanner.inf", "favorites_lists", "f_list.cfg", "f_000001.hpd"},
        {"UBCDX36", "Scanner.Inf", "FAVORITES_LISTS", "F_LIST.CFG", "F_000001.HPD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scanner);
        const QString root = tmp_path(QStringLiteral("volumes/") + c.scanner);
        const QString folder = root + "/" + c.scanner;
        // The identity is the third line here, so it has to be found by its tag and not by its
        // place.
        write_bytes(folder + "/" + c.info, crlf({"[Scanner]", "Version 1", kInfo}));
        const QString lists = folder + "/" + c.lists + "/";
        write_bytes(lists + c.index, crlf({"h", "h", f_list("Three", "f_000001.hpd", "3")}));
        write_bytes(lists + c.list, crlf({tab_line("Conventional", {{3, "County"}, {7, "5"}})}));

        const QuickKeyScan s = scan_for_quick_key_card({}, {root}, data, settings_store());
        ASSERT_TRUE(s.found);
        // The folder is returned as it is spelled on the card, not in a standard spelling.
        EXPECT_EQ(s.card_folder, folder);
        // A card of the "UBCDx36" folder is named as the card windows name it.
        const QString name =
            QString::fromLatin1(c.scanner).startsWith(u'U') ? "UBCDx36HP" : "BCDx36HP";
        EXPECT_EQ(s.status_text,
                  name + " detected at drive " + root + " DBase= Firmware=1.05.01 Serial=SN1234");
        const QList<QuickKeyRow> rows = read_card_quick_keys(s.card_folder);
        // The list, its one system and the blank row; the system's row proves that the list file
        // was found and read.
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[1].kind + rows[1].name + "=" + rows[1].shortcut, "[CONV]County=3.5");
    }
}
