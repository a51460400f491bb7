#pragma once
// Small texts of the import window: padding, the fleet-map block codes and the selection keys.

#include <QString>
#include <array>

struct RrTrsDetails;

// text followed (pad_right) or preceded (pad_left) by blanks up to width characters; text
// unchanged when it already has width characters or more.
QString pad_right(const QString& text, qint16 width);
QString pad_left(const QString& text, qint16 width);

// The size code of a fleet-map block: "2" gives "0", "A" to "K" give "1" to "11", "M" "12",
// "O" "13", "Q" "14"; any other code gives "". The text is also left in out.
QString lookup_fm(const QString& code, QString& out);

// A trunked system's fleet map as its details show it: the eight blocks' codes joined by "-",
// or " - - - - - - - - " for a system without one.
QString fleet_map_text(const RrTrsDetails& d);
// The size codes of the eight blocks (lookup_fm); all "" for a system without a fleet map.
std::array<QString, 8> fleet_map_block_sizes(const RrTrsDetails& d);

// The selectable items' key prefixes.
inline const QString kConvFreqPrefix = QStringLiteral("cvfr-");
inline const QString kTalkgroupPrefix = QStringLiteral("tgr-");
