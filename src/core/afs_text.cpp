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
