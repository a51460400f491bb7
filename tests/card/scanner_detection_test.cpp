/*
 * Builds card volumes under a temporary folder, runs scanner detection over them and checks both
 * the returned result and what detection leaves behind: settings in a store and two log files in
 * the data folder. The volumes become a list of candidates, and detection goes through that list
 * in order, so a test has to set volumes.roots before it asks for candidates. The identity line's
 * parser is also tested on its own, without a card.
 */
#include "card/scanner_detection.h"

#include <gtest/gtest.h>

#include "card/card_locator.h"
#include "card/hp_card.h"
#include "card/patrol_settings.h"
#include "card_fixture.h"
#include "listfiles_ui/program_session.h"
#include "platform/settings_backend.h"
#include "support/memory_settings.h"
#include "support/test_sessions.h"

namespace {

class DetectionTest : public CardTest {
  protected:
    // The candidates are built anew at each call, so a test may change volumes.roots or the flags
    // between calls. The request's include_c keeps its default here.
    DetectionResult detect(bool include_d = true, bool include_e = true) {
        DetectionRequest r;
        r.candidates = card_candidates(sessions->card, settings_store());
        r.include_d = include_d;
        r.include_e = include_e;
        r.data_folder = list_settings().data_folder;
        r.version_text = "2.6 - Build 1";
        return detect_scanner(r, settings_store());
    }
    // The end of the status text, after the drive. An unknown model gives empty firmware and
    // serial, but the format number is still shown.
    static QString tail(const QString& fw, const QString& serial, int format) {
        return " DBase= Firmware=" + fw + " Serial=" + serial +
               " FileFormat:" + QString::number(format);
    }
};

TEST_F(DetectionTest, NoCardGivesTheNotFoundText) {
    volumes.roots = {volume("a"), volume("b")};
    const DetectionResult r = detect();
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.card_folder, "");
    EXPECT_EQ(r.status_text, kScannerNotFound);
}

TEST_F(DetectionTest, TheLastCardFoundWins) {
    // Volumes a and c hold no card. The card on b is found first, then the one on d replaces its
    // folder, status text and stored identity.
    const QString second = card("b", "X\tBCD436HP\tSN2\t1.00");
    const QString fourth = card("d", "X\tBCD536HP\tSN4\t1.02");
    volumes.roots = {volume("a"), second, volume("c"), fourth};
    const DetectionResult r = detect();
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.card_folder, fourth + "/BCDx36HP");
    EXPECT_EQ(r.status_text,
              " BCDx36HP/3600/SDS detected at drive " + fourth + tail("1.02", "SN4", 1));
    // Settings are stored with an x at their end, and get_setting drops the last character of the
    // stored value or of the default. So SN4x reads as SN4, and a missing setting would read as
    // empty here.
    EXPECT_EQ(get_setting("serienum", "x", "general"), "SN4");
    EXPECT_EQ(get_setting("firmware", "x", "general"), "1.02");
}

// The card's identity, the chosen card folder and the card window's choices go to the store
// the caller gives, and the program's settings file keeps its bytes.
TEST_F(DetectionTest, TheStoreGivenIsTheOneWritten) {
    // These values differ from the ones written below, so a write that went to the wrong store
    // would show.
    save_setting("firmware", "0.9", "general");
    save_setting("startup3", "2", "startup");
    const QByteArray program_file = read_bytes(settings_backend::file_path());
    const QString root = card("b", "X\tBCD436HP\tSN2\t1.00");
    MemorySettings given;
    DetectionRequest r;
    r.candidates = {root};
    r.data_folder = list_settings().data_folder;
    ASSERT_TRUE(detect_scanner(r, given).found);
    EXPECT_EQ(given.stored("firmware", "general"), "1.00x");
    EXPECT_EQ(given.stored("serienum", "general"), "SN2x");

    CardSession session;
    session.locator = &volumes;
    EXPECT_EQ(chosen_card_root(session, given), "");
    choose_card_root(session, given, "/media/chosen");
    // With the session's own copy emptied, the folder can only come from the store.
    session.chosen_root.clear();
    EXPECT_EQ(chosen_card_root(session, given), "/media/chosen");

    QStringList options(51);
    PatrolSettings p = load_patrol_settings(given, options, 9);
    EXPECT_EQ(p.startup[3], 0);
    p.startup[3] = 1;
    p.include_c = true;
    store_patrol_settings(given, options, p);
    EXPECT_EQ(given.stored("startup3", "startup"), "1x");
    EXPECT_EQ(given.stored("include_drive_c", "scanner"), "1x");
    EXPECT_EQ(load_patrol_settings(given, options, 9).startup[3], 1);

    EXPECT_EQ(read_bytes(settings_backend::file_path()), program_file);
    EXPECT_EQ(chosen_card_root(CardSession(), settings_store()), "");
    // Still the 2 saved at the start, not the 1 that went to the other store.
    EXPECT_EQ(load_patrol_settings(settings_store(), options, 9).startup[3], 2);
}

