#pragma once
// Small texts of the import window: padding, the fleet-map block codes and the selection keys.

#include <QString>

// text followed (pad_right) or preceded (pad_left) by blanks up to width characters; text
// unchanged when it already has width characters or more.
QString pad_right(const QString& text, qint16 width);
QString pad_left(const QString& text, qint16 width);

// The size code of a fleet-map block: "2" gives "0", "A" to "K" give "1" to "11", "M" "12",
// "O" "13", "Q" "14"; any other code gives "". The text is also left in out.
QString lookup_fm(const QString& code, QString& out);

// The selectable items' key prefixes.
inline const QString kConvFreqPrefix = QStringLiteral("cvfr-");
inline const QString kTalkgroupPrefix = QStringLiteral("tgr-");
