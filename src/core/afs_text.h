#pragma once
// EDACS talkgroups written as agency, fleet and subfleet ("AA-FFS") instead of the decimal ID.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// The "AA-FFS" text of a decimal talkgroup ID: agency in bits 7 to 10, fleet in bits 3 to 6,
// subfleet in bits 0 to 2. IDs of 0 or less give "00-000", IDs of 2047 or more "15-157".
QString decimal_to_afs(std::int16_t id);
// The decimal ID of an "AA-FFS" text: one or two digits of agency (0 to 15), "-", two digits of
// fleet (0 to 15) and one of subfleet (0 to 7); nullopt for any other text.
std::optional<int> afs_to_decimal(QStringView text);
