// One card, one identity: the card windows' detection, the quick-key overview's and the full
// database's name the scanner of a card alike, with its firmware and serial number.

#include <gtest/gtest.h>

#include "bulk/database_scanner.h"
#include "card/scanner_detection.h"
#include "quickkeys/card_quick_keys.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

class CardIdentityTest : public ZormTest {};

// The three detections are never compared with each other: each status text is held against one
// expected beginning, so a wording changed in one of them fails here until all three follow.
TEST_F(CardIdentityTest, EveryWindowNamesTheCardsScannerAlike) {
    const struct {
        const char* info;
        const char* name;
    } cards[] = {
        {"X\tSDS200\tSN200\t1.10.08", "SDSx00 series"},
        {"X\tSDS100\tSN100\t1.02.03", "SDSx00 series"},
    };
    int i = 0;
    for (const auto& c : cards) {
        SCOPED_TRACE(c.info);
        // A root of its own for each round (card0, card1), so that no round reads the scanner.inf
        // of the one before.
        const QString root = tmp_path(QStringLiteral("card%1").arg(i++));
        write_bytes(root + "/BCDx36HP/scanner.inf",
                    QByteArray("[Scanner]\r\nVersion 1\r\n") + c.info + "\r\n");
        const QString data = tmp_path("data");
        // The tabs split the first card into X, SDS200, SN200 and 1.10.08, so its text must begin
        // "SDSx00 series detected at drive", then the root, then "DBase= Firmware=1.10.08
        // Serial=SN200".
        const QStringList fields = QString::fromLatin1(c.info).split(u'\t');
        const QString expected = QString::fromLatin1(c.name) + " detected at drive " + root +
                                 " DBase= Firmware=" + fields[3] + " Serial=" + fields[2];

        DetectionRequest request;
        request.candidates = {root, root};
        request.data_folder = data;
        const DetectionResult card = detect_scanner(request, settings_store());
        ASSERT_TRUE(card.found);
        // Only the beginning is compared: each detection may add words of its own after the serial
        // number.
        EXPECT_TRUE(card.status_text.startsWith(expected)) << card.status_text.toStdString();

        const QuickKeyScan keys = scan_for_quick_key_card({}, {root}, data, settings_store());
        ASSERT_TRUE(keys.found);
        EXPECT_TRUE(keys.status_text.startsWith(expected)) << keys.status_text.toStdString();

        const DbScannerDetection database =
            detect_database_scanner({}, {root}, data, settings_store());
        ASSERT_TRUE(database.found);
        EXPECT_TRUE(database.status_text.startsWith(expected))
            << database.status_text.toStdString();
    }
}

}  // namespace
