// Cards whose folders and files are not in the letter case their documents show, as real cards
// and copies of them on Linux file systems come: detection, the index, reading and writing lists.

#include <QCheckBox>
#include <QDir>

#include "card/card_features.h"
#include "card/hp_card.h"
#include "card/scanner_detection.h"
#include "listfiles_ui/program_session.h"
#include "patrol_fixture.h"
#include "platform/text_file.h"
#include "support/test_sessions.h"

namespace {

// The names of one card's scanner folder, identity file, list folder, index and list file.
struct Spelling {
    // Labels the row in failure traces and also names the card's volume folder in spelled_card, so
    // each spelling gets a card of its own.
    const char* what;
    QString scanner;
    QString info;
    QString lists;
    QString index;
    QString list;
};

// The order matters: later tests pick the lower case row as kSpellings[0] and the upper case row
// as kSpellings[2].
const Spelling kSpellings[] = {
    {"lower", "bcdx36hp", "scanner.inf", "favorites_lists", "f_list.cfg", "f_000001.hpd"},
    {"mixed", "BcdX36Hp", "Scanner.INF", "Favorites_Lists", "F_List.Cfg", "F_000001.Hpd"},
    {"upper", "BCDX36HP", "SCANNER.INF", "FAVORITES_LISTS", "F_LIST.CFG", "F_000001.HPD"},
};

// An index naming one list "One" in "f_000001.hpd", as the program writes it.
QByteArray one_list_index() {
    QByteArray index =
        "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
        "F-List\tOne\tf_000001.hpd\tOff\tOn\tOff\tOff\t";
    // The F-List line already has seven tokens and ends in a tab. These loops add 10 "Off" and 100
    // "On" tokens, each with its own tab, which makes 117 before the line end.
    for (int i = 0; i < 10; ++i) index += "Off\t";
    for (int i = 0; i < 100; ++i) index += "On\t";
    return index + "\r\n";
}

// Names in the folder exactly as the disk spells them, sorted, with "." and ".." left out. A
// second file or folder that differs only in letter case would show up as an extra entry, which is
// how the write test notices duplicates.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

class CardLetterCaseTest : public PatrolTest {
  protected:
    // A card on volume name with its folders and files spelled s; the root.
    QString spelled_card(const Spelling& s) {
        const QString root = volume(s.what);
        const QString scanner = root + "/" + s.scanner;
        write_bytes(scanner + "/" + s.info,
                    ("[Scanner]\r\nVersion 1\r\n" + kInfo536 + "\r\n").toLatin1());
        write_bytes(scanner + "/" + s.lists + "/" + s.list, fixture_bytes("card/list_a.hpd"));
        // The index names "f_000001.hpd" whatever s.list is, so in the mixed and upper rows the
        // reader must match the line to a file spelled differently.
        write_bytes(scanner + "/" + s.lists + "/" + s.index, one_list_index());
        return root;
    }
};

// Follows one card per spelling from detection through the index to the card window. The paths
// expected are always the ones on disk, not the documented ones.
TEST_F(CardLetterCaseTest, CardIsDetectedAndItsIndexAndListsRead) {
    for (const Spelling& s : kSpellings) {
        SCOPED_TRACE(s.what);
        const QString root = spelled_card(s);
        const QString scanner = root + "/" + s.scanner;
        const QString list = scanner + "/" + s.lists + "/" + s.list;
        // Replaces the roots of the pass before, so the card of an earlier spelling is no longer a
        // candidate and cannot be found in place of this one.
        volumes.roots = {root};

        DetectionRequest request;
        request.candidates = card_candidates(sessions->card, settings_store());
        request.data_folder = list_settings().data_folder;
        const DetectionResult found = detect_scanner(request, settings_store());
        EXPECT_TRUE(found.found);
        EXPECT_EQ(found.card_folder, scanner);
        EXPECT_EQ(found.serial, "SN1234");

        const CardIndex index = read_card_index(scanner);
        EXPECT_TRUE(index.opened);
        ASSERT_EQ(index.rows.size(), 1);
        EXPECT_EQ(index.rows[0].column(CardColumn::kName), "One");
        // The path carries the spelling of the disk, not of the index line: for the upper row the
        // line says "f_000001.hpd" and the path ends in "FAVORITES_LISTS/F_000001.HPD".
        EXPECT_EQ(index.rows[0].column(CardColumn::kOriginalFile), list);
        EXPECT_TRUE(index.passed_over.isEmpty());

        // The card window reads the list into the store.
        store().hooks.init_all();
        // Messages count from here, so one given while the window opens fails the check below just
        // as one given by the read does.
        prompts.clear();
        auto w = open(3);
        EXPECT_EQ(w->card_folder, scanner);
        EXPECT_EQ(names(w->ListView1), QStringList({"One"}));
        w->command10_Click(2);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        EXPECT_EQ(system_names(), QStringList({"County Fire"}));
        // The list in the program remembers the file under its spelling on the card, the same path
        // the index row gave.
        EXPECT_EQ(list_tables().fav(1).card_path, list);
    }
}

TEST_F(CardLetterCaseTest, WritesKeepTheCaseFoundAndTheDocumentedCaseForNewFiles) {
    struct Case {
        const char* what;
        // Position matters: the first name gets the list's bytes and the second the index. An
        // empty list means neither file is there before the write.
        QStringList before;  // files already in the list folder "FAVORITES_LISTS"
        QStringList after;
    } cases[] = {
        {"new index and list", {}, {"f_000001.hpd", "f_list.cfg"}},
        {"index and list there", {"F_000001.HPD", "F_List.Cfg"}, {"F_000001.HPD", "F_List.Cfg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This card has its scanner folder and identity file in their documented case. Only the
        // list folder made below differs, so both cases must write into it and not beside it.
        const QString root = card(c.what, kInfo536);
        const QString list_folder = root + "/BCDx36HP/FAVORITES_LISTS";
        QDir().mkpath(list_folder);
        if (!c.before.isEmpty()) {
            write_bytes(list_folder + "/" + c.before[0], fixture_bytes("card/list_a.hpd"));
            write_bytes(list_folder + "/" + c.before[1], one_list_index());
        }
        volumes.roots = {root};
        store().hooks.init_all();
        // The list takes the name "One", which the index of the second case already holds. The
        // write therefore has to replace that row and its file, and the row count below stays 1.
        open_list("card/list_b.hpd", "One");
        auto w = open(0);
        ASSERT_TRUE(w->Check8->isChecked());
        w->command10_Click(4);
        EXPECT_TRUE(w->closing_done());
        // A writer that used the documented folder name without looking would leave a second list
        // folder here on a file system that tells cases apart.
        EXPECT_EQ(entries(root + "/BCDx36HP"), QStringList({"FAVORITES_LISTS", "scanner.inf"}));
        EXPECT_EQ(entries(list_folder), c.after);
        // The first name in c.after is the list file, since "0" sorts before the letters of the
        // index's name. Its text must come from the list just opened, not from the list_a bytes
        // put there before.
        EXPECT_TRUE(read_bytes(list_folder + "/" + c.after[0]).contains("City Police"));
        const CardIndex index = read_card_index(root + "/BCDx36HP");
        ASSERT_EQ(index.rows.size(), 1);
        EXPECT_EQ(index.rows[0].column(CardColumn::kName), "One");
        // The index line keeps the lower case name even in the second case, where the file on disk
        // is "F_000001.HPD".
        EXPECT_EQ(index.rows[0].column(CardColumn::kFile), "f_000001.hpd");
    }
}

TEST_F(CardLetterCaseTest, ChosenScannerFolderInAnyCaseStandsForItsVolume) {
    const QString root = spelled_card(kSpellings[0]);
    auto w = open(0);
    // The answer is set before choose_card_folder asks for it. It names the scanner folder itself,
    // not the volume above it.
    prompts.answer_folder(root + "/" + kSpellings[0].scanner);
    w->choose_card_folder();
    // The session keeps the volume: a choice ending in "lower/bcdx36hp" is stored as the path
    // ending in "lower", while the window's card_folder still names the scanner folder.
    EXPECT_EQ(sessions->card.chosen_root, root);
    EXPECT_EQ(w->card_folder, root + "/" + kSpellings[0].scanner);
    EXPECT_EQ(names(w->ListView1), QStringList({"One"}));
}

// Both lookups follow one rule: a file that is there is returned under its own spelling, and a
// missing one under its documented name, so that the caller still gets a full path.
TEST_F(CardLetterCaseTest, ProfileAndServiceSearchListsInAnyCase) {
    const QString root = spelled_card(kSpellings[2]);
    write_bytes(root + "/BCDX36HP/Profile.CFG", "ServiceType\tOff\r\n");
    EXPECT_EQ(scanner_profile_path(root + "/BCDX36HP"), root + "/BCDX36HP/Profile.CFG");
    // A card found in its documented folder whose profile is not there yet.
    EXPECT_EQ(scanner_profile_path(tmp_path("volumes/none/BCDx36HP")),
              tmp_path("volumes/none/BCDx36HP/profile.cfg"));

    const QString search = tmp_path("ServiceSearch");
    write_bytes(search + "/marinevhf.hpd", "x");
    write_bytes(search + "/CB.HPD", "x");
    EXPECT_EQ(service_source_path(search, 3), search + "/marinevhf.hpd");
    EXPECT_EQ(service_source_path(search, 0), search + "/CB.HPD");
    // Neither file written above belongs to number 1, so the path falls back to the documented
    // "frs.hpd" in the same folder, though nothing is there.
    EXPECT_EQ(service_source_path(search, 1), search + "/frs.hpd");
}

// The same promises for the other edition's card, with folder, identity file, database file, list
// and index each spelled its own way.
TEST_F(CardLetterCaseTest, OtherEditionsCardInAnyCase) {
    const QString root = volume("hp");
    const QString hp = root + "/HOMEPATROL";
    write_bytes(hp + "/homepatrol.info",
                "[HomePatrol]\r\nVersion 1\r\nHomePatrol\tHomePatrol-2\tSN77\t2.01.03\r\n");
    write_bytes(hp + "/hpdb/HPDB.CONFIG", "h\r\nh\r\nDateModified\t06/01/2026\r\n");
    write_bytes(hp + "/Favorites_Lists/FAVORITES_000001.HPD", fixture_bytes("card/list_a.hpd"));
    // The F-List line names "favorites_000001.hpd" while the file is "FAVORITES_000001.HPD", so
    // its row too depends on a match that ignores case.
    write_bytes(hp + "/Favorites_Lists/Favorites_Lists.Config",
                "TargetModel HomePatrol-1\r\nFormatVersion   2.00\r\n"
                "F-List\tOne\tfavorites_000001.hpd\tOn\tOff\r\n");

    const HpDetection found =
        detect_hp_card(settings_store(), {root}, list_settings().data_folder, 1);
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.card_folder, hp);
    EXPECT_EQ(found.serial, "SN77");
    // Taken from the DateModified line of HPDB.CONFIG, so this also shows that the database file
    // was found in spite of its upper case name.
    EXPECT_EQ(found.dbase, "06/01/2026");

    const HpCardIndex index = read_hp_card_index(hp);
    EXPECT_TRUE(index.opened);
    ASSERT_EQ(index.rows.size(), 1);
    EXPECT_EQ(index.rows[0].column(HpCardColumn::kName), "One");
    EXPECT_EQ(hp_index_path(hp), hp + "/Favorites_Lists/Favorites_Lists.Config");
    // No backup exists yet, so its file name comes out in the documented lower case, but inside
    // the list folder as it is spelled on this card.
    EXPECT_EQ(hp_index_backup_path(hp), hp + "/Favorites_Lists/favorites_lists.backup");
}

}  // namespace
