/*
 * Converts talkgroup IDs to agency-fleet-subfleet text and back by packing 4, 4 and 3 bits into
 * one number. For 1234 the parts are 9, 10 and 2, giving "09-102", and parsing that returns 1234.
 */
#include "core/afs_text.h"

#include "platform/numbers.h"

QString decimal_to_afs(std::int16_t id) {
    if (id <= 0) return QStringLiteral("00-000");
    if (id >= 2047) return QStringLiteral("15-157");
    const int agency = (id >> 7) & 0xF;
    const int fleet = (id >> 3) & 0xF;
    const int subfleet = id & 0x7;
    return pad_number(agency, 2) + u'-' + pad_number(fleet, 2) + QString::number(subfleet);
}

std::optional<int> afs_to_decimal(QStringView text) {
    const qsizetype dash = text.indexOf(u'-');
    // Caps the text at six characters, so its digits fit the array.
    if (dash < 1 || dash > 2 || text.size() != dash + 4) return std::nullopt;
    int digits[6] = {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == dash) continue;
        // isDigit also accepts digits of other scripts, which the second test rejects.
        if (!text[i].isDigit() || text[i].unicode() > u'9') return std::nullopt;
        digits[i < dash ? i : i - 1] = text[i].unicode() - u'0';
    }
    const int agency = dash == 1 ? digits[0] : digits[0] * 10 + digits[1];
    // With the dash skipped, its position equals the number of agency digits, so fleet starts at
    // digits[dash].
    const int fleet = digits[dash] * 10 + digits[dash + 1];
    const int subfleet = digits[dash + 2];
    if (agency > 15 || fleet > 15 || subfleet > 7) return std::nullopt;
    return (agency << 7) | (fleet << 3) | subfleet;
}