TEST_F(DetectionTest, StatusTextsAndFolders) {
    struct Case {
        const char* name;
        QStringList folders;  // scanner folders on the volume
        QString info;
        QString prefix;
        QString folder;
        bool ubcdx36, ubcd3600, sds;
    } cases[] = {
        {"both folders, SDS",
         {"UBCDx36", "BCDx36HP"},
         "X\tSDS100\tS1\t1.0",
         "UBCDx36HP detected at drive ",
         "UBCDx36",
         true,
         false,
         true},
        {"SDS",
         {"BCDx36HP"},
         "X\tSDS200\tS1\t1.0",
         "SDSx00 series detected at drive ",
         "BCDx36HP",
         false,
         false,
         true},
        {"3600",
         {"BCDx36HP"},
         "X\tUBCD3600XLT\tS1\t1.0",
         " BCDx36HP/3600/SDS detected at drive ",
         "BCDx36HP",
         false,
         true,
         false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString root;
        // All folders of a case go on one volume, since i moves on only after this loop. In the
        // first case UBCDx36 must win over BCDx36HP.
        for (const QString& f : c.folders) root = card("v" + QString::number(i), c.info, f);
        ++i;
        volumes.roots = {root};
        const DetectionResult r = detect();
        EXPECT_EQ(r.card_folder, root + "/" + c.folder);
        EXPECT_EQ(r.status_text, c.prefix + root + tail("1.0", "S1", 1));
        EXPECT_EQ(r.ubcdx36_folder, c.ubcdx36);
        EXPECT_EQ(r.ubcd3600_model, c.ubcd3600);
        EXPECT_EQ(r.sds_detected, c.sds);
    }
}

TEST_F(DetectionTest, FirmwareTwoPointSetsFormatTwo) {
    const struct {
        // The leading "2." decides, not the size of the number: 2.1 raises format 1 to 2, while
        // 20.1 leaves it at 1. Firmware 1.99 with a start of 2 stays at 2, so older firmware does
        // not lower the format.
        const char* firmware;
        int start, format;
    } cases[] = {{"2.1", 1, 2}, {"20.1", 1, 1}, {"1.99", 1, 1}, {"1.99", 2, 2}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firmware);
        volumes.roots = {
            card("f" + QString::number(i++), QString("X\tBCD536HP\tS\t") + c.firmware)};
        DetectionRequest r;
        r.candidates = card_candidates(sessions->card, settings_store());
        r.data_folder = list_settings().data_folder;
        r.card_file_format = c.start;
        EXPECT_EQ(detect_scanner(r, settings_store()).card_file_format, c.format);
    }
}

TEST_F(DetectionTest, UnknownModelOrShortFileCountsAsFoundWithoutSettings) {
    // The first identity has firmware 2.0, yet the format must stay 1 because its model is
    // unknown. The second file has a single line and so no identity line.
    for (const QString& info : {QString("X\tWHATEVER\tS9\t2.0"), QString()}) {
        SCOPED_TRACE(info.toStdString());
        const QString root = volume("u");
        write_bytes(root + "/BCDx36HP/scanner.inf",
                    info.isEmpty() ? QByteArray("one line\r\n") : ("a\r\nb\r\n" + info).toLatin1());
        volumes.roots = {root};
        const DetectionResult r = detect();
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.card_file_format, 1);
        EXPECT_EQ(r.status_text, " BCDx36HP/3600/SDS detected at drive " + root + tail("", "", 1));
        // The default loses its last letter when read, so "none" proves that no firmware was
        // stored.
        EXPECT_EQ(get_setting("firmware", "nonex", "general"), "none");
    }
}

TEST_F(DetectionTest, IncludeBoxesSkipTheFirstTwoCandidates) {
    const QString first = card("a", kInfo536);
    const QString second = card("b", kInfo536);
    volumes.roots = {first, second};
    // The flags go by place in the candidate list: include_d for the first, include_e for the
    // second. As the last card wins, this check would pass even if include_d did nothing; the one
    // with both flags off covers that.
    EXPECT_EQ(detect(false, true).card_folder, second + "/BCDx36HP");
    EXPECT_EQ(detect(true, false).card_folder, first + "/BCDx36HP");
    EXPECT_FALSE(detect(false, false).found);
}

TEST_F(DetectionTest, InfoLineFieldsSplitAtTabAndComma) {
    // The fields are A, B, BCD536HP, SN7 and 1.2, so serial (field 2) and firmware (field 3) each
    // read one place early. The model is known even though field 1 is only B.
    const ScannerInfo i = parse_scanner_info("A,B\tBCD536HP\t\"SN7\"\t1.2");
    EXPECT_TRUE(i.known_model);
    EXPECT_EQ(i.serial, "BCD536HP");  // the comma in field 0 ends a field too
    EXPECT_EQ(i.firmware, "SN7");
    EXPECT_EQ(scanner_info_line({"a", "b"}), "");
    EXPECT_FALSE(parse_scanner_info("X\tBCD9\tS").known_model);
    EXPECT_EQ(parse_scanner_info("X\tBCD536HP").firmware, "");
}

TEST_F(DetectionTest, LogsMatchTheGoldenFiles) {
    const QString a = volume("a");
    const QString b = card("b", kInfo536);
    volumes.roots = {a, b};
    DetectionRequest r;
    r.candidates = card_candidates(sessions->card, settings_store());
    r.include_c = true;
    r.data_folder = list_settings().data_folder;
    r.version_text = "2.6 - Build 1";
    detect_scanner(r, settings_store());
    // The volume paths change from run to run, so the golden files hold marks that are replaced by
    // the real paths before comparing.
    auto golden = [&](const QString& name) {
        return QString::fromLatin1(fixture_bytes("card/" + name))
            .replace("@A@", a)
            .replace("@B@", b);
    };
    EXPECT_EQ(QString::fromLatin1(read_bytes(list_settings().data_folder + "/drivetest.txt")),
              golden("drivetest.golden"));
    EXPECT_EQ(QString::fromLatin1(read_bytes(list_settings().data_folder + "/version.txt")),
              golden("version.golden"));
}

}  // namespace
