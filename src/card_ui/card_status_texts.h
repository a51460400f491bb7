#pragma once
// The status texts of the card window's commands.

#include <QString>

// The status when a command needs the scanner and none is detected.
inline const QString kNotDetected = QStringLiteral("Error: Scanner not detected.");
